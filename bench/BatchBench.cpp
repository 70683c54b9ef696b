/*
 * Fills the main window's form for one of two kinds of batch, makes the sample files and drives a
 * Comparison through three passes: recording, timing and paint watching. The order matters:
 * recording supplies the commands that the timed pass replays, and the timed pass supplies the
 * file contents that the last pass compares with. The figures are printed once all three passes
 * succeed. Going over a limit changes the printed word, not the return value.
 */
#include "BatchBench.h"

#include "Comparison.h"
#include "Printing.h"
#include "SampleFiles.h"
#include "WindowRun.h"

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/ChoiceBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

namespace bench {

namespace {

constexpr double kAllowedRatio = 1.03;
constexpr qint64 kAllowedGapMilliseconds = 250;
// The double quotes are part of the value: this is the stored form of a path, which BareRun turns
// into a program name before it starts anything.
const QString kExiftool = QStringLiteral("\"/usr/bin/exiftool\"");

// Only the boxes a scenario asks for are ticked; writes go into the files themselves.
void tickOnly(Window1& window, const QList<QCheckBox*>& ticked) {
    for (QCheckBox* box : {window.CheckBoxOverwrite, window.CheckBoxPreserve, window.CheckBoxAutoFill,
                           window.CheckBoxAutoFill1, window.CheckBoxRename, window.CheckBoxCreateDateFile,
                           window.CheckBoxModifyDateFile, window.CheckBoxCreateDate})
        box->setChecked(ticked.contains(box));
}

void fillWrites(Window1& window) {
    tickOnly(window, {window.CheckBoxOverwrite});
    window.EditCaption->setText(QStringLiteral("Zora u luci, ribarski brodovi se vraćaju"));
    window.EditArtist->setCurrentText(QStringLiteral("Ana Kovač"));
    window.EditCopyright->setCurrentText(QStringLiteral("© 2024 Ana Kovač"));
    window.EditKeyword->setPlainText(QStringLiteral("harbour, boats, dawn, sea, Croatia"));
    window.GeoLatitude->setText(QStringLiteral("43.508133"));
    window.GeoLongitude->setText(QStringLiteral("16.440193"));
    window.GeoElevation->setText(QStringLiteral("4"));
}

void fillFileDates(Window1& window) {
    tickOnly(window, {window.CheckBoxOverwrite, window.CheckBoxModifyDateFile});
}

QStringList sampleFiles(BatchKind kind, const QString& folder, int count) {
    // A count of zero or less gives an empty list, which benchBatch turns into a failure, so
    // report never divides by zero files.
    if (count <= 0)
        return {};
    return kind == BatchKind::Writes ? makeSampleJpegs(folder, count)
                                     : makeSampleDngs(folder, count, kExiftool);
}

void report(const Comparison& comparison, qsizetype files, qint64 longestGap) {
    std::printf("%lld files: %lld ExifTool runs through the window (%.2f per file), %lld of them writes\n",
                qlonglong(files), qlonglong(comparison.toolRuns()),
                double(comparison.toolRuns()) / double(files), qlonglong(comparison.writes()));
    // Above 1 the window took longer: 10.2 s against 10.0 s gives 1.020, within the limit, while
    // 10.4 s gives 1.040, over it.
    const double ratio = double(comparison.windowNanoseconds()) / double(comparison.bareNanoseconds());
    std::printf("window %.1f s, bare %.1f s, ratio %.3f\n", seconds(comparison.windowNanoseconds()),
                seconds(comparison.bareNanoseconds()), ratio);
    std::printf(ratio <= kAllowedRatio ? "within %.2f\n" : "over %.2f\n", kAllowedRatio);
    std::printf("longest stretch without a paint: %.3f s (%s %.2f s)\n", double(longestGap) / 1000.0,
                longestGap <= kAllowedGapMilliseconds ? "within" : "over",
                double(kAllowedGapMilliseconds) / 1000.0);
}

} // namespace

int benchBatch(BatchKind kind, int count, const QString& root) {
    App& app = *AppInstance();
    app.Preferences(PreferencesAction::Read); // the default order of date tags
    const QString source = root + QStringLiteral("/source");
    const QStringList names = sampleFiles(kind, source, count);
    if (names.isEmpty())
        return fail("cannot make the sample files");

    WindowRun window(kind == BatchKind::Writes ? fillWrites : fillFileDates);
    Comparison comparison(window, kExiftool, source, root + QStringLiteral("/work"),
                          root + QStringLiteral("/bare"), names);
    // A date run writes nothing into the files, so a bare loop of writes alone would have no
    // command to time there and the ratio no divisor.
    const auto bare =
        kind == BatchKind::Writes ? Comparison::BareCommands::Writes : Comparison::BareCommands::All;
    if (!comparison.record(root + QStringLiteral("/recorder"), bare))
        return fail("the run through the window made no ExifTool run, or others than it logged");
    // The untimed recording run also warmed the disk cache for both sides.
    if (!comparison.timeTogether())
        return fail(
            "ExifTool failed, or the window and the bare loop ran other commands or wrote other files");
    if (!comparison.watchPaints())
        return fail("a run through the window ran other commands or wrote other files than before");
    // The gap is read after the pass in which no bare command holds up the window between its
    // ExifTool runs.
    report(comparison, names.size(), window.longestGap());
    return 0;
}

} // namespace bench
