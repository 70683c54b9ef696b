// Whole batch runs through App::processBatch on the real main window, with the real ExifTool.
#include "app/App.h"
#include "app/AppBatchHost.h"
#include "app/Message.h"
#include "app/Toolbar1.h"
#include "batch/BatchRun.h"
#include "batch/RunLog.h"
#include "mainwindow/Window1.h"
#include "platform/ExceptionGuard.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/RadioButton.h"
#include "platform/SharedInstance.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "support/EntryProbeRun.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/RawReadings.h"
#include "support/SmallFileSystem.h"
#include "support/TestEnvironment.h"
#include "support/TinyDng.h"
#include "support/TinyRaf.h"
#include "support/UserInput.h"
#include "support/WholeMessage.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using media_fixtures::fingerprint;
using platform::ModalSeam;

namespace {

// What the program looks like each time the run lets pending events through.
struct Sample {
    bool processing = false;
    bool waitCursor = false;
    bool noteShown = false;
    bool okShown = false;
    QString noteText;
    int selectedRow = -1;
    int topRow = -1;

    bool operator==(const Sample&) const = default;
};

class YieldProbe {
  public:
    YieldProbe(App& app, Window1& window, std::function<void(const Sample&)> onSample = {}) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, &app, &window, onSample] {
            const Sample sample = take(app, window);
            if (m_samples.isEmpty() || !(m_samples.last() == sample)) {
                m_samples << sample;
                if (onSample)
                    onSample(sample);
            }
        });
        m_timer.start(0); // due at every yield
    }

    const QList<Sample>& samples() const { return m_samples; }
    QList<int> selectedRows() const {
        QList<int> rows;
        for (const Sample& sample : m_samples)
            if (sample.selectedRow >= 0 && !rows.contains(sample.selectedRow))
                rows << sample.selectedRow;
        return rows;
    }

  private:
    static Sample take(App& app, Window1& window) {
        Sample sample;
        sample.processing = app.isProcessing;
        sample.waitCursor = app.waitCursorShown();
        if (Message* note = platform::SharedInstance<Message>::openOrNull()) {
            sample.noteShown = note->isVisible();
            sample.okShown = note->PushButton1->isVisible();
            sample.noteText = note->StaticText1->text();
        }
        ListBox* list = window.FileList;
        if (list->currentItem() && list->selectedItems().size() == 1)
            sample.selectedRow = list->indexOfTopLevelItem(list->currentItem());
        sample.topRow = list->indexAt(QPoint(2, 2)).row();
        return sample;
    }

    QTimer m_timer;
    QList<Sample> m_samples;
};

class ProcessBatch : public ::testing::Test {
  protected:
    ProcessBatch() {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        window->show();
        for (QCheckBox* box : {window->CheckBoxOverwrite, window->CheckBoxPreserve, window->CheckBoxAutoFill,
                               window->CheckBoxAutoFill1, window->CheckBoxRename,
                               window->CheckBoxCreateDateFile, window->CheckBoxModifyDateFile})
            box->setChecked(false);
        window->EditOwnTags->clear();
    }
    ~ProcessBatch() override { platform::setUnhandledErrorReporter({}); }

    void listFiles(const QStringList& files) {
        app.theFiles = files;
        window->showFileList();
    }

    QString photo(const QString& name) {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::makeJpeg(path));
        return path;
    }

    static QStringList logLines() {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(batch::RunLog::path(), lines));
        return lines;
    }

    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    void pressProcess() {
        QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    }

    static void setModified(const QString& path, const QString& localTime) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromString(localTime, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                     QFileDevice::FileModificationTime));
    }

    // The configuration folder, and so the run log, on a disk of its own that a test can fill; none
    // where no file system may be mounted.
    std::unique_ptr<SmallFileSystem> configOnASmallDisk(const QString& name) {
        const QString config = env.folder(name);
        auto disk = std::make_unique<SmallFileSystem>(config);
        if (!disk->mounted())
            return nullptr;
        env.setVariable("XDG_CONFIG_HOME", QFile::encodeName(config));
        return disk;
    }

    // Fills the disk once, at the turn of the list's row, before that file's write.
    std::unique_ptr<YieldProbe> fillAtTurnOf(const SmallFileSystem& disk, int row) {
        auto filled = std::make_shared<bool>(false);
        return std::make_unique<YieldProbe>(app, *window, [&disk, row, filled](const Sample& sample) {
            if (sample.selectedRow == row && !*filled) {
                disk.fill();
                *filled = true;
            }
        });
    }

    // Photos written in place with a keyword added by an own-tag row ("+=", to Keywords unless another tag is
    // named), which a second write would add again. An artist of 1000 characters makes a record of the log
    // longer than a page of the small disk.
    void appendTripInPlace(const QString& tag = QStringLiteral("Keywords")) {
        window->CheckBoxOverwrite->setChecked(true);
        window->EditArtist->setCurrentText(QString(1000, u'a'));
        app.exifTags = {tag.toLower()};
        auto* row = new QTreeWidgetItem(QStringList{tag, "+=", "trip"});
        row->setData(1, Qt::UserRole, QStringLiteral("+=")); // as the operator menu holds it
        window->EditOwnTags->addTopLevelItem(row);
    }

    // Process once more after the stop, with room on the disk: the files left in the list are written
    // without a message, and the list is emptied.
    void processAgainWithRoom(const SmallFileSystem& disk) {
        disk.makeRoom();
        const qsizetype shown = ModalSeam::showings().size();
        pressProcess();
        EXPECT_EQ(ModalSeam::showings().size(), shown);
        expectListEmptied();
    }

    static QString writtenLine(int files) {
        return QString::number(files) +
               " file(s) were written; they have left the list, so that Process does not write them again.\n";
    }

    static QString untouchedLine(int files, const QString& first) {
        return QString::number(files) + " file(s) were not touched and stay in the list, from " + first +
               " on.";
    }

    static QString stopLine(const QString& reason) {
        return "The run stopped, because its log " + batch::RunLog::path() + " cannot be written: " + reason +
               ".\n";
    }

    void expectRunEnded() {
        EXPECT_FALSE(app.isProcessing);
        EXPECT_FALSE(app.waitCursorShown());
        EXPECT_EQ(platform::SharedInstance<Message>::openOrNull(), nullptr);
    }

    void expectListEmptied() {
        EXPECT_TRUE(app.theFiles.isEmpty());
        ASSERT_EQ(window->FileList->topLevelItemCount(), 1);
        EXPECT_EQ(window->FileList->topLevelItem(0)->text(0), App::ltDragFiles());
    }

    TestEnvironment env;
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

