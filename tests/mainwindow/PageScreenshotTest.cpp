#include "mainwindow/ListBox.h"
#include "mainwindow/WindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Saves a picture of the main window with each of its five pages shown, into the test's own folder
// and, when KESTROLA_SCREENSHOT_DIR names a folder, there too, for a person to look at.
TEST(PageScreenshots, EachPageIsDrawnAndSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString extraFolder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
    if (!extraFolder.isEmpty())
        QDir().mkpath(extraFolder);

    windowtest::WindowTestApp app;
    Window1 window;
    window.runControlOpenings();
    // A few rows, so that the pictures show how the lists draw them.
    for (const char* path : {"/home/user/Pictures/IMG_0001.JPG", "/home/user/Pictures/IMG_0002.JPG"})
        window.FileList->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(path)}));
    window.ProcInfo->setText(QStringLiteral("Number of files read : 2."));
    for (const char* tag : {"Artist", "Rating", ""})
        window.EditOwnTags->addTopLevelItem(
            new QTreeWidgetItem({QString::fromLatin1(tag), QStringLiteral("="), QString()}));
    window.show();
    const char* names[] = {"page1-general-info.png", "page2-dates-and-times.png",
                           "page3-keywords-and-geotags.png", "page4-camera.png", "page5-other-tags.png"};
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(names[page]);
        window.TabPanel1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QPixmap picture = window.grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), Window1::DesignedSize.width());
        EXPECT_GT(picture.height(), Window1::DesignedSize.height());
        const QString name = QString::fromLatin1(names[page]);
        EXPECT_TRUE(picture.save(folder.filePath(name)));
        EXPECT_TRUE(QFileInfo(folder.filePath(name)).size() > 0);
        if (!extraFolder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(extraFolder).filePath(name)));
        }
    }
}
