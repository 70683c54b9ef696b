// Whole shift runs through the real main window and the real ExifTool, in a time zone of their own: a
// shift that would take a file's date out of the years 1 to 9999 (which ExifTool writes as a wrong
// year without a word) stops the run before any file is written; a shift to the very edges of those
// years is written.
#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ModalSeam.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/MediaFixtures.h"
#include "support/UserInput.h"
#include "support/WholeMessage.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using exiftool_readback::readTags;
using exiftool_readback::runCommands;
using media_fixtures::fingerprint;
using platform::ModalSeam;

namespace {

const QString kRefused = QStringLiteral("The shift takes a file's date outside the years 1 to 9999 : ");

class ShiftYearsRuns : public windowtest::OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        test.environment.setVariable("TZ", "Europe/Berlin");
        tzset();
    }

    // A file made for the test, holding the tags assigned (all files in one ExifTool run).
    QStringList made(const QString& subfolder, const QList<std::pair<QString, QStringList>>& files) {
        QStringList paths;
        QList<QStringList> commands;
        for (const auto& [name, assignments] : files) {
            const QString path = folder + u'/' + subfolder + u'/' + name;
            QDir().mkpath(QFileInfo(path).absolutePath());
            EXPECT_TRUE(name.endsWith(".mp4") ? media_fixtures::makeMp4(path)
                                              : media_fixtures::makeJpeg(path))
                << name.toStdString();
            if (!assignments.isEmpty())
                commands << QStringList{"-q", "-overwrite_original"} + assignments + QStringList{path};
            paths << path;
        }
        EXPECT_TRUE(runCommands(commands));
        return paths;
    }

    // The Dates page with new dates or a shift chosen, the create-date box as asked, the Set-to row
    // blank and the interval row typed as the user types it: a fixed shift.
    void typeShift(const QStringList& interval, bool createDates) {
        QTabBar* tabs = window->TabPanel1->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        ASSERT_TRUE(clickListRow(window->PopupMenuDates, 0));
        if (window->CheckBoxCreateDate->isChecked() != createDates)
            QTest::mouseClick(window->CheckBoxCreateDate, Qt::LeftButton, {},
                              QPoint(6, window->CheckBoxCreateDate->height() / 2));
        ASSERT_EQ(window->CheckBoxCreateDate->isChecked(), createDates);
        const QList<QLineEdit*> setTo{window->EditYear,     window->EditMonth,  window->EditDay,
                                      window->EditHour,     window->EditMinute, window->EditSecond,
                                      window->EditSubSecond};
        const QList<QLineEdit*> span{window->EditDay1, window->EditHour1, window->EditMinute1,
                                     window->EditSecond1, window->EditSubSecond1};
        for (QLineEdit* field : setTo + span) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        for (qsizetype i = 0; i < interval.size(); ++i)
            typeText(span[i], interval[i]);
    }

    void listFiles(const QStringList& files) { windowtest::listFiles(app, *window, files); }
    void clickProcess() { windowtest::clickProcess(*window); }
    void process(const QStringList& files) {
        listFiles(files);
        clickProcess();
    }

    static QString text(const QJsonObject& tags, const char* tag) {
        return tags.value(tag).toVariant().toString();
    }

    QString folder = test.environment.folder(QStringLiteral("media"));
};

QByteArray fingerprints(const QStringList& files) {
    QByteArray all;
    for (const QString& file : files)
        all += fingerprint(file);
    return all;
}

} // namespace

