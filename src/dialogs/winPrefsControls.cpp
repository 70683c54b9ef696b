// The dialog's controls, made in a fixed order: the buttons and the tab panel, then page by page.
// Positions are those of the area below the menu bar at its designed size, also for the controls
// on a tab page or in a group box.

#include "dialogs/TagChoices.h"
#include "dialogs/winPrefs.h"
#include "platform/ChoiceBox.h"
#include "platform/ControlEvents.h"
#include "platform/ControlMaker.h"
#include "platform/ListBox.h"
#include "texts/AppTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int TagRowHeight = 18;

// The row of place k (from 1) of both search orders.
QRect placeRect(int left, int width, int place) {
    // Rows are 25 apart and 20 high, which leaves a gap of 5. Place 1 is at y = 106, place 7 at
    // 106 + 25 * 6 = 256 and place 8 at 281.
    return {left, 106 + 25 * (place - 1), width, 20};
}
QRect dateMenu(int place) {
    return placeRect(63, 250, place);
}
// The number ends at 42 + 16 = 58, five before the pop-up at 63. The image-number column keeps the
// same gap: 377 + 16 = 393, then 398.
QRect dateLabel(int place) {
    return placeRect(42, 16, place);
}
QRect numberMenu(int place) {
    return placeRect(398, 250, place);
}
QRect numberLabel(int place) {
    return placeRect(377, 16, place);
}

// Adds the rows but chooses none; Event_Opening selects the row that matches the stored setting.
PopupMenu* popup(ControlMaker& make, const char* name, const QRect& designed, const QStringList& rows) {
    PopupMenu* menu = make.popupMenu(name, designed, 0);
    menu->addItems(rows);
    return menu;
}

QLabel* numberText(ControlMaker& make, const char* name, int number, const QRect& designed) {
    return make.label(name, QString::number(number), designed, 0);
}

// QLabel centres its text vertically by default, so a short text would float in a tall box. The
// same label is returned so that the call can wrap make.label().
QLabel* multiLine(QLabel* label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The box gets the page as its Qt parent, and callers then open a second ControlMaker on the box
// for the controls inside it.
QGroupBox* groupBox(ControlMaker& make, QWidget* page, const char* name, const QString& caption,
                    const QRect& designed) {
    return make.adopt(new QGroupBox(caption, page), name, designed, 0, Qt::LeftEdge | Qt::TopEdge);
}

} // namespace

// Has to run before CreateControls1, which fetches the tab pages from TabPanel1, and after Layout,
// which sets m_content.
void winPrefs::CreateControls0() {
    ControlMaker window(m_content, geometryOf(m_content));
    PushButton1 = window.pushButton("PushButton1", AppTexts::ltSave(), {590, 404, 90, 20}, 2);
    // handler() keeps just the pointer to the name, so the name must outlive the connection; a
    // string literal does. The lambda reads the member when the click comes, not now.
    connect(PushButton1, &QPushButton::clicked, this,
            handler("PushButton1_Pressed", [this] { PushButton1_Pressed(PushButton1); }));
    PushButton2 = window.pushButton("PushButton2", AppTexts::ltCancel(), {20, 404, 90, 20}, 1);
    connect(PushButton2, &QPushButton::clicked, this,
            handler("PushButton2_Pressed", [this] { PushButton2_Pressed(PushButton2); }));
    TabPanel1 = window.adopt(new QTabWidget(m_content), "TabPanel1", {20, 22, 660, 362}, 0,
                             Qt::LeftEdge | Qt::TopEdge);
    // The order fixes the page indexes used below: 0 for the search orders, 1 for coordinates and
    // tool paths, 2 for the tags. addTab makes the tab panel the owner of each new page.
    for (const QString& caption : {AppTexts::ltTab0Pref(), AppTexts::ltTab1Pref(), AppTexts::ltTab2Pref()})
        TabPanel1->addTab(new QWidget, caption);

    createRenamePage();
}

