/*
 * Builds a small DNG in memory and writes it to a path. bytes() fills one tag list for the raw
 * picture and one for the thumbnail, and does so twice: the first pass only measures the room that
 * directories and long values take, the second puts in the real offsets. Both directories append
 * their long values to one shared data block, so they must be written in the same order in both
 * passes. The Thumbnail kind decides whether the second directory exists and what its picture
 * holds.
 */
#include "support/TinyDng.h"

#include "support/FixtureBytes.h"

#include <QFile>
#include <QtEndian>
#include <vector>

namespace tinydng {

namespace {

using namespace fixture_bytes;

enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, SRational = 10 };

struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value; // little-endian, any length; longer than 4 bytes goes to the data area
};

// One image file directory with its out-of-line values placed at dataOffset on.
class Directory {
  public:
    // Nothing sorts the entries later, so tags must be added in ascending order, as TIFF asks.
    // count is in units of the type, not in bytes: three shorts count 3 and take 6 bytes.
    void add(quint16 tag, quint16 type, quint32 count, const QByteArray& value) {
        m_entries.push_back({tag, type, count, value});
    }
    // The entry count, 12 bytes for each entry and the next directory's offset: 20 entries take 2
    // + 240 + 4 = 246 bytes. Out-of-line values are not included.
    qsizetype size() const { return 2 + 12 * qsizetype(m_entries.size()) + 4; }

    // dataOffset: where data (shared by the directories, appended to) begins in the file.
    QByteArray write(quint32 dataOffset, QByteArray& data) const {
        QByteArray out = le16(quint16(m_entries.size()));
        for (const Entry& entry : m_entries) {
            out += le16(entry.tag) + le16(entry.type) + le32(entry.count);
            // A short value stands in the entry itself: shorts({2, 2}) has 4 bytes and fits,
            // shorts({8, 8, 8}) has 6 and goes to the data area.
            if (entry.value.size() <= 4) {
                out += entry.value.leftJustified(4, '\0');
                continue;
            }
            // data may already hold the other directory's values, so the offset counts its size
            // before this value is appended.
            out += le32(dataOffset + quint32(data.size()));
            data += entry.value;
            // TIFF wants values at even offsets; the padding is not part of the entry's count.
            if (data.size() % 2)
                data += '\0';
        }
        // A next offset of zero ends the chain, so the sub-directory is reached only through tag
        // 330.
        return out + le32(0);
    }

  private:
    std::vector<Entry> m_entries; // in ascending tag order
};

QByteArray shorts(std::initializer_list<quint16> values) {
    QByteArray out;
    for (quint16 v : values)
        out += le16(v);
    return out;
}

QByteArray identityMatrix() {
    QByteArray out;
    // i is 0, 4 and 8 on the diagonal of the 3x3 matrix: 10000/10000 = 1 there, 0/10000 = 0
    // elsewhere.
    for (int i = 0; i < 9; ++i)
        out += le32(i % 4 == 0 ? 10000 : 0) + le32(10000);
    return out;
}

QByteArray thumbnailBytes(Thumbnail kind) {
    if (kind == Thumbnail::None)
        return QByteArray();
    const QByteArray jpeg = twoColourJpeg(kThumbnailSize);
    // PastTheEnd gets the whole JPEG too; only the length told in the directory differs.
    return kind == Thumbnail::Zeroed ? QByteArray(jpeg.size(), '\0') : jpeg;
}

} // namespace

