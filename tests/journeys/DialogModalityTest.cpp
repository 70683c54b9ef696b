// Journeys across windows: while a dialog is up, the main window behind it takes no click.

#include "dialogs/winGeodata.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/HtmlViewer.h"
#include "platform/ModalSeam.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace windowtest;
using platform::ModalSeam;

namespace {

// Builds a widget's native window anew, as Qt does for a top-level window when a child that draws
// through the GPU joins it (the map's web view does so as its page starts loading).
struct NativeWindow : QWidget {
    static void rebuild(QWidget* window) {
        (window->*(&NativeWindow::destroy))(true, true);
        (window->*(&NativeWindow::create))(0, true, true);
    }
};

// A map viewer that, like the web view, rebuilds its dialog's native window when it starts loading,
// which it does while the dialog is being shown.
class RebuildingViewer : public platform::HtmlViewer {
  public:
    using HtmlViewer::HtmlViewer;
    void LoadURL(const QUrl&) override { NativeWindow::rebuild(window()); }
    QString EvaluateJavaScript(const QString&, int) override { return {}; }
    void Cut() override {}
    void Copy() override {}
    void Paste() override {}
    void Delete() override {}
    void SelectAll() override {}
};

class DialogModality : public OpenedWindowTest {
  protected:
    void SetUp() override {
        platform::installHtmlViewerMaker([](QWidget* parent) { return new RebuildingViewer(parent); });
        OpenedWindowTest::SetUp();
        window->TabPanel1->setCurrentIndex(2);
    }
    void TearDown() override {
        platform::installHtmlViewerMaker(nullptr);
        OpenedWindowTest::TearDown();
    }

    // A click on a tab of the main window as the window system delivers it, so that Qt's modal
    // blocking applies (a click sent to the widget itself would pass by it).
    void clickTab(int index) {
        QTabBar* tabs = window->TabPanel1->tabBar();
        const QPoint at = tabs->mapTo(window, tabs->tabRect(index).center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
};

} // namespace

TEST_F(DialogModality, TheMapDialogBlocksTheMainWindowAlsoWhenItsViewRebuildsTheNativeWindow) {
    bool checked = false;
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        EXPECT_EQ(QGuiApplication::modalWindow(), dialog->windowHandle());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        clickTab(0);
        EXPECT_EQ(window->TabPanel1->currentIndex(), 2) << "the main window took a click behind the map";
        checked = true;
    });
    QTest::mouseClick(window->btnGeotag, Qt::LeftButton);
    ASSERT_TRUE(checked);
    // Closed again, the dialog no longer blocks the main window.
    clickTab(0);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 0);
}
