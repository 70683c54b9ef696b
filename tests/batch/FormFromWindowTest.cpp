// The run's reader of the main window: every control lands in its own member of the form.
#include "mainwindow/FormFromWindow.h"
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// Puts known values into the main window's controls, reads them with formFromWindow and compares
// the members of the BatchForm that comes back. Tables pair a control with a pointer to its
// member, so one loop can set, read and compare them all, and a value that lands in the wrong
// member shows up under the control's name. Every test creates the App before it asks for the
// window, and sets App's own values only after that. The last test also goes the other way, from
// the form back into the window, and then reads part of it again.
struct TextControl {
    const char* name;
    std::function<void(const QString&)> setText;
    QString BatchForm::*member;
};

// The setters hide the differing widget types behind one call. They hold plain pointers to the
// window's widgets, so they may be used only while the window exists.
std::vector<TextControl> textControls(Window1& w) {
    // The inner lambda copies the pointer, since the parameter is gone by the time the setter is
    // called.
    auto line = [](QLineEdit* field) { return [field](const QString& text) { field->setText(text); }; };
    auto combo = [](ComboBox* box) { return [box](const QString& text) { box->setCurrentText(text); }; };
    auto area = [](QPlainTextEdit* a) { return [a](const QString& text) { a->setPlainText(text); }; };
    return {
        {"EditCaption", line(w.EditCaption), &BatchForm::EditCaption},
        {"EditDocname", combo(w.EditDocname), &BatchForm::EditDocname},
        {"EditArtist", combo(w.EditArtist), &BatchForm::EditArtist},
        {"EditCopyright", combo(w.EditCopyright), &BatchForm::EditCopyright},
        {"EditComment", area(w.EditComment), &BatchForm::EditComment},
        {"EditKeyword", area(w.EditKeyword), &BatchForm::EditKeyword},
        {"GeoLatitude", line(w.GeoLatitude), &BatchForm::GeoLatitude},
        {"GeoLongitude", line(w.GeoLongitude), &BatchForm::GeoLongitude},
        {"GeoElevation", line(w.GeoElevation), &BatchForm::GeoElevation},
        {"CameraMake", combo(w.CameraMake), &BatchForm::CameraMake},
        {"CameraModel", combo(w.CameraModel), &BatchForm::CameraModel},
        {"EditExtraInfo", combo(w.EditExtraInfo), &BatchForm::EditExtraInfo},
        {"LensMake", combo(w.LensMake), &BatchForm::LensMake},
        {"LensModel", combo(w.LensModel), &BatchForm::LensModel},
        {"LensFocalMin", combo(w.LensFocalMin), &BatchForm::LensFocalMin},
        {"LensFocalMax", combo(w.LensFocalMax), &BatchForm::LensFocalMax},
        {"LensApertureFMin", combo(w.LensApertureFMin), &BatchForm::LensApertureFMin},
        {"LensApertureFMax", combo(w.LensApertureFMax), &BatchForm::LensApertureFMax},
    };
}

struct TickControl {
    const char* name;
    // The base class that Qt's check boxes and radio buttons share, which lets RadioAppend stand
    // in the same table.
    QAbstractButton* box;
    bool BatchForm::*member;
};

// CheckBoxCreateDate is not in this table; the test of the date rows checks it.
std::vector<TickControl> tickControls(Window1& w) {
    return {
        {"CheckBoxAutoFill", w.CheckBoxAutoFill, &BatchForm::CheckBoxAutoFill},
        {"CheckBoxAutoFill1", w.CheckBoxAutoFill1, &BatchForm::CheckBoxAutoFill1},
        {"CheckBoxRename", w.CheckBoxRename, &BatchForm::CheckBoxRename},
        {"CheckBoxOverwrite", w.CheckBoxOverwrite, &BatchForm::CheckBoxOverwrite},
        {"CheckBoxPreserve", w.CheckBoxPreserve, &BatchForm::CheckBoxPreserve},
        {"CheckBoxCreateDateFile", w.CheckBoxCreateDateFile, &BatchForm::CheckBoxCreateDateFile},
        {"CheckBoxModifyDateFile", w.CheckBoxModifyDateFile, &BatchForm::CheckBoxModifyDateFile},
        {"RadioAppend", w.RadioAppend, &BatchForm::RadioAppend},
        {"CheckBoxRemove", w.CheckBoxRemove, &BatchForm::CheckBoxRemove},
    };
}

} // namespace

