/*
 * Reads dates and image numbers out of file and folder names by a pattern of % tokens, and turns a
 * reading into the run's current date. readFileName() and readFolderNames() both go through
 * readName(), whose rules differ: a file name's numbers are taken as found, a folder's must lie in
 * the token's range and make up a date. takeNameDate() then fills the gaps from the defaults and
 * updates RunDates, whose running date also decides whether a burst goes on.
 */
#include "batch/NameDates.h"

#include "batch/DateFieldChecks.h"
#include "batch/NameTokens.h"
#include "batch/PathParts.h"

#include <limits>

namespace batch {

namespace {

std::optional<NameToken> tokenOf(QChar letter) {
    if (letter.unicode() > 0x7f) // "İ" lower-cases to "i", yet is no token letter
        return std::nullopt;
    // The token is a copy, so the changed digit count below does not reach kNameTokens.
    for (NameToken token : kNameTokens) {
        if (letter.toLower() != QChar(token.letter))
            continue;
        if (letter == u'y') // the two-digit year of file names
            token.fileDigits = 2;
        return token;
    }
    return std::nullopt;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Skips to the next digit and reads at most maxDigits of them; 0 when there are none.
qint64 readNumber(const QString& name, qsizetype& position, int maxDigits) {
    // The position carries over from token to token, so separators in the name need no match in
    // the pattern: with four, two and two digits, "IMG_2023-05-12" and "IMG_20230512" both read as
    // 2023, 5 and 12.
    while (position < name.size() && !isAsciiDigit(name[position]))
        ++position;
    qint64 value = 0;
    for (int taken = 0; taken < maxDigits && position < name.size() && isAsciiDigit(name[position]); ++taken)
        value = value * 10 + (name[position++].unicode() - u'0');
    return value;
}

qsizetype startPosition(const QString& pattern) {
    if (pattern.startsWith(u'%'))
        return 0;
    // The number before the first % is a start counted from 1: 5 begins the search at index 4. A
    // value below 1 begins at the front.
    const qint64 start = readDateField(pattern.left(pattern.indexOf(u'%'))).value;
    return start >= 1 ? qsizetype(qMin<qint64>(start - 1, std::numeric_limits<qsizetype>::max())) : 0;
}

qint64 withCentury(qint64 year) {
    // 39 becomes 2039, 40 becomes 1940, and 100 or more stays. A file name without digits for its
    // year reads as 0 and so becomes 2000.
    if (year < 40)
        return 2000 + year;
    if (year < 100)
        return 1900 + year;
    return year;
}

qint64& partOf(NameReading& reading, NamePart part) {
    switch (part) {
    case NamePart::Year:
        return reading.parts.year;
    case NamePart::Month:
        return reading.parts.month;
    case NamePart::Day:
        return reading.parts.day;
    case NamePart::Hour:
        return reading.parts.hour;
    case NamePart::Minute:
        return reading.parts.minute;
    case NamePart::Second:
        return reading.parts.second;
    case NamePart::ImageNumber:
        break;
    }
    return reading.imageNumber;
}

bool isDatePart(NamePart part) {
    return part == NamePart::Year || part == NamePart::Month || part == NamePart::Day;
}

} // namespace

NameReading readName(const QString& name, const QString& pattern, NameRules rules) {
    NameReading reading;
    qsizetype position = startPosition(pattern);
    int datePartsFound = 0;
    bool refused = false;
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != u'%')
            continue;
        const std::optional<NameToken> token = tokenOf(pattern[i + 1]);
        if (!token)
            continue;
        const bool fileName = rules == NameRules::FileName;
        const qint64 value = readNumber(name, position, fileName ? token->fileDigits : token->folderDigits);
        if (fileName) {
            partOf(reading, token->part) = token->part == NamePart::Year ? withCentury(value) : value;
            continue;
        }
        if (value < token->folderLow || value > token->folderHigh) {
            // A time or image number out of range refuses the folder even after a complete date. A
            // date part out of range only ends the reading, and the count of date parts then
            // decides.
            refused = !isDatePart(token->part);
            break;
        }
        partOf(reading, token->part) = value;
        if (isDatePart(token->part))
            ++datePartsFound;
    }
    reading.accepted = rules == NameRules::FolderName && datePartsFound == 3 && !refused;
    return reading;
}

NameReading readFileName(const QString& path, const QString& pattern) {
    // The digits of an extension (".mp4", ".cr2") are no part of a date or an image number.
    return readName(splitFileName(fileNameOf(path).trimmed()).stem, pattern, NameRules::FileName);
}

std::optional<NameReading> readFolderNames(const QString& path, const QString& pattern) {
    QStringList folders = path.split(u'/');
    folders.removeLast(); // the file's own name
    // The innermost folder is tried first, so a dated subfolder wins over a dated folder around
    // it.
    for (qsizetype i = folders.size() - 1; i >= 0; --i) {
        const NameReading reading = readName(folders[i], pattern, NameRules::FolderName);
        if (reading.accepted)
            return reading;
    }
    return std::nullopt;
}

bool takeNameDate(RunDates& dates, const NameReading& reading, const NameDefaults& defaults) {
    localdates::DateParts parts = reading.parts;
    const bool sameDay = dates.runningDate && dates.runningDate->date().year() == parts.year &&
                         dates.runningDate->date().month() == parts.month &&
                         dates.runningDate->date().day() == parts.day;
    // With a burst step, a name of the running date's day leaves the running date and burst number
    // as they are, instead of starting again at the name's own time. The day is compared before
    // its default is filled in, so a name without a day starts anew.
    if (!sameDay || dates.burstStep == 0) {
        qint64 imageNumber = reading.imageNumber;
        if (parts.day == 0)
            parts.day = defaults.day != 0 ? defaults.day : 1;
        // Midnight cannot be told from a missing time, as both read as three zeros; either way the
        // default time applies, and its subSecond replaces the image number.
        if (parts.hour == 0 && parts.minute == 0 && parts.second == 0) {
            parts.hour = defaults.hour;
            parts.minute = defaults.minute;
            parts.second = defaults.second;
            imageNumber = defaults.subSecond;
        }
        const std::optional<QDateTime> made = localdates::localDateTime(parts);
        // Parts that form no date, such as month 0 or 31 April, end here before anything in dates
        // has changed.
        if (!made)
            return false;
        dates.runningDate = made;
        dates.burstNumber = imageNumber;
    }
    // The text comes from the running date, not from the parts, so it shows a time moved out of a
    // clock change, or the kept date of a burst.
    dates.dateText = localdates::exiftoolText(*dates.runningDate);
    dates.isStatic = 0;
    return true;
}

} // namespace batch
