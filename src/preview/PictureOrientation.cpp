/*
 * Turns an Orientation text into Qt's transformation flags and applies those flags to sizes and
 * pictures. Sizes and pixels go through the same quarter-turn test, so a size worked out
 * beforehand agrees with the picture turned later.
 */
#include "preview/PictureOrientation.h"

#include "preview/TagRows.h"

#include <QTransform>
#include <array>
#include <utility>

namespace pictureorientation {

namespace {

using Handler = QImageIOHandler;

// ExifTool's texts for the Orientation values 2 to 8; value 1 ("Horizontal (normal)") needs nothing.
const std::array<std::pair<QLatin1StringView, Handler::Transformation>, 7> kValues{{
    {QLatin1StringView("Mirror horizontal"), Handler::TransformationMirror},
    {QLatin1StringView("Rotate 180"), Handler::TransformationRotate180},
    {QLatin1StringView("Mirror vertical"), Handler::TransformationFlip},
    {QLatin1StringView("Mirror horizontal and rotate 270 CW"), Handler::TransformationFlipAndRotate90},
    {QLatin1StringView("Rotate 90 CW"), Handler::TransformationRotate90},
    {QLatin1StringView("Mirror horizontal and rotate 90 CW"), Handler::TransformationMirrorAndRotate90},
    {QLatin1StringView("Rotate 270 CW"), Handler::TransformationRotate270},
}};

} // namespace

Transformations fromValue(const QString& value) {
    // The whole text must match, letter case included.
    for (const auto& [text, transformation] : kValues)
        if (value == text)
            return transformation;
    return Handler::TransformationNone;
}

Transformations fromDump(const QStringList& dumpLines) {
    for (const QString& line : dumpLines) {
        const tagrows::TagRow row = tagrows::fromDumpLine(line);
        // The first Orientation line decides, even when its value is unknown and gives no
        // transformation.
        if (row.tag == QStringLiteral("Orientation"))
            return fromValue(row.value);
    }
    return Handler::TransformationNone;
}

bool turnsSideways(Transformations transformations) {
    // Qt builds both mirrored quarter turns and Rotate270 from the Rotate90 bit, so this one test
    // covers all four.
    return transformations.testFlag(Handler::TransformationRotate90);
}

QSize upright(const QSize& stored, Transformations transformations) {
    // A stored 6000x4000 turned a quarter gives 4000x6000. The same swap leads back from upright
    // to stored.
    return turnsSideways(transformations) ? stored.transposed() : stored;
}

// Mirrored first, then turned a quarter clockwise: the order Qt's readers use.
QImage applied(const QImage& picture, Transformations transformations) {
    // Rotate180 is both mirror bits together. Rotate270 therefore mirrors both ways, a half turn,
    // and then turns 90 more.
    QImage result = picture.mirrored(transformations.testFlag(Handler::TransformationMirror),
                                     transformations.testFlag(Handler::TransformationFlip));
    if (turnsSideways(transformations))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

} // namespace pictureorientation
