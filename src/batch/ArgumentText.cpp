#include "batch/ArgumentText.h"

#include <QRegularExpression>
#include <cmath>

namespace batch {

double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    const double value = match.captured(0).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

} // namespace batch
