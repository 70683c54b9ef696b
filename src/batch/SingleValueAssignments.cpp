#include "batch/SingleValueAssignments.h"

#include <QRegularExpression>
#include <QStringList>

namespace batch {

namespace {

// What the assignments ask of the tag since the last deletion.
struct SingleValueChange {
    bool asked = false;
    std::optional<QString> written;
    std::optional<QStringList> onlyReplacing; // none: whatever the tag holds
    bool shifts = false;
};

// A number as ExifTool takes it for a shift: decimal, with a point or a comma, maybe an exponent.
bool isShiftNumber(const QString& value) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?=[0-9]|[.,][0-9])[0-9]*([.,][0-9]*)?([Ee][+-]?[0-9]+)?$"));
    return number.match(value).hasMatch();
}

SingleValueChange changeOf(const QList<TagAssignment>& assignments) {
    SingleValueChange change;
    for (const TagAssignment& assignment : assignments) {
        if (assignment.deletes()) {
            change = {};
            change.asked = true;
        } else if (assignment.replaces()) {
            change.asked = true;
            change.written = assignment.value;
        } else if (assignment.removes()) {
            change.asked = true;
            change.onlyReplacing = change.onlyReplacing.value_or(QStringList()) << assignment.value;
        } else if (assignment.adds() && isShiftNumber(assignment.value)) {
            change.asked = true;
            change.shifts = true;
        }
    }
    return change;
}

} // namespace

std::optional<QString> singleValueAfterAssignments(const QString& stored,
                                                   const QList<TagAssignment>& assignments) {
    const SingleValueChange change = changeOf(assignments);
    if (!change.asked || change.shifts)
        return stored;
    if (change.onlyReplacing && !change.onlyReplacing->contains(stored))
        return stored;
    return change.written;
}

} // namespace batch
