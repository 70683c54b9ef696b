/*
 * Shows a text in the program's shared message window, which is sized to fit it.
 * App::showMessage() sets the text and the Cancel button, then either shows the window and returns
 * at once, for a progress note, or runs it modally until it is closed. The button handlers leave
 * the answer in the App's msgOK, 1 for OK and 0 for Cancel, and end the dialog through Close(),
 * which sets the flag that closeEvent() asks for.
 */
#include "app/Message.h"

#include "app/App.h"
#include "app/MessageLayout.h"
#include "app/PictureAssets.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

Message* MessageInstance() {
    return platform::SharedInstance<Message>::get();
}

Message::Message() {
    setObjectName(QStringLiteral("Message"));
    setWindowTitle(QStringLiteral("Kestrola"));
    // A title bar without close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(messagelayout::kDesignedWindow);
    CreateControls();
}

void Message::CreateControls() {
    Canvas1 = makeIconCanvas(this);

    TextArea = new QScrollArea(this);
    TextArea->setObjectName(QStringLiteral("TextArea"));
    TextArea->setGeometry(messagelayout::kDesignedText);
    TextArea->setFrameShape(QFrame::NoFrame);
    TextArea->setFocusPolicy(Qt::NoFocus);
    TextArea->setWidgetResizable(true);
    // Made without a parent: setWidget() below hands the label to the scroll area, which then owns
    // it.
    StaticText1 = new QLabel;
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    // Plain text keeps a "<" in a message or file name from being read as markup.
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    TextArea->setWidget(StaticText1);

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(345, 130, 80, 20);
    PushButton1->setDefault(true);

    PushButton2 = new QPushButton(App::ltCancel(), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(243, 130, 90, 20);
    // With auto-default off, Cancel does not become the default button when it takes the focus; OK
    // stays the default.
    PushButton2->setAutoDefault(false);
    PushButton2->setVisible(false);
    PushButton2->setEnabled(false);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(PushButton1); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Pressed(PushButton2); });
}

QString Message::displayText(const QString& text) {
    QString shown = text;
    // The pair must go first: if single carriage returns were replaced before it, "\r\n" would
    // turn into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void Message::setText(const QString& text) {
    StaticText1->setText(displayText(text));
    const QFontMetrics metrics(StaticText1->font());
    // Measured as the label draws: wrapped at words, tabs expanded to their stops.
    const auto sizeAt = [&metrics, shown = StaticText1->text()](int width) {
        constexpr int kTall = 1 << 24;
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
        return metrics.boundingRect(QRect(0, 0, width, kTall), kFlags, shown).size();
    };
    const int neededWidth = sizeAt(messagelayout::kDesignedText.width()).width();
    const messagelayout::Geometry geometry = messagelayout::fit(
        neededWidth, [&sizeAt](int width) { return sizeAt(width).height(); }, roomOnScreen());
    setFixedSize(geometry.window);
    TextArea->setGeometry(geometry.text);
    // A word wider than the screen allows is scrolled to rather than cut.
    StaticText1->setMinimumWidth(neededWidth > geometry.text.width() ? neededWidth : 0);
    PushButton1->setGeometry(geometry.ok);
    PushButton2->setGeometry(geometry.cancel);
}

// The screen's room for the window, less what the window manager's frame and title bar may take.
QSize Message::roomOnScreen() const {
    constexpr QSize kFrameAllowance{16, 48};
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen known, the limit is the largest size a widget can have, so the text alone
    // decides.
    if (!shownOn)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // An available area of 1920 x 1040 leaves 1904 x 992 for the window.
    return shownOn->availableGeometry().size() - kFrameAllowance;
}

void Message::PushButton1_Pressed(QPushButton*) {
    // The answer is set before closing, so that it is in place when ShowModal() returns.
    AppInstance()->msgOK = 1;
    MessageInstance()->Close();
}

void Message::PushButton2_Pressed(QPushButton*) {
    AppInstance()->msgOK = 0;
    MessageInstance()->Close();
}

void Message::ShowModal() {
    // A progress note leaves the window shown, and a message that waits may follow it.
    if (isVisible())
        hide(); // a visible window cannot become modal
    platform::ModalSeam::execModal(this);
}

void Message::Close() {
    // The flag comes before close(), which runs closeEvent() at once and would be refused without
    // it. Nothing here clears it again, so once set it lets later closes of this object through as
    // well.
    m_closing = true;
    platform::markClosed(this);
    close();
}

void Message::keyPressEvent(QKeyEvent* event) {
    // QDialog would take Escape as reject(), which would end the dialog without an answer being
    // stored in msgOK.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // Escape does nothing here
        return;
    }
    QDialog::keyPressEvent(event);
}

void Message::closeEvent(QCloseEvent* event) {
    // Only the buttons (through Close) end the dialog; the window manager's close does nothing.
    if (!m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    // Accepted last, so that the outcome does not depend on how the base handler left the event.
    event->accept();
}

void App::showMessage(const QString& text, MessageKind kind) {
    setWaitCursor(false);
    Message* dialog = MessageInstance();
    dialog->setText(text);
    const bool question = kind == MessageKind::Question;
    // Set on every call, since the window may still carry the buttons of the message before it.
    dialog->PushButton2->setVisible(question);
    dialog->PushButton2->setEnabled(question);
    // This path does not wait, so the caller can go on working; it leaves the OK button and msgOK
    // as they were.
    if (kind == MessageKind::Progress) {
        dialog->show();
        dialog->raise();
        return;
    }
    // A waiting message must always be closable, also after the progress note hid OK.
    dialog->PushButton1->setVisible(true);
    dialog->PushButton1->setEnabled(true);
    dialog->ShowModal();
}
