// What the check phase works out from the listed files before any file is written: whether a stepping
// new date stays within the years 1 to 9999, and the digits of a burst's sub-seconds.
#include "batch/DateFieldChecks.h"
#include "batch/DateSteps.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace batch;

namespace {

class DateStepsAhead : public ::testing::Test {
  protected:
    // Files of these names in the test's folder (a name may hold a folder).
    QStringList make(const QStringList& names) {
        QStringList paths;
        for (const QString& name : names) {
            paths << folder + u'/' + name;
            QDir().mkpath(paths.last().section(u'/', 0, -2));
            EXPECT_TRUE(media_fixtures::writeFile(paths.last(), "x"));
        }
        return paths;
    }

    // A new date and its interval row as the Dates page holds them (the mode as the window works it
    // out: a shift when the Set-to row is blank).
    static BatchForm newDate(const QStringList& setTo, const QStringList& interval) {
        BatchForm form;
        QString* setToFields[] = {&form.EditYear,   &form.EditMonth,  &form.EditDay,      &form.EditHour,
                                  &form.EditMinute, &form.EditSecond, &form.EditSubSecond};
        QString* intervalFields[] = {&form.EditDay1, &form.EditHour1, &form.EditMinute1, &form.EditSecond1,
                                     &form.EditSubSecond1};
        for (int i = 0; i < 7; ++i)
            *setToFields[i] = setTo.value(i);
        for (int i = 0; i < 5; ++i)
            *intervalFields[i] = interval.value(i);
        form.isStatic = setTo.join(QString()).isEmpty() ? 1 : 0;
        form.CheckBoxCreateDate = true; // which the sub-seconds need
        return form;
    }

    // The check phase over the listed entries: its messages.
    QString check(BatchForm& form, const QStringList& listed) {
        QString messages;
        steps.check(form, messages);
        steps.checkListedFiles(form, listed, messages);
        return messages;
    }

    // Each listed entry's sub-second as the run writes it, "-" for none.
    QStringList subSeconds(const BatchForm& form, const QStringList& listed) {
        QStringList found;
        for (const QString& entry : listed) {
            FileArguments file;
            steps.takeFileDate(form, entry, {}, file);
            steps.addArguments(form, false, file);
            const QStringList subSecond = file.burstArgs.filter(QStringLiteral("-SubSecTimeOriginal="));
            found << (subSecond.isEmpty() ? QStringLiteral("-") : subSecond[0].section(u'=', 1));
        }
        return found;
    }

    TestEnvironment env{"America/Los_Angeles"};
    QString folder = env.folder(QStringLiteral("files"));
    DateSteps steps;
};

} // namespace

