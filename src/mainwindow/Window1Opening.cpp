// The window's opening, which puts the controls into their working state, and its closing.

#include "app/App.h"
#include "mainwindow/DesignColours.h"
#include "mainwindow/PresetKinds.h"
#include "mainwindow/RecentFieldControls.h"
#include "mainwindow/TempFiles.h"
#include "mainwindow/Window1.h"
#include "platform/ControlMaker.h"
#include "platform/DarkMode.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Spare rows below the preferred tags, for the user's further tags.
constexpr int SpareOwnTagRows = 11;
constexpr int OwnTagRowHeight = 20;
} // namespace

// Starting values come first, then the menus and lists are filled; initFields and checkDateTime
// run last, on controls that already hold their entries.
void Window1::Event_Opening() {
    App* app = AppInstance();
    CheckBoxCreateDate->setChecked(true);
    CheckBoxOverwrite->setChecked(true);
    CheckBoxPreserve->setChecked(true);
    for (ComboBox* unused : {EditFilenamePattern, EditEXIFdate}) {
        unused->setEditText(QString());
        unused->setEnabled(false);
    }

    // Rows count from 0, so -1 stands for no row in these four.
    popSelectedArtist = -1;
    popSelectedGeotag = -1;
    popSelectedKeywords = -1;
    popSelectedCamera = -1;
    presets::guardMenus(*this);
    buildPopSetArtist(QString());
    buildPopSetKeywords(QString());
    buildPopSetGeotags(QString());
    buildPopSetCamera(QString());

    // Linux has no contacts store to choose an address from.
    PopupMenuAdrBook->setEnabled(false);
    PopupMenuAdrBook->setVisible(false);

    fillRecentValueCombos();
    fillRemovalMenu();
    fillDateSourceMenu();
    // This clears the list and sets its columns, so it has to run before fillOwnTagsList adds the
    // rows.
    prepareOwnTagsList();
    applyDarkModeColours();
    fillOwnTagsList();
    RadioReplace->setChecked(true);

    // acceptedDrops turns every file away while m_dropTypes is empty, so the types are set before
    // drops are switched on.
    m_dropTypes = MediaFileTypes::All();
    setAcceptDrops(true);

    app->initFields(ResetMode::FileList);
    checkDateTime();
    lblVersion->setText(QStringLiteral("v") + App::ShortVersion());
}

// Each table entry pairs a combo box member with the App list that holds its remembered values.
// The values are appended without clearing the box first, so a second call would list them twice.
void Window1::fillRecentValueCombos() {
    const App* app = AppInstance();
    for (const recentfields::RecentFieldControl& entry : recentfields::controls())
        (this->*entry.control)->addItems(app->*entry.field->list);
}

void Window1::fillRemovalMenu() {
    PopupMenuRemove->clear();
    // The blank row 0 lets the menu start with neither removal chosen; the two removals are rows 1
    // and 2.
    PopupMenuRemove->addItems({QString(), App::ltTab0Remove1(), App::ltTab0Remove2()});
    PopupMenuRemove->setCurrentIndex(0);
}

void Window1::fillDateSourceMenu() {
    PopupMenuDates->clear();
    PopupMenuDates->addItems({App::ltTab1DateTimeUse1(), App::ltTab1DateTimeUse2(), App::ltTab1DateTimeUse3(),
                              App::ltTab1DateTimeUse4(), App::ltTab1DateTimeUse5(), App::ltTab1DateTimeUse6(),
                              App::ltTab1DateTimeUse7()});
    PopupMenuDates->setCurrentIndex(0);
}

void Window1::prepareOwnTagsList() {
    EditOwnTags->setDefaultRowHeight(OwnTagRowHeight);
    EditOwnTags->clear();
    EditOwnTags->setHeaderLabels({App::ltTab4OtherHead1(), QStringLiteral("="), App::ltTab4OtherHead2()});
    // Only columns 0 and 2, the tag and its value, are text fields; column 1 just shows the equals
    // sign.
    EditOwnTags->setColumnType(0, ListBox::CellType::TextField);
    EditOwnTags->setColumnType(2, ListBox::CellType::TextField);
}

void Window1::fillOwnTagsList() {
    // Works on a copy, so the blank spare rows never get into App's setOwnTags. With 4 preferred
    // tags the list gets 4 + 11 = 15 rows, and with none it still offers 11.
    QStringList tags = AppInstance()->setOwnTags;
    for (int spare = 0; spare < SpareOwnTagRows; ++spare)
        tags.append(QString());
    for (const QString& tag : tags)
        EditOwnTags->addTopLevelItem(new QTreeWidgetItem({tag, QStringLiteral("="), QString()}));
}

// Only sets the warning colour and never puts the light one back, so a change of theme after
// opening is not followed here.
void Window1::applyDarkModeColours() {
    if (!platform::isDarkMode())
        return;
    for (QLabel* label : std::initializer_list<QLabel*>{ProcInfo, StaticText10, Label02})
        setTextColour(label, designcolours::darkModeWarning());
}

void Window1::Event_Closing() {
    tempfiles::removeLeftovers(AppInstance()->pathToTemp);
}
