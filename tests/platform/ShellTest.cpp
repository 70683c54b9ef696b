#include "platform/Shell.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Shell;

namespace {

// Arguments that a command interpreter would change; the shell must hand each over untouched.
const QStringList kAwkwardArguments{
    QStringLiteral("two words"),  QStringLiteral("it's"),
    QStringLiteral("say \"hi\""), QStringLiteral("$(touch /tmp/kst-pwned)"),
    QStringLiteral("`id`"),       QStringLiteral("line\nbreak"),
    QStringLiteral("-n"),         QStringLiteral("Zürich café"),
    QStringLiteral(""),           QStringLiteral("a;b|c&d>e"),
    QStringLiteral("*"),          QStringLiteral("back\\slash"),
};

QStringList splitNullSeparated(const QString& text) {
    QStringList parts = text.split(QChar(u'\0'));
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

} // namespace

TEST(Shell, ArgumentsReachTheProgramUnchanged) {
    Shell shell;
    shell.execute(QStringLiteral("/usr/bin/printf"),
                  QStringList{QStringLiteral("%s\\0")} + kAwkwardArguments);
    EXPECT_EQ(shell.errorCode(), 0);
    EXPECT_EQ(splitNullSeparated(shell.result()), kAwkwardArguments);
}

TEST(Shell, StoredPathFormWithQuotesRuns) {
    Shell shell;
    shell.execute(QStringLiteral(" \"/usr/bin/printf\" "), {QStringLiteral("ok")});
    EXPECT_EQ(shell.result(), QStringLiteral("ok"));
    EXPECT_EQ(Shell::programFromStoredPath(QStringLiteral("\"/opt/my tools/exiftool\"")),
              QStringLiteral("/opt/my tools/exiftool"));
}

TEST(Shell, ExitCodeAndMergedErrorOutput) {
    Shell shell;
    shell.execute(QStringLiteral("/bin/ls"), {QStringLiteral("/no/such/file")});
    EXPECT_NE(shell.errorCode(), 0);
    EXPECT_TRUE(shell.result().contains(QStringLiteral("/no/such/file")));

    EXPECT_TRUE(shell.errorOutput().isEmpty());

    shell.setMergeErrorOutput(false);
    shell.execute(QStringLiteral("/bin/ls"), {QStringLiteral("/no/such/file")});
    EXPECT_TRUE(shell.result().isEmpty());
    EXPECT_TRUE(shell.errorOutput().contains(QStringLiteral("/no/such/file")));
}

TEST(Shell, MissingProgramGivesNoOutputAndMinusOne) {
    Shell shell;
    shell.execute(QStringLiteral("/no/such/exiftool"), {});
    EXPECT_FALSE(shell.started());
    EXPECT_EQ(shell.errorCode(), -1);
    EXPECT_TRUE(shell.result().isEmpty());
}

TEST(Shell, DisplayFormSplitByPosixShellGivesTheSameArguments) {
    const QString display = Shell::displayForm(QStringLiteral("/usr/bin/printf"), kAwkwardArguments);
    // Only this test hands the display form to an interpreter, to prove it quotes faithfully.
    QProcess split;
    split.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("eval \"set -- $1\"; shift; for a in \"$@\"; do printf '%s\\0' \"$a\"; done"),
                 QStringLiteral("sh"), display});
    ASSERT_TRUE(split.waitForFinished(5000));
    EXPECT_EQ(splitNullSeparated(QString::fromUtf8(split.readAllStandardOutput())), kAwkwardArguments);
    EXPECT_EQ(Shell::quoteArgument(QStringLiteral("/plain/path.jpg")), QStringLiteral("/plain/path.jpg"));
    EXPECT_EQ(Shell::quoteArgument(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
}

TEST(Shell, OutputIntoANewFileNeverOverAnExistingOne) {
    QTemporaryDir folder;
    const QString made = folder.filePath(QStringLiteral("out put.bin"));
    Shell shell;
    shell.setStandardOutputNewFile(made);
    shell.execute(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("printf 'data'; echo oops >&2")});
    EXPECT_TRUE(shell.started());
    EXPECT_EQ(shell.errorCode(), 0);
    EXPECT_EQ(shell.result(), QStringLiteral("oops\n")); // the messages stay with the result
    QFile written(made);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("data"));
    written.close();

    // An existing file (or a link to one) is never written over: the program does not run.
    const QString victim = folder.filePath(QStringLiteral("victim"));
    QFile original(victim);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly) && original.write("keep") == 4);
    original.close();
    ASSERT_TRUE(QFile::link(victim, folder.filePath(QStringLiteral("link"))));
    for (const QString& target : {victim, folder.filePath(QStringLiteral("link"))}) {
        shell.setStandardOutputNewFile(target);
        shell.execute(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("printf 'over'; touch ran")});
        EXPECT_FALSE(shell.started());
        EXPECT_EQ(shell.errorCode(), -1);
        EXPECT_TRUE(shell.startError().endsWith(target));
    }
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), QByteArray("keep"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("ran")));
}

