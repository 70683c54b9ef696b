// A picture without an orientation of its own is turned by the previewed file's Orientation tag as
// ExifTool prints it, exactly as Qt's reader turns a JPEG that carries that tag itself.

#include "preview/PictureOrientation.h"
#include "platform/Shell.h"
#include "preview/PreviewTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A picture whose every turn and mirror image differs: a gradient, wider than high.
QImage unevenPicture() {
    QImage picture(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 5, y * 7, 255 - x * 2 - y * 2));
    return picture;
}

QImage read(const QString& file, bool autoTransform) {
    QImageReader reader(file);
    reader.setAutoTransform(autoTransform);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QString run(const QStringList& arguments) {
    platform::Shell exiftool;
    exiftool.setMergeErrorOutput(false);
    exiftool.execute(previewtest::kExiftool, arguments);
    EXPECT_EQ(exiftool.errorCode(), 0);
    return exiftool.result();
}

// Files tagged with the Orientation values 1 to 8, in one run of ExifTool.
QStringList taggedFiles(const QString& folder) {
    QStringList files;
    QStringList arguments;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        files << QDir(folder).filePath(QStringLiteral("o%1.jpg").arg(orientation));
        EXPECT_TRUE(unevenPicture().save(files.last(), "JPG", 100));
        arguments << QStringLiteral("-Orientation#=%1").arg(orientation) << files.last()
                  << QStringLiteral("-execute");
    }
    run(arguments + QStringList{"-common_args", "-q", "-overwrite_original"});
    return files;
}

// ExifTool's "-S -g0" dumps of the files, in one run.
QList<QStringList> dumpsOf(const QStringList& files) {
    QList<QStringList> dumps;
    for (const QString& part : run(QStringList{"-S", "-g0"} + files).split(QStringLiteral("========")))
        if (!part.trimmed().isEmpty())
            dumps << part.split(u'\n');
    return dumps;
}

} // namespace

TEST(PictureOrientation, ExiftoolsOrientationTurnsAPictureAsQtsReaderDoes) {
    QTemporaryDir folder;
    const QStringList files = taggedFiles(folder.path());
    const QList<QStringList> dumps = dumpsOf(files);
    ASSERT_EQ(dumps.size(), 8);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString file = files[orientation - 1];
        const QStringList& dump = dumps[orientation - 1];
        ASSERT_TRUE(dump.contains(QStringLiteral("FileName: ") + QFileInfo(file).fileName()));

        const pictureorientation::Transformations turn = pictureorientation::fromDump(dump);
        const QImage stored = read(file, false);
        const QImage upright = read(file, true);
        EXPECT_EQ(pictureorientation::applied(stored, turn), upright);
        EXPECT_EQ(pictureorientation::upright(stored.size(), turn), upright.size());
        EXPECT_EQ(pictureorientation::turnsSideways(turn), orientation >= 5);
    }
}

TEST(PictureOrientation, TheFirstOrientationLineCountsAndUnknownValuesTurnNothing) {
    using Handler = QImageIOHandler;
    EXPECT_EQ(pictureorientation::fromDump({"---- EXIF ----", "CameraOrientation: Rotate 90 CW",
                                            "Orientation: Rotate 270 CW", "---- XMP ----",
                                            "Orientation: Rotate 90 CW"}),
              Handler::TransformationRotate270);
    EXPECT_EQ(pictureorientation::fromDump({"FileName: a.jpg", ""}), Handler::TransformationNone);
    EXPECT_EQ(pictureorientation::fromValue(QStringLiteral("Unknown (9)")), Handler::TransformationNone);
}
