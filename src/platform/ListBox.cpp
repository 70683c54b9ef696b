#include "platform/ListBox.h"

#include "platform/ColumnWidths.h"
#include "platform/KeyText.h"
#include "platform/OneLineField.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Draws the list's cells (row height, grid lines, the paint hook) and reports its editors' events.
class ListBoxDelegate : public QStyledItemDelegate {
  public:
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    // The list is going away: from now on its cells are drawn plainly and its editors report nothing.
    void detach() { m_list = nullptr; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_list && m_list->m_defaultRowHeight > 0)
            size.setHeight(m_list->m_defaultRowHeight);
        else if (m_list && m_list->m_gridLinesShown)
            size.setHeight(size.height() + 1); // the grid line below the text, not over its last pixels
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool gridLines = m_list && m_list->m_gridLinesShown;
        // With grid lines the cell's content lies above the line at its bottom, never under it.
        QStyleOptionViewItem content(option);
        if (gridLines)
            content.rect.setBottom(content.rect.bottom() - 1);
        if (!m_list || !paintOwnText(painter, content, index))
            QStyledItemDelegate::paint(painter, content, index);
        if (gridLines)
            paintGridLines(painter, option.rect);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* field = qobject_cast<QLineEdit*>(editor))
            keepOnOneLine(field);
        if (editor && m_list) {
            m_list->m_editedCells.insert(editor, QPersistentModelIndex(index));
            // The view may drop an editor without closing it (its row removed, say).
            ListBox* list = m_list;
            QObject::connect(editor, &QObject::destroyed, list,
                             [list, editor] { list->m_editedCells.remove(editor); });
        }
        return editor;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (!m_list)
            return QStyledItemDelegate::eventFilter(object, event);
        const QPersistentModelIndex cell = m_list->m_editedCells.value(editor);
        if (editor && cell.isValid()) {
            if (event->type() == QEvent::KeyPress && m_list->cellKeyDown) {
                const QString key = keytext::fromEvent(*static_cast<QKeyEvent*>(event));
                if (!key.isEmpty() && m_list->cellKeyDown(cell.row(), cell.column(), key))
                    return true;
            }
            if (event->type() == QEvent::FocusIn && m_list->cellFocusReceived)
                m_list->cellFocusReceived(cell.row(), cell.column());
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    // Draws the cell without its text, then lets the hook draw the text; when there is no hook or it
    // declines, draws the text in the pen colour the hook left. False only when there is no style to
    // draw with.
    bool paintOwnText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        cell.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (!style)
            return false;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QFontMetrics metrics(cell.font);
        const int x = textRect.left() - option.rect.left() + margin;
        const int y = (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
        const bool selected = option.state.testFlag(QStyle::State_Selected);

        painter->save();
        painter->translate(option.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        if (!m_list->paintCellText || !m_list->paintCellText(painter, index.row(), index.column(), x, y)) {
            const QRect inCell = textRect.translated(-option.rect.topLeft()).adjusted(margin, 0, -margin, 0);
            const QString text = metrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                    cell.textElideMode, inCell.width());
            // On the cell font's own baseline: letters that a fallback font draws (CJK, emoji) make the
            // line taller, and centring that taller line would push the underscores and descenders out
            // of the row.
            const Qt::Alignment across = cell.displayAlignment & Qt::AlignHorizontal_Mask;
            const QRect placed = QStyle::alignedRect(
                cell.direction, across, QSize(metrics.horizontalAdvance(text), inCell.height()), inCell);
            painter->drawText(QPoint(placed.left(), y), text);
        }
        painter->restore();
        return true;
    }

    static void paintGridLines(QPainter* painter, const QRect& rect) {
        painter->save();
        painter->setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->restore();
    }

    ListBox* m_list;
};

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent), m_delegate(new ListBoxDelegate(this)) {
    setItemDelegate(m_delegate);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSortingEnabled(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setMinimumSectionSize(0);
}

ListBox::~ListBox() {
    // Qt takes the rest of the list down after this; an editor closed on the way reports nothing,
    // and an editor deleted on the way no longer reaches the list's table of edited cells, which is
    // gone by then.
    m_delegate->detach();
    for (QWidget* editor : viewport()->findChildren<QWidget*>())
        disconnect(editor, &QObject::destroyed, this, nullptr);
}

void ListBox::forgetEditor(QWidget* editor) {
    m_editedCells.remove(editor);
    disconnect(editor, &QObject::destroyed, this, nullptr);
}

void ListBox::setColumnWidths(const QString& widths) {
    m_columnWidths = widths;
    applyColumnWidths();
}

void ListBox::applyColumnWidths() {
    const QList<int> widths = columnWidthsFor(m_columnWidths, columnCount(), viewport()->width());
    for (int column = 0; column < widths.size(); ++column)
        header()->resizeSection(column, widths.at(column));
}

void ListBox::setDefaultRowHeight(int height) {
    m_defaultRowHeight = height;
    scheduleDelayedItemsLayout();
}

void ListBox::setGridLinesShown(bool shown) {
    m_gridLinesShown = shown;
    viewport()->update();
}

int ListBox::rowFromXY(int x, int y) const {
    const QModelIndex index = indexAt(viewport()->mapFrom(this, QPoint(x, y)));
    return index.isValid() ? index.row() : -1;
}

int ListBox::columnFromXY(int x, int y) const {
    return columnAt(viewport()->mapFrom(this, QPoint(x, y)).x());
}

void ListBox::setColumnType(int column, CellType type) {
    m_columnTypes.insert(column, type);
}

void ListBox::editCell(int row, int column) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    endEditing();
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    scrollToItem(item);
    editItem(item, column);
}

void ListBox::endEditing() {
    const QList<QWidget*> editors = m_editedCells.keys();
    for (QWidget* editor : editors) {
        if (!m_editedCells.value(editor).isValid())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QModelIndex ListBox::editedCell() const {
    for (const QPersistentModelIndex& cell : m_editedCells)
        if (cell.isValid())
            return cell;
    return QModelIndex();
}

void ListBox::clearCellEvents() {
    cellPressed = nullptr;
    cellKeyDown = nullptr;
    paintCellText = nullptr;
    cellAction = nullptr;
    cellFocusReceived = nullptr;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && cellPressed) {
        const QPoint inCell = event->position().toPoint() - visualRect(index).topLeft();
        if (cellPressed(index.row(), index.column(), inCell.x(), inCell.y())) {
            event->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const QPersistentModelIndex cell = m_editedCells.value(editor);
    // Qt deletes the closed editor later, perhaps only together with the list.
    forgetEditor(editor);
    QTreeWidget::closeEditor(editor, hint);
    if (cell.isValid() && cellAction)
        cellAction(cell.row(), cell.column());
}
