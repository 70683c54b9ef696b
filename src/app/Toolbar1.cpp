/*
 * Builds a fixed strip of three buttons with the text under the icon. Each is an action that the
 * toolbar owns as its parent, so the public pointers must not be deleted elsewhere.
 */
#include "app/Toolbar1.h"

#include "app/PictureAssets.h"
#include "texts/AppTexts.h"

#include <QAction>

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    tbProcess = addButton(QStringLiteral("tbProcess"), AppTexts::ltProcess(), build1());
    tbStartOver = addButton(QStringLiteral("tbStartOver"), AppTexts::ltStartOver(), reload());
    ToolItem2 = addButton(QStringLiteral("ToolItem2"), QStringLiteral("Untitled"), QIcon());
    // Signal to signal: one connection serves all actions, so one added later raises Pressed too.
    connect(this, &QToolBar::actionTriggered, this, &Toolbar1::Pressed);
}

QAction* Toolbar1::addButton(const QString& name, const QString& caption, const QIcon& icon) {
    auto* action = new QAction(icon, caption, this);
    action->setObjectName(name);
    action->setEnabled(true);
    action->setToolTip(QString());
    addAction(action);
    return action;
}
