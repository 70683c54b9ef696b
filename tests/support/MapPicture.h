#pragma once

#include <QImage>

namespace map_picture {

// Whether a picture of the map dialog shows the map page's blue pawn.
bool showsBluePawn(const QImage& picture);

} // namespace map_picture
