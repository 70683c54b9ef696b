// The date-source menu and what each source makes of the Dates and Times page; the date mode.

#include "mainwindow/WindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace windowtest;

namespace {

// Starts each test on the Dates and Times page with two places in the geotag menu. Tests then put
// the page into a known state, pick a source with choose() and look at what became of the fields.
class DateSource : public OpenedWindowTest {
  protected:
    // The base class makes the window, so it goes first. The window must be active because
    // hasFocus() is false for widgets of an inactive one. If the wait fails, the fatal failure in
    // SetUp keeps the test body from running.
    void SetUp() override {
        OpenedWindowTest::SetUp();
        window->TabPanel1->setCurrentIndex(1);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->PopupMenuGeotag->addItems({QStringLiteral("Home"), QStringLiteral("Work")});
    }

    // The first seven fields are the first row, year to subsecond; the other five are the second
    // row, which starts at the day. The lists of twelve flags in the state table follow this
    // order.
    QList<QLineEdit*> dateFields() const {
        return {window->EditYear,   window->EditMonth,   window->EditDay,       window->EditHour,
                window->EditMinute, window->EditSecond,  window->EditSubSecond, window->EditDay1,
                window->EditHour1,  window->EditMinute1, window->EditSecond1,   window->EditSubSecond1};
    }
    QList<QLineEdit*> coordinates() const {
        return {window->GeoLatitude, window->GeoLongitude, window->GeoElevation};
    }

    // Texts and ticks that each source may empty or change.
    void fillEverything() {
        // setText() also works on disabled fields, so all fifteen are filled whatever source is
        // current.
        for (QLineEdit* field : dateFields() + coordinates())
            field->setText(QStringLiteral("12"));
        window->EditCaption->setText(QStringLiteral("Beach"));
        window->EditFilenamePattern->setEditText(QStringLiteral("%Y"));
        window->EditEXIFdate->setEditText(QStringLiteral("DateTimeOriginal"));
        window->PopupMenuGeotag->setCurrentIndex(workRow());
        // These are the ticks that source 0 is expected to leave alone, so a different tick in
        // another row of the table comes from its source.
        window->CheckBoxCreateDate->setChecked(false);
        window->CheckBoxCreateDateFile->setChecked(true);
        window->CheckBoxModifyDateFile->setChecked(true); // unticks Preserve
    }

    // A row of the geotag menu that is no row of the menu's own (no preset, no save or removal row).
    int workRow() const { return window->PopupMenuGeotag->findText(QStringLiteral("Work")); }

    // QComboBox reports a change only when the index differs, so choosing the current source again
    // sets nothing off.
    void choose(int source) { window->PopupMenuDates->setCurrentIndex(source); }

    QString label() const { return window->StaticText16->text(); }
    // Compares with the application's palette instead of a fixed black, so it holds in any
    // appearance.
    bool labelInTheStandardColour() const {
        return textColour(window->StaticText16) == QApplication::palette().color(QPalette::WindowText);
    }
};

struct Box {
    bool ticked;
    bool enabled;
};

// Puts the state into words, so that a failed comparison reads "ticked, disabled" and not a pair
// of numbers. The overload for Box has to use the same wording, since the two strings are
// compared.
std::string describe(const QCheckBox* box) {
    return std::string(box->isChecked() ? "ticked" : "unticked") +
           (box->isEnabled() ? ", enabled" : ", disabled");
}
std::string describe(const Box& box) {
    return std::string(box.ticked ? "ticked" : "unticked") + (box.enabled ? ", enabled" : ", disabled");
}

// The table fills this struct by position, so the order of its members is the order of the
// columns.
struct SourceRow {
    int source;
    QList<bool> dateFieldsEnabled; // the first row, then the second
    // True where the twelve date fields keep their text, false where all of them are emptied.
    bool datesKept;
    Box createDate, createDateFile, modifyDateFile, preserve;
    std::optional<QString> pattern; // none: empty and disabled; else this text, enabled, focused
    std::optional<QString> exifDate;
    // One flag for a whole group: when false, the caption and coordinates are emptied, and these,
    // the geotag menu and its button are disabled.
    bool captionAndGeotags;
};

} // namespace

