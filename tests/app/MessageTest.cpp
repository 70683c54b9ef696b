/*
 * Shows messages with App::showMessage() and lets queued answers play the user. A waiting message
 * runs its answer while the dialog is up; the answer reads or presses something, and a pressed
 * button ends up in app.msgOK. MessageInstance() hands out one shared dialog until Close(), so
 * state left by one message can meet the next. The geometry is tested twice: as plain numbers
 * through messagelayout::fit(), then on the real dialog.
 */
#include "app/Message.h"
#include "app/App.h"
#include "app/MessageLayout.h"
#include "platform/ModalSeam.h"
#include "support/WholeMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using platform::ModalSeam;

namespace {

// Each test ends with a check of the seam: an answer left over means that a dialog did not appear,
// and a showing without an answer means that one appeared unplanned.
class MessageTest : public ::testing::Test {
  protected:
    void SetUp() override { ModalSeam::reset(); }
    void TearDown() override {
        EXPECT_EQ(ModalSeam::pendingAnswers(), 0);
        for (const auto& showing : ModalSeam::showings())
            EXPECT_TRUE(showing.answered) << "unanswered: " << showing.text.toStdString();
    }
    App app;
};

// Callables that find the button by its object name in the dialog they are given. They can be
// queued as they are, or called at the end of a longer answer that first looks at the dialog.
const ModalSeam::Answer pressOK = ModalSeam::pressButton(QStringLiteral("PushButton1"));
const ModalSeam::Answer pressCancel = ModalSeam::pressButton(QStringLiteral("PushButton2"));

} // namespace

TEST_F(MessageTest, KindsDecideTheButtonsAndTheAnswer) {
    struct Case {
        MessageKind kind;
        ModalSeam::Answer answer;
        QStringList buttons;
        qint64 msgOK;
    };
    const QStringList okAndCancel = {QStringLiteral("PushButton1"), QStringLiteral("PushButton2")};
    const Case cases[] = {
        {MessageKind::Question, pressOK, okAndCancel, 1},
        {MessageKind::Question, pressCancel, okAndCancel, 0},
        {MessageKind::Notice, pressOK, {QStringLiteral("PushButton1")}, 1},
    };
    for (const Case& c : cases) {
        // Cleared in each round, so that showings()[0] is the dialog of this case.
        ModalSeam::reset();
        // No button gives 7, so a message that left msgOK alone would fail both for OK (1) and for
        // Cancel (0).
        app.msgOK = 7;
        ModalSeam::queueAnswer(c.answer);
        app.showMessage(QStringLiteral("Question?"), c.kind);
        ASSERT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_EQ(ModalSeam::showings()[0].buttons, c.buttons) << static_cast<int>(c.kind);
        EXPECT_EQ(app.msgOK, c.msgOK) << static_cast<int>(c.kind);
    }
}

TEST_F(MessageTest, ClosedWithoutButtonKeepsTheOldAnswer) {
    // 5 is neither of the values a button gives, so it shows that no button's answer was recorded.
    app.msgOK = 5;
    ModalSeam::queueAnswer([this](QDialog* dialog) {
        // Escape and the window manager's close do nothing: the dialog stays open.
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->close());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(app.msgOK, 5);
        // The program closes it without a button, as the end of a batch run closes its note.
        MessageInstance()->Close();
    });
    app.showMessage(QStringLiteral("x"), MessageKind::Question);
    EXPECT_EQ(app.msgOK, 5);

    // Return presses the default button, OK.
    ModalSeam::queueAnswer([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    app.showMessage(QStringLiteral("x"), MessageKind::Question);
    EXPECT_EQ(app.msgOK, 1);
}

TEST_F(MessageTest, TextIsShownLiterallyWithCarriageReturnsAsLineBreaks) {
    QString shown;
    // The text is read while the dialog is up, then OK is pressed from within the same answer;
    // without that press the showing would stay unanswered.
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        shown = dialog->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
        pressOK(dialog);
    });
    app.showMessage(QStringLiteral("<b>bold?</b>\rsecond & third"), MessageKind::Notice);
    EXPECT_EQ(shown, QStringLiteral("<b>bold?</b>\nsecond & third"));
    auto* label = MessageInstance()->StaticText1;
    // Under Qt's automatic text format the <b> tags could be taken for markup and disappear from
    // view.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    MessageInstance()->Close();
}

