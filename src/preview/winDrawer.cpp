/*
 * Shows one file's tags and thumbnail in a window of its own. The constructor builds the controls,
 * places the window and shows it; beginPreview, fillTags and showThumbnail then fill it for a
 * file. ExifData keeps the rows as entries, and filterTags rebuilds the visible list from them, so
 * rows filtered out of the list are not lost. Positions come from thumbnaillayout and go to
 * m_anchors together with the content size they are meant for.
 */
#include "preview/winDrawer.h"

#include "app/MenuBar1.h"
#include "platform/ControlEvents.h"
#include "platform/ControlMaker.h"
#include "platform/DarkMode.h"
#include "platform/KeyText.h"
#include "platform/ListBox.h"
#include "preview/AnchoredControls.h"
#include "preview/PreviewAnchor.h"
#include "preview/TagRows.h"
#include "preview/ThumbnailLayout.h"
#include "texts/AppTexts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace {

using namespace thumbnaillayout;

constexpr Qt::Edges LeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges LeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges TopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

constexpr int kMargin = 20;
constexpr QSize kFilterSize{201, 22};
// Follows from the design width: 460 - 233 (left edge) - 201 (field width) = 26.
constexpr int kContentFilterRightGap = 26; // from sfContent's right edge to the window's
constexpr QPoint kRawNoticePlace{96, 20};
constexpr int kCascadeStep = 20;
constexpr int kGapBesideMainWindow = 10;

// Labels of text from the text table, placed out of sight and hidden until a preview needs one.
// Their text is black; in the dark appearance black would vanish into the window, so there they
// keep the palette's own text colour.
QLabel* makeNotice(QWidget* content, const char* name, const QString& text) {
    auto* notice = new QLabel(content);
    notice->setObjectName(QString::fromLatin1(name));
    if (!platform::isDarkMode())
        setTextColour(notice, Qt::black);
    notice->setTextFormat(Qt::PlainText);
    notice->setText(text);
    notice->setWordWrap(true);
    notice->setTextInteractionFlags(Qt::NoTextInteraction);
    notice->hide();
    notice->setEnabled(false);
    return notice;
}

// The item has no parent, so it belongs to nobody until addTopLevelItems hands it to the list.
QTreeWidgetItem* rowItem(const tagrows::TagRow& row) {
    return new QTreeWidgetItem(QStringList{row.tag, row.value});
}

} // namespace

winDrawer::winDrawer(const QString& title)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    // The window is deleted after closing, so it must be created with new, and pointers to it go
    // stale then.
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to come first: it makes m_content and m_anchors, which CreateControls uses.
    Layout();
    CreateControls();
    if (!title.isEmpty())
        setWindowTitle(title);
    Event_Opening();
    show();
}

winDrawer::~winDrawer() {
    // Qt takes the controls down after this part of the window is gone; no handler may run then.
    for (ControlEvents* events : findChildren<ControlEvents*>())
        events->clear();
    ListBox1->clearCellEvents();
}

void winDrawer::Layout() {
    setObjectName(QStringLiteral("winDrawer"));
    setWindowTitle(AppTexts::ltPreviewWin());
    MenuBar1Instance()->attachTo(menuBar());
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("winDrawerContent"));
    m_content->setMinimumSize(kMinimumSize);
    m_content->setMaximumSize(kMaximumSize);
    m_content->resize(kDesignSize);
    setCentralWidget(m_content);
    m_anchors = new AnchoredControls(m_content);
    // The difference is what the window needs around its content. If the menu bar takes 22 pixels,
    // the hint is 642 high against 620, and the window becomes 722 high for a content of 700.
    resize(kDesignSize + (minimumSizeHint() - kMinimumSize));
}

