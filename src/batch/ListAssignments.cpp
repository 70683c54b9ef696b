#include "batch/ListAssignments.h"

namespace batch {

namespace {

// What the assignments ask of the list since the last deletion.
struct ListChange {
    QStringList added;
    QStringList removed;
    bool edits = false; // false: the added values replace the list
};

ListChange changeOf(const QList<ListAssignment>& assignments) {
    static const QString replace = QStringLiteral("=");
    static const QString add = QStringLiteral("+=");
    static const QString remove = QStringLiteral("-=");
    ListChange change;
    for (const auto& [op, value] : assignments) {
        if (value.isEmpty() && op == replace) { // a deletion
            change = {};
            continue;
        }
        if (value.isEmpty() && op == add)
            continue;
        change.edits = change.edits || op != replace;
        (op == remove ? change.removed : change.added) << value;
    }
    return change;
}

} // namespace

QStringList listAfterAssignments(const QStringList& stored, const QList<ListAssignment>& assignments) {
    const ListChange change = changeOf(assignments);
    if (!change.edits)
        return change.added;
    QStringList kept;
    qsizetype firstGone = -1;
    for (const QString& value : stored) {
        if (!change.removed.contains(value))
            kept << value;
        else if (firstGone < 0)
            firstGone = kept.size();
    }
    const qsizetype at = firstGone < 0 ? kept.size() : firstGone;
    return kept.mid(0, at) + change.added + kept.mid(at);
}

} // namespace batch
