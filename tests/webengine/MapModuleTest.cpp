// The program's entry as a process of its own (tests/probe) opens the map through the Geotag... button,
// as a user does: Qt WebEngine comes into the process only then, from the map viewer's module, and the
// map draws, in the build and in an installation.

#include "app/App.h"
#include "support/EntryProbeRun.h"
#include "support/FakeTools.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

constexpr int kPatienceMs = 110000; // the engine starts slowly on a busy machine

const QStringList kEngineOnlyWithTheMap = {QStringLiteral("webengine before the map: no"),
                                           QStringLiteral("map drawn: yes"),
                                           QStringLiteral("webengine after the map: yes")};

QString closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QString::number(port);
}

class MapModule : public ::testing::Test {
  protected:
    // A quick stand-in for ExifTool's tag listing, which the opening runs.
    void SetUp() override {
        ASSERT_TRUE(fake_tools::writeQuickTagListing(tools));
        env.setVariable("PATH", tools.toUtf8());
    }

    // The lines the probe printed about the map.
    QStringList openMap(const QString& probe, QProcessEnvironment extra) {
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        extra.insert(QStringLiteral("KESTROLA_PROBE_OPEN_MAP"), QStringLiteral("1"));
        // Every request of the engine goes to a closed port on this machine: no tiles, no address.
        extra.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                     QStringLiteral("--proxy-server=127.0.0.1:") + closedPort());
        const ProbeRun run = runEntryProbe(probe, {}, extra, env.root(), kPatienceMs);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        return run.lines.filter(QStringLiteral("map"));
    }

    // Installs the program under a new prefix, with the probe beside the installed program; returns
    // the prefix.
    QString install() {
        const QString prefix = env.folder(QStringLiteral("installed"));
        QProcess install;
        install.start(QStringLiteral(KESTROLA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(KESTROLA_BUILD_DIR),
                       QStringLiteral("--prefix"), prefix});
        EXPECT_TRUE(install.waitForFinished(kPatienceMs));
        EXPECT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
        EXPECT_TRUE(QFile::exists(prefix + QStringLiteral("/bin/kestrola")));
        EXPECT_TRUE(QFile::exists(prefix + kInstalledModule));
        EXPECT_TRUE(QFile::copy(QStringLiteral(KESTROLA_ENTRY_PROBE), prefix + kInstalledProbe));
        return prefix;
    }

    static inline const QString kInstalledModule = QStringLiteral("/lib/kestrola/libkestrola_webengine.so");
    static inline const QString kInstalledProbe = QStringLiteral("/bin/kestrola_entry_probe");

    TestEnvironment env;
    const QString tools = env.folder(QStringLiteral("tools"));
};

} // namespace

TEST_F(MapModule, QtWebEngineIsMappedOnlyOnceTheMapOpensAndTheMapDraws) {
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("KESTROLA_PROBE_MAP_MODULE"), QStringLiteral(KESTROLA_MAP_VIEWER_MODULE));
    extra.insert(QStringLiteral("KESTROLA_PROBE_MAP_FOLDER"), QStringLiteral(KESTROLA_MAP_DIR));
    EXPECT_EQ(openMap(QStringLiteral(KESTROLA_ENTRY_PROBE), extra), kEngineOnlyWithTheMap);
}

// Installed, the program lies in bin, the module in lib/kestrola and the map page in share/kestrola/map;
// the probe, put beside the installed program, finds them as the program does.
TEST_F(MapModule, AnInstalledProgramFindsTheModuleAndTheMapFolder) {
    const QString prefix = install();
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(openMap(prefix + kInstalledProbe, {}), kEngineOnlyWithTheMap);
}

// With the module moved out of the installation, the map's message names both places the program
// looked for it: beside the program and in lib/kestrola.
TEST_F(MapModule, AnInstalledProgramWithoutTheModuleNamesWhereItLooked) {
    const QString prefix = install();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(
        QFile::rename(prefix + kInstalledModule,
                      QDir(env.folder(QStringLiteral("moved"))).filePath(QStringLiteral("module.so"))));

    const QStringList lines = openMap(prefix + kInstalledProbe, {});
    const QStringList messages = lines.filter(QRegularExpression(QStringLiteral("^message ")));
    ASSERT_EQ(messages.size(), 1) << lines.join(u'\n').toStdString();
    const QString message = messages[0];
    const QString installed = QFileInfo(prefix).canonicalFilePath();
    const QString lead = App::ltErrMapViewer().arg(QString()).replace(u'\n', QStringLiteral("\\n"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("message ") + lead)) << message.toStdString();
    for (const QString& place : {QStringLiteral("/bin/libkestrola_webengine.so"), kInstalledModule})
        EXPECT_TRUE(message.contains(installed + place)) << message.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("map drawn: no"))) << lines.join(u'\n').toStdString();
}
