#include "app/FixedDialogFrame.h"

#include "app/MenuBar1.h"

#include <QDialog>
#include <QMenuBar>
#include <QVBoxLayout>

FixedDialogFrame makeFixedDialogFrame(QDialog* dialog, const QString& contentName, QSize designedSize) {
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes the size of the menu bar and the content: it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FixedDialogFrame frame;
    frame.menuBar = new QMenuBar(dialog);
    frame.menuBar->setObjectName(QStringLiteral("MenuBar1"));
    MenuBar1Instance()->attachTo(frame.menuBar);
    layout->setMenuBar(frame.menuBar);
    frame.content = new QWidget(dialog);
    frame.content->setObjectName(contentName);
    frame.content->setFixedSize(designedSize);
    layout->addWidget(frame.content);
    return frame;
}
