#include "preview/PictureDecoding.h"

#include <QImageReader>

namespace picturedecoding {

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage decodeFile(const QString& path) {
    QImage picture = readPicture(path);
    if (picture.isNull() || picture.dotsPerMeterX() < 0) {
        const QImage fromKit = imageKitPicture(path);
        if (!fromKit.isNull())
            picture = fromKit;
    }
    return picture;
}

QImage imageKitPicture(const QString&) {
    return QImage();
}

} // namespace picturedecoding
