#include "support/TinyRaf.h"

#include "support/FixtureBytes.h"

#include <QFile>
#include <QtEndian>

namespace tinyraf {

namespace {

using namespace fixture_bytes;

// The RAF header runs up to the embedded JPEG, which ExifTool expects at most this far in.
constexpr quint32 kHeaderSize = 0x94;

// The preview's EXIF: a little-endian TIFF holding one directory with Make and Model.
QByteArray exif() {
    const QByteArray make = ascii("FUJIFILM"), model = ascii("FinePix X100");
    const QByteArray paddedMake = make + '\0'; // so that Model starts on a word boundary, as TIFF asks
    constexpr quint32 kDirectory = 8, kEntries = 2;
    const quint32 dataAt = kDirectory + 2 + 12 * kEntries + 4;
    QByteArray tiff = QByteArray("II*\0", 4) + le32(kDirectory) + le16(kEntries);
    tiff += le16(0x010F) + le16(2) + le32(quint32(make.size())) + le32(dataAt);
    tiff += le16(0x0110) + le16(2) + le32(quint32(model.size())) + le32(dataAt + quint32(paddedMake.size()));
    tiff += le32(0) + paddedMake + model;
    return QByteArray("Exif\0\0", 6) + tiff;
}

// A JPEG whose EXIF segment follows the start marker at once, where the raw tools read it.
QByteArray previewJpeg() {
    const QByteArray jpeg = twoColourJpeg(kPreviewSize);
    // Drop Qt's JFIF segment, which would otherwise sit between the two.
    qsizetype rest = 2;
    if (jpeg.mid(2, 2) == QByteArray("\xFF\xE0", 2))
        rest += 2 + qFromBigEndian<quint16>(jpeg.constData() + 4);
    const QByteArray app1 = exif();
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + be16(quint16(app1.size() + 2)) + app1 + jpeg.mid(rest);
}

// The raw header directory: a count, then tag, length and big-endian value for each entry. The full
// raw size alone is enough; without a picture size the tools show all of it.
QByteArray rawHeader() {
    QByteArray out = be32(1);
    out += be16(0x100) + be16(4) + be16(quint16(kRawSize.height())) + be16(quint16(kRawSize.width()));
    return out;
}

} // namespace

QByteArray bytes() {
    QByteArray jpeg = previewJpeg();
    const quint32 jpegLength = quint32(jpeg.size());
    jpeg += QByteArray(4 - jpeg.size() % 4, '\0'); // ExifTool rewrites the file only if this is all zero
    const QByteArray header = rawHeader(), raw = rampPixels(kRawSize);
    const quint32 headerAt = kHeaderSize + quint32(jpeg.size());
    const quint32 rawAt = headerAt + quint32(header.size());

    // Header: magic, format version, camera ID, camera name, RAF version, then at 0x54 the offset and
    // length of the preview, of the raw header directory and of the raw picture.
    QByteArray out = QByteArray("FUJIFILMCCD-RAW 0201FF129502", 28);
    out += QByteArray("FinePix X100").leftJustified(32, '\0');
    out += QByteArray("0100") + QByteArray(20, '\0');
    out += be32(kHeaderSize) + be32(jpegLength);
    out += be32(headerAt) + be32(quint32(header.size()));
    out += be32(rawAt) + be32(quint32(raw.size()));
    out = out.leftJustified(kHeaderSize, '\0'); // no second raw picture
    return out + jpeg + header + raw;
}

bool write(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0 && file.flush();
}

} // namespace tinyraf
