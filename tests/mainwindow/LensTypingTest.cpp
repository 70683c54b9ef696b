// Typing into the lens number fields as a user does, keys through the window system's queue: a key
// typed into a selection replaces it, also after Tab or Ctrl+A selected a whole number. What was
// typed goes into a camera preset and, through Process, into the photo's LensInfo.

#include "app/App.h"
#include "app/Toolbar1.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ModalSeam.h"
#include "platform/PresetEntry.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/UserInput.h"
#include "support/WindowSystemInput.h"
#include "texts/MediaFileTypes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace windowtest;
using platform::ModalSeam;

namespace {

constexpr int CameraPage = 3;

class LensTyping : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    }
    void SetUp() override {
        OpenedWindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->TabPanel1->setCurrentIndex(CameraPage);
        QCoreApplication::processEvents();
    }

    // The input joins the window system's queue and plays.
    void keys(const QString& text) {
        window_system_input::type(window, text);
        QCoreApplication::processEvents();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window_system_input::pressKey(window, key, modifiers);
        QCoreApplication::processEvents();
    }
    void clickInto(QWidget* control) {
        window_system_input::click(control);
        QCoreApplication::processEvents();
    }
    static QString selectedText(ComboBox* box) { return box->lineEdit()->selectedText(); }
};

} // namespace

// "35" typed over with "50" after Ctrl+A reads 50; the "0.0" that leaving the focal length gives
// the aperture, selected by the Tab that enters it, typed over with "1.8" reads 1.8. Both numbers
// go into the camera preset saved from the fields and into the photo processed.
TEST_F(LensTyping, NumbersTypedOverASelectionGoIntoThePresetAndThePhoto) {
    const QString photo = test.environment.folder(QStringLiteral("media")) + QStringLiteral("/holiday.jpg");
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    app.theFiles = {photo};
    window->showFileList();

    clickInto(window->CameraMake);
    keys(QStringLiteral("Zeta"));
    clickInto(window->LensFocalMin);
    ASSERT_TRUE(window->LensFocalMin->hasFocus());
    keys(QStringLiteral("35"));
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedText(window->LensFocalMin), QStringLiteral("35"));
    keys(QStringLiteral("50"));
    EXPECT_EQ(window->LensFocalMin->currentText(), QStringLiteral("50"));

    press(Qt::Key_Tab);
    ASSERT_TRUE(window->LensApertureFMin->hasFocus());
    EXPECT_EQ(selectedText(window->LensApertureFMin), QStringLiteral("0.0"));
    keys(QStringLiteral("1.8"));
    EXPECT_EQ(window->LensApertureFMin->currentText(), QStringLiteral("1.8"));
    press(Qt::Key_Tab);

    ModalSeam::queueAnswer([](QDialog* shown) {
        typeText(shown->focusWidget(), QStringLiteral("Fifty"));
        QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(
        clickListRow(window->PopupMenuCamera, window->PopupMenuCamera->findText(App::ltPresetCamera())));
    const QString sep(presets::FieldSeparator);
    EXPECT_EQ(app.setCamera,
              QStringList{QStringList({"Fifty", "Zeta", "", "", "", "", "50", "", "1.8", ""}).join(sep)});

    QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    EXPECT_EQ(exiftool_readback::readTags(photo, {"-LensInfo"}).value("ExifIFD:LensInfo"),
              QStringLiteral("50mm f/1.8"));
}

// With nothing selected a key still goes in at the end: a click into the filled "0.0" leaves the
// caret where it lands, and "2.8" then reads 0.028, the second point refused.
TEST_F(LensTyping, WithNothingSelectedAKeyGoesInAtTheEnd) {
    clickInto(window->LensFocalMax);
    keys(QStringLiteral("70"));
    press(Qt::Key_Home);
    keys(QStringLiteral("1"));
    EXPECT_EQ(window->LensFocalMax->currentText(), QStringLiteral("701"));
    leave(window->LensFocalMax);
    ASSERT_EQ(window->LensApertureFMax->currentText(), QStringLiteral("0.0"));

    clickInto(window->LensApertureFMax);
    ASSERT_TRUE(window->LensApertureFMax->hasFocus());
    ASSERT_EQ(selectedText(window->LensApertureFMax), QString());
    keys(QStringLiteral("2.8"));
    EXPECT_EQ(window->LensApertureFMax->currentText(), QStringLiteral("0.028"));
}

// A key the field refuses leaves the selected number as it was, still selected; Backspace then
// takes the whole selection.
TEST_F(LensTyping, ARefusedKeyKeepsTheSelectionAndBackspaceTakesIt) {
    clickInto(window->LensApertureFMin);
    keys(QStringLiteral("2.8"));
    press(Qt::Key_A, Qt::ControlModifier);
    keys(QStringLiteral("x"));
    EXPECT_EQ(window->LensApertureFMin->currentText(), QStringLiteral("2.8"));
    EXPECT_EQ(selectedText(window->LensApertureFMin), QStringLiteral("2.8"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(window->LensApertureFMin->currentText(), QString());
}
