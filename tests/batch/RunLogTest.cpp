/*
 * Checks what a run leaves in its log when it writes tags to listed files with the real ExifTool.
 * A form is turned into arguments, and each path goes through writeListedFile with a runner that
 * shares the test's RunLog. An attempt to start ExifTool leaves a record of four lines, while
 * entries turned away earlier leave none. The tests close the log before they read the file back.
 * Several logs can be open at once, and whether a new one clears the file depends on the others.
 */
#include "batch/ListedFile.h"
#include "batch/RunArguments.h"
#include "batch/WriteListedFile.h"
#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace batch;

namespace {

class BatchRunLog : public ::testing::Test {
  protected:
    BatchRunLog() {
        form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        form.EditArtist = QStringLiteral("Ann");
    }

    // Runner and arguments are built anew for each call, so a change to the form between two calls
    // counts from the next file on, while the log goes on across them.
    FileOutcome write(RunLog& log, const QString& path) {
        FileRunner runner(form.pathToExiftool, log);
        return writeListedFile(path, form, buildRunArguments(form), {}, false, runner);
    }

    // Reads the file from disk, not the RunLog object.
    QStringList logLines() const {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(RunLog::path(), lines));
        return lines;
    }

    TestEnvironment env;
    QString folder = env.folder(QStringLiteral("media"));
    BatchForm form;
};

// Anchored at both ends, so a date line holds nothing but the time, such as 2023-07-14 09:05:03.
const QRegularExpression kDateLine(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));

} // namespace

// A record is the time, the command, the exit code and ExifTool's output. Two files give 2 x 4 = 8
// lines, which also shows that the line of the previous run is gone.
TEST_F(BatchRunLog, FourLinesPerFileAndAFailedFileDoesNotCountAsChanged) {
    ASSERT_TRUE(media_fixtures::writeFile(RunLog::path(), "a line of the previous run\n"));
    const QString photo = folder + "/good 'one'.jpg";
    const QString fake = folder + "/not a photo.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    ASSERT_TRUE(media_fixtures::writeFile(fake, "plain text\n"));

    RunLog log;
    EXPECT_EQ(write(log, photo), FileOutcome::Written);
    EXPECT_EQ(write(log, fake), FileOutcome::Failed);
    log.close();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 8) << lines.join('\n').toStdString();
    // The one artist field fills five tags. This beginning is the same for both files; only the
    // quoted path differs.
    const QString command =
        "shellCmd : /usr/bin/exiftool -m -q -q -wm wcg -artist=Ann -author=Ann -creator=Ann -by-line=Ann "
        "-ownername=Ann ";
    EXPECT_TRUE(kDateLine.match(lines[0]).hasMatch()) << lines[0].toStdString();
    // The path stands in single quotes as a shell would need it. A quote inside the name ends the
    // quoted part, follows as an escaped quote and opens a new part, so 'one' is logged as
    // '\''one'\''.
    EXPECT_EQ(lines[1], command + "'" + folder + "/good '\\''one'\\''.jpg'");
    EXPECT_EQ(lines[2], "Shell error : 0");
    EXPECT_EQ(lines[3], "Shell result : ");

    EXPECT_TRUE(kDateLine.match(lines[4]).hasMatch()) << lines[4].toStdString();
    EXPECT_EQ(lines[5], command + "'" + folder + "/not a photo.jpg'");
    EXPECT_TRUE(lines[6].startsWith("Shell error : "));
    EXPECT_NE(lines[6], "Shell error : 0");
    EXPECT_TRUE(lines[7].startsWith("Shell result : Error: Not a valid JPG")) << lines[7].toStdString();
    EXPECT_TRUE(lines[7].endsWith(fake)) << lines[7].toStdString();
}

