// The checks of the date fields: every problem line with its exact text, and the tidied fields.
#include "batch/DateFieldChecks.h"

#include <array>
#include <gtest/gtest.h>

using namespace batch;

namespace {

using SetTo = std::array<const char*, 7>;    // year, month, day, hour, minute, second, sub-second
using Interval = std::array<const char*, 5>; // days, hours, minutes, seconds, sub-seconds

// Position decides which member a text lands in: the two pointer lists must keep the order given
// for SetTo and Interval, or cases would fill the wrong fields. The pointers refer to the local
// form and are used only before it is returned.
BatchForm formWith(const SetTo& setTo, const Interval& interval) {
    BatchForm form;
    QString* first[] = {&form.EditYear,   &form.EditMonth,  &form.EditDay,      &form.EditHour,
                        &form.EditMinute, &form.EditSecond, &form.EditSubSecond};
    QString* second[] = {&form.EditDay1, &form.EditHour1, &form.EditMinute1, &form.EditSecond1,
                         &form.EditSubSecond1};
    for (int i = 0; i < 7; ++i)
        *first[i] = QString::fromUtf8(setTo[i]);
    for (int i = 0; i < 5; ++i)
        *second[i] = QString::fromUtf8(interval[i]);
    return form;
}

// Keeps the order of formWith, the seven Set-to texts and then the five interval texts, because
// the expected lists are compared with this one by position. Index 7 is therefore the days of the
// interval.
QStringList texts(const BatchForm& form) {
    return {form.EditYear,   form.EditMonth,   form.EditDay,       form.EditHour,
            form.EditMinute, form.EditSecond,  form.EditSubSecond, form.EditDay1,
            form.EditHour1,  form.EditMinute1, form.EditSecond1,   form.EditSubSecond1};
}

// One call of checkDateRows with what it must leave behind in both places it writes to: the
// message text and the form's own fields.
struct RowsCase {
    const char* name;
    SetTo setTo;
    Interval interval;
    // With true the interval row's lines start with " Interval: ", with false they have no prefix,
    // as the two cases with 75 minutes show.
    bool intervalMode;
    // The whole text in order, one line per problem, each closed by \r; empty when the rows pass.
    QString messages;
    QStringList tidied; // all twelve texts afterwards; empty: as typed
};

// A blank row stays blank: no case that uses it expects zeros in the interval fields.
const Interval kNoInterval{"", "", "", "", ""};

// The expected texts show which blanks are filled. Year, month, day and hour stay blank when left
// out, but a blank minute, second or sub-second becomes 0 once an earlier field of the row is
// given. With only the second 7 typed, the minute stays blank and the sub-second becomes 0. The
// interval row fills from its first given field: 5 hours alone become 5, 0, 0, 0 with the days
// still blank.
QList<RowsCase> rowsCases() {
    // Days 0 and 32 get the hint 01...31 whatever the month, while 31 in April gets that month's
    // own 01...30. In the interval row a minus after an earlier negative part is dropped, so -1,
    // -2, -30 becomes -1, 2, 30; after 0 or a positive part it stays. A negative interval
    // sub-second is reported and left as typed.
    return {
        {"2023 has no 29 February",
         {"2023", "2", "29", "10", "", "", ""},
         kNoInterval,
         true,
         "Incorrect day of month : 29 (01...28)\r",
         {"2023", "2", "29", "10", "0", "0", "0", "", "", "", "", ""}},
        {"2024 is a leap year", {"2024", "2", "29", "10", "0", "0", "0"}, kNoInterval, true, "", {}},
        {"1900 is no leap year",
         {"1900", "2", "29", "10", "0", "0", "0"},
         kNoInterval,
         true,
         "Incorrect day of month : 29 (01...28)\r",
         {}},
        {"2000 is a leap year", {"2000", "2", "29", "10", "0", "0", "0"}, kNoInterval, true, "", {}},
        {"30 February in a leap year",
         {"2024", "2", "30", "10", "0", "0", "0"},
         kNoInterval,
         true,
         "Incorrect day of month : 30 (01...29)\r",
         {}},
        {"April has 30 days",
         {"2024", "4", "31", "10", "0", "0", "0"},
         kNoInterval,
         true,
         "Incorrect day of month : 31 (01...30)\r",
         {}},
        {"day 0 in any month",
         {"2024", "4", "0", "10", "0", "0", "0"},
         kNoInterval,
         true,
         "Incorrect day of month : 0 (01...31)\r",
         {}},
        {"day 32 in any month",
         {"2024", "1", "32", "10", "0", "0", "0"},
         kNoInterval,
         true,
         "Incorrect day of month : 32 (01...31)\r",
         {}},
        {"year 99 has no hint",
         {"99", "1", "1", "10", "0", "0", "0"},
         kNoInterval,
         true,
         "Incorrect year : 99\r",
         {}},
        {"years 100 and up pass", {"100", "1", "1", "10", "0", "0", "0"}, kNoInterval, true, "", {}},
        {"every time range",
         {"2024", "13", "1", "24", "60", "-1", "1000"},
         kNoInterval,
         true,
         "Incorrect month : 13 (01...12)\rIncorrect hour : 24 (00...23)\rIncorrect minute : 60 (00...59)\r"
         "Incorrect second : -1 (00...59)\rIncorrect subsecond / burst sequence number : 1000 (000...999)\r",
         {}},
        {"fields show the number read",
         {" 05x", "+5", "7.9", "-0", "ab", "", ""},
         kNoInterval,
         true,
         "Incorrect year : 5\r",
         {"5", "5", "7", "0", "0", "0", "0", "", "", "", "", ""}},
        {"digits of other scripts are no number",
         {"２０２４", "٣", "1", "1", "", "", ""},
         kNoInterval,
         true,
         "Incorrect year : 0\rIncorrect month : 0 (01...12)\r",
         {"0", "0", "1", "1", "0", "0", "0", "", "", "", "", ""}},
        {"hour missing: one completeness line",
         {"2024", "5", "12", "", "", "", ""},
         kNoInterval,
         true,
         "Some 'Date Original' fields do not contain any data\r",
         {"2024", "5", "12", "", "0", "0", "0", "", "", "", "", ""}},
        {"only the second given",
         {"", "", "", "", "", "7", ""},
         kNoInterval,
         true,
         "Some 'Date Original' fields do not contain any data\r",
         {"", "", "", "", "", "7", "0", "", "", "", "", ""}},
        {"only a burst number", {"", "", "", "", "", "", "12"}, kNoInterval, true, "", {}},
        {"a repeated minus is dropped",
         {"", "", "", "", "", "", ""},
         {"-1", "-2", "-30", "", ""},
         false,
         "",
         {"", "", "", "", "", "", "", "-1", "2", "30", "0", "0"}},
        {"a minus after a positive part stays",
         {"", "", "", "", "", "", ""},
         {"0", "2", "-30", "", ""},
         false,
         "",
         {"", "", "", "", "", "", "", "0", "2", "-30", "0", "0"}},
        {"an interval starting with hours",
         {"", "", "", "", "", "", ""},
         {"", "5", "", "", ""},
         true,
         "",
         {"", "", "", "", "", "", "", "", "5", "0", "0", "0"}},
        {"interval lines carry their prefix",
         {"2024", "5", "12", "10", "0", "0", "0"},
         {"12000", "-24", "75", "60", "-5"},
         true,
         " Interval: Incorrect number of days : 12000. Max +/-9999\r"
         " Interval: Incorrect number of hours : -24 (+/-00...+/-23)\r"
         " Interval: Incorrect number of minutes : 75 (+/-00...+/-59)\r"
         " Interval: Incorrect number of seconds : 60 (+/-00...+/-59)\r"
         " Interval: Incorrect number of subseconds : -5). Use +000 ... +999\r",
         {"2024", "5", "12", "10", "0", "0", "0", "12000", "-24", "75", "60", "-5"}},
        {"a fixed shift's lines have none",
         {"", "", "", "", "", "", ""},
         {"", "", "75", "", ""},
         false,
         "Incorrect number of minutes : 75 (+/-00...+/-59)\r",
         {"", "", "", "", "", "", "", "", "", "75", "0", "0"}},
        {"problems in field order across both rows",
         {"2023", "2", "30", "", "", "", ""},
         {"", "", "", "", "1000"},
         true,
         "Incorrect day of month : 30 (01...28)\rSome 'Date Original' fields do not contain any data\r"
         " Interval: Incorrect number of subseconds : 1000). Use +000 ... +999\r",
         {"2023", "2", "30", "", "0", "0", "0", "", "", "", "", "1000"}},
    };
}

} // namespace

