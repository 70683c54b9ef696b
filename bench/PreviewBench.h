#pragma once

#include "preview/PreviewTools.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

// Previews opened and closed offscreen through the main window, against the very same tool commands
// run bare (ExifTool's tag dump and the thumbnail tools the preview ran for that file), turn by turn.
class PreviewBench {
  public:
    // folder: where the sample files are made; documents: the temporary thumbnails' folder.
    PreviewBench(const QString& folder, const QString& documents);

    // Makes 20 JPEGs, one of 36 megapixels, 5 MP4s and 5 DNGs and lists them in the main window;
    // false when one failed.
    bool prepare();
    // One untimed preview of each file, recording the commands it runs; false when one showed no
    // thumbnail or left a file behind.
    bool warmUp();
    // Times each file's preview and its bare commands, taking turns; false when a preview ran other
    // commands than in the warm-up or left a file behind.
    bool run();

    int fileCount() const { return int(m_files.size()); }
    qint64 previewNanoseconds() const { return m_preview; }
    qint64 bareNanoseconds() const { return m_bare; }

  private:
    // -1 when the preview did not show the file's tags and a thumbnail.
    qint64 timePreview(int row, QList<PreviewTools::Command>& ran);
    qint64 timeBare(int row);
    bool leftNothing() const;

    QString m_folder;
    QString m_documents;
    QStringList m_files;
    QList<QList<PreviewTools::Command>> m_commands; // per file, as the warm-up ran them
    qint64 m_preview = 0;
    qint64 m_bare = 0;
};

} // namespace bench
