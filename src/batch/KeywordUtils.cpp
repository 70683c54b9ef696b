#include "batch/KeywordUtils.h"

#include <QStringList>
#include <algorithm>

namespace keywords {

namespace {

// One pass over the sorted entries. Trims the entries it keeps; removes the first empty entry or
// repeat of the entry kept before it and returns true, so that the caller scans again.
bool removeFirstEmptyOrRepeat(QStringList& entries) {
    QString lastKept;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        if (entry.trimmed().isEmpty() || sameKeyword(entry, lastKept)) {
            entries.removeAt(i);
            return true;
        }
        entries[i] = entry.trimmed();
        lastKept = entries.at(i);
    }
    return false;
}

} // namespace

bool sameKeyword(const QString& left, const QString& right) {
    return QString::compare(left, right, Qt::CaseInsensitive) == 0;
}

// Entries equal when letter case is ignored must end up next to each other, because repeats are
// found by comparing each entry with the one kept before it.
bool sortsBefore(const QString& left, const QString& right) {
    const int ignoringCase = QString::compare(left, right, Qt::CaseInsensitive);
    if (ignoringCase != 0)
        return ignoringCase < 0;
    return QString::compare(left, right, Qt::CaseSensitive) < 0;
}

QString split(const QString& text, const QString& separator) {
    if (!text.contains(separator, Qt::CaseSensitive))
        return text;
    QStringList kept;
    for (const QString& part : text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept.join(workingSeparator);
}

QString sort(const QString& text) {
    QStringList entries = text.split(workingSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    std::sort(entries.begin(), entries.end(), sortsBefore);
    while (removeFirstEmptyOrRepeat(entries)) {
    }
    return entries.join(QStringLiteral(", "));
}

QString convert(const QString& text) {
    QString result = text;
    for (const char* separator : {"\n", "\r", ",", ";", ":"})
        result = split(result, QString::fromLatin1(separator));
    return sort(result);
}

} // namespace keywords
