// Whole batch runs with dates through the real main window and the real ExifTool, each with its own
// time zone: new dates and steps, shifts, dates from names, tags and side-cars, and file dates.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/TextFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/ExportSidecar.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "support/TinyRaf.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using exiftool_readback::readTags;
using media_fixtures::fingerprint;
using media_fixtures::writeFile;
using platform::ModalSeam;

namespace {

enum Source { NewDates = 0, FileNames = 3, FolderNames = 4, ExifDate = 5, Sidecar = 6 };

class BatchDates : public ::testing::Test {
  protected:
    BatchDates() {
        ModalSeam::reset();
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.Preferences(PreferencesAction::Read); // the default order of date tags
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        window->show();
        for (QCheckBox* box : {window->CheckBoxPreserve, window->CheckBoxAutoFill, window->CheckBoxAutoFill1,
                               window->CheckBoxRename, window->CheckBoxCreateDateFile,
                               window->CheckBoxModifyDateFile, window->CheckBoxCreateDate})
            box->setChecked(false);
        window->CheckBoxOverwrite->setChecked(true);
        window->EditOwnTags->clear();
    }
    ~BatchDates() override {
        window->close(); // the next test opens a window of its own
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void useTimeZone(const QByteArray& zone) {
        env.setVariable("TZ", zone);
        tzset();
    }

    // The date source chosen in its menu, as the user would; the window sets up its fields.
    void chooseSource(Source source) { window->PopupMenuDates->setCurrentIndex(source); }

    static void type(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }

    // 2023-05-12 14:30:22 typed into the new date's fields.
    void typeNewDate() {
        for (auto [field, text] : {std::pair{window->EditYear, "2023"},
                                   {window->EditMonth, "5"},
                                   {window->EditDay, "12"},
                                   {window->EditHour, "14"},
                                   {window->EditMinute, "30"},
                                   {window->EditSecond, "22"}})
            type(field, text);
    }

    QString media(const QString& name) {
        const QString path = folder + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        bool made = false;
        if (name.endsWith(".png"))
            made = media_fixtures::makePng(path);
        else if (name.endsWith(".mp4"))
            made = media_fixtures::makeMp4(path);
        else
            made = media_fixtures::makeJpeg(path);
        EXPECT_TRUE(made) << name.toStdString();
        return path;
    }

    // Tags a file holds before the run.
    static void preset(const QString& path, const QStringList& assignments) {
        ASSERT_TRUE(exiftool_readback::writeTags(path, assignments));
    }

    void listFiles(const QStringList& files) {
        app.theFiles = files;
        window->showFileList();
    }

    static QStringList logLines() {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(batch::RunLog::path(), lines));
        return lines;
    }

    // Drops the files on the window as the desktop would.
    void dropFiles(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        ASSERT_TRUE(dropOn(window, window->FileList->mapTo(window, QPoint(20, 20)), urls));
    }

    void showPage(int page) {
        QTabBar* tabs = window->TabPanel1->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
        ASSERT_EQ(window->TabPanel1->currentIndex(), page);
    }
    void showDatesPage() { showPage(1); }

