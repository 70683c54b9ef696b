// Handlers of the own-tags list on the Other tags page.

#include "mainwindow/Window1.h"

void Window1::EditOwnTags_MouseUp(ListBox*, qint64, qint64) {}

bool Window1::EditOwnTags_MouseDown(ListBox*, qint64, qint64) {
    return false;
}

void Window1::EditOwnTags_CellAction(ListBox*, qint64, qint64) {}

bool Window1::EditOwnTags_CellPressed(ListBox*, qint64, qint64, qint64, qint64) {
    return false;
}

bool Window1::EditOwnTags_PaintCellText(ListBox*, QPainter*, qint64, qint64, qint64, qint64) {
    return false;
}

void Window1::EditOwnTags_CellFocusReceived(ListBox*, qint64, qint64) {}

bool Window1::EditOwnTags_CellKeyDown(ListBox*, qint64, qint64, const QString&) {
    return false;
}
