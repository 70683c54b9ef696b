/*
 * Turns the rows of the own-tags table into assignments, passing over in silence each row that
 * fails one of three tests: complete, writable tag, known operator.
 */
#include "batch/OwnTagArguments.h"

namespace batch {

namespace {

bool isWritableTag(const QString& tag, const QStringList& writableTags) {
    return writableTags.contains(tag, Qt::CaseInsensitive);
}

bool isAssignmentOperator(const QString& op) {
    return op == u'=' || op == QStringLiteral("+=") || op == QStringLiteral("-=");
}

// Trimming serves this test alone: ownTagArguments compares and writes the cells untrimmed, so "
// Title" counts as complete but must then match a writable tag with its space.
bool isComplete(const OwnTagRow& row) {
    const QString tag = row.tag.trimmed();
    return !tag.isEmpty() && !tag.startsWith(u'?') && !row.value.trimmed().isEmpty();
}

} // namespace

QStringList ownTagArguments(const QList<OwnTagRow>& rows, const QStringList& writableTags) {
    QStringList arguments;
    for (const OwnTagRow& row : rows)
        if (isComplete(row) && isWritableTag(row.tag, writableTags) && isAssignmentOperator(row.op))
            arguments << u'-' + row.tag + row.op + row.value;
    return arguments;
}

} // namespace batch
