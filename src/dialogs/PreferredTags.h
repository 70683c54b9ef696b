#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The user's preferred tags as the preferences dialog takes them from its text area: names one a
// line or separated by ",", ";" or ":", each checked against the tags that ExifTool can write.
namespace preferredtags {

struct Check {
    // False when the text held only white space: then nothing is stored and the text stays.
    bool hasNames = false;
    // The known names, spelled as typed, in sorted order.
    QStringList accepted;
    // True when a name is not among the writable tags; then nothing may be stored.
    bool rejected = false;
    // What the text area shows afterwards, one name a line, sorted: an unknown name as
    // "? name <-- " and the error text; a line that already begins with "?" stays as it is.
    QStringList lines;
};

// writableTags are lower-case, as ExifTool lists them; names are compared without regard to case.
Check check(const QString& text, const QStringList& writableTags, const QString& errorText);

// The preferred-tags text with a tag added as its last line: empty lines at the end of the text go,
// and so does white space around the whole.
QString withTagAdded(const QString& text, const QString& tag);

// The tags whose lower-case form contains the lower-case filter, in their order; all for an empty
// filter.
QStringList tagsContaining(const QStringList& tags, const QString& filter);

// Where new preferred tags go in the main window's own-tags list: each name that no row shows yet
// (as itself or marked "? ", in any letter case) takes the first row whose tag cell is empty.
// tagCells holds the tag cell of every row; names that find no empty row are left out.
struct Placement {
    int row;
    QString name;
};
QList<Placement> placeInOwnTags(const QStringList& names, QStringList tagCells);

} // namespace preferredtags
