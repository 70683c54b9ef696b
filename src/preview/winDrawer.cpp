#include "preview/winDrawer.h"

winDrawer::winDrawer(const QString& title) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("winDrawer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
}
