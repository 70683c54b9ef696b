#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Keeps a container's controls where they were put, each given for one size of the container, and
// moves them with the edges they are anchored to whenever the container's size changes.
class AnchoredControls : public QObject {
  public:
    explicit AnchoredControls(QWidget* container);

    // Puts the control at rect, meant for the container at size at. A control put again keeps its
    // anchors when none are given.
    void place(QWidget* control, const QRect& rect, const QSize& at, std::optional<Qt::Edges> anchors = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Placement {
        QPointer<QWidget> control;
        QRect rect;
        QSize at;
        Qt::Edges anchors;
    };
    void apply(const Placement& placement) const;

    QWidget* m_container;
    QList<Placement> m_placements;
};
