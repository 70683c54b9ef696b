// A run stopped by a run log that cannot be written.

#include "batch/BatchHost.h"
#include "batch/BatchRun.h"
#include "batch/BatchView.h"
#include "batch/RunLog.h"
#include "batch/RunStopMessage.h"
#include "platform/Folders.h"

#include <algorithm>

namespace batch {

// The file whose turn it was counts as written or failed when ExifTool had ended before the log
// failed; otherwise it was not touched, nor were the files after it. A written file leaves the list, so
// that the next Process does not write it twice (a keyword appended again, a date shifted again); the
// files that failed stay, with the untouched ones.
QString BatchRun::stopAfterLogFailure(const RunLogFailure& failure, qsizetype listedCount) {
    qsizetype firstUntouched = m_turn;
    if (failure.fileWritten) {
        noteOutcome(m_turn, *failure.fileWritten ? FileOutcome::Written : FileOutcome::Failed);
        ++firstUntouched;
    }
    m_view.readPassBoxes(m_form);
    RunStop stop;
    stop.logPath = platform::shortenedForDisplay(RunLog::path());
    stop.reason = failure.reason;
    stop.written = m_written.size();
    stop.failed = m_failed.size();
    stop.untouched = std::max<qsizetype>(listedCount - firstUntouched, 0);
    stop.firstUntouched = m_host.files().value(firstUntouched);
    stop.passesDue = renamePassDue() || fileDatePassDue();
    removeWrittenFromList();
    return runStopMessage(stop);
}

void BatchRun::removeWrittenFromList() {
    QList<qsizetype> written = m_written.values();
    std::sort(written.begin(), written.end(), std::greater<>());
    for (const qsizetype index : written)
        m_host.files().removeAt(index);
    m_host.showFileList();
}

} // namespace batch
