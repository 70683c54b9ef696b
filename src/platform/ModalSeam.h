#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Every modal dialog of the program runs through execModal(). Normally that is QDialog::exec().
// Tests switch the seam on: then each showing is recorded and answered by the next queued answer,
// so no test ever waits for a person. A showing without a queued answer is recorded as unanswered
// and the dialog is closed at once.
class ModalSeam {
  public:
    using Answer = std::function<void(QDialog*)>;

    struct Showing {
        QString className;   // the dialog's class, such as "Message"
        QString text;        // the visible labels' texts, joined by line feeds
        QStringList buttons; // object names of the visible push buttons
        bool answered = false;
    };

    static void setActive(bool active);
    static bool isActive();
    static void queueAnswer(Answer answer);
    // Presses the visible push button with that object name.
    static Answer pressButton(const QString& objectName);
    static QList<Showing>& showings();
    static int pendingAnswers();
    static void reset();

    static int execModal(QDialog* dialog);

  private:
    static Showing describe(QDialog* dialog);
};

} // namespace platform
