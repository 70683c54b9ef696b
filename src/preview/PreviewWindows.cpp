#include "preview/PreviewWindows.h"

#include "preview/winDrawer.h"

#include <QApplication>
#include <QPointer>

void closeAllPreviews() {
    // Collected first: closing one preview may open, close or delete other windows.
    QList<QPointer<winDrawer>> previews;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<winDrawer*>(window))
            previews << preview;
    for (const QPointer<winDrawer>& preview : previews)
        if (preview)
            preview->close();
}
