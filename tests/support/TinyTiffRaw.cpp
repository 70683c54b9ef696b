/*
 * Builds three makers' raw files in memory with TiffBuilder and writes the chosen one to a path.
 * Each builder function describes its file as named blocks and lets entries refer to blocks by
 * name, so offsets are worked out only in build(). The shot's EXIF and the raw picture's tags come
 * from shared helpers, while each maker's own layout stays in its function. A block name used in a
 * pointer has to match a block added to the same TiffBuilder.
 */
#include "support/TinyTiffRaw.h"

#include "support/FixtureBytes.h"
#include "support/TiffBuilder.h"

#include <QFile>

namespace tinytiffraw {

namespace {

using namespace fixture_bytes;
using T = TiffBuilder;

constexpr QSize kPreviewSize{160, 120};

// The EXIF of a shot: 1/125 s at f/5.6, ISO 200, 2020-01-01 10:00:00, and the maker note's block.
QList<T::Entry> shotExif(const QString& makerNote = {}) {
    // The rationals are numerator and denominator: 56 / 10 gives f/5.6 without a fraction in the
    // file.
    QList<T::Entry> entries{
        T::rational(33434, 1, 125),
        T::rational(33437, 56, 10),
        T::shorts(34855, {200}),
        T::ascii(36867, "2020:01:01 10:00:00"),
    };
    // The count of 0 makes the builder tell the block's size in bytes, which suits the type
    // Undefined. Without a name, as for the RW2, the EXIF has no maker note entry.
    if (!makerNote.isEmpty())
        entries << T::pointer(37500, T::Undefined, makerNote, 0);
    return entries;
}

// pixels names the block with the raw data, which the caller must add. The strip length is that of
// one rampPixels(kRawSize), so the block has to hold at least that much.
QList<T::Entry> cfaPicture(const QString& pixels) {
    return {
        T::longs(256, {quint32(kRawSize.width())}),
        T::longs(257, {quint32(kRawSize.height())}),
        T::shorts(258, {16}),
        T::shorts(259, {1}),
        T::shorts(262, {32803}), // colour filter array
        T::pointer(273, T::Long, pixels),
        T::shorts(277, {1}),
        T::longs(279, {quint32(rampPixels(kRawSize).size())}),
    };
}

// Nikon's maker note: "Nikon", its version and a TIFF of its own with the note's version, the ISO
// and the quality.
QByteArray nikonMakerNote() {
    // A separate builder, so that offsets in the note count from the note's own TIFF header and
    // not from the start of the file. The quality text is longer than 4 bytes and needs such an
    // offset.
    T note;
    note.directory("note", {T::bytes(0x0001, T::Undefined, "0210"), T::shorts(0x0002, {0, 200}),
                            T::ascii(0x0004, "RAW    ")});
    // The length of 10 is given because the prefix holds zero bytes, at the first of which a plain
    // string would end.
    return QByteArray("Nikon\0\x02\x10\0\0", 10) + note.build();
}

QByteArray nef() {
    constexpr QSize kPicture{64, 48}; // smaller than the raw picture, which the raw tools take for it
    // Three bytes a pixel, all zero: 64 * 48 * 3 = 9216 bytes of black.
    const QByteArray rgb(kPicture.width() * kPicture.height() * 3, '\0');
    T tiff;
    tiff.directory("first", {
                                T::longs(254, {1}),
                                T::longs(256, {quint32(kPicture.width())}),
                                T::longs(257, {quint32(kPicture.height())}),
                                T::shorts(258, {8, 8, 8}),
                                T::shorts(259, {1}),
                                T::shorts(262, {2}),
                                T::ascii(271, "NIKON CORPORATION"),
                                T::ascii(272, "NIKON D70"),
                                T::pointer(273, T::Long, "picture"),
                                T::shorts(274, {1}),
                                T::shorts(277, {3}),
                                T::longs(279, {quint32(rgb.size())}),
                                T::ascii(305, "Ver.1.00 "),
                                T::pointer(330, T::Long, "raw"),
                                T::pointer(34665, T::Long, "exif"),
                            });
    // The raw picture hangs on the first directory through tag 330 and is not in the chain of next
    // directories. The colour pattern's length is given because its first byte is zero.
    tiff.directory("raw", cfaPicture("pixels") + QList<T::Entry>{T::longs(254, {0}), T::shorts(33421, {2, 2}),
                                                                 T::bytes(33422, T::Byte, {"\0\1\1\2", 4})});
    tiff.directory("exif", shotExif("note"));
    // To the outer file the note is plain data; as its offsets are its own, it may land anywhere
    // in the file.
    tiff.data("note", nikonMakerNote());
    tiff.data("picture", rgb);
    tiff.data("pixels", rampPixels(kRawSize));
    return tiff.build();
}

QByteArray cr2() {
    const QByteArray jpeg = twoColourJpeg(kPreviewSize);
    // The CR2 header goes on with "CR", version 2.0 and the offset of the raw picture's directory.
    const auto build = [&](quint32 rawDirectory) {
        // The raw directory's offset stands in the header, where entries' block names do not
        // reach, so it comes in as a parameter.
        T tiff(42, QByteArray("CR\x02\x00", 4) + le32(rawDirectory));
        // The chain runs from first over second to raw; exif and note are reached only through
        // pointers.
        tiff.directory("first",
                       {
                           T::longs(256, {quint32(kPreviewSize.width())}),
                           T::longs(257, {quint32(kPreviewSize.height())}),
                           T::shorts(258, {8, 8, 8}),
                           T::shorts(259, {6}),
                           T::ascii(271, "Canon"),
                           T::ascii(272, "Canon EOS 5D"),
                           T::pointer(273, T::Long, "preview"),
                           T::shorts(274, {1}),
                           T::longs(279, {quint32(jpeg.size())}),
                           T::pointer(34665, T::Long, "exif"),
                       },
                       "second");
        tiff.directory("exif", shotExif("note"));
        tiff.directory("note", {T::ascii(0x0006, "Canon EOS 5D"), T::longs(0x0010, {0x80000213})});
        // The thumbnail is told by an offset and a length in tags 513 and 514 instead of by a
        // strip. Its block holds the same JPEG as the preview.
        tiff.directory("second",
                       {T::shorts(259, {6}), T::pointer(513, T::Long, "thumbnail"),
                        T::longs(514, {quint32(jpeg.size())})},
                       "raw");
        tiff.directory("raw", cfaPicture("pixels"));
        tiff.data("preview", jpeg);
        tiff.data("thumbnail", jpeg);
        tiff.data("pixels", rampPixels(kRawSize));
        return tiff;
    };
    // The inner build, with 0 in the header, only serves to find where raw lies. The header is 8
    // bytes long either way, so the blocks lie at the same places in the second build and the
    // offset holds.
    return build(build(0).offsetOf("raw")).build();
}

// Panasonic's raw directory holds the raw data's offset twice, as ExifTool expects of it: as the strip
// offset (with a strip length of 0) and as the raw data offset.
QByteArray rw2() {
    const QByteArray jpeg = twoColourJpeg(kPreviewSize);
    const quint16 width = quint16(kRawSize.width()), height = quint16(kRawSize.height());
    // RW2 has its own magic number in place of TIFF's 42.
    T tiff(0x55);
    // The preview's entry counts the JPEG's bytes, since its type is Undefined and its value is
    // the offset of the whole picture. Tags 273 and 280 name the same block, so both get the same
    // offset.
    tiff.directory("first", {
                                T::bytes(0x01, T::Undefined, "0310"),
                                T::shorts(0x02, {width}),
                                T::shorts(0x03, {height}),
                                T::shorts(0x04, {0}),
                                T::shorts(0x05, {0}),
                                T::shorts(0x06, {height}),
                                T::shorts(0x07, {width}),
                                T::shorts(0x09, {1}), // red, green, green, blue
                                T::shorts(0x0a, {12}),
                                T::shorts(0x17, {200}),
                                T::pointer(0x2e, T::Undefined, "preview", quint32(jpeg.size())),
                                T::ascii(271, "Panasonic"),
                                T::ascii(272, "DMC-GH2"),
                                T::pointer(273, T::Long, "pixels"),
                                T::shorts(274, {1}),
                                T::longs(279, {0}),
                                T::pointer(280, T::Long, "pixels"),
                                T::pointer(34665, T::Long, "exif"),
                            });
    // pixels is added last, so that nothing but raw data lies between its offset and the end of
    // the file.
    tiff.directory("exif", shotExif());
    tiff.data("preview", jpeg);
    // ExifTool takes the raw data to run to the end of the file and wants at least 1000 bytes of it.
    tiff.data("pixels", rampPixels(kRawSize) + rampPixels(kRawSize));
    return tiff.build();
}

} // namespace

QByteArray bytes(Kind kind) {
    switch (kind) {
    case Kind::Nef:
        return nef();
    case Kind::Cr2:
        return cr2();
    case Kind::Rw2:
        return rw2();
    }
    // Reached only with a value that is none of the three kinds; the result is then empty.
    return {};
}

bool write(const QString& path, Kind kind) {
    QFile file(path);
    // The flush brings out write errors that QFile's buffer would otherwise hold back until the
    // file is closed.
    return file.open(QIODevice::WriteOnly) && file.write(bytes(kind)) >= 0 && file.flush();
}

} // namespace tinytiffraw
