/*
 * Lets the user pick one of several texts from a menu, or lets a test's chooser answer when the
 * shared slot holds one.
 */
#include "platform/ChoiceMenu.h"

#include <QAction>
#include <QMenu>

namespace choicemenu {

namespace {
platform::OverridableValue<Chooser>& chooserSlot() {
    // An empty function means that no override is set, and choose then shows the real menu.
    static platform::OverridableValue<Chooser> chooser{Chooser()};
    return chooser;
}
} // namespace

platform::ScopedOverride<Chooser> overrideChooserForTesting(Chooser chooser) {
    return {chooserSlot(), std::move(chooser)};
}

QString choose(QWidget* parent, const QStringList& items, const QPoint& globalPosition) {
    if (const Chooser& chooser = chooserSlot().value())
        return chooser(items);
    QMenu menu(parent);
    for (const QString& item : items)
        menu.addAction(item);
    // Waits until the menu closes and gives null when it was dismissed. The text is copied out
    // while the menu still owns its actions.
    const QAction* chosen = menu.exec(globalPosition);
    return chosen ? chosen->text() : QString();
}

} // namespace choicemenu
