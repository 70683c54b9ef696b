#pragma once

#include <QHash>
#include <QString>
#include <filesystem>
#include <optional>

namespace batch {

// The modification times that the listed files had before the run wrote them, by list index (a
// rename keeps the index). ExifTool's write sets a file's time to now unless told to preserve it,
// so the passes after the writes take the file's own date from here.
class FileTimesBeforeRun {
  public:
    // Notes the time of the file at the list index; a time that cannot be read is not noted.
    void note(qsizetype index, const QString& path);
    // The entry at the list index names the file of the earlier entry, which the run wrote already.
    void noteSameFile(qsizetype index, qsizetype earlier);
    std::optional<std::filesystem::file_time_type> at(qsizetype index) const;

  private:
    QHash<qsizetype, std::filesystem::file_time_type> m_times;
};

} // namespace batch