// For each pop-up the place number must agree in the member, the rectangle and the row list.
// Opening and Save call dateRows and numberRows again with the place's position in datePlaces() or
// numberPlaces() to translate between row index and stored entry, so a pop-up filled with another
// place's rows would show or store the wrong entry.
void winPrefs::createRenamePage() {
    using namespace tagchoices;
    ControlMaker make(TabPanel1->widget(0), geometryOf(TabPanel1->widget(0)));
    prefDate1 = popup(make, "prefDate1", dateMenu(1), dateRows(1));
    // Ends at 81 + 22 = 103, just above the first row at 106. Label9 is taller but starts higher,
    // 65 + 38 = 103, so both headings end level.
    Label1 = multiLine(make.label("Label1", AppTexts::ltTab0DateOrder(), {63, 81, 250, 22}, 0));
    Label2 = numberText(make, "Label2", 1, dateLabel(1));
    prefDate2 = popup(make, "prefDate2", dateMenu(2), dateRows(2));
    Label3 = numberText(make, "Label3", 2, dateLabel(2));
    prefDate3 = popup(make, "prefDate3", dateMenu(3), dateRows(3));
    Label4 = numberText(make, "Label4", 3, dateLabel(3));
    Label5 = numberText(make, "Label5", 4, dateLabel(4));
    prefDate4 = popup(make, "prefDate4", dateMenu(4), dateRows(4));
    prefDate5 = popup(make, "prefDate5", dateMenu(5), dateRows(5));
    Label6 = numberText(make, "Label6", 5, dateLabel(5));
    Label7 = numberText(make, "Label7", 6, dateLabel(6));
    prefDate6 = popup(make, "prefDate6", dateMenu(6), dateRows(6));
    prefDate7 = popup(make, "prefDate7", dateMenu(7), dateRows(7));
    Label8 = numberText(make, "Label8", 7, dateLabel(7));
    prefSeq1 = popup(make, "prefSeq1", numberMenu(1), numberRows(1));
    Label9 = multiLine(make.label("Label9", AppTexts::ltTab0NumOrder(), {400, 65, 208, 38}, 0));
    Label10 = numberText(make, "Label10", 1, numberLabel(1));
    prefSeq2 = popup(make, "prefSeq2", numberMenu(2), numberRows(2));
    Label11 = numberText(make, "Label11", 2, numberLabel(2));
    prefSeq3 = popup(make, "prefSeq3", numberMenu(3), numberRows(3));
    Label12 = numberText(make, "Label12", 3, numberLabel(3));
    Label13 = numberText(make, "Label13", 4, numberLabel(4));
    prefSeq4 = popup(make, "prefSeq4", numberMenu(4), numberRows(4));
    prefSeq5 = popup(make, "prefSeq5", numberMenu(5), numberRows(5));
    Label14 = numberText(make, "Label14", 5, numberLabel(5));
    // Place 6 has just its number so far; its pop-up prefSeq6 follows in createCoordinatesGroup.
    Label15 = numberText(make, "Label15", 6, numberLabel(6));
}

// Completes the set of controls. chainFocusOrder runs after it because numberPlaces() includes
// prefSeq6, prefSeq7 and prefSeq8, which are still null until here.
void winPrefs::CreateControls1() {
    createRenamePageEnd();
    createCoordinatesGroup();
    createTagsPage();
    createToolPathGroup();
    prefFilterTags = ControlMaker(TabPanel1->widget(2), geometryOf(TabPanel1->widget(2)))
                         .textField("prefFilterTags", {40, 138, 292, 22}, 0);
    // Return, leaving the field and releasing a key all end in filterTags(), which rebuilds the
    // list from the current text, so a repeated call does no more than build the same rows again.
    connect(prefFilterTags, &QLineEdit::returnPressed, this,
            handler("prefFilterTags_Pressed", [this] { prefFilterTags_Pressed(prefFilterTags); }));
    ControlEvents* filterEvents = ControlEvents::of(prefFilterTags);
    filterEvents->focusLost =
        handler("prefFilterTags_FocusLost", [this] { prefFilterTags_FocusLost(prefFilterTags); });
    filterEvents->keyUp = [this](const QString& key) {
        // handler() takes a body without arguments, so the key is captured by value in a new
        // handler for each event, and the trailing () runs it at once.
        handler("prefFilterTags_KeyUp", [this, key] { prefFilterTags_KeyUp(prefFilterTags, key); })();
    };
}

