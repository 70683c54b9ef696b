#pragma once

#include "platform/SharedDialog.h"
#include "platform/TestingOverride.h"

#include <QDateTime>
#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

// The about window: the program's icon and header, a link to the product page, a read-only text
// with the system, the helper tools' paths and the release history, and a Close button. It shows the
// shared menu bar. Each window is filled when it opens; a closed one is discarded.
class winSplash : public platform::SharedDialog {
    Q_OBJECT
  public:
    static constexpr QSize DesignedSize{614, 560};

    winSplash();

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QTextEdit* EditField1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* Canvas2 = nullptr;

    // The opening handlers: the text area's first, then the window's.
    void runOpening();

    void Event_Opening();
    bool Event_MouseDown(qint64 x, qint64 y);
    void EditField1_Opening(QTextEdit* field);
    bool StaticText2_MouseDown(QLabel* label, qint64 x, qint64 y);
    void PushButton1_Pressed(QPushButton* button);

    // The product page on the maker's site over HTTPS; empty when no site is set.
    static QString productPage();
    // Tests set the clock that the opening reads while the override lives.
    using Clock = std::function<QDateTime()>;
    static platform::ScopedOverride<Clock> overrideClockForTesting(Clock clock);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    QWidget* m_content = nullptr;
};

// The open about window, or a new one.
winSplash* winSplashInstance();
