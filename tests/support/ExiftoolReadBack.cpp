/*
 * Drives the installed ExifTool from tests along two routes. Single-file calls go through
 * platform::Shell and judge or parse its result. Bulk calls split their items with inParts, hand
 * one argument list for each part to runTogether and go through the outputs afterwards, so nothing
 * may depend on the order between parts. Commands travel in argument files, which is why their
 * arguments are checked first.
 */
#include "support/ExiftoolReadBack.h"

#include "platform/Shell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <memory>
#include <vector>

namespace exiftool_readback {

namespace {

const QString kExiftool = QStringLiteral("/usr/bin/exiftool");

// ExifTool reads an argument file line by line and tidies each line: blanks at its start go, a line
// beginning with "#" is a comment, and blanks around the "=" of an assignment go.
bool readsBackFromAnArgumentFile(const QString& argument) {
    // Matches assignments whose blanks would be lost: "-Artist= Ann" and "-Artist =Ann" are
    // refused, while "-Artist=Ann Lee" passes.
    static const QRegularExpression tidiedAssignment(QStringLiteral("^-[-:\\w]+#?(\\s+[-+<]?=|[-+<]?= )"));
    return !argument.isEmpty() && !argument.front().isSpace() && !argument.startsWith(u'#') &&
           !argument.contains(u'\n') && !argument.contains(u'\r') &&
           !tidiedAssignment.match(argument).hasMatch();
}

// Work for many files goes to several ExifTool runs at once; a run starts no faster than it handles
// a few dozen small files.
constexpr qsizetype kRunsAtOnce = 4;
constexpr qsizetype kItemsPerRunAtLeast = 40;

// Cuts the items into consecutive parts, rounding the size up so that none is left over: 85 items
// give 2 runs, so parts of 43 and 42. No items give no parts, as the loop never starts.
template <typename Item> QList<QList<Item>> inParts(const QList<Item>& items) {
    QList<QList<Item>> parts;
    const qsizetype runs = std::clamp<qsizetype>(items.size() / kItemsPerRunAtLeast, 1, kRunsAtOnce);
    const qsizetype size = (items.size() + runs - 1) / runs;
    for (qsizetype start = 0; start < items.size(); start += size)
        parts << items.mid(start, size);
    return parts;
}

struct ExiftoolRun {
    int exitCode = -1;
    QByteArray output;
};

// Runs ExifTool with each argument list, all at once, and waits for every run's end.
QList<ExiftoolRun> runTogether(const QList<QStringList>& argumentLists) {
    // QProcess can be neither copied nor moved, so the vector holds pointers. Starting does not
    // wait for the program's end, which lets the runs overlap.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& arguments : argumentLists) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processes.back()->start(kExiftool, arguments);
    }
    QList<ExiftoolRun> runs;
    for (const auto& process : processes) {
        ExiftoolRun run;
        // The output is read while waiting, so that no run stalls on a full pipe.
        while (process->state() != QProcess::NotRunning && process->waitForReadyRead(120000))
            run.output += process->readAllStandardOutput();
        process->waitForFinished(120000);
        run.output += process->readAllStandardOutput();
        // A crashed run keeps -1, which runCommands counts as a failure.
        if (process->exitStatus() == QProcess::NormalExit)
            run.exitCode = process->exitCode();
        runs << run;
    }
    return runs;
}

} // namespace

::testing::AssertionResult writeTags(const QString& path, const QStringList& assignments) {
    platform::Shell shell;
    shell.setTimeOut(30000);
    shell.execute(kExiftool, QStringList{QStringLiteral("-q"), QStringLiteral("-q"),
                                         QStringLiteral("-overwrite_original")} +
                                 assignments + QStringList{path});
    if (shell.errorCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "exiftool: " << shell.result().toStdString();
}

QJsonObject readTags(const QString& path, const QStringList& extraArguments) {
    platform::Shell shell;
    shell.setTimeOut(30000);
    // Warnings mixed into the output would stop it from parsing as JSON.
    shell.setMergeErrorOutput(false);
    shell.execute(kExiftool, QStringList{QStringLiteral("-j"), QStringLiteral("-G1"), QStringLiteral("-a")} +
                                 extraArguments + QStringList{path});
    // Text that is not JSON parses to a null document, whose array is empty, so a failed read ends
    // as an empty object.
    const QJsonArray files = QJsonDocument::fromJson(shell.result().toUtf8()).array();
    return files.isEmpty() ? QJsonObject() : files.first().toObject();
}

QStringList listOf(const QJsonValue& tag) {
    if (tag.isUndefined())
        return {};
    if (!tag.isArray())
        return {tag.toString()};
    QStringList list;
    for (const QJsonValue& item : tag.toArray())
        list << item.toString();
    return list;
}

QHash<QString, QJsonObject> readTagsOfFiles(const QStringList& paths, const QStringList& extraArguments) {
    QList<QStringList> reads;
    for (const QStringList& part : inParts(paths))
        reads << QStringList{QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("-G1"),
                             QStringLiteral("-a")} +
                     extraArguments + part;
    // Keyed by the SourceFile that ExifTool reports; a path listed twice leaves one entry.
    QHash<QString, QJsonObject> tagsOfFiles;
    for (const ExiftoolRun& run : runTogether(reads))
        for (const QJsonValue& file : QJsonDocument::fromJson(run.output).array())
            tagsOfFiles.insert(file[QStringLiteral("SourceFile")].toString(), file.toObject());
    return tagsOfFiles;
}

::testing::AssertionResult runCommands(const QList<QStringList>& commands) {
    // Each temporary file is deleted with its object, so they are held here until runTogether has
    // returned.
    std::vector<std::unique_ptr<QTemporaryFile>> argumentFiles;
    QList<QStringList> runs;
    for (const QList<QStringList>& part : inParts(commands)) {
        QStringList lines;
        for (const QStringList& command : part) {
            for (const QString& argument : command) {
                // Checked before any ExifTool run starts, so a refused argument means no command
                // was carried out.
                if (!readsBackFromAnArgumentFile(argument))
                    return ::testing::AssertionFailure()
                           << "not one line of an argument file: " << argument.toStdString();
                lines << argument;
            }
            lines << QStringLiteral("-execute");
        }
        // Commands A and B become A, -execute, B; the end of the file runs the last one. inParts
        // gives no empty part, so there is a line to remove.
        lines.removeLast();
        argumentFiles.push_back(std::make_unique<QTemporaryFile>());
        QTemporaryFile& file = *argumentFiles.back();
        // Flushed because another process reads the file by name while it is still open here.
        if (!file.open() || file.write(lines.join(u'\n').toUtf8() + '\n') < 0 || !file.flush())
            return ::testing::AssertionFailure() << "no argument file";
        runs << QStringList{QStringLiteral("-@"), file.fileName()};
    }
    for (const ExiftoolRun& run : runTogether(runs))
        if (run.exitCode != 0)
            return ::testing::AssertionFailure() << "exiftool: " << run.output.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace exiftool_readback

// A JSON document needs an array or object at its top, so the value is wrapped: the string Ann
// prints as ["Ann"].
void PrintTo(const QJsonValue& value, std::ostream* out) {
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
