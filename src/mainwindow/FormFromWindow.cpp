/*
 * Copies the main window's control texts and ticks, and the application object's settings, into a
 * BatchForm, field by field. formFromWindow reads everything in one go; the readers it uses for
 * the per-file boxes and the pass boxes can also be called alone, to refresh just those fields in
 * a form that already exists. The date fields go through one table of member pointers that serves
 * both directions: readDatesAndTimes and readSetToRow copy from window to form,
 * showTidiedDateFields copies from form to window. Texts are taken as they stand, without checking
 * or trimming.
 */
#include "mainwindow/FormFromWindow.h"

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace batch {

namespace {

void readGeneralInfo(BatchForm& form, const Window1& window) {
    form.EditCaption = window.EditCaption->text();
    form.EditArtist = window.EditArtist->currentText();
    form.EditCopyright = window.EditCopyright->currentText();
    form.EditComment = window.EditComment->toPlainText();
}

void readKeywordsAndGeotags(BatchForm& form, const Window1& window) {
    form.EditKeyword = window.EditKeyword->toPlainText();
    // RadioReplace is not read: a false value here means that Replace or neither button is chosen.
    form.RadioAppend = window.RadioAppend->isChecked();
    form.CheckBoxRemove = window.CheckBoxRemove->isChecked();
    form.GeoLatitude = window.GeoLatitude->text();
    form.GeoLongitude = window.GeoLongitude->text();
    form.GeoElevation = window.GeoElevation->text();
}

void readCamera(BatchForm& form, const Window1& window) {
    form.CameraMake = window.CameraMake->currentText();
    form.CameraModel = window.CameraModel->currentText();
    form.EditExtraInfo = window.EditExtraInfo->currentText();
    form.LensMake = window.LensMake->currentText();
    form.LensModel = window.LensModel->currentText();
    form.LensFocalMin = window.LensFocalMin->currentText();
    form.LensFocalMax = window.LensFocalMax->currentText();
    form.LensApertureFMin = window.LensApertureFMin->currentText();
    form.LensApertureFMax = window.LensApertureFMax->currentText();
}

// Pairs a window field with its form field without naming an object, so one loop can serve any
// window and form. The control side points to a member that is itself a pointer.
struct DateFieldControl {
    QLineEdit* Window1::*control;
    QString BatchForm::*text;
};

// The two date rows, Set-to first.
constexpr DateFieldControl kDateFields[] = {
    {&Window1::EditYear, &BatchForm::EditYear},
    {&Window1::EditMonth, &BatchForm::EditMonth},
    {&Window1::EditDay, &BatchForm::EditDay},
    {&Window1::EditHour, &BatchForm::EditHour},
    {&Window1::EditMinute, &BatchForm::EditMinute},
    {&Window1::EditSecond, &BatchForm::EditSecond},
    {&Window1::EditSubSecond, &BatchForm::EditSubSecond},
    {&Window1::EditDay1, &BatchForm::EditDay1},
    {&Window1::EditHour1, &BatchForm::EditHour1},
    {&Window1::EditMinute1, &BatchForm::EditMinute1},
    {&Window1::EditSecond1, &BatchForm::EditSecond1},
    {&Window1::EditSubSecond1, &BatchForm::EditSubSecond1},
};
// Counts the leading entries of kDateFields, EditYear to EditSubSecond. The five after them belong
// to the second row, which has no year or month. A field added to the first row must stand before
// EditDay1 and raise this number.
constexpr int kSetToFields = 7;

void readDatesAndTimes(BatchForm& form, const Window1& window) {
    // The arrow binds tighter than the member-pointer operator, so the control is fetched in
    // parentheses before its text is asked for.
    for (const DateFieldControl& field : kDateFields)
        form.*field.text = (window.*field.control)->text();
    form.EditEXIFdate = window.EditEXIFdate->currentText();
    form.EditFilenamePattern = window.EditFilenamePattern->currentText();
}

void readApp(BatchForm& form, const App& app) {
    form.removeData = app.removeData;
    form.useDate = app.useDate;
    form.isStatic = app.isStatic;
    form.exifTags = app.exifTags;
    form.pathToExiftool = app.pathToExiftool;
}

} // namespace

// Each step fills fields of its own, so the steps can run in any order. The control pointers are
// used unchecked: the window's pages must be built before this call.
BatchForm formFromWindow(const Window1& window, const App& app) {
    BatchForm form;
    readGeneralInfo(form, window);
    readKeywordsAndGeotags(form, window);
    readCamera(form, window);
    readDatesAndTimes(form, window);
    form.EditOwnTags = ownTagRows(*window.EditOwnTags);
    readApp(form, app);
    readPerFileBoxes(form, window);
    readPassBoxes(form, window);
    return form;
}

void readPerFileBoxes(BatchForm& form, const Window1& window) {
    form.CheckBoxOverwrite = window.CheckBoxOverwrite->isChecked();
    form.CheckBoxPreserve = window.CheckBoxPreserve->isChecked();
    form.CheckBoxAutoFill = window.CheckBoxAutoFill->isChecked();
    form.CheckBoxAutoFill1 = window.CheckBoxAutoFill1->isChecked();
    form.CheckBoxCreateDate = window.CheckBoxCreateDate->isChecked();
}

// Overwrites indexes 0 to 6 of the table and leaves the rest of the form alone; EditDay1, at index
// 7, keeps its earlier value.
void readSetToRow(BatchForm& form, const Window1& window) {
    for (int i = 0; i < kSetToFields; ++i)
        form.*kDateFields[i].text = (window.*kDateFields[i].control)->text();
}

void showTidiedDateFields(Window1& window, const BatchForm& form) {
    for (const DateFieldControl& field : kDateFields) {
        QLineEdit* control = window.*field.control;
        // Setting a text also clears the field's selection and undo history and moves the caret to
        // the end, so a field that already shows the form's text is left untouched.
        if (control->text() != form.*field.text)
            control->setText(form.*field.text);
    }
}

void readPassBoxes(BatchForm& form, const Window1& window) {
    form.CheckBoxRename = window.CheckBoxRename->isChecked();
    form.EditDocname = window.EditDocname->currentText();
    form.CheckBoxCreateDateFile = window.CheckBoxCreateDateFile->isChecked();
    form.CheckBoxModifyDateFile = window.CheckBoxModifyDateFile->isChecked();
}

QList<OwnTagRow> ownTagRows(const ListBox& list) {
    QList<OwnTagRow> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        // A cell without this data gives an invalid QVariant, whose string is empty, so one test
        // covers both a missing and an empty operator.
        const QString op = item->data(1, Qt::UserRole).toString();
        rows << OwnTagRow{item->text(0), op.isEmpty() ? QStringLiteral("=") : op, item->text(2)};
    }
    return rows;
}

} // namespace batch
