// Handlers of the own-tags list on the Other tags page. Each row is a tag name, an operator and a
// value. The row's operator is kept as the tag of its operator cell (the cell's data under
// Qt::UserRole, a text; empty means "="), and the cell's text follows it.

#include "app/App.h"
#include "app/OwnTagCheck.h"
#include "mainwindow/Window1.h"
#include "platform/ChoiceMenu.h"
#include "platform/KeyText.h"
#include "platform/ListBox.h"

#include <QPainter>

namespace {

constexpr int TagColumn = 0;
constexpr int OperatorColumn = 1;
constexpr int ValueColumn = 2;

QString operatorOf(const QTreeWidgetItem* row) {
    const QString chosen = row->data(OperatorColumn, Qt::UserRole).toString();
    return chosen.isEmpty() ? QStringLiteral("=") : chosen;
}

void showOperator(QTreeWidgetItem* row) {
    const QString shown = operatorOf(row);
    if (row->text(OperatorColumn) != shown)
        row->setText(OperatorColumn, shown);
}

QColor textColourOf(const QString& text, bool selected) {
    if (text.startsWith(u'?'))
        return QColor::fromRgb(0xFF0000);
    return selected ? QColor::fromRgb(0xFFFFFF) : QColor::fromRgb(0x000000);
}

} // namespace

// A press on the operator column opens the operator menu when the button comes up.
bool Window1::EditOwnTags_MouseDown(ListBox* list, qint64 x, qint64 y) {
    return list->columnFromXY(int(x), int(y)) == OperatorColumn;
}

void Window1::EditOwnTags_MouseUp(ListBox* list, qint64 x, qint64 y) {
    const int row = list->rowFromXY(int(x), int(y));
    if (list->columnFromXY(int(x), int(y)) != OperatorColumn || row < 0)
        return;
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    const QString chosen =
        choicemenu::choose(list, {QStringLiteral("="), QStringLiteral("+="), QStringLiteral("-=")},
                           list->mapToGlobal(QPoint(int(x), int(y))));
    if (chosen.isEmpty())
        return;
    item->setData(OperatorColumn, Qt::UserRole, chosen);
    showOperator(item);
}

void Window1::EditOwnTags_CellAction(ListBox*, qint64 row, qint64 column) {
    if (column == TagColumn)
        checkOwnTag(int(row));
}

// Marks a tag name that ExifTool cannot write.
void Window1::checkOwnTag(int row) {
    QTreeWidgetItem* item = EditOwnTags->topLevelItem(row);
    if (!item)
        return;
    const owntags::TagCell cell = owntags::check(item->text(TagColumn), AppInstance()->exifTags);
    item->setText(TagColumn, cell.text);
    QFont font = item->font(TagColumn);
    font.setItalic(cell.italic);
    item->setFont(TagColumn, font);
}

bool Window1::EditOwnTags_CellPressed(ListBox* list, qint64 row, qint64 column, qint64, qint64) {
    if (list->columnType(int(column)) != ListBox::CellType::TextField)
        return false;
    list->editCell(int(row), int(column));
    return true;
}

// Tab goes from a tag to its value and from a value to the next row's tag; in the last row's value it
// stays where it is.
bool Window1::EditOwnTags_CellKeyDown(ListBox* list, qint64 row, qint64 column, const QString& key) {
    if (key != QChar(keytext::Tab))
        return false;
    if (column == TagColumn)
        list->editCell(int(row), ValueColumn);
    else if (column == ValueColumn && row + 1 < list->topLevelItemCount())
        list->editCell(int(row) + 1, TagColumn);
    return true;
}

bool Window1::EditOwnTags_PaintCellText(ListBox* list, QPainter* g, qint64 row, qint64 column, qint64 x,
                                        qint64 y) {
    QTreeWidgetItem* item = list->topLevelItem(int(row));
    if (!item)
        return true;
    if (column == OperatorColumn) {
        showOperator(item);
        g->drawText(int(x), int(y), item->text(OperatorColumn));
        return true;
    }
    const QString text = item->text(int(column));
    if (text.isEmpty())
        return true;
    g->setPen(textColourOf(text, item->isSelected()));
    g->drawText(int(x), int(y), text);
    return true;
}

void Window1::EditOwnTags_CellFocusReceived(ListBox*, qint64, qint64) {}
