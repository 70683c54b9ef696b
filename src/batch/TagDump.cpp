#include "batch/TagDump.h"

#include "batch/MomentTexts.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace tagdump {

namespace {

constexpr int kResultItems = 8;
constexpr int kNumberPlaces = 8;
constexpr int kDatePlaces = 7;

// Year, month and day (or hour, minute and second): the first three colon-separated fields, or
// nothing when there are fewer.
std::optional<QStringList> firstThreeFields(const QString& word) {
    const QStringList fields = word.split(u':');
    if (fields.size() < 3)
        return std::nullopt;
    return fields.mid(0, 3);
}

// The tag name of a search-order entry such as "0-DateTimeOriginal"; empty for "7-".
QString entryValue(const QString& entry) {
    return entry.size() > 2 ? entry.mid(2) : QString();
}

int leadingNumber(const QString& text) {
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit() && digits < 9)
        ++digits;
    return digits == 0 ? 0 : text.left(digits).toInt();
}

// For each place of the search order, the last line of the dump that carries its tag.
QStringList lastLinePerPlace(const QStringList& lines, const QStringList& order, int places) {
    QStringList chosen(places);
    const int used = std::min<int>(places, order.size());
    for (const QString& line : lines)
        for (int place = 0; place < used; ++place) {
            const QString tag = entryValue(order[place]);
            if (!tag.isEmpty() && lineHasTag(line, tag))
                chosen[place] = line;
        }
    return chosen;
}

std::optional<QString> namedTagDate(const QString& line) {
    const QStringList words = line.split(u' ');
    const auto date = firstThreeFields(words.value(1));
    if (!date)
        return std::nullopt;
    QString value = (*date)[0].trimmed() + u':' + (*date)[1] + u':' + (*date)[2];
    if (words.size() != 3)
        return value + QStringLiteral(" 12:00:00");
    const auto time = firstThreeFields(words[2]);
    if (!time)
        return std::nullopt;
    return value + u' ' + time->join(u':');
}

// The index of the line whose date the tag reader takes for the tag name.
std::optional<qsizetype> namedTagLine(const QStringList& lines, const QString& tagName) {
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (lineHasTag(line, tagName) && line.contains(u' ') && namedTagDate(line))
            return index;
    }
    return std::nullopt;
}

QString readNamedTag(const QStringList& lines, const QString& tagName) {
    const std::optional<qsizetype> index = namedTagLine(lines, tagName);
    return index ? *namedTagDate(lines[*index]) : QStringLiteral("0");
}

bool isGroupHeading(const QString& line) {
    return line.startsWith(QStringLiteral("---- "));
}

// The EXIF tag that states the offset of an EXIF date; empty for any other tag.
QString exifOffsetTagOf(const QString& dateTag) {
    static const QList<std::pair<QString, QString>> offsetTags{
        {QStringLiteral("DateTimeOriginal"), QStringLiteral("OffsetTimeOriginal")},
        {QStringLiteral("CreateDate"), QStringLiteral("OffsetTimeDigitized")},
        {QStringLiteral("ModifyDate"), QStringLiteral("OffsetTime")}};
    for (const auto& [date, offset] : offsetTags)
        if (dateTag.compare(date, Qt::CaseInsensitive) == 0)
            return offset;
    return {};
}

// The value of the offset tag in the group of the dump around the line at the index.
std::optional<int> offsetInGroup(const QStringList& lines, qsizetype index, const QString& offsetTag) {
    qsizetype first = index;
    while (first > 0 && !isGroupHeading(lines[first - 1]))
        --first;
    if (first == 0 || lines[first - 1] != QStringLiteral("---- EXIF ----"))
        return std::nullopt;
    for (qsizetype at = first; at < lines.size() && !isGroupHeading(lines[at]); ++at)
        if (lineHasTag(lines[at], offsetTag))
            return batch::moments::offsetOfValue(lines[at].mid(offsetTag.size() + 1));
    return std::nullopt;
}

QString imageNumber(const QStringList& lines, const QStringList& setNumbers, const QString& setDigits) {
    const QString zeros = QStringLiteral("000000");
    const int width = leadingNumber(setDigits.mid(2));
    for (const QString& line : lastLinePerPlace(lines, setNumbers, kNumberPlaces)) {
        if (line.isEmpty())
            continue;
        const QStringList words = QString(line).remove(u':').split(u' ');
        if (words.size() < 2)
            continue; // no value word
        const QString& number = words[1];
        return number.size() < width ? (zeros + number).right(width) : number;
    }
    return zeros.right(width);
}