TEST_F(MessageTest, ProgressNoteReturnsAtOnceAndOKComesBackForAWaitingMessage) {
    Message* note = MessageInstance();
    // Hides OK beforehand, as for a note that the user is not meant to close. The later waiting
    // message has to bring the button back by itself, or its dialog could not be answered.
    note->PushButton1->setVisible(false);
    app.setWaitCursor(true);
    app.showMessage(QStringLiteral("Processing..."), MessageKind::Progress);
    // Even a note that does not wait takes the wait cursor away.
    EXPECT_FALSE(app.waitCursorShown());
    // A progress note never passes through the modal seam, so it needs no queued answer.
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(note->PushButton1->isVisible());
    EXPECT_FALSE(note->PushButton2->isVisible());

    // A waiting message while the note is up reuses the dialog and can still be closed.
    ModalSeam::queueAnswer(pressOK);
    app.showMessage(QStringLiteral("Problem"), MessageKind::Notice);
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].buttons, QStringList{QStringLiteral("PushButton1")});
}

TEST_F(MessageTest, InstanceIsSharedUntilClosedThenMadeAnew) {
    Message* first = MessageInstance();
    EXPECT_EQ(MessageInstance(), first);
    EXPECT_EQ(first->size(), QSize(445, 170));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Kestrola"));
    EXPECT_TRUE(first->PushButton1->isDefault());
    EXPECT_FALSE(first->PushButton2->isVisible());
    EXPECT_EQ(first->PushButton2->text(), App::ltCancel());
    // After this call the shared dialog is a different object, so a pointer obtained earlier must
    // not be used as if it still named it.
    first->Close();
    Message* second = MessageInstance();
    EXPECT_NE(second, first);
    second->Close();
}

