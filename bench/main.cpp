// Times the batch engine over small JPEGs against a bare loop of the very same ExifTool commands.
// Usage: kestrola_bench [number of files, default 100]
//
// The two sides take turns file by file (the engine first on one file, the bare loop first on the
// next), each on a fresh copy of the same JPEG at the same path. Both sides so meet the same load
// of the machine; two whole passes one after the other would mostly measure how that load drifts.
#include "Comparison.h"
#include "SampleJpegs.h"

#include "app/App.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr double kAllowedRatio = 1.05;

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
    App app;

    const int count = fileCount(argc, argv);
    const QString source = root.path() + QStringLiteral("/source");
    const QStringList names = count > 0 ? bench::makeSampleJpegs(source, count) : QStringList();
    if (names.isEmpty())
        return fail("cannot make the sample JPEGs");

    bench::Comparison comparison(bench::typicalForm(), source, root.path() + QStringLiteral("/work"));
    comparison.warmUp(names.first());
    for (int index = 0; index < names.size(); ++index)
        if (!comparison.writeBoth(names[index], index % 2 == 0))
            return fail("ExifTool failed, or the engine and the bare loop wrote different files");
    if (!comparison.logMatches())
        return fail("the engine ran other commands than the bare loop");

    const qint64 engine = comparison.engineNanoseconds();
    const qint64 bare = comparison.bareNanoseconds();
    const double ratio = static_cast<double>(engine) / static_cast<double>(bare);
    std::printf("%d files: engine %.1f s, bare %.1f s, ratio %.3f\n", count, seconds(engine), seconds(bare),
                ratio);
    std::printf(ratio <= kAllowedRatio ? "within %.2f\n" : "over %.2f\n", kAllowedRatio);
    return 0;
}