    void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    void pressProcess() {
        QWidget* button = window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void setModified(const QString& path, const QDateTime& time) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    static void setModified(const QString& path, const QString& localTime) {
        setModified(path, QDateTime::fromString(localTime, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }

    // Rename by the pattern and set the file dates, without the preserve box: the writes set the
    // files' times to now.
    void renameAndSetFileDates(const QString& pattern) {
        showDatesPage();
        click(window->CheckBoxPreserve);
        click(window->CheckBoxModifyDateFile); // which unticks the preserve box
        ASSERT_FALSE(window->CheckBoxPreserve->isChecked());
        window->CheckBoxRename->setChecked(true);
        window->EditDocname->setCurrentText(pattern);
    }

    static QString modified(const QString& path) {
        return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // The files in the folders, each on a line: its name, DateTimeOriginal, CreateDate, IPTC date,
    // burst number and file time, "-" for a tag it lacks.
    static QStringList datesAndNames(const QStringList& folders) {
        QStringList files;
        for (const QString& folder : folders)
            for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
                files << folder + u'/' + name;
        const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(files);
        QStringList lines;
        for (const QString& path : files) {
            QStringList values{QFileInfo(path).fileName()};
            for (const char* tag : {"ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate", "IPTC:DateCreated",
                                    "XMP-pmi:SequenceNumber"}) {
                const QString value = tags.value(path).value(tag).toVariant().toString();
                values << (value.isEmpty() ? QStringLiteral("-") : value);
            }
            lines << values.join(QStringLiteral(" | ")) + " | " + modified(path);
        }
        return lines;
    }

    TestEnvironment env{"Europe/Amsterdam"};
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

TEST_F(BatchDates, NewDateWithIntervalAndBurstNumbersOverJpegPngAndMovie) {
    const QString jpeg = media("1 first.jpg");
    const QString png = media("2 second.png");
    const QString movie = media("3 third.mp4");
    listFiles({jpeg, png, movie});
    chooseSource(NewDates);
    for (auto [field, text] : {std::pair{window->EditYear, "2024"},
                               {window->EditMonth, "2"},
                               {window->EditDay, "29"},
                               {window->EditHour, "7"},
                               {window->EditMinute, "5"},
                               {window->EditSubSecond, "5"},
                               {window->EditMinute1, "1"},
                               {window->EditSecond1, "30"},
                               {window->EditSubSecond1, "1"}})
        type(field, text);
    window->CheckBoxCreateDate->setChecked(true);

    app.processBatch();

    const QJsonObject first = readTags(jpeg);
    for (const char* tag : {"ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate", "IFD0:ModifyDate"})
        EXPECT_EQ(first.value(tag), "2024:02:29 07:05:00") << tag;
    EXPECT_EQ(first.value("IPTC:TimeCreated"), "07:05:00+01:00"); // ExifTool adds the local offset
    EXPECT_EQ(first.value("XMP-pmi:SequenceNumber"), 5);
    EXPECT_EQ(first.value("ExifIFD:ImageNumber"), 5);
    EXPECT_EQ(first.value("ExifIFD:SubSecTimeOriginal"), 5);

    const QJsonObject second = readTags(png);
    EXPECT_EQ(second.value("ExifIFD:DateTimeOriginal"), "2024:02:29 07:06:30");
    EXPECT_EQ(second.value("XMP-pmi:SequenceNumber"), 6);

    const QJsonObject third = readTags(movie);
    for (const char* tag : {"QuickTime:CreateDate", "QuickTime:ModifyDate", "Track1:TrackCreateDate",
                            "Track1:TrackModifyDate", "Track1:MediaCreateDate", "Track1:MediaModifyDate"})
        EXPECT_EQ(third.value(tag), "2024:02:29 07:08:00") << tag;
    EXPECT_EQ(third.value("XMP-exif:DateTimeOriginal"), "2024:02:29 07:08:00+01:00"); // with its offset
    EXPECT_EQ(third.value("XMP-pmi:SequenceNumber"), 7);

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 12) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[9].contains("-api largefilesupport=1"));
    EXPECT_EQ(window->EditSecond->text(), "0"); // the fields as the checks tidied them
    EXPECT_EQ(window->EditHour1->text(), "");
    EXPECT_EQ(app.isStatic, 0);
}

TEST_F(BatchDates, BackwardShiftThenFileDatesMovedOnlyOnce) {
    const QString both = media("a.jpg");
    preset(both, {"-DateTimeOriginal=2024:05:12 14:30:22", "-CreateDate=2024:05:12 14:30:22"});
    const QString createOnly = media("b.jpg");
    preset(createOnly, {"-CreateDate=2024:05:12 14:30:22"});
    listFiles({both, createOnly});
    chooseSource(NewDates);
    type(window->EditDay1, "-1");
    type(window->EditHour1, "-2");
    EXPECT_EQ(window->StaticText16->text(), App::ltTab1TimeFix());
    window->CheckBoxModifyDateFile->setChecked(true);

    app.processBatch();

    EXPECT_EQ(readTags(both).value("ExifIFD:DateTimeOriginal"), "2024:05:11 12:30:22");
    EXPECT_EQ(readTags(both).value("ExifIFD:CreateDate"), "2024:05:12 14:30:22"); // the box was unticked
    EXPECT_FALSE(readTags(createOnly).contains("ExifIFD:DateTimeOriginal"));
    // The first file's date was shifted by ExifTool, the second's is shifted here.
    EXPECT_EQ(modified(both), "2024-05-11 12:30:22");
    EXPECT_EQ(modified(createOnly), "2024-05-11 12:30:22");
    EXPECT_EQ(window->EditHour1->text(), "2");
    EXPECT_EQ(app.isStatic, -93600);
    EXPECT_EQ(logLines().size(), 8); // reading the dates back adds nothing to the log
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
}

// A shift typed on the Dates page with the create-date box ticked moves every date tag by the same
// time, IPTC's date and time of day too, as one moment across midnight. A file with an IPTC date but
// no time has that date moved by whole days, as ExifTool moves a date alone; a file without either
// gets neither. A movie, which holds no IPTC, has its XMP date moved too.
TEST_F(BatchDates, AShiftAcrossMidnightMovesTheIptcDateWithItsTime) {
    struct Case {
        const char* name;
        const char* day;
        const char* hour;
        const char* minute;
        QString before;   // every date of the files before the run
        QString after;    // every date after it, the IPTC date and time included
        QString dateOnly; // the IPTC date of a file without an IPTC time, after the run
    };
    const Case cases[] = {
        {"+1 h at 23:30", "", "1", "", "2021:03:27 23:30:00", "2021:03:28 00:30:00", "2021:03:27"},
        {"-26 h at 01:30", "-1", "-2", "", "2021:03:27 01:30:00", "2021:03:25 23:30:00", "2021:03:26"},
        {"+1 day at 23:30", "1", "", "", "2021:03:27 23:30:00", "2021:03:28 23:30:00", "2021:03:28"},
        {"-30 min at 12:00", "", "", "-30", "2021:03:27 12:00:00", "2021:03:27 11:30:00", "2021:03:27"},
    };
    const QStringList photoDates{"ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate", "IFD0:ModifyDate",
                                 "XMP-photoshop:DateCreated", "XMP-xmp:CreateDate"};
    const QStringList movieDates{"QuickTime:CreateDate",     "QuickTime:ModifyDate",
                                 "Track1:TrackCreateDate",   "Track1:TrackModifyDate",
                                 "Track1:MediaCreateDate",   "Track1:MediaModifyDate",
                                 "XMP-photoshop:DateCreated"};
    // The files of each case, made and given their dates in a few ExifTool runs.
    QList<QStringList> files;
    QList<QStringList> presets;
    for (const Case& c : cases) {
        const QString at = QString::fromUtf8(c.name) + u'/';
        const QString date = c.before.left(10), time = c.before.mid(11);
        files << QStringList{media(at + "pair.jpg"), media(at + "date only.jpg"), media(at + "no iptc.jpg"),
                             media(at + "clip.mp4")};
        QStringList pair{"-IPTC:DateCreated=" + date, "-IPTC:TimeCreated=" + time + "+01:00",
                         "-OffsetTimeOriginal=+01:00", "-SubSecTimeOriginal=25"};
        QStringList movie;
        for (const QString& tag : photoDates)
            pair << "-" + tag + "=" + c.before;
        for (const QString& tag : movieDates)
            movie << "-" + tag + "=" + c.before;
        presets << pair + QStringList{"-overwrite_original", files.last()[0]}
                << QStringList{"-overwrite_original", "-DateTimeOriginal=" + c.before,
                               "-IPTC:DateCreated=" + date, files.last()[1]}
                << QStringList{"-overwrite_original", "-DateTimeOriginal=" + c.before, files.last()[2]}
                << movie + QStringList{"-overwrite_original", files.last()[3]};
    }
    ASSERT_TRUE(exiftool_readback::runCommands(presets));

    for (qsizetype run = 0; run < files.size(); ++run) {
        SCOPED_TRACE(cases[run].name);
        listFiles(files[run]);
        chooseSource(NewDates);
        for (QLineEdit* field : {window->EditDay1, window->EditHour1, window->EditMinute1})
            field->clear();
        type(window->EditDay1, cases[run].day);
        type(window->EditHour1, cases[run].hour);
        type(window->EditMinute1, cases[run].minute);
        window->CheckBoxCreateDate->setChecked(true);
        pressProcess();
        EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 4 file(s) processed.");
    }

    for (qsizetype run = 0; run < files.size(); ++run) {
        const Case& c = cases[run];
        SCOPED_TRACE(c.name);
        const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(files[run]);
        const QJsonObject pair = tags.value(files[run][0]);
        for (const QString& tag : photoDates)
            EXPECT_EQ(pair.value(tag), c.after) << tag.toStdString();
        EXPECT_EQ(pair.value("IPTC:DateCreated"), c.after.left(10));
        EXPECT_EQ(pair.value("IPTC:TimeCreated"), c.after.mid(11) + "+01:00");
        EXPECT_EQ(pair.value("ExifIFD:OffsetTimeOriginal"), "+01:00");
        EXPECT_EQ(pair.value("ExifIFD:SubSecTimeOriginal"), 25);
        const QJsonObject dateOnly = tags.value(files[run][1]);
        EXPECT_EQ(dateOnly.value("ExifIFD:DateTimeOriginal"), c.after);
        EXPECT_EQ(dateOnly.value("IPTC:DateCreated"), c.dateOnly);
        EXPECT_FALSE(dateOnly.contains("IPTC:TimeCreated"));
        const QJsonObject noIptc = tags.value(files[run][2]);
        EXPECT_EQ(noIptc.value("ExifIFD:DateTimeOriginal"), c.after);
        for (const QString& tag : noIptc.keys())
            EXPECT_FALSE(tag.startsWith("IPTC:")) << tag.toStdString();
        const QJsonObject movie = tags.value(files[run][3]);
        for (const QString& tag : movieDates)
            EXPECT_EQ(movie.value(tag), c.after) << tag.toStdString();
    }
}

// IPTC's time of day and an XMP time of that name carry an offset, which ExifTool takes from the
// computer's zone: the offset in force on the date they are set to, in summer and in winter and for
// each file of steps across the change to summer time, in two zones, whatever today's offset is. A
// date taken from a file name gets it the same way. The date itself stays as typed.
TEST_F(BatchDates, ANewDateGivesTheIptcTimeTheOffsetInForceOnThatDate) {
    struct Case {
        const char* zone;
        const char* name;
        QStringList setTo; // year, month, day, hour on the Dates page
        const char* stepDays;
        QStringList after; // each file's date with the offset its IPTC time gets
    };
    const Case cases[] = {
        {"America/Los_Angeles", "summer", {"2021", "7", "1", "12"}, "", {"2021:07:01 12:00:00-07:00"}},
        {"America/Los_Angeles", "winter", {"2021", "12", "1", "12"}, "", {"2021:12:01 12:00:00-08:00"}},
        {"America/Los_Angeles",
         "a day's steps into summer time",
         {"2021", "3", "13", "12"},
         "1",
         {"2021:03:13 12:00:00-08:00", "2021:03:14 13:00:00-07:00"}},
        {"Europe/Amsterdam", "summer", {"2021", "7", "1", "12"}, "", {"2021:07:01 12:00:00+02:00"}},
        {"Europe/Amsterdam", "winter", {"2021", "12", "1", "12"}, "", {"2021:12:01 12:00:00+01:00"}},
        {"Europe/Amsterdam",
         "a day's steps into summer time",
         {"2021", "3", "27", "12"},
         "1",
         {"2021:03:27 12:00:00+01:00", "2021:03:28 13:00:00+02:00"}},
    };
    QList<QStringList> files;
    QList<QStringList> presets;
    for (const Case& c : cases) {
        files << QStringList();
        for (qsizetype i = 0; i < c.after.size(); ++i) {
            files.last() << media(QStringLiteral("%1/%2.jpg").arg(files.size()).arg(i));
            presets << QStringList{"-overwrite_original", "-XMP-photomech:TimeCreated=08:00:00+00:00",
                                   files.last().last()};
        }
    }
    const QString named = media("IMG_20210701_120000.jpg");
    ASSERT_TRUE(exiftool_readback::runCommands(presets));
    const QList<QLineEdit*> setTo{window->EditYear, window->EditMonth, window->EditDay, window->EditHour};
    const QList<QLineEdit*> allFields{window->EditYear,      window->EditMonth,   window->EditDay,
                                      window->EditHour,      window->EditMinute,  window->EditSecond,
                                      window->EditSubSecond, window->EditDay1,    window->EditHour1,
                                      window->EditMinute1,   window->EditSecond1, window->EditSubSecond1};

    for (qsizetype run = 0; run < files.size(); ++run) {
        const Case& c = cases[run];
        SCOPED_TRACE(std::string(c.zone) + ", " + c.name);
        useTimeZone(c.zone);
        listFiles(files[run]);
        chooseSource(NewDates);
        for (QLineEdit* field : allFields)
            field->clear();
        for (qsizetype i = 0; i < setTo.size(); ++i)
            type(setTo[i], c.setTo[i]);
        type(window->EditDay1, c.stepDays);
        window->CheckBoxCreateDate->setChecked(true);
        pressProcess();
        EXPECT_EQ(window->ProcInfo->text(),
                  QStringLiteral("Processing finished. %1 file(s) processed.").arg(c.after.size()));
    }
    useTimeZone("America/Los_Angeles");
    listFiles({named});
    chooseSource(FileNames);
    window->CheckBoxCreateDate->setChecked(true);
    pressProcess();

    for (qsizetype run = 0; run < files.size(); ++run) {
        const Case& c = cases[run];
        SCOPED_TRACE(std::string(c.zone) + ", " + c.name);
        const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(files[run]);
        for (qsizetype i = 0; i < c.after.size(); ++i) {
            const QJsonObject file = tags.value(files[run][i]);
            const QString after = c.after[i];
            EXPECT_EQ(file.value("ExifIFD:DateTimeOriginal"), after.left(19)) << i;
            EXPECT_EQ(file.value("IPTC:DateCreated"), after.left(10)) << i;
            EXPECT_EQ(file.value("IPTC:TimeCreated"), after.mid(11)) << i;
            EXPECT_EQ(file.value("XMP-photomech:TimeCreated"), after.mid(11)) << i;
        }
    }
    const QJsonObject fromName = readTags(named);
    EXPECT_EQ(fromName.value("ExifIFD:DateTimeOriginal"), "2021:07:01 12:00:00");
    EXPECT_EQ(fromName.value("IPTC:TimeCreated"), "12:00:00-07:00");
}

// A side-car's moment is written as UTC's clock text, which every tag that holds an offset says with
// +00:00, in any zone; the file date becomes that moment, and a new name shows UTC's clock.
TEST_F(BatchDates, ASidecarsMomentIsUtcInEveryTagThatHoldsAnOffsetAndInTheFileDate) {
    const qint64 newYear = 1640995200;     // 2022-01-01 00:00:00 UTC
    const qint64 autumnNight = 1635644400; // 2021-10-31 01:40:00 UTC
    for (const char* zone : {"America/Los_Angeles", "Europe/Amsterdam"}) {
        SCOPED_TRACE(zone);
        useTimeZone(zone);
        const QString place = QString::fromUtf8(zone).section(u'/', 1);
        const QString at = folder + u'/' + place + u'/';
        const QString photo = media(place + "/photo.jpg");
        const QString movie = media(place + "/clip.mp4");
        ASSERT_TRUE(writeFile(photo + ".json", export_sidecar::json("photo.jpg", "", newYear)));
        ASSERT_TRUE(writeFile(movie + ".json", export_sidecar::json("clip.mp4", "", autumnNight)));
        for (QCheckBox* box :
             {window->CheckBoxCreateDate, window->CheckBoxModifyDateFile, window->CheckBoxRename})
            box->setChecked(true);
        window->EditDocname->setCurrentText(QStringLiteral("%-d %.s %n"));
        listFiles({photo, movie});
        ASSERT_TRUE(clickListRow(window->PopupMenuDates, Sidecar));

        pressProcess();

        const QString photoRenamed = at + "2022-01-01 00.00.00 photo.jpg";
        const QString movieRenamed = at + "2021-10-31 01.40.00 clip.mp4";
        const QJsonObject still = readTags(photoRenamed);
        for (const char* tag : {"ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate", "IFD0:ModifyDate"})
            EXPECT_EQ(still.value(tag), "2022:01:01 00:00:00") << tag;
        EXPECT_EQ(still.value("IPTC:DateCreated"), "2022:01:01");
        EXPECT_EQ(still.value("IPTC:TimeCreated"), "00:00:00+00:00");
        EXPECT_EQ(QFileInfo(photoRenamed).lastModified().toSecsSinceEpoch(), newYear);

        const QJsonObject moving = readTags(movieRenamed);
        for (const char* tag : {"QuickTime:CreateDate", "Track1:MediaCreateDate"})
            EXPECT_EQ(moving.value(tag), "2021:10:31 01:40:00") << tag;
        for (const char* tag :
             {"ItemList:ContentCreateDate", "UserData:DateTimeOriginal", "XMP-exif:DateTimeOriginal"})
            EXPECT_EQ(moving.value(tag), "2021:10:31 01:40:00+00:00") << tag;
        EXPECT_EQ(QFileInfo(movieRenamed).lastModified().toSecsSinceEpoch(), autumnNight);
        EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
    }
}

TEST_F(BatchDates, ARenamedFileGetsItsFileDateUnderItsNewNameShiftedOnce) {
    const QString photo = media("IMG_1.jpg");
    preset(photo, {"-DateTimeOriginal=2024:05:12 14:30:22"});
    listFiles({photo});
    chooseSource(NewDates);
    type(window->EditHour1, "1");
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("Поездка"));
    window->CheckBoxModifyDateFile->setChecked(true);

    app.processBatch();

    const QString renamed = folder + QStringLiteral("/Поездка.jpg");
    ASSERT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(photo));
    EXPECT_EQ(readTags(renamed).value("ExifIFD:DateTimeOriginal"), "2024:05:12 15:30:22");
    EXPECT_EQ(modified(renamed), "2024-05-12 15:30:22");
}

// A camera raw file keeps its Make and Model, which the end line tells, but its other tags are written,
// and it is renamed and gets its file date as any written file.
TEST_F(BatchDates, ACameraRawFileThatKeptItsMakeAndModelIsRenamedAndGetsItsFileDate) {
    const QString raf = folder + "/DSCF0001.RAF";
    ASSERT_TRUE(tinyraf::write(raf));
    listFiles({raf});
    chooseSource(NewDates);
    typeNewDate();
    window->CameraMake->setCurrentText(QStringLiteral("TypedMake"));
    renameAndSetFileDates(QStringLiteral("Trip"));

    app.processBatch();

    const QString renamed = folder + QStringLiteral("/Trip.RAF");
    ASSERT_TRUE(QFile::exists(renamed));
    const QJsonObject tags = readTags(renamed);
    EXPECT_EQ(tags.value("IFD0:Make"), "FUJIFILM");
    EXPECT_EQ(tags.value("ExifIFD:DateTimeOriginal"), "2023:05:12 14:30:22");
    EXPECT_EQ(modified(renamed), "2023-05-12 14:30:22");
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 1 file(s) processed. 1 of them kept what a camera "
              "raw file must keep; see the log: ~/.config/kst.log");
}

TEST_F(BatchDates, FileDatesWithoutAShiftAndNoCreationDateCounted) {
    const QStringList files{media("a.png"), media("b.png")};
    listFiles(files);
    chooseSource(NewDates);
    typeNewDate();
    type(window->EditHour1, "1");
    window->CheckBoxModifyDateFile->setChecked(true);
    window->CheckBoxCreateDateFile->setChecked(true);

    app.processBatch();

    EXPECT_EQ(modified(files[0]), "2023-05-12 14:30:22");
    EXPECT_EQ(modified(files[1]), "2023-05-12 15:30:22");

    // Only the creation date asked for, and nothing else to write: nothing changes, nothing is reported.
    for (QLineEdit* field : {window->EditYear, window->EditMonth, window->EditDay, window->EditHour,
                             window->EditMinute, window->EditSecond, window->EditSubSecond, window->EditHour1,
                             window->EditMinute1, window->EditSecond1, window->EditSubSecond1})
        field->clear();
    window->CheckBoxModifyDateFile->setChecked(false);
    const QByteArray before = fingerprint(files[0]);
    listFiles({files[0]});
    const QString shown = window->ProcInfo->text();

    app.processBatch();

    EXPECT_EQ(fingerprint(files[0]), before);
    EXPECT_EQ(window->ProcInfo->text(), shown);
}

TEST_F(BatchDates, DatesFromFileNamesAndFolderNames) {
    const QString named = media("IMG_20230512_143022.jpg");
    const QString timeless = media("20230601-000000.png");
    const QString noDate = media("IMG_0042_20230512.jpg");
    const QByteArray noDateBefore = fingerprint(noDate);
    listFiles({named, timeless, noDate});
    chooseSource(FileNames);
    EXPECT_EQ(window->EditFilenamePattern->currentText(), "%Y%m%d%h%i%s%x");
    type(window->EditHour, "9");

    app.processBatch();

    EXPECT_EQ(readTags(named).value("ExifIFD:DateTimeOriginal"), "2023:05:12 14:30:22");
    EXPECT_EQ(readTags(timeless).value("ExifIFD:DateTimeOriginal"), "2023:06:01 09:00:00");
    EXPECT_EQ(fingerprint(noDate), noDateBefore); // month 20 is no date: nothing to write
    EXPECT_EQ(logLines().size(), 8);

    const QString inDatedFolder = media("2023-07-31 Trip/x.jpg");
    const QString inPlainFolder = media("zz plain/y.jpg");
    const QByteArray plainBefore = fingerprint(inPlainFolder);
    listFiles({inDatedFolder, inPlainFolder});
    chooseSource(FolderNames);
    type(window->EditHour, "9");

    app.processBatch();

    EXPECT_EQ(readTags(inDatedFolder).value("ExifIFD:DateTimeOriginal"), "2023:07:31 09:00:00");
    // No folder of the second file holds a date: it gets none, and nothing else is written to it.
    EXPECT_EQ(fingerprint(inPlainFolder), plainBefore);
}

TEST_F(BatchDates, DateFromAnotherTagAndFileDatesFromIt) {
    const QString dated = media("a.jpg");
    preset(dated, {"-CreateDate=2021:03:04 05:06:07"});
    const QString lacking = media("b.jpg");
    setModified(lacking, "2019-03-04 05:06:07");
    const QByteArray lackingBefore = fingerprint(lacking);
    const QString zeroDate = media("c.jpg");
    preset(zeroDate, {"-CreateDate#=0000:00:00 00:00:00"});
    const QByteArray zeroBefore = fingerprint(zeroDate);
    listFiles({dated, lacking, zeroDate});
    chooseSource(ExifDate);
    window->EditEXIFdate->clearEditText();
    type(window->EditEXIFdate->lineEdit(), "CreateDate");
    window->CheckBoxModifyDateFile->setChecked(true);

    app.processBatch();

    EXPECT_EQ(readTags(dated).value("ExifIFD:DateTimeOriginal"), "2021:03:04 05:06:07");
    EXPECT_EQ(fingerprint(lacking), lackingBefore); // no date, and its own file time
    EXPECT_FALSE(readTags(zeroDate).contains("ExifIFD:DateTimeOriginal"));
    EXPECT_EQ(fingerprint(zeroDate), zeroBefore);
    EXPECT_EQ(modified(dated), "2021-03-04 05:06:07");
    EXPECT_EQ(logLines().size(), 4); // the tag reads and the file-date pass log nothing
}

TEST_F(BatchDates, ReadingTagsLeavesTheWritesOutputWholeInTheLog) {
    const QString dated = media("a.jpg");
    preset(dated, {"-CreateDate=2021:03:04 05:06:07"});
    const QString notAnImage = folder + "/b.jpg";
    ASSERT_TRUE(writeFile(notAnImage, "no picture"));
    listFiles({dated, notAnImage});
    chooseSource(ExifDate);
    window->EditEXIFdate->clearEditText();
    type(window->EditEXIFdate->lineEdit(), "CreateDate");
    window->EditArtist->setCurrentText(QStringLiteral("Ann")); // the file without a date is written too

    app.processBatch();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 8) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[6], "Shell error : 1");
    // ExifTool tells why on its error output, which the log keeps after the tag reads too.
    EXPECT_TRUE(lines[7].startsWith("Shell result : Error: Not a valid JPG")) << lines[7].toStdString();
}

