#pragma once

#include <QString>
#include <optional>

// The tags by which raw converters and ExifTool recognise, decode and preview a camera maker's raw file
// (any raw type but DNG). Written anew, each leaves the picture undecodable, read as another camera's,
// with another colour pattern or size, its maker notes unread or its preview broken, and several cannot
// be put right by writing the old value back: such a file keeps its own. Tags that only describe the
// picture (dates, captions, positions, ratings, exposure, white balance) are no such tags.
namespace batch {

struct RawFileTag {
    // ExifTool's name of the tag; a name ending in "*" stands for every tag whose name begins so.
    QString name;
    // Why a raw file keeps it, in a few words.
    QString reason;
};

// The entry of the list that stands for the tag name, in any letter case.
std::optional<RawFileTag> rawFileTagNamed(const QString& tagName);

// Whether the entry is the camera's Make or Model, which the log tells of apart.
bool isMakeOrModel(const RawFileTag& tag);

} // namespace batch
