// The program's entry as a process of its own (tests/probe) opens the map through the Geotag... button,
// as a user does: Qt WebEngine comes into the process only then, from the map viewer's module, and the
// map draws, in the build and in an installation.

#include "support/EntryProbeRun.h"
#include "support/FakeTools.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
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
    const QString prefix = env.folder(QStringLiteral("installed"));
    QProcess install;
    install.start(QStringLiteral(KESTROLA_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(KESTROLA_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(kPatienceMs));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(prefix + QStringLiteral("/bin/kestrola")));
    ASSERT_TRUE(QFile::exists(prefix + QStringLiteral("/lib/kestrola/libkestrola_webengine.so")));
    const QString probe = prefix + QStringLiteral("/bin/kestrola_entry_probe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTROLA_ENTRY_PROBE), probe));

    EXPECT_EQ(openMap(probe, {}), kEngineOnlyWithTheMap);
}
