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

// A plain decimal number with "." or "," as its decimal point ("52.1396", "-6,2078", "+12", ".5").
bool isPlainNumber(const QString& fieldValue);

// The check lines of the three fields: one for each given field that is no plain number, since only
// a plain number is written as typed ("N52.1" or 52°08'22" would become a wrong position on every
// file), and one for a latitude beyond ±90 or a longitude beyond ±180, which is no place on the
// earth, with the field's range. Empty when all is well.
QString geotagCheckMessages(const QString& latitude, const QString& longitude, const QString& elevation);

// The groups of the latitude, longitude and elevation fields; a field that is not given adds nothing.
PositionArguments geotagArguments(const QString& latitude, const QString& longitude,
                                  const QString& elevation);

} // namespace batch
