/*
 * Shows the about window: a header, a link to the product page and a scrolling text with tool
 * paths and release notes. The constructor builds the controls with fixed places, and runOpening
 * then fills in what depends on the running application, the year and dark mode. A press on the
 * background closes the window, while one on the link is caught by the event filter and opens the
 * page instead. The year comes from a clock that tests can replace.
 */
#include "about/winSplash.h"

#include "about/AboutText.h"
#include "app/App.h"
#include "app/FixedDialogFrame.h"
#include "app/Message.h"
#include "app/PictureAssets.h"
#include "app/VersionCheck.h"
#include "platform/DarkMode.h"
#include "platform/ExceptionGuard.h"
#include "platform/Http.h"
#include "platform/SharedInstance.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <stdexcept>

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kLinkLight(0x00, 0x00, 0xFF);
const QColor kLinkDark(0x00, 0xB2, 0xEE);
const QColor kTextDark(0xAA, 0xAA, 0xAA);
const QColor kRedRun(0xF0, 0x40, 0x40);

// Made at first use and shared by now() and the override for tests. It starts with an empty
// function, which stands for the system clock.
platform::OverridableValue<winSplash::Clock>& clockSlot() {
    static platform::OverridableValue<winSplash::Clock> clock{winSplash::Clock()};
    return clock;
}

QDateTime now() {
    const winSplash::Clock& clock = clockSlot().value();
    return clock ? clock() : QDateTime::currentDateTime();
}

// Turns a missing application object into an exception, which the guard in runOpening ends, rather
// than a null pointer met later.
App& runningApp() {
    App* app = AppInstance();
    if (!app)
        throw std::logic_error("the about window needs the application object");
    return *app;
}

void setTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    // Works on a copy of the control's own palette, so the other roles keep their colours.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// Colours a stretch of the text through a cursor of its own, so the selection the user sees is not
// moved. start must lie within the text; only the end is capped.
void colourRun(QTextEdit* field, qsizetype start, qsizetype length, const QColor& colour) {
    QTextCursor cursor(field->document());
    cursor.setPosition(int(start));
    // The document counts one character more than the text has, for its closing paragraph mark.
    // Five letters give a count of 6, and 5 is the last position a cursor can take; a red run of
    // six characters would thus end at 5.
    cursor.setPosition(int(std::min<qsizetype>(start + length, field->document()->characterCount() - 1)),
                       QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    // Merging changes the foreground alone and keeps the font and the rest of the format.
    cursor.mergeCharFormat(format);
}

} // namespace

winSplash* winSplashInstance() {
    return platform::SharedInstance<winSplash>::get();
}

winSplash::winSplash() {
    // Has to come first: it makes m_content, the parent of every control below.
    Layout();
    CreateControls();
}

void winSplash::Layout() {
    setObjectName(QStringLiteral("winSplash"));
    setWindowTitle(QStringLiteral("About Kestrola"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_content = makeFixedDialogFrame(this, QStringLiteral("winSplashContent"), DesignedSize).content;
}

void winSplash::CreateControls() {
    StaticText1 = new QLabel(m_content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    setTextColour(StaticText1, QPalette::WindowText, kBlack);
    // Shows just until Event_Opening puts the full header here, or stays if that fails.
    StaticText1->setText(QStringLiteral("Kestrola"));
    StaticText1->setGeometry(278, 21, 316, 97);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);

    StaticText2 = new QLabel(m_content);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    setTextColour(StaticText2, QPalette::WindowText, kLinkLight);
    StaticText2->setText(App::ltWebPage());
    StaticText2->setGeometry(432, 130, 162, 19);
    StaticText2->setTextFormat(Qt::PlainText);
    QFont underlined = StaticText2->font();
    underlined.setUnderline(true);
    StaticText2->setFont(underlined);
    // A plain label has no signal for a click, so eventFilter picks its presses out.
    StaticText2->installEventFilter(this);

    EditField1 = new QTextEdit(m_content);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    QPalette palette = EditField1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, kBlack);
    // The selection shows only while the text has the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, kBlack);
    EditField1->setPalette(palette);
    EditField1->viewport()->setAutoFillBackground(false); // transparent: the window's colour shows
    EditField1->setGeometry(20, 173, 574, 273);
    EditField1->setReadOnly(true);
    EditField1->setAcceptRichText(true);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setTabChangesFocus(true);

    PushButton1 = new QPushButton(App::ltClose(), m_content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(504, 522, 90, 20);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(PushButton1); });

    Canvas2 = new QLabel(m_content);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(20, 22, 128, 128);
    Canvas2->setPixmap(iconrond().pixmap(128, 128));
    Canvas2->setFocusPolicy(Qt::NoFocus);
    Canvas2->setAttribute(Qt::WA_TranslucentBackground);

    setTabOrder(EditField1, PushButton1);
}

