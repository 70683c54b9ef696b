#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

// Where a control lies when its container has grown by growth: anchored to both opposite edges it
// stretches, anchored to the right (or bottom) edge only it moves, otherwise it stays.
QRect anchoredRect(const QRect& designed, Qt::Edges anchors, const QSize& growth);

// Keeps the controls of one container at the rectangles they were designed with (in window
// coordinates at the designed window size) and applies their anchors when the container grows.
// origin gives where the container's top left lies in designed window coordinates, growth how much
// larger than designed the container is now. The controls are placed again whenever the container
// is moved or resized.
class DesignedGeometry : public QObject {
  public:
    DesignedGeometry(QWidget* container, std::function<QPoint()> origin, std::function<QSize()> growth);

    void place(QWidget* control, const QRect& designed, Qt::Edges anchors = Qt::LeftEdge | Qt::TopEdge);
    void apply();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Placement {
        QPointer<QWidget> control;
        QRect designed;
        Qt::Edges anchors;
    };
    void applyTo(const Placement& placement, const QPoint& origin, const QSize& growth);

    QWidget* m_container;
    std::function<QPoint()> m_origin;
    std::function<QSize()> m_growth;
    QList<Placement> m_placements;
};
