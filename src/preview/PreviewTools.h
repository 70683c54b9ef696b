#pragma once

#include "platform/Shell.h"
#include "platform/TestingOverride.h"

#include <QString>
#include <QStringList>
#include <functional>

// The outside tools one preview runs (ExifTool, `file`, the raw converters, ffmpeg): each through the
// platform shell with an argument vector and a time-out of a minute. A tool that runs longer is
// stopped.
class PreviewTools {
  public:
    static constexpr int kTimeOutMs = 60000;

    struct Command {
        QString program; // possibly in the stored form, between double quotes
        QStringList arguments;
        QString outputFile; // when set, standard output goes into this file, which must be new
        bool operator==(const Command&) const = default;
    };
    struct Run {
        QString output; // what the tool printed (its messages only, when outputFile was set)
        bool timedOut = false;
        int exitCode = -1; // -1 when the tool did not start, crashed or was stopped
    };

    PreviewTools();

    Run run(const Command& command);
    // The shell that runs the tools, with the preview's time-out (for ExifTool's tag reader).
    platform::Shell& shell() { return m_shell; }

    // For tests: another time-out while the override lives (0 keeps the minute).
    static platform::ScopedOverride<int> overrideTimeOutForTesting(int milliseconds);
    // For tests and the benchmark: told of every command run() has run.
    static void setObserver(std::function<void(const Command&)> observer);

  private:
    platform::Shell m_shell;
};
