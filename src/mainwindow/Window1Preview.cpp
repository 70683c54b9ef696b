// The preview of a listed file: a new preview window with the file's tags and thumbnail, or the open
// preview of the same file brought forward.

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "preview/PictureOrientation.h"
#include "preview/PreviewKind.h"
#include "preview/PreviewTools.h"
#include "preview/ThumbnailMaker.h"
#include "preview/winDrawer.h"
#include "texts/FileTypeRegistry.h"

#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace {

// The file's type by its extension; for a file no type knows, what `file` finds in its content.
QString fileTypeOf(const QString& file, PreviewTools& tools) {
    const QString type = FileTypeRegistry::TypeNameOf(file).toLower();
    if (!type.isEmpty())
        return type;
    const QString fileCommand = QStandardPaths::findExecutable(QStringLiteral("file"));
    if (fileCommand.isEmpty())
        return type;
    return previewkind::typeFromFileCommand(
        tools.run({fileCommand, {QStringLiteral("--mime-type"), QStringLiteral("--"), file}, QString()})
            .output);
}

// However the preview ends, the pointer is no longer the wait cursor: the file list's own pointing
// finger shows over the list, the standard pointer elsewhere.
class PreviewCursor {
  public:
    explicit PreviewCursor(App& app) : m_app(app) {}
    ~PreviewCursor() { m_app.setWaitCursor(false); }
    PreviewCursor(const PreviewCursor&) = delete;
    PreviewCursor& operator=(const PreviewCursor&) = delete;

  private:
    App& m_app;
};

// A new preview of the listed file at the row: its tags and its thumbnail, under the wait pointer
// once the tags are read.
winDrawer* newPreview(App& app, qint64 row, const QString& file, const QString& fileType,
                      PreviewTools& tools) {
    auto* preview = new winDrawer;
    preview->beginPreview(file);
    app.readEXIF(&tools.shell(), row, QString());
    app.setWaitCursor(true);
    preview->fillTags(app.exifData);
    const bool movie = previewkind::isMovie(fileType, previewkind::mimeTypeFromDump(app.exifData));

    ThumbnailMaker maker(tools, [&app](const QString& text) { app.showMessage(text, MessageKind::Notice); });
    Thumbnail thumbnail =
        maker.make({file, movie, app.pathTodcraw, app.pathToffmpeg, app.pathToTemp,
                    preview->ImageWell1->width(), pictureorientation::fromDump(app.exifData)});
    if (thumbnail.rawNotice)
        preview->showRawNotice();
    preview->showThumbnail(thumbnail.picture, thumbnail.size);
    thumbnail.file.remove();
    return preview;
}

} // namespace

void Window1::showPreview(qint64 row) {
    App* app = AppInstance();
    if (row < 0 || row >= app->theFiles.size() || app->theFiles.at(row).isEmpty())
        return;
    const QString file = QFileInfo(app->theFiles.at(row)).absoluteFilePath();
    PreviewTools tools;
    const QString fileType = fileTypeOf(file, tools);
    const PreviewCursor cursor(*app);
    winDrawer* preview = winDrawer::openPreviewOf(file);
    if (!preview)
        preview = newPreview(*app, row, file, fileType, tools);
    preview->show();
    preview->raise();
    preview->activateWindow();
}