TEST_F(BatchDates, SidecarCaptionDateAndPositionSouthBelowSeaLevel) {
    useTimeZone("Asia/Tokyo"); // the side-car's moment is written in UTC whatever the zone
    const QString fromSidecar = media("IMG_1.jpg");
    ASSERT_TRUE(writeFile(fromSidecar + ".json", R"({"title":"IMG_1.jpg",
        "description":"  Bondi \"beach\" & 100% Пляж 海 ",
        "photoTakenTime":{"timestamp":"1560347405","formatted":"12 Jun 2019"},
        "geoData":{"latitude":-33.8688,"longitude":151.2093,"altitude":-12.5}})"));
    const QString broken = media("IMG_2.jpg");
    preset(broken, {"-Caption-Abstract=Old", "-GPSLatitude=52.1", "-GPSLatitudeRef=N", "-GPSLongitude=6.2",
                    "-GPSLongitudeRef=E"});
    ASSERT_TRUE(writeFile(folder + "/IMG_2.json", R"({"description":"New","geoData":{"latitude":1)"));
    listFiles({fromSidecar, broken});
    chooseSource(Sidecar);
    EXPECT_FALSE(window->EditCaption->isEnabled());
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    app.processBatch();

    const QJsonObject first = readTags(fromSidecar, {"-n"});
    for (const char* tag :
         {"XMP-dc:Description", "IFD0:ImageDescription", "XMP-dc:Title", "IFD0:XPTitle", "IFD0:XPSubject"})
        EXPECT_EQ(first.value(tag), "Bondi \"beach\" & 100% Пляж 海") << tag;
    // IPTC keeps non-Latin letters only in its UTF-8 character set, which the caption's own work sets.
    EXPECT_TRUE(first.value("IPTC:Caption-Abstract").toString().startsWith("Bondi \"beach\" & 100% "));
    EXPECT_EQ(first.value("ExifIFD:DateTimeOriginal"), "2019:06:12 13:50:05");
    EXPECT_EQ(first.value("GPS:GPSLatitudeRef"), "S");
    EXPECT_EQ(first.value("GPS:GPSLatitude"), 33.8688);
    EXPECT_EQ(first.value("GPS:GPSLongitudeRef"), "E");
    EXPECT_EQ(first.value("GPS:GPSAltitudeRef"), 1); // below sea level
    EXPECT_EQ(first.value("GPS:GPSAltitude"), 12.5);
    EXPECT_EQ(first.value("XMP-exif:GPSLatitude"), -33.8688);
    EXPECT_EQ(first.value("XMP-exif:GPSAltitudeRef"), 1);
    EXPECT_EQ(first.value("IFD0:Artist"), "Ann");

    const QJsonObject second = readTags(broken, {"-n"});
    EXPECT_EQ(second.value("IFD0:Artist"), "Ann"); // written, but nothing from its broken side-car
    EXPECT_EQ(second.value("IPTC:Caption-Abstract"), "Old");
    EXPECT_EQ(second.value("GPS:GPSLatitude"), 52.1);
    EXPECT_EQ(second.value("GPS:GPSLatitudeRef"), "N");
    EXPECT_FALSE(second.contains("XMP-dc:Description"));
    EXPECT_FALSE(second.contains("ExifIFD:DateTimeOriginal"));
    EXPECT_EQ(app.isStatic, 0);
}

