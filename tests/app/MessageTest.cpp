#include "app/Message.h"
#include "app/App.h"
#include "platform/ModalSeam.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ModalSeam;

namespace {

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
        ModalSeam::reset();
        app.msgOK = 7;
        ModalSeam::queueAnswer(c.answer);
        app.showMessage(QStringLiteral("Question?"), c.kind);
        ASSERT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_EQ(ModalSeam::showings()[0].buttons, c.buttons) << static_cast<int>(c.kind);
        EXPECT_EQ(app.msgOK, c.msgOK) << static_cast<int>(c.kind);
    }
}

TEST_F(MessageTest, ClosedWithoutButtonKeepsTheOldAnswer) {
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
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        shown = dialog->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
        pressOK(dialog);
    });
    app.showMessage(QStringLiteral("<b>bold?</b>\rsecond & third"), MessageKind::Notice);
    EXPECT_EQ(shown, QStringLiteral("<b>bold?</b>\nsecond & third"));
    auto* label = MessageInstance()->StaticText1;
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    MessageInstance()->Close();
}

TEST_F(MessageTest, ProgressNoteReturnsAtOnceAndOKComesBackForAWaitingMessage) {
    Message* note = MessageInstance();
    note->PushButton1->setVisible(false);
    app.setWaitCursor(true);
    app.showMessage(QStringLiteral("Processing..."), MessageKind::Progress);
    EXPECT_FALSE(app.waitCursorShown());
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
    first->Close();
    Message* second = MessageInstance();
    EXPECT_NE(second, first);
    second->Close();
}