TEST_F(ProcessBatch, WritesPhotosAndMovieCountsEveryEntryAndEmptiesTheList) {
    const QString first = photo("1 first 'q' & 100%.jpg");
    const QString second = photo("2 second.jpg");
    const QString movie = folder + "/3 clip.mp4";
    ASSERT_TRUE(media_fixtures::makeMp4(movie));
    const QString missing = folder + "/4 gone.jpg";
    const QString folderLikeAPhoto = env.folder("media/5 folder.jpg");
    listFiles({first, second, movie, missing, folderLikeAPhoto});

    window->EditCaption->setText(QStringLiteral(" Sea \"side\" & 100% "));
    window->EditArtist->setCurrentText(QStringLiteral("Ann O'Neil"));
    window->EditKeyword->setPlainText(QStringLiteral("sea; beach"));
    window->GeoLatitude->setText(QStringLiteral("-33,86882"));
    window->GeoLongitude->setText(QStringLiteral("151.20929"));
    window->GeoElevation->setText(QStringLiteral("-12"));
    app.exifTags = {QStringLiteral("label"), QStringLiteral("rating")};
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(QStringList{"Rating", "=", "4"}));
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(QStringList{"? Label", "=", "not written"}));

    // While the second file is under way the user ticks Overwrite (read for every file) and edits
    // the artist (read once, before the first file).
    YieldProbe probe(app, *window, [this](const Sample& sample) {
        if (sample.selectedRow == 1) {
            window->CheckBoxOverwrite->setChecked(true);
            window->EditArtist->setCurrentText(QStringLiteral("changed during the run"));
        }
    });
    app.processBatch();

    for (const QString& path : {first, second}) {
        const QJsonObject tags = exiftool_readback::readTags(path, {"-n"});
        EXPECT_EQ(tags.value("IPTC:Caption-Abstract"), "Sea \"side\" & 100%");
        EXPECT_EQ(tags.value("IFD0:Artist"), "Ann O'Neil");
        EXPECT_EQ(tags.value("IPTC:Keywords"), QJsonArray({"beach", "sea"}));
        EXPECT_EQ(tags.value("GPS:GPSLatitudeRef"), "S");
        EXPECT_EQ(tags.value("XMP-exif:GPSLongitude"), 151.20929);
        EXPECT_EQ(tags.value("Composite:GPSAltitude"), -12);
        EXPECT_EQ(tags.value("XMP-xmp:Rating"), 4);
        EXPECT_FALSE(tags.contains("XMP-xmp:Label"));
    }
    const QJsonObject movieTags = exiftool_readback::readTags(movie, {"-n"});
    EXPECT_EQ(movieTags.value("ItemList:Title"), "Sea \"side\" & 100%");
    EXPECT_EQ(movieTags.value("Keys:GPSCoordinates"), "-33.86882 151.20929 -12");
    EXPECT_TRUE(QFile::exists(first + "_original"));
    EXPECT_FALSE(QFile::exists(second + "_original"));
    EXPECT_FALSE(QFile::exists(movie + "_original"));

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 16) << lines.join('\n').toStdString();
    for (int file = 0; file < 3; ++file) {
        EXPECT_TRUE(lines[file * 4 + 1].startsWith("shellCmd : /usr/bin/exiftool -m -q -q -wm wcg "));
        EXPECT_EQ(lines[file * 4 + 2], "Shell error : 0");
        EXPECT_EQ(lines[file * 4 + 3], "Shell result : ");
    }
    EXPECT_TRUE(lines[9].contains("-api largefilesupport=1"));
    EXPECT_FALSE(lines[1].contains("largefilesupport")); // photos never
    EXPECT_FALSE(lines[5].contains("largefilesupport"));
    EXPECT_EQ(lines[13], "File not found : " + platform::Shell::quoteArgument(missing));
    EXPECT_EQ(lines[15], "Not a regular file : " + platform::Shell::quoteArgument(folderLikeAPhoto));

    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 5 file(s) processed. 2 of them failed; see the log: ~/.config/kst.log");
    expectListEmptied();
    expectRunEnded();
    EXPECT_TRUE(ModalSeam::showings().isEmpty());

    EXPECT_EQ(probe.selectedRows(), QList<int>({0, 1, 2, 3, 4}));
    for (const Sample& sample : probe.samples()) {
        EXPECT_TRUE(sample.processing);
        EXPECT_TRUE(sample.noteShown);
        EXPECT_FALSE(sample.okShown);
        EXPECT_EQ(sample.noteText, "Processing...");
        EXPECT_FALSE(sample.waitCursor); // the note shows the standard pointer
    }
}

TEST_F(ProcessBatch, NonImageNamedLikeAJpegIsLoggedAndReportedAsFailed) {
    const QString fake = folder + "/not a photo.jpg";
    ASSERT_TRUE(media_fixtures::writeFile(fake, "plain text\n"));
    listFiles({fake});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    YieldProbe probe(app, *window);
    app.processBatch();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("'") + fake + "'"));
    EXPECT_TRUE(lines[2].startsWith("Shell error : "));
    EXPECT_NE(lines[2], "Shell error : 0");
    EXPECT_TRUE(lines[3].startsWith("Shell result : Error: Not a valid JPG"));
    // Every file failed: said all the same, with the log to look in.
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 1 file(s) processed. 1 of them failed; see the log: ~/.config/kst.log");
    expectListEmptied();
    expectRunEnded();

    ASSERT_FALSE(probe.samples().isEmpty());
    for (const Sample& sample : probe.samples()) {
        EXPECT_TRUE(sample.processing);
        EXPECT_FALSE(sample.noteShown); // one listed file: no progress note
        EXPECT_TRUE(sample.waitCursor);
    }
}

TEST_F(ProcessBatch, FilesExiftoolRefusesAreCountedAsFailedBesideTheWrittenOnes) {
    const QString good = photo("good.jpg");
    const QString text = folder + "/text.jpg";
    ASSERT_TRUE(media_fixtures::writeFile(text, "plain text\n"));
    // ExifTool cannot make its temporary file beside a name this long.
    const QString longName = photo(QString(246, u'n') + ".jpg");
    const QString gone = folder + "/gone.jpg";
    const QString alsoGood = photo("also good.jpg");
    listFiles({good, text, longName, gone, alsoGood});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    app.processBatch();

    for (const QString& path : {good, alsoGood})
        EXPECT_EQ(exiftool_readback::readTags(path).value("IFD0:Artist"), "Ann");
    EXPECT_FALSE(exiftool_readback::readTags(longName).contains("IFD0:Artist"));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 18) << lines.join('\n').toStdString();
    QMap<QString, QString> exitCodes; // by the end of the logged command, the file's name
    for (int line = 1; line < lines.size(); ++line)
        if (lines[line].startsWith("shellCmd : "))
            exitCodes[lines[line].section(u'/', -1)] = lines[line + 1];
    EXPECT_EQ(exitCodes.size(), 4);
    EXPECT_TRUE(lines.contains("File not found : " + platform::Shell::quoteArgument(gone)));
    EXPECT_EQ(exitCodes.value("good.jpg"), "Shell error : 0");
    EXPECT_EQ(exitCodes.value("also good.jpg'"), "Shell error : 0");
    EXPECT_EQ(exitCodes.value("text.jpg"), "Shell error : 1");
    EXPECT_EQ(exitCodes.value(QFileInfo(longName).fileName()), "Shell error : 1");
    EXPECT_TRUE(lines.join(u'\n').contains("Error creating file"));
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 5 file(s) processed. 3 of them failed; see the log: ~/.config/kst.log");
    expectListEmptied();
    expectRunEnded();
    // For a person to look at the end of the run.
    if (const QString shots = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        EXPECT_TRUE(window->grab().save(QDir(shots).filePath("run-end-with-failures.png")));
    }
}