// Side-cars as a recent export writes them: under a name cut to 51 characters, beside a numbered
// copy, and with latitude and longitude 0 for "no position".
TEST_F(BatchDates, SidecarsUnderTheExportsNamesAndPositionsAtZero) {
    const QString clipped = media("PXL_20230512_143022123.jpg");
    ASSERT_TRUE(writeFile(folder + "/PXL_20230512_143022123.jpg.supplemental-metada.json",
                          export_sidecar::json("PXL_20230512_143022123.jpg", "Eiffel Tower", 1683901822,
                                               {48.8584, 2.2945, 35}, {0, 0, 0})));
    const QString nowhere = media("IMG_0007(1).jpg");
    ASSERT_TRUE(writeFile(folder + "/IMG_0007.jpg.supplemental-metadata(1).json",
                          export_sidecar::json("IMG_0007.jpg", "Indoors", 86400)));
    listFiles({clipped, nowhere});
    showDatesPage();
    ASSERT_TRUE(clickListRow(window->PopupMenuDates, Sidecar));

    pressProcess();

    const QJsonObject placed = readTags(clipped, {"-n"});
    EXPECT_EQ(placed.value("ExifIFD:DateTimeOriginal"), "2023:05:12 14:30:22");
    EXPECT_EQ(placed.value("XMP-dc:Description"), "Eiffel Tower");
    EXPECT_EQ(placed.value("IPTC:Caption-Abstract"), "Eiffel Tower");
    EXPECT_EQ(placed.value("GPS:GPSLatitude"), 48.8584);
    EXPECT_EQ(placed.value("GPS:GPSLongitude"), 2.2945);
    EXPECT_EQ(placed.value("GPS:GPSAltitude"), 35);
    EXPECT_EQ(placed.value("XMP-exif:GPSLongitude"), 2.2945);

    const QJsonObject unplaced = readTags(nowhere, {"-n"});
    EXPECT_EQ(unplaced.value("ExifIFD:DateTimeOriginal"), "1970:01:02 00:00:00");
    EXPECT_EQ(unplaced.value("XMP-dc:Description"), "Indoors");
    for (const QString& key : unplaced.keys())
        EXPECT_FALSE(key.contains("GPS")) << key.toStdString();
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
}

