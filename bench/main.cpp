// Times batch runs through the main window (offscreen, a click on Process) against a bare loop of
// the very same ExifTool commands, and how long the window went without a paint meanwhile.
// Usage: kestrola_bench [number of files, default 100]   (JPEGs written with a caption and more)
//        kestrola_bench dates [number, default 100]      (DNGs given their date as the file date)
//        kestrola_bench preview    (previews of 21 JPEGs, 5 MP4s and 5 DNGs against their bare commands)
//        kestrola_bench footprint  (Kestrola's idle memory and time to a painted window against a
//                                   minimal Qt Widgets program's)
//
// Within a run the two sides take turns ExifTool run by ExifTool run, the bare loop on twin copies of
// the files: both so meet the same load of the machine, which two whole runs one after the other
// would not.
#include "BatchBench.h"
#include "FootprintBench.h"
#include "PreviewBench.h"
#include "Printing.h"

#include "app/App.h"
#include "mainwindow/WindowRegistration.h"
#include "texts/MediaFileTypes.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using bench::fail;
using bench::seconds;

constexpr double kAllowedPreviewRatio = 1.20;

QString mode(int argc, char** argv) {
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
}

// The number of files: the last argument when it is one, else 100.
int fileCount(int argc, char** argv) {
    bool isNumber = false;
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]).toInt(&isNumber) : 0;
    return isNumber ? count : 100;
}

void report(const char* what, int count, qint64 measured, qint64 bare, double allowed) {
    const double ratio = static_cast<double>(measured) / static_cast<double>(bare);
    std::printf("%d files: %s %.1f s, bare %.1f s, ratio %.3f\n", count, what, seconds(measured),
                seconds(bare), ratio);
    std::printf(ratio <= allowed ? "within %.2f\n" : "over %.2f\n", allowed);
}
// Previews with the tools the program finds (ExifTool, ffmpeg and the raw converter it prefers), as
// the program opens them from its file list.
int runPreviews(App& app, const QString& root) {
    MediaFileTypes::build();
    app.GetPathExiftool(QString());
    app.GetPathFfmpeg(QString());
    app.GetPathLibraw(QString());
    if (app.pathToExiftool.isEmpty() || app.pathToffmpeg.isEmpty() || app.pathTodcraw.isEmpty())
        return fail("ExifTool, ffmpeg or a raw converter is missing");
    const QString documents = root + QStringLiteral("/documents");
    QDir().mkpath(documents);
    app.pathToTemp = documents + u'/';

    bench::PreviewBench bench(root + QStringLiteral("/previews"), documents);
    if (!bench.prepare())
        return fail("cannot make the sample files");
    if (!bench.warmUp())
        return fail("a preview showed no thumbnail or left a file behind");
    if (!bench.run())
        return fail("a preview ran other commands than before, or left a file behind");
    std::printf("raw converter: %s\n", qPrintable(app.pathTodcraw));
    report("previews", bench.fileCount(), bench.previewNanoseconds(), bench.bareNanoseconds(),
           kAllowedPreviewRatio);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    if (!root.isValid())
        return fail("cannot create a temporary folder");
    // The run log goes to this private preferences folder, not the user's.
    qputenv("XDG_CONFIG_HOME", (root.path() + QStringLiteral("/config")).toUtf8());
    QApplication application(argc, argv);
    if (mode(argc, argv) == QStringLiteral("footprint"))
        return bench::benchFootprint(root.path());
    registerWindows();
    App app;
    if (mode(argc, argv) == QStringLiteral("preview"))
        return runPreviews(app, root.path());

    MediaFileTypes::build();
    const auto kind =
        mode(argc, argv) == QStringLiteral("dates") ? bench::BatchKind::FileDates : bench::BatchKind::Writes;
    return bench::benchBatch(kind, fileCount(argc, argv), root.path());
}