TEST_F(ProcessBatch, AKilledWriteKeepsItsTemporaryFileTheFilesNameAndDateAndTellsWhichCopyIsWhole) {
    app.Preferences(PreferencesAction::Read); // the default order of date tags
    const QString partial = photo("1 partial.jpg");
    const QString cut = photo("2 cut.jpg");
    const QString whole = photo("3 whole.jpg");
    const QString leftover = photo("4 leftover.jpg");
    for (const QString& path : {partial, cut, whole, leftover}) {
        ASSERT_TRUE(exiftool_readback::writeTags(path, {"-DateTimeOriginal=2024:05:12 14:30:22"}));
        setModified(path, "2020-01-01 10:00:00");
    }
    // The temporary file of an earlier run, beside its file.
    ASSERT_TRUE(media_fixtures::writeFile(leftover + "_exiftool_tmp", "an earlier run's copy"));
    // Stands in for an ExifTool killed part-way through a write: while it wrote partial.jpg's
    // temporary file, and while it put cut.jpg's complete temporary file back in place. Other files,
    // and every read, go to the real ExifTool.
    const QString tool = env.folder("tools") + "/exiftool";
    ASSERT_TRUE(fake_tools::writeScript(tool, "for last; do :; done\n"
                                              "case \" $* \" in *\" -wm \"*)\n"
                                              "  case \"$last\" in\n"
                                              "  *partial.jpg)\n"
                                              "    head -c 100 \"$last\" > \"${last}_exiftool_tmp\"\n"
                                              "    kill -KILL $$;;\n"
                                              "  *cut.jpg)\n"
                                              "    cp \"$last\" \"${last}_exiftool_tmp\"\n"
                                              "    head -c 100 \"${last}_exiftool_tmp\" > \"$last\"\n"
                                              "    kill -KILL $$;;\n"
                                              "  esac;;\n"
                                              "esac\n"
                                              "exec /usr/bin/exiftool \"$@\"\n"));
    app.pathToExiftool = u'"' + tool + u'"';
    const QByteArray partialBefore = fingerprint(partial);
    const QByteArray complete = contentOf(cut);
    listFiles({partial, cut, whole, leftover});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    window->CheckBoxOverwrite->setChecked(true);
    window->CheckBoxModifyDateFile->setChecked(true);
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%d-%n"));
    const QDateTime runStart = QDateTime::currentDateTime().addSecs(-1);

    pressProcess();

    // The failed files keep their names beside their temporary files, and no date of the pass.
    EXPECT_EQ(fingerprint(partial), partialBefore);
    EXPECT_EQ(QFileInfo(partial + "_exiftool_tmp").size(), 100);
    EXPECT_GE(QFileInfo(partial + "_exiftool_tmp").lastModified(), runStart); // no copy to put back
    ASSERT_TRUE(QFile::exists(cut + "_exiftool_tmp")); // kept: it is the only whole copy
    EXPECT_EQ(contentOf(cut + "_exiftool_tmp"), complete);
    // Moved back, the whole copy puts back the file's time from before the run too.
    EXPECT_EQ(QFileInfo(cut + "_exiftool_tmp").lastModified().toString("yyyy-MM-dd HH:mm:ss"),
              "2020-01-01 10:00:00");
    EXPECT_EQ(QFileInfo(cut).size(), 100);
    EXPECT_GE(QFileInfo(cut).lastModified(), runStart);
    const QString wholeRenamed = folder + "/20240512-3 whole.jpg";
    EXPECT_EQ(exiftool_readback::readTags(wholeRenamed).value("IFD0:Artist"), "Ann");
    EXPECT_EQ(QFileInfo(wholeRenamed).lastModified().toString("yyyy-MM-dd HH:mm:ss"), "2024-05-12 14:30:22");
    EXPECT_EQ(contentOf(leftover + "_exiftool_tmp"), "an earlier run's copy");
    EXPECT_TRUE(QFile::exists(leftover));

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 19) << lines.join('\n').toStdString();
    for (int record : {0, 5}) {
        EXPECT_EQ(lines[record + 2], "Shell error : -1");
        EXPECT_EQ(lines[record + 3], "Shell result : ExifTool was ended by a signal before it finished.");
    }
    EXPECT_EQ(lines[4],
              "The file is unchanged and whole; ExifTool's temporary file beside it may be incomplete: " +
                  partial + "_exiftool_tmp");
    EXPECT_EQ(lines[9], "The file was changed part-way and may be cut short or missing; ExifTool's temporary "
                        "file is the whole copy: " +
                            cut + "_exiftool_tmp");
    EXPECT_EQ(lines[10], "The temporary file was given the file's modification time from before the run: "
                         "2020-01-01 10:00:00");
    // ExifTool refused to write over the earlier run's temporary file, which may be a whole copy: the
    // log leaves it to ExifTool's own word.
    EXPECT_EQ(lines[17], "Shell error : 1");
    EXPECT_TRUE(lines[18].startsWith("Shell result : Error: Temporary file already exists"))
        << lines[18].toStdString();
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 4 file(s) processed. 3 of them failed; see the log: ~/.config/kst.log");
    expectRunEnded();
}

TEST_F(ProcessBatch, ListedFilesGoneAtTheirTurnCountAsFailedWithALogRecord) {
    const QString first = photo("a.jpg");
    const QString second = photo("b.jpg");
    const QString deleted = photo("c.jpg");
    const QString moved = photo("d.jpg");
    const QString movedTo = env.folder("elsewhere") + "/d.jpg";
    const QString last = photo("e.jpg");
    listFiles({first, second, deleted, moved, last});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    YieldProbe probe(app, *window, [&](const Sample& sample) {
        if (sample.selectedRow == 1) { // while the second file is under way
            QFile::remove(deleted);
            QFile::rename(moved, movedTo);
        }
    });
    ASSERT_TRUE(QFile::exists(moved));
    const QByteArray movedBefore = contentOf(moved);

    pressProcess();

    ASSERT_FALSE(QFile::exists(moved));
    for (const QString& path : {first, second, last})
        EXPECT_EQ(exiftool_readback::readTags(path).value("IFD0:Artist"), "Ann");
    EXPECT_EQ(contentOf(movedTo), movedBefore); // not followed to its new place
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 5 file(s) processed. 2 of them failed; see the log: ~/.config/kst.log");
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 16) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[9], "File not found : " + platform::Shell::quoteArgument(deleted));
    EXPECT_EQ(lines[11], "File not found : " + platform::Shell::quoteArgument(moved));
    EXPECT_TRUE(lines[13].endsWith("e.jpg"));
    expectListEmptied();
    expectRunEnded();
}

// A listed file whose place a folder or a pipe has taken by its turn counts as failed with a log
// record, and no ExifTool run is given its path: not the IPTC read made for the file before it,
// nor the rename and file-date passes. ExifTool would read a folder's files; a pipe or a device is
// never handed to it.
TEST_F(ProcessBatch, ListedFilesNoLongerRegularFilesAtTheirTurnCountAsFailedWithALogRecord) {
    app.Preferences(PreferencesAction::Read); // the default order of date tags
    QStringList files;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) {
        files << photo(name);
        ASSERT_TRUE(exiftool_readback::writeTags(files.last(), {"-DateTimeOriginal=2024:05:12 14:30:22"}));
    }
    const QString tool = env.folder("tools") + "/exiftool";
    const QString calls = env.folder("tools") + "/calls";
    ASSERT_TRUE(fake_tools::writeScript(tool, "printf '%s\\n' \"$*\" >> '" + calls.toUtf8() +
                                                  "'\nexec /usr/bin/exiftool \"$@\"\n"));
    app.pathToExiftool = u'"' + tool + u'"';
    listFiles(files);
    const auto replaceByPipe = [](const QString& path) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    };
    ASSERT_TRUE(QFile::remove(files[1]));
    ASSERT_TRUE(QDir().mkpath(files[1] + "/inside.jpg"));
    replaceByPipe(files[2]);
    YieldProbe probe(app, *window, [&](const Sample& sample) {
        if (sample.selectedRow == 0 && QFileInfo(files[3]).isFile()) // after the run read the files ahead
            replaceByPipe(files[3]);
    });
    window->EditCaption->setText(QStringLiteral("Café")); // beyond ASCII: the IPTC storage is read
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%d-%n"));
    window->CheckBoxModifyDateFile->setChecked(true);

    pressProcess();

    for (const QString& path : {folder + "/20240512-a.jpg", folder + "/20240512-e.jpg"}) {
        EXPECT_EQ(exiftool_readback::readTags(path).value("IPTC:Caption-Abstract"), "Café");
        EXPECT_EQ(QFileInfo(path).lastModified().toString("yyyy-MM-dd HH:mm:ss"), "2024-05-12 14:30:22");
    }
    EXPECT_TRUE(QFileInfo(files[1]).isDir());
    for (const QString& pipe : {files[2], files[3]})
        EXPECT_FALSE(QFileInfo(pipe).isFile() || QFileInfo(pipe).isDir()) << pipe.toStdString();
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 14) << lines.join('\n').toStdString();
    for (int file : {1, 2, 3})
        EXPECT_EQ(lines[file * 2 + 3], "Not a regular file : " + platform::Shell::quoteArgument(files[file]));
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 5 file(s) processed. 3 of them failed; see the log: ~/.config/kst.log");
    QStringList commands;
    ASSERT_TRUE(platform::readLines(calls, commands));
    EXPECT_EQ(commands.size(), 7) << commands.join('\n').toStdString(); // a read, 2 writes, 4 for the passes
    for (const QString& command : commands)
        for (int file : {1, 2, 3})
            EXPECT_FALSE(command.contains(files[file])) << command.toStdString();
    expectListEmptied();
    expectRunEnded();
}

