#pragma once

#include "texts/FileType.h"

#include <QList>
#include <QString>
#include <memory>

// Whether a media file type is a camera maker's own raw format. Such a file holds in its metadata what
// raw converters and ExifTool need to read its picture and maker notes; the open DNG describes its
// picture in tags of its own and counts as none.
enum class RawKind { None, Makers };

// The media file types that Kestrola accepts, built once at start and registered by name.
class MediaFileTypes {
  public:
    // Empties the list of types (it starts out empty).
    static void initList();
    // Builds, appends and registers every type, in table order.
    static void build();
    // The built types, in table order.
    static const QList<std::shared_ptr<FileType>>& list();
    // The names of all types joined by ";": the main window's drop filter.
    static QString All();

    // Whether a file is of one of the media file types (the main window's drop filter).
    static bool isAcceptedMediaFile(const QString& path);
    // Whether a file is a movie: its type name begins with "video".
    static bool isMovieFile(const QString& path);
    // Whether a file is of a type that the table marks as a camera maker's own raw format (any
    // accepted raw type but DNG).
    static bool isMakersRawFile(const QString& path);

    // One accessor per type; each returns the same instance at every call, or nullptr before the build.
#define KST_MEDIA_TYPE(accessor, name, extensions, macType, macCreator, uti, rawKind)                        \
    static std::shared_ptr<FileType> accessor();
#include "texts/MediaFileTypeTable.inc"
#undef KST_MEDIA_TYPE
};
