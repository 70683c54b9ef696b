/*
 * Builds the three-column own-tags list on the fifth tab page and connects its events to the
 * window's handlers. The tab panel has to exist first, so CreateControls runs createFrame before
 * the pages. The list is set up completely before its events are bound.
 */
#include "mainwindow/Window1Bindings.h"
#include "platform/ControlMaker.h"
#include "platform/ListBox.h"

#include <QHeaderView>

// The own-tags list: tag, operator and value per row.
void Window1::createOtherTagsPage() {
    ControlMaker make(TabPanel1->widget(4), pageGeometry(4));

    EditOwnTags = make.listBox("EditOwnTags", {40, 318, 685, 282}, 0);
    EditOwnTags->setColumnCount(3);
    EditOwnTags->setHeaderLabels(
        {QStringLiteral("EXIF / IPTC / XMP Tag"), QStringLiteral("="), QStringLiteral("Value")});
    EditOwnTags->setColumnWidths(QStringLiteral("48%,4%"));
    EditOwnTags->setGridLinesShown(true);
    EditOwnTags->setSelectionMode(QAbstractItemView::SingleSelection);
    EditOwnTags->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditOwnTags->setDropIndicatorShown(false);
    EditOwnTags->setAcceptDrops(false);
    // The viewport is a widget with a drop flag of its own, and drags over the rows reach it
    // first. With both flags off, Qt offers the drag to the window, which has its own drop
    // handling.
    EditOwnTags->viewport()->setAcceptDrops(false);
    bindOwnTagsEvents();

    make.chainTabOrder();
}

void Window1::bindOwnTagsEvents() {
    bindMouseUp(EditOwnTags, KST_HANDLER(EditOwnTags_MouseUp));
    bindMouseDown(EditOwnTags, KST_HANDLER(EditOwnTags_MouseDown));
    // The cell events are plain callbacks that capture the window, so disconnecting signals does
    // not touch them; unbindHandlers calls clearCellEvents on the list for that reason.
    EditOwnTags->cellAction = [this](int row, int column) {
        handlerbinding::run("EditOwnTags_CellAction",
                            [&] { EditOwnTags_CellAction(EditOwnTags, row, column); });
    };
    // The handler's answer goes back to the list: true takes the press over, false is given for
    // columns that are not text fields.
    EditOwnTags->cellPressed = [this](int row, int column, int x, int y) {
        return handlerbinding::run("EditOwnTags_CellPressed",
                                   [&] { return EditOwnTags_CellPressed(EditOwnTags, row, column, x, y); });
    };
    EditOwnTags->paintCellText = [this](QPainter* g, int row, int column, int x, int y) {
        return handlerbinding::run("EditOwnTags_PaintCellText", [&] {
            return EditOwnTags_PaintCellText(EditOwnTags, g, row, column, x, y);
        });
    };
    EditOwnTags->cellFocusReceived = [this](int row, int column) {
        handlerbinding::run("EditOwnTags_CellFocusReceived",
                            [&] { EditOwnTags_CellFocusReceived(EditOwnTags, row, column); });
    };
    EditOwnTags->cellKeyDown = [this](int row, int column, const QString& key) {
        return handlerbinding::run("EditOwnTags_CellKeyDown",
                                   [&] { return EditOwnTags_CellKeyDown(EditOwnTags, row, column, key); });
    };
}
