/*
 * Computes column widths in two passes: the first settles the columns with a number or percentage
 * and adds them up, the second gives the others an equal share of the rest.
 */
#include "platform/ColumnWidths.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// Gives no value for whatever does not read as a number, so such a column becomes flexible.
std::optional<int> fixedWidth(const QString& entry, int available) {
    const QString text = entry.trimmed();
    bool ok = false;
    if (text.endsWith(u'%')) {
        const double percent = text.chopped(1).trimmed().toDouble(&ok);
        if (ok)
            return int(std::lround(available * percent / 100.0));
        return std::nullopt;
    }
    const double pixels = text.toDouble(&ok);
    if (ok)
        return int(std::lround(pixels));
    return std::nullopt;
}

} // namespace

QList<int> columnWidthsFor(const QString& widths, int columnCount, int available) {
    const QStringList entries = widths.split(u',');
    QList<std::optional<int>> fixed;
    int used = 0;
    int flexible = 0;
    for (int column = 0; column < columnCount; ++column) {
        fixed.append(column < entries.size() ? fixedWidth(entries.at(column), available) : std::nullopt);
        if (fixed.last())
            used += *fixed.last();
        else
            ++flexible;
    }
    // With "48%,4%", three columns and 500 pixels, 240 and 20 are fixed and the third gets 240.
    // The division drops the remainder: 100 pixels over three flexible columns give 33 each.
    const int share = flexible > 0 ? std::max(0, available - used) / flexible : 0;
    QList<int> result;
    for (const auto& width : fixed)
        result.append(width ? *width : share);
    return result;
}
