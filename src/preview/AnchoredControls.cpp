/*
 * Keeps one placement for each control and works out its geometry from that placement on every
 * resize of the container. Starting from the stored rectangle, not the current one, keeps rounding
 * from adding up.
 */
#include "preview/AnchoredControls.h"

#include "platform/DesignedGeometry.h"

#include <QEvent>
#include <QWidget>

AnchoredControls::AnchoredControls(QWidget* container) : QObject(container), m_container(container) {
    container->installEventFilter(this);
}

void AnchoredControls::place(QWidget* control, const QRect& rect, const QSize& at,
                             std::optional<Qt::Edges> anchors) {
    for (Placement& placement : m_placements)
        if (placement.control == control) {
            placement = {control, rect, at, anchors.value_or(placement.anchors)};
            apply(placement);
            return;
        }
    m_placements.append({control, rect, at, anchors.value_or(Qt::LeftEdge | Qt::TopEdge)});
    apply(m_placements.last());
}

void AnchoredControls::apply(const Placement& placement) const {
    // The control may have been deleted since, which leaves its pointer null. For a container
    // grown from 400x300 to 500x300 the difference passed on is 100x0.
    if (placement.control)
        placement.control->setGeometry(
            anchoredRect(placement.rect, placement.anchors, m_container->size() - placement.at));
}

bool AnchoredControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_container && event->type() == QEvent::Resize)
        for (const Placement& placement : m_placements)
            apply(placement);
    return false;
}