// Two photos whose long names the export cuts to one side-car name: the side-car's title names the
// first, so the second, beside it, takes nothing from it.
TEST_F(BatchDates, ASidecarCutFromAnotherPhotosLongNameIsPassedOver) {
    const QString first = media("Holiday in the mountains with the whole family 001.jpg");
    const QString second = media("Holiday in the mountains with the whole family 002.jpg");
    ASSERT_TRUE(writeFile(folder + "/Holiday in the mountains with the whole family.json",
                          export_sidecar::json("Holiday in the mountains with the whole family 001.jpg",
                                               "Summit", 1683901822, {46.5586, 7.9681, 3454})));
    listFiles({first, second});
    showDatesPage();
    ASSERT_TRUE(clickListRow(window->PopupMenuDates, Sidecar));
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));

    pressProcess();

    const QJsonObject own = readTags(first, {"-n"});
    EXPECT_EQ(own.value("XMP-dc:Description"), "Summit");
    EXPECT_EQ(own.value("ExifIFD:DateTimeOriginal"), "2023:05:12 14:30:22");
    EXPECT_EQ(own.value("GPS:GPSLatitude"), 46.5586);
    EXPECT_EQ(own.value("GPS:GPSAltitude"), 3454);

    const QJsonObject other = readTags(second, {"-n"});
    EXPECT_EQ(other.value("IFD0:Artist"), "Ann"); // written, with nothing from the first photo's side-car
    for (const QString& key : other.keys())
        EXPECT_FALSE(key.contains("GPS") || key.contains("Description") || key.contains("Caption") ||
                     key.contains("DateTimeOriginal"))
            << key.toStdString();
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
}

