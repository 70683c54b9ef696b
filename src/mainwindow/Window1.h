#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "app/MenuBarItems.h"
#include "batch/BatchView.h"
#include "dialogs/DialogWindow.h"
#include "platform/ChoiceBox.h"
#include "platform/StatusLine.h"
#include "presets/PresetWindow.h"
#include "preview/PreviewAnchor.h"

class DesignedGeometry;
class ListBox;
class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QUrl;
class RadioButton;
class Toolbar1;

// The main window: the file list, the status line, the toolbar and the five tab pages on which the
// user fills in what a batch run writes. Every control is a public member named as the control,
// and its objectName is that name too. Each event a control handles is bound, when the control is
// made, to the member named after the control and the event; the handler gets the control first.
// The controls are made page by page (WindowFrame.cpp, GeneralInfoPage.cpp, DatesAndTimesPage.cpp,
// KeywordsAndGeotagsPage.cpp, CameraPage.cpp, OtherTagsPage.cpp); the handlers of each page live in
// the matching ...Handlers.cpp, together with the methods that serve only that page (the date mode with
// the Dates and Times page). The window's opening and closing are in Window1Opening.cpp, dropped files
// and the file list in Window1FileList.cpp, the methods that several pages share in Window1Methods.cpp.
// What the preset menus, the preview and the dialogs ask of the window is in Window1Links.cpp: the
// start-up registers the window for them (see registerWindows).
class Window1 : public QMainWindow,
                public MenuBarItems,
                public batch::BatchView,
                public presets::PresetWindow,
                public PreviewAnchor,
                public DialogWindow {
    Q_OBJECT
  public:
    Window1();
    ~Window1() override;

    // The designed size of the area below the menu bar and the toolbar.
    static constexpr QSize DesignedSize{765, 640};

    // Runs the window's opening: the controls' Opening handlers, then Event_Opening.
    void runOpening();
    // Runs each control's Opening handler, in the order the controls were made.
    void runControlOpenings();

    // --- Own properties -------------------------------------------------------------------------
    QString newSetName;
    qint64 popSelectedArtist = 0;
    qint64 popSelectedCamera = 0;
    qint64 popSelectedGeotag = 0;
    qint64 popSelectedKeywords = 0;

    // --- Controls -------------------------------------------------------------------------------
    // The frame.
    StatusLine* ProcInfo = nullptr;
    Toolbar1* Toolbar11 = nullptr;
    QTabWidget* TabPanel1 = nullptr;
    QLabel* lblVersion = nullptr;
    ListBox* FileList = nullptr;

    // Page 1, General Info.
    QLabel* StaticText18 = nullptr;
    QLineEdit* EditCaption = nullptr;
    QCheckBox* CheckBoxAutoFill1 = nullptr;
    QLabel* StaticText24 = nullptr;
    ComboBox* EditDocname = nullptr;
    QCheckBox* CheckBoxRename = nullptr;
    QCheckBox* CheckBoxAutoFill = nullptr;
    QLabel* Label12 = nullptr;
    PopupMenu* PopupMenuArtist = nullptr;
    QLabel* StaticText1 = nullptr;
    ComboBox* EditArtist = nullptr;
    QLabel* StaticText2 = nullptr;
    ComboBox* EditCopyright = nullptr;
    QLabel* StaticText25 = nullptr;
    QPlainTextEdit* EditComment = nullptr;
    QCheckBox* CheckBoxOverwrite = nullptr;
    QLabel* Label13 = nullptr;
    PopupMenu* PopupMenuRemove = nullptr;

    // Page 2, Dates and Times.
    QLabel* Label1 = nullptr;
    PopupMenu* PopupMenuDates = nullptr;
    QLabel* StaticText3 = nullptr;
    QLineEdit* EditYear = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* EditMonth = nullptr;
    QLabel* StaticText6 = nullptr;
    QLineEdit* EditDay = nullptr;
    QLabel* StaticText7 = nullptr;
    QLineEdit* EditHour = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditMinute = nullptr;
    QLabel* StaticText9 = nullptr;
    QLineEdit* EditSecond = nullptr;
    QLabel* StaticText91 = nullptr;
    QLineEdit* EditSubSecond = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText16 = nullptr;
    QLineEdit* EditDay1 = nullptr;
    QLabel* StaticText17 = nullptr;
    QLineEdit* EditHour1 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLineEdit* EditMinute1 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLineEdit* EditSecond1 = nullptr;
    QLabel* StaticText911 = nullptr;
    QLineEdit* EditSubSecond1 = nullptr;
    QLabel* Label02 = nullptr;
    QLabel* Label01 = nullptr;
    ComboBox* EditEXIFdate = nullptr;
    QCheckBox* CheckBoxCreateDate = nullptr;
    QCheckBox* CheckBoxCreateDateFile = nullptr;
    QCheckBox* CheckBoxPreserve = nullptr;
    QCheckBox* CheckBoxModifyDateFile = nullptr;
    QLabel* StaticText32 = nullptr;
    ComboBox* EditFilenamePattern = nullptr;
    QLabel* lblSetfile = nullptr;

    // Page 3, Keywords and Geotags.
    QLabel* Label9 = nullptr;
    PopupMenu* PopupMenuKeywords = nullptr;
    RadioButton* RadioReplace = nullptr;
    QLabel* StaticText4 = nullptr;
    QPlainTextEdit* EditKeyword = nullptr;
    RadioButton* RadioAppend = nullptr;
    QPushButton* BtnTitleCase = nullptr;
    QPushButton* BtnTitleCase1 = nullptr;
    QCheckBox* CheckBoxRemove = nullptr;
    QLabel* Label10 = nullptr;
    PopupMenu* PopupMenuGeotag = nullptr;
    QLabel* StaticText19 = nullptr;
    QLineEdit* GeoLatitude = nullptr;
    QPushButton* btnGeotag = nullptr;
    QLabel* StaticText20 = nullptr;
    QLineEdit* GeoLongitude = nullptr;
    PopupMenu* PopupMenuAdrBook = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* GeoElevation = nullptr;
    QCheckBox* CheckBoxAddress = nullptr;

    // Page 4, Camera.
    QLabel* Label11 = nullptr;
    PopupMenu* PopupMenuCamera = nullptr;
    QLabel* StaticText21 = nullptr;
    ComboBox* CameraMake = nullptr;
    QLabel* StaticText22 = nullptr;
    ComboBox* CameraModel = nullptr;
    QLabel* StaticText23 = nullptr;
    ComboBox* EditExtraInfo = nullptr;
    QLabel* Label3 = nullptr;
    ComboBox* LensMake = nullptr;
    QLabel* Label4 = nullptr;
    ComboBox* LensModel = nullptr;
    QLabel* Label5 = nullptr;
    ComboBox* LensFocalMin = nullptr;
    QLabel* Label7 = nullptr;
    ComboBox* LensApertureFMin = nullptr;
    QLabel* Label6 = nullptr;
    ComboBox* LensFocalMax = nullptr;
    QLabel* Label8 = nullptr;
    ComboBox* LensApertureFMax = nullptr;

    // Page 5, Other tags.
    ListBox* EditOwnTags = nullptr;

    // --- The window as the folders below it see it ----------------------------------------------
    QString& presetName() override;
    QRect anchorGeometry() const override;
    QString geotagLatitude() const override;
    QString geotagLongitude() const override;
    void takeGeotag(const PickedPosition& position) override;
    void clearGeotagPreset() override;
    ListBox* ownTagsList() override;

    // --- Menu items: EditMenu(), About() and the rest come from MenuBarItems -----------------------

    // --- Event handlers -------------------------------------------------------------------------
    // A KeyDown, MouseDown or cell handler returns true to take the event over. Keys arrive as text:
    // see keytext::fromEvent (Enter is the character 3, Return 13).

    // The frame.
    void Toolbar11_Pressed(Toolbar1* toolbar, QAction* item);
    void TabPanel1_PanelChanged(QTabWidget* panel);
    bool FileList_KeyDown(ListBox* list, const QString& key);
    void FileList_MouseEnter(ListBox* list);
    void FileList_MouseExit(ListBox* list);
    void FileList_DoublePressed(ListBox* list);

    // Page 1.
    void CheckBoxAutoFill_ValueChanged(QCheckBox* box);
    void CheckBoxAutoFill1_ValueChanged(QCheckBox* box);
    void CheckBoxRename_ValueChanged(QCheckBox* box);
    void PopupMenuArtist_SelectionChanged(PopupMenu* menu, const PopupRow& item);
    void PopupMenuRemove_SelectionChanged(PopupMenu* menu, const PopupRow& item);
    void EditDocname_FocusLost(ComboBox* box);
    void EditDocname_KeyUp(ComboBox* box, const QString& key);
    void EditArtist_FocusLost(ComboBox* box);
    void EditArtist_KeyUp(ComboBox* box, const QString& key);
    bool EditArtist_KeyDown(ComboBox* box, const QString& key);
    void EditCopyright_FocusLost(ComboBox* box);
    void EditCopyright_KeyUp(ComboBox* box, const QString& key);
    bool EditCopyright_KeyDown(ComboBox* box, const QString& key);

    // Page 2.
    void EditSecond1_Opening(QLineEdit* field);
    void EditMinute1_Opening(QLineEdit* field);
    void EditHour1_Opening(QLineEdit* field);
    void EditDay1_Opening(QLineEdit* field);
    void EditSecond_Opening(QLineEdit* field);
    void EditSecond_TextChanged(QLineEdit* field);
    void EditMinute_Opening(QLineEdit* field);
    void EditMinute_TextChanged(QLineEdit* field);
    void EditHour_Opening(QLineEdit* field);
    void EditHour_TextChanged(QLineEdit* field);
    void EditDay_Opening(QLineEdit* field);
    void EditDay_TextChanged(QLineEdit* field);
    void EditMonth_Opening(QLineEdit* field);
    void EditMonth_TextChanged(QLineEdit* field);
    void EditYear_Opening(QLineEdit* field);
    void EditYear_TextChanged(QLineEdit* field);
    void EditSubSecond_Opening(QLineEdit* field);
    void EditSubSecond_TextChanged(QLineEdit* field);
    void EditSubSecond1_Opening(QLineEdit* field);
    void EditSubSecond1_TextChanged(QLineEdit* field);
    void CheckBoxPreserve_ValueChanged(QCheckBox* box);
    void CheckBoxModifyDateFile_ValueChanged(QCheckBox* box);
    void CheckBoxCreateDateFile_ValueChanged(QCheckBox* box);
    void PopupMenuDates_SelectionChanged(PopupMenu* menu, const PopupRow& item);
    void EditFilenamePattern_FocusLost(ComboBox* box);
    void EditFilenamePattern_KeyUp(ComboBox* box, const QString& key);
    void EditEXIFdate_FocusLost(ComboBox* box);
    void EditEXIFdate_KeyUp(ComboBox* box, const QString& key);

    // Page 3.
    void CheckBoxRemove_ValueChanged(QCheckBox* box);
    void btnGeotag_Pressed(QPushButton* button);
    bool GeoLongitude_KeyDown(QLineEdit* field, const QString& key);
    bool GeoLatitude_KeyDown(QLineEdit* field, const QString& key);
    bool GeoElevation_KeyDown(QLineEdit* field, const QString& key);
    bool RadioAppend_MouseDown(RadioButton* button, qint64 x, qint64 y);
    bool RadioReplace_MouseDown(RadioButton* button, qint64 x, qint64 y);
    void PopupMenuKeywords_SelectionChanged(PopupMenu* menu, const PopupRow& item);
    void EditKeyword_FocusLost(QPlainTextEdit* area);
    bool EditKeyword_KeyDown(QPlainTextEdit* area, const QString& key);
    void PopupMenuGeotag_SelectionChanged(PopupMenu* menu, const PopupRow& item);
    void BtnTitleCase_Pressed(QPushButton* button);
    void BtnTitleCase1_Pressed(QPushButton* button);
    void PopupMenuAdrBook_SelectionChanged(PopupMenu* menu, const PopupRow& item);

    // Page 4.
    void PopupMenuCamera_SelectionChanged(PopupMenu* menu, const PopupRow& item);
    bool CameraMake_KeyDown(ComboBox* box, const QString& key);
    void CameraMake_FocusLost(ComboBox* box);
    void CameraMake_KeyUp(ComboBox* box, const QString& key);
    bool CameraModel_KeyDown(ComboBox* box, const QString& key);
    void CameraModel_FocusLost(ComboBox* box);
    void CameraModel_KeyUp(ComboBox* box, const QString& key);
    bool EditExtraInfo_KeyDown(ComboBox* box, const QString& key);
    void EditExtraInfo_FocusLost(ComboBox* box);
    void EditExtraInfo_KeyUp(ComboBox* box, const QString& key);
    bool LensMake_KeyDown(ComboBox* box, const QString& key);
    void LensMake_FocusLost(ComboBox* box);
    void LensMake_KeyUp(ComboBox* box, const QString& key);
    bool LensModel_KeyDown(ComboBox* box, const QString& key);
    void LensModel_FocusLost(ComboBox* box);
    void LensModel_KeyUp(ComboBox* box, const QString& key);
    bool LensFocalMin_KeyDown(ComboBox* box, const QString& key);
    void LensFocalMin_KeyUp(ComboBox* box, const QString& key);
    void LensFocalMin_FocusLost(ComboBox* box);
    bool LensFocalMax_KeyDown(ComboBox* box, const QString& key);
    void LensFocalMax_KeyUp(ComboBox* box, const QString& key);
    void LensFocalMax_FocusLost(ComboBox* box);
    bool LensApertureFMin_KeyDown(ComboBox* box, const QString& key);
    void LensApertureFMin_KeyUp(ComboBox* box, const QString& key);
    void LensApertureFMin_FocusLost(ComboBox* box);
    bool LensApertureFMax_KeyDown(ComboBox* box, const QString& key);
    void LensApertureFMax_KeyUp(ComboBox* box, const QString& key);
    void LensApertureFMax_FocusLost(ComboBox* box);

    // Page 5.
    void EditOwnTags_MouseUp(ListBox* list, qint64 x, qint64 y);
    bool EditOwnTags_MouseDown(ListBox* list, qint64 x, qint64 y);
    void EditOwnTags_CellAction(ListBox* list, qint64 row, qint64 column);
    bool EditOwnTags_CellPressed(ListBox* list, qint64 row, qint64 column, qint64 x, qint64 y);
    bool EditOwnTags_PaintCellText(ListBox* list, QPainter* g, qint64 row, qint64 column, qint64 x, qint64 y);
    void EditOwnTags_CellFocusReceived(ListBox* list, qint64 row, qint64 column);
    bool EditOwnTags_CellKeyDown(ListBox* list, qint64 row, qint64 column, const QString& key);

    // --- The window's own events ----------------------------------------------------------------
    void Event_Closing();
    void Event_DropObject(const QMimeData* items, Qt::DropAction action);
    void Event_Opening();

    // --- Methods --------------------------------------------------------------------------------
    void buildPopAdrBook() override;
    void buildPopSetArtist(const QString& name);
    void buildPopSetCamera(const QString& name);
    void buildPopSetGeotags(const QString& name);
    void buildPopSetKeywords(const QString& name);
    void checkDateTime();
    QString getStringNumeric(const QString& text);
    void showFileList();
    void showPreview(qint64 row);
    // Keeps a recent-value list for a combo box; returns the list, which it changes in place.
    QStringList updateComboBox(ComboBox* box, QStringList& list, bool caseSensitive);

    // --- The batch run's view (Window1BatchView.cpp) ---------------------------------------------
    BatchForm readBatchForm() const override;
    void readPerFileBoxes(BatchForm& form) const override;
    void readSetToRow(BatchForm& form) const override;
    void readPassBoxes(BatchForm& form) const override;
    QString renamePattern() const override;
    bool preservesModificationDate() const override;
    void showTidiedDateFields(const BatchForm& form) override;
    void prepareFileList() override;
    void showEntryInList(qsizetype index) override;
    void showRunReport(const QString& text) override;
    void refreshAfterRun() override;

  protected:
    // While a batch run is under way the window stays open: the run works with its controls.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Qt offers a menu of the toolbar and the menu bar whose one item hides Process and Start over: none.
    QMenu* createPopupMenu() override;

  private:
    // Ends an open cell edit and takes the keyboard focus away, as a click on a push button would: the
    // control that had it does its focus-lost work before a run reads the form.
    void finishEditing();
    void Layout();
    void CreateControls();
    void createFrame();
    void createGeneralInfoPage();
    void createDatesAndTimesPage();
    void createKeywordsAndGeotagsPage();
    void createCameraPage();
    void createOtherTagsPage();
    DesignedGeometry* pageGeometry(int page);
    QMenuBar* shownMenuBar() const override;
    void unbindHandlers();

    // Opening.
    void fillRecentValueCombos();
    void fillRemovalMenu();
    void fillDateSourceMenu();
    void prepareOwnTagsList();
    void fillOwnTagsList();
    void applyDarkModeColours();
    // The dropped items that the window takes: local regular files of the accepted types.
    QList<QUrl> acceptedDrops(const QMimeData* items) const;

    // Dates and Times page.
    QList<QLineEdit*> firstDateRow() const;
    QList<QLineEdit*> secondDateRow() const;
    void applyDateSource(int source);
    void showFileDateNotice();

    // Combo boxes that remember their values.
    // The list and letter-case rule come from the box's recent field.
    void commitRecentValue(ComboBox* box);
    void commitOnEnter(ComboBox* box, const QString& key);
    void cleanLensNumber(ComboBox* box);
    void fillApertureWhenEmpty(ComboBox* focal, ComboBox* aperture);

    // Own-tags list.
    void checkOwnTag(int row);

    // Binding of control events to handlers; name is the handler's name, for the handler trace.
    void bindOpening(QLineEdit* field, void (Window1::*handler)(QLineEdit*), const char* name);
    template <class Control>
    void bindKeyDown(Control* control, bool (Window1::*handler)(Control*, const QString&), const char* name);
    template <class Control>
    void bindKeyUp(Control* control, void (Window1::*handler)(Control*, const QString&), const char* name);
    template <class Control>
    void bindFocusLost(Control* control, void (Window1::*handler)(Control*), const char* name);
    template <class Control>
    void bindMouseDown(Control* control, bool (Window1::*handler)(Control*, qint64, qint64),
                       const char* name);
    template <class Control>
    void bindMouseUp(Control* control, void (Window1::*handler)(Control*, qint64, qint64), const char* name);
    void bindValueChanged(QCheckBox* box, void (Window1::*handler)(QCheckBox*), const char* name);
    void bindSelectionChanged(PopupMenu* menu, void (Window1::*handler)(PopupMenu*, const PopupRow&),
                              const char* name);
    void bindPressed(QPushButton* button, void (Window1::*handler)(QPushButton*), const char* name);
    void bindTextChanged(QLineEdit* field, void (Window1::*handler)(QLineEdit*), const char* name);
    void bindFileListEvents();
    void bindOwnTagsEvents();

    QString m_dropTypes;
    bool m_dragTaken = false; // decided once, as a drag enters the window
    QWidget* m_content = nullptr;
    DesignedGeometry* m_contentGeometry = nullptr;
    QList<DesignedGeometry*> m_pageGeometries;
    QList<std::function<void()>> m_openingHandlers;
};

// The one main window, made on first use and again after it was closed.
Window1* Window1Instance();
