// The main window keeps being painted during long batch runs: while ExifTool works on a file, and
// between the files of the rename and file-date passes. Real window, real ExifTool.
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// When the status line was painted while a run was under way, asking for a repaint every 20 ms as
// a desktop uncovering the window would.
class PaintClock : public QObject {
  public:
    PaintClock(const App& app, QWidget& painted) : m_app(app), m_painted(painted) {
        m_painted.installEventFilter(this);
        QObject::connect(&m_asker, &QTimer::timeout, &m_painted, qOverload<>(&QWidget::update));
        m_asker.start(20);
        m_clock.start();
    }
    ~PaintClock() override { m_painted.removeEventFilter(this); }

    qint64 span() const { return m_paints.isEmpty() ? 0 : m_paints.last() - m_paints.first(); }
    qint64 longestGap() const {
        qint64 longest = 0;
        for (qsizetype i = 1; i < m_paints.size(); ++i)
            longest = std::max(longest, m_paints[i] - m_paints[i - 1]);
        return longest;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_painted && event->type() == QEvent::Paint && m_app.isProcessing)
            m_paints << m_clock.elapsed();
        return false;
    }

  private:
    const App& m_app;
    QWidget& m_painted;
    QTimer m_asker;
    QElapsedTimer m_clock;
    QList<qint64> m_paints;
};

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

    TestEnvironment env{"Europe/Amsterdam"};
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

TEST_F(RunResponsiveness, WindowIsPaintedWhileExiftoolWorksOnAFile) {
    const QString path = photo("slow.jpg");
    const QString tool = env.folder("tools") + "/exiftool";
    ASSERT_TRUE(fake_tools::writeScript(tool, "sleep 2\nexec /usr/bin/exiftool \"$@\"\n"));
    app.pathToExiftool = u'"' + tool + u'"';
    listFiles({path});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    PaintClock clock(app, *window->ProcInfo);
    app.processBatch();

    EXPECT_EQ(exiftool_readback::readTags(path).value("IFD0:Artist"), "Ann");
    EXPECT_GE(clock.span(), 1800); // painted through ExifTool's two seconds
    EXPECT_LE(clock.longestGap(), 300);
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
