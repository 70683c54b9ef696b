#include "preview/ThumbnailMaker.h"

#include "preview/MovieTools.h"
#include "preview/PictureDecoding.h"
#include "preview/RawTools.h"
#include "texts/AppTexts.h"

#include <QFileInfo>

ThumbnailMaker::ThumbnailMaker(PreviewTools& tools, MessageShower showMessage)
    : m_tools(tools), m_showMessage(std::move(showMessage)) {}

Thumbnail ThumbnailMaker::make(const ThumbnailSource& source) {
    Thumbnail thumbnail;
    m_gaveUp = false;
    if (source.movie) {
        if (!source.pathToffmpeg.isEmpty())
            movieFrame(source, thumbnail);
        return thumbnail;
    }
    if (!source.pathTodcraw.isEmpty())
        rawThumbnail(source, thumbnail);
    if (m_gaveUp)
        return thumbnail;
    if (thumbnail.picture.isNull() && !thumbnail.extracted)
        take(picturedecoding::decodeFile(source.file, {source.viewerWidth, source.orientation}), thumbnail);
    thumbnail.rawNotice = thumbnail.picture.isNull() && source.pathTodcraw.isEmpty();
    return thumbnail;
}

void ThumbnailMaker::rawThumbnail(const ThumbnailSource& source, Thumbnail& thumbnail) {
    if (rawtools::modeFor(source.pathTodcraw) == rawtools::Mode::Dcraw) {
        if (dcrawThumbnail(source, thumbnail))
            read(thumbnail.file.path(), source, thumbnail);
        return;
    }
    for (const QString& sideCar : rawtools::sideCarCandidates(source.file))
        if (QFileInfo::exists(sideCar)) {
            // Found beside the image: shown, never deleted, and no tool runs.
            read(sideCar, source, thumbnail);
            return;
        }
    if (libRawThumbnail(source, thumbnail) && thumbnail.file.isSet())
        read(thumbnail.file.path(), source, thumbnail);
}

// dcraw writes the thumbnail into a new temporary file, which the preview owns from the start.
bool ThumbnailMaker::dcrawThumbnail(const ThumbnailSource& source, Thumbnail& thumbnail) {
    const QString temporary = tempthumbnail::newPath(source.pathToTemp, QStringLiteral(".tiff"));
    if (temporary.isEmpty())
        return false;
    thumbnail.file.set(temporary);
    const rawtools::Mode mode = rawtools::Mode::Dcraw;
    if (!identifies(rawtools::identifyProgram(source.pathTodcraw, mode),
                    rawtools::identifyArguments(mode, source.file), source.file))
        return false;
    const PreviewTools::Run extraction =
        m_tools.run({source.pathTodcraw, rawtools::extractArguments(mode, source.file), temporary});
    return extractionSucceeded(extraction, source.file,
                               AppTexts::ltErrorThumb() + QStringLiteral(" : ") + temporary, thumbnail);
}

// simple_dcraw writes the thumbnail beside the file and names it in its report. Only the file's own
// side-car name is taken (read, and deleted afterwards); whatever else a report names is left alone.
bool ThumbnailMaker::libRawThumbnail(const ThumbnailSource& source, Thumbnail& thumbnail) {
    const rawtools::Mode mode = rawtools::Mode::LibRaw;
    if (!identifies(rawtools::identifyProgram(source.pathTodcraw, mode),
                    rawtools::identifyArguments(mode, source.file), source.file))
        return false;
    const PreviewTools::Run extraction =
        m_tools.run({source.pathTodcraw, rawtools::extractArguments(mode, source.file), QString()});
    thumbnail.file.set(rawtools::reportedThumbnail(extraction.output, source.file));
    return extractionSucceeded(extraction, source.file, AppTexts::ltErrorThumb1(), thumbnail);
}

// A time-out ends the making; a failure is shown to the user, and the file itself is decoded then.
bool ThumbnailMaker::extractionSucceeded(const PreviewTools::Run& extraction, const QString& file,
                                         const QString& failureMessage, Thumbnail& thumbnail) {
    m_gaveUp = extraction.timedOut;
    if (m_gaveUp)
        return false;
    if (rawtools::extractionFailed(extraction.exitCode, extraction.output, file)) {
        m_showMessage(failureMessage);
        return false;
    }
    thumbnail.extracted = true;
    return true;
}

bool ThumbnailMaker::identifies(const QString& program, const QStringList& arguments, const QString& file) {
    const PreviewTools::Run identification = m_tools.run({program, arguments, QString()});
    m_gaveUp = identification.timedOut;
    return !m_gaveUp &&
           rawtools::promisesThumbnail(rawtools::identificationText(identification.output, file));
}

void ThumbnailMaker::movieFrame(const ThumbnailSource& source, Thumbnail& thumbnail) {
    const QString frame = tempthumbnail::newPath(source.pathToTemp, QStringLiteral(".jpg"));
    if (frame.isEmpty())
        return;
    thumbnail.file.set(frame);
    for (const QString& seek : {movietools::kFirstSeek, movietools::kSecondSeek}) {
        const PreviewTools::Run run = m_tools.run(
            {source.pathToffmpeg, movietools::frameArguments(source.file, seek, frame), QString()});
        m_gaveUp = run.timedOut;
        if (m_gaveUp || QFileInfo::exists(frame))
            break;
    }
    if (!m_gaveUp)
        read(frame, source, thumbnail);
}

// A movie's frame stands as ffmpeg wrote it; any other picture is turned as the file's tag says when
// it carries no orientation of its own.
void ThumbnailMaker::read(const QString& path, const ThumbnailSource& source, Thumbnail& thumbnail) {
    const pictureorientation::Transformations orientation =
        source.movie ? pictureorientation::Transformations() : source.orientation;
    take(picturedecoding::readPicture(path, {source.viewerWidth, orientation}), thumbnail);
}

void ThumbnailMaker::take(const picturedecoding::Picture& picture, Thumbnail& thumbnail) {
    thumbnail.picture = picture.image;
    thumbnail.size = picture.size;
}