TEST_F(BatchRunLog, OnlyRegularFilesWithSomethingToWriteReachExiftool) {
    const QString pipe = folder + "/pipe.jpg";
    // Opening a pipe for reading waits until someone writes to it, so it has to be turned away
    // before ExifTool is started, or the run would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folderNamedLikeAPhoto = env.folder("media/folder.jpg");
    const QString photo = folder + "/photo.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));

    const QList<std::pair<QString, EntryState>> entries{{"", EntryState::Empty},
                                                        {folder + "/gone.jpg", EntryState::Missing},
                                                        {folderNamedLikeAPhoto, EntryState::Folder},
                                                        {pipe, EntryState::NotRegularFile},
                                                        {"/dev/null", EntryState::NotRegularFile},
                                                        {photo, EntryState::RegularFile}};
    RunLog log;
    for (const auto& [entry, state] : entries) {
        // The state is checked apart from the outcome, because the five states other than
        // RegularFile all end in the same Skipped.
        EXPECT_EQ(entryState(entry), state) << entry.toStdString();
        if (state != EntryState::RegularFile) {
            EXPECT_EQ(write(log, entry), FileOutcome::Skipped) << entry.toStdString();
        }
    }
    // An artist made of spaces alone yields no argument, so even a good photo gives nothing to
    // write.
    form.EditArtist = QStringLiteral("   ");
    EXPECT_EQ(write(log, photo), FileOutcome::NothingToWrite);
    log.close();
    // The file exists but is empty: opening the log creates it, and neither a skipped entry nor
    // one with nothing to write adds a record.
    EXPECT_TRUE(logLines().isEmpty());
}

// When the program does not start there is no exit code, so the record shows -1 and the system's
// reason instead of ExifTool's output. It still has four lines.
TEST_F(BatchRunLog, ExiftoolThatCannotStartIsLoggedWithTheSystemsReason) {
    const QString photo = folder + "/photo.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    RunLog log;
    form.pathToExiftool = QStringLiteral("\"/no/such/exiftool\"");
    EXPECT_EQ(write(log, photo), FileOutcome::Failed);
    // One argument longer than the system takes (128 KiB on Linux).
    form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    // 200 x 1024 is 204800 characters, well above the limit of 131072 bytes, so the system refuses
    // to start a program that does exist.
    form.EditArtist = QString(200 * 1024, u'x');
    EXPECT_EQ(write(log, photo), FileOutcome::Failed);
    log.close();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[1].startsWith("shellCmd : /no/such/exiftool -m "));
    EXPECT_EQ(lines[2], "Shell error : -1");
    EXPECT_TRUE(lines[3].startsWith("Shell result : Could not start /no/such/exiftool: "))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains("No such file or directory")) << lines[3].toStdString();
    EXPECT_EQ(lines[6], "Shell error : -1");
    EXPECT_TRUE(lines[7].startsWith("Shell result : Could not start /usr/bin/exiftool: "));
    EXPECT_TRUE(lines[7].contains("Argument list too long")) << lines[7].toStdString();
}

TEST_F(BatchRunLog, LogThatCannotBeCreatedThrows) {
    // The path is taken by a folder, so opening it as a file fails even for root, whom permissions
    // would not stop.
    ASSERT_TRUE(QDir().mkpath(RunLog::path())); // a folder where the log should go
    EXPECT_THROW(RunLog(), platform::IOException);
}

// Runs that overlap keep each other's records, however they start and end: only a run that finds no
// other run writing the log makes it anew.
TEST_F(BatchRunLog, ARunMakesTheLogAnewOnlyWhenNoOtherRunWritesIt) {
    ASSERT_TRUE(media_fixtures::writeFile(RunLog::path(), "a line of a run that has ended\n"));
    // Held by pointers so that the runs can end in another order than that of nested scopes: the
    // first ends while the second is still writing.
    auto first = std::make_unique<RunLog>();
    first->writeNotFound(QStringLiteral("/first"));
    auto second = std::make_unique<RunLog>();
    second->writeNotFound(QStringLiteral("/second"));
    first.reset();
    RunLog third; // the second still writes the log
    third.writeNotFound(QStringLiteral("/third"));
    second.reset();
    third.close();

    QStringList lines = logLines();
    // Five records of two lines each, a time and a text: three files not found and two notes about
    // a shared log. The line written before the first run is gone.
    ASSERT_EQ(lines.size(), 10) << lines.join('\n').toStdString();
    for (int line = 0; line < lines.size(); line += 2)
        EXPECT_TRUE(kDateLine.match(lines[line]).hasMatch()) << lines[line].toStdString();
    const QString shared =
        QStringLiteral("Shared log : another run of Kestrola is writing this log; from here on "
                       "the records of both runs may alternate.");
    // Keeps the lines that do not begin with a digit, which drops the times. The note precedes the
    // records of the second and the third run, but not those of the first, which started alone.
    EXPECT_EQ(lines.mid(1).filter(QRegularExpression(QStringLiteral("^[^0-9]"))),
              QStringList({"File not found : /first", shared, "File not found : /second", shared,
                           "File not found : /third"}));

    // All earlier logs are closed by now, so this one starts the file empty.
    RunLog alone;
    alone.close();
    EXPECT_TRUE(logLines().isEmpty());
}
