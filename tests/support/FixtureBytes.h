#pragma once

#include <QByteArray>
#include <QSize>
#include <QtEndian>

// The parts of binary test files: numbers in either byte order, NUL-ended text and small pictures.
namespace fixture_bytes {

template <typename Number> QByteArray littleEndian(Number v) {
    QByteArray b(sizeof(Number), 0);
    qToLittleEndian(v, b.data());
    return b;
}

template <typename Number> QByteArray bigEndian(Number v) {
    QByteArray b(sizeof(Number), 0);
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray le16(quint16 v) {
    return littleEndian(v);
}
inline QByteArray le32(quint32 v) {
    return littleEndian(v);
}
inline QByteArray be16(quint16 v) {
    return bigEndian(v);
}
inline QByteArray be32(quint32 v) {
    return bigEndian(v);
}

inline QByteArray ascii(const char* text) {
    return QByteArray(text) + '\0';
}

// A JPEG of two colours, its top-left quarter orange on blue, as Qt writes it.
QByteArray twoColourJpeg(const QSize& size);

// A raw picture of 16-bit little-endian values below 4096 that ramp across and down.
QByteArray rampPixels(const QSize& size);

} // namespace fixture_bytes
