#pragma once

#include <QByteArray>
#include <QString>

// A JSON side-car in the shape a photo service's export writes beside each photo: every entry it
// writes, pretty-printed, with the moment both as seconds and as text.
namespace export_sidecar {

struct Geodata {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
};

// `title` is the media file's name as uploaded, `taken` the photoTakenTime in seconds since 1970
// UTC. Geodata left at 0 is what the export writes for a photo without a position.
QByteArray json(const QString& title, const QString& description, qint64 taken, const Geodata& geoData = {},
                const Geodata& geoDataExif = {});

} // namespace export_sidecar
