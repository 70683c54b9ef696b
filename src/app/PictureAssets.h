#pragma once

#include <QIcon>
#include <optional>

// The program's pictures, each made once from its 1x, 2x and 3x image files and then kept.
// A picture whose files cannot be read is empty, and the next call tries again.
QIcon iconrond();
QIcon build1();
QIcon reload();
QIcon iconrondklein();

namespace pictureassets {
// How often image files were read, for tests of the cache.
int loadCount();
// Loads the three resolutions of an asset from a folder (":/assets" for the shipped ones).
std::optional<QIcon> load(const QString& folder, const QString& baseName);
} // namespace pictureassets
