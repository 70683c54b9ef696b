#pragma once

#include <QString>
#include <QStringList>

namespace batch {

// The three position groups of a run: XMP and EXIF assignments and the movie coordinate list.
struct PositionArguments {
    QStringList xmpGpsArgs;
    QStringList exifGpsArgs;
    QString gpsCoordinates;
};

enum class PositionKind { Latitude, Longitude, Altitude };

// A field's number: its first "," read as the decimal point; 0 when the text begins with no number.
double fieldNumber(const QString& fieldValue);

// The number with exactly six decimals and "." as the decimal point ("-33.868820").
QString positionText(double number);

// Appends one kind's assignments to the three groups (latitude and longitude add ", " to the list).
void appendPosition(PositionArguments& groups, PositionKind kind, double number);

// The groups of the latitude, longitude and elevation fields; a field that is not given adds nothing.
PositionArguments geotagArguments(const QString& latitude, const QString& longitude,
                                  const QString& elevation);

} // namespace batch
