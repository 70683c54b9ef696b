#pragma once

#include "preview/PictureDecoding.h"
#include "preview/PreviewTools.h"
#include "preview/TempThumbnail.h"

#include <QImage>
#include <QString>
#include <functional>

// What a preview's thumbnail is made from.
struct ThumbnailSource {
    QString file; // the previewed file, absolute
    bool movie = false;
    QString pathTodcraw; // stored tool paths (between double quotes), empty when not found
    QString pathToffmpeg;
    QString pathToTemp; // the folder for temporary thumbnails, ending with "/"
    // The picture is drawn fitted to this width.
    int viewerWidth = thumbnaillayout::kViewerWidth;
    // The file's Orientation tag, for a picture that carries no orientation of its own.
    pictureorientation::Transformations orientation = QImageIOHandler::TransformationNone;
};

struct Thumbnail {
    QImage picture;          // upright, possibly read at the size it is drawn; null when nothing
                             // gave a picture
    QSize size;              // the whole picture's upright size
    OwnedThumbnailFile file; // a file a tool wrote for this preview; never a side-car found beside
                             // the image, never the previewed file
    bool extracted = false;  // a raw extraction ran without reporting an error
    bool rawNotice = false;  // no picture and no raw converter: the preview tells how to get one
};

// Makes a preview's thumbnail: a movie frame through ffmpeg; for anything else the raw converter's
// embedded thumbnail (or a side-car thumbnail beside the file), else the file's own picture. A tool
// that runs into its time-out ends the making: the preview goes on without a thumbnail.
class ThumbnailMaker {
  public:
    using MessageShower = std::function<void(const QString& text)>;
    ThumbnailMaker(PreviewTools& tools, MessageShower showMessage);

    Thumbnail make(const ThumbnailSource& source);

  private:
    void rawThumbnail(const ThumbnailSource& source, Thumbnail& thumbnail);
    bool dcrawThumbnail(const ThumbnailSource& source, Thumbnail& thumbnail);
    bool libRawThumbnail(const ThumbnailSource& source, Thumbnail& thumbnail);
    void movieFrame(const ThumbnailSource& source, Thumbnail& thumbnail);
    // Reads the picture of a thumbnail file into the thumbnail.
    static void read(const QString& path, const ThumbnailSource& source, Thumbnail& thumbnail);
    static void take(const picturedecoding::Picture& picture, Thumbnail& thumbnail);
    // Judges a raw extraction's run of the file; true when it gave a thumbnail file to read.
    bool extractionSucceeded(const PreviewTools::Run& extraction, const QString& file,
                             const QString& failureMessage, Thumbnail& thumbnail);
    // Runs the identification of the file; true when the tool promises a thumbnail.
    bool identifies(const QString& program, const QStringList& arguments, const QString& file);

    PreviewTools& m_tools;
    MessageShower m_showMessage;
    bool m_gaveUp = false;
};
