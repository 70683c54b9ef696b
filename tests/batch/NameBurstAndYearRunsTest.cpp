// Whole runs through the real main window and the real ExifTool, in a time zone of their own: a file's
// name read without its extension, a burst whose sub-seconds keep its order, and new dates stepped out
// of the years 1 to 9999, which stop the run before any file is written.
#include "app/Toolbar1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ModalSeam.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

using exiftool_readback::readTags;
using exiftool_readback::readTagsOfFiles;
using media_fixtures::fingerprint;
using platform::ModalSeam;

namespace {

enum Source { NewDates = 0, FileNames = 3 };

class NameBurstAndYearRuns : public windowtest::OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        test.environment.setVariable("TZ", "America/Los_Angeles");
        tzset();
    }

    QString media(const QString& name) {
        const QString path = folder + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(name.endsWith(".mp4") ? media_fixtures::makeMp4(path) : media_fixtures::makeJpeg(path))
            << name.toStdString();
        return path;
    }
    QStringList photos(const QString& subfolder, int count) {
        QStringList paths;
        for (int i = 1; i <= count; ++i)
            paths << media(QStringLiteral("%1/%2.jpg").arg(subfolder).arg(i, 2, 10, QLatin1Char('0')));
        return paths;
    }

    // The Dates page with the source chosen from its menu and the create-date box ticked, as the user
    // sets them.
    void chooseSource(Source source) {
        QTabBar* tabs = window->TabPanel1->findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        ASSERT_TRUE(clickListRow(window->PopupMenuDates, source));
        if (!window->CheckBoxCreateDate->isChecked())
            QTest::mouseClick(window->CheckBoxCreateDate, Qt::LeftButton, {},
                              QPoint(6, window->CheckBoxCreateDate->height() / 2));
        ASSERT_TRUE(window->CheckBoxCreateDate->isChecked());
    }

    // Each date field of the page (the Set-to row, then the interval row) emptied and given its text
    // as the user types it: all of it selected, then the new text typed.
    void fillDateFields(const QStringList& setTo, const QStringList& interval) {
        const QList<QLineEdit*> setToFields{window->EditYear,     window->EditMonth,  window->EditDay,
                                            window->EditHour,     window->EditMinute, window->EditSecond,
                                            window->EditSubSecond};
        const QList<QLineEdit*> intervalFields{window->EditDay1, window->EditHour1, window->EditMinute1,
                                               window->EditSecond1, window->EditSubSecond1};
        for (const auto& [fields, texts] : {std::pair{setToFields, setTo}, {intervalFields, interval}})
            for (qsizetype i = 0; i < fields.size(); ++i) {
                QTest::keyClick(fields[i], Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(fields[i], Qt::Key_Backspace);
                typeText(fields[i], texts.value(i));
            }
    }

    void listFiles(const QStringList& files) { windowtest::listFiles(app, *window, files); }
    void clickProcess() { windowtest::clickProcess(*window); }
    void process(const QStringList& files) {
        listFiles(files);
        clickProcess();
    }

    // The window with the message over it, saved for a person to look at when KESTROLA_SCREENSHOT_DIR
    // names a folder.
    void savePictureWith(QDialog* message, const QString& name) {
        const QString shots = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QPixmap picture = window->grab();
        QPainter painter(&picture);
        const QPixmap over = message->grab();
        painter.drawPixmap((picture.width() - over.width()) / 2, (picture.height() - over.height()) / 2,
                           over);
        painter.end();
        QDir().mkpath(shots);
        EXPECT_TRUE(picture.save(QDir(shots).filePath(name)));
    }

    static QString text(const QJsonObject& tags, const char* tag) {
        return tags.value(tag).toVariant().toString();
    }

    QString folder = test.environment.folder(QStringLiteral("media"));
};

