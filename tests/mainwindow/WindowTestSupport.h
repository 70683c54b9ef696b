#pragma once

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "support/TestEnvironment.h"

#include <QColor>
#include <QFocusEvent>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the main window's layout promises about each of its controls.
namespace windowtest {

// The application object that the window's handlers reach, with a private home for the preferences
// file that they save. Made before the window, taken down after it.
struct WindowTestApp {
    TestEnvironment environment;
    App app;
};

enum class Kind {
    Label,
    TextField,
    TextArea,
    ComboBox,
    PopupMenu,
    CheckBox,
    RadioButton,
    PushButton,
    ListBox,
    TabPanel,
    Toolbar
};

struct ExpectedControl {
    const char* name;
    QWidget* member; // the window's member of that name
    Kind kind;
    int page;        // 0: on the window itself; 1 to 5: the tab page
    QString caption; // text of a label, caption of a box or button; empty for inputs
    QRect designed;  // window coordinates of the content area at the designed size; null: none
    int tab;         // tab number within the page (or the window); -1: none
    QColor colour;   // a label's own text colour; invalid: the palette's
    int maxLength;   // text fields: the most characters after the controls' openings
};

std::vector<ExpectedControl> expectedControls(Window1& window);

// The main window as the program opens it, shown, with the application object and a private home.
// A test that needs settings before the opening sets them in beforeOpening().
class OpenedWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual void beforeOpening() {}

    WindowTestApp test;
    App& app = test.app;
    Window1* window = nullptr;
};

// Calls back once, at the first moment a batch run is under way (the run lets events through at
// its start).
class RunStartProbe {
  public:
    RunStartProbe(const App& app, std::function<void()> atStart);

  private:
    QTimer m_timer;
};

// Readies the shown main window for a run that writes only what a test fills in, with the real
// ExifTool: the media types known, the boxes that add to each write (preserve, auto-fill, rename, file
// dates) unticked, the originals overwritten and no own-tag rows.
void readyForPlainRun(App& app, Window1& window);
// The user lists the files, types the keywords on the Keywords and Geotags page, clicks the radio
// button (Replace or Append) and presses Process; the run ends with every file processed.
void processKeywords(App& app, Window1& window, const QStringList& files, const QString& typed,
                     ::RadioButton* choice);
// The files listed in the window, as a drop lists them.
void listFiles(App& app, Window1& window, const QStringList& files);
// The user clicks Process on the toolbar.
void clickProcess(Window1& window);
// Closes the window at a test's end, so that the next test opens a window of its own.
void closeForTheNextTest(Window1& window);

// The control loses the keyboard focus to another control.
void leave(QWidget* control);
// Types text key by key into the control, as the user would.
void type(QWidget* control, const QString& text);
// Turns the mouse wheel by notches (negative: towards the user) over the middle of a control, as the
// desktop does: the event reaches the control's window and Qt hands it to whatever lies there.
void turnWheel(QWidget* over, int notches);
// The text colour that a label shows.
QColor textColour(const QWidget* label);

// The window shown at its designed size, with every page laid out once.
void showAllPages(Window1& window);

// Where a control lies in the window's content area.
QRect rectInContent(const Window1& window, const QWidget* control);

} // namespace windowtest

namespace windowtest {
// Texts for readable comparisons in test failures.
std::string describe(const QRect& rect);
std::string describe(const QStringList& list);
} // namespace windowtest
