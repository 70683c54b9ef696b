#include "batch/NameDates.h"

#include "batch/DateFieldChecks.h"
#include "batch/PathParts.h"

#include <limits>

namespace batch {

namespace {

enum class Part { Year, Month, Day, Hour, Minute, Second, ImageNumber };

constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();

struct Token {
    char16_t letter; // lower-case
    Part part;
    int fileDigits;
    int folderDigits;
    qint64 folderLow; // a folder name's value in range
    qint64 folderHigh;
};

constexpr Token kTokens[] = {
    {u'y', Part::Year, 4, 4, 1800, 3000},
    {u'm', Part::Month, 2, 2, 1, 12},
    {u'd', Part::Day, 2, 2, 0, 31},
    {u'h', Part::Hour, 2, 2, 0, 23},
    {u'i', Part::Minute, 2, 2, 0, 59},
    {u's', Part::Second, 2, 2, 0, 59},
    {u'x', Part::ImageNumber, 6, 6, -kNoLimit, kNoLimit},
};

std::optional<Token> tokenOf(QChar letter) {
    if (letter.unicode() > 0x7f) // "İ" lower-cases to "i", yet is no token letter
        return std::nullopt;
    for (Token token : kTokens) {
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
    const qint64 start = readDateField(pattern.left(pattern.indexOf(u'%'))).value;
    return start >= 1 ? qsizetype(qMin<qint64>(start - 1, std::numeric_limits<qsizetype>::max())) : 0;
}

qint64 withCentury(qint64 year) {
    if (year < 40)
        return 2000 + year;
    if (year < 100)
        return 1900 + year;
    return year;
}

qint64& partOf(NameReading& reading, Part part) {
    switch (part) {
    case Part::Year:
        return reading.parts.year;
    case Part::Month:
        return reading.parts.month;
    case Part::Day:
        return reading.parts.day;
    case Part::Hour:
        return reading.parts.hour;
    case Part::Minute:
        return reading.parts.minute;
    case Part::Second:
        return reading.parts.second;
    case Part::ImageNumber:
        break;
    }
    return reading.imageNumber;
}

bool isDatePart(Part part) {
    return part == Part::Year || part == Part::Month || part == Part::Day;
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
        const std::optional<Token> token = tokenOf(pattern[i + 1]);
        if (!token)
            continue;
        const bool fileName = rules == NameRules::FileName;
        const qint64 value = readNumber(name, position, fileName ? token->fileDigits : token->folderDigits);
        if (fileName) {
            partOf(reading, token->part) = token->part == Part::Year ? withCentury(value) : value;
            continue;
        }
        if (value < token->folderLow || value > token->folderHigh) {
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
    return readName(fileNameOf(path).trimmed(), pattern, NameRules::FileName);
}

std::optional<NameReading> readFolderNames(const QString& path, const QString& pattern) {
    QStringList folders = path.split(u'/');
    folders.removeLast(); // the file's own name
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
    if (!sameDay || dates.burstStep == 0) {
        qint64 imageNumber = reading.imageNumber;
        if (parts.day == 0)
            parts.day = defaults.day != 0 ? defaults.day : 1;
        if (parts.hour == 0 && parts.minute == 0 && parts.second == 0) {
            parts.hour = defaults.hour;
            parts.minute = defaults.minute;
            parts.second = defaults.second;
            imageNumber = defaults.subSecond;
        }
        const std::optional<QDateTime> made = localdates::localDateTime(parts);
        if (!made)
            return false;
        dates.runningDate = made;
        dates.burstNumber = imageNumber;
    }
    dates.dateText = localdates::exiftoolText(*dates.runningDate);
    dates.isStatic = 0;
    return true;
}

} // namespace batch
