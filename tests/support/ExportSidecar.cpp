/*
 * Builds the JSON text of one side-car by filling templates from the inside out: the helpers turn
 * a string, a number, a moment or a position into a JSON fragment, and json() sets the fragments
 * into the outer object. Only the title and description come from the caller as free text, so they
 * pass through quoted().
 */
#include "support/ExportSidecar.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>

namespace export_sidecar {

namespace {

// A JSON string with its quotes.
QString quoted(const QString& text) {
    // QJsonDocument writes only arrays and objects, so the text goes into an array of one and the
    // brackets are cut off again: ["a"] becomes "a", with the escaping done by Qt.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// A number as the export writes it: a whole number keeps ".0".
QString number(double value) {
    // At most 12 significant digits: 52 gives "52.0" and 4.25 stays "4.25".
    QString text = QString::number(value, 'g', 12);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

QString moment(qint64 seconds) {
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return QStringLiteral("{\n    \"timestamp\": \"%1\",\n    \"formatted\": %2\n  }")
        .arg(seconds)
        .arg(quoted(QLocale::c().toString(utc, QStringLiteral("d MMM yyyy, HH:mm:ss 'UTC'"))));
}

QString geodata(const Geodata& place) {
    return QStringLiteral("{\n    \"latitude\": %1,\n    \"longitude\": %2,\n    \"altitude\": %3,\n"
                          "    \"latitudeSpan\": 0.0,\n    \"longitudeSpan\": 0.0\n  }")
        .arg(number(place.latitude), number(place.longitude), number(place.altitude));
}

} // namespace

QByteArray json(const QString& title, const QString& description, qint64 taken, const Geodata& geoData,
                const Geodata& geoDataExif) {
    // One arg() call with all the texts replaces the places in a single pass, so a "%1" inside a
    // title stays as it is.
    const QString text = QStringLiteral("{\n"
                                        "  \"title\": %1,\n"
                                        "  \"description\": %2,\n"
                                        "  \"imageViews\": \"3\",\n"
                                        "  \"creationTime\": %3,\n"
                                        "  \"photoTakenTime\": %4,\n"
                                        "  \"geoData\": %5,\n"
                                        "  \"geoDataExif\": %6,\n"
                                        "  \"photoLastModifiedTime\": %7\n"
                                        "}")
                             .arg(quoted(title), quoted(description), moment(taken + 3600), moment(taken),
                                  geodata(geoData), geodata(geoDataExif), moment(taken + 7200));
    return text.toUtf8();
}

} // namespace export_sidecar
