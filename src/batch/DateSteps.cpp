/*
 * Finds the date each file of a run gets, from the form's fields, the file system, a name, a tag
 * or a JSON sidecar, and remembers what was written. check comes first and resets the run's dates;
 * then, for each file, takeFileDate puts that file's date into m_dates and addArguments turns it
 * into arguments. Both share m_fileHasDate, so their order counts. noteWritten and noteSameFile
 * record the outcome by file index, and fileDate answers from that record before it turns to the
 * tags read earlier.
 */
#include "batch/DateSteps.h"

#include "batch/DateFieldChecks.h"
#include "batch/FileDates.h"
#include "batch/LocalDates.h"
#include "batch/MomentTexts.h"
#include "batch/NameDates.h"
#include "batch/SidecarJson.h"
#include "batch/SidecarName.h"

#include <QFileInfo>

namespace batch {

namespace {

// Reads the form's texts anew, so an empty field gives 0 here.
NameDefaults nameDefaults(const BatchForm& form) {
    return {readDateField(form.EditDay).value, readDateField(form.EditHour).value,
            readDateField(form.EditMinute).value, readDateField(form.EditSecond).value,
            readDateField(form.EditSubSecond).value};
}

// A tag's date as the moment it names: its clock text (whatever followed the seconds dropped) at the
// offset the file states for it, else in local time; none when the value is no date.
std::optional<QDateTime> tagMoment(const TagReading& reading) {
    if (reading.value == QStringLiteral("0"))
        return std::nullopt; // the file lacks the tag
    // Dates written with dashes are accepted too: "2024-02-29" is parsed as "2024:02:29". The
    // replacement works on a copy, leaving the reading as it was.
    const auto parts = localdates::partsOfExiftoolText(QString(reading.value).replace(u'-', u':'));
    if (!parts)
        return std::nullopt;
    if (reading.statedOffset)
        return moments::atOffset(*parts, *reading.statedOffset);
    return localdates::localDateTime(*parts);
}

} // namespace

// Dates are built only while the message text is empty, and that includes messages already in it
// when the call began.
void DateSteps::check(BatchForm& form, QString& checkMessages) {
    m_source = form.useDate;
    m_dates = {};
    m_dates.isStatic = form.isStatic;
    if (m_source == DateSourceChoice::DateFields) {
        const DateRows rows = checkDateRows(form, form.isStatic == 0, checkMessages);
        if (checkMessages.isEmpty())
            m_dates = datesFromRows(rows, form.isStatic);
    } else if (m_source == DateSourceChoice::FileName || m_source == DateSourceChoice::FolderNames) {
        const DateRows rows = checkNameSourceFields(form, checkMessages);
        m_dates.burstStep = rows.burstStep;
        if (checkMessages.isEmpty())
            m_dates.intervalSeconds = intervalSecondsOf(rows);
    } else if (m_source == DateSourceChoice::Tag) {
        checkExifDateField(form.EditEXIFdate, checkMessages);
    }
}

bool DateSteps::takeFileDate(const BatchForm& form, const QString& entry, const TagReader& readTag,
                             FileArguments& file) {
    // True unless a name or tag turns out to hold no date. With the form's date fields it stays
    // true although the result is false: the file then uses the date or shift that m_dates carries
    // through the run.
    m_fileHasDate = true;
    switch (m_source) {
    case DateSourceChoice::BirthTime:
    case DateSourceChoice::ModifyTime: {
        const QFileInfo info(entry);
        setDate(fileSystemMoment(m_source == DateSourceChoice::BirthTime ? info.birthTime()
                                                                         : info.lastModified()));
        // check left the burst step at 0 for this source, so with the number at 0 too
        // burstArguments gives nothing.
        m_dates.burstNumber = 0;
        return true;
    }
    case DateSourceChoice::FileName:
    case DateSourceChoice::FolderNames: {
        const QString pattern = form.EditFilenamePattern.trimmed();
        const std::optional<NameReading> reading = m_source == DateSourceChoice::FileName
                                                       ? std::optional(readFileName(entry, pattern))
                                                       : readFolderNames(entry, pattern);
        // No folder holds a date: the file gets no date, as a file name without one.
        m_fileHasDate = reading && takeNameDate(m_dates, *reading, nameDefaults(form));
        return m_fileHasDate;
    }
    case DateSourceChoice::Tag:
        return takeTagDate(form.EditEXIFdate, readTag);
    case DateSourceChoice::JsonSidecar:
        return takeSidecarDate(entry, file);
    default:
        return false;
    }
}

// Without a moment the text is emptied as well, which keeps the previous file's date from reaching
// this one. isStatic becomes 0 because addDateAndBurstArguments would otherwise take the text for
// a shift.
void DateSteps::setDate(const std::optional<QDateTime>& moment) {
    m_dates.runningDate = moment;
    m_dates.dateText = moment ? localdates::exiftoolText(*moment) : QString();
    m_dates.isStatic = 0;
}

// A file that lacks the tag gets no date, as one whose tag holds no date.
bool DateSteps::takeTagDate(const QString& tagName, const TagReader& readTag) {
    const std::optional<QDateTime> moment = tagMoment(readTag(tagName));
    m_fileHasDate = moment.has_value();
    if (!m_fileHasDate)
        return false;
    // Reached only with a date; a file without one leaves m_dates untouched and is held back by
    // m_fileHasDate.
    setDate(moment);
    m_dates.burstNumber = 0;
    return true;
}

// The result is true even without a sidecar or a timestamp. The date cleared at the start then
// yields no date arguments, while caption and position are still taken from a sidecar that has
// them.
bool DateSteps::takeSidecarDate(const QString& entry, FileArguments& file) {
    setDate(std::nullopt);
    const QString path = sidecarPath(entry);
    const std::optional<Sidecar> sidecar = path.isEmpty() ? std::nullopt : readSidecar(path);
    if (!sidecar)
        return true;
    file.sidecarCaptionArgs = sidecarCaptionArguments(sidecar->description);
    // The moment, in UTC whatever the computer's zone.
    if (sidecar->timestamp != 0 && !localdates::utcText(sidecar->timestamp).isEmpty())
        setDate(QDateTime::fromSecsSinceEpoch(sidecar->timestamp, Qt::UTC));
    if (sidecar->hasGeodata)
        file.sidecarPosition = sidecarPosition(*sidecar);
    return true;
}

// Call it once per file and after takeFileDate: it moves a stepping date and the burst number on
// to the next file.
void DateSteps::addArguments(const BatchForm& form, bool movie, FileArguments& file) {
    addDateAndBurstArguments(m_dates, m_fileHasDate, form.CheckBoxCreateDate, movie, file);
}

// A shift comes without a moment, so it is recorded by its tags alone; a date that was set also
// keeps its moment for fileDate.
void DateSteps::noteWritten(qsizetype index, const QStringList& dateArgs,
                            const std::optional<QDateTime>& moment) {
    m_shifted.insert(index, shiftedDateTags(dateArgs));
    if (moment && !dateArgs.isEmpty())
        m_written.insert(index, WrittenDate{*moment, setDateTags(dateArgs)});
}

void DateSteps::noteSameFile(qsizetype index, qsizetype earlier) {
    m_shifted.insert(index, m_shifted.value(earlier));
    // Copied only if present, because an empty entry would be a record of a date that nobody
    // wrote.
    if (m_written.contains(earlier))
        m_written.insert(index, m_written.value(earlier));
}

std::optional<QDateTime> DateSteps::fileDate(qsizetype index, const QStringList& items,
                                             const QString& dateTag, qint64 shift) const {
    // The recorded tags are lower-cased, hence toLower. A tag that was not set, such as a movie
    // header date left alone, falls through to the file's own tags and the given shift.
    const auto written = m_written.constFind(index);
    if (written != m_written.cend() && written->tags.contains(dateTag.toLower()))
        return writtenFileDate(items, written->moment);
    return fileDateFromTags(items, shift);
}

} // namespace batch
