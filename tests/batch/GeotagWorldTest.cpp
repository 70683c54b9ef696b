// A position must lie on the earth: a latitude beyond ±90 or a longitude beyond ±180 typed on the
// Keywords and Geotags page stops the run at its checks with a message, before any file is written.
// Positions on the earth, up to the poles and the date line, are written as before.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "batch/GeotagArguments.h"
#include "batch/RunLog.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"
#include "support/WholeMessage.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using batch::geotagCheckMessages;
using media_fixtures::fingerprint;
using platform::ModalSeam;

namespace {

struct Typed {
    QString latitude;
    QString longitude;
    QString elevation;
};

TEST(GeotagWorldCheck, ALatitudeBeyondThePolesOrALongitudeBeyondTheDateLineGetsALineWithItsRange) {
    App app; // the check's texts
    const QString latitudeLine = QStringLiteral("Latitude lies outside the world : %1 (-90...90)\r");
    const QString longitudeLine = QStringLiteral("Longitude lies outside the world : %1 (-180...180)\r");
    const QList<std::pair<Typed, QString>> cases{
        {{"-91", "181", ""}, latitudeLine.arg("-91") + longitudeLine.arg("181")},
        {{" 1000 ", "-200", "5"}, latitudeLine.arg("1000") + longitudeLine.arg("-200")},
        {{"90,5", "-180,5", ""}, latitudeLine.arg("90,5") + longitudeLine.arg("-180,5")},
        {{"90.000001", "", ""}, latitudeLine.arg("90.000001")},
        {{"", "+180.1", ""}, longitudeLine.arg("+180.1")},
        // A number too large to be read at all would be written as 0.
        {{"9" + QString(400, u'9'), "", ""}, latitudeLine.arg("9" + QString(400, u'9'))},
        // The poles and the date line are on the earth, and so is what is written as them.
        {{"90", "-180", ""}, ""},
        {{"-90", "180", ""}, ""},
        {{"90.0000004", "-180,0000004", ""}, ""},
        {{"12,5", "-0", ""}, ""},
        // An elevation may be anything, deep below the sea or far above it.
        {{"", "", "-20000"}, ""},
        {{"", "", "400000"}, ""},
        // A field that is no number gets only the line that says so.
        {{"N91", "181°", ""},
         "Latitude is no plain number such as 52.1396 or -6,2078 : N91\r"
         "Longitude is no plain number such as 52.1396 or -6,2078 : 181°\r"},
    };
    for (const auto& [typed, lines] : cases) {
        SCOPED_TRACE((typed.latitude + " / " + typed.longitude + " / " + typed.elevation).toStdString());
        EXPECT_EQ(geotagCheckMessages(typed.latitude, typed.longitude, typed.elevation), lines);
    }
}

class GeotagWorld : public ::testing::Test {
  protected:
    GeotagWorld() { windowtest::readyForPlainRun(app, *window); }
    ~GeotagWorld() override { windowtest::closeForTheNextTest(*window); }

    // The user lists the files, types the position on the Keywords and Geotags page and presses Process.
    void processWithPosition(const QStringList& files, const Typed& typed) {
        app.theFiles = files;
        window->showFileList();
        window->TabPanel1->setCurrentIndex(2);
        const std::pair<QLineEdit*, QString> fields[] = {{window->GeoLatitude, typed.latitude},
                                                         {window->GeoLongitude, typed.longitude},
                                                         {window->GeoElevation, typed.elevation}};
        for (const auto& [field, text] : fields) {
            field->clear();
            field->setFocus();
            typeText(field, text);
            windowtest::leave(field);
            ASSERT_EQ(field->text(), text);
        }
        QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    }

    // For a person to look at: the message as the user sees it.
    static void saveForALook(QDialog* dialog, const QString& name) {
        const QString folder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        EXPECT_TRUE(dialog->grab().save(QDir(folder).filePath(name)));
    }

