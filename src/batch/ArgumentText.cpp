/*
 * Takes assignments apart at their first equals sign and reads the number at the head of a text.
 */
#include "batch/ArgumentText.h"

#include <QRegularExpression>
#include <cmath>

namespace batch {

Assignment splitAssignment(const QString& argument) {
    const qsizetype equals = argument.indexOf(u'=');
    if (!argument.startsWith(u'-') || equals < 1)
        return {};
    // In "-Keywords+=a" equals is 10 and tagEnd 9, which leaves eight characters of tag and two of
    // operator.
    const bool compound = argument[equals - 1] == u'+' || argument[equals - 1] == u'-';
    const qsizetype tagEnd = compound ? equals - 1 : equals;
    return {argument.mid(1, tagEnd - 1), argument.mid(tagEnd, equals + 1 - tagEnd)};
}

double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    const double value = match.captured(0).toDouble();
    // Digits too many for a double give infinity, which counts as 0.
    return std::isfinite(value) ? value : 0.0;
}

} // namespace batch
