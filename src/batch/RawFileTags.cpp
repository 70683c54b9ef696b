#include "batch/RawFileTags.h"

#include <QList>

namespace batch {

namespace {

bool standsFor(const RawFileTag& entry, const QString& tagName) {
    if (entry.name.endsWith(u'*'))
        return tagName.startsWith(entry.name.chopped(1), Qt::CaseInsensitive);
    return tagName.compare(entry.name, Qt::CaseInsensitive) == 0;
}

// Every such tag.
const QList<RawFileTag>& rawFileTags() {
    const auto tag = [](const char* name, const char* reason) {
        return RawFileTag{QString::fromLatin1(name), QString::fromLatin1(reason)};
    };
    static const QList<RawFileTag> tags{
        // The camera: raw converters choose the decoder by it, ExifTool the maker notes' format.
        tag("Make", "names the camera"),
        tag("Model", "names the camera"),
        tag("CanonModelID", "names the camera to LibRaw"),
        tag("PanasonicRawVersion", "the raw format's version"),
        // What the file is: a raw converter's name marks a converted picture, a DNG version a DNG.
        tag("Software", "a raw converter's name there marks a converted picture"),
        tag("ProcessingSoftware", "read as Software"),
        tag("DNGVersion", "marks a DNG"),
        tag("DNGBackwardVersion", "marks a DNG"),
        // The raw picture's structure and colour filter.
        tag("ImageWidth", "the picture's size"),
        tag("ImageHeight", "the picture's size"),
        tag("ActiveArea", "the picture's area"),
        // Panasonic's raw area; ExifTool writes a bare name there rather than into XMP.
        tag("CropTop", "the picture's area"),
        tag("CropLeft", "the picture's area"),
        tag("CropBottom", "the picture's area"),
        tag("CropRight", "the picture's area"),
        tag("BitsPerSample", "the raw picture's layout"),
        tag("Compression", "the raw picture's layout"),
        tag("SamplesPerPixel", "the raw picture's layout"),
        tag("PhotometricInterpretation", "the raw picture's layout"),
        tag("CFAPattern", "the sensor's colour pattern"),
        tag("CFAPattern2", "the sensor's colour pattern"),
        tag("CFARepeatPatternDim", "the sensor's colour pattern"),
        // How the raw values become light.
        tag("LinearizationTable", "the raw values' curve"),
        tag("NEFLinearizationTable", "the raw values' curve"),
        tag("BlackLevel", "the raw values' black level"),
        tag("BlackLevelDeltaH", "the raw values' black level"),
        tag("BlackLevelDeltaV", "the raw values' black level"),
        tag("WhiteLevel", "the raw values' white level"),
        // The maker's own blocks: written anew, they cannot be put back.
        tag("MakerNote*", "the maker's notes"),
        tag("NikonCaptureData", "the maker's data"),
        tag("DNGPrivateData", "read as the maker's data"),
        // The embedded pictures that previews show.
        tag("ThumbnailImage", "an embedded picture"),
        tag("PreviewImage", "an embedded picture"),
        tag("JpgFromRaw", "an embedded picture"),
    };
    return tags;
}

} // namespace

std::optional<RawFileTag> rawFileTagNamed(const QString& tagName) {
    for (const RawFileTag& entry : rawFileTags())
        if (standsFor(entry, tagName))
            return entry;
    return std::nullopt;
}

bool isMakeOrModel(const RawFileTag& tag) {
    return tag.name == QStringLiteral("Make") || tag.name == QStringLiteral("Model");
}

} // namespace batch
