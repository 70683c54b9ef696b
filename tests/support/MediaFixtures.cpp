/*
 * Makes tiny pictures through Qt and movies through ffmpeg, and offers a plain file writer and a
 * fingerprint for telling whether a file was touched. Both makeMp4() forms only choose ffmpeg's
 * generated source; makeMovie() does the work.
 */
#include "support/MediaFixtures.h"

#include "platform/Shell.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace media_fixtures {

namespace {

bool saveImage(const QString& path, const char* format) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, format);
}

// The movie is made in the target's own folder and then renamed. -y replaces a plain file left
// there, and -nostdin keeps ffmpeg from reading the test's input.
bool makeMovie(const QString& path, const QString& source) {
    // ffmpeg reads its own meaning into some file names ("%d", "name:"), so it writes a plain name.
    const QString plain = QFileInfo(path).absolutePath() + QStringLiteral("/kst-fixture-movie.mp4");
    platform::Shell shell;
    shell.setTimeOut(30000);
    shell.execute(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
                   QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                   QStringLiteral("-i"), source, QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                   plain});
    if (shell.errorCode() != 0)
        return false;
    // QFile::rename() does not replace an existing file, so this gives false when path is already
    // taken.
    return plain == path || QFile::rename(plain, path);
}

} // namespace

bool makeJpeg(const QString& path) {
    return saveImage(path, "JPG");
}

bool makePng(const QString& path) {
    return saveImage(path, "PNG");
}

bool makeMp4(const QString& path) {
    return makeMovie(path, QStringLiteral("color=c=black:s=32x32:d=0.1"));
}

bool makeMp4(const QString& path, double seconds, const QSize& frame) {
    return makeMovie(
        path, QStringLiteral("testsrc=s=%1x%2:d=%3:r=5").arg(frame.width()).arg(frame.height()).arg(seconds));
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // The flush brings a failed write to light here, where it can still be returned.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size() &&
           file.flush();
}

QByteArray fingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The time is part of the result, so rewriting the same bytes at a later moment still changes
    // it.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) +
           QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
}

} // namespace media_fixtures
