// The rename pass inside whole batch runs through App::processBatch, with the real ExifTool.
#include "app/App.h"
#include "app/AppBatchHost.h"
#include "app/Message.h"
#include "batch/BatchRun.h"
#include "batch/RunLog.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/SharedInstance.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::ModalSeam;

namespace {

// A run that shows what the file-date pass would find in the file list.
class RunSeeingTheFileDatePass : public batch::BatchRun {
  public:
    using BatchRun::BatchRun;
    // The host's list as it stood after the rename pass, copied because the run empties the list
    // at its end.
    QStringList filesAtTheFileDatePass;
    bool progressNoteUpAtTheFileDatePass = false;

  protected:
    // Takes the place of the real pass and does not call it, so no file times are set in these
    // tests. It only records the state that the rename pass left behind.
    bool setFileDates() override {
        filesAtTheFileDatePass = m_host.files();
        const Message* note = platform::SharedInstance<Message>::openOrNull();
        // Progress note and failure report are both Message windows. The hidden button together
        // with the processing text tells that it is the note that is up again.
        progressNoteUpAtTheFileDatePass = note && note->isVisible() && !note->PushButton1->isVisible() &&
                                          note->StaticText1->text() == App::ltProcessing();
        return false;
    }
};

// A run whose rename pass runs as a user without root's powers, so that folder permissions hold.
class RunRenamingAsAnotherUser : public RunSeeingTheFileDatePass {
  public:
    using RunSeeingTheFileDatePass::RunSeeingTheFileDatePass;

  protected:
    // Root may write into a folder whatever its permissions say, which would let the rename
    // succeed. Only the effective user id changes, so the process can take root back afterwards. A
    // test that was not started as root runs the pass under its own user.
    bool renameFiles() override {
        const bool root = geteuid() == 0;
        if (root) {
            EXPECT_EQ(seteuid(65534), 0);
        }
        const bool changed = BatchRun::renameFiles();
        // The id must be root's again before the run goes on, since the later steps and the other
        // tests share this process.
        if (root) {
            EXPECT_EQ(seteuid(0), 0);
        }
        return changed;
    }
};

// A run in which a listed file vanishes after the writes, before the rename pass.
class RunLosingAFileBeforeTheRenamePass : public RunSeeingTheFileDatePass {
  public:
    RunLosingAFileBeforeTheRenamePass(batch::BatchView& view, batch::BatchHost& host, QString vanishing)
        : RunSeeingTheFileDatePass(view, host), m_vanishing(std::move(vanishing)) {}

  protected:
    // The file is removed here and not before the run, so the run has already accepted and handled
    // it when the rename pass looks for it.
    bool renameFiles() override {
        EXPECT_TRUE(QFile::remove(m_vanishing));
        return BatchRun::renameFiles();
    }

  private:
    QString m_vanishing;
};

// Holds a real window, app and host for whole batch runs on photos in a folder of their own. The
// constructor sets the preferences and check boxes that the tests share; each test then makes its
// photos, queues answers for the dialogs it expects and calls run().
class RenameRun : public ::testing::Test {
  protected:
    RenameRun() {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        // The path carries its own double quotes inside the string.
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        // DateTimeOriginal is the one tag that date tokens can be filled from, so a photo without
        // it has no date for them.
        app.setDates = {QStringLiteral("0-DateTimeOriginal")};
        app.setNumbers = {QStringLiteral("0-ImageNumber")};
        // Image numbers are padded to four digits: 42 becomes 0042.
        app.setDigits = QStringLiteral("0-4");
        window->show();
        for (QCheckBox* box : {window->CheckBoxPreserve, window->CheckBoxAutoFill, window->CheckBoxAutoFill1,
                               window->CheckBoxCreateDateFile})
            box->setChecked(false);
        window->CheckBoxOverwrite->setChecked(true); // no copies of the originals in the folder
        window->CheckBoxRename->setChecked(true);
        window->CheckBoxModifyDateFile->setChecked(true); // the file-date pass reads the new paths
        window->EditOwnTags->clear();
    }

    // Makes a JPEG in the media folder and returns its full path. Without tags ExifTool is not
    // called, and the photo then has neither a date nor an image number for the tokens.
    QString photo(const QString& name, const QStringList& tags = {}) {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::makeJpeg(path));
        if (!tags.isEmpty()) {
            EXPECT_TRUE(exiftool_readback::writeTags(path, tags));
        }
        return path;
    }