// A field is read from its start, past white space and a sign, up to the first character that is
// not an ASCII digit: "12ab" gives 12, "-1.9" gives -1 and "1e3" gives 1. In "- 5" the space after
// the sign already ends the number, which leaves 0. Twenty nines do not fit in 64 bits and give
// the largest qint64.
TEST(DateFieldChecks, FieldsReadTheNumberTheyBeginWith) {
    const struct {
        const char* text;
        // True for text other than white space, even without a number in it: "ab" is given with
        // the value 0. A value of 0 alone therefore does not tell a blank field from a filled one.
        bool given;
        qint64 value;
    } cases[] = {{"", false, 0},
                 {" \t ", false, 0},
                 {"ab", true, 0},
                 {"12ab", true, 12},
                 {"-1.9", true, -1},
                 {"05", true, 5},
                 {"+3", true, 3},
                 {" 7 ", true, 7},
                 {".5", true, 0},
                 {"1e3", true, 1},
                 {"- 5", true, 0},
                 {"二〇二四", true, 0},
                 {"99999999999999999999", true, std::numeric_limits<qint64>::max()}};
    for (const auto& c : cases) {
        const DateField field = readDateField(QString::fromUtf8(c.text));
        EXPECT_EQ(field.given, c.given) << c.text;
        EXPECT_EQ(field.value, c.value) << c.text;
    }
}

