#include "preview/PreviewTestSupport.h"

#include "platform/Shell.h"
#include "support/FakeTools.h"

#include <QDir>

namespace previewtest {

QStringList hostileNames(const QString& extension) {
    return {QStringLiteral("it's $(touch KST-PWNED) `touch KST-PWNED` ; a&b |c> (x) ") + extension,
            QStringLiteral("-n %d file:x ") + extension,
            QStringLiteral("Привет 🦊 世界 \"q\" \\ ") + extension};
}

QString standInTool(const QString& folder, const QString& name, const QString& body) {
    const QString path = QDir(folder).filePath(name);
    if (!fake_tools::writeScript(path, body.toUtf8() + '\n'))
        return QString();
    return u'"' + path + u'"';
}

QStringList temporaryThumbnails(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("kst-*")}, QDir::Files | QDir::Hidden);
}

CommandRecorder::CommandRecorder() {
    PreviewTools::setObserver([this](const PreviewTools::Command& command) { m_commands << command; });
}

CommandRecorder::~CommandRecorder() {
    PreviewTools::setObserver(nullptr);
}

QStringList CommandRecorder::programs() const {
    QStringList programs;
    for (const PreviewTools::Command& command : m_commands)
        programs << platform::Shell::programFromStoredPath(command.program);
    return programs;
}

} // namespace previewtest

void PrintTo(const PreviewTools::Command& command, std::ostream* out) {
    *out << platform::Shell::displayForm(command.program, command.arguments).toStdString();
    if (!command.outputFile.isEmpty())
        *out << " > " << command.outputFile.toStdString();
}