    // Sorted by name, so "Holiday 1.jpg" comes before "Holiday.jpg": the space sorts ahead of the
    // dot.
    QStringList namesInFolder() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    // The list and the pattern must be in place before the run starts, because the run takes them
    // from the host and the window. It returns after the run has ended, so answers to dialogs have
    // to be queued before this call.
    void run(batch::BatchRun& batchRun, const QStringList& files, const QString& pattern) {
        app.theFiles = files;
        window->showFileList();
        window->EditDocname->setCurrentText(pattern);
        batchRun.run();
    }

    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the app and the window and outlives the app and its host.
    TestEnvironment env;
    App app;
    AppBatchHost host{app};
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

TEST_F(RenameRun, DateTokensFromRealTagsAndTheNewPathsInTheFileList) {
    const QString tagged =
        photo("IMG_0042.JPG", {"-DateTimeOriginal=2023:07:14 09:05:03", "-ImageNumber=42"});
    // No image number is given here, which is why the expected name below starts with 0000.
    const QString second = photo("my.trip.photo.jpg", {"-DateTimeOriginal=2024:02:29 23:59:58"});
    window->EditCaption->setText("Москва"); // written before the names change
    RunSeeingTheFileDatePass batchRun(*window, host);

    // The spaces around the pattern do not reach the file names, while those between the tokens
    // do.
    run(batchRun, {tagged, second}, " %x %D %-d %.d %t %-t %.t %s %-s %.S %n ");

    const QStringList expected{
        folder +
            "/0042 20230714 2023-07-14 2023.07.14 0905 09-05 09.05 090503 09-05-03 09.05.03 IMG_0042.JPG",
        folder + "/0000 20240229 2024-02-29 2024.02.29 2359 23-59 23.59 235958 23-59-58 23.59.58 "
                 "my.trip.photo.jpg",
    };
    // The new paths stand in the order of the old ones, so the next pass finds each file under its
    // present name.
    EXPECT_EQ(batchRun.filesAtTheFileDatePass, expected);
    EXPECT_TRUE(QFile::exists(expected[0]));
    EXPECT_TRUE(QFile::exists(expected[1]));
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
    EXPECT_TRUE(app.theFiles.isEmpty());
}

// The name "Holiday.jpg" is taken by a file outside the list, so the first photo already gets
// number 1 and the second number 2. Renaming must never replace an existing file.
TEST_F(RenameRun, CollisionWithAUserFileNumbersTheNewNamesAndKeepsThatFile) {
    const QString userFile = folder + "/Holiday.jpg";
    ASSERT_TRUE(media_fixtures::writeFile(userFile, "the user's own file, not listed"));
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    RunSeeingTheFileDatePass batchRun(*window, host);

    run(batchRun, files, "Holiday");

    EXPECT_EQ(batchRun.filesAtTheFileDatePass,
              (QStringList{folder + "/Holiday 1.jpg", folder + "/Holiday 2.jpg"}));
    EXPECT_EQ(namesInFolder(), (QStringList{"Holiday 1.jpg", "Holiday 2.jpg", "Holiday.jpg"}));
    QFile kept(userFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's own file, not listed");
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

TEST_F(RenameRun, NameLeavingTheFolderOrWithoutADateIsReportedWhileTheProgressNoteIsUp) {
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    const QString parent = QFileInfo(folder).absolutePath();
    // Taken before the run, so that a photo moved up by "../" would show as a difference.
    const QStringList parentBefore = QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // One answer for each expected report: both photos fail, and each failure opens a dialog of
    // its own.
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    RunSeeingTheFileDatePass batchRun(*window, host);

    run(batchRun, files, "../%n");

    // A file that could not be renamed stays in the list under its old path, so the next pass
    // still finds it.
    EXPECT_EQ(batchRun.filesAtTheFileDatePass, files);
    EXPECT_EQ(namesInFolder(), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), parentBefore);
    ASSERT_EQ(ModalSeam::showings().size(), 2);
    for (const ModalSeam::Showing& shown : ModalSeam::showings()) {
        EXPECT_TRUE(shown.answered);
        EXPECT_TRUE(shown.buttons.contains("PushButton1")); // the user can close it
    }
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(
        "'a' could not be renamed to '../a.jpg'\nError 105=You used an invalid file name. Kestrola tried to "
        "add sequence numbers 1 thru 100 and failed."))
        << ModalSeam::showings()[0].text.toStdString();

    // A date token, and the file has no date tag of the preferences' order.
    ModalSeam::showings().clear();
    // The photo was made without tags, so %d stays unfilled and appears as typed in the report,
    // while %n has already become "a".
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    run(batchRun, {files[0]}, "%d-%n");
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(
        "'a' could not be renamed to '%d-a.jpg'\nError 2=No valid dates found in EXIF data."));
    EXPECT_EQ(namesInFolder(), (QStringList{"a.jpg", "b.jpg"}));
}

