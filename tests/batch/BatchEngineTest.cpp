// The batch run on its own: a fake view and a fake host stand in for the main window and the
// application object; the files are real and so is ExifTool.
#include "batch/BatchHost.h"
#include "batch/BatchRun.h"
#include "batch/BatchView.h"
#include "batch/RunLog.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "texts/MediaFileTypes.h"

#include <QFile>
#include <QJsonArray>
#include <functional>
#include <gtest/gtest.h>

using media_fixtures::fingerprint;

namespace {

// Everything the view and the host were asked to do, in order.
using Events = QStringList;

// Stands in for the main window: the run reads the public form through the overrides, and the
// calls that show something go into the shared event list as text. The per-file and pass readers
// add no event, so the expected lists in the tests don't mention them.
class FakeView : public batch::BatchView {
  public:
    explicit FakeView(Events& events) : m_events(events) {}

    BatchForm form; // what the window's controls hold

    // m_events is a reference, so this const method can still append to the list behind it. The
    // form goes out by value, so a later change to it does not reach the run's copy.
    BatchForm readBatchForm() const override {
        m_events << "form read";
        return form;
    }
    // Copies just these five boxes into the run's form. A box changed during the run can thus
    // reach a later file, while a field such as the artist keeps the value of the first reading.
    void readPerFileBoxes(BatchForm& read) const override {
        read.CheckBoxOverwrite = form.CheckBoxOverwrite;
        read.CheckBoxPreserve = form.CheckBoxPreserve;
        read.CheckBoxAutoFill = form.CheckBoxAutoFill;
        read.CheckBoxAutoFill1 = form.CheckBoxAutoFill1;
        read.CheckBoxCreateDate = form.CheckBoxCreateDate;
    }
    // Leaves the passed form as it is, so this call brings no new value into the run.
    void readSetToRow(BatchForm&) const override {}
    void readPassBoxes(BatchForm& read) const override {
        read.CheckBoxRename = form.CheckBoxRename;
        read.EditDocname = form.EditDocname;
        read.CheckBoxCreateDateFile = form.CheckBoxCreateDateFile;
        read.CheckBoxModifyDateFile = form.CheckBoxModifyDateFile;
    }
    QString renamePattern() const override { return form.EditDocname; }
    bool preservesModificationDate() const override { return form.CheckBoxPreserve; }

    void showTidiedDateFields(const BatchForm& tidied) override {
        m_events << "date fields tidied: " + tidied.EditSecond + u'|' + tidied.EditHour1;
    }
    void prepareFileList() override { m_events << "list prepared"; }
    void showEntryInList(qsizetype index) override { m_events << "entry " + QString::number(index); }
    void showRunReport(const QString& text) override { m_events << "report: " + text; }
    void refreshAfterRun() override { m_events << "refreshed"; }

  private:
    Events& m_events;
};

class FakeHost : public batch::BatchHost {
  public:
    explicit FakeHost(Events& events) : m_events(events) {}

    QStringList listed;
    std::function<void()> onYield; // the user's doings while the run lets events through

    // Hands out the list itself, so the run works on listed and a test can look at it afterwards.
    QStringList& files() override { return listed; }
    void clearFileList() override {
        listed.clear();
        m_events << "list cleared";
    }
    void showFileList() override { m_events << "list shown"; }
    QStringList readTags(platform::Shell*, qsizetype, const QString&) override { return {}; }
    // This getter and the next return references, so the empty list behind them has to be a member
    // that lives as long as the host.
    const QStringList& lastTagDump() const override { return m_noLines; }
    const QStringList& dateTagOrder() const override { return m_noLines; }
    void setFixedShift(qint64) override {}
    void setProcessing(bool processing) override {
        m_events << (processing ? "processing" : "not processing");
    }
    void showMessage(const QString& text, MessageKind) override { m_events << "message: " + text; }
    void showProgressNote() override { m_events << "progress note"; }
    void closeProgressNote() override { m_events << "progress note closed"; }
    void letEventsThrough(int) override {
        // Calling an empty std::function throws, so tests that set no hook depend on this check.
        if (onYield)
            onYield();
    }

  private:
    Events& m_events;
    QStringList m_noLines;
};

class BatchEngine : public ::testing::Test {
  protected:
    BatchEngine() {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        // The double quotes are part of the value, not just C++ quoting.
        view.form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    }

