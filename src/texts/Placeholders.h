#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace texts {

// A placeholder such as "%1" and the value that takes its place.
using PlaceholderValue = std::pair<QString, QString>;

// Replaces the first occurrence of each placeholder in text by its value, all in one pass over text:
// an inserted value is never searched again, so a value that itself holds "%2" stays as it is.
QString fillPlaceholders(const QString& text, const QList<PlaceholderValue>& values);

} // namespace texts
