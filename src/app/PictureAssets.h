#pragma once

#include <QIcon>
#include <optional>

class QLabel;
class QWidget;

// The program's pictures, each made once from its 1x, 2x and 3x image files and then kept.
// A picture whose files cannot be read is empty, and the next call tries again.
QIcon iconrond();
QIcon build1();
QIcon reload();
QIcon iconrondklein();

// The canvas "Canvas1" at the top left of a dialog: iconrondklein at 64 x 64 on a transparent
// background, at (20, 24); it never takes the focus.
QLabel* makeIconCanvas(QWidget* dialog);

namespace pictureassets {
// How often image files were read, for tests of the cache.
int loadCount();
// Loads the three resolutions of an asset from a folder (":/assets" for the shipped ones).
std::optional<QIcon> load(const QString& folder, const QString& baseName);
} // namespace pictureassets
