/*
 * Copies the window's inputs and the app's settings into a BatchForm, so that code working from
 * the form needs no widgets. formFromWindow starts from a default form and lets each helper fill
 * its own group of fields; the groups do not overlap, so their order is free. The two box readers
 * and ownTagRows can also be called on their own, to refresh part of an existing form or to read a
 * list. Since widgets are read, this has to run on the GUI thread, with the window's widgets
 * already created.
 */
#include "batch/FormFromWindow.h"

#include "app/App.h"
#include "mainwindow/ListBox.h"
#include "mainwindow/RadioButton.h"
#include "mainwindow/Window1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace batch {

namespace {

void readGeneralInfo(BatchForm& form, const Window1& window) {
    form.EditCaption = window.EditCaption->text();
    form.EditArtist = window.EditArtist->currentText();
    form.EditCopyright = window.EditCopyright->currentText();
    // toPlainText separates lines with a newline character, so a comment of several lines arrives
    // as one string with its breaks kept.
    form.EditComment = window.EditComment->toPlainText();
}

void readKeywordsAndGeotags(BatchForm& form, const Window1& window) {
    form.EditKeyword = window.EditKeyword->toPlainText();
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
    // Focal lengths and apertures stay text, so a blank field remains distinct from an entered 0,
    // and nothing here checks that they are numbers.
    form.LensFocalMin = window.LensFocalMin->currentText();
    form.LensFocalMax = window.LensFocalMax->currentText();
    form.LensApertureFMin = window.LensApertureFMin->currentText();
    form.LensApertureFMax = window.LensApertureFMax->currentText();
}

void readApp(BatchForm& form, const App& app) {
    form.removeData = app.removeData;
    form.useDate = app.useDate;
    form.exifTags = app.exifTags;
    form.pathToExiftool = app.pathToExiftool;
}

} // namespace

// The form is a snapshot: edits made in the window after the return do not reach it unless a
// reader is called again.
BatchForm formFromWindow(const Window1& window, const App& app) {
    BatchForm form;
    readGeneralInfo(form, window);
    readKeywordsAndGeotags(form, window);
    readCamera(form, window);
    form.EditOwnTags = ownTagRows(*window.EditOwnTags);
    readApp(form, app);
    readPerFileBoxes(form, window);
    readPassBoxes(form, window);
    return form;
}

// Overwrites just these four fields and leaves the rest of the form alone, so it can be repeated
// on a form already in use.
void readPerFileBoxes(BatchForm& form, const Window1& window) {
    form.CheckBoxOverwrite = window.CheckBoxOverwrite->isChecked();
    form.CheckBoxPreserve = window.CheckBoxPreserve->isChecked();
    form.CheckBoxAutoFill = window.CheckBoxAutoFill->isChecked();
    form.CheckBoxAutoFill1 = window.CheckBoxAutoFill1->isChecked();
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
        // The operator comes from the data stored under column 1's user role, not from the text
        // shown there. A row with no stored operator, name "Artist" and value "Ann" becomes
        // Artist, "=", Ann.
        const QString op = item->data(1, Qt::UserRole).toString();
        rows << OwnTagRow{item->text(0), op.isEmpty() ? QStringLiteral("=") : op, item->text(2)};
    }
    return rows;
}

} // namespace batch