TEST_F(BatchDates, DateChecksStopTheRunWithOneMessageAndTidyTheFields) {
    const QString path = media("a.jpg");
    const QByteArray before = fingerprint(path);
    listFiles({path});
    chooseSource(NewDates);
    for (auto [field, text] : {std::pair{window->EditYear, "2023"},
                               {window->EditMonth, "02"},
                               {window->EditDay, "29"},
                               {window->EditMinute1, "75"}})
        type(field, text);
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));

    app.processBatch();

    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(
        "Incorrect day of month : 29 (01...28)\nSome 'Date Original' fields do not contain any data\n"
        " Interval: Incorrect number of minutes : 75 (+/-00...+/-59)\n"))
        << ModalSeam::showings()[0].text.toStdString();
    EXPECT_EQ(fingerprint(path), before);
    EXPECT_FALSE(QFile::exists(batch::RunLog::path()));
    EXPECT_EQ(app.theFiles, QStringList{path});
    QStringList shown;
    for (QLineEdit* field :
         {window->EditMonth, window->EditHour, window->EditMinute, window->EditSecond, window->EditSubSecond,
          window->EditDay1, window->EditSecond1, window->EditSubSecond1})
        shown << field->text();
    EXPECT_EQ(shown, QStringList({"2", "", "0", "0", "0", "", "0", "0"}));
    EXPECT_FALSE(app.isProcessing);
}

TEST_F(BatchDates, ThroughTheWindowAShiftKeepsOrSetsTheFileDateAsTheBoxesSay) {
    const QString photo = media("Фото 海.jpg");
    preset(photo, {"-DateTimeOriginal=2024:05:12 14:30:22"});
    setModified(photo, "2020-01-01 10:00:00");
    showDatesPage();
    ASSERT_TRUE(clickListRow(window->PopupMenuDates, NewDates));
    typeText(window->EditHour1, "1"); // the Set-to row is blank: a fixed shift forward
    click(window->CheckBoxPreserve);
    ASSERT_TRUE(window->CheckBoxPreserve->isChecked());
    dropFiles({photo});

    pressProcess();

    EXPECT_EQ(readTags(photo).value("ExifIFD:DateTimeOriginal"), "2024:05:12 15:30:22");
    EXPECT_EQ(modified(photo), "2020-01-01 10:00:00"); // kept by the preserve box

    click(window->CheckBoxModifyDateFile); // which unticks the preserve box
    ASSERT_FALSE(window->CheckBoxPreserve->isChecked());
    dropFiles({photo});

    pressProcess();

    EXPECT_EQ(readTags(photo).value("ExifIFD:DateTimeOriginal"), "2024:05:12 16:30:22");
    EXPECT_EQ(modified(photo), "2024-05-12 16:30:22"); // the tag's date, shifted once
    EXPECT_EQ(logLines().size(), 4);
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 1 file(s) processed.");
}

TEST_F(BatchDates, FilesWithoutDateTagsKeepTheirOwnDateForTheFileDateAndTheirNewName) {
    const QString first = media("a.jpg");
    const QString second = media("b.jpg");
    const QString tagged = media("c.jpg");
    preset(tagged, {"-DateTimeOriginal=2024:05:12 14:30:22"});
    const QDateTime firstTime = QDateTime::fromString("2019-03-04 05:06:07.250", "yyyy-MM-dd HH:mm:ss.zzz");
    const QDateTime secondTime = QDateTime::fromString("2018-11-30 23:59:58.500", "yyyy-MM-dd HH:mm:ss.zzz");
    for (auto [path, time] : {std::pair{first, firstTime}, {second, secondTime}, {tagged, firstTime}})
        setModified(path, time);
    renameAndSetFileDates("%-d %.s %n");
    window->EditArtist->setCurrentText(QStringLiteral("Ann"));
    dropFiles({first, second, tagged});

    pressProcess();

    const QString firstRenamed = folder + "/2019-03-04 05.06.07 a.jpg";
    const QString secondRenamed = folder + "/2018-11-30 23.59.58 b.jpg";
    const QString taggedRenamed = folder + "/2024-05-12 14.30.22 c.jpg";
    for (const QString& path : {firstRenamed, secondRenamed, taggedRenamed})
        EXPECT_EQ(readTags(path).value("IFD0:Artist"), "Ann") << path.toStdString();
    EXPECT_EQ(QFileInfo(firstRenamed).lastModified(), firstTime);
    EXPECT_EQ(QFileInfo(secondRenamed).lastModified(), secondTime);
    EXPECT_EQ(modified(taggedRenamed), "2024-05-12 14:30:22"); // a date tag wins
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

// A caption is written too, so each file's time is the write's until the file-date pass: the file
// whose date is before 1970 is passed over and still keeps its time from before the run.
TEST_F(BatchDates, ZeroDatesAreNoDatesForTheFileDateAndTheNewNameButADateBefore1970NamesTheFile) {
    const QString movie = media("a.mp4"); // ffmpeg leaves its QuickTime dates at zero
    const QString zero = media("b.jpg");
    preset(zero, {"-DateTimeOriginal#=0000:00:00 00:00:00", "-ModifyDate#=0000:00:00 00:00:00"});
    const QString old = media("c.jpg");
    preset(old, {"-DateTimeOriginal=1965:07:01 10:00:00"});
    const auto at = [](const char* time) { return QDateTime::fromString(time, "yyyy-MM-dd HH:mm:ss.zzz"); };
    const QDateTime movieTime = at("2019-03-04 05:06:07.250");
    const QDateTime zeroTime = at("2018-01-02 03:04:05.500");
    const QDateTime oldTime = at("2017-05-06 07:08:09.000");
    for (auto [path, time] : {std::pair{movie, movieTime}, {zero, zeroTime}, {old, oldTime}})
        setModified(path, time);
    renameAndSetFileDates("%d-%n");
    window->EditCaption->setText(QStringLiteral("Sea"));
    dropFiles({movie, zero, old});

    pressProcess();

    const QString movieRenamed = folder + "/20190304-a.mp4";
    const QString zeroRenamed = folder + "/20180102-b.jpg";
    const QString oldRenamed = folder + "/19650701-c.jpg";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"19650701-c.jpg", "20180102-b.jpg", "20190304-a.mp4"}));
    EXPECT_EQ(readTags(movieRenamed).value("ItemList:Title"), "Sea");
    for (const QString& path : {zeroRenamed, oldRenamed})
        EXPECT_EQ(readTags(path).value("IPTC:Caption-Abstract"), "Sea") << path.toStdString();
    EXPECT_EQ(QFileInfo(movieRenamed).lastModified(), movieTime);
    EXPECT_EQ(QFileInfo(zeroRenamed).lastModified(), zeroTime);
    EXPECT_EQ(QFileInfo(oldRenamed).lastModified(), oldTime);
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

