/*
 * Scans every second pixel of every second row and stops at the first one within a range of medium
 * blues.
 */
#include "support/MapPicture.h"

#include <QColor>

namespace map_picture {

bool showsBluePawn(const QImage& picture) {
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.blue() > 150 && pixel.red() < 90 && pixel.green() > 90 && pixel.green() < 170)
                return true;
        }
    return false;
}

} // namespace map_picture
