#include "preview/PictureDecoding.h"

#include <QImageReader>

namespace picturedecoding {

namespace {

// Qt's allocation limit is the same for every reader of the program; it is raised while a preview
// reads and put back afterwards.
class RaisedAllocationLimit {
  public:
    RaisedAllocationLimit() : m_before(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(m_before); }
    RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
    RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

  private:
    int m_before;
};

// A reader that can decode a picture smaller (a JPEG decodes at an eighth of its size and less) is
// asked for the size the preview draws, given in the picture's stored orientation.
void askForDrawnSize(QImageReader& reader, const Reading& reading, pictureorientation::Transformations turn) {
    const QSize stored = reader.size();
    if (!stored.isValid() || !reader.supportsOption(QImageIOHandler::ScaledSize))
        return;
    const QSize upright = pictureorientation::upright(stored, turn);
    const QSize drawn = thumbnaillayout::withPicture(upright, reading.viewerWidth).drawn;
    reader.setScaledSize(pictureorientation::upright(drawn, turn));
}

} // namespace

Picture readPicture(const QString& path, const Reading& reading) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const pictureorientation::Transformations own = reader.transformation();
    const bool ownOrientation = own != QImageIOHandler::TransformationNone;
    const pictureorientation::Transformations turn = ownOrientation ? own : reading.fileOrientation;
    const QSize stored = reader.size();
    askForDrawnSize(reader, reading, turn);
    QImage image;
    {
        const RaisedAllocationLimit limit;
        image = reader.read();
    }
    if (image.isNull())
        return {};
    if (!ownOrientation)
        image = pictureorientation::applied(image, turn);
    return {image, stored.isValid() ? pictureorientation::upright(stored, turn) : image.size()};
}

Picture decodeFile(const QString& path, const Reading& reading) {
    Picture picture = readPicture(path, reading);
    if (picture.image.isNull() || picture.image.dotsPerMeterX() < 0) {
        const QImage fromKit = imageKitPicture(path);
        if (!fromKit.isNull())
            picture = {fromKit, fromKit.size()};
    }
    return picture;
}

QImage imageKitPicture(const QString&) {
    return QImage();
}

} // namespace picturedecoding
