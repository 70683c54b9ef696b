/*
 * Reads a photo's JSON side-car into a Sidecar and turns that into ExifTool argument groups.
 * readSidecar loads the bytes and parseSidecar picks out the fields; sidecarCaptionArguments and
 * sidecarPosition then work on the parsed values alone. Text that is no JSON object gives no
 * Sidecar, while a missing or odd field inside an object merely leaves that field without a value.
 */
#include "batch/SidecarJson.h"

#include "batch/ArgumentText.h"
#include "batch/DateFieldChecks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace batch {

namespace {

// Stands for "no coordinate" inside coordinateOf; callers get an empty optional instead.
constexpr double kAbsent = 9999;

const QStringList kCaptionTags{
    QStringLiteral("-caption-abstract="), QStringLiteral("-description="),
    QStringLiteral("-imagedescription="), QStringLiteral("-title="),
    QStringLiteral("-xptitle="),          QStringLiteral("-xpsubject="),
};

qint64 timestampOf(const QJsonValue& value) {
    if (value.isString())
        return readDateField(value.toString()).value;
    const double number = value.toDouble(0);
    // A qint64 ends near 9.22e18, and converting a larger double is undefined in C++, so such
    // numbers become 0, as does a value that is no number.
    if (!std::isfinite(number) || std::abs(number) >= 9.0e18)
        return 0;
    return qint64(number);
}

// Takes a JSON number or a number in quotes: " 48.5 " gives 48.5. Empty text, "nan" and other JSON
// types give none.
std::optional<double> coordinateOf(const QJsonValue& value) {
    double number = kAbsent;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(number))
            number = kAbsent;
    }
    if (number == kAbsent)
        return std::nullopt;
    return number;
}

// Takes the geodata object's coordinates, unless its latitude and longitude are both 0: the
// export writes that for a photo without a position.
bool takeGeodata(const QJsonObject& geodata, Sidecar& sidecar) {
    const std::optional<double> latitude = coordinateOf(geodata.value(QStringLiteral("latitude")));
    const std::optional<double> longitude = coordinateOf(geodata.value(QStringLiteral("longitude")));
    if (latitude == 0.0 && longitude == 0.0)
        return false;
    // One zero is still a position: latitude 0 with longitude 9.5 lies on the equator and is
    // taken.
    sidecar.hasGeodata = true;
    sidecar.latitude = latitude;
    sidecar.longitude = longitude;
    sidecar.altitude = coordinateOf(geodata.value(QStringLiteral("altitude")));
    return true;
}

} // namespace

std::optional<Sidecar> parseSidecar(const QByteArray& text) {
    QJsonParseError error;
    // The brackets make the text the content of an array. Empty text then parses as an empty array
    // and is turned down below, as is a bare value such as 12; of several values parted by commas
    // the first counts.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    const QJsonArray values = document.array();
    if (error.error != QJsonParseError::NoError || values.isEmpty() || !values.first().isObject())
        return std::nullopt;
    const QJsonObject root = values.first().toObject();

    Sidecar sidecar;
    sidecar.title = root.value(QStringLiteral("title")).toString();
    // Trimming makes a description of blanks empty, for which sidecarCaptionArguments gives no
    // arguments.
    sidecar.description = root.value(QStringLiteral("description")).toString().trimmed();
    const QJsonValue taken = root.value(QStringLiteral("photoTakenTime"));
    if (taken.isObject())
        sidecar.timestamp = timestampOf(taken.toObject().value(QStringLiteral("timestamp")));
    // The order sets the preference: "geoData" is looked at when "geoDataExif" is no object or
    // holds the 0/0 pair.
    for (const QString& key : {QStringLiteral("geoDataExif"), QStringLiteral("geoData")}) {
        const QJsonValue geodata = root.value(key);
        if (geodata.isObject() && takeGeodata(geodata.toObject(), sidecar))
            break;
    }
    return sidecar;
}

std::optional<Sidecar> readSidecar(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    // readAll() returns what it got before a failure, so the error state has to be asked for, or
    // half a file would go to the parser.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // Has to happen before parseSidecar, which puts a bracket in front of the text and would leave
    // the mark in the middle.
    if (text.startsWith("\xEF\xBB\xBF")) // a byte-order mark is no part of the JSON text
        text.remove(0, 3);
    return parseSidecar(text);
}

QStringList sidecarCaptionArguments(const QString& description) {
    QStringList arguments;
    if (!description.isEmpty())
        appendAssignments(arguments, kCaptionTags, description);
    return arguments;
}

// Coordinates are handled one by one, so an altitude alone is passed on too. The test asks whether
// a value is there, not whether it is nonzero: latitude 0 is written.
PositionArguments sidecarPosition(const Sidecar& sidecar) {
    PositionArguments groups;
    const std::pair<PositionKind, std::optional<double>> coordinates[] = {
        {PositionKind::Latitude, sidecar.latitude},
        {PositionKind::Longitude, sidecar.longitude},
        {PositionKind::Altitude, sidecar.altitude},
    };
    for (const auto& [kind, value] : coordinates)
        if (value)
            appendPosition(groups, kind, *value);
    return groups;
}

} // namespace batch
