#pragma once

#include "preview/PreviewTools.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

// What the preview tests share: the real tools' stored paths, stand-in tools written as scripts,
// the commands a preview ran and the temporary thumbnails left in a folder.
namespace previewtest {

inline const QString kDcraw = QStringLiteral("\"/usr/bin/dcraw\"");
inline const QString kSimpleDcraw = QStringLiteral("\"/usr/bin/simple_dcraw\"");
inline const QString kFfmpeg = QStringLiteral("\"/usr/bin/ffmpeg\"");
inline const QString kExiftool = QStringLiteral("\"/usr/bin/exiftool\"");

// File names that a command interpreter, ffmpeg or a tool's option parser would read a meaning into.
QStringList hostileNames(const QString& extension);
// The marker a hostile name would create if anything ran it.
inline const QString kMarker = QStringLiteral("KST-PWNED");

// Writes an executable shell script `name` into the folder; returns its stored path (in quotes).
QString standInTool(const QString& folder, const QString& name, const QString& body);

// The files named like a preview's temporary thumbnails ("kst-" ...) in the folder.
QStringList temporaryThumbnails(const QString& folder);

// Records the commands that previews run while it lives.
class CommandRecorder {
  public:
    CommandRecorder();
    ~CommandRecorder();
    const QList<PreviewTools::Command>& commands() const { return m_commands; }
    // The programs run, in order, without their stored-path quotes.
    QStringList programs() const;
    void clear() { m_commands.clear(); }

  private:
    QList<PreviewTools::Command> m_commands;
};

} // namespace previewtest

// Lets GoogleTest show a command readably in failure messages.
void PrintTo(const PreviewTools::Command& command, std::ostream* out);
