#pragma once

#include <QLabel>

class QTextLayout;

// A window's status line: one line of plain text at the place the window gives it. A text too wide for
// that one line wraps, between words where it can and inside a word (a long path) where it must, and the
// line grows upward by the lines it needs, over what lies above it, so that the whole text shows. A text
// that fits takes it back to the height it was given. Its text is set through its own setText and clear,
// which hide QLabel's, so that each new text is fitted.
class StatusLine : public QLabel {
  public:
    explicit StatusLine(QWidget* parent);

    void setText(const QString& text);
    void clear();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Lays the text out in lines of the width; returns their height.
    int layOut(QTextLayout& layout, int width) const;
    int neededHeight() const;
    void fit();

    int m_givenHeight = 0;
    bool m_fitting = false;
};