// The end line of a run with a failed file sends the user to the log; a Process with nothing listed
// keeps that log as it is.
TEST_F(ProcessBatch, AProcessWithNothingListedLeavesTheLastRunsLog) {
    const QString fake = folder + "/not a photo.jpg";
    ASSERT_TRUE(media_fixtures::writeFile(fake, "plain text\n"));
    listFiles({fake});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    pressProcess();
    const QString endLine = window->ProcInfo->text();
    ASSERT_EQ(endLine,
              "Processing finished. 1 file(s) processed. 1 of them failed; see the log: ~/.config/kst.log");
    const QStringList failedRun = logLines();
    ASSERT_EQ(failedRun.size(), 4);

    ASSERT_TRUE(app.theFiles.isEmpty());
    pressProcess();

    EXPECT_EQ(logLines(), failedRun);
    EXPECT_EQ(window->ProcInfo->text(), endLine);
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    expectListEmptied();
    expectRunEnded();

    // A listed file that is gone by the run is still a run: its log is made anew.
    ASSERT_TRUE(QFile::remove(fake));
    listFiles({fake});
    pressProcess();
    const QStringList goneRun = logLines();
    ASSERT_EQ(goneRun.size(), 2);
    EXPECT_EQ(goneRun[1], "File not found : " + platform::Shell::quoteArgument(fake));
}

TEST_F(ProcessBatch, RunWithNothingToWriteTouchesNoFileAndReportsNothing) {
    const QString path = photo("untouched.jpg");
    const QByteArray before = fingerprint(path);
    listFiles({path});
    const QString readReport = window->ProcInfo->text();
    window->EditArtist->setCurrentText(QStringLiteral("   "));
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(QStringList{"NotWritable", "=", "1"}));

    app.processBatch();

    EXPECT_EQ(fingerprint(path), before);
    EXPECT_FALSE(QFile::exists(path + "_original"));
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(window->ProcInfo->text(), readReport);
    expectListEmptied();
    expectRunEnded();
}

using raw_readings::dcrawCamera;

// ExifTool warns never to strip a maker's raw file: the raw tools find the camera in the metadata
// that a removal takes away. In both removal modes the RAF keeps its bytes and its date, the log says
// why, and the end line counts it apart from failed files, while the JPEG and the DNG of the same run are
// stripped. Without a removal the RAF is written as any file.
TEST_F(ProcessBatch, ARemovalLeavesACameraRawFileAsItWasAndStripsTheOtherFiles) {
    const QString stripped = folder + "/stripped by ExifTool.raf";
    ASSERT_TRUE(tinyraf::write(stripped));
    ASSERT_EQ(dcrawCamera(stripped), "Fujifilm X100");
    ASSERT_TRUE(exiftool_readback::writeTags(stripped, {"-all="}));
    ASSERT_EQ(dcrawCamera(stripped), "") << "the fixture shows what a removal does to a raw file";

    for (const int removal : {1, 2}) {
        SCOPED_TRACE(removal);
        const QString raf = folder + QStringLiteral("/%1 camera.raf").arg(removal);
        ASSERT_TRUE(tinyraf::write(raf));
        setModified(raf, "2020-01-01 10:00:00");
        const QString jpeg = photo(QStringLiteral("%1 photo.jpg").arg(removal));
        const QString dng = folder + QStringLiteral("/%1 camera.dng").arg(removal);
        ASSERT_TRUE(tinydng::write(dng));
        for (const QString& path : {jpeg, dng})
            ASSERT_TRUE(exiftool_readback::writeTags(path, {"-Artist=Ann", "-XMP-dc:Title=Sea"}));
        const QByteArray before = fingerprint(raf);
        listFiles({raf, jpeg, dng});
        ASSERT_TRUE(clickListRow(window->PopupMenuRemove, removal));

        pressProcess();

        EXPECT_EQ(fingerprint(raf), before);
        EXPECT_EQ(dcrawCamera(raf), "Fujifilm X100");
        const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles({jpeg, dng});
        EXPECT_FALSE(tags.value(jpeg).contains("IFD0:Artist")); // a DNG keeps its first directory
        for (const QString& path : {jpeg, dng})
            EXPECT_FALSE(tags.value(path).contains("XMP-dc:Title")) << path.toStdString();
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 10) << lines.join('\n').toStdString();
        const QString removed = removal == 1 ? "the EXIF, IPTC and XMP tags" : "all tags";
        EXPECT_EQ(
            lines.filter(".raf"),
            QStringList{"Raw file not stripped : " + platform::Shell::quoteArgument(raf) + " : removing " +
                        removed +
                        " from a camera raw file other than DNG destroys what raw converters need to read "
                        "the picture; the file was left as it was."});
        EXPECT_EQ(lines.filter("Shell error : 0").size(), 2);
        EXPECT_EQ(
            window->ProcInfo->text(),
            "Processing finished. 3 file(s) processed. 1 of them kept what a camera raw file must keep; see "
            "the log: ~/.config/kst.log");
        expectListEmptied();
    }

    ASSERT_TRUE(clickListRow(window->PopupMenuRemove, 0));
    const QString raf = folder + "/written.raf";
    ASSERT_TRUE(tinyraf::write(raf));
    listFiles({raf});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    pressProcess();
    EXPECT_EQ(exiftool_readback::readTags(raf).value("IFD0:Artist"), "Ann");
    EXPECT_EQ(dcrawCamera(raf), "Fujifilm X100");
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 1 file(s) processed.");
}

// Raw converters and ExifTool tell a camera maker's raw file by its Make and Model, and ExifTool's FAQ
// warns not to change them. A make and model from the Camera page or from own-tag rows go into the
// JPEG and the DNG (whose camera the raw tools then name so) but not into the RAF, which gets the other
// tags as they do; its log record, before ExifTool's, says why, and the end line counts it apart from
// failed files.
TEST_F(ProcessBatch, ACameraRawFileKeepsItsMakeAndModelAndGetsTheOtherTags) {
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* lensMake; // asked beside the camera, or empty
    };
    const Case cases[] = {
        {"camera page",
         [this] {
             window->CameraMake->setCurrentText(QStringLiteral("TypedMake"));
             window->CameraModel->setCurrentText(QStringLiteral("TypedModel"));
             window->LensMake->setCurrentText(QStringLiteral("LensCo"));
         },
         "LensCo"},
        {"own tags",
         [this] {
             app.exifTags = {QStringLiteral("make"), QStringLiteral("model")};
             for (const char* row : {"MAKE", "model"})
                 window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(
                     QStringList{row, "=", QStringLiteral("Typed") + (row[0] == 'M' ? "Make" : "Model")}));
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString raf = folder + "/" + c.name + " camera.raf";
        ASSERT_TRUE(tinyraf::write(raf));
        const QString jpeg = photo(QString::fromUtf8(c.name) + " photo.jpg");
        const QString dng = folder + "/" + c.name + " camera.dng";
        ASSERT_TRUE(tinydng::write(dng));
        listFiles({raf, jpeg, dng});
        window->CheckBoxOverwrite->setChecked(true);
        window->EditArtist->setCurrentText(QStringLiteral("Ann"));
        c.ask();

        pressProcess();

        EXPECT_EQ(dcrawCamera(raf), "Fujifilm X100");
        EXPECT_EQ(dcrawCamera(dng), "TypedMake TypedModel");
        const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles({raf, jpeg, dng});
        EXPECT_EQ(tags.value(raf).value("IFD0:Make"), "FUJIFILM");
        EXPECT_EQ(tags.value(raf).value("IFD0:Model"), "FinePix X100");
        EXPECT_FALSE(tags.value(raf).contains("IFD0:CameraLabel"));
        for (const QString& path : {raf, jpeg, dng}) {
            EXPECT_EQ(tags.value(path).value("IFD0:Artist"), "Ann") << path.toStdString();
            if (*c.lensMake) {
                EXPECT_EQ(tags.value(path).value("ExifIFD:LensMake"), c.lensMake) << path.toStdString();
            }
        }
        for (const QString& path : {jpeg, dng}) {
            EXPECT_EQ(tags.value(path).value("IFD0:Make"), "TypedMake") << path.toStdString();
            EXPECT_EQ(tags.value(path).value("IFD0:Model"), "TypedModel") << path.toStdString();
        }
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 14) << lines.join('\n').toStdString();
        // The list shows the files by name: the RAF's turn follows the DNG's.
        EXPECT_EQ(lines[5], "Make and Model not written : " + platform::Shell::quoteArgument(raf) +
                                " : raw converters and ExifTool read a camera raw file other than DNG by its "
                                "own Make and Model, so it keeps them; ExifTool writes the other tags asked "
                                "for.");
        EXPECT_TRUE(lines[7].startsWith("shellCmd : ") &&
                    lines[7].endsWith(platform::Shell::quoteArgument(raf)))
            << lines[7].toStdString();
        EXPECT_EQ(lines.filter("Shell error : 0").size(), 3);
        EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 3 file(s) processed. 1 of them kept what a "
                                            "camera raw file must keep; see the log: ~/.config/kst.log");
        expectListEmptied();
        window->EditOwnTags->clear();
        for (ComboBox* field : {window->CameraMake, window->CameraModel, window->LensMake})
            field->setCurrentText(QString());
    }
}

