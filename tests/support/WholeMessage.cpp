/*
 * Measures a shown message window and lists in words what the user cannot see of it. The checks
 * run one after another and each adds its own finding, so one call reports all the problems it
 * meets. They read the live geometry, so the window must be visible and laid out first.
 */
#include "support/WholeMessage.h"

#include "app/Message.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

namespace {

// Gives position and size, such as "0,0 152x40".
QString text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QString hiddenPartOfMessage(const QDialog* shown) {
    const auto* message = qobject_cast<const Message*>(shown);
    // A null pointer or another kind of dialog ends here too, with a text, so that it cannot pass
    // for a message that shows whole.
    if (!message)
        return QStringLiteral("no message window");
    QStringList hidden;
    const QLabel* label = message->StaticText1;
    // The width of the widest word that cannot be broken, and the height the label itself takes to
    // draw its text at its width, tabs expanded.
    const int neededWidth =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 1 << 24),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, label->text())
            .width();
    // Only the sizes are compared below, so the rectangle may start at 0,0.
    const QRect needed(0, 0, neededWidth, label->heightForWidth(label->width()));
    // Both rectangles are in the window's coordinates: a label of 300x80 in a viewport of 280x60
    // at the same corner shows 280x60.
    const QRect seen = QRect(label->mapTo(message, QPoint(0, 0)), label->size())
                           .intersected(QRect(message->TextArea->mapTo(message, QPoint(0, 0)),
                                              message->TextArea->viewport()->size()));
    if (needed.width() > seen.width() || needed.height() > seen.height())
        hidden << QStringLiteral("the text needs %1 but shows in %2").arg(text(needed), text(seen));
    if (message->TextArea->verticalScrollBar()->isVisible() ||
        message->TextArea->horizontalScrollBar()->isVisible())
        hidden << QStringLiteral("the text scrolls");
    for (const QPushButton* button : {message->PushButton1, message->PushButton2}) {
        // bottom() is the last row inside the area: with a top of 10 and a height of 100 it is
        // 109, so a button may start at 110.
        if (button->isVisible() && button->geometry().top() <= message->TextArea->geometry().bottom())
            hidden << button->objectName() + QStringLiteral(" stands on the text");
        if (button->isVisible() && !message->rect().contains(button->geometry()))
            hidden << button->objectName() + QStringLiteral(" is outside the window");
    }
    // The available geometry leaves out task bars and docks. Only the size counts, not where the
    // window stands.
    const QRect screen = message->screen()->availableGeometry();
    if (message->width() > screen.width() || message->height() > screen.height())
        hidden << QStringLiteral("the window is larger than the screen");
    return hidden.join(QStringLiteral("; "));
}
