/*
 * Rewrites the keyword assignments of a run so that their values take the letter case the file
 * already holds. A first pass looks for such an argument, and only then are the stored lists
 * fetched, once for the whole run of arguments. Matching arguments are rebuilt in place, so their
 * order stays.
 */
#include "batch/AppendedKeywords.h"

#include "batch/ArgumentText.h"
#include "batch/KeywordUtils.h"

#include <algorithm>

namespace batch {

namespace {

bool isAppendedKeyword(const QString& argument) {
    const Assignment assignment = splitAssignment(argument);
    return (assignment.tag == kKeywordsTag || assignment.tag == kSubjectTag) &&
           (assignment.op == QStringLiteral("-=") || assignment.op == QStringLiteral("+="));
}

// The first match wins, so the "-=" and the "+=" of one keyword get the same spelling.
QString spellingIn(const QStringList& held, const QString& typed) {
    const auto found = std::find_if(held.begin(), held.end(),
                                    [&](const QString& item) { return keywords::sameKeyword(item, typed); });
    return found == held.end() ? typed : *found;
}

bool appendsKeywords(const RunArguments& run) {
    return std::any_of(run.metaArgs.begin(), run.metaArgs.end(), isAppendedKeyword);
}

} // namespace

RunArguments withAppendedKeywordsInFileSpelling(RunArguments run, const std::function<StoredIptc()>& stored) {
    if (!appendsKeywords(run))
        return run;
    const StoredIptc file = stored();
    const QStringList keywords = file.values.value(QStringLiteral("Keywords"));
    for (QString& argument : run.metaArgs) {
        if (!isAppendedKeyword(argument))
            continue;
        const Assignment assignment = splitAssignment(argument);
        // Cuts at the first equals sign, so a keyword such as "a=b" stays whole.
        const QString typed = argument.mid(argument.indexOf(u'=') + 1);
        const QStringList& held = assignment.tag == kKeywordsTag ? keywords : file.subject;
        argument = u'-' + assignment.tag + assignment.op + spellingIn(held, typed);
    }
    return run;
}

} // namespace batch
