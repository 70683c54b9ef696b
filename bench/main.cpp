// Times the batch engine over small JPEGs against a bare loop of the very same ExifTool commands.
// Usage: kestrola_bench [number of files, default 100]
//        kestrola_bench preview    (previews of 21 JPEGs, 5 MP4s and 5 DNGs against their bare commands)
//
// The two sides take turns file by file (the engine first on one file, the bare loop first on the
// next), each on a fresh copy of the same JPEG at the same path. Both sides so meet the same load
// of the machine; two whole passes one after the other would mostly measure how that load drifts.
#include "Comparison.h"
#include "PreviewBench.h"
#include "SampleJpegs.h"

#include "app/App.h"
#include "mainwindow/WindowRegistration.h"
#include "texts/MediaFileTypes.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr double kAllowedRatio = 1.05;
constexpr double kAllowedPreviewRatio = 1.20;

int fail(const char* what) {
    std::fprintf(stderr, "kestrola_bench: %s\n", what);
    return 1;
}

double seconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e9;
}

int fileCount(int argc, char** argv) {
    return argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
}

bool previewMode(int argc, char** argv) {
    return argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("preview");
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
    registerWindows();
    App app;
    if (previewMode(argc, argv))
        return runPreviews(app, root.path());

    const int count = fileCount(argc, argv);
    const QString source = root.path() + QStringLiteral("/source");
    const QStringList names = count > 0 ? bench::makeSampleJpegs(source, count) : QStringList();
    if (names.isEmpty())
        return fail("cannot make the sample JPEGs");

    bench::Comparison comparison(bench::typicalForm(), source, root.path() + QStringLiteral("/work"));
    comparison.prepare(names);
    comparison.warmUp(names.first());
    for (int index = 0; index < names.size(); ++index)
        if (!comparison.writeBoth(names[index], index % 2 == 0))
            return fail("ExifTool failed, or the engine and the bare loop wrote different files");
    if (!comparison.logMatches())
        return fail("the engine ran other commands than the bare loop");

    const qint64 engine = comparison.engineNanoseconds();
    const qint64 bare = comparison.bareNanoseconds();
    report("engine", count, engine, bare, kAllowedRatio);
    return 0;
}
