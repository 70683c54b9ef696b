// The save-preset dialog on its own: its frame and controls, and how the keyboard and the mouse
// confirm or cancel a name. The seam answers each showing in place of the user.

#include "presets/SaveAsSet.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ModalSeam.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace windowtest;
using platform::ModalSeam;

namespace {

class SaveAsSetDialog : public OpenedWindowTest {
  protected:
    // Shows the dialog as a preset menu does and lets `act` play the user. Returns whether the
    // dialog was still open when the user was done.
    bool showAndAct(const std::function<void(SaveAsSet*)>& act, const QStringList& rows = {}) {
        SaveAsSet* dialog = SaveAsSetInstance();
        dialog->ComboBox1->clear();
        dialog->ComboBox1->addItems(rows);
        bool stayedOpen = false;
        ModalSeam::queueAnswer([&](QDialog* shown) {
            QPointer<SaveAsSet> asked(static_cast<SaveAsSet*>(shown));
            act(asked);
            stayedOpen = asked && asked->isVisible();
        });
        dialog->ShowModal();
        return stayedOpen;
    }

    // The keys go where the keyboard focus is, as a user's do.
    static QWidget* focused(SaveAsSet* dialog) {
        QWidget* widget = dialog->focusWidget();
        EXPECT_TRUE(widget == dialog->ComboBox1 || widget == dialog->ComboBox1->lineEdit());
        return widget;
    }
};

} // namespace

TEST_F(SaveAsSetDialog, FrameAndControls) {
    SaveAsSet* dialog = SaveAsSetInstance();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(dialog->minimumSize(), QSize(445, 148));
    EXPECT_EQ(dialog->maximumSize(), QSize(445, 148));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);

    const std::tuple<QWidget*, QRect, QString> controls[] = {
        {dialog->Canvas1, {20, 24, 64, 64}, QString()},
        {dialog->StaticText1, {107, 24, 318, 21}, QStringLiteral("Name for this preset:")},
        {dialog->PushButton1, {345, 108, 80, 20}, QStringLiteral("Save")},
        {dialog->PushButton2, {243, 108, 90, 20}, QStringLiteral("Cancel")},
        {dialog->ComboBox1, {107, 66, 318, 20}, QString()},
    };
    for (const auto& [control, rect, text] : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->geometry(), rect);
        if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty()) {
            EXPECT_EQ(label->text(), text);
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), text);
        }
    }
    EXPECT_FALSE(dialog->Canvas1->pixmap().isNull());
    EXPECT_TRUE(dialog->PushButton1->isDefault());
    EXPECT_TRUE(dialog->ComboBox1->isEditable());
    EXPECT_EQ(dialog->ComboBox1->completer(), nullptr);
    EXPECT_EQ(dialog->PushButton1->nextInFocusChain(), dialog->PushButton2);
    dialog->reject();
}

// Return is Save, Escape is Cancel; a name that is blank is refused and the dialog stays open.
TEST_F(SaveAsSetDialog, ReturnSavesTheNameAsTypedEscapeCancels) {
    struct Case {
        QString typed;
        Qt::Key key;
        bool stayedOpen;
        QString newSetName;
    };
    const QString earlier = QStringLiteral("earlier");
    const Case cases[] = {
        {"Studio", Qt::Key_Return, false, "Studio"},
        {"Studio", Qt::Key_Enter, false, "Studio"},
        {"  Studio B ", Qt::Key_Return, false, "  Studio B "},
        {"Дача 東京 🌸", Qt::Key_Return, false, "Дача 東京 🌸"},
        {"Rock & Roll", Qt::Key_Return, false, "Rock & Roll"},
        {"", Qt::Key_Return, true, earlier},
        {"   ", Qt::Key_Return, true, earlier},
        {"Studio", Qt::Key_Escape, false, earlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + std::to_string(c.key));
        window->newSetName = earlier;
        const bool stayedOpen = showAndAct([&](SaveAsSet* dialog) {
            QWidget* keys = focused(dialog);
            typeText(keys, c.typed);
            QTest::keyClick(keys, c.key);
        });
        EXPECT_EQ(stayedOpen, c.stayedOpen);
        EXPECT_EQ(window->newSetName, c.newSetName);
    }
}

