/*
 * Shows a label's text in the height its window gave it and grows the label upward when the
 * wrapped text needs more. New text and outside resizes both end in fit(), which measures through
 * layOut(). A grown label is painted through the same layOut(), so lines break where they were
 * measured.
 */
#include "platform/StatusLine.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>
#include <cmath>

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void StatusLine::setText(const QString& text) {
    QLabel::setText(text);
    fit();
}

void StatusLine::clear() {
    QLabel::clear();
    fit();
}

int StatusLine::layOut(QTextLayout& layout, int width) const {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setFont(font());
    layout.setText(text());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

int StatusLine::neededHeight() const {
    QTextLayout layout;
    // Frame and margins take this part of the height, so it is added to the text's own.
    const int margins = height() - contentsRect().height();
    return layOut(layout, contentsRect().width()) + margins;
}

// The bottom edge stays where the window put it; only the top moves.
void StatusLine::fit() {
    if (m_givenHeight == 0)
        return; // not placed yet: its first resize fits it
    const int wanted = std::max(m_givenHeight, neededHeight());
    if (wanted == height())
        return;
    m_fitting = true;
    // bottom() is the last pixel row inside, hence the + 1: at y 100 and height 20 it is 119, and
    // a wanted height of 48 gives y 72. A resize event delivered during this call finds m_fitting
    // set and leaves m_givenHeight alone.
    setGeometry(x(), geometry().bottom() + 1 - wanted, width(), wanted);
    m_fitting = false;
    if (wanted > m_givenHeight)
        raise();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (m_fitting)
        return;
    m_givenHeight = event->size().height();
    fit();
}

// One line is drawn as any label draws it; lines that wrap are drawn as they were measured.
void StatusLine::paintEvent(QPaintEvent* event) {
    if (height() <= m_givenHeight) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout;
    layOut(layout, contentsRect().width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}