void winDrawer::CreateControls() {
    ListBox1 = new ListBox(m_content);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setColumnCount(2);
    ListBox1->setHeaderLabels({QStringLiteral("Tags"), QStringLiteral("Value")});
    ListBox1->setGridLinesShown(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_anchors->place(ListBox1, {20, 370, 420, 310}, kDesignSize, AllEdges);
    ListBox1->paintCellText = [this](QPainter* g, int row, int column, int x, int y) {
        return ListBox1_PaintCellText(ListBox1, g, row, column, x, y);
    };
    ControlEvents::of(ListBox1)->doublePressed = [this] { ListBox1_DoublePressed(ListBox1); };

    ImageWell1 = new QLabel(m_content);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setAlignment(Qt::AlignCenter);
    ImageWell1->setFocusPolicy(Qt::TabFocus);
    m_anchors->place(ImageWell1, {20, 20, 420, 300}, kDesignSize, LeftTopRight);

    lblffmpeg = makeNotice(m_content, "lblffmpeg", AppTexts::ltErrNoFFMPEG());
    // The right edge lies at -321 + 316 = -5, left of the window's visible area.
    m_anchors->place(lblffmpeg, {-321, 0, 316, 58}, kDesignSize, LeftTop);
    lblraw = makeNotice(m_content, "lblraw", AppTexts::ltErrNoDCRAW());
    m_anchors->place(lblraw, {-321, 70, 316, 58}, kDesignSize, LeftTop);

    sfTag = new QLineEdit(m_content);
    sfTag->setObjectName(QStringLiteral("sfTag"));
    m_anchors->place(sfTag, {{20, 336}, kFilterSize}, kDesignSize, LeftTop);
    bindSearchField(sfTag, &winDrawer::sfTag_Pressed, &winDrawer::sfTag_FocusLost, &winDrawer::sfTag_KeyUp);

    sfContent = new QLineEdit(m_content);
    sfContent->setObjectName(QStringLiteral("sfContent"));
    m_anchors->place(sfContent, {{233, 336}, kFilterSize}, kDesignSize, TopRight);
    bindSearchField(sfContent, &winDrawer::sfContent_Pressed, &winDrawer::sfContent_FocusLost,
                    &winDrawer::sfContent_KeyUp);
}

// A search field: Return and its clear button confirm the search, and every key released in it and
// the loss of the focus filter the list too.
void winDrawer::bindSearchField(QLineEdit* field, void (winDrawer::*pressed)(QLineEdit*),
                                void (winDrawer::*focusLost)(QLineEdit*),
                                void (winDrawer::*keyUp)(QLineEdit*, const QString&)) {
    field->setClearButtonEnabled(true);
    field->setAcceptDrops(false);
    connect(field, &QLineEdit::returnPressed, this, [this, field, pressed] { (this->*pressed)(field); });
    // Qt's internal name for the clear button's action, which exists only once the button is
    // enabled above. If it is not found, a click on the button filters nothing until the field
    // loses the focus or a key is released in it.
    if (auto* clear = field->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        connect(clear, &QAction::triggered, this, [this, field, pressed] { (this->*pressed)(field); });
    ControlEvents* events = ControlEvents::of(field);
    events->focusLost = [this, field, focusLost] { (this->*focusLost)(field); };
    events->keyUp = [this, field, keyUp](const QString& key) { (this->*keyUp)(field, key); };
}

QMenuBar* winDrawer::shownMenuBar() const {
    return menuBar();
}

// --- Handlers ---------------------------------------------------------------------------------------

bool winDrawer::ListBox1_PaintCellText(ListBox* list, QPainter* g, qint64 row, qint64, qint64, qint64) {
    const QTreeWidgetItem* item = list->topLevelItem(int(row));
    if (!item)
        return false;
    const QColor colour = tagrows::textColour(tagrows::rowColour(item->text(0)));
    if (colour.isValid())
        g->setPen(colour);
    return false;
}

void winDrawer::ListBox1_DoublePressed(ListBox* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return; // nothing to copy; the clipboard keeps what it holds
    const QTreeWidgetItem* row = selected.first();
    // A group heading has no tag, so its copied text starts with the " : " itself.
    QGuiApplication::clipboard()->setText(tagrows::clipboardText({row->text(0), row->text(1)}));
}

// This and the next five handlers need no arguments, because filterTags reads both fields afresh.
void winDrawer::sfTag_Pressed(QLineEdit*) {
    filterTags();
}
void winDrawer::sfTag_FocusLost(QLineEdit*) {
    filterTags();
}
void winDrawer::sfTag_KeyUp(QLineEdit*, const QString&) {
    filterTags();
}
void winDrawer::sfContent_Pressed(QLineEdit*) {
    filterTags();
}
void winDrawer::sfContent_FocusLost(QLineEdit*) {
    filterTags();
}
void winDrawer::sfContent_KeyUp(QLineEdit*, const QString&) {
    filterTags();
}

// Other modifiers held along with Control do not prevent the closing. close() only schedules the
// deletion, so the window is still alive when keyPressEvent passes the key on to QMainWindow, as
// it does after the false returned here.
bool winDrawer::Event_KeyDown(const QString& key) {
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier) &&
        key.toLower() == QStringLiteral("w"))
        close();
    return false;
}

