#include "app/WritableTags.h"

std::optional<QStringList> parseWritableTags(const QString& answer) {
    QString text = answer.trimmed().toLower();
    text.replace(u'\n', u'\r');
    text.replace(u' ', u'\r');
    // Three halving passes: a run of up to eight separators becomes one; longer runs leave an
    // empty item, which is kept.
    for (int pass = 0; pass < 3; ++pass)
        text.replace(QStringLiteral("\r\r"), QStringLiteral("\r"));

    QStringList items = text.split(u'\r');
    if (items.size() < 2 || !text.startsWith(QStringLiteral("writable")))
        return std::nullopt;
    if (items.first().startsWith(QStringLiteral("writable")))
        items.removeFirst();
    if (!items.isEmpty() && items.first().startsWith(QStringLiteral("tags:")))
        items.removeFirst();
    for (QString& item : items)
        item = item.trimmed();
    items.sort();
    return items;
}