namespace {

// Whether the program with this process id has ended: gone, or ended and not yet reaped by its parent.
bool hasEnded(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')'); // the state follows the program's name
    return nameEnd < 0 || line.size() < nameEnd + 3 || line[nameEnd + 2] == 'Z' || line[nameEnd + 2] == 'X';
}

struct WaitEnd {
    int turns = 0;         // of the event loop while execute() waited
    int turnsAfterEnd = 0; // of those, the ones after the program had ended
};

// A program that notes its process id and ends after a short sleep, waited for while others' events
// keep coming: a timer of 0 ms, as idle work or an animation in a window would run. The loop's turns
// after the program's end are counted rather than the time, which a busy machine would stretch.
WaitEnd waitWhileBusy(Shell& shell, const QString& pidFile) {
    QFile::remove(pidFile);
    WaitEnd end;
    qint64 pid = 0;
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [&] {
        ++end.turns;
        if (QFile noted(pidFile); pid == 0 && noted.open(QIODevice::ReadOnly))
            pid = noted.readAll().trimmed().toLongLong();
        if (pid > 0 && hasEnded(pid))
            ++end.turnsAfterEnd;
    });
    busy.start(0);
    shell.execute(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("echo $$ > '%1'; exec sleep 0.05").arg(pidFile)});
    return end;
}

} // namespace

// A wait that paints handles events meanwhile, and ends as the program ends however busy the event
// loop is: the loop turns once or twice after the end, where a wait that handles events for a while
// before it looks at the program again turns hundreds of times.
TEST(Shell, WaitThatPaintsEndsWhenTheProgramEnds) {
    QTemporaryDir folder;
    Shell shell;
    shell.setPaintsWhileWaiting(true);
    for (int run = 0; run < 5; ++run) { // the end may fall anywhere in such a wait's rounds
        const WaitEnd end = waitWhileBusy(shell, folder.filePath(QStringLiteral("pid")));
        EXPECT_EQ(shell.errorCode(), 0);
        EXPECT_GT(end.turns, 0);
        EXPECT_LE(end.turnsAfterEnd, 20) << "run " << run + 1;
    }
}

// Both ways of waiting end the program at the time-out.
TEST(Shell, TimeOutKillsTheProgram) {
    for (const bool paints : {false, true}) {
        Shell shell;
        shell.setPaintsWhileWaiting(paints);
        shell.setTimeOut(300);
        QElapsedTimer clock;
        clock.start();
        shell.execute(QStringLiteral("/bin/sleep"), {QStringLiteral("10")});
        EXPECT_LT(clock.elapsed(), 5000) << paints;
        EXPECT_TRUE(shell.timedOut()) << paints;
        EXPECT_EQ(shell.errorCode(), -1) << paints;
    }
}