void winDrawer::keyPressEvent(QKeyEvent* event) {
    const QString key = keytext::fromEvent(*event);
    if (!key.isEmpty() && Event_KeyDown(key))
        return;
    QMainWindow::keyPressEvent(event);
}

// Each visible preview shifts the new one 20 pixels right and down. With the main window at left
// 100 and 800 wide and two others open, the left edge is 100 + 800 + 10 + 40 = 950.
void winDrawer::Event_Opening() {
    const QList<winDrawer*> open = openPreviews();
    const int others = int(open.size() - open.count(this));
    const QRect main = RegisteredPreviewAnchor::get().anchorGeometry();
    const int offset = kCascadeStep * others;
    setGeometry(QRect(QPoint(main.left() + main.width() + kGapBesideMainWindow + offset, main.top() + offset),
                      size()));
}

// --- Methods ---------------------------------------------------------------------------------------

void winDrawer::setHeadings() {
    ListBox1->setHeaderLabels({AppTexts::ltTags(), AppTexts::ltValue()});
}

// Starts from ExifData, not from the shown rows, so shortening a filter brings rows back. The new
// items carry no bold or italic; their colours are worked out while painting and stay.
void winDrawer::filterTags() {
    ListBox1->clear();
    setHeadings();
    QList<QTreeWidgetItem*> items;
    for (const tagrows::TagRow& row : tagrows::filtered(ExifData, sfTag->text(), sfContent->text()))
        items << rowItem(row);
    ListBox1->addTopLevelItems(items);
}

// Hides both notices, so showRawNotice has to come after this, and before showThumbnail, which
// makes room for a visible raw notice.
void winDrawer::beginPreview(const QString& file) {
    m_file = file;
    setWindowTitle(QFileInfo(file).fileName());
    ListBox1->clear();
    setHeadings();
    lblffmpeg->hide();
    lblraw->hide();
}

// Appends to the list and to ExifData alike, without looking at the search fields. "FileName:
// a.cr2" becomes a row with a bold value and the entry "FileName!~!a.cr2".
void winDrawer::fillTags(const QStringList& dumpLines) {
    QList<QTreeWidgetItem*> items;
    for (const QString& line : dumpLines) {
        const tagrows::TagRow row = tagrows::fromDumpLine(line);
        QTreeWidgetItem* item = rowItem(row);
        const tagrows::ValueStyle style = tagrows::valueStyle(row);
        if (style.bold || style.italic) {
            QFont font = ListBox1->font();
            font.setBold(style.bold);
            font.setItalic(style.italic);
            item->setFont(1, font);
        }
        items << item;
        ExifData << tagrows::toEntry(row);
    }
    ListBox1->addTopLevelItems(items);
}

void winDrawer::showRawNotice() {
    // As high as its wrapped text needs, so that no line is cut off.
    const QSize size(lblraw->width(), std::max(lblraw->height(), lblraw->heightForWidth(lblraw->width())));
    m_anchors->place(lblraw, {kRawNoticePlace, size}, contentSize());
    lblraw->show();
}

QSize winDrawer::contentSize() const {
    return m_content->size();
}

// Returns the height after the limits, which callers lay out against: asking for 410 gives 620.
// The menu bar's share is added only to the window's own size.
int winDrawer::setContentHeight(int height) {
    const int granted = grantedHeight(height);
    const int chrome = minimumSizeHint().height() - kMinimumSize.height();
    resize(width(), granted + chrome);
    return granted;
}

