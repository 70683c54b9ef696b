#include "app/App.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/HandlerTrace.h"
#include "platform/ListBox.h"
#include "platform/SharedInstance.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window whose opening asks for the shared instance, as the main window's opening handlers do.
class OpeningProbe : public QWidget {
  public:
    OpeningProbe() { ++made; }
    void runOpening() { foundWhileOpening = platform::SharedInstance<OpeningProbe>::get(); }
    static inline int made = 0;
    static inline OpeningProbe* foundWhileOpening = nullptr;
};

void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(MainWindowInstance, OpeningHandlersThatAskForTheWindowGetTheOneBeingOpened) {
    OpeningProbe* window = platform::SharedInstance<OpeningProbe>::get();
    EXPECT_EQ(OpeningProbe::foundWhileOpening, window);
    EXPECT_EQ(OpeningProbe::made, 1);
    window->close();
    deleteClosedWindows();
}

TEST(MainWindowInstance, OneWindowWhileOpenAndAFreshOneAfterItClosed) {
    TestEnvironment environment;
    App app;
    handlertrace::setActive(true);

    Window1* first = Window1Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Window1Instance(), first);
    EXPECT_FALSE(first->isVisible());
    // The opening ran once: each date field's own Opening, in the order the fields were made, then the
    // window's own opening, whose changes raise their handlers.
    const QStringList opening{"EditSecond1_Opening",
                              "EditMinute1_Opening",
                              "EditHour1_Opening",
                              "EditDay1_Opening",
                              "EditSecond_Opening",
                              "EditMinute_Opening",
                              "EditHour_Opening",
                              "EditDay_Opening",
                              "EditMonth_Opening",
                              "EditYear_Opening",
                              "EditSubSecond_Opening",
                              "EditSubSecond1_Opening",
                              "CheckBoxPreserve_ValueChanged",
                              "PopupMenuRemove_SelectionChanged",
                              "PopupMenuDates_SelectionChanged"};
    EXPECT_EQ(windowtest::describe(handlertrace::take()), windowtest::describe(opening));
    EXPECT_EQ(first->EditYear->maxLength(), 4);

    first->newSetName = QStringLiteral("Holiday");
    first->popSelectedCamera = 3;
    first->show();
    QPointer<Window1> closed = first;
    EXPECT_TRUE(first->close());

    Window1* second = Window1Instance();
    EXPECT_NE(second, closed.data());
    EXPECT_EQ(Window1Instance(), second);
    EXPECT_TRUE(second->newSetName.isEmpty());
    EXPECT_EQ(second->popSelectedCamera, -1); // set by the fresh window's opening
    EXPECT_EQ(second->EditDay1->maxLength(), 5);
    EXPECT_EQ(windowtest::describe(handlertrace::take()), windowtest::describe(opening));
    deleteClosedWindows();
    EXPECT_TRUE(closed.isNull());

    second->close();
    deleteClosedWindows();
    handlertrace::setActive(false);
}

// Taking the window down with a field focused and a cell being edited raises no handler: the window's
// own part is gone by the time Qt removes its controls.
TEST(MainWindowInstance, NoHandlerRunsWhileTheWindowIsTakenDown) {
    windowtest::WindowTestApp app;
    auto* window = new Window1;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->TabPanel1->setCurrentIndex(4);
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Artist")}));
    window->EditOwnTags->editCell(0, 0);
    QCoreApplication::processEvents();
    ASSERT_NE(window->EditOwnTags->viewport()->findChild<QLineEdit*>(), nullptr);
    window->TabPanel1->setCurrentIndex(3);
    window->CameraMake->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->CameraMake->hasFocus());

    handlertrace::setActive(true);
    delete window;
    QCoreApplication::processEvents();
    EXPECT_EQ(windowtest::describe(handlertrace::take()), "");
    handlertrace::setActive(false);
}

// Closing hides the window and takes the focus from the focused field, at once or later when the
// desktop says so. Nothing of that may make a second window, whose opening would empty the file list.
TEST(MainWindowInstance, ClosingWithAFieldFocusedMakesNoSecondWindow) {
    windowtest::WindowTestApp test;
    Window1* window = Window1Instance();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    test.app.theFiles = {QStringLiteral("/photos/a.jpg")};
    window->showFileList();
    window->TabPanel1->setCurrentIndex(2);
    window->EditKeyword->setFocus();
    typeText(window->EditKeyword, QStringLiteral("море, 山"));
    ASSERT_TRUE(window->EditKeyword->hasFocus());

    EXPECT_TRUE(window->close());
    // A desktop may tell the field only after the closing that the focus has left it.
    windowtest::leave(window->EditKeyword);
    QCoreApplication::processEvents(); // the desktop's word that the window lost the focus
    deleteClosedWindows();

    int mainWindows = 0;
    for (QWidget* open : QApplication::topLevelWidgets())
        mainWindows += qobject_cast<Window1*>(open) ? 1 : 0;
    EXPECT_EQ(mainWindows, 0);
    EXPECT_EQ(test.app.theFiles, QStringList{QStringLiteral("/photos/a.jpg")});
}
