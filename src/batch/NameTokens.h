#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

// The "%" tokens of a name pattern, each naming the part of a date it reads: %y year, %m month, %d
// day, %h hour, %i minute, %s second, %x image number. The table gives each letter in lower case.
namespace batch {

enum class NamePart { Year, Month, Day, Hour, Minute, Second, ImageNumber };

struct NameToken {
    char16_t letter; // lower-case
    NamePart part;
    int fileDigits;   // the most digits read from a file name
    int folderDigits; // the most digits read from a folder name
    qint64 folderLow; // the range of a folder name's value
    qint64 folderHigh;
};

inline constexpr qint64 kNoNameLimit = std::numeric_limits<qint64>::max();

inline constexpr NameToken kNameTokens[] = {
    {u'y', NamePart::Year, 4, 4, 1800, 3000},
    {u'm', NamePart::Month, 2, 2, 1, 12},
    {u'd', NamePart::Day, 2, 2, 0, 31},
    {u'h', NamePart::Hour, 2, 2, 0, 23},
    {u'i', NamePart::Minute, 2, 2, 0, 59},
    {u's', NamePart::Second, 2, 2, 0, 59},
    {u'x', NamePart::ImageNumber, 6, 6, -kNoNameLimit, kNoNameLimit},
};

// The token of a part as the table writes it, such as "%y".
QString nameToken(NamePart part);

} // namespace batch