// A camera raw file for which nothing but its Make and Model is asked is not given to ExifTool: it
// keeps its bytes and its date, with a record that says so, and the end line counts it apart from failed
// files.
TEST_F(ProcessBatch, ACameraRawFileAskedForNothingButMakeAndModelIsLeftAsItWas) {
    // The raw picture under the names of several makers' raw types: the type is judged by the name.
    QStringList raws;
    for (const char* name : {"camera.raf", "camera.NEF", "camera.cr2", "camera.rw2", "camera.orf_original"})
        raws << folder + "/" + name;
    QHash<QString, QByteArray> before;
    for (const QString& raw : raws) {
        ASSERT_TRUE(tinyraf::write(raw));
        setModified(raw, "2020-01-01 10:00:00");
        before.insert(raw, fingerprint(raw));
    }
    const QString jpeg = photo("photo.jpg");
    listFiles(raws + QStringList{jpeg});
    window->CameraMake->setCurrentText(QStringLiteral("TypedMake"));
    window->CameraModel->setCurrentText(QStringLiteral("TypedModel"));

    pressProcess();

    for (const QString& raw : raws)
        EXPECT_EQ(fingerprint(raw), before.value(raw)) << raw.toStdString();
    EXPECT_EQ(exiftool_readback::readTags(jpeg).value("IFD0:Model"), "TypedModel");
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2 * raws.size() + 4) << lines.join('\n').toStdString();
    QStringList records, expected; // the list shows the files in its own order
    for (qsizetype index = 0; index < raws.size(); ++index) {
        records << lines[2 * index + 1];
        expected << "Make and Model not written : " + platform::Shell::quoteArgument(raws[index]) +
                        " : raw converters and ExifTool read a camera raw file other than DNG by its own "
                        "Make and Model, so it keeps them; no other tag was asked for, so ExifTool does "
                        "not run for it.";
    }
    records.sort();
    expected.sort();
    EXPECT_EQ(records, expected);
    EXPECT_TRUE(lines[2 * raws.size() + 1].endsWith(platform::Shell::quoteArgument(jpeg)));
    EXPECT_EQ(window->ProcInfo->text(),
              QStringLiteral("Processing finished. %1 file(s) processed. %2 of them kept what a camera raw "
                             "file must keep; see the log: ~/.config/kst.log")
                  .arg(raws.size() + 1)
                  .arg(raws.size()));
    expectListEmptied();
}

// Two names of one raw file (hard links), written in place: ExifTool writes it once, and each name
// keeps the make and model, says so in the log and is counted in the end line.
TEST_F(ProcessBatch, EachNameOfARawFileWrittenOnceTellsThatItKeptItsMakeAndModel) {
    QDir(folder).mkdir("b");
    const QString raf = folder + "/a.raf";
    const QString rafAgain = folder + "/b/a.raf";
    ASSERT_TRUE(tinyraf::write(raf));
    ASSERT_EQ(::link(QFile::encodeName(raf), QFile::encodeName(rafAgain)), 0);
    listFiles({raf, rafAgain});
    window->CheckBoxOverwrite->setChecked(true);
    window->CameraMake->setCurrentText(QStringLiteral("TypedMake"));
    window->EditKeyword->setPlainText(QStringLiteral("trip"));
    window->RadioAppend->setChecked(true);

    pressProcess();

    const QJsonObject tags = exiftool_readback::readTags(rafAgain);
    EXPECT_EQ(tags.value("XMP-dc:Subject"), "trip");
    EXPECT_EQ(tags.value("IFD0:Make"), "FUJIFILM");
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 8) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("Make and Model not written : ").size(), 2);
    EXPECT_TRUE(
        lines[7].startsWith("Make and Model not written : " + platform::Shell::quoteArgument(rafAgain)));
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 2 file(s) processed. 2 of them kept what a camera "
              "raw file must keep; see the log: ~/.config/kst.log");
}

TEST_F(ProcessBatch, RunWithOnlyOwnTagsWritesThem) {
    const QString path = photo("own.jpg");
    listFiles({path});
    app.exifTags = {QStringLiteral("rating")};
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(QStringList{"Rating", "=", "3"}));

    app.processBatch();

    EXPECT_EQ(exiftool_readback::readTags(path, {"-n"}).value("XMP-xmp:Rating"), 3);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[2], "Shell error : 0");
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 1 file(s) processed.");
    expectRunEnded();
}

// An own-tag row on the keywords beside the keyword field on Append, on a photo whose keywords
// another program stored in Latin-1: ExifTool keeps the stored keywords, and they still read right
// beside the new Cyrillic one.
TEST_F(ProcessBatch, OwnKeywordsRowBesideAppendedKeywordsKeepsLatinOneKeywordsReadable) {
    const QString path = photo("latin.jpg");
    ASSERT_TRUE(exiftool_readback::writeTags(path, {"-IPTC:Keywords=Müller", "-IPTC:Keywords=Café"}));
    listFiles({path});
    app.exifTags = {QStringLiteral("keywords")};
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(QStringList{"Keywords", "=", "Дом"}));
    window->EditKeyword->setPlainText(QStringLiteral("sea"));
    window->RadioAppend->setChecked(true);

    QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);

    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 1 file(s) processed.");
    const QJsonObject tags = exiftool_readback::readTags(path, {"-IPTC:all"});
    EXPECT_EQ(tags.value("IPTC:Keywords"), QJsonValue(QJsonArray({"Müller", "Café", "Дом", "sea"})));
    EXPECT_EQ(tags.value("IPTC:CodedCharacterSet"), "UTF8");
    expectRunEnded();
}

