// The main window keeps being painted during long batch runs: while ExifTool works on a file, and
// between the files of the rename and file-date passes. Real window, real ExifTool.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/PaintClock.h"
#include "support/TestEnvironment.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class RunResponsiveness : public ::testing::Test {
  protected:
    RunResponsiveness() {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.Preferences(PreferencesAction::Read); // the default order of date tags
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        window->show();
        for (QCheckBox* box :
             {window->CheckBoxOverwrite, window->CheckBoxPreserve, window->CheckBoxAutoFill,
              window->CheckBoxAutoFill1, window->CheckBoxRename, window->CheckBoxCreateDateFile,
              window->CheckBoxModifyDateFile, window->CheckBoxCreateDate})
            box->setChecked(false);
        window->EditOwnTags->clear();
    }

    QString photo(const QString& name) {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::makeJpeg(path));
        return path;
    }

    void listFiles(const QStringList& files) {
        app.theFiles = files;
        window->showFileList();
    }

    // Makes the run's ExifTool a stand-in that sleeps before each run of the real one.
    void useSleepingExiftool() {
        const QString tool = env.folder("tools") + "/exiftool";
        ASSERT_TRUE(fake_tools::writeSleepingExiftool(tool, sleeps, kSleepSeconds));
        app.pathToExiftool = u'"' + tool + u'"';
    }

    // The window was painted through each sleep of the stand-in, which ran `runs` times.
    void expectPaintedThroughEverySleep(const PaintClock& clock, qsizetype runs) {
        const QList<fake_tools::Stretch> slept = fake_tools::endedSleeps(sleeps);
        EXPECT_EQ(slept.size(), runs);
        for (qsizetype run = 0; run < slept.size(); ++run)
            EXPECT_LE(clock.longestGapWithin(slept[run].from, slept[run].to), kLongestGapMs)
                << "without a paint in the sleep of run " << run + 1;
    }

    // A wait that blocks the window leaves a whole sleep of the stand-in without a paint, however idle
    // the machine. A window that waits with its event loop turning is painted every 20 ms; a busy
    // machine delays a paint by a few hundred milliseconds at worst, far less than the gap allowed.
    static constexpr double kSleepSeconds = 3;
    static constexpr qint64 kLongestGapMs = 1500;

    TestEnvironment env{"Europe/Amsterdam"};
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
    QString sleeps = env.folder(QStringLiteral("tools")) + "/sleeps";
};

} // namespace

TEST_F(RunResponsiveness, WindowIsPaintedWhileExiftoolWorksOnAFile) {
    const QString path = photo("slow.jpg");
    useSleepingExiftool();
    listFiles({path});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    PaintClock clock(*window->ProcInfo);
    app.processBatch();

    EXPECT_EQ(exiftool_readback::readTags(path).value("IFD0:Artist"), "Ann");
    expectPaintedThroughEverySleep(clock, 1);
}

TEST_F(RunResponsiveness, EventsAreHandledBetweenTheFilesOfTheRenameAndFileDatePasses) {
    constexpr int kFiles = 4;
    QStringList files;
    for (int i = 1; i <= kFiles; ++i) {
        files << photo(QStringLiteral("IMG_%1.jpg").arg(i));
        ASSERT_TRUE(exiftool_readback::writeTags(
            files.last(), {QStringLiteral("-DateTimeOriginal=2021:03:0%1 10:00:00").arg(i)}));
    }
    listFiles(files);
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("Holiday")); // no token: no ExifTool run
    window->CheckBoxModifyDateFile->setChecked(true);

    // How far each pass had got whenever the event loop turned.
    QSet<int> renamedSeen;
    QSet<int> datedSeen;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        int renamed = 0;
        int dated = 0;
        for (const QString& entry : app.theFiles) {
            const QFileInfo file(entry);
            renamed += file.fileName().startsWith(QStringLiteral("Holiday"));
            dated += file.lastModified().date().year() == 2021;
        }
        if (app.isProcessing) {
            renamedSeen << renamed;
            datedSeen << dated;
        }
    });
    probe.start(0);
    app.processBatch();

    EXPECT_TRUE(QFileInfo::exists(folder + "/Holiday 3.jpg"));
    for (int done = 1; done < kFiles; ++done) {
        EXPECT_TRUE(renamedSeen.contains(done)) << "no turn after renaming file " << done;
        EXPECT_TRUE(datedSeen.contains(done)) << "no turn after dating file " << done;
    }
}

// Every ExifTool run of a run started by Process is waited for with the window painted: the IPTC
// storage read and the write of a Cyrillic caption, the rename pass's read of the date and the
// file-date pass's read.
TEST_F(RunResponsiveness, EveryToolWaitOfARunStartedByProcessPaints) {
    const QString path = photo("IMG_1.jpg");
    ASSERT_TRUE(
        exiftool_readback::writeTags(path, {QStringLiteral("-DateTimeOriginal=2021:03:15 10:00:00")}));
    useSleepingExiftool();
    listFiles({path});
    window->EditCaption->setText(QStringLiteral("Дом у моря"));
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%d-%n"));
    window->CheckBoxModifyDateFile->setChecked(true);

    PaintClock clock(*window->ProcInfo);
    QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);

    const QString renamed = folder + "/20210315-IMG_1.jpg";
    EXPECT_EQ(exiftool_readback::readTags(renamed).value("IPTC:Caption-Abstract"),
              QStringLiteral("Дом у моря"));
    EXPECT_EQ(QFileInfo(renamed).lastModified(), QDateTime(QDate(2021, 3, 15), QTime(10, 0)));
    expectPaintedThroughEverySleep(clock, 4); // storage read, write, rename read, file-date read
}
