// Whole runs that set dates, through the real main window and the real ExifTool, each in a time zone
// of its own: the EXIF dates with their offset tags, IPTC's pair, XMP, a movie's dates and the file
// time all name the moment the run meant for the file.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/TextFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/ExportSidecar.h"
#include "support/MediaFixtures.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using exiftool_readback::readTags;
using platform::ModalSeam;

namespace {

enum Source { NewDates = 0, ExifDate = 5, Sidecar = 6 };

const QStringList kHeaderDates{"QuickTime:CreateDate",   "QuickTime:ModifyDate",   "Track1:TrackCreateDate",
                               "Track1:TrackModifyDate", "Track1:MediaCreateDate", "Track1:MediaModifyDate"};

class RunMoments : public windowtest::OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.Preferences(PreferencesAction::Read); // the default order of date tags
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    }
    void SetUp() override {
        OpenedWindowTest::SetUp();
        window->CheckBoxOverwrite->setChecked(true);
    }

    void useTimeZone(const QByteArray& zone) {
        env.setVariable("TZ", zone);
        tzset();
    }

    // A JPEG, or an MP4 by its name, holding the tags.
    QString media(const QString& name, const QStringList& tags = {}) {
        const QString path = folder + u'/' + name;
        const bool made =
            name.endsWith(".mp4") ? media_fixtures::makeMp4(path) : media_fixtures::makeJpeg(path);
        EXPECT_TRUE(made) << name.toStdString();
        if (!tags.isEmpty()) {
            EXPECT_TRUE(exiftool_readback::writeTags(path, tags));
        }
        return path;
    }
    // A movie whose six header dates hold the date.
    QString movieWithHeader(const QString& name, const QString& date) {
        QStringList tags;
        for (const QString& tag : kHeaderDates)
            tags << u'-' + tag + u'=' + date;
        return media(name, tags);
    }

    // The Dates page with the source chosen in its menu, as the user does.
    void chooseSource(Source source) {
        QTabBar* tabs = window->TabPanel1->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        ASSERT_TRUE(clickListRow(window->PopupMenuDates, source));
    }
    static void tick(QCheckBox* box) {
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
    }
    // The create dates and the file date set too.
    void tickDateBoxes() {
        tick(window->CheckBoxCreateDate);
        tick(window->CheckBoxModifyDateFile);
    }
    // Year, month, day, hour and minute of the new date, then the interval's minutes.
    void typeNewDate(const QStringList& fields, const QString& stepMinutes = {}) {
        const QList<QLineEdit*> edits{window->EditYear, window->EditMonth,  window->EditDay,
                                      window->EditHour, window->EditMinute, window->EditMinute1};
        for (QLineEdit* edit : edits)
            edit->clear();
        for (qsizetype i = 0; i < fields.size(); ++i)
            typeText(edits[i], fields[i]);
        typeText(window->EditMinute1, stepMinutes);
    }
    void typeShiftDays(const QString& days) {
        for (QLineEdit* edit :
             {window->EditYear, window->EditMonth, window->EditDay, window->EditHour, window->EditMinute,
              window->EditSecond, window->EditDay1, window->EditHour1, window->EditMinute1})
            edit->clear();
        typeText(window->EditDay1, days);
    }

    void process(const QStringList& files) {
        QList<QUrl> urls;
        for (const QString& path : files)
            urls << QUrl::fromLocalFile(path);
        ASSERT_TRUE(dropOn(window, window->FileList->mapTo(window, QPoint(20, 20)), urls));
        QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
        EXPECT_TRUE(ModalSeam::showings().isEmpty());
    }

    static QStringList logLines(const QString& beginning) {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(batch::RunLog::path(), lines));
        return lines.filter(QRegularExpression(u'^' + QRegularExpression::escape(beginning)));
    }
    static qint64 fileTime(const QString& path) { return QFileInfo(path).lastModified().toSecsSinceEpoch(); }
    static QStringList offsetTags(const QJsonObject& tags) {
        return tags.keys().filter(QStringLiteral("OffsetTime"));
    }

    TestEnvironment& env = test.environment; // in Amsterdam
    QString folder = env.folder(QStringLiteral("media"));
};

} // namespace

