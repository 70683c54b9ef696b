// Previews of large and of sideways-tagged pictures, opened from the main window's file list with
// the real ExifTool, dcraw and simple_dcraw on files the tests make.

#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "preview/PreviewTestSupport.h"
#include "preview/winDrawer.h"
#include "support/TinyDng.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

using namespace previewtest;

namespace {

const QColor kRed(0xE0, 0x10, 0x10);
const QColor kTinyDngOrange(0xF0, 0xA0, 0x20); // the top left quarter of the DNG's thumbnail

class PreviewPictures : public PreviewingWindowTest {
  protected:
    void beforeOpening() override {
        PreviewingWindowTest::beforeOpening();
        app.pathTodcraw = kDcraw;
        photos = test.environment.folder(QStringLiteral("photos"));
    }

    QString path(const QString& name) const { return QDir(photos).filePath(name); }

    // Lists the file alone and double-clicks it.
    winDrawer* preview(const QString& file) {
        app.initSidebar();
        app.theFiles = {file};
        window->showFileList();
        return doubleClickRow(*window, 0, file);
    }

    void saveScreenshot(winDrawer* preview, const QString& name) const {
        const QString folder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        EXPECT_TRUE(preview->grab().save(QDir(folder).filePath(name)));
    }

    QString photos;
};

// A picture of the size and format, blue with a red marker in its top left corner.
QImage markedPicture(const QSize& size, QImage::Format format) {
    QImage picture(size, format);
    picture.fill(QColor(0x30, 0x60, 0xB0));
    QPainter(&picture).fillRect(QRect(QPoint(0, 0), size / 4), kRed);
    return picture;
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// The corner of the shown picture where the marker is: "top left", "top right", "bottom left",
// "bottom right", or "none".
std::string markedCorner(const winDrawer* preview, const QColor& marker) {
    const QImage shown = preview->ImageWell1->pixmap().toImage();
    if (shown.isNull())
        return "none";
    const int inset = 4;
    const int right = shown.width() - 1 - inset;
    const int bottom = shown.height() - 1 - inset;
    const std::pair<QPoint, const char*> corners[] = {{{inset, inset}, "top left"},
                                                      {{right, inset}, "top right"},
                                                      {{inset, bottom}, "bottom left"},
                                                      {{right, bottom}, "bottom right"}};
    for (const auto& [at, name] : corners)
        if (near(shown.pixelColor(at), marker))
            return name;
    return "none";
}

// The picture drawn at that size in a viewer of that height, the filters and the list below it.
void expectShown(const winDrawer* shown, const QSize& drawn, int viewerHeight) {
    ASSERT_TRUE(shown->ImageWell1->isVisible());
    EXPECT_EQ(shown->ImageWell1->pixmap().size(), drawn);
    EXPECT_EQ(shown->ImageWell1->geometry(), QRect(20, 20, 420, viewerHeight));
    EXPECT_EQ(shown->sfTag->geometry().top(), viewerHeight + 32);
    EXPECT_EQ(shown->ListBox1->y(), viewerHeight + 70);
}

} // namespace

// Qt refuses to read pictures over 128 MiB whole; the preview reads a JPEG at the size it draws and
// allows more for formats that can only be read whole. The layout is that of the whole picture.
TEST_F(PreviewPictures, LargePicturesShowAThumbnailLaidOutForTheirWholeSize) {
    struct Case {
        const char* name;
        QSize size;
        QImage::Format format;
        const char* writer;
        QSize drawn;
        int viewerHeight;
    };
    const Case cases[] = {
        {"36 megapixels.jpg", {7360, 4912}, QImage::Format_RGB32, "JPG", {400, 260}, 280},
        {"17.5 megapixels, 16 bits.tif", {5000, 3500}, QImage::Format_RGBA64, "TIFF", {400, 274}, 294},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(c.writer).toLower()))
            GTEST_SKIP() << "no Qt plug-in for " << c.writer;
        const QString file = path(QString::fromUtf8(c.name));
        QImageWriter writer(file, c.writer);
        writer.setQuality(10);
        ASSERT_TRUE(writer.write(markedPicture(c.size, c.format))) << writer.errorString().toStdString();

        winDrawer* shown = preview(file);
        ASSERT_NE(shown, nullptr);
        expectShown(shown, c.drawn, c.viewerHeight);
        EXPECT_EQ(markedCorner(shown, kRed), "top left");
        if (c.format == QImage::Format_RGB32)
            saveScreenshot(shown, QStringLiteral("preview-36mp-jpeg.png"));
    }
}

// A JPEG stored landscape and tagged to be turned, and a raw file whose thumbnail is turned by the
// raw file's tag: shown upright, the marker in the corner the turn takes it to.
TEST_F(PreviewPictures, PicturesTaggedSidewaysStandUpright) {
    struct Case {
        const char* name;
        const char* orientation; // ExifTool's Orientation number
        QString converter;
        QSize drawn;
        int viewerHeight;
        const char* corner;
    };
    // Upright, the portrait JPEGs would need 540 pixels of picture; the test screen is 800 high, so
    // the preview draws them smaller to keep the list inside it.
    const Case cases[] = {
        {"portrait.jpg", "6", kDcraw, {330, 446}, 466, "top right"},
        {"portrait 8.jpg", "8", kDcraw, {330, 446}, 466, "bottom left"},
        {"landscape.jpg", "1", kDcraw, {400, 295}, 315, "top left"},
        {"IMG_0006.dng", "6", kDcraw, {100, 140}, 160, "top right"},
        {"IMG_0106.dng", "6", kSimpleDcraw, {100, 140}, 160, "top right"},
        {"IMG_0008.dng", "8", kSimpleDcraw, {100, 140}, 160, "bottom left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromUtf8(c.name));
        const bool raw = file.endsWith(QStringLiteral(".dng"));
        if (raw)
            ASSERT_TRUE(tinydng::write(file));
        else
            ASSERT_TRUE(markedPicture({640, 480}, QImage::Format_RGB32).save(file, "JPG"));
        tagWithExiftool(file, {QStringLiteral("-Orientation#=") + QString::fromLatin1(c.orientation)});
        app.pathTodcraw = c.converter;

        winDrawer* shown = preview(file);
        ASSERT_NE(shown, nullptr);
        expectShown(shown, c.drawn, c.viewerHeight);
        EXPECT_EQ(markedCorner(shown, raw ? kTinyDngOrange : kRed), c.corner);
        if (QByteArray(c.name) == "portrait.jpg")
            saveScreenshot(shown, QStringLiteral("preview-portrait-jpeg.png"));
    }
    EXPECT_EQ(temporaryThumbnails(test.environment.documents()), QStringList());
}
