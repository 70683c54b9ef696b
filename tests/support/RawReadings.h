#pragma once

#include <QString>
#include <ostream>

// What the raw converters read of a file's picture, for tests of camera raw files: the lines of dcraw's
// identification ("dcraw -i -v") and of LibRaw's ("raw-identify -v") that tell whether they can decode
// it, the camera, the pictures and their sizes, the colours and the colour pattern (a DNG's version
// too), their errors and exit codes; not the shot's descriptions (its date, exposure, owner or white
// balance), which a write may well change.
namespace raw_readings {

struct Reading {
    QString dcraw;
    QString libraw;
    bool operator==(const Reading&) const = default;
};

Reading read(const QString& path);

// The camera that dcraw names ("Fujifilm X100"), empty when it cannot decode the file.
QString dcrawCamera(const QString& path);

// Lets GoogleTest show both tools' words in a failure message.
void PrintTo(const Reading& reading, std::ostream* out);

} // namespace raw_readings
