/*
 * Shows the real main window and compares the rectangles of its controls with the designed layout,
 * at the minimum size, after growing by 100 in each direction and after shrinking back. Rectangles
 * are measured from the central widget and turned into text by describe(), so a failed comparison
 * prints plain numbers. After a resize the growth test runs showAllPages() before it measures, so
 * that hidden tab pages have taken over the new size too.
 */
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace windowtest;

TEST(MainWindowGeometry, ContentAreaStartsAtTheDesignedSizeAndNeverShrinks) {
    WindowTestApp app;
    Window1 window;
    window.show();
    QCoreApplication::processEvents();
    QWidget* content = window.centralWidget();
    EXPECT_EQ(content->size(), Window1::DesignedSize);
    EXPECT_EQ(content->minimumSize(), Window1::DesignedSize);
    EXPECT_EQ(content->maximumSize(), QSize(32000, 32000));

    // 300 by 200 lies below the designed size, so the request cannot be met in full. The content
    // stops at DesignedSize, and the window's height has to hold the menu bar on top of that.
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->size(), Window1::DesignedSize);
    EXPECT_GE(window.height(), Window1::DesignedSize.height() + window.menuBar()->height());
}

// The window grown by 100 in both directions: the file list takes the extra height, the status line,
// the version label and the tab panel go down with the bottom edge, and of the page controls only the
// own-tags list widens; everything else keeps its place on the panel.
TEST(MainWindowGeometry, AnchoredControlsFollowTheGrowingWindowAndComeBack) {
    WindowTestApp app;
    Window1 window;
    showAllPages(window);
    const QSize designedWindow = window.size();
    window.resize(designedWindow + QSize(100, 100));
    showAllPages(window);
    ASSERT_EQ(window.centralWidget()->size(), Window1::DesignedSize + QSize(100, 100));

    EXPECT_EQ(describe(rectInContent(window, window.FileList)), describe(QRect(20, 20, 825, 338)));
    EXPECT_EQ(describe(rectInContent(window, window.ProcInfo)), describe(QRect(20, 361, 786, 20)));
    EXPECT_EQ(describe(rectInContent(window, window.lblVersion)), describe(QRect(809, 361, 36, 20)));
    EXPECT_EQ(describe(rectInContent(window, window.TabPanel1)), describe(QRect(20, 380, 825, 340)));
    EXPECT_EQ(describe(rectInContent(window, window.EditOwnTags)), describe(QRect(40, 418, 785, 282)));
    EXPECT_EQ(describe(rectInContent(window, window.EditCaption)), describe(QRect(218, 429, 359, 22)));
    EXPECT_EQ(describe(rectInContent(window, window.LensApertureFMax)), describe(QRect(549, 645, 90, 22)));

    // The column shares are taken of the viewport, the part inside the frame that the columns
    // fill. One pixel of tolerance covers the rounding to whole pixels.
    const int listWidth = window.EditOwnTags->viewport()->width();
    EXPECT_NEAR(window.EditOwnTags->header()->sectionSize(0), listWidth * 0.48, 1.0);
    EXPECT_NEAR(window.EditOwnTags->header()->sectionSize(1), listWidth * 0.04, 1.0);

    window.resize(designedWindow);
    showAllPages(window);
    for (const ExpectedControl& control : expectedControls(window)) {
        SCOPED_TRACE(control.name);
        // The toolbar's row in the table carries an empty QRect, which is null, so its place is
        // not compared.
        if (!control.designed.isNull()) {
            EXPECT_EQ(describe(rectInContent(window, control.member)), describe(control.designed));
        }
    }
}
