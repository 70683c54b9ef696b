// A run stopped by a run log that cannot be written.

#include "batch/BatchHost.h"
#include "batch/BatchRun.h"
#include "batch/BatchView.h"
#include "batch/RunLog.h"
#include "batch/RunStopMessage.h"
#include "platform/FileIdentity.h"
#include "platform/Folders.h"

#include <QSet>
#include <algorithm>

namespace batch {

namespace {

// How many files the list entries name: two names of one file count once.
qsizetype filesNamed(const QStringList& entries) {
    QSet<platform::FileIdentity> files;
    for (const QString& entry : entries)
        files.insert(platform::fileIdentity(entry));
    return files.size();
}

} // namespace

// The file whose turn it was counts as written or failed when ExifTool had ended before the log
// failed; otherwise it was not touched, nor were the files after it. A written file leaves the list
// under every name it is listed by, so that the next Process does not write it twice (a keyword
// appended again, a date shifted again), also a name whose own write failed before another name of
// the file wrote it; the files that failed stay, with the untouched ones.
QString BatchRun::stopAfterLogFailure(const RunLogFailure& failure, qsizetype listedCount) {
    const QStringList listed = m_host.files().mid(0, listedCount);
    qsizetype firstUntouched = m_turn;
    RunStop stop;
    if (failure.fileWritten) {
        const bool written = *failure.fileWritten;
        noteOutcome(m_turn, written ? FileOutcome::Written : FileOutcome::Failed);
        if (written)
            m_writtenFiles.note(m_turn, listed.value(m_turn));
        else if (!failure.unloggedNote.isEmpty()) {
            stop.unloggedFile = listed.value(m_turn);
            stop.unloggedNote = failure.unloggedNote;
        }
        ++firstUntouched;
    }
    QSet<qsizetype> leaving = m_written;
    QStringList untouched;
    for (qsizetype index = firstUntouched; index < listed.size(); ++index) {
        if (m_writtenFiles.writtenFor(listed[index]))
            leaving.insert(index);
        else
            untouched << listed[index];
    }
    // A name whose own write failed may lead to a file that a later name of it wrote in place.
    QStringList failed;
    for (const qsizetype index : m_failed) {
        if (m_writtenFiles.writtenFor(listed.value(index)))
            leaving.insert(index);
        else
            failed << listed.value(index);
    }

    m_view.readPassBoxes(m_form);
    stop.logPath = platform::shortenedForDisplay(RunLog::path());
    stop.reason = failure.reason;
    stop.written = m_writtenFiles.count();
    stop.failed = filesNamed(failed);
    stop.untouched = filesNamed(untouched);
    stop.firstUntouched = untouched.value(0);
    stop.passesDue = renamePassDue() || fileDatePassDue();
    removeFromList(leaving);
    return runStopMessage(stop);
}

void BatchRun::removeFromList(const QSet<qsizetype>& indexes) {
    QList<qsizetype> leaving = indexes.values();
    std::sort(leaving.begin(), leaving.end(), std::greater<>());
    for (const qsizetype index : leaving)
        m_host.files().removeAt(index);
    m_host.showFileList();
}

} // namespace batch
