#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

// Kestrola's one window for telling the user something, asking OK or Cancel, or showing the note
// that stays up while a batch run works.
class Message : public QDialog {
    Q_OBJECT
  public:
    Message();

    QLabel* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    // Holds StaticText1; scrolls only for a text larger than the screen.
    QScrollArea* TextArea = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;

    void runOpening() { show(); }
    // Shows the dialog and waits until a button closes it.
    void ShowModal();
    // Closes and discards the dialog.
    void Close();

    void PushButton1_Pressed(QPushButton* button);
    void PushButton2_Pressed(QPushButton* button);

    // The text as the label shows it: carriage returns become line breaks.
    static QString displayText(const QString& text);
    // Shows the text, and sizes the window so that the whole text shows with the buttons below it.
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    QSize roomOnScreen() const;
    bool m_closing = false;
};

// The open message dialog, or a new one.
Message* MessageInstance();
