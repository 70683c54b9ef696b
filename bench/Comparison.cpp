#include "Comparison.h"

#include "SampleJpegs.h"

#include "platform/Shell.h"

#include <QDir>
#include <QFile>

namespace bench {

namespace {

constexpr int kWarmUpRuns = 3;

QByteArray contents(const QString& file) {
    QFile data(file);
    return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
}

} // namespace

Comparison::Comparison(const BatchForm& form, const QString& sourceFolder, const QString& workFolder)
    : m_source(sourceFolder), m_work(workFolder), m_exiftool(form.pathToExiftool), m_engine(form),
      m_bare(form.pathToExiftool) {}

void Comparison::prepare(const QStringList& names) {
    QStringList files;
    for (const QString& name : names)
        if (fresh(name))
            files << workPath(name);
    m_engine.expect(files);
}

void Comparison::warmUp(const QString& name) {
    BareRun warmUpRun(m_exiftool);
    const QStringList arguments = m_engine.argumentsFor(workPath(name));
    for (int run = 0; run < kWarmUpRuns; ++run)
        if (fresh(name))
            warmUpRun.write(arguments);
}

bool Comparison::writeBoth(const QString& name, bool engineFirst) {
    const QString file = workPath(name);
    const QStringList arguments = m_engine.argumentsFor(file);
    m_vectors << arguments;
    QByteArray engineResult;
    QByteArray bareResult;
    const auto engineWrites = [&] {
        const bool written = fresh(name) && m_engine.write(file);
        engineResult = contents(file);
        return written;
    };
    const auto bareWrites = [&] {
        const bool written = fresh(name) && m_bare.write(arguments);
        bareResult = contents(file);
        return written;
    };
    const bool written = engineFirst ? engineWrites() && bareWrites() : bareWrites() && engineWrites();
    return written && !engineResult.isEmpty() && engineResult == bareResult;
}

bool Comparison::logMatches() {
    QStringList commands;
    for (const QStringList& arguments : m_vectors)
        commands << platform::Shell::displayForm(m_exiftool, arguments);
    return m_engine.finishAndReadLoggedCommands() == commands;
}

QString Comparison::workPath(const QString& name) const {
    return QDir(m_work).absoluteFilePath(name);
}

bool Comparison::fresh(const QString& name) const {
    return freshCopy(m_source, m_work, name) == workPath(name);
}

} // namespace bench
