/*
 * Collects named blocks and writes them, in the order they were added, as a little-endian TIFF.
 * Directories refer to other blocks by name, so they may point at blocks added later; build()
 * turns the names into offsets. The offsets come from sizeOf() alone, before any bytes exist, so
 * sizeOf(), offsets(), directoryBytes() and build() must agree on every length and padding byte.
 */
#include "support/TiffBuilder.h"

#include "support/FixtureBytes.h"

#include <algorithm>

using namespace fixture_bytes;

TiffBuilder::TiffBuilder(quint16 magic, const QByteArray& header) : m_magic(magic), m_header(header) {}

void TiffBuilder::directory(const QString& name, QList<Entry> entries, const QString& next) {
    // TIFF wants the entries of a directory in ascending order of tag.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    m_blocks.append({name, true, entries, next, {}});
}

void TiffBuilder::data(const QString& name, const QByteArray& bytes) {
    m_blocks.append({name, false, {}, {}, bytes});
}

qsizetype TiffBuilder::sizeOf(const Block& block) {
    if (!block.isDirectory)
        return block.bytes.size();
    // A count of 2 bytes, 12 for each entry and 4 for the next directory, then the values that do
    // not fit in an entry. One short and one rational give 2 + 24 + 4 + 8 = 38.
    qsizetype size = 2 + 12 * block.entries.size() + 4;
    for (const Entry& entry : block.entries)
        if (entry.offsetOf.isEmpty() && entry.value.size() > 4)
            size += entry.value.size() + entry.value.size() % 2;
    return size;
}

// Each block starts on a word boundary, as TIFF asks.
QList<quint32> TiffBuilder::offsets() const {
    QList<quint32> offsets;
    // The 8 bytes are the byte order, the magic and the first offset. Without an extra header, a
    // first block of 5 bytes starts at 8 and the next at 14.
    qsizetype at = 8 + m_header.size();
    for (const Block& block : m_blocks) {
        at += at % 2;
        offsets << quint32(at);
        at += sizeOf(block);
    }
    return offsets;
}

quint32 TiffBuilder::sizeOf(const QString& name) const {
    for (const Block& block : m_blocks)
        if (block.name == name)
            return quint32(sizeOf(block));
    return 0;
}

// An unknown name gives 0, and of two blocks with the same name the first is found.
quint32 TiffBuilder::offsetOf(const QString& name) const {
    const QList<quint32> all = offsets();
    for (qsizetype index = 0; index < m_blocks.size(); ++index)
        if (m_blocks[index].name == name)
            return all[index];
    return 0;
}

QByteArray TiffBuilder::directoryBytes(const Block& block) const {
    QByteArray head = le16(quint16(block.entries.size()));
    QByteArray extra;
    const quint32 extraAt = offsetOf(block.name) + 2 + 12 * quint32(block.entries.size()) + 4;
    for (const Entry& entry : block.entries) {
        // A pointer with count 0 gets the size of its block in bytes as its count.
        const bool sizeOfBlock = !entry.offsetOf.isEmpty() && entry.count == 0;
        head += le16(entry.tag) + le16(entry.type) + le32(sizeOfBlock ? sizeOf(entry.offsetOf) : entry.count);
        if (!entry.offsetOf.isEmpty()) {
            head += le32(offsetOf(entry.offsetOf));
        } else if (entry.value.size() <= 4) {
            // Short values sit in the entry itself, at its start: the short 3 becomes 03 00 00 00.
            head += entry.value.leftJustified(4, '\0');
        } else {
            head += le32(extraAt + quint32(extra.size()));
            extra += entry.value;
            if (extra.size() % 2)
                extra += '\0';
        }
    }
    // An offset of 0 ends the chain of directories.
    head += le32(block.next.isEmpty() ? 0 : offsetOf(block.next));
    return head + extra;
}

QByteArray TiffBuilder::build() const {
    // The header points at the block added first, so that one must be the main directory.
    QByteArray out = QByteArray("II", 2) + le16(m_magic) + le32(offsetOf(m_blocks.value(0).name)) + m_header;
    for (const Block& block : m_blocks) {
        if (out.size() % 2)
            out += '\0';
        out += block.isDirectory ? directoryBytes(block) : block.bytes;
    }
    return out;
}

TiffBuilder::Entry TiffBuilder::shorts(quint16 tag, std::initializer_list<quint16> values) {
    QByteArray value;
    for (const quint16 v : values)
        value += le16(v);
    return {tag, Short, quint32(values.size()), value, {}};
}

TiffBuilder::Entry TiffBuilder::longs(quint16 tag, std::initializer_list<quint32> values) {
    QByteArray value;
    for (const quint32 v : values)
        value += le32(v);
    return {tag, Long, quint32(values.size()), value, {}};
}

TiffBuilder::Entry TiffBuilder::ascii(quint16 tag, const char* text) {
    // The closing NUL is part of the value and of its count.
    const QByteArray value = fixture_bytes::ascii(text);
    return {tag, Ascii, quint32(value.size()), value, {}};
}

TiffBuilder::Entry TiffBuilder::rational(quint16 tag, quint32 numerator, quint32 denominator) {
    return {tag, Rational, 1, le32(numerator) + le32(denominator), {}};
}

TiffBuilder::Entry TiffBuilder::bytes(quint16 tag, quint16 type, const QByteArray& value) {
    return {tag, type, quint32(value.size()), value, {}};
}

TiffBuilder::Entry TiffBuilder::pointer(quint16 tag, quint16 type, const QString& block, quint32 count) {
    return {tag, type, count, {}, block};
}
