#pragma once

#include <QString>

namespace batch {

// How far a run came when its log failed and it stopped.
struct RunStop {
    QString logPath; // as the user reads it
    QString reason;  // the system's words
    qsizetype written = 0;
    qsizetype failed = 0;
    qsizetype untouched = 0;
    QString firstUntouched; // the path of the first file the run did not reach; empty when none
    bool passesDue = false; // a rename or file dates were asked for
    // The failed file whose record the log could not take, and what that record would have said.
    QString unloggedFile;
    QString unloggedNote;
};

// The message that tells the user why the run stopped, which files were written and left the list,
// and which stay in it; lines separated by carriage returns.
QString runStopMessage(const RunStop& stop);

} // namespace batch
