/*
 * Checks typed tag names and works out where accepted ones go in a list of rows. The functions
 * hold no state and change nothing outside their results, so storing and display are left to the
 * caller. The mark that check puts before an unknown name is the one that placeInOwnTags
 * recognises in a cell, so both must keep using the same constant.
 */
#include "dialogs/PreferredTags.h"

#include "app/OwnTagCheck.h"
#include "batch/KeywordUtils.h"

#include <QSet>
#include <algorithm>

namespace preferredtags {

namespace {

QString marked(const QString& name, const QString& errorText) {
    return owntags::UnknownMark + name + QStringLiteral(" <-- ") + errorText;
}

bool shows(const QString& cell, const QString& name) {
    return cell.compare(name, Qt::CaseInsensitive) == 0 ||
           cell.compare(owntags::UnknownMark + name, Qt::CaseInsensitive) == 0;
}

} // namespace

Check check(const QString& text, const QStringList& writableTags, const QString& errorText) {
    Check result;
    if (text.trimmed().isEmpty())
        return result;
    result.hasNames = true;
    QSet<QString> writable;
    for (const QString& tag : writableTags)
        writable.insert(tag.toLower());

    for (const QString& entry : keywords::convert(text).split(QStringLiteral(", "))) {
        const QString name = entry.trimmed();
        if (name.isEmpty())
            continue;
        // Lower-casing both sides makes the comparison ignore case, while the name is passed on as
        // typed.
        if (writable.contains(name.toLower())) {
            result.accepted << name;
            result.lines << name;
            continue;
        }
        result.rejected = true;
        // A line marked by an earlier check is not marked again, so repeated checks do not pile up
        // error texts. It still counts as rejected.
        result.lines << (name.startsWith(u'?') ? name : marked(name, errorText));
    }
    std::sort(result.lines.begin(), result.lines.end(), keywords::sortsBefore);
    return result;
}

QString withTagAdded(const QString& text, const QString& tag) {
    QString kept = text;
    // With "A", two line breaks and the tag "B", the result is "A" and "B" on adjoining lines. For
    // an empty text the final trim removes the joining line break.
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return (kept + u'\n' + tag).trimmed();
}

QStringList tagsContaining(const QStringList& tags, const QString& filter) {
    if (filter.isEmpty())
        return tags;
    const QString wanted = filter.toLower();
    QStringList kept;
    for (const QString& tag : tags)
        if (tag.toLower().contains(wanted))
            kept << tag;
    return kept;
}

QList<Placement> placeInOwnTags(const QStringList& names, QStringList tagCells) {
    QList<Placement> placements;
    for (const QString& name : names) {
        const bool present = std::any_of(tagCells.begin(), tagCells.end(),
                                         [&](const QString& cell) { return shows(cell, name); });
        if (present)
            continue;
        // A null string equals an empty one, so this finds empty cells of both kinds, but not a
        // cell that holds blanks.
        const qsizetype row = tagCells.indexOf(QString());
        if (row < 0)
            continue;
        // Filling the local copy makes the next name take another row and a repeated name count as
        // present. With cells "", "Title", "" the names Title, Artist, artist give one placement:
        // Artist in row 0.
        tagCells[row] = name;
        placements.append({int(row), name});
    }
    return placements;
}

} // namespace preferredtags
