#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace bench {

// ExifTool started straight with QProcess, nothing else around it: the yardstick for the engine.
class BareRun {
  public:
    // exiftool: the stored path, possibly in double quotes.
    explicit BareRun(const QString& exiftool);

    // Runs ExifTool with the arguments and waits; true when it ended with exit code 0.
    bool run(const QStringList& arguments);
    qint64 nanoseconds() const { return m_nanoseconds; }

  private:
    QString m_program;
    qint64 m_nanoseconds = 0;
};

} // namespace bench
