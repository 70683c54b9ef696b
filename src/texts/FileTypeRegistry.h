#pragma once

#include "texts/FileType.h"

#include <QString>
#include <memory>

// The registered file types, by name, and the type of a file by its extension.
class FileTypeRegistry {
  public:
    // Registers the type under its Name with its Extensions; a type of the same name is replaced.
    static void Register(const std::shared_ptr<const FileType>& type);

    // The Name of the registered type that lists the file's extension (the text after the last dot of
    // the file name, compared without regard to letter case), or empty when no type does.
    static QString TypeNameOf(const QString& path);

    // Whether a window whose drop filter is filter (type names joined by ";") accepts the file.
    static bool AcceptsDrop(const QString& filter, const QString& path);
};
