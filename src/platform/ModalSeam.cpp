/*
 * Runs a dialog modally, either plainly or, while the seam is active, with its texts and buttons
 * recorded and the next queued answer applied to it. Answers are used in the order they were
 * queued, so each must be queued before its dialog runs. The flag, the answers and the showings
 * form one state for the whole process.
 */
#include "platform/ModalSeam.h"

#include "platform/SharedInstance.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>

namespace platform {

namespace {
struct SeamState {
    bool active = false;
    std::deque<ModalSeam::Answer> answers;
    QList<ModalSeam::Showing> showings;
};
SeamState& state() {
    static SeamState seam;
    return seam;
}
} // namespace

void ModalSeam::setActive(bool active) {
    state().active = active;
}
bool ModalSeam::isActive() {
    return state().active;
}
void ModalSeam::queueAnswer(Answer answer) {
    state().answers.push_back(std::move(answer));
}
QList<ModalSeam::Showing>& ModalSeam::showings() {
    return state().showings;
}
int ModalSeam::pendingAnswers() {
    return int(state().answers.size());
}

// Leaves the active flag as it is.
void ModalSeam::reset() {
    state().answers.clear();
    state().showings.clear();
}

ModalSeam::Answer ModalSeam::pressButton(const QString& objectName) {
    return [objectName](QDialog* dialog) {
        auto* button = dialog->findChild<QPushButton*>(objectName);
        if (button && button->isVisible() && button->isEnabled())
            button->click();
    };
}

ModalSeam::Showing ModalSeam::describe(QDialog* dialog) {
    Showing showing;
    showing.className = QString::fromLatin1(dialog->metaObject()->className());
    QStringList texts;
    // execModal() calls this before exec() shows the dialog, so isVisible() would be false;
    // isVisibleTo() tells what will appear with it.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    showing.text = texts.join(u'\n');
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisibleTo(dialog))
            showing.buttons << button->objectName();
    return showing;
}

int ModalSeam::execModal(QDialog* dialog) {
    if (!state().active)
        return dialog->exec();

    Showing showing = describe(dialog);
    Answer answer;
    if (!state().answers.empty()) {
        answer = std::move(state().answers.front());
        // Removed before the dialog runs, so a dialog that this answer opens takes the next one.
        state().answers.pop_front();
        showing.answered = true;
    }
    state().showings << showing;
    // Set before exec() blocks, the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, dialog, [dialog, answer] {
        // The answer may delete the dialog, which turns the guard null.
        QPointer<QDialog> guard(dialog);
        if (answer)
            answer(dialog);
        if (guard && guard->isVisible()) { // an unanswered showing, or an answer that left it open
            markClosed(guard);
            guard->done(QDialog::Rejected);
        }
    });
    return dialog->exec();
}

} // namespace platform
