#pragma once

#include <QList>
#include <QString>

// The widths in pixels of a list's columns from a width text such as "48%,4%": one entry per column,
// separated by commas, each a percentage of the available width or a pixel count. Columns without
// an entry (or with an empty one or "*") share what the others leave, equally and never below 0.
QList<int> columnWidthsFor(const QString& widths, int columnCount, int available);
