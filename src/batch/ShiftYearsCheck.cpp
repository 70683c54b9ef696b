#include "batch/ShiftYearsCheck.h"

#include "batch/ExiftoolJsonRead.h"
#include "batch/ShiftYears.h"
#include "texts/AppTexts.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonObject>

namespace batch {

namespace {

// The files named one by one; a message over thousands of files stays readable.
constexpr qsizetype kFilesNamed = 5;

// The read tags of each file, by the path that ExifTool was given.
QHash<QString, QJsonObject> readDates(const QString& exiftool, platform::Shell& shell,
                                      const QStringList& paths, const QStringList& tags) {
    const QStringList arguments{QStringLiteral("-j"), QStringLiteral("-G0:1"), QStringLiteral("-a"),
                                QStringLiteral("-api"), QStringLiteral("largefilesupport=1")};
    return readJsonOfFiles(shell, exiftool, arguments + tags + paths);
}

// The problem line of each file of the group whose shifted date leaves the years 1 to 9999.
QStringList linesOfGroup(const QString& exiftool, platform::Shell& shell, const QList<ShiftedFile>& group) {
    QList<QList<shiftyears::ShiftedTag>> shifted;
    QStringList paths;
    QList<shiftyears::ShiftedTag> allTags;
    for (const ShiftedFile& file : group) {
        shifted << shiftyears::shiftedTagsOf(file.dateArgs);
        paths << file.path;
        allTags << shifted.last();
    }
    const QStringList tagArguments = shiftyears::readArgumentsOf(allTags);
    if (tagArguments.isEmpty())
        return {};
    const QHash<QString, QJsonObject> read = readDates(exiftool, shell, paths, tagArguments);
    QStringList lines;
    for (qsizetype index = 0; index < group.size(); ++index) {
        const auto outside = shiftyears::firstDateOutsideYears(read.value(paths[index]), shifted[index]);
        if (outside)
            lines << AppTexts::ltCheckShiftYears() + QStringLiteral(" : ") +
                         QFileInfo(paths[index]).fileName() + u' ' + outside->tag + u' ' + outside->shifted;
    }
    return lines;
}

} // namespace

void checkShiftedYears(const QString& exiftool, platform::Shell& shell, const QList<ShiftedFile>& files,
                       QString& messages) {
    QStringList lines;
    for (qsizetype first = 0; first < files.size(); first += kFilesPerExiftoolRead)
        lines << linesOfGroup(exiftool, shell, files.mid(first, kFilesPerExiftoolRead));
    for (const QString& line : lines.mid(0, kFilesNamed))
        messages += line + u'\r';
    if (lines.size() > kFilesNamed)
        messages += AppTexts::ltCheckShiftYearsMore().arg(lines.size() - kFilesNamed) + u'\r';
}

} // namespace batch
