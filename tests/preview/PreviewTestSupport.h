#pragma once

#include "mainwindow/WindowTestSupport.h"
#include "preview/PreviewTools.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

class winDrawer;

// What the preview tests share: the real tools' stored paths, stand-in tools written as scripts,
// the commands a preview ran and the temporary thumbnails left in a folder, photos with a comment,
// and previews opened from the main window's file list.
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

// Writes a JPEG of that size and colour and gives it the comment with the real ExifTool.
void writeCommentedJpeg(const QString& file, const QSize& size, const QColor& fill, const QString& comment);
// Writes the tag assignments ("-Orientation#=6") into the file in place with the real ExifTool.
void tagWithExiftool(const QString& file, const QStringList& assignments);

// Double-clicks the row of the main window's file list, as the user opens a preview; returns the
// open preview of the file, or nullptr.
winDrawer* doubleClickRow(Window1& window, int row, const QString& file);
// The tags the preview's list shows, top to bottom.
QStringList shownTags(const winDrawer* preview);

// The main window opened with the real ExifTool and a private temporary folder, ready to preview the
// files it lists. Previews left open are taken down with it.
class PreviewingWindowTest : public windowtest::OpenedWindowTest {
  protected:
    void beforeOpening() override;
    void TearDown() override;
};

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
