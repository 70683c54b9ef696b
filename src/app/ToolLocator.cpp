#include "app/ToolLocator.h"

#include "platform/Shell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {

// A folder walk ends after this long, as a listing command under the shell's time-out would; what
// was found until then counts. A given folder such as "/" would otherwise block for minutes.
constexpr int kWalkTimeOutMs = 10000;

platform::OverridableValue<QString>& optRootSlot() {
    static platform::OverridableValue<QString> root{QStringLiteral("/opt")};
    return root;
}

bool isExecutableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool containsAnyWord(const QString& path, const QStringList& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return path.contains(word, Qt::CaseInsensitive); });
}

// All executables of that exact name below the folder. Several may be found; the one nearest to the
// folder wins, and among equally deep ones the first in name order, so the choice does not depend
// on the order in which the file system lists them.
QString findBelow(const QString& folder, const QString& executable) {
    QStringList found;
    const QDeadlineTimer deadline(kWalkTimeOutMs);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext() && !deadline.hasExpired()) {
        const QString path = it.next();
        if (it.fileName() == executable && isExecutableFile(path))
            found << path;
    }
    if (found.isEmpty())
        return {};
    return *std::min_element(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const auto depthA = a.count(u'/'), depthB = b.count(u'/');
        return depthA != depthB ? depthA < depthB : a < b;
    });
}

QString quoted(const QString& path) {
    return path.isEmpty() ? QString() : u'"' + path + u'"';
}

} // namespace

const ToolLocator::Tool& ToolLocator::exiftool() {
    static const Tool tool{{QStringLiteral("exiftool")},
                           {{QStringLiteral("exiftool"), QStringLiteral("exiftool")}}};
    return tool;
}

const ToolLocator::Tool& ToolLocator::ffmpeg() {
    static const Tool tool{{QStringLiteral("ffmpeg")},
                           {{QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg")}}};
    return tool;
}

const ToolLocator::Tool& ToolLocator::rawConverter() {
    static const Tool tool{{QStringLiteral("dcraw"), QStringLiteral("libraw-emu")},
                           {{QStringLiteral("simple_dcraw"), QStringLiteral("libraw")},
                            {QStringLiteral("dcraw"), QStringLiteral("dcraw")}}};
    return tool;
}

ToolLocator::ToolLocator(QStringList searchDirectories, QString optRoot)
    : m_searchDirectories(std::move(searchDirectories)), m_optRoot(std::move(optRoot)) {}

ToolLocator ToolLocator::fromEnvironment() {
    return ToolLocator(absolutePathEntries(qEnvironmentVariable("PATH")), optRootSlot().value());
}

platform::ScopedOverride<QString> ToolLocator::overrideOptRootForTesting(const QString& root) {
    return {optRootSlot(), root};
}

QStringList ToolLocator::absolutePathEntries(const QString& pathVariable) {
    QStringList entries;
    for (const QString& entry : pathVariable.split(u':'))
        if (!entry.isEmpty() && QDir::isAbsolutePath(entry))
            entries << entry;
    return entries;
}

QString ToolLocator::locate(const Tool& tool, const QString& givenPath) const {
    QString path = fromGivenPath(tool, givenPath);
    if (path.isEmpty())
        path = fromSearchPlaces(tool);
    return quoted(path);
}

// A relative path would be taken against whatever the working folder happens to be, and could run
// a program planted there; it counts as not given. So does a file that cannot be run.
QString ToolLocator::fromGivenPath(const Tool& tool, const QString& givenPath) const {
    const QString path = platform::Shell::programFromStoredPath(givenPath);
    if (path.isEmpty() || path.contains(u'"') || !QDir::isAbsolutePath(path))
        return {};
    const QFileInfo info(path);
    if (info.isDir()) {
        for (const Candidate& candidate : tool.candidates) {
            const QString found = findBelow(path, candidate.executable);
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    if (isExecutableFile(path) && containsAnyWord(path, tool.words))
        return path;
    return {};
}

QString ToolLocator::fromSearchPlaces(const Tool& tool) const {
    for (const Candidate& candidate : tool.candidates) {
        for (const QString& directory : m_searchDirectories) {
            const QString path = QDir(directory).filePath(candidate.executable);
            if (isExecutableFile(path))
                return path;
        }
        const QString inOpt = findBelow(m_optRoot + u'/' + candidate.optFolder, candidate.executable);
        if (!inOpt.isEmpty())
            return inOpt;
    }
    return {};
}
