/*
 * Builds the media file types from one table that is included several times, with KST_MEDIA_TYPE
 * defined each time to expand to something else: a variable, an accessor, a build step or a name
 * in a list. build() must run before the file checks, since these ask FileTypeRegistry, which
 * knows a type only once it is registered. The list, the accessors and the registry share the same
 * objects.
 */
#include "texts/MediaFileTypes.h"

#include "texts/FileTypeRegistry.h"

#include <QStringList>

namespace {
QList<std::shared_ptr<FileType>>& typeList() {
    static QList<std::shared_ptr<FileType>> types;
    return types;
}

// The base extensions followed by the same extensions with "_original" appended: ExifTool keeps the
// unchanged copy of a file it changes under the file's name followed by "_original".
QString withBackupExtensions(const QString& baseExtensions) {
    // For example, "jpg;jpeg" becomes "jpg;jpeg;jpg_original;jpeg_original".
    const QStringList base = baseExtensions.split(u';');
    QStringList all = base;
    for (const QString& extension : base)
        all.append(extension + QStringLiteral("_original"));
    return all.join(u';');
}

std::shared_ptr<FileType> makeType(const char* name, const char* baseExtensions, const char* macType,
                                   const char* macCreator, const char* uti) {
    auto type = std::make_shared<FileType>();
    type->Name = QString::fromLatin1(name);
    type->Extensions = withBackupExtensions(QString::fromLatin1(baseExtensions));
    type->MacType = QString::fromLatin1(macType);
    type->MacCreator = QString::fromLatin1(macCreator);
    type->MIMEType = QString();
    type->Imported = true;
    type->ConformsTo = QStringLiteral(", public.data");
    type->UTI = QString::fromLatin1(uti);
    return type;
}

// One pointer per table row, null until build() assigns it.
#define KST_MEDIA_TYPE(accessor, name, extensions, macType, macCreator, uti, rawKind)                        \
    std::shared_ptr<FileType> g_##accessor;
#include "texts/MediaFileTypeTable.inc"
#undef KST_MEDIA_TYPE
} // namespace

#define KST_MEDIA_TYPE(accessor, name, extensions, macType, macCreator, uti, rawKind)                        \
    std::shared_ptr<FileType> MediaFileTypes::accessor() {                                                   \
        return g_##accessor;                                                                                 \
    }
#include "texts/MediaFileTypeTable.inc"
#undef KST_MEDIA_TYPE

void MediaFileTypes::initList() {
    // Clears the list alone: the accessors and the registry keep the types they hold.
    typeList() = {};
}

// A second call without initList() before it would append every type to the list again, while the
// registry replaces types of the same name.
void MediaFileTypes::build() {
#define KST_MEDIA_TYPE(accessor, name, extensions, macType, macCreator, uti, rawKind)                        \
    g_##accessor = makeType(name, extensions, macType, macCreator, uti);                                     \
    typeList().append(g_##accessor);                                                                         \
    FileTypeRegistry::Register(accessor());
#include "texts/MediaFileTypeTable.inc"
#undef KST_MEDIA_TYPE
}

const QList<std::shared_ptr<FileType>>& MediaFileTypes::list() {
    return typeList();
}

// Written out by hand, not drawn from the table, so a type added there is accepted only when its
// name is added here too, spelled exactly alike.
QString MediaFileTypes::All() {
    return QStringLiteral(
        "xmp;jpg;gif;cr2;crw;ciff;cs1;dng;eps;ps;erf;icc;jp2;jpx;mef;mie;mos;mrw;nef;orf;pef;"
        "png;jng;mng;ppm;pbm;pgm;psd;raw;thm;tiff;vrd;video/quicktime;video/mp4");
}

bool MediaFileTypes::isAcceptedMediaFile(const QString& path) {
    return FileTypeRegistry::AcceptsDrop(All(), path);
}

bool MediaFileTypes::isMovieFile(const QString& path) {
    // A file of unknown type has an empty type name and so is no movie.
    return FileTypeRegistry::TypeNameOf(path).startsWith(QStringLiteral("video"));
}

bool MediaFileTypes::isMakersRawFile(const QString& path) {
    // Collected from the table on the first call and kept. The names need no build(), but the
    // look-up of the file's type below does.
    static const QStringList makersRawTypes = [] {
        QStringList names;
#define KST_MEDIA_TYPE(accessor, name, extensions, macType, macCreator, uti, rawKind)                        \
    if (rawKind == RawKind::Makers)                                                                          \
        names << QString::fromLatin1(name);
#include "texts/MediaFileTypeTable.inc"
#undef KST_MEDIA_TYPE
        return names;
    }();
    return makersRawTypes.contains(FileTypeRegistry::TypeNameOf(path));
}
