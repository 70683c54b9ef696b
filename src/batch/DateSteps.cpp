#include "batch/DateSteps.h"

#include "batch/DateFieldChecks.h"
#include "batch/FileDates.h"
#include "batch/LocalDates.h"
#include "batch/NameDates.h"
#include "batch/SidecarJson.h"
#include "batch/SidecarName.h"

#include <QFileInfo>

namespace batch {

namespace {

NameDefaults nameDefaults(const BatchForm& form) {
    return {readDateField(form.EditDay).value, readDateField(form.EditHour).value,
            readDateField(form.EditMinute).value, readDateField(form.EditSecond).value,
            readDateField(form.EditSubSecond).value};
}

// A tag's value as the file's date: ExifTool's date form, whatever followed the seconds dropped.
QString tagDateText(QString value) {
    value.replace(u'-', u':');
    const auto parts = localdates::partsOfExiftoolText(value);
    return parts ? localdates::exiftoolText(*parts) : QString();
}

} // namespace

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
    m_fileHasDate = true;
    m_sidecarMoment.reset();
    switch (m_source) {
    case DateSourceChoice::BirthTime:
    case DateSourceChoice::ModifyTime: {
        const QFileInfo info(entry);
        m_dates.dateText = fileSystemDateText(m_source == DateSourceChoice::BirthTime ? info.birthTime()
                                                                                      : info.lastModified());
        m_dates.burstNumber = 0;
        m_dates.isStatic = 0;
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
    case DateSourceChoice::Tag: {
        // A file that lacks the tag ("0") gets no date, as one whose tag holds no date.
        const QString value = readTag(form.EditEXIFdate);
        const QString dateText = value == QStringLiteral("0") ? QString() : tagDateText(value);
        m_fileHasDate = !dateText.isEmpty();
        if (!m_fileHasDate)
            return false;
        m_dates.dateText = dateText;
        m_dates.burstNumber = 0;
        m_dates.isStatic = 0;
        return true;
    }
    case DateSourceChoice::JsonSidecar:
        return takeSidecarDate(entry, file);
    default:
        return false;
    }
}

bool DateSteps::takeSidecarDate(const QString& entry, FileArguments& file) {
    m_dates.isStatic = 0;
    m_dates.dateText.clear();
    const QString path = sidecarPath(entry);
    const std::optional<Sidecar> sidecar = path.isEmpty() ? std::nullopt : readSidecar(path);
    if (!sidecar)
        return true;
    file.sidecarCaptionArgs = sidecarCaptionArguments(sidecar->description);
    if (sidecar->timestamp != 0)
        m_dates.dateText = localdates::utcText(sidecar->timestamp);
    if (!m_dates.dateText.isEmpty()) {
        // The clock text is UTC's, and says so to every tag that holds an offset.
        m_dates.dateText += QStringLiteral("+00:00");
        m_sidecarMoment = sidecar->timestamp;
    }
    if (sidecar->hasGeodata)
        file.sidecarPosition = sidecarPosition(*sidecar);
    return true;
}

void DateSteps::addArguments(const BatchForm& form, bool movie, FileArguments& file) {
    addDateAndBurstArguments(m_dates, m_fileHasDate, form.CheckBoxCreateDate, movie, file);
}

void DateSteps::noteWritten(qsizetype index, const QStringList& dateArgs) {
    m_shifted.insert(index, shiftedDateTags(dateArgs));
    if (m_sidecarMoment && !dateArgs.isEmpty())
        m_sidecarMoments.insert(index, *m_sidecarMoment);
}

void DateSteps::noteSameFile(qsizetype index, qsizetype earlier) {
    m_shifted.insert(index, m_shifted.value(earlier));
    if (m_sidecarMoments.contains(earlier))
        m_sidecarMoments.insert(index, m_sidecarMoments.value(earlier));
}

std::optional<QDateTime> DateSteps::fileDate(qsizetype index, const QStringList& items, qint64 shift) const {
    if (m_sidecarMoments.contains(index))
        return sidecarFileDate(items, m_sidecarMoments.value(index));
    return fileDateFromTags(items, shift);
}

} // namespace batch