void winPrefs::createRenamePageEnd() {
    using namespace tagchoices;
    // geometryOf keeps one DesignedGeometry per container, so this second maker for the page works
    // with the same one as createRenamePage.
    ControlMaker make(TabPanel1->widget(0), geometryOf(TabPanel1->widget(0)));
    prefSeq7 = popup(make, "prefSeq7", numberMenu(7), numberRows(7));
    Label16 = numberText(make, "Label16", 7, numberLabel(7));
    Label17 = numberText(make, "Label17", 8, numberLabel(8));
    prefSeq8 = popup(make, "prefSeq8", numberMenu(8), numberRows(8));
    // The digits take the row a ninth place would have, 106 + 25 * 8 = 306. The pop-up ends at 594
    // + 54 = 648, level with the right edge of the pop-ups above it.
    Label18 = make.label("Label18", AppTexts::ltTab0NumOrderDig(), {398, 306, 191, 20}, 0);
    prefDigits = popup(make, "prefDigits", {594, 306, 54, 20}, digitRows());
}

// The default coordinates, the contacts group that stays hidden, and prefSeq6 of the first page.
void winPrefs::createCoordinatesGroup() {
    QWidget* page = TabPanel1->widget(1);
    ControlMaker onPage(page, geometryOf(page));
    GroupBox1 = groupBox(onPage, page, "GroupBox1", AppTexts::ltTab1GeoDefault(), {40, 75, 300, 98});
    // The positions inside the box still count from the content area. The longitude field at 157,
    // 135 therefore lies 117 to the right of and 60 below the designed corner of the box at 40,
    // 75.
    ControlMaker inGroup1(GroupBox1, geometryOf(GroupBox1));
    prefGeoLongitude = inGroup1.textField("prefGeoLongitude", {157, 135, 163, 22}, 0);
    StaticText20 = inGroup1.label("StaticText20", AppTexts::ltTab2GeotagLon(), {55, 136, 93, 20}, 0);
    StaticText19 = inGroup1.label("StaticText19", AppTexts::ltTab2GeotagLat(), {55, 106, 93, 20}, 0);
    prefGeoLatitude = inGroup1.textField("prefGeoLatitude", {157, 104, 163, 22}, 0);
    // A number pasted with a line break is stored as one number, its pieces joined, when saved.
    for (QLineEdit* field : {prefGeoLatitude, prefGeoLongitude})
        field->setValidator(nullptr);

    GroupBox2 = groupBox(onPage, page, "GroupBox2", AppTexts::ltTab1Addr(), {361, 75, 300, 98});
    // Needed although its group is hidden: opening puts the stored permission into this box, and
    // Save reads it back from here.
    chkAlwAdrbook = ControlMaker(GroupBox2, geometryOf(GroupBox2))
                        .checkBox("chkAlwAdrbook", AppTexts::ltTab1AddrAccess(), {381, 105, 203, 20}, 0);

    // Back to the first page: the pop-up belongs there, whatever group is being made around it.
    ControlMaker renamePage(TabPanel1->widget(0), geometryOf(TabPanel1->widget(0)));
    prefSeq6 = popup(renamePage, "prefSeq6", numberMenu(6), tagchoices::numberRows(6));
}

void winPrefs::createTagsPage() {
    QWidget* page = TabPanel1->widget(2);
    ControlMaker make(page, geometryOf(page));
    Label19 = multiLine(make.label("Label19", AppTexts::ltTab2Info(), {40, 60, 620, 66}, 0));
    // Holds one tag per line. Its bottom edge, 138 + 226 = 364, is level with that of the tag
    // list, 161 + 203; the list starts lower to leave room for the filter field above it.
    prefOwnEXIF = make.textArea("prefOwnEXIF", {368, 138, 292, 226}, 0);

    prefExiftoolTags = make.listBox("prefExiftoolTags", {40, 161, 292, 203}, 0);
    prefExiftoolTags->setColumnCount(1);
    // A first heading; filterTags() replaces it with App::ltTab2Head() when the dialog opens.
    prefExiftoolTags->setHeaderLabels({QStringLiteral("EXIF / IPTC / XMP and Camera tags")});
    prefExiftoolTags->setDefaultRowHeight(TagRowHeight);
    prefExiftoolTags->setGridLinesShown(true);
    // The double-click handler takes the first selected row, so one selected row at a time keeps
    // the added tag unambiguous.
    prefExiftoolTags->setSelectionMode(QAbstractItemView::SingleSelection);
    prefExiftoolTags->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    prefExiftoolTags->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This is a stored function and not a Qt connection, so disconnect() does not reach it; the
    // destructor clears it separately through ControlEvents::clear().
    ControlEvents::of(prefExiftoolTags)->doublePressed = handler(
        "prefExiftoolTags_DoublePressed", [this] { prefExiftoolTags_DoublePressed(prefExiftoolTags); });

    // The arrow fills the gap between the list, which ends at 332, and the preferred tags, which
    // start at 368.
    Label20 = make.label("Label20", QStringLiteral("-->"), {333, 228, 33, 20}, 0);
}

