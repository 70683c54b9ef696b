#include "batch/GeotagArguments.h"

#include "batch/ArgumentText.h"
#include "texts/AppTexts.h"
#include "texts/Placeholders.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <tuple>

namespace batch {

namespace {

struct KindTags {
    QString xmpTag;
    QString xmpRefTag; // empty: the reference letter follows the XMP value
    QString exifTag;
    QString exifRefTag;
    QString positiveRef;
    QString negativeRef;
};

// Latitude and longitude references are letters that ExifTool maps itself. The altitude reference
// is written as its raw number ("#="): given as "1" through the printed form, ExifTool would store
// "Above Sea Level" for a position below sea level.
KindTags tagsOf(PositionKind kind) {
    switch (kind) {
    case PositionKind::Latitude:
        return {QStringLiteral("-XMP:GPSLatitude="),
                {},
                QStringLiteral("-EXIF:GPSLatitude="),
                QStringLiteral("-EXIF:GPSLatituderef="),
                QStringLiteral("N"),
                QStringLiteral("S")};
    case PositionKind::Longitude:
        return {QStringLiteral("-XMP:GPSLongitude="),
                {},
                QStringLiteral("-EXIF:GPSLongitude="),
                QStringLiteral("-EXIF:GPSLongituderef="),
                QStringLiteral("E"),
                QStringLiteral("W")};
    case PositionKind::Altitude:
        break;
    }
    return {QStringLiteral("-XMP:GPSAltitude="),
            QStringLiteral("-XMP:GPSAltituderef#="),
            QStringLiteral("-EXIF:GPSAltitude="),
            QStringLiteral("-EXIF:GPSAltituderef#="),
            QStringLiteral("0"),
            QStringLiteral("1")};
}

// The latitude and longitude that a position on the earth may have; an elevation may be any.
std::optional<double> worldLimit(PositionKind kind) {
    switch (kind) {
    case PositionKind::Latitude:
        return 90;
    case PositionKind::Longitude:
        return 180;
    case PositionKind::Altitude:
        break;
    }
    return std::nullopt;
}

// The text with its first "," (only the first) read as the decimal point.
QString withDecimalPoint(const QString& fieldValue) {
    QString text = fieldValue;
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

// The check line of one given field; empty when its number is written as typed and lies on the earth.
// The bound is tested on the six decimals that are written, and a number too large to be read (which
// would be written as 0) is beyond it.
QString fieldCheckLine(PositionKind kind, const QString& label, const QString& value) {
    if (!isPlainNumber(value))
        return texts::fillPlaceholders(AppTexts::ltCheckGeotag(), {{QStringLiteral("%1"), label}}) +
               QStringLiteral(" : ") + value + u'\r';
    const std::optional<double> limit = worldLimit(kind);
    if (!limit || std::abs(positionText(withDecimalPoint(value).toDouble()).toDouble()) <= *limit)
        return {};
    const QString bound = QString::number(*limit);
    return texts::fillPlaceholders(AppTexts::ltCheckGeotagWorld(), {{QStringLiteral("%1"), label}}) +
           QStringLiteral(" : ") + value + QStringLiteral(" (-") + bound + QStringLiteral("...") + bound +
           QStringLiteral(")\r");
}

} // namespace

double fieldNumber(const QString& fieldValue) {
    return leadingNumber(withDecimalPoint(fieldValue));
}

QString positionText(double number) {
    return QString::number(number, 'f', 6);
}

void appendPosition(PositionArguments& groups, PositionKind kind, double number) {
    const QString signedText = positionText(number);
    const bool negative = signedText.startsWith(u'-');
    const QString unsignedText = negative ? signedText.mid(1) : signedText;
    const KindTags tags = tagsOf(kind);
    const QString ref = negative ? tags.negativeRef : tags.positiveRef;

    groups.gpsCoordinates += signedText;
    if (kind != PositionKind::Altitude)
        groups.gpsCoordinates += QStringLiteral(", ");
    if (tags.xmpRefTag.isEmpty())
        groups.xmpGpsArgs << tags.xmpTag + unsignedText + ref;
    else
        groups.xmpGpsArgs << tags.xmpTag + unsignedText << tags.xmpRefTag + ref;
    groups.exifGpsArgs << tags.exifTag + unsignedText << tags.exifRefTag + ref;
}

bool isPlainNumber(const QString& fieldValue) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    return number.match(fieldValue).hasMatch();
}

QString geotagCheckMessages(const QString& latitude, const QString& longitude, const QString& elevation) {
    const std::tuple<PositionKind, QString, const QString*> fields[] = {
        {PositionKind::Latitude, AppTexts::ltTab2GeotagLat(), &latitude},
        {PositionKind::Longitude, AppTexts::ltTab2GeotagLon(), &longitude},
        {PositionKind::Altitude, AppTexts::ltTab2GeotagEl(), &elevation},
    };
    QString lines;
    for (const auto& [kind, label, text] : fields)
        if (isGiven(*text))
            lines += fieldCheckLine(kind, label, text->trimmed());
    return lines;
}

PositionArguments geotagArguments(const QString& latitude, const QString& longitude,
                                  const QString& elevation) {
    PositionArguments groups;
    const std::pair<PositionKind, const QString*> fields[] = {
        {PositionKind::Latitude, &latitude},
        {PositionKind::Longitude, &longitude},
        {PositionKind::Altitude, &elevation},
    };
    for (const auto& [kind, text] : fields)
        if (isGiven(*text))
            appendPosition(groups, kind, fieldNumber(text->trimmed()));
    return groups;
}

} // namespace batch