// ExifTool and photo libraries read the moment of an EXIF date from its offset tag: a new date, and a
// side-car's moment, put the offset they give IPTC's time beside each EXIF date that they set, over
// the offsets of another moment that the photo held. A movie holds no EXIF and gets no offset tags.
TEST_F(RunMoments, ANewDateAndASidecarsMomentPutTheirOffsetBesideEveryExifDate) {
    const QString abroad =
        media("abroad.jpg", {"-DateTimeOriginal=2019:03:01 08:00:00", "-OffsetTimeOriginal=+05:00",
                             "-CreateDate=2019:03:01 08:00:00", "-OffsetTimeDigitized=+05:00",
                             "-ModifyDate=2019:03:01 08:00:00", "-OffsetTime=+05:00"});
    const QString clip = media("clip.mp4");
    const QString phone =
        media("phone.jpg", {"-DateTimeOriginal=2019:03:01 08:00:00", "-OffsetTimeOriginal=+02:00",
                            "-CreateDate=2019:03:01 08:00:00", "-OffsetTimeDigitized=+02:00"});
    ASSERT_TRUE(
        media_fixtures::writeFile(phone + ".json", export_sidecar::json("phone.jpg", "", 1640995200)));

    chooseSource(NewDates);
    typeNewDate({"2021", "7", "1", "12", "0"});
    tickDateBoxes();
    process({abroad, clip});
    chooseSource(Sidecar);
    tickDateBoxes();
    process({phone});

    const QJsonObject moved = readTags(abroad);
    for (const auto& [date, offset] : {std::pair{"ExifIFD:DateTimeOriginal", "ExifIFD:OffsetTimeOriginal"},
                                       {"ExifIFD:CreateDate", "ExifIFD:OffsetTimeDigitized"},
                                       {"IFD0:ModifyDate", "ExifIFD:OffsetTime"}}) {
        EXPECT_EQ(moved.value(date), "2021:07:01 12:00:00") << date;
        EXPECT_EQ(moved.value(offset), "+02:00") << offset;
    }
    EXPECT_EQ(moved.value("IPTC:TimeCreated"), "12:00:00+02:00");
    EXPECT_EQ(fileTime(abroad), 1625133600); // 2021-07-01 10:00 UTC

    const QJsonObject clipTags = readTags(clip);
    EXPECT_EQ(offsetTags(clipTags), QStringList());
    EXPECT_EQ(clipTags.value("ItemList:ContentCreateDate"), "2021:07:01 12:00:00+02:00");
    EXPECT_EQ(clipTags.value("QuickTime:CreateDate"), "2021:07:01 12:00:00");

    const QJsonObject fromSidecar = readTags(phone);
    EXPECT_EQ(fromSidecar.value("ExifIFD:DateTimeOriginal"), "2022:01:01 00:00:00");
    EXPECT_EQ(fromSidecar.value("ExifIFD:OffsetTimeOriginal"), "+00:00");
    EXPECT_EQ(fromSidecar.value("ExifIFD:OffsetTimeDigitized"), "+00:00");
    EXPECT_EQ(fromSidecar.value("IPTC:TimeCreated"), "00:00:00+00:00");
    EXPECT_EQ(fileTime(phone), 1640995200);
}

// A date taken from a tag names the moment the file states for it, with the tag's EXIF offset tag;
// a tag without an offset is read in the computer's zone.
TEST_F(RunMoments, ATagDateKeepsTheOffsetTheFileStatesForIt) {
    useTimeZone("America/Los_Angeles");
    const QString tokyo =
        media("tokyo.jpg", {"-DateTimeOriginal=2021:06:15 06:00:00", "-OffsetTimeOriginal=+09:00",
                            "-CreateDate=2021:06:15 06:00:00", "-OffsetTimeDigitized=+09:00",
                            "-IPTC:DateCreated=2021:06:15", "-IPTC:TimeCreated=06:00:00+09:00"});
    const QString local = media("local.jpg", {"-CreateDate=2021:06:15 06:00:00"});
    chooseSource(ExifDate);
    window->EditEXIFdate->clearEditText();
    typeText(window->EditEXIFdate->lineEdit(), "CreateDate");
    tickDateBoxes();

    process({tokyo, local});

    const QJsonObject kept = readTags(tokyo);
    EXPECT_EQ(kept.value("ExifIFD:DateTimeOriginal"), "2021:06:15 06:00:00");
    EXPECT_EQ(kept.value("ExifIFD:OffsetTimeOriginal"), "+09:00");
    EXPECT_EQ(kept.value("ExifIFD:OffsetTimeDigitized"), "+09:00");
    EXPECT_EQ(kept.value("IPTC:DateCreated"), "2021:06:15");
    EXPECT_EQ(kept.value("IPTC:TimeCreated"), "06:00:00+09:00");
    EXPECT_EQ(fileTime(tokyo), 1623704400); // 2021-06-14 21:00 UTC

    const QJsonObject read = readTags(local);
    EXPECT_EQ(read.value("ExifIFD:DateTimeOriginal"), "2021:06:15 06:00:00");
    EXPECT_EQ(read.value("ExifIFD:OffsetTimeOriginal"), "-07:00");
    EXPECT_EQ(read.value("IPTC:TimeCreated"), "06:00:00-07:00");
    EXPECT_EQ(fileTime(local), 1623762000); // 2021-06-15 13:00 UTC
}

