#include "platform/MultiLineField.h"

#include "platform/ControlCharacters.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Where the document holds a control character other than a tab. Line breaks are never among them:
// the document keeps them as the ends of its blocks.
QList<int> controlPositions(const QTextDocument& document) {
    QList<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (platform::isControl(text.at(i)) && text.at(i) != u'\t')
                positions << block.position() + int(i);
        }
    }
    return positions;
}

void blankControls(QTextDocument* document) {
    const QList<int> positions = controlPositions(*document);
    if (positions.isEmpty())
        return;
    QTextCursor cursor(document);
    // One step of undo with the change that brought the characters in.
    cursor.joinPreviousEditBlock();
    for (int position : positions) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral(" "));
    }
    cursor.endEditBlock();
}

} // namespace

void keepPlainLines(QPlainTextEdit* area) {
    QTextDocument* document = area->document();
    QObject::connect(document, &QTextDocument::contentsChanged, area,
                     [document] { blankControls(document); });
}
