// Pictures are read by their content, whatever their names say; TIFF comes from Qt's image-format
// plug-ins.

#include "preview/PictureDecoding.h"

#include <QFile>
#include <QImage>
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
        const QImage read = picturedecoding::decodeFile(path);
        EXPECT_EQ(read.isNull(), c.format == nullptr);
        if (c.format) {
            EXPECT_EQ(read.size(), QSize(37, 23));
        }
    }
    EXPECT_TRUE(picturedecoding::readPicture(folder.filePath(QStringLiteral("missing.png"))).isNull());
    EXPECT_TRUE(picturedecoding::imageKitPicture(folder.filePath(QStringLiteral("thumb.tiff"))).isNull());
}
