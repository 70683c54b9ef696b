/*
 * Replays in a bare loop the ExifTool commands that a batch run through the window was seen to
 * make, in between the window's own runs, and checks that both sides did the same work. A
 * successful record must come first, because it fills the lists of writes and bare commands that
 * timeTogether works from. timeTogether then keeps each file's contents, which watchPaints checks
 * against.
 */
#include "Comparison.h"

#include "SampleFiles.h"
#include "ToolRecorder.h"

#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bench {

namespace {

// A file that can't be opened looks the same as an empty one, so the callers treat an empty result
// as a failure.
QByteArray contents(const QString& file) {
    QFile data(file);
    return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
}

// The arguments with every path into one folder turned into the same path into another.
QStringList inFolder(QStringList arguments, const QString& from, const QString& to) {
    // The slash belongs to the test: from /r/work to /r/bare, "/r/work/a.jpg" becomes
    // "/r/bare/a.jpg", while "/r/work2/a.jpg" stays as it is.
    for (QString& argument : arguments)
        if (argument.startsWith(from + u'/'))
            argument = to + argument.mid(from.size());
    return arguments;
}

} // namespace

Comparison::Comparison(WindowRun& window, const QString& exiftool, const QString& sourceFolder,
                       const QString& workFolder, const QString& bareFolder, const QStringList& names)
    : m_window(window), m_exiftool(exiftool), m_source(sourceFolder), m_work(workFolder),
      m_bareFolder(bareFolder), m_names(names), m_bare(exiftool) {}

bool Comparison::record(const QString& recorder, BareCommands bare) {
    ToolRecorder tool(recorder, m_exiftool);
    const QStringList files = freshFiles(m_work);
    if (!tool.isReady() || files.isEmpty())
        return false;
    m_window.process(files, tool.tool());
    const QStringList logged = WindowRun::loggedCommands();
    const QList<QStringList> commands = tool.takeCommands();
    m_recorded = commands.size();
    for (const QStringList& arguments : commands) {
        // This run logs the recorder's program, the later runs log the real one. So a write is
        // looked up under the first name and kept under the second.
        const bool write = logged.contains(platform::Shell::displayForm(tool.tool(), arguments));
        if (write)
            m_writes << platform::Shell::displayForm(m_exiftool, arguments);
        m_bareCommands << (write || bare == BareCommands::All ? inFolder(arguments, m_work, m_bareFolder)
                                                              : QStringList());
    }
    // Three logged commands but two matches mean that the log and the recorder disagree, which
    // fails the recording.
    return m_writes.size() == logged.size() && !commands.isEmpty();
}

bool Comparison::timeTogether() {
    const QStringList files = freshFiles(m_work);
    if (files.isEmpty() || freshFiles(m_bareFolder).isEmpty())
        return false;
    m_bareDone = QList<bool>(m_bareCommands.size(), false);
    bool bareRan = true;
    // The call stands before the && so that later turns are still taken after an earlier one
    // failed.
    m_windowTime += m_window.process(files, m_exiftool,
                                     [&](qsizetype ended) { bareRan = takeBareTurns(ended) && bareRan; });
    bareRan = takeBareTurns(m_bareCommands.size()) && bareRan; // the last turns
    if (!bareRan || WindowRun::loggedCommands() != m_writes || !sameFiles(files, m_bareFolder))
        return false;
    return sameAsBefore(files);
}

bool Comparison::takeBareTurns(qsizetype ended) {
    // Even places: the bare loop first, before the window's run starts; odd places: once the
    // window's run ended. A turn missed goes at the next chance.
    for (qsizetype run = 0; run <= ended && run < m_bareCommands.size(); ++run) {
        // Called with 0 to 4 for four commands, this runs place 0, nothing, places 1 and 2,
        // nothing, then place 3.
        if (m_bareDone[run] || (run == ended && run % 2 == 1))
            continue;
        // Marked before it runs, so a command that fails is not tried again at the next chance.
        m_bareDone[run] = true;
        if (!m_bareCommands[run].isEmpty() && !m_bare.run(m_bareCommands[run]))
            return false;
    }
    return true;
}

bool Comparison::watchPaints() {
    const QStringList files = freshFiles(m_work);
    if (files.isEmpty())
        return false;
    m_window.process(files, m_exiftool);
    return WindowRun::loggedCommands() == m_writes && sameAsBefore(files);
}

bool Comparison::sameFiles(const QStringList& files, const QString& otherFolder) const {
    for (const QString& file : files) {
        const QByteArray here = contents(file);
        if (here.isEmpty() || here != contents(QDir(otherFolder).filePath(QFileInfo(file).fileName())))
            return false;
    }
    return true;
}

bool Comparison::sameAsBefore(const QStringList& files) {
    for (const QString& file : files) {
        const QByteArray now = contents(file);
        // A file not seen before falls back to its own contents, so it passes and becomes the
        // reference for later runs.
        if (now.isEmpty() || m_result.value(file, now) != now)
            return false;
        m_result.insert(file, now);
    }
    return true;
}

QStringList Comparison::freshFiles(const QString& folder) const {
    QStringList files;
    for (const QString& name : m_names) {
        const QString copy = freshCopy(m_source, folder, name);
        if (copy.isEmpty())
            return {};
        files << copy;
    }
    return files;
}

} // namespace bench
