#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a run of the program's entry probe (tests/probe) gave.
struct ProbeRun {
    bool finished = false;
    int exitCode = -1; // -1 when it crashed or was stopped
    QStringList lines; // of its standard output
};

// Runs the probe at `probe` as a process of its own, in workingFolder, with this process's environment
// and the variables of `extra` over it; stops it after timeoutMs.
ProbeRun runEntryProbe(const QString& probe, const QStringList& arguments, const QProcessEnvironment& extra,
                       const QString& workingFolder, int timeoutMs);