TEST(MessageLayout, ATextThatFitsKeepsTheDesignedWindowALongerOneGrowsUpToTheScreen) {
    using messagelayout::fit;
    const QSize screen(1000, 700);
    // Models wrapped text: the total width in pixels divided by the line width, rounded up to
    // whole lines. 100 characters of 10 are 1000 pixels; at width 500 that is 2 lines, 34 high,
    // and at width 318 it is 4 lines, 68 high.
    const auto linesOf = [](int lineHeight, int characters, int charWidth) {
        return [=](int width) { return lineHeight * ((characters * charWidth + width - 1) / width); };
    };
    // The height is a function because it depends on the width that fit() settles on; a widened
    // window may need fewer lines.
    struct Case {
        const char* what;
        int neededWidth;
        std::function<int(int)> heightAt;
        QSize window;
        QRect text;
        QPoint ok;
        QPoint cancel;
    };
    // The designed margins stay fixed: 20 right of the text and 59 below it. Seven lines of 17
    // need 119, which is 32 more than 87, so the window grows from 170 to 202 and the buttons move
    // from 130 to 162. At a screen width of 1000 the text gets 1000 - 107 - 20 = 873, and at a
    // height of 700 it gets 700 - 24 - 59 = 617.
    const Case cases[] = {
        {"fits", 300, [](int) { return 80; }, {445, 170}, {107, 24, 318, 87}, {345, 130}, {243, 130}},
        {"empty", 0, [](int) { return 0; }, {445, 170}, {107, 24, 318, 87}, {345, 130}, {243, 130}},
        {"seven lines",
         318,
         [](int) { return 7 * 17; },
         {445, 202},
         {107, 24, 318, 119},
         {345, 162},
         {243, 162}},
        // A word of 500 widens the window; the text wraps anew at that width.
        {"a long word", 500, linesOf(17, 100, 10), {627, 170}, {107, 24, 500, 87}, {527, 130}, {425, 130}},
        {"a word wider than the screen",
         5000,
         [](int) { return 17; },
         {1000, 170},
         {107, 24, 873, 87},
         {900, 130},
         {798, 130}},
        {"taller than the screen",
         318,
         [](int) { return 5000; },
         {445, 700},
         {107, 24, 318, 617},
         {345, 660},
         {243, 660}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const messagelayout::Geometry geometry = fit(c.neededWidth, c.heightAt, screen);
        EXPECT_EQ(geometry.window, c.window);
        EXPECT_EQ(geometry.text, c.text);
        // The buttons move with the bottom right corner but keep their sizes.
        EXPECT_EQ(geometry.ok, QRect(c.ok, QSize(80, 20)));
        EXPECT_EQ(geometry.cancel, QRect(c.cancel, QSize(90, 20)));
    }
}

// Each message through the real dialog: the whole text shows, with the buttons below it; a text larger
// than the screen scrolls within a window that fits the screen; a short one after them has the
// designed window again.
TEST_F(MessageTest, ALongMessageShowsWholeWithItsButtonsBelowAndAShortOneKeepsTheDesignedWindow) {
    const QString folder =
        QStringLiteral("/home/ann/Pictures/2024 Summer holiday in the mountains of Norway/");
    QStringList lines;
    // The first arg() fills both places marked %1 with the line number, and the second puts the
    // folder in for %2.
    for (int line = 0; line < 9; ++line)
        lines << QStringLiteral("%1 file(s) were not touched and stay in the list, from %2IMG_%1.jpg on.")
                     .arg(line)
                     .arg(folder);
    // 65 characters without a blank, so there is no space at which the line could be wrapped.
    const QString unbroken = QStringLiteral("/") + QString(60, u'x') + QStringLiteral(".jpg");
    struct Case {
        const char* what;
        QString text;
        MessageKind kind;
    };
    const Case cases[] = {
        {"nine lines with long paths", lines.join(u'\r'), MessageKind::Question},
        {"an unbroken path", QStringLiteral("Cannot rename ") + unbroken, MessageKind::Notice},
        {"tabs in a folder name",
         lines.join(u'\r').replace(QStringLiteral(" in the "), QStringLiteral("\t\t\t")),
         MessageKind::Notice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a text, so that an answer that never ran cannot pass for a message with
        // nothing hidden.
        QString hidden = QStringLiteral("not shown");
        QSize size;
        ModalSeam::queueAnswer([&](QDialog* dialog) {
            hidden = hiddenPartOfMessage(dialog);
            size = dialog->size();
            pressOK(dialog);
        });
        app.showMessage(c.text, c.kind);
        EXPECT_EQ(hidden, QString());
        // Compares areas, as a message may grow the window in width, in height or in both.
        EXPECT_GT(size.height() * size.width(), 445 * 170);
    }

    QSize hugeSize;
    bool scrolls = false;
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        hugeSize = dialog->size();
        scrolls = static_cast<Message*>(dialog)->TextArea->verticalScrollBar()->isVisible();
        pressOK(dialog);
    });
    // 300 lines cannot fit, so the window has to stop at the available screen height and offer the
    // scroll bar instead.
    app.showMessage(QString(QStringLiteral("A line\r")).repeated(300), MessageKind::Notice);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(hugeSize.height(), screen.height());
    EXPECT_TRUE(scrolls);

    QString hidden = QStringLiteral("not shown");
    // Runs after the huge message, so a size, text area or button position left over from it would
    // show here. A question is used because it shows both buttons.
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        hidden = hiddenPartOfMessage(dialog);
        const auto* message = static_cast<Message*>(dialog);
        EXPECT_EQ(message->size(), QSize(445, 170));
        EXPECT_EQ(message->TextArea->geometry(), QRect(107, 24, 318, 87));
        EXPECT_EQ(message->PushButton1->geometry(), QRect(345, 130, 80, 20));
        EXPECT_EQ(message->PushButton2->geometry(), QRect(243, 130, 90, 20));
        pressOK(dialog);
    });
    app.showMessage(QStringLiteral("Problem"), MessageKind::Question);
    EXPECT_EQ(hidden, QString());
}
