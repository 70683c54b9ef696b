/*
 * Keeps two process-wide tables, one from type name to type and one from lower-case extension to
 * type name; registering fills them and path queries read the second. Neither table has a lock, so
 * registering must not run beside a query on another thread.
 */
#include "texts/FileTypeRegistry.h"

#include <QHash>

namespace {
QHash<QString, std::shared_ptr<const FileType>>& typesByName() {
    static QHash<QString, std::shared_ptr<const FileType>> types;
    return types;
}

// Lower-case extension -> type name.
QHash<QString, QString>& typeNamesByExtension() {
    static QHash<QString, QString> names;
    return names;
}

QStringList extensionsOf(const FileType& type) {
    return type.Extensions.toLower().split(u';', Qt::SkipEmptyParts);
}

void forget(const FileType& type) {
    for (const QString& extension : extensionsOf(type)) {
        // An extension that another type has since claimed stays with that type.
        if (typeNamesByExtension().value(extension) == type.Name)
            typeNamesByExtension().remove(extension);
    }
    typesByName().remove(type.Name);
}

// The text after the last dot of the file name; empty when the name has no dot.
QString extensionOf(const QString& path) {
    // Searching the file name alone keeps a dot in a folder name from counting: "/a.b/c" gives an
    // empty extension.
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}
} // namespace

void FileTypeRegistry::Register(const std::shared_ptr<const FileType>& type) {
    // The earlier type's extensions go first, or those the new type no longer lists would still
    // lead to its name.
    if (const auto earlier = typesByName().value(type->Name))
        forget(*earlier);
    typesByName().insert(type->Name, type);
    for (const QString& extension : extensionsOf(*type))
        typeNamesByExtension().insert(extension, type->Name);
}

QString FileTypeRegistry::TypeNameOf(const QString& path) {
    const QString extension = extensionOf(path);
    if (extension.isEmpty())
        return QString();
    return typeNamesByExtension().value(extension.toLower());
}

bool FileTypeRegistry::AcceptsDrop(const QString& filter, const QString& path) {
    const QString typeName = TypeNameOf(path);
    // An empty filter splits into one empty string, which would match the empty name of an unknown
    // type.
    return !typeName.isEmpty() && filter.split(u';').contains(typeName);
}
