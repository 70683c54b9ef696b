/*
 * Finds where each placeholder first stands in the original text, then copies that text from left
 * to right with the values put in.
 */
#include "texts/Placeholders.h"

#include <algorithm>
#include <vector>

namespace texts {

namespace {
struct Occurrence {
    qsizetype at;
    qsizetype length;
    // Points into the caller's list, which must outlive the occurrence.
    const QString* value;
};

std::vector<Occurrence> firstOccurrences(const QString& text, const QList<PlaceholderValue>& values) {
    std::vector<Occurrence> found;
    for (const auto& [placeholder, value] : values) {
        const qsizetype at = placeholder.isEmpty() ? -1 : text.indexOf(placeholder);
        if (at >= 0)
            found.push_back({at, placeholder.size(), &value});
    }
    // The copying needs text order, not list order: "%2 of %1" with "%1" as 5 and "%2" as 3 has
    // places 6 and 0, sorted to 0 and 6, and gives "3 of 5".
    std::sort(found.begin(), found.end(),
              [](const Occurrence& a, const Occurrence& b) { return a.at < b.at; });
    return found;
}
} // namespace

QString fillPlaceholders(const QString& text, const QList<PlaceholderValue>& values) {
    QString filled;
    qsizetype copiedUpTo = 0;
    for (const Occurrence& occurrence : firstOccurrences(text, values)) {
        if (occurrence.at < copiedUpTo)
            continue; // overlaps a placeholder already replaced
        filled += QStringView(text).mid(copiedUpTo, occurrence.at - copiedUpTo);
        filled += *occurrence.value;
        copiedUpTo = occurrence.at + occurrence.length;
    }
    filled += QStringView(text).mid(copiedUpTo);
    return filled;
}

} // namespace texts
