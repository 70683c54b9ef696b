#include "presets/PresetPopupMenu.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>

namespace {

// Where a row's whole text is kept while the row shows it elided.
constexpr int WholeTextRole = Qt::UserRole + 1;

} // namespace

void PresetPopupMenu::showPopup() {
    // The list opens at the menu's left edge and is as wide as its widest text plus what the style
    // draws around a menu's text.
    const int room = window()->width() - mapTo(window(), QPoint(0, 0)).x();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int around = style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, 0), this).width();
    elideRows(room - around);
    view()->window()->setMaximumWidth(room);
    PopupMenu::showPopup();
}

void PresetPopupMenu::elideRows(int textWidth) {
    for (int row = 0; row < count(); ++row) {
        QVariant whole = itemData(row, WholeTextRole);
        if (!whole.isValid()) {
            whole = itemText(row);
            setItemData(row, whole, WholeTextRole);
        }
        // Cut in the middle: names alike up to their ends stay apart.
        const QString shown = fontMetrics().elidedText(whole.toString(), Qt::ElideMiddle, textWidth);
        if (shown != itemText(row))
            setItemText(row, shown);
    }
}