// Year, month, day, hour, minute and second of one date line, or nothing when its shape is not
// accepted.
std::optional<QStringList> dateItems(QString line) {
    const qsizetype plus = line.indexOf(u'+');
    if (plus >= 0)
        line.truncate(plus);
    QStringList words = line.split(u' ');
    if (words.size() == 2) {
        words[1] += QStringLiteral(":01:01");
        words << QStringLiteral("12:00:00");
    }
    if (words.size() != 3 || words[1].isEmpty())
        return std::nullopt;
    const auto date = firstThreeFields(words[1]);
    const auto time = firstThreeFields(words[2]);
    if (!date || !time)
        return std::nullopt;
    return *date + *time;
}

// A date line that holds no date of the file: the zero date that a movie writer leaves in a date it
// never set ("0000:00:00 00:00:00", any date of the year 0), or a value of blanks and colons alone
// ("    :  :     :  :  "). A date that knows only its year ("1998:00:00 00:00:00") is a date of the
// file, as is a real date of any year, 1965 as well as 2003.
bool holdsNoDate(const QString& line) {
    const QString value = line.mid(line.indexOf(u':') + 1);
    if (std::all_of(value.begin(), value.end(), [](QChar c) { return c == u' ' || c == u':'; }))
        return true;
    const QString year = value.trimmed().section(u':', 0, 0);
    return !year.isEmpty() && year[0].isDigit() && leadingNumber(year) == 0;
}

// The lines that the date search looks at: a date line that holds no date counts as no line of its
// tag.
QStringList datedLines(const QStringList& lines) {
    QStringList dated;
    for (const QString& line : lines)
        if (!holdsNoDate(line))
            dated << line;
    return dated;
}

struct FoundDate {
    int place;
    QStringList items; // year, month, day, hour, minute, second
};

// The first place of the search order whose last line gives a date.
std::optional<FoundDate> firstDate(const QStringList& dateLines) {
    for (int place = 0; place < dateLines.size(); ++place) {
        if (dateLines[place].isEmpty())
            continue;
        if (const auto found = dateItems(dateLines[place]))
            return FoundDate{place, *found};
    }
    return std::nullopt;
}

} // namespace

QStringList splitLines(const QString& answer) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return answer.split(lineEnd);
}

QString answerWithErrors(const QString& output, const QString& errorOutput) {
    QString answer = output;
    for (const QString& line : splitLines(errorOutput)) {
        if (!line.startsWith(QStringLiteral("Error:")))
            continue;
        if (!answer.isEmpty() && !answer.endsWith(u'\n') && !answer.endsWith(u'\r'))
            answer += u'\n';
        answer += line + u'\n';
    }
    return answer;
}

bool lineHasTag(const QString& line, const QString& tagName) {
    return line.startsWith(tagName + u':', Qt::CaseInsensitive);
}

QStringList readItems(const QStringList& lines, const QString& tagName, const QStringList& setNumbers,
                      const QStringList& setDates, const QString& setDigits) {
    QStringList items(kResultItems, QStringLiteral("0"));
    if (!tagName.isEmpty()) {
        items[0] = readNamedTag(lines, tagName);
        return items;
    }
    const QStringList dateLines = lastLinePerPlace(datedLines(lines), setDates, kDatePlaces);
    if (std::all_of(dateLines.begin(), dateLines.end(), [](const QString& l) { return l.isEmpty(); }))
        return {};
    items[0] = imageNumber(lines, setNumbers, setDigits);
    if (const auto found = firstDate(dateLines))
        for (int i = 0; i < 6; ++i)
            items[1 + i] = found->items[i];
    return items;
}

std::optional<int> statedOffsetOf(const QStringList& lines, const QString& tagName) {
    const std::optional<qsizetype> index = namedTagLine(lines, tagName);
    if (!index)
        return std::nullopt;
    const QStringList words = lines[*index].split(u' ');
    if (words.size() == 3)
        if (const std::optional<int> own = batch::moments::offsetOfTime(words[2]))
            return own;
    const QString offsetTag = exifOffsetTagOf(tagName);
    return offsetTag.isEmpty() ? std::nullopt : offsetInGroup(lines, *index, offsetTag);
}

QString dateTagOf(const QStringList& lines, const QStringList& setDates) {
    const auto found = firstDate(lastLinePerPlace(datedLines(lines), setDates, kDatePlaces));
    return found ? entryValue(setDates.value(found->place)) : QString();
}

} // namespace tagdump