// Burst-number tags of every group a file holds.
QStringList burstTagsOf(const QJsonObject& tags) {
    QStringList found;
    for (const QString& key : tags.keys())
        for (const char* name : {":ImageNumber", ":SequenceNumber", ":ImageCount"})
            if (key.endsWith(QLatin1String(name)))
                found << key;
    return found;
}

} // namespace

// The extension's digits are no part of the name's date: a phone's movie gets no image number from
// ".mp4", and a name without a time gets the Set-to time rather than the hour 4. Whatever the name
// holds before its extension is read as before, its image number too.
TEST_F(NameBurstAndYearRuns, AFileNameIsReadWithoutItsExtension) {
    const QString phoneMovie = media("VID_20211231_235959.mp4");
    const QString dayMovie = media("20230512.mp4");
    const QString burstPhoto = media("20230512_143022123.jpg");
    chooseSource(FileNames);
    fillDateFields({"", "", "", "9"}, {});

    process({phoneMovie, dayMovie, burstPhoto});

    const QHash<QString, QJsonObject> tags = readTagsOfFiles({phoneMovie, dayMovie, burstPhoto});
    const QJsonObject phone = tags.value(phoneMovie);
    for (const char* tag : {"QuickTime:CreateDate", "Track1:MediaCreateDate"})
        EXPECT_EQ(text(phone, tag), "2021:12:31 23:59:59") << tag;
    for (const char* tag : {"ItemList:ContentCreateDate", "XMP-exif:DateTimeOriginal"})
        EXPECT_EQ(text(phone, tag), "2021:12:31 23:59:59-08:00") << tag;
    EXPECT_EQ(burstTagsOf(phone), QStringList());
    EXPECT_EQ(text(tags.value(dayMovie), "QuickTime:CreateDate"), "2023:05:12 09:00:00");
    EXPECT_EQ(burstTagsOf(tags.value(dayMovie)), QStringList());
    const QJsonObject photo = tags.value(burstPhoto);
    EXPECT_EQ(text(photo, "ExifIFD:DateTimeOriginal"), "2023:05:12 14:30:22");
    EXPECT_EQ(photo.value("ExifIFD:SubSecTimeOriginal"), 123);
    EXPECT_EQ(photo.value("XMP-pmi:SequenceNumber"), 123);
}

// A burst's sub-seconds all get the digits of the run's largest number, so that the fractions keep
// the burst's order: photos of one new date numbered from 8 to 10, and photos named within one day
// whose burst starts at the first name's number 8. The numbers stay numbers. A run without a burst
// step writes its sub-seconds as they are: a typed one, and one that each name holds.
TEST_F(NameBurstAndYearRuns, ABurstsSubSecondsKeepItsOrder) {
    const QStringList burst = photos("burst", 3);
    chooseSource(NewDates);
    fillDateFields({"2024", "5", "12", "10", "0", "0", "8"}, {"", "", "", "", "1"});
    process(burst);

    const QStringList named{media("named/IMG_20230512_143022_8.jpg"), media("named/IMG_20230512_143023.jpg"),
                            media("named/IMG_20230512_143024.jpg")};
    chooseSource(FileNames);
    fillDateFields({}, {"", "", "", "", "1"});
    process(named);

    const QStringList typedOnce = photos("typed", 2);
    chooseSource(NewDates);
    fillDateFields({"2024", "5", "12", "10", "0", "0", "8"}, {});
    process(typedOnce);

    const QStringList ownFractions{media("own/IMG_20230512_143022_8.jpg"),
                                   media("own/IMG_20230512_143023_10.jpg")};
    chooseSource(FileNames);
    fillDateFields({}, {});
    process(ownFractions);

    const QHash<QString, QJsonObject> tags = readTagsOfFiles(burst + named + typedOnce + ownFractions);
    const auto expectNumbered = [&tags](const QStringList& files, const QList<int>& numbers,
                                        const QStringList& subSeconds) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(files[i].toStdString());
            const QJsonObject file = tags.value(files[i]);
            for (const char* tag :
                 {"ExifIFD:SubSecTime", "ExifIFD:SubSecTimeOriginal", "ExifIFD:SubSecTimeDigitized"})
                EXPECT_EQ(text(file, tag), subSeconds[i]) << tag;
            for (const char* tag : {"ExifIFD:ImageNumber", "XMP-pmi:SequenceNumber"})
                EXPECT_EQ(file.value(tag), numbers[i]) << tag;
        }
    };
    expectNumbered(burst, {8, 9, 10}, {"08", "09", "10"});
    expectNumbered(named, {8, 9, 10}, {"08", "09", "10"});
    expectNumbered(typedOnce, {8, 8}, {"8", "8"});
    expectNumbered(ownFractions, {8, 10}, {"8", "10"});

    // ExifTool's moments of each burst, all within one second, sort as it was taken.
    for (const auto& [files, last] :
         {std::pair{burst, "2024:05:12 10:00:00.10"}, {named, "2023:05:12 14:30:22.10"}}) {
        QStringList moments;
        for (const QString& file : files)
            moments << text(tags.value(file), "Composite:SubSecDateTimeOriginal");
        QStringList sorted = moments;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, moments);
        EXPECT_TRUE(moments.last().startsWith(QLatin1String(last))) << moments.last().toStdString();
    }
}

