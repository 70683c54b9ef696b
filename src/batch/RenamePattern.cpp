/*
 * Fills a renaming pattern with a file's values. NameTemplate begins as one typed piece and is
 * split at each token replaced, so a value is marked as such and never searched. applyPattern puts
 * in the image number, then dates and times, then the old name, and joins the pieces at the end;
 * patternHasToken asks the same template whether values are needed at all.
 */
#include "batch/RenamePattern.h"

#include <QList>
#include <algorithm>

namespace batch {

namespace {

const QString kNumberToken = QStringLiteral("%x");
const QString kStemToken = QStringLiteral("%n");

struct DateToken {
    QString token;
    int first; // index into the name values: 1 year, 4 hour
    int count; // values joined
    QString separator;
};

// For the values 12, 2023, 07, 14, 09, 05, 33, "%-s" takes three from index 4 and gives
// "09-05-33". No token is part of another, as "%-d" does not contain "%d", so the order of rows
// does not matter.
const QList<DateToken> kDateTokens{
    {QStringLiteral("%d"), 1, 3, QString()},
    {QStringLiteral("%-d"), 1, 3, QStringLiteral("-")},
    {QStringLiteral("%.d"), 1, 3, QStringLiteral(".")},
    {QStringLiteral("%t"), 4, 2, QString()},
    {QStringLiteral("%-t"), 4, 2, QStringLiteral("-")},
    {QStringLiteral("%.t"), 4, 2, QStringLiteral(".")},
    {QStringLiteral("%s"), 4, 3, QString()},
    {QStringLiteral("%-s"), 4, 3, QStringLiteral("-")},
    {QStringLiteral("%.s"), 4, 3, QStringLiteral(".")},
};

// The pattern as pieces of typed text and of values put in; only typed text is searched for tokens.
class NameTemplate {
  public:
    explicit NameTemplate(const QString& pattern) : m_pieces{{pattern, true}} {}

    bool contains(const QString& token) const {
        return std::any_of(m_pieces.begin(), m_pieces.end(), [&token](const Piece& piece) {
            return piece.typed && piece.text.contains(token, Qt::CaseInsensitive);
        });
    }

    // "a%nb" becomes the pieces "a", value, "b". The empty pieces left by a token at either end do
    // no harm. Without the token nothing changes.
    void replaceFirst(const QString& token, const QString& value) {
        for (qsizetype i = 0; i < m_pieces.size(); ++i) {
            if (!m_pieces[i].typed)
                continue;
            // A copy, since the piece it comes from is replaced below while the text is still
            // needed for its tail.
            const QString text = m_pieces[i].text;
            const qsizetype at = text.indexOf(token, 0, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            m_pieces.replace(i, {text.left(at), true});
            m_pieces.insert(i + 1, {value, false});
            m_pieces.insert(i + 2, {text.mid(at + token.size()), true});
            return;
        }
    }

    QString text() const {
        QString joined;
        for (const Piece& piece : m_pieces)
            joined += piece.text;
        return joined;
    }

  private:
    struct Piece {
        QString text;
        bool typed;
    };
    QList<Piece> m_pieces;
};

bool hasDateToken(const NameTemplate& name) {
    return std::any_of(kDateTokens.begin(), kDateTokens.end(),
                       [&name](const DateToken& date) { return name.contains(date.token); });
}

} // namespace

bool patternHasToken(const QString& pattern) {
    const NameTemplate name(pattern);
    return name.contains(kNumberToken) || name.contains(kStemToken) || hasDateToken(name);
}

PatternResult applyPattern(const QString& pattern, const QStringList& nameValues, const QString& oldStem) {
    NameTemplate name(pattern);
    PatternResult result;
    if (!nameValues.isEmpty())
        name.replaceFirst(kNumberToken, nameValues[0]);
    if (hasDateToken(name)) {
        // One value is an image number without a date, so it fills "%x" but still counts as a
        // missing date.
        if (nameValues.size() >= 2) {
            for (const DateToken& date : kDateTokens)
                name.replaceFirst(date.token, nameValues.mid(date.first, date.count).join(date.separator));
        } else {
            result.missingDate = true;
        }
    }
    // Done even when the date is missing, so that the failure report shows the old name filled in
    // beside the unfilled date token. An old name such as "a%d" stays as it is.
    name.replaceFirst(kStemToken, oldStem);
    result.newName = name.text();
    return result;
}

} // namespace batch
