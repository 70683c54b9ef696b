#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Lays out a little-endian TIFF for test files: named blocks (image file directories and plain data) in
// the order they are added, the first directory the one the header points to. An entry's value may be
// the file offset of another block.
class TiffBuilder {
  public:
    enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

    struct Entry {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray value; // little-endian, any length; longer than 4 bytes goes after the directory
        QString offsetOf; // when set: the value is this block's offset
    };

    // header: what follows the 8 bytes of byte order, magic number and first directory's offset.
    explicit TiffBuilder(quint16 magic = 42, const QByteArray& header = {});

    // next: the block of the directory that follows it in the chain, if any.
    void directory(const QString& name, QList<Entry> entries, const QString& next = {});
    void data(const QString& name, const QByteArray& bytes);

    QByteArray build() const;
    // Where the block lies in the built file.
    quint32 offsetOf(const QString& name) const;

    // Entries of the common kinds.
    static Entry shorts(quint16 tag, std::initializer_list<quint16> values);
    static Entry longs(quint16 tag, std::initializer_list<quint32> values);
    static Entry ascii(quint16 tag, const char* text);
    static Entry rational(quint16 tag, quint32 numerator, quint32 denominator);
    static Entry bytes(quint16 tag, quint16 type, const QByteArray& value);
    // An entry whose value is the offset of the block; count: as the tag tells it, 0 for the block's
    // size in bytes.
    static Entry pointer(quint16 tag, quint16 type, const QString& block, quint32 count = 1);

  private:
    struct Block {
        QString name;
        bool isDirectory;
        QList<Entry> entries;
        QString next;
        QByteArray bytes;
    };
    static qsizetype sizeOf(const Block& block);
    quint32 sizeOf(const QString& name) const;
    QByteArray directoryBytes(const Block& block) const;
    QList<quint32> offsets() const;

    quint16 m_magic;
    QByteArray m_header;
    QList<Block> m_blocks;
};
