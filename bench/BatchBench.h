#pragma once

#include <QString>

namespace bench {

// The batch runs the benchmark times through the main window.
enum class BatchKind {
    Writes,    // JPEGs given a caption beyond ASCII, an artist, a copyright, keywords and a position
    FileDates, // DNGs given their date taken as the file's modification date, nothing written
};

// Makes `count` sample files under root and records which ExifTool commands a run through the
// window makes. Then times a run through the window against a bare loop of those commands (only the
// writes for BatchKind::Writes, every command for BatchKind::FileDates), the two taking turns ExifTool
// run by ExifTool run, and watches the paints of one more run through the window alone. Prints the
// times, their ratio, the ExifTool runs per file and the longest stretch without a paint. 1 when
// something failed to run, else 0.
int benchBatch(BatchKind kind, int count, const QString& root);

} // namespace bench
