/*
 * Marks a typed tag name that is not among the writable tags.
 */
#include "app/OwnTagCheck.h"

namespace owntags {

TagCell check(const QString& typed, const QStringList& writableTags) {
    QString stripped = typed;
    // Old marks go first, so an unknown "? Foo" stays "? Foo" instead of gaining a second mark.
    stripped.remove(UnknownMark);
    const QString name = stripped.toLower();
    if (writableTags.contains(name, Qt::CaseInsensitive))
        return {typed, false};
    if (name.isEmpty())
        return {typed, false};
    return {UnknownMark + stripped, true};
}

} // namespace owntags
