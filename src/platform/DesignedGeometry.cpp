/*
 * Keeps controls at their designed places while their container changes. place records a control
 * and positions it immediately; afterwards a resize or move of the container reaches eventFilter,
 * which repositions all recorded controls. Each rectangle is computed from the designed one, never
 * from the current one, so repeated resizing adds up no error.
 */
#include "platform/DesignedGeometry.h"

#include <QEvent>

// Each axis is handled alone: both edges stretch, the right or bottom edge alone moves, anything
// else stays. With growth of 100 by 50, a right and bottom anchored 36 by 20 control at (709, 261)
// moves to (809, 311).
QRect anchoredRect(const QRect& designed, Qt::Edges anchors, const QSize& growth) {
    QRect rect = designed;
    if (anchors.testFlag(Qt::LeftEdge) && anchors.testFlag(Qt::RightEdge))
        rect.setWidth(designed.width() + growth.width());
    else if (anchors.testFlag(Qt::RightEdge))
        rect.moveLeft(designed.left() + growth.width());
    if (anchors.testFlag(Qt::TopEdge) && anchors.testFlag(Qt::BottomEdge))
        rect.setHeight(designed.height() + growth.height());
    else if (anchors.testFlag(Qt::BottomEdge))
        rect.moveTop(designed.top() + growth.height());
    return rect;
}

// The container is the QObject parent and deletes this object with itself. Both functions are
// called anew for each positioning, so their results may change over time.
DesignedGeometry::DesignedGeometry(QWidget* container, std::function<QPoint()> origin,
                                   std::function<QSize()> growth)
    : QObject(container), m_container(container), m_origin(std::move(origin)), m_growth(std::move(growth)) {
    container->installEventFilter(this);
}

void DesignedGeometry::place(QWidget* control, const QRect& designed, Qt::Edges anchors) {
    m_placements.append(Placement{control, designed, anchors});
    applyTo(m_placements.last(), m_origin(), m_growth());
}

void DesignedGeometry::apply() {
    const QPoint origin = m_origin();
    const QSize growth = m_growth();
    for (const Placement& placement : m_placements)
        applyTo(placement, origin, growth);
}

void DesignedGeometry::applyTo(const Placement& placement, const QPoint& origin, const QSize& growth) {
    if (placement.control)
        placement.control->setGeometry(
            anchoredRect(placement.designed.translated(-origin), placement.anchors, growth));
}

bool DesignedGeometry::eventFilter(QObject* watched, QEvent* event) {
    // A move counts as well, because the origin may depend on where the container lies, as it does
    // for tab pages.
    if (watched == m_container && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        apply();
    // The container still has to handle the event itself.
    return false;
}