// A photo whose IPTC is marked ISO 8859-1: a caption with €, — and “ ” (Windows Latin-1 has them,
// ISO 8859-1 has control codes in their place) turns its IPTC to UTF-8, and its own text stays readable.
TEST_F(ProcessBatch, CaptionBeyondIsoLatinOneTurnsIptcMarkedIsoLatinOneToUtf8) {
    const QString path = photo("iso.jpg");
    ASSERT_TRUE(exiftool_readback::writeTags(
        path, {"-IPTC:CodedCharacterSet=ESC . A", "-IPTC:City=Zürich", "-IPTC:Keywords=Müller"}));
    listFiles({path});
    window->EditCaption->setText(QStringLiteral("Preis 5€ — “gut”"));

    pressProcess();

    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 1 file(s) processed.");
    const QJsonObject tags = exiftool_readback::readTags(path, {"-IPTC:all"});
    EXPECT_EQ(tags.value("IPTC:CodedCharacterSet"), "UTF8");
    EXPECT_EQ(tags.value("IPTC:Caption-Abstract"), "Preis 5€ — “gut”");
    EXPECT_EQ(tags.value("IPTC:City"), "Zürich");
    EXPECT_EQ(tags.value("IPTC:Keywords"), "Müller");
    expectRunEnded();
}

TEST_F(ProcessBatch, GeotagThatIsNoPlainNumberStopsTheRunAtItsChecks) {
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    const QByteArray before = fingerprint(files[0]) + fingerprint(files[1]);
    listFiles(files);
    window->EditCaption->setText(QStringLiteral("caption"));
    window->GeoLatitude->setText(QStringLiteral("N52.1"));
    window->GeoLongitude->setText(QStringLiteral("6,2078"));
    window->GeoElevation->setText(QStringLiteral("12 м"));
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));

    app.processBatch();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(
        "Latitude is no plain number such as 52.1396 or -6,2078 : N52.1\n"
        "Elevation is no plain number such as 52.1396 or -6,2078 : 12 м"))
        << ModalSeam::showings()[0].text.toStdString();
    EXPECT_FALSE(ModalSeam::showings()[0].text.contains("Longitude"));
    EXPECT_EQ(fingerprint(files[0]) + fingerprint(files[1]), before);
    EXPECT_FALSE(QFile::exists(batch::RunLog::path()));
    EXPECT_EQ(app.theFiles, files);
    expectRunEnded();
}

TEST_F(ProcessBatch, ASecondRunWhileOneIsUnderWayDoesNothing) {
    const QString path = photo("busy.jpg");
    const QByteArray before = fingerprint(path);
    listFiles({path});
    window->EditCaption->setText(QStringLiteral("caption"));
    app.isProcessing = true; // as while a run lets events through

    app.processBatch();

    EXPECT_TRUE(app.isProcessing);
    EXPECT_EQ(fingerprint(path), before);
    EXPECT_FALSE(QFile::exists(batch::RunLog::path()));
    EXPECT_EQ(app.theFiles, QStringList{path});
}

namespace {

// A run whose date checks find two problems.
class RunWithBadDates : public batch::BatchRun {
  public:
    using BatchRun::BatchRun;

  protected:
    void checkDateFields(QString& checkMessages) override {
        checkMessages += QStringLiteral("Incorrect year : 20x4\rIncorrect month : 13 (1-12)\r");
    }
};

} // namespace

TEST_F(ProcessBatch, RunStoppedByItsChecksTouchesNoFileAndKeepsTheListAndTheLog) {
    ASSERT_TRUE(platform::writeLinesAtomically(batch::RunLog::path(), {"the previous run"}));
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    const QByteArray before = fingerprint(files[0]) + fingerprint(files[1]);
    listFiles(files);
    const QString readReport = window->ProcInfo->text();
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));

    AppBatchHost host(app);
    RunWithBadDates(*window, host).run();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    const ModalSeam::Showing& shown = ModalSeam::showings().first();
    EXPECT_TRUE(shown.answered);
    EXPECT_TRUE(shown.text.contains("Incorrect year : 20x4\nIncorrect month : 13 (1-12)"));
    EXPECT_EQ(fingerprint(files[0]) + fingerprint(files[1]), before);
    EXPECT_EQ(logLines(), QStringList{"the previous run"});
    EXPECT_EQ(app.theFiles, files);
    EXPECT_EQ(window->FileList->topLevelItemCount(), 2);
    EXPECT_EQ(window->ProcInfo->text(), readReport);
    expectRunEnded();
}

TEST_F(ProcessBatch, RunWhoseLogCannotBeCreatedCleansUpThenTellsTheUser) {
    ASSERT_TRUE(QDir().mkpath(batch::RunLog::path())); // a folder where the log should go
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    const QByteArray before = fingerprint(files[0]) + fingerprint(files[1]);
    listFiles(files);
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    QStringList unexpected;
    platform::setUnhandledErrorReporter([&](const QString& what) { unexpected << what; });
    struct State {
        bool processing, waitCursor;
    };
    std::optional<State> whenTold;
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        whenTold = State{app.isProcessing, app.waitCursorShown()};
        ModalSeam::pressButton(QStringLiteral("PushButton1"))(dialog);
    });
    YieldProbe probe(app, *window);

    app.processBatch();

    EXPECT_TRUE(unexpected.isEmpty());
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].className, "Message");
    // The progress note has made way: the report can be closed.
    EXPECT_TRUE(ModalSeam::showings()[0].buttons.contains("PushButton1"));
    EXPECT_EQ(ModalSeam::showings()[0].text,
              "The run stopped, because its log ~/.config/kst.log cannot be written: Is a directory.\n"
              "No file was written.\n"
              "2 file(s) were not touched and stay in the list, from " +
                  files[0] + " on.");
    ASSERT_TRUE(whenTold);
    EXPECT_FALSE(whenTold->processing);
    EXPECT_FALSE(whenTold->waitCursor);

    ASSERT_FALSE(probe.samples().isEmpty());
    EXPECT_TRUE(probe.samples().first().noteShown); // the note was up before the failure
    EXPECT_EQ(fingerprint(files[0]) + fingerprint(files[1]), before);
    EXPECT_EQ(app.theFiles, files);
    expectRunEnded();
}

