#pragma once

#include "app/MenuBarItems.h"
#include "dialogs/PrefsToolPaths.h"
#include "platform/SharedDialog.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <functional>

class DesignedGeometry;
class ListBox;
class PopupMenu;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The preferences dialog: the date and image-number search orders and the digits of image numbers
// (page 1), the default coordinates and the paths of the outside tools (page 2), and the user's
// preferred tags picked from the tags ExifTool can write (page 3), with Save and Cancel below.
// Every control is a public member named as the control, with that objectName. Only Save and
// Cancel close it (and the program's Exit); Return, Escape and the title bar do not.
// The frame and the controls are made in winPrefs.cpp and winPrefsControls.cpp, the handlers live
// in winPrefsHandlers.cpp.
class winPrefs : public platform::SharedDialog, public MenuBarItems {
    Q_OBJECT
  public:
    winPrefs();
    ~winPrefs() override;

    // The designed size of the area below the menu bar.
    static constexpr QSize DesignedSize{700, 444};

    // Runs the opening: fills the controls from the settings.
    void runOpening() { Event_Opening(); }

    // --- Controls, in the order they are made ---------------------------------------------------
    QPushButton* PushButton1 = nullptr; // Save
    QPushButton* PushButton2 = nullptr; // Cancel
    QTabWidget* TabPanel1 = nullptr;
    PopupMenu* prefDate1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    PopupMenu* prefDate2 = nullptr;
    QLabel* Label3 = nullptr;
    PopupMenu* prefDate3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    PopupMenu* prefDate4 = nullptr;
    PopupMenu* prefDate5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    PopupMenu* prefDate6 = nullptr;
    PopupMenu* prefDate7 = nullptr;
    QLabel* Label8 = nullptr;
    PopupMenu* prefSeq1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    PopupMenu* prefSeq2 = nullptr;
    QLabel* Label11 = nullptr;
    PopupMenu* prefSeq3 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    PopupMenu* prefSeq4 = nullptr;
    PopupMenu* prefSeq5 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    PopupMenu* prefSeq7 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    PopupMenu* prefSeq8 = nullptr;
    QLabel* Label18 = nullptr;
    PopupMenu* prefDigits = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* prefGeoLongitude = nullptr;
    QLabel* StaticText20 = nullptr;
    QLabel* StaticText19 = nullptr;
    QLineEdit* prefGeoLatitude = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* chkAlwAdrbook = nullptr;
    PopupMenu* prefSeq6 = nullptr;
    QLabel* Label19 = nullptr;
    QPlainTextEdit* prefOwnEXIF = nullptr;
    ListBox* prefExiftoolTags = nullptr;
    QLabel* Label20 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* StaticText21 = nullptr;
    QLineEdit* EditPathExiftool = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* EditPathFfmpeg = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* EditPathLibraw = nullptr;
    QPushButton* selectExif = nullptr;
    QPushButton* selectMpeg = nullptr;
    QPushButton* selectRaw = nullptr;
    QLineEdit* prefFilterTags = nullptr;

    // --- Handlers -------------------------------------------------------------------------------
    void PushButton1_Pressed(QPushButton* button);
    void PushButton2_Pressed(QPushButton* button);
    void prefExiftoolTags_DoublePressed(ListBox* list);
    void EditPathExiftool_FocusLost(QLineEdit* field);
    void EditPathFfmpeg_FocusLost(QLineEdit* field);
    void EditPathLibraw_FocusLost(QLineEdit* field);
    void selectExif_Pressed(QPushButton* button);
    void selectMpeg_Pressed(QPushButton* button);
    void selectRaw_Pressed(QPushButton* button);
    void prefFilterTags_Pressed(QLineEdit* field);
    void prefFilterTags_FocusLost(QLineEdit* field) { prefFilterTags_Pressed(field); }
    void prefFilterTags_KeyUp(QLineEdit* field, const QString& key);

    // --- Items of the shared menu bar: EditMenu(), About() and the rest come from MenuBarItems ---

    void Event_Opening();
    // Refills the tag list with the writable tags that contain the filter text.
    void filterTags();

    // The search-order pop-ups, place 1 first.
    QList<PopupMenu*> datePlaces() const;
    QList<PopupMenu*> numberPlaces() const;

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void createRenamePage();
    void createRenamePageEnd();
    void createCoordinatesGroup();
    void createTagsPage();
    void createToolPathGroup();
    void chainFocusOrder();
    DesignedGeometry* geometryOf(QWidget* container);
    QMenuBar* shownMenuBar() const override;

    // Binds a handler so that it is announced to the handler trace and no exception leaves it.
    std::function<void()> handler(const char* name, std::function<void()> body);

    bool applyContactsPermission(bool allowedBefore);
    void closeDialog();
    void toolPathLeft(QLineEdit* field, PrefsTool tool);
    void toolPathSelected(QLineEdit* field, PrefsTool tool);
    void addOwnTagsToMainWindow(const QStringList& names);

    QWidget* m_content = nullptr;
    QHash<QWidget*, DesignedGeometry*> m_geometries;
    bool m_closing = false;
};

// The open preferences dialog, or a new one.
winPrefs* winPrefsInstance();
