#include "dialogs/PrefsDialogTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

// Saves a picture of the preferences dialog with each of its pages shown, into the test's own folder
// and, when KESTROLA_SCREENSHOT_DIR names a folder, there too, for a person to look at.
TEST_F(PrefsDialogTest, EachPrefsPageIsDrawnAndSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString extraFolder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
    if (!extraFolder.isEmpty())
        QDir().mkpath(extraFolder);
    app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    app.pathToffmpeg = QStringLiteral("\"/usr/bin/ffmpeg\"");
    app.setOwnTags = {QStringLiteral("Artist"), QStringLiteral("Rating")};
    open();

    const char* names[] = {"prefs1-file-rename.png", "prefs2-other-settings.png", "prefs3-tags.png"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(names[page]);
        dialog->TabPanel1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QPixmap picture = dialog->grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), winPrefs::DesignedSize.width());
        EXPECT_GT(picture.height(), winPrefs::DesignedSize.height()); // the menu bar above
        const QString name = QString::fromLatin1(names[page]);
        EXPECT_TRUE(picture.save(folder.filePath(name)));
        EXPECT_GT(QFileInfo(folder.filePath(name)).size(), 0);
        if (!extraFolder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(extraFolder).filePath(name)));
        }
    }
}