TEST(FormFromWindow, EveryTextControlReachesItsOwnMemberAsTyped) {
    App app;
    Window1* window = Window1Instance();
    const auto controls = textControls(*window);
    // All controls are filled before the single read, each with its own name in the text, so two
    // swapped members cannot pass. The blanks at both ends, the quotes, the signs and the line
    // break would reveal any trimming or escaping.
    for (const TextControl& control : controls)
        control.setText(QStringLiteral("  %1 \"v\" & 100%\nx ").arg(control.name));
    const BatchForm form = formFromWindow(*window, app);
    for (const TextControl& control : controls) {
        const QString expected = QStringLiteral("  %1 \"v\" & 100%\nx ").arg(control.name);
        // Single-line fields take the line break as a blank; the value is otherwise untouched.
        const QString shown = form.*control.member;
        // Either form is accepted for every control, so the table need not say which ones are
        // single-line.
        EXPECT_TRUE(shown == expected || shown == QString(expected).replace(u'\n', u' ')) << control.name;
    }
}

TEST(FormFromWindow, EachBoxIsReadIntoItsOwnMemberOnly) {
    App app;
    Window1* window = Window1Instance();
    const auto boxes = tickControls(*window);
    for (const TickControl& ticked : boxes) {
        // Clears what the previous round ticked, so that a true member points to the box of this
        // round.
        for (const TickControl& box : boxes)
            box.box->setChecked(false);
        ticked.box->setChecked(true);
        // Ticking a box may untick another through the window's interlocks; only the reading counts.
        const BatchForm form = formFromWindow(*window, app);
        for (const TickControl& box : boxes)
            EXPECT_EQ(form.*box.member, box.box->isChecked()) << ticked.name << " ticked, " << box.name;
        // Needed beside the loop above: a box that did not stay ticked would agree with its member
        // there, both being false.
        EXPECT_TRUE(form.*ticked.member) << ticked.name;
    }

    // The same four boxes must also arrive through readPerFileBoxes, which fills a form that it is
    // given instead of returning a new one.
    BatchForm perFile;
    window->CheckBoxOverwrite->setChecked(true);
    window->CheckBoxPreserve->setChecked(true);
    window->CheckBoxAutoFill->setChecked(true);
    window->CheckBoxAutoFill1->setChecked(true);
    readPerFileBoxes(perFile, *window);
    EXPECT_TRUE(perFile.CheckBoxOverwrite && perFile.CheckBoxPreserve && perFile.CheckBoxAutoFill &&
                perFile.CheckBoxAutoFill1);
}

TEST(FormFromWindow, OwnTagRowsTakeTheOperatorFromTheOperatorCell) {
    App app;
    Window1* window = Window1Instance(); // its opening resets the date source and removal mode
    app.removeData = RemovalChoice::AllRemovable;
    app.useDate = DateSourceChoice::Tag;
    app.exifTags = {QStringLiteral("label"), QStringLiteral("rating")};
    app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    ListBox* list = window->EditOwnTags;
    list->clear();
    // An empty role means that the item gets no operator data at all, which is not the same as
    // holding "=".
    struct Row {
        QString tag, role, value;
    };
    // The blanks around "a", the "?" before Foo and the wholly empty row must all come through:
    // the reader neither trims nor drops rows.
    const QList<Row> rows{{"Rating", "", "5"}, {"Keywords", "+=", " a "}, {"? Foo", "-=", "1"}, {"", "", ""}};
    for (const Row& row : rows) {
        // The operator cell shows "=" in every row, so "+=" and "-=" can only reach the form
        // through the cell's user data.
        auto* item = new QTreeWidgetItem(QStringList{row.tag, QStringLiteral("="), row.value});
        if (!row.role.isEmpty())
            item->setData(1, Qt::UserRole, row.role);
        // The list owns the item from here on, so the test does not delete it.
        list->addTopLevelItem(item);
    }

    const BatchForm form = formFromWindow(*window, app);
    // Stops the test here on a wrong count, as the loop below indexes four rows.
    ASSERT_EQ(form.EditOwnTags.size(), 4);
    // The first and last rows carry no operator data and fall back to "=".
    const QStringList ops{"=", "+=", "-=", "="};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form.EditOwnTags[i].tag, rows[i].tag);
        EXPECT_EQ(form.EditOwnTags[i].op, ops[i]);
        EXPECT_EQ(form.EditOwnTags[i].value, rows[i].value);
    }
    // These four come from App and not from a control of the window.
    EXPECT_EQ(form.removeData, RemovalChoice::AllRemovable);
    EXPECT_EQ(form.useDate, DateSourceChoice::Tag);
    EXPECT_EQ(form.exifTags, app.exifTags);
    EXPECT_EQ(form.pathToExiftool, app.pathToExiftool);
}

