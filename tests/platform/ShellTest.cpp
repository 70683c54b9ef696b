#include "platform/Shell.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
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

struct WaitEnd {
    double millisecondsLate = 0; // from the program's end to execute()'s return
    int turns = 0;               // of the event loop while execute() waited
};

// A program that prints the system clock in nanoseconds as its last act, waited for while others'
// events keep coming: a timer of 0 ms, as idle work or an animation in a window would run.
WaitEnd waitWhileBusy(Shell& shell, double programSeconds) {
    WaitEnd end;
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [&end] { ++end.turns; });
    busy.start(0);
    shell.execute(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("sleep %1; exec date +%s%N").arg(programSeconds)});
    const auto returned = std::chrono::system_clock::now().time_since_epoch();
    const qint64 ended = shell.result().trimmed().toLongLong();
    end.millisecondsLate =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(returned).count() - ended) / 1e6;
    return end;
}

} // namespace

// A wait that paints handles events meanwhile, and ends as the program ends however busy the event
// loop is.
TEST(Shell, WaitThatPaintsEndsWhenTheProgramEnds) {
    Shell shell;
    shell.setPaintsWhileWaiting(true);
    double least = 1e9; // the least of three, which a machine's passing load hardly moves
    for (int run = 0; run < 3; ++run) {
        const WaitEnd end = waitWhileBusy(shell, 0.05);
        EXPECT_GT(end.turns, 0);
        least = std::min(least, end.millisecondsLate);
    }
    EXPECT_EQ(shell.errorCode(), 0);
    EXPECT_LT(least, 10.0);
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
