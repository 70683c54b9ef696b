#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// An ExifTool that notes every command it is given and then runs the real one with it: how the
// commands of a run through the window are learnt without a hook in the program.
class ToolRecorder {
  public:
    // folder: where the recording tool and its notes go; exiftool: the real one (stored form).
    ToolRecorder(const QString& folder, const QString& exiftool);

    // False when the recording tool could not be written.
    bool isReady() const { return m_ready; }
    // The recording tool's path, to give the program in place of ExifTool's.
    QString tool() const { return m_tool; }
    // The argument vectors it was given since the last call, in the order of the runs.
    QList<QStringList> takeCommands();

  private:
    QString m_notes;
    QString m_tool;
    bool m_ready = false;
};

} // namespace bench