QByteArray bytes(Thumbnail kind) {
    const bool withThumbnail = kind != Thumbnail::None;
    const QByteArray thumbnail = thumbnailBytes(kind);
    const quint32 toldLength = kind == Thumbnail::PastTheEnd ? 10'000'000 : quint32(thumbnail.size());
    const QByteArray raw = rampPixels(kRawSize);
    const QByteArray make = ascii("Kestrola"), model = ascii("Test DNG"), unique = ascii("Kestrola Test DNG");

    // Layout: header, the two directories, their out-of-line values, the thumbnail, the raw pixels.
    constexpr quint32 kFirst = 8;
    Directory first, sub;
    const auto build = [&](quint32 subDirectory, quint32 thumbnailAt, quint32 rawAt) {
        // The raw picture comes first, where picture readers look, and they cannot show a colour
        // filter array; the thumbnail lies in a sub-directory, where the raw tools find it.
        first = Directory();
        first.add(254, Long, 1, le32(0));
        first.add(256, Long, 1, le32(kRawSize.width()));
        first.add(257, Long, 1, le32(kRawSize.height()));
        first.add(258, Short, 1, le16(16));
        first.add(259, Short, 1, le16(1));
        first.add(262, Short, 1, le16(32803)); // colour filter array
        first.add(271, Ascii, quint32(make.size()), make);
        first.add(272, Ascii, quint32(model.size()), model);
        first.add(273, Long, 1, le32(rawAt));
        first.add(274, Short, 1, le16(1));
        first.add(277, Short, 1, le16(1));
        first.add(278, Long, 1, le32(kRawSize.height()));
        first.add(279, Long, 1, le32(quint32(raw.size())));
        if (withThumbnail)
            first.add(330, Long, 1, le32(subDirectory)); // SubIFDs
        first.add(33421, Short, 2, shorts({2, 2}));
        first.add(33422, Byte, 4, QByteArray("\x00\x01\x01\x02", 4));
        first.add(50706, Byte, 4, QByteArray("\x01\x04\x00\x00", 4));
        first.add(50708, Ascii, quint32(unique.size()), unique);
        first.add(50717, Long, 1, le32(4095));
        first.add(50721, SRational, 9, identityMatrix());
        sub = Directory();
        sub.add(254, Long, 1, le32(1)); // a reduced-resolution picture
        sub.add(256, Long, 1, le32(kThumbnailSize.width()));
        sub.add(257, Long, 1, le32(kThumbnailSize.height()));
        sub.add(258, Short, 3, shorts({8, 8, 8}));
        sub.add(259, Short, 1, le16(7)); // JPEG
        sub.add(262, Short, 1, le16(6)); // YCbCr
        sub.add(273, Long, 1, le32(thumbnailAt));
        sub.add(277, Short, 1, le16(3));
        sub.add(278, Long, 1, le32(kThumbnailSize.height()));
        sub.add(279, Long, 1, le32(toldLength));
    };
    // Offsets take 4 bytes whatever their value, so this pass with zeros already gives the final
    // sizes.
    build(0, 0, 0);
    // With a thumbnail the first directory has 20 entries and the second 10: the second starts at
    // 8 + 246 = 254 and the data at 254 + 126 = 380.
    const quint32 subDirectory = kFirst + quint32(first.size());
    const quint32 dataAt = subDirectory + quint32(withThumbnail ? sub.size() : 0);
    QByteArray data;
    first.write(dataAt, data);
    if (withThumbnail)
        sub.write(dataAt, data);
    const quint32 thumbnailAt = dataAt + quint32(data.size());
    // Counts the padding byte that is appended below after a thumbnail of odd size; the two must
    // agree.
    const quint32 rawAt = thumbnailAt + quint32(thumbnail.size() + thumbnail.size() % 2);

    build(subDirectory, thumbnailAt, rawAt);
    // Values left from the measuring pass would shift each out-of-line offset by their length.
    data.clear();
    QByteArray out = QByteArray("II*\0", 4) + le32(kFirst);
    out += first.write(dataAt, data);
    if (withThumbnail)
        out += sub.write(dataAt, data);
    out += data + thumbnail;
    if (thumbnail.size() % 2)
        out += '\0';
    return out + raw;
}

bool write(const QString& path, Thumbnail thumbnail) {
    QFile file(path);
    // QFile buffers what it writes, so the flush is needed for a late failure, such as a full
    // disk, to reach the result.
    return file.open(QIODevice::WriteOnly) && file.write(bytes(thumbnail)) >= 0 && file.flush();
}

} // namespace tinydng
