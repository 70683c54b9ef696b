/*
 * Gives the window tests their shared ground: a table of the expected controls, a fixture that
 * opens and closes the window around a test, simulated input, and measuring helpers. SetUp() lets
 * the test write its settings, creates and shows the window and handles the waiting events;
 * TearDown() closes it and carries out its deletion, so that the next test starts with a new one.
 * The app's isProcessing flag links several parts: a set flag makes the window refuse to close,
 * and it tells RunStartProbe that a run has begun.
 */
#include "mainwindow/WindowTestSupport.h"

#include "app/App.h"
#include "app/Toolbar1.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/RadioButton.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace windowtest {

namespace {
constexpr int NoLimit = 32767; // QLineEdit's most characters when nothing limits them
// A default-built QColor is invalid and therefore equal to no real colour. In the table it marks
// the rows that name no colour of their own.
const QColor Default;
const QColor PresetGreen = QColor::fromRgb(0x004100);
const QColor HintRed = QColor::fromRgb(0x7E0000);
} // namespace

// Lists the controls by page, with 0 for the frame and 1 to 5 for the tab pages, so a page number
// is one more than its index in TabPanel1. The rows hold pointers to the controls of the given
// window and must not be used after it is deleted.
std::vector<ExpectedControl> expectedControls(Window1& w) {
    using K = Kind;
    // A row's rectangle is measured from the content area even for a control on a tab page;
    // EditCaption at 218,329 counts from there and not from its page. The number after the
    // rectangle starts again at 0 on each page and goes up by one from row to row, so a control
    // put in between shifts those behind it. The last number limits the characters of a text
    // field, such as 4 for EditYear, and is 0 for other kinds. The toolbar has an empty rectangle
    // and -1, as it lies outside the content area's layout.
    return {
        // The frame.
        {"FileList", w.FileList, K::ListBox, 0, {}, {20, 20, 725, 238}, 0, Default, 0},
        {"ProcInfo", w.ProcInfo, K::Label, 0, {}, {20, 261, 686, 20}, 1, QColor::fromRgb(0x7E0100), 0},
        {"lblVersion",
         w.lblVersion,
         K::Label,
         0,
         QStringLiteral("v10"),
         {709, 261, 36, 20},
         2,
         QColor::fromRgb(0x929292),
         0},
        {"TabPanel1", w.TabPanel1, K::TabPanel, 0, {}, {20, 280, 725, 340}, 3, Default, 0},
        {"Toolbar11", w.Toolbar11, K::Toolbar, 0, {}, {}, -1, Default, 0},

        // Page 1, General Info.
        {"StaticText18",
         w.StaticText18,
         K::Label,
         1,
         App::ltTab0CapDesc(),
         {40, 329, 172, 20},
         0,
         Default,
         0},
        {"EditCaption", w.EditCaption, K::TextField, 1, {}, {218, 329, 359, 22}, 1, Default, NoLimit},
        {"CheckBoxAutoFill1",
         w.CheckBoxAutoFill1,
         K::CheckBox,
         1,
         App::ltTab0AutoFill(),
         {583, 329, 140, 22},
         2,
         Default,
         0},
        {"StaticText24",
         w.StaticText24,
         K::Label,
         1,
         App::ltTab0DocName(),
         {40, 357, 172, 20},
         3,
         Default,
         0},
        {"EditDocname", w.EditDocname, K::ComboBox, 1, {}, {218, 355, 240, 22}, 4, Default, 0},
        {"CheckBoxRename",
         w.CheckBoxRename,
         K::CheckBox,
         1,
         App::ltTab0Rename(),
         {471, 356, 106, 22},
         5,
         Default,
         0},
        {"CheckBoxAutoFill",
         w.CheckBoxAutoFill,
         K::CheckBox,
         1,
         App::ltTab0AutoFill(),
         {583, 356, 140, 22},
         6,
         Default,
         0},
        {"Label12", w.Label12, K::Label, 1, App::ltTab0ArtistPreset(), {40, 397, 172, 20}, 7, PresetGreen, 0},
        {"PopupMenuArtist", w.PopupMenuArtist, K::PopupMenu, 1, {}, {218, 399, 401, 20}, 8, Default, 0},
        {"StaticText1", w.StaticText1, K::Label, 1, App::ltTab0Artist(), {40, 427, 172, 20}, 9, Default, 0},
        {"EditArtist", w.EditArtist, K::ComboBox, 1, {}, {218, 425, 401, 22}, 10, Default, 0},
        {"StaticText2",
         w.StaticText2,
         K::Label,
         1,
         App::ltTab0Copyright(),
         {40, 454, 172, 20},
         11,
         Default,
         0},
        {"EditCopyright", w.EditCopyright, K::ComboBox, 1, {}, {218, 454, 401, 22}, 12, Default, 0},
        {"StaticText25",
         w.StaticText25,
         K::Label,
         1,
         App::ltTab0Comment(),
         {40, 496, 172, 20},
         13,
         Default,
         0},
        {"EditComment", w.EditComment, K::TextArea, 1, {}, {218, 496, 401, 48}, 14, Default, 0},
        {"CheckBoxOverwrite",
         w.CheckBoxOverwrite,
         K::CheckBox,
         1,
         App::ltTab0Overwrite(),
         {218, 556, 240, 20},
         15,
         Default,
         0},
        {"Label13", w.Label13, K::Label, 1, App::ltTab0Remove(), {40, 586, 172, 20}, 16, Default, 0},
        {"PopupMenuRemove", w.PopupMenuRemove, K::PopupMenu, 1, {}, {218, 588, 401, 21}, 17, Default, 0},

        // Page 2, Dates and Times.
        {"Label1", w.Label1, K::Label, 2, App::ltTab1DateTimeUse(), {40, 328, 172, 20}, 0, Default, 0},
        {"PopupMenuDates", w.PopupMenuDates, K::PopupMenu, 2, {}, {218, 329, 288, 20}, 1, Default, 0},
        {"StaticText3",
         w.StaticText3,
         K::Label,
         2,
         App::ltTab1DateTimeSet(),
         {40, 356, 172, 20},
         2,
         Default,
         0},
        {"EditYear", w.EditYear, K::TextField, 2, {}, {218, 357, 46, 22}, 3, Default, 4},
        {"StaticText5", w.StaticText5, K::Label, 2, QStringLiteral(":"), {267, 357, 8, 20}, 4, Default, 0},
        {"EditMonth", w.EditMonth, K::TextField, 2, {}, {274, 357, 29, 22}, 5, Default, 2},
        {"StaticText6", w.StaticText6, K::Label, 2, QStringLiteral(":"), {306, 357, 8, 20}, 6, Default, 0},
        {"EditDay", w.EditDay, K::TextField, 2, {}, {313, 357, 29, 22}, 7, Default, 2},
        {"StaticText7", w.StaticText7, K::Label, 2, QStringLiteral("-"), {345, 357, 9, 20}, 8, Default, 0},
        {"EditHour", w.EditHour, K::TextField, 2, {}, {356, 357, 29, 22}, 9, Default, 2},
        {"StaticText8", w.StaticText8, K::Label, 2, QStringLiteral(":"), {388, 357, 8, 20}, 10, Default, 0},
        {"EditMinute", w.EditMinute, K::TextField, 2, {}, {395, 357, 29, 22}, 11, Default, 2},
        {"StaticText9", w.StaticText9, K::Label, 2, QStringLiteral(":"), {427, 357, 8, 20}, 12, Default, 0},
        {"EditSecond", w.EditSecond, K::TextField, 2, {}, {434, 357, 29, 22}, 13, Default, 2},
        {"StaticText91", w.StaticText91, K::Label, 2, QStringLiteral("."), {466, 357, 8, 20}, 14, Default, 0},
        {"EditSubSecond", w.EditSubSecond, K::TextField, 2, {}, {472, 357, 34, 22}, 15, Default, 3},
        {"StaticText10",
         w.StaticText10,
         K::Label,
         2,
         QStringLiteral("(yyyy:mm:dd-hh:mm:ss.xxx)"),
         {512, 357, 177, 20},
         16,
         HintRed,
         0},
        {"StaticText16",
         w.StaticText16,
         K::Label,
         2,
         App::ltTab1TimeInterval(),
         {40, 386, 235, 20},
         17,
         Default,
         0},
        {"EditDay1", w.EditDay1, K::TextField, 2, {}, {287, 386, 55, 22}, 18, Default, 5},
        {"StaticText17", w.StaticText17, K::Label, 2, QStringLiteral("-"), {345, 384, 9, 20}, 19, Default, 0},
        {"EditHour1", w.EditHour1, K::TextField, 2, {}, {356, 386, 29, 22}, 20, Default, 3},
        {"StaticText14", w.StaticText14, K::Label, 2, QStringLiteral(":"), {388, 385, 8, 20}, 21, Default, 0},
        {"EditMinute1", w.EditMinute1, K::TextField, 2, {}, {395, 386, 29, 22}, 22, Default, 3},
        {"StaticText15", w.StaticText15, K::Label, 2, QStringLiteral(":"), {427, 385, 8, 20}, 23, Default, 0},
        {"EditSecond1", w.EditSecond1, K::TextField, 2, {}, {434, 386, 29, 22}, 24, Default, 3},
        {"StaticText911",
         w.StaticText911,
         K::Label,
         2,
         QStringLiteral("."),
         {466, 386, 8, 20},
         25,
         Default,
         0},
        {"EditSubSecond1", w.EditSubSecond1, K::TextField, 2, {}, {472, 386, 34, 22}, 26, Default, 3},
        {"Label02",
         w.Label02,
         K::Label,
         2,
         QStringLiteral("(dd-hh:mm:ss.xxx)"),
         {512, 384, 177, 20},
         27,
         HintRed,
         0},
        {"Label01", w.Label01, K::Label, 2, App::ltTab1EXIFDateUse(), {40, 416, 172, 20}, 28, Default, 0},
        {"EditEXIFdate", w.EditEXIFdate, K::ComboBox, 2, {}, {218, 414, 288, 22}, 29, Default, 0},
        {"CheckBoxCreateDate",
         w.CheckBoxCreateDate,
         K::CheckBox,
         2,
         App::ltTab1SetEXIFDate(),
         {218, 451, 507, 20},
         30,
         Default,
         0},
        {"CheckBoxCreateDateFile",
         w.CheckBoxCreateDateFile,
         K::CheckBox,
         2,
         App::ltTab1SetFileDate(),
         {218, 473, 507, 20},
         31,
         Default,
         0},
        {"CheckBoxPreserve",
         w.CheckBoxPreserve,
         K::CheckBox,
         2,
         App::ltTab1PreserveDate(),
         {218, 495, 507, 20},
         32,
         Default,
         0},
        {"CheckBoxModifyDateFile",
         w.CheckBoxModifyDateFile,
         K::CheckBox,
         2,
         App::ltTab1SetFileDate1(),
         {218, 517, 507, 20},
         33,
         Default,
         0},
        {"StaticText32",
         w.StaticText32,
         K::Label,
         2,
         App::ltTab1SetFileName(),
         {40, 553, 172, 20},
         34,
         Default,
         0},
        {"EditFilenamePattern",
         w.EditFilenamePattern,
         K::ComboBox,
         2,
         {},
         {218, 552, 288, 22},
         35,
         Default,
         0},
        {"lblSetfile", w.lblSetfile, K::Label, 2, {}, {40, 592, 601, 20}, 36, QColor::fromRgb(0xFF2600), 0},

        // Page 3, Keywords and Geotags.
        {"Label9", w.Label9, K::Label, 3, App::ltTab2KeywordPreset(), {40, 328, 172, 20}, 0, PresetGreen, 0},
        {"PopupMenuKeywords", w.PopupMenuKeywords, K::PopupMenu, 3, {}, {218, 328, 309, 22}, 1, Default, 0},
        {"RadioReplace",
         w.RadioReplace,
         K::RadioButton,
         3,
         App::ltTab2KeywordReplace(),
         {536, 354, 144, 20},
         2,
         Default,
         0},
        {"StaticText4", w.StaticText4, K::Label, 3, App::ltTab2Keywords(), {40, 358, 172, 20}, 3, Default, 0},
        {"EditKeyword", w.EditKeyword, K::TextArea, 3, {}, {218, 358, 309, 89}, 4, Default, 0},
        {"RadioAppend",
         w.RadioAppend,
         K::RadioButton,
         3,
         App::ltTab2KeywordAppend(),
         {536, 374, 144, 20},
         5,
         Default,
         0},
        {"BtnTitleCase",
         w.BtnTitleCase,
         K::PushButton,
         3,
         App::ltTab2KeywordTiCa(),
         {538, 396, 120, 22},
         6,
         Default,
         0},
        {"BtnTitleCase1",
         w.BtnTitleCase1,
         K::PushButton,
         3,
         App::ltTab2KeywordLoCa(),
         {538, 424, 120, 22},
         7,
         Default,
         0},
        {"CheckBoxRemove",
         w.CheckBoxRemove,
         K::CheckBox,
         3,
         App::ltTab2KeywordRemove(),
         {216, 450, 310, 20},
         8,
         Default,
         0},
        {"Label10", w.Label10, K::Label, 3, App::ltTab2GeotagPreset(), {40, 491, 173, 20}, 9, PresetGreen, 0},
        {"PopupMenuGeotag", w.PopupMenuGeotag, K::PopupMenu, 3, {}, {218, 491, 232, 22}, 10, Default, 0},
        {"StaticText19",
         w.StaticText19,
         K::Label,
         3,
         App::ltTab2GeotagLat(),
         {40, 520, 172, 20},
         11,
         Default,
         0},
        {"GeoLatitude", w.GeoLatitude, K::TextField, 3, {}, {218, 520, 100, 22}, 12, Default, NoLimit},
        {"btnGeotag",
         w.btnGeotag,
         K::PushButton,
         3,
         App::ltTab2Geotag(),
         {338, 518, 112, 22},
         13,
         Default,
         0},
        {"StaticText20",
         w.StaticText20,
         K::Label,
         3,
         App::ltTab2GeotagLon(),
         {40, 549, 171, 20},
         14,
         Default,
         0},
        {"GeoLongitude", w.GeoLongitude, K::TextField, 3, {}, {218, 549, 100, 22}, 15, Default, NoLimit},
        {"PopupMenuAdrBook", w.PopupMenuAdrBook, K::PopupMenu, 3, {}, {338, 548, 283, 22}, 16, Default, 0},
        {"Label2", w.Label2, K::Label, 3, App::ltTab2GeotagEl(), {40, 579, 171, 20}, 17, Default, 0},
        {"GeoElevation", w.GeoElevation, K::TextField, 3, {}, {218, 578, 100, 22}, 18, Default, NoLimit},
        {"CheckBoxAddress",
         w.CheckBoxAddress,
         K::CheckBox,
         3,
         App::ltTab2GeotagAddr(),
         {338, 578, 387, 20},
         19,
         Default,
         0},

        // Page 4, Camera.
        {"Label11", w.Label11, K::Label, 4, App::ltTab3CameraPreset(), {40, 328, 172, 20}, 0, PresetGreen, 0},
        {"PopupMenuCamera", w.PopupMenuCamera, K::PopupMenu, 4, {}, {218, 328, 421, 22}, 1, Default, 0},
        {"StaticText21",
         w.StaticText21,
         K::Label,
         4,
         App::ltTab3CameraMake(),
         {40, 357, 172, 20},
         2,
         Default,
         0},
        {"CameraMake", w.CameraMake, K::ComboBox, 4, {}, {218, 355, 421, 22}, 3, Default, 0},
        {"StaticText22",
         w.StaticText22,
         K::Label,
         4,
         App::ltTab3CameraModel(),
         {40, 386, 172, 20},
         4,
         Default,
         0},
        {"CameraModel", w.CameraModel, K::ComboBox, 4, {}, {218, 384, 421, 22}, 5, Default, 0},
        {"StaticText23",
         w.StaticText23,
         K::Label,
         4,
         App::ltTab3CameraExtra(),
         {40, 425, 172, 20},
         6,
         Default,
         0},
        {"EditExtraInfo", w.EditExtraInfo, K::ComboBox, 4, {}, {218, 422, 421, 22}, 7, Default, 0},
        {"Label3", w.Label3, K::Label, 4, App::ltTab3LensMake(), {40, 463, 172, 20}, 8, Default, 0},
        {"LensMake", w.LensMake, K::ComboBox, 4, {}, {218, 461, 421, 22}, 9, Default, 0},
        {"Label4", w.Label4, K::Label, 4, App::ltTab3LensModel(), {40, 491, 172, 20}, 10, Default, 0},
        {"LensModel", w.LensModel, K::ComboBox, 4, {}, {218, 489, 421, 22}, 11, Default, 0},
        {"Label5", w.Label5, K::Label, 4, App::ltTab3LensMinF(), {40, 519, 172, 20}, 12, Default, 0},
        {"LensFocalMin", w.LensFocalMin, K::ComboBox, 4, {}, {218, 517, 90, 22}, 13, Default, 0},
        {"Label7", w.Label7, K::Label, 4, App::ltTab3LensMaxA1(), {325, 519, 215, 20}, 14, Default, 0},
        {"LensApertureFMin", w.LensApertureFMin, K::ComboBox, 4, {}, {549, 517, 90, 22}, 15, Default, 0},
        {"Label6", w.Label6, K::Label, 4, App::ltTab3LensMaxF(), {40, 547, 172, 20}, 16, Default, 0},
        {"LensFocalMax", w.LensFocalMax, K::ComboBox, 4, {}, {218, 545, 90, 22}, 17, Default, 0},
        {"Label8", w.Label8, K::Label, 4, App::ltTab3LensMaxA2(), {325, 547, 215, 20}, 18, Default, 0},
        {"LensApertureFMax", w.LensApertureFMax, K::ComboBox, 4, {}, {549, 545, 90, 22}, 19, Default, 0},

        // Page 5, Other tags.
        {"EditOwnTags", w.EditOwnTags, K::ListBox, 5, {}, {40, 318, 685, 282}, 0, Default, 0},
    };
}

