#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program's entry run as a process of its own (tests/probe).
namespace entry_probe {

struct Result {
    bool finished = false;
    int exitCode = -1; // -1 when it did not end normally
    QStringList lines; // what it printed
};

// Runs the probe offscreen in the folder with the command line, the test's environment and the given
// variables besides, and waits for its end; one that takes longer than a minute is killed.
Result run(const QString& folder, const QStringList& arguments, const QProcessEnvironment& variables);

} // namespace entry_probe
