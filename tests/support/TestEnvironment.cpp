/*
 * Points the process's environment at a temporary folder and puts the old values back on
 * destruction. Every change goes through setVariable(), which remembers what was there before. The
 * environment belongs to the whole process, so overlapping objects must end in reverse order.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>

TestEnvironment::TestEnvironment(const QByteArray& timeZone) {
    QDir().mkpath(config());
    QDir().mkpath(documents());
    setVariable("HOME", home().toUtf8());
    setVariable("XDG_CONFIG_HOME", config().toUtf8());
    setVariable("XDG_DOCUMENTS_DIR", documents().toUtf8());
    setVariable("TZ", timeZone);
    // Makes the C library take up the new TZ.
    tzset();
}

TestEnvironment::~TestEnvironment() {
    // A variable that was not set before is removed again, not left empty.
    for (const auto& [name, saved] : m_saved) {
        if (saved.first)
            qputenv(name.constData(), saved.second);
        else
            qunsetenv(name.constData());
    }
    tzset();
}

QString TestEnvironment::folder(const QString& name) const {
    const QString path = m_dir.path() + u'/' + name;
    QDir().mkpath(path);
    return path;
}

void TestEnvironment::setVariable(const char* name, const QByteArray& value) {
    // Only the first change saves the old value, so setting HOME twice still restores the one from
    // before the test.
    if (!m_saved.count(name))
        m_saved[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
    qputenv(name, value);
}

QString TestEnvironment::makeScript(const QString& relativePath, bool executable) const {
    const QString path = root() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path;
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}
