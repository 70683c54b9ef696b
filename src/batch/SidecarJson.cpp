#include "batch/SidecarJson.h"

#include "batch/ArgumentText.h"
#include "batch/DateFieldChecks.h"
#include "batch/ListedFile.h"
#include "batch/PathParts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace batch {

namespace {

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
    if (!std::isfinite(number) || std::abs(number) >= 9.0e18)
        return 0;
    return qint64(number);
}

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

} // namespace

QString sidecarPath(const QString& mediaPath) {
    const QString folder = folderOf(mediaPath);
    const QString name = fileNameOf(mediaPath);
    const QString stem = splitFileName(name).stem;
    const QString supplemental = QStringLiteral(".supplemental-metadata.json");
    for (const QString& candidate : {name + QStringLiteral(".json"), stem + QStringLiteral(".json"),
                                     stem + supplemental, name + supplemental}) {
        const EntryState state = entryState(folder + candidate);
        if (state == EntryState::RegularFile)
            return folder + candidate;
    }
    return {};
}

std::optional<Sidecar> parseSidecar(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    const QJsonArray values = document.array();
    if (error.error != QJsonParseError::NoError || values.isEmpty() || !values.first().isObject())
        return std::nullopt;
    const QJsonObject root = values.first().toObject();

    Sidecar sidecar;
    sidecar.description = root.value(QStringLiteral("description")).toString().trimmed();
    const QJsonValue taken = root.value(QStringLiteral("photoTakenTime"));
    if (taken.isObject())
        sidecar.timestamp = timestampOf(taken.toObject().value(QStringLiteral("timestamp")));
    QJsonValue geodata = root.value(QStringLiteral("geoDataExif"));
    if (!geodata.isObject())
        geodata = root.value(QStringLiteral("geoData"));
    if (geodata.isObject()) {
        const QJsonObject geo = geodata.toObject();
        sidecar.hasGeodata = true;
        sidecar.latitude = coordinateOf(geo.value(QStringLiteral("latitude")));
        sidecar.longitude = coordinateOf(geo.value(QStringLiteral("longitude")));
        sidecar.altitude = coordinateOf(geo.value(QStringLiteral("altitude")));
    }
    return sidecar;
}

std::optional<Sidecar> readSidecar(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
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
