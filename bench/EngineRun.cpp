/*
 * Drives the batch engine without a window and adds up the time spent in its set-up, its writes
 * and its building of argument lists. The form is held by reference, so it must outlive the run.
 * Reading the logged commands closes the log, so that comes after the last write.
 */
#include "EngineRun.h"

#include "batch/WriteListedFile.h"

#include <QFile>

namespace bench {

namespace {

QElapsedTimer startedTimer() {
    QElapsedTimer timer;
    timer.start();
    return timer;
}

} // namespace

BatchForm typicalForm() {
    BatchForm form;
    form.EditCaption = QStringLiteral("Harbour at dawn, fishing boats coming in");
    form.EditArtist = QStringLiteral("Ana Kovač");
    form.EditCopyright = QStringLiteral("© 2024 Ana Kovač");
    form.EditKeyword = QStringLiteral("harbour, boats, dawn, sea, Croatia");
    form.GeoLatitude = QStringLiteral("43.508133");
    form.GeoLongitude = QStringLiteral("16.440193");
    form.GeoElevation = QStringLiteral("4");
    form.CheckBoxOverwrite = true;
    form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    return form;
}

EngineRun::EngineRun(const BatchForm& form)
    : m_setUpTimer(startedTimer()), m_form(form), m_run(batch::buildRunArguments(form)),
      m_runner(form.pathToExiftool, m_log) {
    m_nanoseconds = m_setUpTimer.nsecsElapsed();
}

bool EngineRun::write(const QString& file) {
    const QElapsedTimer timer = startedTimer();
    // Any outcome other than Written counts as a failure here, but its time is still added.
    const bool written =
        batch::writeListedFile(file, m_form, m_run, {}, false, m_runner) == batch::FileOutcome::Written;
    m_nanoseconds += timer.nsecsElapsed();
    return written;
}

void EngineRun::expect(const QStringList& files) {
    m_runner.iptcStorage().expect(files);
}

QStringList EngineRun::argumentsFor(const QString& file) {
    const QElapsedTimer timer = startedTimer();
    QStringList arguments = batch::writeArgumentsFor(file, m_form, m_run, {}, false, m_runner.iptcStorage());
    m_nanoseconds += timer.nsecsElapsed();
    return arguments;
}

QStringList EngineRun::finishAndReadLoggedCommands() {
    m_log.close();
    QFile file(batch::RunLog::path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QString prefix = QStringLiteral("shellCmd : ");
    QStringList commands;
    // A line "shellCmd : x y" yields "x y", and lines without the prefix are skipped. A log that
    // can't be opened gives the same empty list as one without commands.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(prefix))
            commands << line.mid(prefix.size());
    return commands;
}

} // namespace bench
