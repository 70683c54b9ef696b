#include "app/App.h"
#include "app/PreferencesFile.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <cerrno>

namespace {

// The system's error code of the failed operation, or a generic one where Qt refused on its own.
int lastErrorNumber() {
    return errno != 0 ? errno : EIO;
}

void writeOrThrow(const QString& path, const QStringList& lines) {
    QString error;
    errno = 0;
    if (!platform::writeLinesAtomically(path, lines, &error)) {
        const int errorNumber = lastErrorNumber(); // before the text lookup can change errno
        throw platform::IOException(App::ltErrPrefsSave().arg(path, error), errorNumber);
    }
}

QStringList readOrThrow(const QString& path) {
    QStringList lines;
    QString error;
    errno = 0;
    if (!platform::readLines(path, lines, &error)) {
        const int errorNumber = lastErrorNumber();
        throw platform::IOException(App::ltErrPrefsRead().arg(path, error), errorNumber);
    }
    return lines;
}

} // namespace

// Errors of the file operations go on to the caller as platform::IOException. A failed read leaves
// every setting but alwAdrbook as it was; a failed save leaves the old file as it was.
void App::Preferences(PreferencesAction mode) {
    const QString path = platform::preferencesFile(preferencesFileName);
    if (mode == PreferencesAction::Read) {
        alwAdrbook = true;
        if (!QFileInfo::exists(path))
            writeOrThrow(path, defaultPreferencesLines());
        readPreferencesLines(*this, readOrThrow(path));
    } else {
        m_preferencesSaveFailing = true; // until the write has worked: a failure goes on to the caller
        writeOrThrow(path, savedPreferencesLines(*this));
        m_preferencesSaveFailing = false;
    }
}

// The settings stay in memory, and every save writes all of them: the next one that works loses nothing.
void App::savePreferencesInPassing() {
    const bool told = m_preferencesSaveFailing;
    try {
        Preferences(PreferencesAction::Save);
    } catch (const platform::IOException& error) {
        if (!told)
            showMessage(ltMsgPrefsNotSaved().arg(QString::fromStdString(error.what())), MessageKind::Notice);
    }
}

bool App::savePreferencesBeforeRun() {
    try {
        Preferences(PreferencesAction::Save);
        return true;
    } catch (const platform::IOException& error) {
        showMessage(ltMsgPrefsRunNotStarted().arg(QString::fromStdString(error.what())), MessageKind::Notice);
        return false;
    }
}
