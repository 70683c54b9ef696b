/*
 * Opens previews of sample files through the main window, records the tool commands each one runs,
 * and times the previews against the same commands started directly. prepare comes first, as it
 * makes the files and fills the window's list. warmUp then records the commands, and run needs
 * that record both for its bare side and for checking each preview. The row number ties it
 * together: it indexes m_files, m_commands and the window's list alike.
 */
#include "PreviewBench.h"

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Shell.h"
#include "preview/winDrawer.h"
#include "support/MediaFixtures.h"
#include "support/TinyDng.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

namespace bench {

namespace {

constexpr int kJpegs = 20;
constexpr int kMovies = 5;
constexpr int kRawFiles = 5;
constexpr QSize kLargeJpegSize{7360, 4912}; // 36 megapixels

bool makeJpeg(const QString& path, int index) {
    QImage image(1024, 768, QImage::Format_RGB32);
    // Steps of 37 around the 360 hues give each of the 20 files its own colour: index 9 gives 333,
    // index 10 gives 370 - 360 = 10.
    image.fill(QColor::fromHsv(index * 37 % 360, 160, 200));
    return image.save(path, "JPG", 85);
}

// A camera-sized JPEG (7360x4912) with grain in it, so that it takes as long to decode as a photo.
bool makeLargeJpeg(const QString& path) {
    QImage image(kLargeJpegSize, QImage::Format_RGB32);
    // The fixed seed gives the same grain each time, so the decoding work doesn't vary between
    // benchmark runs.
    QRandomGenerator grain(36);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / image.width(), y * 255 / image.height(), int(grain.bounded(256)));
    }
    return image.save(path, "JPG", 85);
}

// A command with its temporary thumbnail's name made neutral, for comparing two runs.
QString comparable(const PreviewTools::Command& command) {
    // The thumbnail's name differs from one preview to the next, so without this replacement two
    // runs of the same command would never compare equal.
    static const QRegularExpression uuid(QStringLiteral("kst-[0-9A-F]{32}"));
    QString text = platform::Shell::displayForm(command.program, command.arguments) + QStringLiteral(" > ") +
                   command.outputFile;
    return text.replace(uuid, QStringLiteral("kst-X"));
}

QStringList comparable(const QList<PreviewTools::Command>& commands) {
    QStringList texts;
    for (const PreviewTools::Command& command : commands)
        texts << comparable(command);
    return texts;
}

// The files a command writes: its output file, or the last argument when it names a thumbnail file
// (ffmpeg's frame), or the raw file's side-car that simple_dcraw writes.
QStringList writtenBy(const PreviewTools::Command& command) {
    QStringList written;
    if (!command.outputFile.isEmpty())
        written << command.outputFile;
    // For a command without arguments the index is -1, for which value() gives an empty string
    // instead of failing.
    const QString last = command.arguments.value(command.arguments.size() - 1);
    // Five characters are the length of the prefix: "file:/d/a.jpg" becomes "/d/a.jpg".
    if (last.startsWith(QStringLiteral("file:")))
        written << last.mid(5);
    else if (command.arguments.value(0) == QStringLiteral("-e") &&
             command.arguments.value(1) == QStringLiteral("-v"))
        written << last + QStringLiteral(".thumb.jpg");
    return written;
}