    // Checks with EXPECT because ASSERT needs a function that returns void; the path comes back
    // even if making the file failed.
    QString photo(const QString& name) {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::makeJpeg(path));
        return path;
    }

    void run() { batch::BatchRun(view, host).run(); }

    // Members are built in this order: folder asks env for its directory, and view and host bind
    // to events, so env and events have to stand before their users.
    TestEnvironment env;
    QString folder = env.folder(QStringLiteral("media"));
    Events events;
    FakeView view{events};
    FakeHost host{events};
};

} // namespace

// Two good photos surround a text file named .jpg and a path with no file. Both bad ones count as
// failed, and the run still reaches the last photo.
TEST_F(BatchEngine, WritesTheListedFilesInOrderAndReportsTheEndWithTheFailedOnes) {
    const QString first = photo("a.jpg");
    const QString notAPhoto = folder + "/text.jpg";
    ASSERT_TRUE(media_fixtures::writeFile(notAPhoto, "plain text\n"));
    const QString gone = folder + "/gone.jpg";
    const QString last = photo("d.jpg");
    host.listed = {first, notAPhoto, gone, last};
    view.form.EditArtist = QStringLiteral("Ann");
    view.form.EditKeyword = QStringLiteral("sea; beach");
    view.form.EditYear = QStringLiteral("2024");
    view.form.EditMonth = QStringLiteral("2");
    view.form.EditDay = QStringLiteral("29");
    view.form.EditHour = QStringLiteral("7");
    view.form.EditMinute = QStringLiteral("5");
    // Overwrite is read for every file, the artist once before the first.
    host.onYield = [this] {
        // last() needs a non-empty list; that holds because "processing" is the first event of the
        // run.
        if (events.last() == "entry 1") {
            view.form.CheckBoxOverwrite = true;
            view.form.EditArtist = QStringLiteral("changed during the run");
        }
    };

    run();

    // The empty second was tidied to 0 beside the given date fields. Four files count as processed
    // though two of them failed, and the list is cleared all the same.
    EXPECT_EQ(events, (Events{"processing", "form read", "date fields tidied: 0|", "progress note",
                              "list prepared", "entry 0", "entry 1", "entry 2", "entry 3",
                              "report: Processing finished. 4 file(s) processed. 2 of them failed; see "
                              "the log: ~/.config/kst.log",
                              "list cleared", "progress note closed", "not processing", "refreshed"}));
    for (const QString& path : {first, last}) {
        const QJsonObject tags = exiftool_readback::readTags(path);
        EXPECT_EQ(tags.value("IFD0:Artist"), "Ann");
        EXPECT_EQ(tags.value("IPTC:Keywords"), QJsonArray({"beach", "sea"}));
        EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal"), "2024:02:29 07:05:00");
    }
    // The first photo was written before Overwrite was set, so ExifTool left its original beside
    // it; the last was written afterwards and has none.
    EXPECT_TRUE(QFile::exists(first + "_original"));
    EXPECT_FALSE(QFile::exists(last + "_original"));
    EXPECT_FALSE(QFile::exists(gone));
}

TEST_F(BatchEngine, ACheckProblemStopsTheRunWithOneMessageAndTouchesNoFile) {
    const QStringList files{photo("a.jpg"), photo("b.jpg")};
    const QByteArray before = fingerprint(files[0]) + fingerprint(files[1]);
    host.listed = files;
    view.form.EditArtist = QStringLiteral("Ann");
    view.form.GeoLatitude = QStringLiteral(" north ");

    run();

    // The message quotes the latitude without its outer spaces. No progress note, list preparation
    // or entry follows, yet the run still ends with "not processing" and "refreshed".
    EXPECT_EQ(events, (Events{"processing", "form read", "date fields tidied: |",
                              "message: Latitude is no plain number such as 52.1396 or -6,2078 : north\r",
                              "not processing", "refreshed"}));
    EXPECT_EQ(fingerprint(files[0]) + fingerprint(files[1]), before);
    // A run stopped by the check leaves no log file and keeps its list, in contrast to a finished
    // run, which clears it.
    EXPECT_FALSE(QFile::exists(batch::RunLog::path()));
    EXPECT_EQ(host.listed, files);
}
