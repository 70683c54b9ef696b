/*
 * Puts the file list and the input fields back to a starting state by setting each control
 * directly. Several of these controls have handlers on their pages that change other controls, so
 * a value set here has to agree with what those handlers do.
 */
#include "mainwindow/FormReset.h"

#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "texts/AppTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace formreset {

void showEmptyFileList(ListBox* list) {
    list->clear();
    // Clearing removes the rows but not the columns, so the count is set back separately.
    list->setColumnCount(1);
    // The list takes ownership of the item. The hint counts as an ordinary row, so whether there
    // are files must be asked of theFiles, not of the row count.
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{AppTexts::ltDragFiles()}));
    list->setColumnWidths(QStringLiteral("100%"));
}

void resetFormFields(Window1* w) {
    w->EditDocname->setEditText(QString());
    w->CheckBoxAutoFill1->setChecked(false);
    // The handler for an unticked Rename also empties EditDocname and unticks CheckBoxAutoFill,
    // which matches the values set here.
    w->CheckBoxRename->setChecked(false);
    w->CheckBoxAutoFill->setChecked(false);
    w->EditComment->setPlainText(QString());
    w->CheckBoxOverwrite->setChecked(true);
    for (QLineEdit* field :
         {w->EditYear, w->EditMonth, w->EditDay, w->EditHour, w->EditMinute, w->EditSecond, w->EditSubSecond,
          w->EditDay1, w->EditHour1, w->EditMinute1, w->EditSecond1, w->EditSubSecond1})
        field->clear();
    w->EditFilenamePattern->setEditText(QString());
    w->EditEXIFdate->setEditText(QString());
    w->CheckBoxCreateDate->setChecked(true);
    w->CheckBoxCreateDateFile->setChecked(false);
    w->CheckBoxPreserve->setChecked(true);
    w->CheckBoxModifyDateFile->setChecked(false);
    w->EditKeyword->setPlainText(QString());
    // Ticking CheckBoxRemove unticks both radio buttons, and unticking it only enables them again,
    // so Replace has to be chosen explicitly.
    w->RadioReplace->setChecked(true);
    w->RadioAppend->setChecked(false);
    w->CheckBoxRemove->setChecked(false);
    for (QLineEdit* field : {w->GeoLatitude, w->GeoLongitude, w->GeoElevation})
        field->clear();
    w->CheckBoxAddress->setChecked(false);
    for (ComboBox* box : {w->CameraMake, w->CameraModel, w->EditExtraInfo, w->LensMake, w->LensModel,
                          w->LensFocalMin, w->LensFocalMax, w->LensApertureFMin, w->LensApertureFMax})
        box->setEditText(QString());
    w->ProcInfo->clear();
    // Index -1 means that no preset is chosen.
    for (PopupMenu* presets :
         {w->PopupMenuArtist, w->PopupMenuKeywords, w->PopupMenuGeotag, w->PopupMenuCamera})
        presets->setCurrentIndex(-1);
}

} // namespace formreset