void closePreviews() {
    AppInstance()->initSidebar();
    // An object given to deleteLater is destroyed only once this event reaches it. Sending it here
    // puts that work inside the timed span and ahead of the check for files left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

PreviewBench::PreviewBench(const QString& folder, const QString& documents)
    : m_folder(folder), m_documents(documents) {}

bool PreviewBench::prepare() {
    QDir().mkpath(m_folder);
    for (int index = 1; index <= kJpegs; ++index) {
        // The number is padded to two digits, photo-01 to photo-20, so sorting by name keeps the
        // number order.
        m_files << QDir(m_folder).filePath(
            QStringLiteral("photo-%1.jpg").arg(index, 2, 10, QLatin1Char('0')));
        if (!makeJpeg(m_files.last(), index))
            return false;
    }
    m_files << QDir(m_folder).filePath(QStringLiteral("photo-36mp.jpg"));
    if (!makeLargeJpeg(m_files.last()))
        return false;
    for (int index = 1; index <= kMovies; ++index) {
        m_files << QDir(m_folder).filePath(QStringLiteral("clip-%1.mp4").arg(index));
        if (!media_fixtures::makeMp4(m_files.last(), 10, {320, 240}))
            return false;
    }
    for (int index = 1; index <= kRawFiles; ++index) {
        m_files << QDir(m_folder).filePath(QStringLiteral("raw-%1.dng").arg(index));
        if (!tinydng::write(m_files.last()))
            return false;
    }
    // The main window's opening empties the file list, so the files come after it.
    Window1* window = Window1Instance();
    window->show();
    AppInstance()->theFiles = m_files;
    window->showFileList();
    m_files = AppInstance()->theFiles; // in the list's order
    return true;
}

bool PreviewBench::warmUp() {
    for (int row = 0; row < m_files.size(); ++row) {
        QList<PreviewTools::Command> ran;
        if (timePreview(row, ran) < 0)
            return false;
        // One entry is added per row, so a warm-up that stops early leaves the list too short for
        // run.
        m_commands << ran;
    }
    return leftNothing();
}

bool PreviewBench::run() {
    for (int row = 0; row < m_files.size(); ++row) {
        QList<PreviewTools::Command> ran;
        qint64 preview = 0;
        // Even rows time the preview first and odd rows the bare commands, so the side that finds
        // the file already in the disk cache changes from row to row.
        if (row % 2 == 0) {
            preview = timePreview(row, ran);
            m_bare += timeBare(row);
        } else {
            m_bare += timeBare(row);
            preview = timePreview(row, ran);
        }
        // After a failure the totals cover only part of the rows and the two sides may cover
        // different ones, so they are usable only when run returns true.
        if (preview < 0 || comparable(ran) != comparable(m_commands[row]) || !leftNothing())
            return false;
        m_preview += preview;
    }
    return true;
}

qint64 PreviewBench::timePreview(int row, QList<PreviewTools::Command>& ran) {
    // The observer holds a reference to the caller's list, so it is taken off again below, before
    // that list can go out of scope.
    PreviewTools::setObserver([&ran](const PreviewTools::Command& command) { ran << command; });
    QElapsedTimer timer;
    timer.start();
    Window1Instance()->showPreview(row);
    const winDrawer* preview = winDrawer::openPreviewOf(m_files[row]);
    // The result is kept as a plain bool before the previews are closed, because the pointer may
    // no longer be valid afterwards.
    const bool shown = preview && !preview->ExifData.isEmpty() && !preview->ImageWell1->isHidden();
    closePreviews();
    // Closing is part of the measured time, just as timeBare counts the deletion of the files its
    // commands wrote.
    const qint64 elapsed = timer.nsecsElapsed();
    PreviewTools::setObserver(nullptr);
    if (!shown)
        std::fprintf(stderr, "kestrola_bench: no preview with a thumbnail for %s\n",
                     qPrintable(m_files[row]));
    return shown ? elapsed : -1;
}

// ExifTool's tag dump and the preview's own thumbnail commands, each started straight with QProcess;
// what they write is deleted again, as the preview deletes its thumbnail.
qint64 PreviewBench::timeBare(int row) {
    QElapsedTimer timer;
    timer.start();
    // The tag dump is put in front by hand, since the recorded commands added next are those of
    // the thumbnail tools.
    QList<PreviewTools::Command> commands{{AppInstance()->pathToExiftool,
                                           {QStringLiteral("-S"), QStringLiteral("-g0"), m_files[row]},
                                           QString()}};
    commands += m_commands[row];
    for (const PreviewTools::Command& command : commands) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (!command.outputFile.isEmpty())
            process.setStandardOutputFile(command.outputFile);
        process.start(platform::Shell::programFromStoredPath(command.program), command.arguments);
        process.waitForFinished(-1);
        process.readAll();
        for (const QString& written : writtenBy(command))
            QFile::remove(written);
    }
    return timer.nsecsElapsed();
}

bool PreviewBench::leftNothing() const {
    // Two places are searched: temporary thumbnails lie in the documents folder, while a side-car
    // such as raw-1.dng.thumb.jpg lies next to its raw file.
    return QDir(m_documents).entryList({QStringLiteral("kst-*")}, QDir::Files).isEmpty() &&
           QDir(m_folder).entryList({QStringLiteral("*.thumb.*")}, QDir::Files).isEmpty();
}

} // namespace bench