TEST_F(SaveAsSetDialog, TheButtonsAndTheCloseButtonByMouse) {
    window->newSetName = QStringLiteral("earlier");
    EXPECT_TRUE(showAndAct([](SaveAsSet* dialog) {
        QTest::mouseClick(dialog->PushButton1, Qt::LeftButton); // empty: refused
    }));
    EXPECT_FALSE(showAndAct([](SaveAsSet* dialog) {
        typeText(focused(dialog), QStringLiteral("Home"));
        QTest::mouseClick(dialog->PushButton2, Qt::LeftButton);
    }));
    EXPECT_FALSE(showAndAct([](SaveAsSet* dialog) {
        typeText(focused(dialog), QStringLiteral("Home"));
        dialog->close(); // the title bar's close button
    }));
    EXPECT_EQ(window->newSetName, QStringLiteral("earlier"));

    EXPECT_FALSE(showAndAct([](SaveAsSet* dialog) {
        typeText(focused(dialog), QStringLiteral("Москва"));
        QTest::mouseClick(dialog->PushButton1, Qt::LeftButton);
    }));
    EXPECT_EQ(window->newSetName, QStringLiteral("Москва"));
}

// A listed name is chosen from the drop-down list; the dialog opens with an empty text.
TEST_F(SaveAsSetDialog, AListedNameIsChosenFromTheList) {
    const QStringList rows{QStringLiteral("Home"), QStringLiteral("Дача")};
    EXPECT_FALSE(showAndAct(
        [](SaveAsSet* dialog) {
            EXPECT_EQ(dialog->ComboBox1->currentText(), QString());
            EXPECT_EQ(dialog->ComboBox1->currentIndex(), -1);
            ASSERT_TRUE(clickListRow(dialog->ComboBox1, 1));
            EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Дача"));
            QTest::keyClick(focused(dialog), Qt::Key_Return);
        },
        rows));
    EXPECT_EQ(window->newSetName, QStringLiteral("Дача"));
}

// A wheel notch over the name field chooses a listed name only while the field has the focus; with
// the focus on a button it leaves the typed name alone.
TEST_F(SaveAsSetDialog, TheWheelChoosesAListedNameOnlyWithTheFocus) {
    const QStringList rows{QStringLiteral("Home"), QStringLiteral("Дача")};
    EXPECT_FALSE(showAndAct(
        [](SaveAsSet* dialog) {
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            typeText(focused(dialog), QStringLiteral("Мой 東京"));
            dialog->PushButton2->setFocus(Qt::TabFocusReason);
            turnWheel(dialog->ComboBox1, -1);
            EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Мой 東京"));
            EXPECT_TRUE(dialog->PushButton2->hasFocus());

            dialog->ComboBox1->setFocus(Qt::TabFocusReason);
            turnWheel(dialog->ComboBox1, -1);
            EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Home"));
            QTest::keyClick(focused(dialog), Qt::Key_Return);
        },
        rows));
    EXPECT_EQ(window->newSetName, QStringLiteral("Home"));
}

// A closed dialog is not used again: the next one is new and starts with an empty text.
TEST_F(SaveAsSetDialog, EachShowingGetsANewDialog) {
    QPointer<SaveAsSet> first = SaveAsSetInstance();
    EXPECT_EQ(SaveAsSetInstance(), first.data());
    showAndAct([](SaveAsSet* dialog) {
        typeText(focused(dialog), QStringLiteral("Half typed"));
        QTest::keyClick(focused(dialog), Qt::Key_Escape);
    });
    SaveAsSet* second = SaveAsSetInstance();
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->ComboBox1->currentText(), QString());
    EXPECT_EQ(second->ComboBox1->count(), 0);
    second->reject();
}