TEST_F(DateSource, EachSourceSetsItsRowOfTheStateTable) {
    const QList<bool> all(12, true), none(12, false);
    // Off are year, month and day of the first row and, at the eighth place, the day of the
    // second; every time field stays on.
    const QList<bool> timeOnly{false, false, true, true, true, true, true, false, true, true, true, true};
    const QString namePattern = QStringLiteral("%Y%m%d%h%i%s%x");
    const QString exifField = QStringLiteral("DateTimeOriginal");
    // clang-format off
    const SourceRow table[] = {
        // source, date fields, kept, create (EXIF), file create, file modify, preserve, pattern, EXIF field, caption
        {0, all,      true,  {false, true}, {true, true},   {true, true},   {false, true}, {},          {},        true},
        {1, none,     false, {true, false}, {false, false}, {true, true},   {false, true}, {},          {},        true},
        {2, none,     false, {true, false}, {true, true},   {false, false}, {true, false}, {},          {},        true},
        {3, timeOnly, false, {true, false}, {true, true},   {false, true},  {true, false}, namePattern, {},        true},
        {4, timeOnly, false, {true, false}, {true, true},   {false, true},  {true, false}, namePattern, {},        true},
        {5, none,     false, {true, false}, {true, true},   {true, true},   {false, true}, {},          exifField, true},
        {6, none,     false, {true, true},  {true, true},   {true, true},   {false, true}, {},          {},        false},
    };
    // clang-format on
    for (const SourceRow& row : table) {
        SCOPED_TRACE(row.source);
        // Starts from another source so that the choice below is a real change: row 0 comes from
        // source 1, the others from source 0. The fields are filled after this step, because the
        // source chosen here may empty some of them.
        choose(row.source == 0 ? 1 : 0);
        fillEverything();
        choose(row.source);
        // The menu's row number is also the value of the enum, so the two must keep the same
        // order.
        EXPECT_EQ(app.useDate, static_cast<DateSourceChoice>(row.source));

        for (int i = 0; i < 12; ++i) {
            QLineEdit* field = dateFields().at(i);
            EXPECT_EQ(field->isEnabled(), row.dateFieldsEnabled.at(i)) << field->objectName().toStdString();
            EXPECT_EQ(field->text(), row.datesKept ? QStringLiteral("12") : QString())
                << field->objectName().toStdString();
        }
        EXPECT_EQ(describe(window->CheckBoxCreateDate), describe(row.createDate));
        EXPECT_EQ(describe(window->CheckBoxCreateDateFile), describe(row.createDateFile));
        EXPECT_EQ(describe(window->CheckBoxModifyDateFile), describe(row.modifyDateFile));
        EXPECT_EQ(describe(window->CheckBoxPreserve), describe(row.preserve));

        const std::pair<ComboBox*, std::optional<QString>> sourceFields[] = {
            {window->EditFilenamePattern, row.pattern}, {window->EditEXIFdate, row.exifDate}};
        // One optional decides text, enabling and focus together. In row 3 the pattern field holds
        // its text and has the focus, while the EXIF field is empty and disabled.
        for (const auto& [box, text] : sourceFields) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_EQ(box->currentText(), text.value_or(QString()));
            EXPECT_EQ(box->isEnabled(), text.has_value());
            EXPECT_EQ(box->hasFocus(), text.has_value());
        }

        EXPECT_EQ(window->EditCaption->text(), row.captionAndGeotags ? QStringLiteral("Beach") : QString());
        for (QLineEdit* coordinate : coordinates())
            EXPECT_EQ(coordinate->text(), row.captionAndGeotags ? QStringLiteral("12") : QString());
        for (QWidget* control : std::initializer_list<QWidget*>{window->EditCaption, window->PopupMenuGeotag,
                                                                window->GeoLatitude, window->GeoLongitude,
                                                                window->GeoElevation, window->btnGeotag})
            EXPECT_EQ(control->isEnabled(), row.captionAndGeotags) << control->objectName().toStdString();
        // The chosen place survives every source, also source 6, which disables the menu.
        EXPECT_EQ(window->PopupMenuGeotag->currentIndex(), workRow());

        // A blank first row makes the second a fixed time, in red only for the EXIF dates.
        EXPECT_EQ(label(), row.datesKept ? App::ltTab1TimeInterval() : App::ltTab1TimeFix());
        // Only row 0 keeps its dates and so gives an interval, with isStatic 0; the other six give
        // a fixed time and 1. No row pairs source 0 with a blank first row, so red doesn't occur
        // here.
        EXPECT_EQ(app.isStatic, row.datesKept ? 0 : 1);
        EXPECT_TRUE(labelInTheStandardColour());
    }
}

