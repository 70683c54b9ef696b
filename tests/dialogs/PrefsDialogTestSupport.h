#pragma once

#include "app/App.h"
#include "dialogs/winPrefs.h"
#include "support/TestEnvironment.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

class QComboBox;
class QWidget;

// The preferences dialog opened on the settings of a fresh preferences file in a private home, with
// a short list of writable tags. No outside tool can be found unless a test puts one in place.
class PrefsDialogTest : public ::testing::Test {
  public:
    // Moves the focus to the control, as a click into it does.
    static void focus(QWidget* control);
    // Presses Tab in the focused control.
    static void pressTab();
    static void click(QWidget* button);
    // Focuses the field, selects all of its text with Ctrl+A and deletes it, then types the text
    // (typeText: a line feed is the Return key; any script, emoji included).
    static void replaceText(QWidget* field, const QString& text);

  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog as a window of its own (not modally) and gives it the keyboard focus.
    winPrefs* open();
    // The value lines of one section of the preferences file, such as "[dates_order]".
    QStringList fileSection(const QString& header) const;
    QByteArray fileBytes() const;
    // An executable file below the test's folder.
    QString makeTool(const QString& relativePath) const;

    TestEnvironment env;
    App app;
    winPrefs* dialog = nullptr;
    std::optional<platform::ScopedOverride<QString>> optRoot;
};
