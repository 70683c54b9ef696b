#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Turns ExifTool's answer to "-listw" into the sorted, lower-case list of writable tag names.
// Returns nothing when the answer is not such a listing (fewer than two items, or it does not begin
// with the heading word "writable").
std::optional<QStringList> parseWritableTags(const QString& answer);