// A shift that takes any date a file holds past 9999-12-31 23:59:59 or before 0001-01-01 00:00:00 stops
// the run with one line for each such file (its name, the tag and the date it would get; the first
// five files, then how many more) before any file is written: no file and no time changes, no run log
// is made, and the list stays. A file whose dates stay inside the years is not named. With the create
// dates shifted too, a movie's content date and IPTC's date and time of day count as any date.
TEST_F(ShiftYearsRuns, AShiftTakingADateOutOfTheYears1To9999StopsTheRunBeforeAnyWrite) {
    const QString last = QStringLiteral("-DateTimeOriginal=9999:12:31 23:59:59");
    const QString inside = QStringLiteral("-DateTimeOriginal=2024:05:12 10:00:00");
    const QString longName =
        QStringLiteral("holiday on the coast with_the_whole_family_and_the_neighbours_dog_").repeated(3) +
        QStringLiteral("picture 1.jpg");
    struct Case {
        const char* name;
        QList<std::pair<QString, QStringList>> files;
        QStringList interval;
        bool createDates;
        QStringList lines;
    };
    const Case cases[] = {
        {"a second past 9999",
         {{"a.jpg", {last}}, {"b.jpg", {last}}},
         {"", "", "", "1"},
         false,
         {"a.jpg ExifIFD:DateTimeOriginal 10000:01:01 00:00:00",
          "b.jpg ExifIFD:DateTimeOriginal 10000:01:01 00:00:00"}},
        {"a second back before the year 1",
         {{"c.jpg", {"-DateTimeOriginal=0001:01:01 00:00:00"}}},
         {"", "", "", "-1"},
         false,
         {"c.jpg ExifIFD:DateTimeOriginal 0000:12:31 23:59:59"}},
        {"only the second of three",
         {{"1.jpg", {inside}}, {"2.jpg", {"-DateTimeOriginal=9999:12:31 23:00:00"}}, {"3.jpg", {inside}}},
         {"", "1"},
         false,
         {"2.jpg ExifIFD:DateTimeOriginal 10000:01:01 00:00:00"}},
        {"days back from a modify date",
         {{"d.jpg", {inside, "-ModifyDate=0002:01:01 00:00:00"}}},
         {"-400"},
         true,
         {"d.jpg IFD0:ModifyDate 0000:11:27 00:00:00"}},
        {"a movie's content date",
         {{"clip.mp4",
           {"-QuickTime:CreateDate=2020:01:01 00:00:00", "-ContentCreateDate=9999:12:31 23:30:00"}}},
         {"", "1"},
         true,
         {"clip.mp4 ItemList:ContentCreateDate 10000:01:01 00:30:00"}},
        {"IPTC's date and time of day",
         {{"iptc.jpg", {"-IPTC:DateCreated=9999:12:31", "-IPTC:TimeCreated=23:30:00"}}},
         {"", "1"},
         true,
         {"iptc.jpg Composite:DateTimeCreated 10000:01:01 00:30:00"}},
        {"a long file name",
         {{longName, {last}}},
         {"", "", "", "1"},
         false,
         {longName + " ExifIFD:DateTimeOriginal 10000:01:01 00:00:00"}},
        {"seven of eight files",
         {{"f1.jpg", {last}},
          {"f2.jpg", {last}},
          {"f3.jpg", {last}},
          {"f4.jpg", {inside}},
          {"f5.jpg", {last}},
          {"f6.jpg", {last}},
          {"f7.jpg", {last}},
          {"f8.jpg", {last}}},
         {"1"},
         false,
         {"f1.jpg ExifIFD:DateTimeOriginal 10000:01:01 23:59:59",
          "f2.jpg ExifIFD:DateTimeOriginal 10000:01:01 23:59:59",
          "f3.jpg ExifIFD:DateTimeOriginal 10000:01:01 23:59:59",
          "f5.jpg ExifIFD:DateTimeOriginal 10000:01:01 23:59:59",
          "f6.jpg ExifIFD:DateTimeOriginal 10000:01:01 23:59:59"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList files = made(QString::fromUtf8(c.name), c.files);
        const QByteArray before = fingerprints(files);
        typeShift(c.interval, c.createDates);
        listFiles(files);
        const QString shown = window->ProcInfo->text();
        ModalSeam::reset();
        QString hidden = QStringLiteral("not shown");
        ModalSeam::queueAnswer([&hidden](QDialog* dialog) {
            hidden = hiddenPartOfMessage(dialog);
            ModalSeam::pressButton(QStringLiteral("PushButton1"))(dialog);
        });

        clickProcess();

        EXPECT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_EQ(hidden, QString());
        const QString message = ModalSeam::showings().value(0).text;
        for (const QString& line : c.lines)
            EXPECT_TRUE(message.contains(kRefused + line + u'\n')) << message.toStdString();
        EXPECT_EQ(message.count(kRefused), c.lines.size()) << message.toStdString();
        EXPECT_EQ(message.contains(QStringLiteral("... and 2 more files\n")), c.lines.size() == 5)
            << message.toStdString();
        EXPECT_EQ(fingerprints(files), before);
        EXPECT_FALSE(QFileInfo::exists(batch::RunLog::path()));
        EXPECT_EQ(window->ProcInfo->text(), shown);
        EXPECT_EQ(app.theFiles, files);
    }
}

// A shift that ends exactly on the last second of 9999 or the first of the year 1 is written as
// ExifTool writes it. A file without dates runs in a shift run as before: it gets no date.
TEST_F(ShiftYearsRuns, AShiftToTheEdgesOfTheYears1To9999IsWritten) {
    const QStringList late = made(
        "late", {{"late.jpg", {"-DateTimeOriginal=9999:12:31 23:59:58", "-CreateDate=9999:12:31 23:59:58"}},
                 {"undated.jpg", {}}});
    typeShift({"", "", "", "1"}, true);
    ModalSeam::reset();

    process(late);

    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
    const QJsonObject lateTags = readTags(late[0]);
    EXPECT_EQ(text(lateTags, "ExifIFD:DateTimeOriginal"), "9999:12:31 23:59:59");
    EXPECT_EQ(text(lateTags, "ExifIFD:CreateDate"), "9999:12:31 23:59:59");
    EXPECT_FALSE(readTags(late[1]).contains("ExifIFD:DateTimeOriginal"));

    const QStringList early = made("early", {{"early.jpg", {"-DateTimeOriginal=0001:01:01 00:00:01"}}});
    typeShift({"", "", "", "-1"}, false);

    process(early);

    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 1 file(s) processed.");
    EXPECT_EQ(text(readTags(early[0]), "ExifIFD:DateTimeOriginal"), "0001:01:01 00:00:00");
}

// A shift run whose dates all stay inside the years reads the dates of all its files in one ExifTool
// run before its writes, and writes each file as before; a run that sets new dates reads nothing more.
TEST_F(ShiftYearsRuns, AShiftRunReadsItsFilesDatesInOneExiftoolRun) {
    const QString commands = test.environment.folder(QStringLiteral("tools")) + QStringLiteral("/commands");
    const QString noting = test.environment.folder(QStringLiteral("tools")) + QStringLiteral("/exiftool");
    ASSERT_TRUE(fake_tools::writeScript(noting, "printf '%s\\n' \"$*\" >> '" + commands.toUtf8() +
                                                    "'\nexec /usr/bin/exiftool \"$@\"\n"));
    app.pathToExiftool = noting;
    const QString dated = QStringLiteral("-DateTimeOriginal=2024:05:12 10:00:00");
    const QStringList files =
        made("counted", {{"1.jpg", {dated}}, {"2.jpg", {dated}}, {"3.jpg", {dated}}, {"clip.mp4", {}}});
    const auto runsOf = [&commands] {
        QFile file(commands);
        const QStringList lines = file.open(QIODevice::ReadOnly)
                                      ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                      : QStringList();
        QFile::remove(commands);
        return lines;
    };
    typeShift({"", "1"}, true);
    ModalSeam::reset();

    process(files);

    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    const QStringList shiftRuns = runsOf();
    // The read, the four writes and the movie's header read, which a shift run has made before.
    ASSERT_EQ(shiftRuns.size(), 6) << shiftRuns.join(u'\n').toStdString();
    EXPECT_TRUE(shiftRuns[0].contains(QStringLiteral("-G0:1")) && shiftRuns[0].endsWith(files.join(u' ')))
        << shiftRuns[0].toStdString();
    EXPECT_EQ(text(readTags(files[2]), "ExifIFD:DateTimeOriginal"), "2024:05:12 11:00:00");

    typeShift({}, true);
    typeText(window->EditYear, "2024"); // a new date for every file
    typeText(window->EditMonth, "5");
    typeText(window->EditDay, "12");
    typeText(window->EditHour, "9");

    process(files);

    const QStringList setRuns = runsOf();
    EXPECT_EQ(setRuns.size(), 4) << setRuns.join(u'\n').toStdString();
    EXPECT_EQ(text(readTags(files[2]), "ExifIFD:DateTimeOriginal"), "2024:05:12 09:00:00");
}