// Half-hour steps from 00:30 through the night the clocks go back: the clock texts repeat 01:00 and
// 01:30, and each file's tags and file time name its own moment, half an hour after the one before.
TEST_F(RunMoments, StepsThroughTheRepeatedHourGiveEachFileItsOwnOffsetAndTime) {
    useTimeZone("America/Los_Angeles");
    const QStringList files{media("1.jpg"), media("2.jpg"), media("3.jpg"), media("4.mp4"), media("5.jpg")};
    chooseSource(NewDates);
    typeNewDate({"2021", "11", "7", "0", "30"}, "30");
    tickDateBoxes();

    process(files);

    const QStringList clocks{"00:30:00", "01:00:00", "01:30:00", "01:00:00", "01:30:00"};
    const QStringList offsets{"-07:00", "-07:00", "-07:00", "-08:00", "-08:00"};
    const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QJsonObject file = tags.value(files[i]);
        const QString date = "2021:11:07 " + clocks[i];
        if (i == 3) {
            EXPECT_EQ(file.value("ItemList:ContentCreateDate"), date + offsets[i]);
            EXPECT_EQ(file.value("XMP-xmp:CreateDate"), date + offsets[i]);
        } else {
            EXPECT_EQ(file.value("ExifIFD:DateTimeOriginal"), date) << i;
            EXPECT_EQ(file.value("ExifIFD:OffsetTimeOriginal"), offsets[i]) << i;
            EXPECT_EQ(file.value("IPTC:TimeCreated"), clocks[i] + offsets[i]) << i;
        }
        EXPECT_EQ(fileTime(files[i]), 1636270200 + 1800 * i) << i; // from 2021-11-07 07:30 UTC
    }
}

// A movie's header holds the years 1970 to 2040 only: a date outside them leaves the six header dates
// as they were, and the log says so; the movie's other dates hold it. A date inside them is written
// there as ever.
TEST_F(RunMoments, AMovieDateItsHeaderCannotHoldLeavesTheHeaderDatesAsTheyWere) {
    struct Case {
        QStringList newDate;
        QString written; // the date with its offset in Amsterdam
        bool inHeader;
    };
    const Case cases[] = {
        {{"1965", "6", "15", "9", "30"}, "1965:06:15 09:30:00+01:00", false},
        {{"2041", "1", "1", "12", "0"}, "2041:01:01 12:00:00+01:00", false},
        {{"2039", "12", "31", "23", "0"}, "2039:12:31 23:00:00+01:00", true},
    };
    chooseSource(NewDates);
    tick(window->CheckBoxCreateDate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        const QString clip = movieWithHeader(c.newDate[0] + ".mp4", "2020:01:01 00:00:00");
        typeNewDate(c.newDate);

        process({clip});

        const QJsonObject tags = readTags(clip);
        for (const QString& tag : kHeaderDates)
            EXPECT_EQ(tags.value(tag), c.inHeader ? c.written.left(19) : "2020:01:01 00:00:00")
                << tag.toStdString();
        for (const char* tag : {"ItemList:ContentCreateDate", "XMP-pdf:CreationDate", "XMP-xmp:CreateDate",
                                "XMP-xmp:ModifyDate", "XMP-exif:DateTimeOriginal"})
            EXPECT_EQ(tags.value(tag), c.written) << tag;
        const QStringList kept = logLines("Movie header dates kept : ");
        ASSERT_EQ(kept.size(), c.inHeader ? 0 : 1);
        if (!c.inHeader) {
            EXPECT_TRUE(kept[0].contains(c.written.left(19) + " lies outside")) << kept[0].toStdString();
        }
    }
}

