// The map viewer's module: where the program finds it, and what the map does when it cannot be loaded.
// The tests load no web engine: each module here is missing, no library, or lacks the entry.

#include "dialogs/MapViewerModule.h"
#include "app/App.h"
#include "dialogs/winGeodata.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/HtmlViewer.h"
#include "platform/HtmlViewerModule.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;
using platform::ModalSeam;

TEST(MapViewerModuleFile, IsFoundBesideTheBuiltAndTheInstalledProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString name = QLatin1String(mapviewer::kModuleFileName);
    for (const QString& folder : {QStringLiteral("/build"), QStringLiteral("/usr/lib/kestrola"),
                                  QStringLiteral("/usr/bin"), QStringLiteral("/elsewhere")})
        QDir().mkpath(root.path() + folder);
    QFile built(root.path() + QStringLiteral("/build/") + name);
    QFile installed(root.path() + QStringLiteral("/usr/lib/kestrola/") + name);
    ASSERT_TRUE(built.open(QIODevice::WriteOnly) && installed.open(QIODevice::WriteOnly));
    const QString base = QFileInfo(root.path()).canonicalFilePath();

    EXPECT_EQ(mapviewer::modulePathBeside(root.path() + QStringLiteral("/build")),
              base + QStringLiteral("/build/") + name);
    EXPECT_EQ(mapviewer::modulePathBeside(root.path() + QStringLiteral("/usr/bin")),
              base + QStringLiteral("/usr/lib/kestrola/") + name);
    // Nowhere: the file beside the program, which the map then names as missing.
    EXPECT_EQ(mapviewer::modulePathBeside(root.path() + QStringLiteral("/elsewhere")),
              root.path() + QStringLiteral("/elsewhere/") + name);
}

namespace {

class MapWithoutItsModule : public OpenedWindowTest {
  protected:
    void SetUp() override {
        OpenedWindowTest::SetUp();
        mapviewer::installModuleViewer();
        window->TabPanel1->setCurrentIndex(2);
    }
    void TearDown() override {
        platform::installHtmlViewerMaker(nullptr);
        OpenedWindowTest::TearDown();
    }

    // Opens the map with the module at `path`; the texts of the message boxes shown while it was open.
    QStringList openMapWithModule(const QString& path) {
        const auto module = mapviewer::overrideModulePathForTesting(path);
        QStringList shown;
        ModalSeam::queueAnswer([&](QDialog* dialog) {
            auto& map = *qobject_cast<winGeodata*>(dialog);
            ModalSeam::queueAnswer([&](QDialog* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box))
                    shown << message->text();
            });
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
            EXPECT_TRUE(map.isVisible()); // the map stays open until the user leaves it
            QTest::mouseClick(map.BtnCancel3, Qt::LeftButton);
        });
        QTest::mouseClick(window->btnGeotag, Qt::LeftButton);
        EXPECT_EQ(platform::SharedInstance<winGeodata>::openOrNull(), nullptr);
        return shown;
    }

    QTemporaryDir folder;
};

} // namespace

// Missing, no library, or a library without the entry: the map says so in a message, naming where it
// looked for a missing module and with the loader's own reason otherwise, and the program goes on; a
// later opening tries the module again.
TEST_F(MapWithoutItsModule, OpeningTheMapTellsWhyItCannotBeShown) {
    const QString missing = folder.path() + QStringLiteral("/libkestrola_webengine.so");
    const QString text = folder.path() + QStringLiteral("/text.so");
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly) && textFile.write(QByteArray(4096, 'x')) > 0);
    textFile.close();
    const QString withoutEntry =
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    ASSERT_TRUE(QFile::exists(withoutEntry));
    const struct {
        QString path;
        QString reason; // a part of the reason
    } cases[] = {
        {missing, App::ltErrMapViewerMissing().arg(missing)},
        {text, QStringLiteral("invalid ELF header")},
        {withoutEntry, QString::fromLatin1(platform::kHtmlViewerModuleEntry)},
    };
    const QString lead = App::ltErrMapViewer().arg(QString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (int opening = 0; opening < 2; ++opening) {
            const QStringList shown = openMapWithModule(c.path);
            ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
            EXPECT_TRUE(shown[0].startsWith(lead)) << shown[0].toStdString();
            EXPECT_TRUE(shown[0].contains(c.path)) << shown[0].toStdString();
            EXPECT_TRUE(shown[0].contains(c.reason)) << shown[0].toStdString();
        }
    }
    EXPECT_TRUE(window->isVisible());
}
