/*
 * Works out which values a list tag holds after one command's assignments. changeOf() folds them,
 * in their order, into one ListChange, and listAfterAssignments() applies that to the stored
 * values.
 */
#include "batch/ListAssignments.h"

namespace batch {

namespace {

// What the assignments ask of the list since the last deletion.
struct ListChange {
    QStringList added;
    QStringList removed;
    bool edits = false; // false: the added values replace the list
};

ListChange changeOf(const QList<TagAssignment>& assignments) {
    ListChange change;
    for (const TagAssignment& assignment : assignments) {
        if (assignment.deletes()) {
            change = {};
            continue;
        }
        if (assignment.value.isEmpty() && assignment.adds())
            continue;
        change.edits = change.edits || !assignment.replaces();
        (assignment.removes() ? change.removed : change.added) << assignment.value;
    }
    return change;
}

} // namespace

QStringList listAfterAssignments(const QStringList& stored, const QList<TagAssignment>& assignments) {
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
    // firstGone counts in kept, not in stored, so the added values land right after those that
    // stood before the first one gone: stored a, b, c with "-=b" and "+=b" gives kept a, c and
    // position 1, hence a, b, c again.
    const qsizetype at = firstGone < 0 ? kept.size() : firstGone;
    return kept.mid(0, at) + change.added + kept.mid(at);
}

} // namespace batch