void OpenedWindowTest::SetUp() {
    // The reset comes before beforeOpening(), so a test can prepare something there for the
    // opening without having it wiped out again.
    platform::ModalSeam::reset();
    beforeOpening();
    // The settings have to be complete at this point, because the window reads them while it
    // opens.
    window = Window1Instance();
    window->show();
    // Handles the events that show() has caused, so the test body starts with a window that is
    // laid out.
    QCoreApplication::processEvents();
}

void OpenedWindowTest::TearDown() {
    // A test may end early with the flag still set. The window would then refuse to close and
    // would be carried over into the next test.
    app.isProcessing = false;
    window->close();
    // Closing just schedules the deletion. Sending the DeferredDelete events carries it out at
    // once, without an event loop being run, and the window pointer is invalid from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Calls atStart once, from inside a run, so that a test can act while the batch is working. The
// timer has to fire during the run, so this depends on the run letting events through. The app is
// held by reference and must outlive the probe, while atStart is copied. The timer is a member, so
// the calls end when the probe is destroyed.
RunStartProbe::RunStartProbe(const App& app, std::function<void()> atStart) {
    QObject::connect(&m_timer, &QTimer::timeout, [this, &app, atStart] {
        // Until a run begins, the timer keeps firing and each call ends here.
        if (!app.isProcessing)
            return;
        // Stopping comes first because atStart may handle events itself; a timer still running
        // could then call it a second time from within.
        m_timer.stop();
        atStart();
    });
    // An interval of 0 fires whenever the event loop has handled its waiting events, so even a
    // short run is noticed at the first chance it gives.
    m_timer.start(0);
}

// Puts the window into a state in which a run does little beyond what the test asks for.
// CheckBoxCreateDate is not among the boxes cleared here and keeps the state that the settings
// gave it.
void readyForPlainRun(App& app, Window1& window) {
    MediaFileTypes::initList();
    MediaFileTypes::build();
    // The inner quotes are part of the stored path and not just of the C++ literal.
    app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    window.show();
    // CheckBoxPreserve matters most in this list, since the opening test finds it ticked; a test
    // that needs one of these options has to tick it after this call.
    for (QCheckBox* box :
         {window.CheckBoxPreserve, window.CheckBoxAutoFill, window.CheckBoxAutoFill1, window.CheckBoxRename,
          window.CheckBoxCreateDateFile, window.CheckBoxModifyDateFile})
        box->setChecked(false);
    window.CheckBoxOverwrite->setChecked(true);
    // Takes out the preferred tags and the spare rows that the opening has put in, so no own tag
    // takes part in the run.
    window.EditOwnTags->clear();
}

// Sets the files directly instead of dropping them on the window. This function does not sort them
// or remove repeats, so the caller passes the list as the run should get it. The display has to be
// renewed afterwards because assigning theFiles does not change the rows.
void listFiles(App& app, Window1& window, const QStringList& files) {
    app.theFiles = files;
    window.showFileList();
}

void clickProcess(Window1& window) {
    // An action cannot be clicked itself, so the click goes to the button that the toolbar has
    // made for it. It takes the way of a real click and has no effect if the button is disabled.
    QTest::mouseClick(window.Toolbar11->widgetForAction(window.Toolbar11->tbProcess), Qt::LeftButton);
}

// Runs the whole path of a user who types keywords, picks how they are applied and starts the
// batch. The assertions leave just this helper, so a caller that must not go on after a failure
// has to check for it.
void processKeywords(App& app, Window1& window, const QStringList& files, const QString& typed,
                     ::RadioButton* choice) {
    listFiles(app, window, files);
    // Index 2 is the third page, the one with the keywords, listed as page 3 in the table.
    window.TabPanel1->setCurrentIndex(2);
    // Cleared first because typing adds to the text, and an earlier call may have left some.
    window.EditKeyword->clear();
    window.EditKeyword->setFocus();
    typeText(window.EditKeyword, typed);
    // The typed text is finished the way a user does it, by leaving the field, before another
    // control is clicked.
    leave(window.EditKeyword);
    // A radio button reacts on its circle and its label, not necessarily on its whole width. A
    // point 8 pixels from the left edge at half height lies on the circle, whereas the middle of
    // the button could miss a short label.
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
    ASSERT_TRUE(choice->isChecked());
    clickProcess(window);
    // The text is compared right after the click without waiting, so the run has to be finished
    // when the click returns. For two files it must say "2 file(s) processed", which also shows
    // that none was skipped.
    ASSERT_EQ(window.ProcInfo->text(),
              QStringLiteral("Processing finished. %1 file(s) processed.").arg(files.size()));
}

// For tests that open the window themselves. Unlike TearDown() it leaves isProcessing alone, so no
// run may be going on, or the window refuses to close. Afterwards the caller's reference points to
// a deleted window.
void closeForTheNextTest(Window1& window) {
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Tells the control that it has lost the focus, as if by the Tab key, without moving the real
// focus. What the control does on leaving therefore runs even where the desktop gives the test
// window no focus. sendEvent() does not take over the event, so it can live on the stack.
void leave(QWidget* control) {
    QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &away);
}

void type(QWidget* control, const QString& text) {
    // Sends a press and a release for each character straight to the control, whether it has the
    // focus or not.
    QTest::keyClicks(control, text);
}

// Positive notches turn the wheel away from the user, negative ones towards them. One notch is 120
// units, so -2 gives an angle of -240.
void turnWheel(QWidget* over, int notches) {
    QWidget* window = over->window();
    const QPoint middle = over->rect().center();
    // The event carries the middle of the control twice, in window and in screen coordinates. The
    // window position is the one by which Qt finds the control under the pointer.
    QWheelEvent wheel(over->mapTo(window, middle), over->mapToGlobal(middle), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Qt gives the focus to a control on a wheel turn only for the desktop's own events.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Goes to the native window, so Qt picks the control itself as for a real wheel turn. notify()
    // is called directly because sendEvent() would clear the mark set above. The window must have
    // been shown before, since windowHandle() is null until the native window exists.
    qApp->notify(window->windowHandle(), &wheel);
}

QColor textColour(const QWidget* label) {
    // WindowText is the palette role in which a QLabel paints its text, so this is the colour that
    // the user sees.
    return label->palette().color(QPalette::WindowText);
}

// A page that is not in front need not have its final layout yet. Bringing each page to the front
// and handling the events gives its controls their real places, so this has to run again after a
// resize and before measuring.
void showAllPages(Window1& window) {
    window.show();
    QCoreApplication::processEvents();
    // Goes from the last page to the first, so that index 0 is in front at the end and the tests
    // start from the first page.
    for (int page = window.TabPanel1->count() - 1; page >= 0; --page) {
        window.TabPanel1->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
}

// Position first, then size: QRect(20, 20, 825, 338) becomes "20,20 825x338". Two rectangles give
// the same text exactly when all four numbers agree, so comparing the texts is as strict as
// comparing the rectangles.
std::string describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// Meant for reading and not for strict comparison: an empty list and a list with one empty text
// both give an empty string.
std::string describe(const QStringList& list) {
    return list.join(QStringLiteral(", ")).toStdString();
}

// mapTo() adds up the offsets of all parents between the control and the central widget, so
// controls on tab pages and in the frame can be compared in one system. The central widget must be
// a parent of the control, directly or further up.
QRect rectInContent(const Window1& window, const QWidget* control) {
    return QRect(control->mapTo(window.centralWidget(), QPoint(0, 0)), control->size());
}

} // namespace windowtest