TEST_F(RenameRun, ReadOnlyFolderGivesTheNoAccessMessage) {
    const QStringList files{photo("a.jpg")};
    // Another user may pass through the test's folders but not write into the media folder.
    const auto readAndPass = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                             QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(env.root(), readAndPass | QFile::WriteOwner));
    // The owner loses the right to write as well: when the test does not run as root, the rename
    // is done by the folder's owner.
    ASSERT_TRUE(QFile::setPermissions(folder, readAndPass));
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    RunRenamingAsAnotherUser batchRun(*window, host);

    run(batchRun, files, "renamed");

    // The folder becomes writable again before the first ASSERT, which would leave the test early
    // if it failed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(batchRun.filesAtTheFileDatePass, files);
    EXPECT_EQ(namesInFolder(), QStringList{"a.jpg"});
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(
        "'a' could not be renamed to 'renamed.jpg'\nError 102=File access was denied."))
        << ModalSeam::showings()[0].text.toStdString();
}

// Without its outer spaces the pattern has two characters. The run must stop before it touches
// anything: the list stays filled and the photo keeps its name.
TEST_F(RenameRun, PatternShorterThanThreeCharactersStopsTheRunAtItsChecks) {
    const QStringList files{photo("a.jpg")};
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    RunSeeingTheFileDatePass batchRun(*window, host);

    run(batchRun, files, " %n  ");

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(App::ltCheckRename()));
    EXPECT_EQ(app.theFiles, files);
    EXPECT_EQ(namesInFolder(), QStringList{"a.jpg"});
    // Creating a RunLog creates its file, so a missing file shows that the run ended before it
    // opened the log.
    EXPECT_FALSE(QFile::exists(batch::RunLog::path()));
}

TEST_F(RenameRun, AListedFileThatVanishedIsPassedOverAndTheOthersAreNumberedOn) {
    const QStringList files{photo("a.jpg"), photo("b.jpg"), photo("c.jpg")};
    window->EditCaption->setText("Поездка");
    RunLosingAFileBeforeTheRenamePass batchRun(*window, host, files[1]);

    run(batchRun, files, "Trip");

    // The first photo takes the plain name. The vanished one keeps its old path in the list and
    // uses up no number, so the third photo becomes "Trip 1.jpg" and not "Trip 2.jpg". No report
    // is shown for it.
    EXPECT_EQ(batchRun.filesAtTheFileDatePass,
              (QStringList{folder + "/Trip.jpg", files[1], folder + "/Trip 1.jpg"}));
    EXPECT_EQ(namesInFolder(), (QStringList{"Trip 1.jpg", "Trip.jpg"}));
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

TEST_F(RenameRun, AReportIsClosedByOkOrReturnWhileTheProgressNoteIsUpAndTheNoteComesBack) {
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    struct Seen {
        bool modal = false, okUsable = false, closed = false;
    };
    QList<Seen> seen;
    // The first report is closed with the mouse, the second with the Return key. The answers run
    // inside run() below, while the list they capture by reference still exists.
    for (const bool click : {true, false})
        ModalSeam::queueAnswer([&seen, click](QDialog* dialog) {
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("PushButton1"));
            ASSERT_NE(ok, nullptr);
            // Visibility and the button's state must be read before the click, since closing the
            // dialog changes both. The last field is filled in afterwards.
            seen << Seen{dialog->isVisible() && dialog->isModal(), ok->isVisible() && ok->isEnabled(), false};
            if (click)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Return);
            seen.last().closed = !dialog->isVisible();
        });
    RunSeeingTheFileDatePass batchRun(*window, host);

    run(batchRun, files, "../%n");

    ASSERT_EQ(seen.size(), 2);
    for (const Seen& report : seen) {
        EXPECT_TRUE(report.modal);
        EXPECT_TRUE(report.okUsable);
        EXPECT_TRUE(report.closed);
    }
    // The file-date pass comes after both reports, so this shows that closing them brought the
    // note back.
    EXPECT_TRUE(batchRun.progressNoteUpAtTheFileDatePass);
    EXPECT_EQ(platform::SharedInstance<Message>::openOrNull(), nullptr); // closed at the end
}