// Only the zero date (year 0000) and a blank date are no date of the file: any other date names it,
// also one before 1970 or one that knows only its year, while the file-date box passes over a date it
// cannot set and the file keeps its time. Twin photos go through a rename run and a run of the file-date box
// alone; a third run sets a date before 1970 on the Dates page and renames in the same run.
TEST_F(BatchDates, WhichDateNamesAFileAndBecomesItsFileDate) {
    struct Row {
        QString name;
        QStringList tags; // held before the runs
        QString newName;  // by the pattern "%d_%n"
        QString fileDate; // after the run of the file-date box
    };
    const QString own = QStringLiteral("2018-01-02 03:04:05"); // every photo's time before the runs
    const QList<Row> rows{
        {"zero",
         {"-DateTimeOriginal#=0000:00:00 00:00:00", "-CreateDate#=0000:00:00 00:00:00"},
         "20180102_zero.jpg",
         own},
        {"scan",
         {"-DateTimeOriginal=1965:07:14 10:00:00", "-CreateDate=2003:01:02 03:04:05"},
         "19650714_scan.jpg",
         own},
        {"eve", {"-DateTimeOriginal=1969:12:31 23:59:59"}, "19691231_eve.jpg", own},
        {"epoch", {"-DateTimeOriginal=1970:01:01 00:00:00"}, "19700101_epoch.jpg", "1970-01-01 00:00:00"},
        {"recent", {"-DateTimeOriginal=2003:01:02 03:04:05"}, "20030102_recent.jpg", "2003-01-02 03:04:05"},
        {"year", {"-DateTimeOriginal#=1998:00:00 00:00:00"}, "19980000_year.jpg", own},
        {"blank", {"-DateTimeOriginal#=    :  :     :  :"}, "20180102_blank.jpg", own},
    };
    QStringList toRename;
    QStringList toDate;
    QList<QStringList> presets;
    for (const Row& row : rows) {
        toRename << media("names/" + row.name + ".jpg");
        toDate << media("dates/" + row.name + ".jpg");
        for (const QString& path : {toRename.last(), toDate.last()}) {
            // An argument file would take the blanks of a blank date for its own.
            if (row.name == "blank")
                preset(path, row.tags);
            else
                presets << QStringList{"-q", "-q", "-overwrite_original"} + row.tags + QStringList{path};
        }
    }
    const QString set = media("set/set.jpg");
    ASSERT_TRUE(exiftool_readback::runCommands(presets));
    for (const QString& path : toRename + toDate + QStringList{set})
        setModified(path, own);

    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%d_%n"));
    dropFiles(toRename);
    pressProcess();

    window->CheckBoxRename->setChecked(false);
    showDatesPage();
    click(window->CheckBoxModifyDateFile);
    dropFiles(toDate);
    pressProcess();

    ASSERT_TRUE(clickListRow(window->PopupMenuDates, NewDates));
    for (auto [field, text] : {std::pair{window->EditYear, "1965"},
                               {window->EditMonth, "7"},
                               {window->EditDay, "14"},
                               {window->EditHour, "10"}})
        typeText(field, text);
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%d_%n"));
    ASSERT_TRUE(window->CheckBoxModifyDateFile->isChecked());
    dropFiles({set});
    pressProcess();

    QStringList expected;
    QStringList found;
    const auto tableLine = [](const QString& row, const QString& name, const QString& date) {
        return row + ": " + name + ", " + date;
    };
    const QStringList renamed = QDir(folder + "/names").entryList(QDir::Files);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        expected << tableLine(rows[i].name, rows[i].newName, rows[i].fileDate);
        const QRegularExpression nameOfRow("(^|_)" + rows[i].name + "\\.jpg$");
        found << tableLine(rows[i].name, renamed.filter(nameOfRow).join(u' '), modified(toDate[i]));
    }
    expected << tableLine("set", "19650714_set.jpg", own);
    const QStringList setNames = QDir(folder + "/set").entryList(QDir::Files);
    found << tableLine("set", setNames.join(u' '), modified(folder + "/set/" + setNames.value(0)));
    EXPECT_EQ(found, expected);
    EXPECT_EQ(readTags(folder + "/set/" + setNames.value(0)).value("ExifIFD:DateTimeOriginal"),
              "1965:07:14 10:00:00");
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

// With no file time in the search order, a file whose one date is blank has no date: it keeps its
// name and the user is told, as for a file without any date tag.
TEST_F(BatchDates, ABlankDateWithoutTheFileTimeInTheSearchOrderIsNoValidDate) {
    app.setDates = {"0-DateTimeOriginal", "1-CreateDate", "7-", "7-", "7-", "7-", "7-", "7-"};
    const QString blank = media("blank.jpg");
    preset(blank, {"-DateTimeOriginal#=    :  :     :  :"});
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    window->CheckBoxRename->setChecked(true);
    window->EditDocname->setCurrentText(QStringLiteral("%d_%n"));
    dropFiles({blank});

    pressProcess();

    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"blank.jpg"});
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text,
              "'blank' could not be renamed to '%d_blank.jpg'\nError 2=No valid dates found in EXIF data.");
}

TEST_F(BatchDates, AFileNameWithoutADateGetsNoBurstNumberOfTheFileBefore) {
    const QString burst = media("a 20230512_143022123.jpg");
    const QString holiday = media("b holiday.jpg");
    const QByteArray holidayBefore = fingerprint(holiday);
    listFiles({burst, holiday});
    chooseSource(FileNames);
    window->CheckBoxCreateDate->setChecked(true);

    app.processBatch();

    const QJsonObject first = readTags(burst);
    EXPECT_EQ(first.value("ExifIFD:DateTimeOriginal"), "2023:05:12 14:30:22");
    EXPECT_EQ(first.value("XMP-pmi:SequenceNumber"), 123);
    EXPECT_EQ(first.value("ExifIFD:SubSecTimeOriginal"), 123);
    EXPECT_EQ(fingerprint(holiday), holidayBefore); // nothing of its own to write
    const QStringList lines = logLines();
    EXPECT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
}