// The disk of the configuration folder fills up part-way through a run: the run stops at the first
// record its log cannot take and says why, how far it came and what is left. The written files leave
// the list and the untouched ones stay, so that Process, once there is room again, writes each file
// once: no keyword is appended twice. The disk fills either before c's write, or while ExifTool
// writes c, so that only the record of its outcome finds no room: then c counts as written.
TEST_F(ProcessBatch, ARunWhoseLogFillsTheDiskStopsAndKeepsOnlyTheUntouchedFilesListed) {
    struct Case {
        const char* name;
        bool duringTheWrite;
        int written;
        int logLines; // whole records and, when the outcome found no room, c's command
    };
    for (const Case& when :
         {Case{"before the write of c", false, 2, 8}, Case{"while ExifTool writes c", true, 3, 10}}) {
        SCOPED_TRACE(when.name);
        const auto disk = configOnASmallDisk(QString::fromUtf8(when.name) + " config");
        if (!disk)
            GTEST_SKIP() << "no right to mount a file system here";
        const QString media = env.folder(QString::fromUtf8(when.name));
        QStringList files;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
            files << media + u'/' + name;
            ASSERT_TRUE(media_fixtures::makeJpeg(files.last()));
        }
        // Fills the disk after writing c, and tells more than a page of the disk takes.
        const QString tool = media + "/exiftool";
        ASSERT_TRUE(fake_tools::writeScript(tool, "for last; do :; done\n"
                                                  "/usr/bin/exiftool \"$@\" || exit\n"
                                                  "case \"$last\" in *c.jpg)\n"
                                                  "  head -c 100000 /dev/zero > '" +
                                                      QFile::encodeName(disk->filler()) +
                                                      "'\n"
                                                      "  head -c 5000 /dev/zero | tr '\\0' w;;\n"
                                                      "esac\n"));
        app.pathToExiftool = u'"' + (when.duringTheWrite ? tool : QStringLiteral("/usr/bin/exiftool")) + u'"';
        listFiles(files);
        // A record of the log is longer than a page of the small disk: each one needs room of its own.
        window->EditArtist->setCurrentText(QString(1000, u'a'));
        window->EditKeyword->setPlainText(QStringLiteral("trip"));
        window->RadioAppend->setChecked(true);
        window->CheckBoxRename->setChecked(true);
        window->EditDocname->setCurrentText(QStringLiteral("%n-x"));
        QList<QByteArray> untouched;
        for (qsizetype file = when.written; file < files.size(); ++file)
            untouched << fingerprint(files[file]);
        YieldProbe probe(app, *window, [&](const Sample& sample) {
            if (sample.selectedRow == 2 && !when.duringTheWrite) // at c's turn, before its write
                disk->fill();
        });
        ModalSeam::reset();

        pressProcess();

        for (qsizetype file = 0; file < files.size(); ++file) {
            if (file < when.written)
                EXPECT_EQ(exiftool_readback::readTags(files[file]).value("IPTC:Keywords"), "trip") << file;
            else
                EXPECT_EQ(fingerprint(files[file]), untouched[file - when.written]) << file;
        }
        ASSERT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_EQ(ModalSeam::showings()[0].text,
                  "The run stopped, because its log " + batch::RunLog::path() +
                      " cannot be written: No space left on device.\n" + QString::number(when.written) +
                      " file(s) were written; they have left the list, so that Process does not write them "
                      "again.\n" +
                      QString::number(files.size() - when.written) +
                      " file(s) were not touched and stay in the list, from " + files[when.written] +
                      " on.\n"
                      "No file was renamed and no file date was set.");
        EXPECT_EQ(app.theFiles, files.mid(when.written));
        EXPECT_EQ(window->FileList->topLevelItemCount(), files.size() - when.written);
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), when.logLines) << "whole records, no cut line";
        EXPECT_EQ(lines[6], "Shell error : 0");
        expectRunEnded();

        disk->makeRoom();
        window->CheckBoxRename->setChecked(false);
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        QList<QByteArray> written;
        for (qsizetype file = 0; file < when.written; ++file)
            written << fingerprint(files[file]);
        pressProcess();
        for (qsizetype file = 0; file < files.size(); ++file) {
            if (file < when.written)
                EXPECT_EQ(fingerprint(files[file]), written[file]) << file;
            else
                EXPECT_EQ(exiftool_readback::readTags(files[file]).value("IPTC:Keywords"), "trip") << file;
        }
        EXPECT_EQ(ModalSeam::showings().size(), 1);
        expectListEmptied();
    }
}

// Two names of one photo (hard links a/x.jpg and b/x.jpg, written in place) and two names of another
// (c/w.jpg and d/w.jpg), with a photo between them. The log fills after a/x.jpg: the file written
// leaves the list under both its names, the message counts files, not names, and the next Process
// appends the keyword to each file once.
TEST_F(ProcessBatch, ARunStoppedByItsLogTakesAWrittenFileOffTheListUnderEachOfItsNames) {
    const auto disk = configOnASmallDisk("config on a small disk");
    if (!disk)
        GTEST_SKIP() << "no right to mount a file system here";
    for (const char* sub : {"a", "b", "c", "d"})
        QDir(folder).mkdir(sub);
    const QString x = photo("a/x.jpg");
    const QString y = photo("a/y.jpg");
    const QString xAgain = folder + "/b/x.jpg";
    const QString w = photo("c/w.jpg");
    const QString wAgain = folder + "/d/w.jpg";
    ASSERT_EQ(::link(QFile::encodeName(x), QFile::encodeName(xAgain)), 0);
    ASSERT_EQ(::link(QFile::encodeName(w), QFile::encodeName(wAgain)), 0);
    const QStringList files{x, y, xAgain, w, wAgain};
    listFiles(files);
    ASSERT_EQ(app.theFiles, files);
    appendTripInPlace();
    const auto probe = fillAtTurnOf(*disk, 1); // at y's turn, before its write
    ModalSeam::reset();

    pressProcess();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text,
              stopLine("No space left on device") + writtenLine(1) + untouchedLine(2, y));
    EXPECT_EQ(app.theFiles, QStringList({y, w, wAgain}));

    processAgainWithRoom(*disk);

    const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(files);
    for (const QString& name : files)
        EXPECT_EQ(tags.value(name).value("IPTC:Keywords"), "trip") << name.toStdString();
}

// A camera raw file that kept its Make and Model but whose other tags were written leaves the list of
// a run stopped by its log as a written file, so that the next Process does not append its keyword
// again.
TEST_F(ProcessBatch, ARawFileThatKeptItsMakeAndModelLeavesTheListOfAStoppedRunAsWritten) {
    const auto disk = configOnASmallDisk("config on a small disk");
    if (!disk)
        GTEST_SKIP() << "no right to mount a file system here";
    const QString raf = folder + "/a camera.raf";
    ASSERT_TRUE(tinyraf::write(raf));
    const QStringList files{raf, photo("b.jpg"), photo("c.jpg")};
    listFiles(files);
    appendTripInPlace(QStringLiteral("Subject")); // a raw file holds no IPTC
    window->CameraMake->setCurrentText(QStringLiteral("TypedMake"));
    const auto probe = fillAtTurnOf(*disk, 1); // at b.jpg's turn, before its write
    ModalSeam::reset();

    pressProcess();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text,
              stopLine("No space left on device") + writtenLine(1) + untouchedLine(2, files[1]));
    EXPECT_EQ(app.theFiles, files.mid(1));

    processAgainWithRoom(*disk);

    const QJsonObject tags = exiftool_readback::readTags(raf);
    EXPECT_EQ(tags.value("XMP-dc:Subject"), "trip");
    EXPECT_EQ(tags.value("IFD0:Make"), "FUJIFILM");
}

// Hard links a/x.jpg and c/x.jpg with other files between them, written in place. a/x.jpg's own write
// fails (an earlier run's temporary file lies beside it), c/x.jpg writes the file, then the log fills:
// both names leave the list, the file counts once, as written, and the next Process does not append
// its keyword again. A file that failed and that no name wrote stays listed and counts as failed.
TEST_F(ProcessBatch, ANameWhoseOwnWriteFailedLeavesTheListWhenAnotherNameWroteItsFileBeforeTheStop) {
    const auto disk = configOnASmallDisk("config on a small disk");
    if (!disk)
        GTEST_SKIP() << "no right to mount a file system here";
    for (const char* sub : {"a", "b", "c", "d"})
        QDir(folder).mkdir(sub);
    const QString x = photo("a/x.jpg");
    ASSERT_TRUE(exiftool_readback::writeTags(x, {"-Keywords=old"}));
    const QString y = photo("b/y.jpg");
    const QString xAgain = folder + "/c/x.jpg";
    const QString z = photo("d/z.jpg");
    const QString text = folder + "/b/not a photo.jpg"; // fails, and no other name of it is written
    ASSERT_TRUE(media_fixtures::writeFile(text, "plain text\n"));
    ASSERT_EQ(::link(QFile::encodeName(x), QFile::encodeName(xAgain)), 0);
    const QString blocker = x + "_exiftool_tmp";
    ASSERT_TRUE(media_fixtures::writeFile(blocker, "an earlier run's\n"));
    const QStringList files{x, y, text, xAgain, z};
    listFiles(files);
    appendTripInPlace();
    const auto probe = fillAtTurnOf(*disk, 4);
    ModalSeam::reset();

    pressProcess();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text,
              stopLine("No space left on device") + writtenLine(2) +
                  "1 file(s) failed before the stop and stay in the list; the log tells why.\n" +
                  untouchedLine(1, z));
    EXPECT_EQ(app.theFiles, QStringList({text, z}));

    ASSERT_TRUE(QFile::remove(blocker));
    processAgainWithRoom(*disk);

    const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles({x, y, z});
    EXPECT_EQ(tags.value(x).value("IPTC:Keywords"), QJsonValue(QJsonArray({"old", "trip"})));
    for (const QString& name : {y, z})
        EXPECT_EQ(tags.value(name).value("IPTC:Keywords"), "trip") << name.toStdString();
}

