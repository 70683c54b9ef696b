#include "app/PreferencesFile.h"

#include "app/App.h"
#include "app/JoinedValues.h"
#include "app/PreferencesLine.h"
#include "app/RecentFields.h"
#include "platform/PresetEntry.h"

#include <vector>

namespace {

const QString joiner = QStringLiteral("{|}");
const QString endMarker = QStringLiteral("[--]");

const QStringList defaultCoords{QStringLiteral("52.139614"), QStringLiteral("6.2078")};
const QStringList defaultDates{QStringLiteral("0-DateTimeOriginal"),       QStringLiteral("1-CreateDate"),
                               QStringLiteral("2-DateTimeDigitized"),      QStringLiteral("3-GPSDateTime"),
                               QStringLiteral("4-SubSecDateTimeOriginal"), QStringLiteral("5-ModifyDate"),
                               QStringLiteral("6-FileModifyDate")};
const QStringList defaultNumbers{QStringLiteral("0-SequenceNumber"),
                                 QStringLiteral("1-ImageNumber"),
                                 QStringLiteral("2-ImageCount"),
                                 QStringLiteral("3-ShutterCount"),
                                 QStringLiteral("4-ShotNumberSincePowerUp"),
                                 QStringLiteral("5-SubSecTime"),
                                 QStringLiteral("6-SubSecTimeOriginal"),
                                 QStringLiteral("7-SubSecTimeDigitized")};
const QString defaultDigits = QStringLiteral("0-3");
constexpr qsizetype savedDates = 7;
constexpr qsizetype savedNumbers = 8;

enum class Kind {
    Entries,        // one entry a line; saved trimmed without empty entries, read as it stands
    TrimmedEntries, // as Entries, but read trimmed
    TagOrder,       // one entry a line; saved unchanged, a fixed number of them
    Flag,           // alwAdrbook as "1" or "0"
    Digits,         // setDigits on one line
    Paths,          // the three tool paths joined on one line
    Recent,         // a recent-value list joined on one line
};

struct Section {
    QString header;
    Kind kind;
    QStringList App::*list = nullptr;
    qsizetype savedCount = 0;  // TagOrder only
    bool holdsPresets = false; // its lines are preset entries, whose fields the separator joins
};

// The fixed sections followed by one for each recent field.
std::vector<Section> withRecentSections(std::vector<Section> fixed) {
    for (const recentfields::RecentField& field : recentfields::all())
        fixed.push_back({u'[' + QString::fromLatin1(field.key) + u']', Kind::Recent, field.list});
    return fixed;
}

// In the order a save writes them.
const std::vector<Section>& sections() {
    static const std::vector<Section> all = withRecentSections({
        {QStringLiteral("[artist]"), Kind::Entries, &App::setArtist, 0, true},
        {QStringLiteral("[keyword]"), Kind::Entries, &App::setKeywords, 0, true},
        {QStringLiteral("[adrbook]"), Kind::Flag},
        {QStringLiteral("[coordinate]"), Kind::Entries, &App::setCoords, 0, true},
        {QStringLiteral("[camera]"), Kind::TrimmedEntries, &App::setCamera, 0, true},
        {QStringLiteral("[dates_order]"), Kind::TagOrder, &App::setDates, savedDates},
        {QStringLiteral("[numbers_order]"), Kind::TagOrder, &App::setNumbers, savedNumbers},
        {QStringLiteral("[numbers_digits]"), Kind::Digits},
        {QStringLiteral("[owntags]"), Kind::TrimmedEntries, &App::setOwnTags},
        {QStringLiteral("[paths]"), Kind::Paths},
    });
    return all;
}

// "7-" in the date order, "8-" in the number order: a place where no tag is searched. The row index
// is the number of places the order is saved with.
QString noTagEntry(qsizetype savedCount) {
    return QString::number(savedCount) + u'-';
}

// Fills a tag order up to the given length with places where no tag is searched.
QStringList padded(QStringList order, qsizetype savedCount, qsizetype length) {
    while (order.size() < length)
        order << noTagEntry(savedCount);
    return order;
}

QStringList trimmedNonEmpty(const QStringList& entries) {
    QStringList kept;
    for (const QString& entry : entries) {
        if (!entry.trimmed().isEmpty())
            kept << entry.trimmed();
    }
    return kept;
}

// The three paths share one line. A tool found in a folder whose name holds a line break, the field
// separator or the joiner could not be stored unchanged, so such a path is left out: the tool is
// looked for again at the next start.
QString storablePath(const QString& path) {
    const bool storedUnchanged = presets::oneLine(path) == path && !path.contains(joiner);
    return storedUnchanged ? path : QString();
}

QStringList savedValues(const App& app, const Section& section) {
    switch (section.kind) {
    case Kind::Entries:
    case Kind::TrimmedEntries:
        return trimmedNonEmpty(app.*section.list);
    case Kind::TagOrder:
        // The preferences dialog keeps these lists long enough; a short list is filled with empty places.
        return padded(app.*section.list, section.savedCount, section.savedCount).first(section.savedCount);
    case Kind::Flag:
        return {app.alwAdrbook ? QStringLiteral("1") : QStringLiteral("0")};
    case Kind::Digits:
        return {app.setDigits};
    case Kind::Paths:
        return {QStringList{storablePath(app.pathToExiftool), storablePath(app.pathToffmpeg),
                            storablePath(app.pathTodcraw)}
                    .join(joiner)};
    case Kind::Recent:
        return {joinedvalues::join(app.*section.list)};
    }
    return {};
}

void readValue(App& app, const Section& section, const QString& line) {
    switch (section.kind) {
    case Kind::Entries:
    case Kind::TagOrder:
        (app.*section.list) << line;
        break;
    case Kind::TrimmedEntries:
        (app.*section.list) << line.trimmed();
        break;
    case Kind::Flag:
        app.alwAdrbook = line == QStringLiteral("1");
        break;
    case Kind::Digits:
        app.setDigits = line;
        break;
    case Kind::Paths: {
        const QStringList pieces = line.split(joiner);
        app.pathToExiftool = pieces.value(0);
        app.pathToffmpeg = pieces.value(1);
        app.pathTodcraw = pieces.value(2);
        break;
    }
    case Kind::Recent:
        app.*section.list = joinedvalues::split(line);
        break;
    }
}

// The field separator belongs to preset entries and to a joiner within a recent value alone: no other
// value brings it into the file or out of it.
bool separatorBelongs(const Section& section) {
    return section.holdsPresets || section.kind == Kind::Recent;
}

QString storedLine(const Section& section, const QString& value) {
    return preferencesline::stored(
        separatorBelongs(section) ? value : QString(value).remove(presets::FieldSeparator));
}

QString readLine(const Section& section, const QString& line) {
    const QString value = preferencesline::read(line);
    return separatorBelongs(section) ? value : QString(value).remove(presets::FieldSeparator);
}

// A line that is neither empty nor begins with "[" holds a value.
bool isValueLine(const QString& line) {
    return !line.trimmed().isEmpty() && !line.startsWith(u'[');
}

const Section* sectionWithHeader(const QString& line) {
    for (const Section& section : sections()) {
        if (QString::compare(line, section.header, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

void emptyReadLists(App& app) {
    for (QStringList* list : {&app.setArtist, &app.setKeywords, &app.setCoords, &app.setCamera, &app.setDates,
                              &app.setNumbers, &app.setOwnTags})
        list->clear();
    app.setDigits.clear();
}

void completeReadLists(App& app) {
    // The first two entries are the default latitude and longitude, which readers rely on: a
    // missing one takes its default.
    while (app.setCoords.size() < defaultCoords.size())
        app.setCoords << defaultCoords[app.setCoords.size()];
    // Lists read from the file end with one empty place more than a save writes.
    app.setDates = app.setDates.isEmpty() ? defaultDates : padded(app.setDates, savedDates, savedDates + 1);
    app.setNumbers =
        app.setNumbers.isEmpty() ? defaultNumbers : padded(app.setNumbers, savedNumbers, savedNumbers + 1);
    if (app.setDigits.size() != 3)
        app.setDigits = defaultDigits;
}

} // namespace

QStringList defaultPreferencesLines() {
    QStringList lines;
    const auto section = [&lines](const QString& header, const QStringList& values = {}) {
        lines << QString() << header << values;
    };
    section(QStringLiteral("[artist]"));
    section(QStringLiteral("[keyword]"));
    section(QStringLiteral("[adrbook]"), {QStringLiteral("1")});
    section(QStringLiteral("[coordinate]"), defaultCoords);
    section(QStringLiteral("[camera]"));
    section(QStringLiteral("[dates_order]"), padded(defaultDates, savedDates, savedDates + 1));
    section(QStringLiteral("[numbers_order]"),
            padded(defaultNumbers.first(5), savedNumbers, savedNumbers + 1));
    section(QStringLiteral("[numbers_digits]"),
            {QStringLiteral("0-3"), QStringLiteral("1-4"), QStringLiteral("2-5"), QStringLiteral("3-6")});
    section(QStringLiteral("[paths]"));
    section(QStringLiteral("[owntags]"));
    section(QStringLiteral("[rename_patterns]"));
    for (const Section& recentSection : sections()) {
        if (recentSection.kind == Kind::Recent)
            section(recentSection.header);
    }
    section(endMarker);
    lines << QString();
    return lines;
}

QStringList savedPreferencesLines(const App& app) {
    QStringList lines;
    for (const Section& section : sections()) {
        lines << QString() << section.header;
        for (const QString& value : savedValues(app, section))
            lines << storedLine(section, value);
    }
    lines << endMarker << QString();
    return lines;
}

void readPreferencesLines(App& app, const QStringList& lines) {
    emptyReadLists(app);
    const Section* current = nullptr;
    for (const QString& line : lines) {
        if (isValueLine(line)) {
            if (current)
                readValue(app, *current, readLine(*current, line));
        } else if (QString::compare(line, endMarker, Qt::CaseInsensitive) == 0) {
            current = nullptr;
        } else if (const Section* header = sectionWithHeader(line)) {
            current = header;
        }
    }
    completeReadLists(app);
}