    TestEnvironment env;
    App app;
    Window1* window = Window1Instance();
    QString folder = env.folder(QStringLiteral("media"));
};

TEST_F(GeotagWorld, APositionOutsideTheWorldStopsTheRunWithAWholeMessageAndNoFileIsWritten) {
    const QList<std::pair<Typed, QStringList>> cases{
        {{"-91", "181", ""},
         {"Latitude lies outside the world : -91 (-90...90)",
          "Longitude lies outside the world : 181 (-180...180)"}},
        {{"1000", "-200", "-12"},
         {"Latitude lies outside the world : 1000 (-90...90)",
          "Longitude lies outside the world : -200 (-180...180)"}},
        {{"52,5", "180,5", ""}, {"Longitude lies outside the world : 180,5 (-180...180)"}},
    };
    const QString photo = folder + "/1 photo.jpg";
    const QString movie = folder + "/2 clip.mp4";
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    ASSERT_TRUE(media_fixtures::makeMp4(movie));
    const QByteArray before = fingerprint(photo) + fingerprint(movie);
    for (qsizetype index = 0; index < cases.size(); ++index) {
        const auto& [typed, lines] = cases[index];
        SCOPED_TRACE(lines.join(" / ").toStdString());
        ModalSeam::reset();
        QString hidden = QStringLiteral("not shown");
        ModalSeam::queueAnswer([&, index](QDialog* dialog) {
            hidden = hiddenPartOfMessage(dialog);
            if (index == 0)
                saveForALook(dialog, QStringLiteral("geotag-outside-the-world.png"));
            ModalSeam::pressButton(QStringLiteral("PushButton1"))(dialog);
        });

        processWithPosition({photo, movie}, typed);

        ASSERT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_TRUE(ModalSeam::showings()[0].text.contains(lines.join(u'\n')))
            << ModalSeam::showings()[0].text.toStdString();
        EXPECT_EQ(hidden, QString());
        EXPECT_EQ(fingerprint(photo) + fingerprint(movie), before);
        EXPECT_FALSE(QFile::exists(batch::RunLog::path()));
        EXPECT_EQ(app.theFiles, QStringList({photo, movie}));
        EXPECT_FALSE(app.isProcessing);
    }
}

// The poles and the date line are still written, "12,5" reads as 12.5 and an elevation keeps its sign,
// in EXIF, XMP and the movie's coordinates.
TEST_F(GeotagWorld, PositionsUpToThePolesAndTheDateLineAreWrittenAsTyped) {
    const QString photo = folder + "/photo.jpg";
    const QString movie = folder + "/clip.mp4";
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    ASSERT_TRUE(media_fixtures::makeMp4(movie));

    processWithPosition({photo, movie}, {"-90", "180", "-12,5"});

    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Processing finished. 2 file(s) processed."));
    const QJsonObject photoTags = exiftool_readback::readTags(
        photo, {"-n", "-GPS:GPSLatitude", "-GPS:GPSLatitudeRef", "-GPS:GPSLongitude", "-GPS:GPSLongitudeRef",
                "-GPS:GPSAltitude", "-GPS:GPSAltitudeRef", "-XMP:GPSLatitude", "-XMP:GPSLongitude"});
    EXPECT_EQ(photoTags.value("GPS:GPSLatitude").toDouble(), 90);
    EXPECT_EQ(photoTags.value("GPS:GPSLatitudeRef"), "S");
    EXPECT_EQ(photoTags.value("GPS:GPSLongitude").toDouble(), 180);
    EXPECT_EQ(photoTags.value("GPS:GPSLongitudeRef"), "E");
    EXPECT_EQ(photoTags.value("GPS:GPSAltitude").toDouble(), 12.5);
    EXPECT_EQ(photoTags.value("GPS:GPSAltitudeRef").toInt(), 1);
    EXPECT_EQ(photoTags.value("XMP-exif:GPSLatitude").toDouble(), -90);
    EXPECT_EQ(photoTags.value("XMP-exif:GPSLongitude").toDouble(), 180);
    const QJsonObject movieTags = exiftool_readback::readTags(movie, {"-Keys:GPSCoordinates"});
    EXPECT_EQ(movieTags.value("Keys:GPSCoordinates"),
              "90 deg 0' 0.00\" S, 180 deg 0' 0.00\" E, 12.5 m Below Sea Level");
}

} // namespace