TEST(DateFieldChecks, NewDateAndIntervalRows) {
    for (const RowsCase& c : rowsCases()) {
        BatchForm form = formWith(c.setTo, c.interval);
        // Taken before the call, because checkDateRows rewrites the form's fields in place. A case
        // without a tidied list then demands that no text changed.
        const QStringList typed = texts(form);
        QString messages;
        checkDateRows(form, c.intervalMode, messages);
        EXPECT_EQ(messages, c.messages) << c.name;
        EXPECT_EQ(texts(form), c.tidied.isEmpty() ? typed : c.tidied) << c.name;
    }
}

// The returned numbers follow the tidied texts, not the typed ones: the interval -1, -2, -30 comes
// back as -1, 2, 30, and blank seconds as 0.
TEST(DateFieldChecks, RowsGiveSignedValuesAndMarks) {
    BatchForm form = formWith({"2024", "2", "29", "7", "5", "", ""}, {"-1", "-2", "-30", "", "3"});
    QString messages;
    const DateRows rows = checkDateRows(form, true, messages);
    EXPECT_TRUE(messages.isEmpty());
    // The inner parentheses keep the commas between braces from splitting the macro's arguments.
    // The comparison compiles only while all these members are qint64, since std::array compares
    // with its own element type.
    EXPECT_EQ((std::array{rows.dateYear, rows.dateMonth, rows.dateDay, rows.dateHour, rows.dateMinute,
                          rows.dateSecond, rows.dateSubSecond}),
              (std::array<qint64, 7>{2024, 2, 29, 7, 5, 0, 0}));
    EXPECT_TRUE(rows.dateFieldGiven);
    // The second and sub-second are blank here, yet nothing counts as missing, because those two
    // are filled with 0.
    EXPECT_FALSE(rows.dateFieldMissing);
    EXPECT_EQ((std::array{rows.spanDays, rows.spanHours, rows.spanMinutes, rows.spanSeconds, rows.burstStep}),
              (std::array<qint64, 5>{-1, 2, 30, 0, 3}));

    // A sub-second alone does not make a date: no field counts as given, although the date is
    // incomplete. Both marks are needed to tell this from a half-typed date, which gets the
    // completeness line. The number 12 is still handed back.
    BatchForm burstOnly = formWith({"", "", "", "", "", "", "12"}, kNoInterval);
    const DateRows burst = checkDateRows(burstOnly, true, messages);
    EXPECT_FALSE(burst.dateFieldGiven);
    EXPECT_TRUE(burst.dateFieldMissing);
    EXPECT_EQ(burst.dateSubSecond, 12);
}

