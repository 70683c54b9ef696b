// The Edit menu on the main window's focused control.

#include "mainwindow/WindowTestSupport.h"
#include "platform/ChoiceBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace windowtest;

namespace {

class EditMenu : public OpenedWindowTest {
  protected:
    void SetUp() override {
        OpenedWindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

} // namespace

// Delete takes the selection and nothing else: with none it leaves the text as it is, in a one-line
// field, a combo box and a text area alike.
TEST_F(EditMenu, DeleteTakesOnlyTheSelection) {
    struct Field {
        const char* name;
        QWidget* control;
        std::function<QString()> text;
    };
    const Field fields[] = {
        {"EditCaption", window->EditCaption, [this] { return window->EditCaption->text(); }},
        {"EditArtist", window->EditArtist, [this] { return window->EditArtist->currentText(); }},
        {"EditComment", window->EditComment, [this] { return window->EditComment->toPlainText(); }},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        field.control->setFocus();
        ASSERT_TRUE(field.control->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        press(Qt::Key_Home);
        window->EditClear()->trigger();
        EXPECT_EQ(field.text(), QStringLiteral("abc"));

        press(Qt::Key_Right);
        press(Qt::Key_Right, Qt::ShiftModifier);
        window->EditClear()->trigger();
        EXPECT_EQ(field.text(), QStringLiteral("ac"));
    }
}
