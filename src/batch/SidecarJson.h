#pragma once

#include "batch/GeotagArguments.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The JSON side-car that a photo service's export puts beside each photo: its caption, the moment
// the photo was taken and where. Only read, never changed.
namespace batch {

struct Sidecar {
    QString title;           // the name the photo was uploaded under, as given; empty: none
    QString description;     // trimmed; empty: no caption
    qint64 timestamp = 0;    // photoTakenTime in seconds since 1970 UTC; 0: no date
    bool hasGeodata = false; // geoDataExif, else geoData, is an object not at latitude and longitude 0
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> altitude;
};

// The side-car's entries; none when the text is no JSON whose first value is an object. Numbers
// may be given as JSON numbers or as text; a coordinate of 9999 counts as absent, and so does a
// geodata object whose latitude and longitude are both 0.
std::optional<Sidecar> parseSidecar(const QByteArray& text);

// parseSidecar of the file's whole text; none when it cannot be read.
std::optional<Sidecar> readSidecar(const QString& path);

// The caption's six assignments ("-caption-abstract=" ... "-xpsubject="); none for an empty one.
QStringList sidecarCaptionArguments(const QString& description);

// The position groups of the side-car's coordinates, in the forms the Geotags page's fields give.
PositionArguments sidecarPosition(const Sidecar& sidecar);

} // namespace batch