// A shift that would carry a header date out of the years the header holds leaves the six header
// dates as they were, and the log says so; the movie's other dates are shifted, as are the header
// dates of a movie that stays inside them.
TEST_F(RunMoments, AShiftThatWouldCarryAMovieHeaderDateOutOfItsYearsLeavesTheHeaderAlone) {
    const QString late = movieWithHeader("late.mp4", "2040:01:01 00:00:00");
    const QString usual = movieWithHeader("usual.mp4", "2021:01:01 00:00:00");
    const QString early = movieWithHeader("early.mp4", "1970:01:02 00:00:00");
    ASSERT_TRUE(
        exiftool_readback::writeTags(late, {"-ItemList:ContentCreateDate=2040:01:01 00:00:00+01:00"}));
    ASSERT_TRUE(
        exiftool_readback::writeTags(early, {"-ItemList:ContentCreateDate=1970:01:02 00:00:00+01:00"}));
    chooseSource(NewDates);
    tick(window->CheckBoxCreateDate);

    typeShiftDays("40");
    process({late, usual});
    const QStringList forward = logLines("Movie header dates kept : ");
    typeShiftDays("-2");
    process({early});
    const QStringList back = logLines("Movie header dates kept : ");

    const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles({late, usual, early});
    for (const QString& tag : kHeaderDates) {
        EXPECT_EQ(tags.value(late).value(tag), "2040:01:01 00:00:00") << tag.toStdString();
        EXPECT_EQ(tags.value(usual).value(tag), "2021:02:10 00:00:00") << tag.toStdString();
        EXPECT_EQ(tags.value(early).value(tag), "1970:01:02 00:00:00") << tag.toStdString();
    }
    EXPECT_EQ(tags.value(late).value("ItemList:ContentCreateDate"), "2040:02:10 00:00:00+01:00");
    EXPECT_EQ(tags.value(early).value("ItemList:ContentCreateDate"), "1969:12:31 00:00:00+01:00");
    ASSERT_EQ(forward.size(), 1);
    EXPECT_TRUE(forward[0].contains("late.mp4") && forward[0].contains("2040:01:01 00:00:00"))
        << forward[0].toStdString();
    ASSERT_EQ(back.size(), 1);
    EXPECT_TRUE(back[0].contains("early.mp4")) << back[0].toStdString();
}

// A file time the file system cannot hold (ext4 keeps no year past 2446) is not set to another time
// without a word: the file keeps its time from before the run, and the log says so. Where the file
// system holds it, it is set.
TEST_F(RunMoments, AFileTimeTheFileSystemCannotHoldIsToldInTheLog) {
    const QString far = media("far.jpg");
    const QDateTime before = QDateTime::fromSecsSinceEpoch(1577872800); // 2020-01-01 10:00 UTC
    QFile file(far);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(before, QFileDevice::FileModificationTime));
    file.close();
    const QDateTime wanted(QDate(9999, 12, 31), QTime(23, 59, 30));
    const QString probe = folder + "/probe";
    QFile probeFile(probe);
    ASSERT_TRUE(probeFile.open(QIODevice::WriteOnly) &&
                probeFile.setFileTime(wanted, QFileDevice::FileModificationTime));
    probeFile.close();
    const bool held = QFileInfo(probe).lastModified() == wanted;
    chooseSource(NewDates);
    typeNewDate({"9999", "12", "31", "23", "59"});
    typeText(window->EditSecond, "30");
    tick(window->CheckBoxModifyDateFile);

    process({far});

    EXPECT_EQ(readTags(far).value("ExifIFD:DateTimeOriginal"), "9999:12:31 23:59:30");
    const QStringList notSet = logLines("File time not set : ");
    if (held) {
        EXPECT_EQ(QFileInfo(far).lastModified(), wanted);
        EXPECT_TRUE(notSet.isEmpty());
        return;
    }
    EXPECT_EQ(QFileInfo(far).lastModified(), before);
    ASSERT_EQ(notSet.size(), 1);
    const QString keptInstead = QFileInfo(probe).lastModified().toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_TRUE(notSet[0].contains("far.jpg") &&
                notSet[0].contains("cannot hold 9999-12-31 23:59:30 (it kept " + keptInstead + " instead)"))
        << notSet[0].toStdString();
}