TEST_F(BatchDates, ATagValueThatIsNoFullDateGivesNoDateNotTheDateOfTheFileBefore) {
    const char* const values[] = {"2023:05:12 14:30", "0000:00:00 00:00:00", "Jane Smith", "2023"};
    for (int row = 0; row < int(std::size(values)); ++row) {
        const QString value = QString::fromUtf8(values[row]);
        const QString good = media(QStringLiteral("%1 a good.jpg").arg(row));
        preset(good, {"-CreateDate=2021:03:04 05:06:07"});
        const QString bad = media(QStringLiteral("%1 b bad.jpg").arg(row));
        preset(bad, {"-CreateDate#=" + value});
        const QByteArray badBefore = fingerprint(bad);
        listFiles({good, bad});
        chooseSource(ExifDate);
        window->EditEXIFdate->setCurrentText(QStringLiteral("CreateDate"));

        app.processBatch();

        EXPECT_EQ(readTags(good).value("ExifIFD:DateTimeOriginal"), "2021:03:04 05:06:07") << values[row];
        EXPECT_EQ(fingerprint(bad), badBefore) << values[row];
        EXPECT_EQ(logLines().size(), 4) << values[row];
    }
}

// A file whose folders give no date gets no date at all, not that of the file before: no date tags
// and no burst number, and the rename and file-date passes take it as a file without a date, which
// its own time names and which keeps that time. The burst of the files with a date goes on past it.
TEST_F(BatchDates, AFileWhoseFoldersGiveNoDateGetsNoDateOfTheFileBefore) {
    const QStringList folders{folder + "/a 2021-12-31 Party", folder + "/b misc",
                              folder + "/c 2021-12-31 Late"};
    const QStringList files{media("a 2021-12-31 Party/a.jpg"), media("b misc/d.jpg"),
                            media("c 2021-12-31 Late/e.jpg")};
    for (const QString& path : files)
        setModified(path, "2018-01-02 03:04:05");
    showDatesPage();
    ASSERT_TRUE(clickListRow(window->PopupMenuDates, FolderNames));
    for (auto [field, text] :
         {std::pair{window->EditHour, "9"}, {window->EditSubSecond, "5"}, {window->EditSubSecond1, "1"}})
        typeText(field, text);
    ASSERT_TRUE(window->CheckBoxCreateDate->isChecked());
    renameAndSetFileDates("%d_%n");
    dropFiles(files);

    pressProcess();

    EXPECT_EQ(datesAndNames(folders),
              QStringList({"20211231_a.jpg | 2021:12:31 09:00:00 | 2021:12:31 09:00:00 | 2021:12:31 | 5 | "
                           "2021-12-31 09:00:00",
                           "20180102_d.jpg | - | - | - | - | 2018-01-02 03:04:05",
                           "20211231_e.jpg | 2021:12:31 09:00:00 | 2021:12:31 09:00:00 | 2021:12:31 | 6 | "
                           "2021-12-31 09:00:00"}));
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

// A file without the named tag gets no date at all, not that of the last file that had it; the
// rename and file-date passes take it as a file without a date.
TEST_F(BatchDates, AFileWithoutTheNamedTagGetsNoDateOfTheFileBefore) {
    const QStringList files{media("tag/a.jpg"), media("tag/d.jpg"), media("tag/e.jpg")};
    preset(files[0], {"-DateTimeOriginal=2021:12:31 20:15:00"});
    preset(files[2], {"-DateTimeOriginal=2022:01:01 10:00:00"});
    for (const QString& path : files)
        setModified(path, "2018-01-02 03:04:05");
    showDatesPage();
    ASSERT_TRUE(clickListRow(window->PopupMenuDates, ExifDate));
    typeText(window->EditEXIFdate->lineEdit(), "DateTimeOriginal");
    ASSERT_TRUE(window->CheckBoxCreateDate->isChecked());
    renameAndSetFileDates("%d_%n");
    dropFiles(files);

    pressProcess();

    EXPECT_EQ(datesAndNames({folder + "/tag"}),
              QStringList({"20180102_d.jpg | - | - | - | - | 2018-01-02 03:04:05",
                           "20211231_a.jpg | 2021:12:31 20:15:00 | 2021:12:31 20:15:00 | 2021:12:31 | - | "
                           "2021-12-31 20:15:00",
                           "20220101_e.jpg | 2022:01:01 10:00:00 | 2022:01:01 10:00:00 | 2022:01:01 | - | "
                           "2022-01-01 10:00:00"}));
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
}

// A shift left in the date fields, with the file-date box ticked, reaches no file's time in a run
// that removes tags, in either removal mode: the photo whose dates were removed and the movie without
// dates keep the time they had before the run, and the movie whose QuickTime date survives the removal
// gets that date unshifted, its time from the camera. Without a removal the same fields shift again.
TEST_F(BatchDates, ARemovalRunMovesNoFileTimeByAShiftLeftInTheDateFields) {
    showDatesPage();
    ASSERT_TRUE(clickListRow(window->PopupMenuDates, NewDates));
    typeText(window->EditHour1, "1");
    ASSERT_FALSE(window->CheckBoxCreateDate->isChecked());
    click(window->CheckBoxModifyDateFile);
    ASSERT_TRUE(window->CheckBoxModifyDateFile->isChecked());
    showPage(0);

    for (const int removal : {1, 2}) {
        SCOPED_TRACE(removal);
        const QString photo = media(QStringLiteral("%1 photo.jpg").arg(removal));
        preset(photo, {"-DateTimeOriginal=2024:05:12 14:30:22", "-IPTC:DateCreated=2024:05:12"});
        const QString movie = media(QStringLiteral("%1 movie.mp4").arg(removal));
        const QString datedMovie = media(QStringLiteral("%1 dated movie.mp4").arg(removal));
        preset(datedMovie, {"-QuickTime:CreateDate=2024:05:12 14:30:22"});
        setModified(photo, "2020-01-01 10:00:00");
        setModified(movie, "2019-03-04 05:06:07");
        setModified(datedMovie, "2024-05-12 14:30:22");
        ASSERT_TRUE(clickListRow(window->PopupMenuRemove, removal));
        dropFiles({photo, movie, datedMovie});

        pressProcess();

        const QJsonObject photoTags = readTags(photo);
        EXPECT_FALSE(photoTags.contains("ExifIFD:DateTimeOriginal"));
        EXPECT_FALSE(photoTags.contains("IPTC:DateCreated"));
        EXPECT_EQ(readTags(datedMovie).value("QuickTime:CreateDate"), "2024:05:12 14:30:22");
        EXPECT_EQ(modified(photo), "2020-01-01 10:00:00");
        EXPECT_EQ(modified(movie), "2019-03-04 05:06:07");
        EXPECT_EQ(modified(datedMovie), "2024-05-12 14:30:22");
    }

    ASSERT_TRUE(clickListRow(window->PopupMenuRemove, 0));
    const QString created = media("created.jpg");
    preset(created, {"-CreateDate=2024:05:12 14:30:22"});
    dropFiles({created});

    pressProcess();

    EXPECT_EQ(readTags(created).value("ExifIFD:CreateDate"), "2024:05:12 14:30:22");
    EXPECT_EQ(modified(created), "2024-05-12 15:30:22");
}
