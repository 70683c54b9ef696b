#pragma once

#include <QString>
#include <QStringList>

// The own-tags list marks a tag name that ExifTool cannot write: "? " before the name, in italics.
namespace owntags {

inline const QString UnknownMark = QStringLiteral("? ");

struct TagCell {
    QString text;
    bool italic = false;
};

// The tag cell after the user has typed text into it. Every "? " is taken out of the name, which
// is then looked up in the writable tags (lower-case) without regard to letter case: a known name
// keeps the text as typed, an unknown one becomes "? " and the name, in italics; an empty name
// keeps the text.
TagCell check(const QString& typed, const QStringList& writableTags);

} // namespace owntags
