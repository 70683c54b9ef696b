/*
 * Makes picture data in memory, so tests need no image files on disk: a JPEG painted by Qt and a
 * headerless block of pixels.
 */
#include "support/FixtureBytes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace fixture_bytes {

QByteArray twoColourJpeg(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x30, 0x80, 0xC0));
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(0xF0, 0xA0, 0x20));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return jpeg;
}

QByteArray rampPixels(const QSize& size) {
    QByteArray pixels;
    pixels.reserve(size.width() * size.height() * 2);
    // Row by row, two bytes a pixel: the pixel at x 2, y 1 holds 130, and the ramp starts again at
    // 4096.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels += le16(quint16((x * 50 + y * 30) % 4096));
    return pixels;
}

} // namespace fixture_bytes
