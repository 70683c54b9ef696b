#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

// A private home for one test: HOME, the preferences folder, the Documents folder and TZ point
// into a temporary folder that is removed afterwards. The old environment comes back at the end.
class TestEnvironment {
  public:
    explicit TestEnvironment(const QByteArray& timeZone = "Europe/Amsterdam");
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    QString config() const { return home() + QStringLiteral("/.config"); }
    QString documents() const { return home() + QStringLiteral("/Documents"); }
    // A folder for the test's own files, created when missing.
    QString folder(const QString& name) const;

    void setVariable(const char* name, const QByteArray& value);

    // A small shell script below the test's folder (a stand-in for an outside tool), executable
    // unless asked otherwise. Returns its path.
    QString makeScript(const QString& relativePath, bool executable = true) const;

  private:
    QTemporaryDir m_dir;
    std::map<QByteArray, std::pair<bool, QByteArray>> m_saved;
};