// Here the surroundings include the window frame as well as the menu bar: a frame 752 high around
// a content of 700 on 1040 available pixels leaves 988.
int winDrawer::contentRoom() const {
    const int chrome = frameGeometry().height() - contentSize().height();
    return screen()->availableGeometry().height() - chrome;
}

void winDrawer::keepAboveScreenBottom() {
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // QRect's bottom() is top + height - 1, hence the + 1. With 1040 pixels available from 0, a
    // frame 800 high moves to 1039 + 1 - 800 = 240. A frame taller than the screen is held at the
    // top edge, keeping its title bar in reach.
    if (frame.bottom() > available.bottom())
        move(frame.left(), std::max(available.top(), available.bottom() + 1 - frame.height()));
}

// The rectangles are worked out for a content of size "at". A width of 460 puts sfContent at 233
// and makes the list 420 wide.
void winDrawer::placeFiltersAndList(int filterTop, int listTop, int listHeight, const QSize& at) {
    m_anchors->place(sfTag, {{kMargin, filterTop}, kFilterSize}, at);
    const int contentLeft = at.width() - kContentFilterRightGap - kFilterSize.width();
    m_anchors->place(sfContent, {{contentLeft, filterTop}, kFilterSize}, at);
    m_anchors->place(ListBox1, {kMargin, listTop, at.width() - 2 * kMargin, listHeight}, at);
}

void winDrawer::showThumbnail(const QImage& picture, const QSize& wholeSize) {
    ImageWell1->hide();
    ImageWell1->clear();
    if (picture.isNull())
        layOutWithoutPicture();
    else
        layOutAround(picture, wholeSize);
    // Has to follow the layout, which may change the window's height.
    keepAboveScreenBottom();
}

void winDrawer::layOutWithoutPicture() {
    // The window keeps its height unless its screen is lower.
    const QSize at(contentSize().width(), setContentHeight(std::min(contentSize().height(), contentRoom())));
    // isVisibleTo also counts a notice whose window is not on screen itself. A notice from 20 to
    // 78 puts the filters at 78 + 12 = 90 and the list at 128.
    const int noticeBottom = lblraw->isVisibleTo(m_content) ? lblraw->geometry().bottom() + 1 : 0;
    const WithoutPicture layout = withoutPicture(noticeBottom);
    placeFiltersAndList(layout.filterTop, layout.listTop,
                        thumbnaillayout::listHeight(at.height(), layout.listTop), at);
}

// The list's present height goes into the asked height, so it is read before the list is placed
// again. A 4000 x 3000 picture in a 420 wide viewer with a 310 high list gives a viewer height of
// 315, asks for 625 and is drawn at 400 x 295.
void winDrawer::layOutAround(const QImage& picture, const QSize& wholeSize) {
    const WithPicture layout =
        withPictureWithin(wholeSize, contentRoom(), ImageWell1->width(), ListBox1->height());
    ImageWell1->setPixmap(
        QPixmap::fromImage(picture.scaled(layout.drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // The granted height can exceed the asked one, and the list takes up the difference: a viewer
    // height of 100 asks for 410, gets 620, and the list from 170 down is 430 high.
    const QSize at(contentSize().width(), setContentHeight(layout.askedHeight));
    m_anchors->place(ImageWell1, {kMargin, kMargin, at.width() - 2 * kMargin, layout.viewerHeight}, at);
    ImageWell1->show();
    placeFiltersAndList(layout.filterTop, layout.listTop,
                        thumbnaillayout::listHeight(at.height(), layout.listTop), at);
}

// Compares the paths exactly, letter case included; null when no visible preview matches.
winDrawer* winDrawer::openPreviewOf(const QString& file) {
    for (winDrawer* preview : openPreviews())
        if (preview->previewedFile() == file)
            return preview;
    return nullptr;
}

QList<winDrawer*> winDrawer::openPreviews() {
    QList<winDrawer*> open;
    // Closed previews still waiting for deletion are left out by the visibility test, and so is
    // one under construction.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<winDrawer*>(window); preview && preview->isVisible())
            open << preview;
    return open;
}
