/*
 * Shows a pop-up menu of texts and returns the picked one, or a null string if it is closed
 * without a choice. A chooser set for testing answers instead, without a menu.
 */
#include "mainwindow/ChoiceMenu.h"

#include <QAction>
#include <QMenu>

namespace choicemenu {

namespace {
Chooser& chooserForTesting() {
    static Chooser chooser;
    return chooser;
}
} // namespace

void setChooserForTesting(Chooser chooser) {
    chooserForTesting() = std::move(chooser);
}

QString choose(QWidget* parent, const QStringList& items, const QPoint& globalPosition) {
    if (chooserForTesting())
        return chooserForTesting()(items);
    QMenu menu(parent);
    for (const QString& item : items)
        menu.addAction(item);
    const QAction* chosen = menu.exec(globalPosition);
    // The actions belong to the local menu, so the text is taken before it goes.
    return chosen ? chosen->text() : QString();
}

} // namespace choicemenu
