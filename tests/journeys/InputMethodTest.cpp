// Text typed through an input method (CJK, emoji) in the main window's fields: it arrives as one
// commit, without key presses, and must still pass the fields' key filters.

#include "mainwindow/WindowTestSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

class InputMethod : public OpenedWindowTest {
  protected:
    // What an input method sends when the user confirms a word.
    static void commit(QWidget* field, const QString& text) {
        field->setFocus();
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(field, &event);
    }
};

} // namespace

TEST_F(InputMethod, ALensNumberFieldRefusesCommittedLettersAndTakesDigits) {
    commit(window->LensFocalMin, QStringLiteral("二十"));
    EXPECT_EQ(window->LensFocalMin->currentText(), QString());
    commit(window->LensFocalMin, QStringLiteral("5"));
    commit(window->LensFocalMin, QStringLiteral("0"));
    EXPECT_EQ(window->LensFocalMin->currentText(), QStringLiteral("50"));
}