// A new date whose interval steps the last file out of the years 1 to 9999, forward or back, stops the
// run with a message before any file is written. The last minute of 9999 is still written.
TEST_F(NameBurstAndYearRuns, ARunWhoseNewDatesLeaveTheYears1To9999StopsBeforeAnyWrite) {
    struct Case {
        const char* name;
        QStringList setTo;
        QStringList interval;
        int files;
        QString message;
    };
    const Case refused[] = {
        {"a minute's step past 9999",
         {"9999", "12", "31", "23", "59", "30"},
         {"", "", "1"},
         2,
         "The interval takes the last file's date outside the years 1 to 9999 : 10000:01:01 00:00:30"},
        {"days back past the year 1",
         {"100", "1", "1", "12"},
         {"-9999"},
         5,
         "The interval takes the last file's date outside the years 1 to 9999 : -011:07:01 12:00:00"},
    };
    chooseSource(NewDates);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const QStringList files = photos(QString::fromUtf8(c.name), c.files);
        QByteArray before;
        for (const QString& file : files)
            before += fingerprint(file);
        fillDateFields(c.setTo, c.interval);
        listFiles(files);
        const QString shown = window->ProcInfo->text();
        ModalSeam::reset();
        ModalSeam::queueAnswer([this, &c](QDialog* message) {
            savePictureWith(
                message, QString::fromUtf8(c.name).replace(QRegularExpression("[^a-z0-9]+"), "-") + ".png");
            ModalSeam::pressButton(QStringLiteral("PushButton1"))(message);
        });

        clickProcess();

        ASSERT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_TRUE(ModalSeam::showings()[0].text.contains(c.message + u'\n'))
            << ModalSeam::showings()[0].text.toStdString();
        QByteArray after;
        for (const QString& file : files)
            after += fingerprint(file);
        EXPECT_EQ(after, before);
        EXPECT_EQ(window->ProcInfo->text(), shown);
        EXPECT_EQ(app.theFiles, files);
    }

    const QStringList lastMinute = photos("last minute", 2);
    fillDateFields({"9999", "12", "31", "23", "58", "30"}, {"", "", "1"});
    ModalSeam::reset();

    process(lastMinute);

    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(text(readTags(lastMinute[0]), "ExifIFD:DateTimeOriginal"), "9999:12:31 23:58:30");
    EXPECT_EQ(text(readTags(lastMinute[1]), "ExifIFD:DateTimeOriginal"), "9999:12:31 23:59:30");
    EXPECT_EQ(window->ProcInfo->text(), "Processing finished. 2 file(s) processed.");
}