// An own tag moves each photo into another folder as it is written in place; the log fills at the
// third photo's turn. The two photos written and moved have left the list, and the message counts them.
TEST_F(ProcessBatch, AStoppedRunCountsTheFilesThatItsWritesMovedAsWritten) {
    const auto disk = configOnASmallDisk("config on a small disk");
    if (!disk)
        GTEST_SKIP() << "no right to mount a file system here";
    const QString moved = env.folder("moved");
    const QStringList files{photo("a.jpg"), photo("b.jpg"), photo("c.jpg"), photo("d.jpg")};
    listFiles(files);
    app.exifTags = {QStringLiteral("directory")};
    window->EditOwnTags->addTopLevelItem(new QTreeWidgetItem(QStringList{"Directory", "=", moved}));
    window->CheckBoxOverwrite->setChecked(true);
    window->EditArtist->setCurrentText(QString(1000, u'a'));
    const auto probe = fillAtTurnOf(*disk, 2);
    ModalSeam::reset();

    pressProcess();

    for (const char* name : {"a.jpg", "b.jpg"}) {
        EXPECT_FALSE(QFile::exists(folder + u'/' + name)) << name;
        EXPECT_EQ(exiftool_readback::readTags(moved + u'/' + name).value("IFD0:Artist"), QString(1000, u'a'));
    }
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text,
              stopLine("No space left on device") + writtenLine(2) + untouchedLine(2, files[2]));
    EXPECT_EQ(app.theFiles, files.mid(2));
    expectRunEnded();
}

// ExifTool is killed while it puts x.jpg's new content in place, after it has told more than a page of
// the disk takes and filled the disk: the log cannot take the record that tells which copy is whole,
// so the message tells it. With the long folder names of a real user, this is the longest message a
// run gives, and the user sees all of it, the buttons below it.
TEST_F(ProcessBatch, AFailedWriteWhoseRecordTheLogCannotTakeIsToldInTheStopMessage) {
    const auto disk =
        configOnASmallDisk("The configuration of Kestrola, on a small disk of its own, in a long folder");
    if (!disk)
        GTEST_SKIP() << "no right to mount a file system here";
    const QString album =
        QStringLiteral("Summer holiday 2024 in the mountains of Norway, with the whole family");
    ASSERT_TRUE(QDir(folder).mkdir(album));
    const QString x = photo(album + "/x.jpg");
    const QString y = photo(album + "/y.jpg");
    setModified(x, "2020-01-01 10:00:00");
    const QString tool = env.folder("tools") + "/exiftool";
    ASSERT_TRUE(fake_tools::writeScript(tool, "for last; do :; done\n"
                                              "case \" $* \" in *\" -wm \"*)\n"
                                              "  case \"$last\" in *x.jpg)\n"
                                              "    cp \"$last\" \"${last}_exiftool_tmp\"\n"
                                              "    head -c 100 \"${last}_exiftool_tmp\" > \"$last\"\n"
                                              "    head -c 100000 /dev/zero > '" +
                                                  QFile::encodeName(disk->filler()) +
                                                  "'\n"
                                                  "    head -c 5000 /dev/zero | tr '\\0' w\n"
                                                  "    kill -KILL $$;;\n"
                                                  "  esac;;\n"
                                                  "esac\n"
                                                  "exec /usr/bin/exiftool \"$@\"\n"));
    app.pathToExiftool = u'"' + tool + u'"';
    listFiles({x, y});
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    window->CheckBoxOverwrite->setChecked(true);
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%n-x"));
    ModalSeam::reset();
    QString hidden = QStringLiteral("not shown");
    ModalSeam::queueAnswer([&](QDialog* dialog) {
        hidden = hiddenPartOfMessage(dialog);
        ModalSeam::pressButton(QStringLiteral("PushButton1"))(dialog);
    });

    pressProcess();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(hidden, QString());
    EXPECT_EQ(ModalSeam::showings()[0].text,
              "The run stopped, because its log " + batch::RunLog::path() +
                  " cannot be written: No space left on device.\n"
                  "No file was written.\n"
                  "1 file(s) failed before the stop and stay in the list. The log could not take why " +
                  x +
                  " failed:\n"
                  "ExifTool was ended by a signal before it finished.\n"
                  "The file was changed part-way and may be cut short or missing; ExifTool's temporary file "
                  "is the whole copy: " +
                  x +
                  "_exiftool_tmp\n"
                  "The temporary file was given the file's modification time from before the run: "
                  "2020-01-01 10:00:00\n"
                  "1 file(s) were not touched and stay in the list, from " +
                  y +
                  " on.\n"
                  "No file was renamed and no file date was set.");
    EXPECT_EQ(app.theFiles, QStringList({x, y}));
    expectRunEnded();
}

// A second Kestrola, a process of its own on the same configuration folder, runs while this window's
// run is under way. It adds its records to the log rather than cutting it, and both write at the log's
// end: no hole of NUL bytes, every record of both runs there. The next run alone makes the log anew.
TEST_F(ProcessBatch, ARunInASecondWindowAddsToTheLogThatTheFirstIsWriting) {
    const QStringList files{photo("a.jpg"), photo("b.jpg"), photo("c.jpg")};
    const QString other = photo("other window.jpg");
    listFiles(files);
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    ProbeRun second;
    YieldProbe probe(app, *window, [&](const Sample& sample) {
        if (sample.selectedRow == 2) { // a's and b's records are in the log
            QProcessEnvironment variables;
            variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            variables.insert(QStringLiteral("KESTROLA_PROBE_PROCESS"), other);
            second = runEntryProbe(QStringLiteral(KESTROLA_ENTRY_PROBE), {}, variables, env.root(), 60000);
        }
    });

    pressProcess();

    ASSERT_TRUE(second.finished);
    EXPECT_TRUE(second.lines.contains("status Processing finished. 1 file(s) processed."))
        << second.lines.join('\n').toStdString();
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 3 file(s) processed.");
    EXPECT_EQ(exiftool_readback::readTags(other).value("IPTC:Caption-Abstract"), "probe");
    const QByteArray log = contentOf(batch::RunLog::path());
    EXPECT_FALSE(log.contains('\0'));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 18) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression("^shellCmd : .*-artist=Ann .*/[abc].jpg'?$")).size(), 3);
    EXPECT_EQ(lines.filter(QRegularExpression("^shellCmd : .*-caption-abstract=probe .*/other window.jpg'$"))
                  .size(),
              1);
    EXPECT_EQ(lines.count("Shell error : 0"), 4);
    EXPECT_EQ(lines.filter(QRegularExpression("^Shared log : ")).size(), 1);
    EXPECT_LT(lines.indexOf(QRegularExpression("shellCmd : .*/b\\.jpg'?")),
              lines.indexOf(QRegularExpression("Shared log : .*")));

    listFiles({photo("alone.jpg")});
    pressProcess();
    EXPECT_EQ(logLines().size(), 4);
}

TEST_F(ProcessBatch, FromTheTwelfthEntryTheListScrollsAlong) {
    QStringList files;
    for (int i = 0; i < 13; ++i)
        files << folder + QStringLiteral("/missing %1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    listFiles(files);
    window->FileList->scrollToItem(window->FileList->topLevelItem(12)); // scrolled down before the run
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    YieldProbe probe(app, *window);
    app.processBatch();

    QMap<int, int> topRowWhileSelected;
    for (const Sample& sample : probe.samples())
        if (sample.selectedRow >= 0)
            topRowWhileSelected[sample.selectedRow] = sample.topRow;
    ASSERT_EQ(topRowWhileSelected.size(), 13);
    for (int row = 0; row <= 10; ++row)
        EXPECT_EQ(topRowWhileSelected[row], 0) << row;
    EXPECT_EQ(topRowWhileSelected[11], 1);
    EXPECT_EQ(topRowWhileSelected[12], 2);
    EXPECT_EQ(logLines().size(), 26); // each file not found
    expectListEmptied();
}