// Year may be %Y or %y, but month must be a lower-case %m: "%Y%M%D" fails for its %M. A day is not
// required, as "%y%m" passes. The form is otherwise blank, so the pattern's line is the only one
// that can be expected.
TEST(DateFieldChecks, NamePatternNeedsYearAndMonthInTheseLetters) {
    const struct {
        const char* pattern;
        bool passes;
    } cases[] = {{"%Y%m%d", true}, {"%y%m", true},    {"%d.%m.%Y", true}, {"%Y%m%D%H", true},
                 {"%Y%d", false},  {"%m%d%h", false}, {"", false},        {"%Y%M%D", false}};
    for (const auto& c : cases) {
        BatchForm form;
        form.EditFilenamePattern = QString::fromUtf8(c.pattern);
        QString messages;
        checkNameSourceFields(form, messages);
        EXPECT_EQ(messages.isEmpty(), c.passes) << c.pattern;
        if (!c.passes) {
            EXPECT_EQ(messages,
                      "'Date/Time from file/folder name' is selected, but there is no pattern for Year or "
                      "Month given.\r");
        }
    }
}

// Year, month and day of the Set-to row are left alone here, so "x", "y" and "45" pass as typed.
// The interval's days do not count for the sign either: after -3 days the hours keep their minus
// in -30, while after -1 hours the minutes -30 become 30.
TEST(DateFieldChecks, NameSourceTimeRows) {
    const struct {
        const char* name;
        SetTo setTo;
        Interval interval; // the days are not read
        QString messages;
        // Always the full twelve texts: unlike in RowsCase, an empty list would not stand for "as
        // typed".
        QStringList tidied;
    } cases[] = {
        {"set-to hour out of range",
         {"", "", "", "25", "", "", ""},
         kNoInterval,
         "Incorrect hour : 25 (00...23)\r",
         {"", "", "", "25", "0", "0", "0", "", "", "", "", ""}},
        {"set-to time fills after the hour",
         {"x", "y", "45", "9", "", "", ""},
         kNoInterval,
         "",
         {"x", "y", "45", "9", "0", "0", "0", "", "", "", "", ""}},
        {"interval lines have their own hints and no prefix",
         {"", "", "", "", "", "", ""},
         {"-3", "-30", "75", "60", "-5"},
         "Incorrect number of hours : -30 (+/-00...+/-23)\r"
         "Incorrect number of minutes : 75). Use +/-00 ... +/-59\r"
         "Incorrect number of seconds : 60 (+/-00...+/-59)\r"
         "Incorrect number of subseconds : -5 (+000...+999)\r",
         {"", "", "", "", "", "", "", "-3", "-30", "75", "60", "-5"}},
        {"a repeated minus is dropped",
         {"", "", "", "", "", "", ""},
         {"", "-1", "-30", "", ""},
         "",
         {"", "", "", "", "", "", "", "", "-1", "30", "0", "0"}},
    };
    for (const auto& c : cases) {
        BatchForm form = formWith(c.setTo, c.interval);
        // Holds a year and a month, without which each case would get the pattern's line as well.
        form.EditFilenamePattern = QStringLiteral("%Y%m%d%h%i%s%x");
        QString messages;
        checkNameSourceFields(form, messages);
        EXPECT_EQ(messages, c.messages) << c.name;
        EXPECT_EQ(texts(form), c.tidied) << c.name;
    }
}

// Length is counted after trimming and in whole characters. "  Date  " is eight long but trims to
// four, and three emoji fail although they take six UTF-16 units in a QString. "Artist" has
// exactly six and passes, so the check does not ask whether the tag holds a date.
TEST(DateFieldChecks, ExifDateFieldNeedsSixCharacters) {
    const struct {
        const char* tag;
        bool passes;
    } cases[] = {{"Date", false},  {"  Date  ", false}, {"CreateDate", true},
                 {"Artist", true}, {"😀😀😀", false},      {"Дата_и", true}};
    for (const auto& c : cases) {
        QString messages;
        checkExifDateField(QString::fromUtf8(c.tag), messages);
        EXPECT_EQ(messages,
                  c.passes ? QString() : QStringLiteral("Incorrect EXIF date field for Date/Time.\r"))
            << c.tag;
    }
}
