/*
 * Feeds App's handlers directly and reads what they leave behind. An open-documents event goes in
 * through Event_AppleEventReceived, and its effect shows in app.theFiles, the ProcInfo label and
 * the rows of FileList. The fixture starts from two paths in unsorted order, so a list that was
 * sorted or extended differs from one left alone. The menu test queues a button press before each
 * handler call, since the answer must be waiting when the modal window opens.
 */
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

using platform::ModalSeam;

namespace {

class OpenDocuments : public ::testing::Test {
  protected:
    void SetUp() override {
        Window1Instance(); // its opening empties the list of files
        app.theFiles = {QStringLiteral("/photos/c.jpg"), QStringLiteral("/photos/a.jpg")};
        Window1Instance()->ProcInfo->setText(QStringLiteral("before"));
    }
    QString status() const { return Window1Instance()->ProcInfo->text(); }

    App app;
    // The same two paths in the same unsorted order as SetUp() stores them; a mere sort of
    // app.theFiles would already make the comparison fail.
    const QStringList before{QStringLiteral("/photos/c.jpg"), QStringLiteral("/photos/a.jpg")};
};

AppleEvent documents(const QStringList& paths) {
    return AppleEvent{paths};
}

} // namespace

TEST_F(OpenDocuments, RefusedEventsChangeNothing) {
    const QString aevt = QStringLiteral("aevt"), odoc = QStringLiteral("odoc");
    // The event itself is usable, so each refusal below comes from the class, the id or
    // isProcessing and not from its contents.
    const AppleEvent event = documents({QStringLiteral("/photos/b.jpg")});
    EXPECT_FALSE(app.Event_AppleEventReceived(event, QStringLiteral("core"), odoc));
    EXPECT_FALSE(app.Event_AppleEventReceived(event, aevt, QStringLiteral("oapp")));
    app.isProcessing = true;
    EXPECT_FALSE(app.Event_AppleEventReceived(event, aevt, odoc));
    app.isProcessing = false;
    EXPECT_TRUE(app.Event_AppleEventReceived(AppleEvent{}, aevt, odoc)); // no document list
    EXPECT_EQ(app.theFiles, before);
    EXPECT_EQ(status(), QStringLiteral("before"));
}

TEST_F(OpenDocuments, AppendsSortsAndCounts) {
    // Upper-case codes are taken like lower-case ones. The list c, a becomes c, a, d, b and then
    // a, b, c, d, and the status counts the whole list, 4, not the 2 new files.
    EXPECT_TRUE(app.Event_AppleEventReceived(
        documents({QStringLiteral("/photos/d.jpg"), QStringLiteral("/photos/b.jpg")}), QStringLiteral("AEVT"),
        QStringLiteral("ODOC")));
    const QStringList expected{QStringLiteral("/photos/a.jpg"), QStringLiteral("/photos/b.jpg"),
                               QStringLiteral("/photos/c.jpg"), QStringLiteral("/photos/d.jpg")};
    EXPECT_EQ(app.theFiles, expected);
    EXPECT_EQ(status(), QStringLiteral("Number of files read : 4."));
    EXPECT_EQ(Window1Instance()->FileList->topLevelItemCount(), 4);

    app.theFiles.clear();
    // A list that is present but empty still rewrites the status, here from 4 to 0, whereas the
    // event without a list in the test above leaves the text alone.
    EXPECT_TRUE(app.Event_AppleEventReceived(documents({}), QStringLiteral("aevt"), QStringLiteral("odoc")));
    EXPECT_EQ(status(), QStringLiteral("Number of files read : 0."));
}

TEST(MenuActions, AboutAndPreferencesOpenTheirWindowsModally) {
    App app;
    ModalSeam::reset();
    // The second round shows that both windows open again after they have been answered once.
    for (int round = 0; round < 2; ++round) {
        ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
        EXPECT_TRUE(app.About_Action());
        ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton2"))); // Cancel
        EXPECT_TRUE(app.Preferences_Action());
    }
    ASSERT_EQ(ModalSeam::showings().size(), 4);
    // Even showings come from About_Action() and odd ones from Preferences_Action(), so the order
    // of the four is checked too.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ModalSeam::showings()[i].className,
                  i % 2 ? QStringLiteral("winPrefs") : QStringLiteral("winSplash"));
        EXPECT_TRUE(ModalSeam::showings()[i].answered);
    }
    EXPECT_EQ(ModalSeam::pendingAnswers(), 0);
}