TEST_F(DateSource, LaterSourcesEnableWhatEarlierOnesClosedButRestoreNoText) {
    choose(1);
    choose(2);
    // Source 1 unticks and disables this box. Source 2 enables it again but doesn't tick it.
    EXPECT_EQ(describe(window->CheckBoxCreateDateFile), describe(Box{false, true}));

    // Source 6 empties the caption as it closes it; going back to source 0 opens the field but
    // leaves it blank.
    window->EditCaption->setText(QStringLiteral("Beach"));
    choose(6);
    choose(0);
    EXPECT_TRUE(window->EditCaption->isEnabled());
    EXPECT_EQ(window->EditCaption->text(), QString());
    EXPECT_TRUE(window->GeoLatitude->isEnabled());

    // Leaving source 5 drops the name typed into its field, not just the one set by default.
    choose(5);
    window->EditEXIFdate->setEditText(QStringLiteral("CreateDate"));
    choose(0);
    EXPECT_EQ(window->EditEXIFdate->currentText(), QString());
    EXPECT_FALSE(window->EditEXIFdate->isEnabled());
}

// Follows one window through several states: each step builds on the texts left by the one before,
// so their order matters.
TEST_F(DateSource, TheFirstRowDecidesBetweenAFixedTimeAndAnInterval) {
    const QColor red = QColor::fromRgb(0xFF0000);
    EXPECT_EQ(label(), QStringLiteral("Fixed time to add or subtract"));
    EXPECT_EQ(textColour(window->StaticText16), red);

    type(window->EditYear, QStringLiteral("2024"));
    EXPECT_EQ(label(), QStringLiteral("Interval to add or subtract"));
    EXPECT_TRUE(labelInTheStandardColour());
    EXPECT_EQ(app.isStatic, 0);

    window->EditYear->clear();
    // Spaces alone count as blank, so the row still gives a fixed time.
    window->EditMinute->setText(QStringLiteral("  "));
    EXPECT_EQ(label(), QStringLiteral("Fixed time to add or subtract"));
    EXPECT_EQ(textColour(window->StaticText16), red);
    EXPECT_EQ(app.isStatic, 1);

    // The second row plays no part.
    window->EditHour1->setText(QStringLiteral("3"));
    // Asks for the decision again after the text went in, so an old result can't pass for the new
    // one.
    window->checkDateTime();
    EXPECT_EQ(app.isStatic, 1);

    // From a name: the date fields are emptied and a time of day may be added.
    type(window->EditDay, QStringLiteral("5"));
    choose(3);
    EXPECT_EQ(window->EditDay->text(), QString());
    EXPECT_EQ(label(), QStringLiteral("Fixed time to add or subtract"));
    // The label has the same wording as at the start but not the red, which belongs to the EXIF
    // dates alone.
    EXPECT_TRUE(labelInTheStandardColour());
    // The hour can be typed because source 3 leaves the time fields enabled; year, month and day
    // are off.
    type(window->EditHour, QStringLiteral("7"));
    EXPECT_EQ(label(), QStringLiteral("Interval to add or subtract"));
    EXPECT_EQ(app.isStatic, 0);
}

// The window is already open when the variable is set, so checkDateTime() is called to colour the
// label anew. The first row is blank and the source is still the EXIF dates, the case that is red
// in the light appearance.
TEST_F(DateSource, InTheDarkTheFixedTimeLabelIsOrange) {
    test.environment.setVariable("KESTROLA_APPEARANCE", "dark");
    window->checkDateTime();
    EXPECT_EQ(textColour(window->StaticText16), QColor::fromRgb(0xFF8000));
}