void winPrefs::createToolPathGroup() {
    QWidget* page = TabPanel1->widget(1);
    ControlMaker onPage(page, geometryOf(page));
    GroupBox3 = groupBox(onPage, page, "GroupBox3", AppTexts::ltPathPanel(), {40, 185, 620, 179});
    ControlMaker make(GroupBox3, geometryOf(GroupBox3));
    StaticText21 = make.label("StaticText21", AppTexts::ltPathExiftool(), {52, 213, 393, 20}, 0);
    EditPathExiftool = make.textField("EditPathExiftool", {51, 234, 419, 22}, 0);
    Label21 = make.label("Label21", AppTexts::ltPathFfmpeg(), {52, 260, 402, 20}, 0);
    EditPathFfmpeg = make.textField("EditPathFfmpeg", {52, 281, 419, 22}, 0);
    Label22 = make.label("Label22", AppTexts::ltPathLibraw(), {52, 307, 399, 20}, 0);
    EditPathLibraw = make.textField("EditPathLibraw", {51, 328, 419, 22}, 0);
    // A path pasted with a line break is taken as one path, its pieces joined, when the field is left.
    for (QLineEdit* field : {EditPathExiftool, EditPathFfmpeg, EditPathLibraw})
        field->setValidator(nullptr);
    // Each Select button shares the y of its path field: 234, 281 and 328, in steps of 47.
    selectExif = make.pushButton("selectExif", AppTexts::ltSelect(), {491, 234, 149, 20}, 0);
    selectMpeg = make.pushButton("selectMpeg", AppTexts::ltSelect(), {491, 281, 149, 20}, 0);
    selectRaw = make.pushButton("selectRaw", AppTexts::ltSelect(), {491, 328, 149, 20}, 0);

    // Leaving a field runs the tool's locator straight away, so a path takes effect in the
    // application object without waiting for Save.
    ControlEvents::of(EditPathExiftool)->focusLost =
        handler("EditPathExiftool_FocusLost", [this] { EditPathExiftool_FocusLost(EditPathExiftool); });
    ControlEvents::of(EditPathFfmpeg)->focusLost =
        handler("EditPathFfmpeg_FocusLost", [this] { EditPathFfmpeg_FocusLost(EditPathFfmpeg); });
    ControlEvents::of(EditPathLibraw)->focusLost =
        handler("EditPathLibraw_FocusLost", [this] { EditPathLibraw_FocusLost(EditPathLibraw); });
    // The slot passes the button, but the handler works on the path field beside it; button and
    // field are paired by name in winPrefsHandlers.cpp.
    connect(selectExif, &QPushButton::clicked, this,
            handler("selectExif_Pressed", [this] { selectExif_Pressed(selectExif); }));
    connect(selectMpeg, &QPushButton::clicked, this,
            handler("selectMpeg_Pressed", [this] { selectMpeg_Pressed(selectMpeg); }));
    connect(selectRaw, &QPushButton::clicked, this,
            handler("selectRaw_Pressed", [this] { selectRaw_Pressed(selectRaw); }));
}

// Within a page: the search orders and the digits; the longitude before the latitude and the path
// fields before their Select buttons; the preferred tags, the list and its filter. Then Cancel, Save.
void winPrefs::chainFocusOrder() {
    // Needs every control to exist already, since the members are copied into the list as they are
    // now.
    QList<QWidget*> chain{TabPanel1};
    for (PopupMenu* place : datePlaces())
        chain << place;
    for (PopupMenu* place : numberPlaces())
        chain << place;
    // The contacts box is in the chain too, but Qt passes over hidden or disabled widgets when Tab
    // is pressed.
    chain << prefDigits << prefGeoLongitude << prefGeoLatitude << chkAlwAdrbook << EditPathExiftool
          << EditPathFfmpeg << EditPathLibraw << selectExif << selectMpeg << selectRaw << prefOwnEXIF
          << prefExiftoolTags << prefFilterTags << PushButton2 << PushButton1;
    // Links each control to the one before it, hence the start at 1: first TabPanel1 to prefDate1,
    // at the end PushButton2 to PushButton1. The pairs must be set from front to back, because
    // setTabOrder moves its second widget behind the first and a later call could otherwise undo
    // an earlier link.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}
