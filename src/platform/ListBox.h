#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QTreeWidget>
#include <functional>

class ListBoxDelegate;
class QPainter;

// A list of rows with one or more columns and an optional heading row. Rows are top-level items;
// cells are edited only when code asks for it (editCell). Besides QTreeWidget it offers a default row
// height, column widths given as text, rows and columns by position, grid lines, and the cell events
// as plain functions. A cell function that returns true takes the event over.
class ListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // "48%,4%": see columnWidthsFor(); kept and applied again whenever the list changes its width.
    // Until widths are given, the columns share the width equally.
    void setColumnWidths(const QString& widths);
    QString columnWidths() const { return m_columnWidths; }
    // Height of every row; -1 (the start) is the style's own height.
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setGridLinesShown(bool shown);
    bool gridLinesShown() const { return m_gridLinesShown; }

    // How a column's cells are edited: not at all (Plain, the start) or as a single-line text field,
    // whose text stays on one line (see keepOnOneLine).
    enum class CellType { Plain, TextField };
    void setColumnType(int column, CellType type);
    CellType columnType(int column) const { return m_columnTypes.value(column, CellType::Plain); }

    // Row and column under a point given in the list's own coordinates; -1 when there is none.
    int rowFromXY(int x, int y) const;
    int columnFromXY(int x, int y) const;
    // Starts editing one cell in place; a cell being edited is committed and ended first.
    void editCell(int row, int column);
    // Commits the cell being edited, if any, and ends its editing.
    void endEditing();
    // The cell being edited; invalid when none is.
    QModelIndex editedCell() const;
    // Unbinds the cell functions below.
    void clearCellEvents();

    // A press on a cell; x and y are taken within the cell.
    std::function<bool(int row, int column, int x, int y)> cellPressed;
    // A key typed while a cell is being edited.
    std::function<bool(int row, int column, const QString& key)> cellKeyDown;
    // Drawing a cell's text. The painter's origin is the cell's top left, its pen the text colour,
    // and x, y are where the text would start (y is the baseline). False lets the list draw the text,
    // in the pen colour the function leaves.
    std::function<bool(QPainter* g, int row, int column, int x, int y)> paintCellText;
    // The editing of a cell has ended.
    std::function<void(int row, int column)> cellAction;
    // A cell's editor has got the keyboard focus.
    std::function<void(int row, int column)> cellFocusReceived;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    friend class ListBoxDelegate;
    void applyColumnWidths();
    // The editor's cell is no longer edited, and its deletion no longer concerns the list.
    void forgetEditor(QWidget* editor);

    QString m_columnWidths;
    int m_defaultRowHeight = -1;
    bool m_gridLinesShown = false;
    QHash<int, CellType> m_columnTypes;
    QHash<QWidget*, QPersistentModelIndex> m_editedCells;
    ListBoxDelegate* m_delegate = nullptr;
};