// The first and the last file's dates are checked; the files between them lie between them. Only the
// files that reach the date step count: not a missing entry or an empty one.
TEST_F(DateStepsAhead, ANewDateSteppedOutOfTheYears1To9999IsAProblem) {
    const struct {
        const char* name;
        QStringList setTo;
        QStringList interval;
        int files;
        QString messages;
    } cases[] = {
        {"a minute past 9999",
         {"9999", "12", "31", "23", "59", "30"},
         {"", "", "1"},
         2,
         "The interval takes the last file's date outside the years 1 to 9999 : 10000:01:01 00:00:30\r"},
        {"the last minute of 9999", {"9999", "12", "31", "23", "58", "30"}, {"", "", "1"}, 2, ""},
        {"one file gets no step", {"9999", "12", "31", "23", "59", "30"}, {"", "", "1"}, 1, ""},
        {"no interval", {"9999", "12", "31", "23", "59", "59"}, {}, 3, ""},
        {"the other checks first",
         {"9999", "12", "31", "24", "59", "30"},
         {"", "", "1"},
         2,
         "Incorrect hour : 24 (00...23)\r"},
        {"steps back to the year 45", {"100", "1", "1", "12"}, {"-9999"}, 3, ""},
        // 11 BC: the calendar counts no year 0.
        {"steps back before the year 1",
         {"100", "1", "1", "12"},
         {"-9999"},
         5,
         "The interval takes the last file's date outside the years 1 to 9999 : -011:07:01 12:00:00\r"},
        {"a shift's result lies in the files", {}, {"9999"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList names;
        for (int i = 0; i < c.files; ++i)
            names << QStringLiteral("%1/%2.jpg").arg(QString::fromUtf8(c.name)).arg(i);
        BatchForm form = newDate(c.setTo, c.interval);
        EXPECT_EQ(check(form, make(names) + QStringList{QString(), folder + "/gone.jpg", folder}),
                  c.messages);
    }

    // More files than any list holds, stepped by the longest interval: still a date to name.
    QString messages;
    const QDateTime first(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime);
    checkLastSteppedDate(first, 9999LL * 86400, qsizetype(1) << 50, messages);
    EXPECT_TRUE(
        messages.startsWith("The interval takes the last file's date outside the years 1 to 9999 : 3"))
        << messages.toStdString();
}

// Every sub-second of a run that numbers a burst gets as many digits as its largest number: the step
// from the Set-to sub-second over the files that reach the date step, or the bursts that names carry
// on within each day, however far apart. Without a step the numbers keep their own digits.
TEST_F(DateStepsAhead, ABurstsSubSecondsGetTheDigitsOfItsLargestNumber) {
    const QStringList four = make({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    const QStringList notReached{QString(), folder + "/gone.jpg", folder};
    BatchForm stepped = newDate({"2024", "5", "12", "10", "0", "0", "0"}, {"", "", "", "", "5"});
    ASSERT_EQ(check(stepped, notReached + four.mid(0, 2)), "");
    EXPECT_EQ(subSeconds(stepped, four.mid(0, 2)), QStringList({"0", "5"}));
    ASSERT_EQ(check(stepped, four), "");
    EXPECT_EQ(subSeconds(stepped, four), QStringList({"00", "05", "10", "15"}));
    BatchForm typed = newDate({"2024", "5", "12", "10", "0", "0", "7"}, {});
    ASSERT_EQ(check(typed, four), "");
    EXPECT_EQ(subSeconds(typed, four), QStringList({"7", "7", "7", "7"}));
    BatchForm shifted = newDate({}, {"", "1", "", "", "7"});
    ASSERT_EQ(check(shifted, four), "");
    EXPECT_EQ(subSeconds(shifted, four), QStringList({"7", "7", "7", "7"}));

    const QStringList named =
        make({"IMG_20230512_090000_3.jpg", "holiday.jpg", "IMG_20230513_143022_8.jpg",
              "IMG_20230513_143023.jpg", "IMG_20230513_143024.jpg", "2023-05-14/IMG_20230514_1200005.jpg"});
    BatchForm names;
    names.CheckBoxCreateDate = true;
    names.useDate = DateSourceChoice::FileName;
    names.EditFilenamePattern = QStringLiteral("%Y%m%d%h%i%s%x");
    names.EditSubSecond1 = QStringLiteral("1");
    ASSERT_EQ(check(names, named), "");
    EXPECT_EQ(subSeconds(names, named), QStringList({"03", "-", "08", "09", "10", "05"}));
    ASSERT_EQ(check(names, named.mid(0, 4)), "");
    EXPECT_EQ(subSeconds(names, named.mid(0, 4)), QStringList({"3", "-", "8", "9"}));
    names.EditSubSecond1.clear();
    ASSERT_EQ(check(names, named), "");
    EXPECT_EQ(subSeconds(names, named), QStringList({"3", "-", "8", "-", "-", "5"}));

    // A folder's date has no time: the Set-to sub-second starts its burst.
    const QStringList inFolder = make({"2023-05-14/x.jpg", "2023-05-14/y.jpg", "2023-05-14/z.jpg"});
    names.useDate = DateSourceChoice::FolderNames;
    names.EditSubSecond = QStringLiteral("8");
    names.EditSubSecond1 = QStringLiteral("1");
    ASSERT_EQ(check(names, inFolder), "");
    EXPECT_EQ(subSeconds(names, inFolder), QStringList({"08", "09", "10"}));
}