TEST(FormFromWindow, DateRowsGoOutAndComeBackTidied) {
    App app;
    Window1* window = Window1Instance();
    // The order matters: the list read from the form and both expected lists follow it, first the
    // seven fields from year to subsecond, then the five from EditDay1 on.
    const QList<QLineEdit*> fields{window->EditYear,      window->EditMonth,   window->EditDay,
                                   window->EditHour,      window->EditMinute,  window->EditSecond,
                                   window->EditSubSecond, window->EditDay1,    window->EditHour1,
                                   window->EditMinute1,   window->EditSecond1, window->EditSubSecond1};
    // Twelve different numbers, so any two swapped fields break the comparison.
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::number(i + 1));
    window->EditEXIFdate->setEditText(QStringLiteral("Дата съёмки"));
    window->EditFilenamePattern->setEditText(QStringLiteral("%Y年%m月"));
    window->CheckBoxCreateDate->setChecked(true);
    // Set after the edits above, so that nothing the window works out from them can replace it
    // before the read.
    app.isStatic = -93600;

    BatchForm form = formFromWindow(*window, app);
    const QStringList read{form.EditYear,   form.EditMonth,   form.EditDay,       form.EditHour,
                           form.EditMinute, form.EditSecond,  form.EditSubSecond, form.EditDay1,
                           form.EditHour1,  form.EditMinute1, form.EditSecond1,   form.EditSubSecond1};
    EXPECT_EQ(read, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(form.EditEXIFdate, "Дата съёмки");
    EXPECT_EQ(form.EditFilenamePattern, "%Y年%m月");
    EXPECT_TRUE(form.CheckBoxCreateDate);
    EXPECT_EQ(form.isStatic, -93600);

    // Shown again, the tidied texts count as typed: the window works out its date mode anew.
    for (QLineEdit* field : fields)
        field->clear();
    // Set again after the clearing, so the 0 expected below can only come from showing the fields.
    app.isStatic = -93600;
    // Two members now differ from what was typed, one in each row. The window must show 2024 for 1
    // and 0 for 9, which proves that the texts come from the form.
    form.EditYear = QStringLiteral("2024");
    form.EditHour1 = QStringLiteral("0");
    showTidiedDateFields(*window, form);
    QStringList shown;
    for (QLineEdit* field : fields)
        shown << field->text();
    EXPECT_EQ(shown, QStringList({"2024", "2", "3", "4", "5", "6", "7", "8", "0", "10", "11", "12"}));
    EXPECT_EQ(app.isStatic, 0);

    // Window and form now disagree on the box and on the day, which the form still holds as 3. The
    // two calls below must bring both up to date in the existing form.
    window->CheckBoxCreateDate->setChecked(false);
    window->EditDay->setText(QStringLiteral("15"));
    readPerFileBoxes(form, *window);
    readSetToRow(form, *window);
    EXPECT_FALSE(form.CheckBoxCreateDate);
    EXPECT_EQ(form.EditDay, "15");
    EXPECT_EQ(form.EditHour1, "0"); // the interval row is read once
}