// The two steps are guarded apart, so when the text field cannot be filled, for example for want
// of the application object, the header and the link are still set.
void winSplash::runOpening() {
    // As for any handler, an error ends only this opening; the window still opens.
    platform::guarded([this] { EditField1_Opening(EditField1); });
    platform::guarded([this] { Event_Opening(); });
}

void winSplash::Event_Opening() {
    const QDateTime moment = now();
    StaticText1->setText(Message::displayText(about::header(App::ShortVersion(), moment.date().year())));
    // CreateControls has already given the link its light colour, so only dark mode needs a
    // change.
    if (platform::isDarkMode())
        setTextColour(StaticText2, QPalette::WindowText, kLinkDark);
}

void winSplash::EditField1_Opening(QTextEdit* field) {
    App& app = runningApp();
    // The three paths are plain strings matched by position, so they must stand in the order of
    // ToolPaths: exiftool, dcraw, ffmpeg. A swap would compile and show the wrong labels.
    const QString text = about::aboutText(
        app.osversionText, {app.pathToExiftool, app.pathTodcraw, app.pathToffmpeg}, now().date().year());
    // Each carriage return becomes one line break, so positions in the text stay those of the string.
    field->setPlainText(Message::displayText(text));
    // Measured on the text the field really holds, since that is what the cursor positions refer
    // to.
    const qsizetype redRun = about::redRunLength(field->toPlainText());
    // The whole text first, the red run second: the other way round this colour would cover the
    // red.
    colourRun(field, 0, field->toPlainText().size(), platform::isDarkMode() ? kTextDark : kBlack);
    colourRun(field, 0, redRun, kRedRun);
}

// Closes wherever the press was; the position plays no part.
bool winSplash::Event_MouseDown(qint64, qint64) {
    close();
    return false;
}

bool winSplash::StaticText2_MouseDown(QLabel*, qint64, qint64) {
    // Empty when the site base has no host; the press then does nothing.
    const QString page = productPage();
    if (!page.isEmpty())
        platform::showUrl(page);
    return false;
}

void winSplash::PushButton1_Pressed(QPushButton*) {
    // Closes the shared window, which is this one as long as it was obtained through
    // winSplashInstance.
    winSplashInstance()->close();
}

// Takes nothing but the host from the site base. The scheme becomes https whatever it was, and a
// port, path or query of the base is dropped in favour of the fixed product path.
QString winSplash::productPage() {
    const QUrl site(platform::siteBase());
    if (site.host().isEmpty())
        return {};
    QUrl page;
    page.setScheme(QStringLiteral("https"));
    page.setHost(site.host());
    page.setPath(QString::fromLatin1(versioncheck::kProductPage));
    return page.toString();
}

// Fills the slot that now() reads, so the year in the header and the one in the closing lines both
// follow the given clock.
platform::ScopedOverride<winSplash::Clock> winSplash::overrideClockForTesting(Clock clock) {
    return {clockSlot(), std::move(clock)};
}

void winSplash::keyPressEvent(QKeyEvent* event) {
    // Neither Return nor Escape presses Close: the window has no default and no cancel button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        SharedDialog::keyPressEvent(event);
    }
}

// Presses that no control takes (on the background, the header or the icon) reach the window.
void winSplash::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
}

// Sees the link's events before the label does. Without the early return a press on the link would
// travel on to mousePressEvent and close the window as well.
bool winSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StaticText2 && event->type() == QEvent::MouseButtonPress) {
        // The cast holds because the event type was checked just above.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        platform::guarded([&] { StaticText2_MouseDown(StaticText2, at.x(), at.y()); });
        return true; // the link's press never reaches the window
    }
    return SharedDialog::eventFilter(watched, event);
}
