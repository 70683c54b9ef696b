// Handlers of the Dates and Times page, the date source and the date mode.

#include "app/App.h"
#include "mainwindow/ControlChanges.h"
#include "mainwindow/DateSourceStates.h"
#include "mainwindow/DesignColours.h"
#include "mainwindow/Window1.h"
#include "platform/ControlMaker.h"
#include "platform/DarkMode.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using controlchanges::emptyAndDisable;

namespace {

void applyBox(QCheckBox* box, const datesource::Box& state) {
    if (state.ticked)
        box->setChecked(*state.ticked);
    box->setEnabled(state.enabled);
}

// A combo box that only one date source uses: there it is enabled and focused, elsewhere emptied and
// disabled.
void applySourceField(ComboBox* box, const datesource::SourceField& state) {
    if (!state.inUse) {
        emptyAndDisable(box);
        return;
    }
    if (state.text)
        box->setEditText(*state.text);
    box->setEnabled(true);
    box->setFocus();
}

void setStandardTextColour(QLabel* label) {
    label->setPalette(QPalette());
}

} // namespace

void Window1::EditYear_Opening(QLineEdit* field) {
    field->setMaxLength(4);
}

// One body for the month, day, hour, minute and second.
void Window1::EditSecond_Opening(QLineEdit* field) {
    field->setMaxLength(2);
}

void Window1::EditMonth_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

void Window1::EditDay_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

void Window1::EditHour_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

void Window1::EditMinute_Opening(QLineEdit* field) {
    EditSecond_Opening(field);
}

// One body for the sub-second and the interval's hours, minutes, seconds and sub-seconds.
void Window1::EditSecond1_Opening(QLineEdit* field) {
    field->setMaxLength(3);
}

void Window1::EditMinute1_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditHour1_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditSubSecond_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditSubSecond1_Opening(QLineEdit* field) {
    EditSecond1_Opening(field);
}

void Window1::EditDay1_Opening(QLineEdit* field) {
    field->setMaxLength(5);
}

// One body for the eight date fields that decide the interval's caption.
void Window1::EditSecond_TextChanged(QLineEdit*) {
    checkDateTime();
}

void Window1::EditMinute_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditHour_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditDay_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditMonth_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditYear_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditSubSecond_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

void Window1::EditSubSecond1_TextChanged(QLineEdit* field) {
    EditSecond_TextChanged(field);
}

// Keeping the original modify date and setting a new one exclude each other.
void Window1::CheckBoxPreserve_ValueChanged(QCheckBox* box) {
    if (box->isChecked())
        CheckBoxModifyDateFile->setChecked(false);
}

void Window1::CheckBoxModifyDateFile_ValueChanged(QCheckBox* box) {
    if (box->isChecked())
        CheckBoxPreserve->setChecked(false);
    showFileDateNotice();
}

void Window1::CheckBoxCreateDateFile_ValueChanged(QCheckBox*) {
    showFileDateNotice();
}

// Linux keeps a file's creation date to itself; the notice says so while the box asks for it.
void Window1::showFileDateNotice() {
    lblSetfile->setText(CheckBoxCreateDateFile->isChecked() ? App::ltSetfileLinux() : QString());
}

void Window1::PopupMenuDates_SelectionChanged(PopupMenu* menu, const PopupRow& item) {
    if (item.index >= 0 && menu->count() > 0) {
        AppInstance()->useDate = static_cast<DateSourceChoice>(item.index);
        applyDateSource(item.index);
    }
    checkDateTime();
}

QList<QLineEdit*> Window1::firstDateRow() const {
    return {EditYear, EditMonth, EditDay, EditHour, EditMinute, EditSecond, EditSubSecond};
}

QList<QLineEdit*> Window1::secondDateRow() const {
    return {EditDay1, EditHour1, EditMinute1, EditSecond1, EditSubSecond1};
}

void Window1::applyDateSource(int source) {
    const datesource::State state = datesource::stateFor(source);
    const QList<QLineEdit*> first = firstDateRow();
    const QList<QLineEdit*> second = secondDateRow();
    if (state.emptyDateFields)
        for (QLineEdit* field : first + second)
            emptyAndDisable(field);
    for (int i = 0; i < first.size(); ++i)
        first.at(i)->setEnabled(state.firstRowEnabled.at(i));
    for (int i = 0; i < second.size(); ++i)
        second.at(i)->setEnabled(state.secondRowEnabled.at(i));

    applyBox(CheckBoxCreateDate, state.createDate);
    applyBox(CheckBoxCreateDateFile, state.createDateFile);
    applyBox(CheckBoxModifyDateFile, state.modifyDateFile);
    applyBox(CheckBoxPreserve, state.preserve);
    applySourceField(EditFilenamePattern, state.pattern);
    applySourceField(EditEXIFdate, state.exifDate);

    // The JSON export brings the caption and the position along with the date.
    if (!state.captionAndGeotags) {
        emptyAndDisable(EditCaption);
        PopupMenuGeotag->setEnabled(false);
        for (QLineEdit* coordinate : {GeoLatitude, GeoLongitude, GeoElevation})
            emptyAndDisable(coordinate);
        btnGeotag->setEnabled(false);
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{EditCaption, PopupMenuGeotag, GeoLatitude,
                                                            GeoLongitude, GeoElevation, btnGeotag})
        control->setEnabled(true);
}

// With no date to set, the second row is a fixed time to add or subtract; else an interval.
void Window1::checkDateTime() {
    QStringList texts;
    for (const QLineEdit* field : firstDateRow())
        texts.append(field->text());
    App* app = AppInstance();
    if (!datesource::isBlank(texts)) {
        setStandardTextColour(StaticText16);
        StaticText16->setText(App::ltTab1TimeInterval());
        app->isStatic = 0;
        return;
    }
    if (app->useDate == DateSourceChoice::DateFields)
        setTextColour(StaticText16, platform::isDarkMode() ? designcolours::darkModeWarning()
                                                           : designcolours::lightModeWarning());
    else
        setStandardTextColour(StaticText16);
    StaticText16->setText(App::ltTab1TimeFix());
    app->isStatic = 1;
}

void Window1::EditFilenamePattern_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::EditFilenamePattern_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}

void Window1::EditEXIFdate_FocusLost(ComboBox* box) {
    commitRecentValue(box);
}

void Window1::EditEXIFdate_KeyUp(ComboBox* box, const QString& key) {
    commitOnEnter(box, key);
}
