// Pictures are read by their content, whatever their names say (TIFF comes from Qt's image-format
// plug-ins), upright and no larger than the preview draws them where the format allows.

#include "preview/PictureDecoding.h"
#include "preview/PreviewTestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PictureDecoding, ContentDecidesTheFormatNotTheName) {
    QTemporaryDir folder;
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    struct Case {
        const char* name;
        const char* format; // nullptr: bytes that hold no picture
    };
    const Case cases[] = {
        {"thumb.tiff", "TIFF"},  {"dcraw-wrote-a-jpeg.tiff", "JPG"},
        {"portable.jpg", "PPM"}, {"no-extension", "PNG"},
        {"broken.jpg", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        if (c.format) {
            ASSERT_TRUE(picture.save(path, c.format));
        } else {
            QFile bytes(path);
            ASSERT_TRUE(bytes.open(QIODevice::WriteOnly) && bytes.write("\xFF\xD8 not really") > 0);
        }
        const picturedecoding::Picture read = picturedecoding::decodeFile(path);
        EXPECT_EQ(read.image.isNull(), c.format == nullptr);
        if (c.format) {
            EXPECT_EQ(read.size, QSize(37, 23));
        }
    }
    EXPECT_TRUE(picturedecoding::readPicture(folder.filePath(QStringLiteral("missing.png"))).image.isNull());
    EXPECT_TRUE(picturedecoding::imageKitPicture(folder.filePath(QStringLiteral("thumb.tiff"))).isNull());
}

// A JPEG is read at the size the preview draws, a PPM whole; both tell the whole picture's upright
// size. A picture's own orientation wins over the file's tag, which turns only pictures without one.
TEST(PictureDecoding, ReadsUprightAtTheDrawnSizeWhereTheFormatCan) {
    using Handler = QImageIOHandler;
    QTemporaryDir folder;
    QImage picture(1000, 500, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 250, 125, Qt::red);
    struct Case {
        const char* format;
        const char* ownOrientation; // written with ExifTool; nullptr: none
        Handler::Transformation fileOrientation;
        QSize read, whole;
        QPoint red; // a point of the read picture inside the turned marker
    };
    const Case cases[] = {
        {"JPG", nullptr, Handler::TransformationNone, {400, 190}, {1000, 500}, {10, 10}},
        {"PPM", nullptr, Handler::TransformationNone, {1000, 500}, {1000, 500}, {10, 10}},
        {"JPG", "6", Handler::TransformationRotate270, {400, 820}, {500, 1000}, {390, 10}},
        {"JPG", nullptr, Handler::TransformationRotate90, {400, 820}, {500, 1000}, {390, 10}},
        {"PPM", nullptr, Handler::TransformationRotate270, {500, 1000}, {500, 1000}, {10, 990}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const QString path = folder.filePath(QStringLiteral("picture-%1").arg(index++));
        ASSERT_TRUE(picture.save(path, c.format));
        if (c.ownOrientation)
            previewtest::tagWithExiftool(path, {QStringLiteral("-Orientation#=") + c.ownOrientation});
        const picturedecoding::Picture read = picturedecoding::decodeFile(path, {420, c.fileOrientation});
        EXPECT_EQ(read.image.size(), c.read);
        EXPECT_EQ(read.size, c.whole);
        EXPECT_GT(read.image.pixelColor(c.red).red(), 200);
    }
}
