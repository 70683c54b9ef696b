/*
 * Lets tests work the preferences dialog as a user does, through real focus, key and mouse events,
 * and then read what reached the preferences file. SetUp has to run first, as it points tool
 * lookup at the test's own folders and loads the preferences before open shows the dialog. Results
 * are read back from disk, not from the dialog.
 */
#include "dialogs/PrefsDialogTestSupport.h"

#include "app/PreferencesFile.h"
#include "app/ToolLocator.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "platform/ModalSeam.h"
#include "platform/OpenFileDialog.h"
#include "platform/SharedInstance.h"
#include "platform/TextFile.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

void PrefsDialogTest::SetUp() {
    platform::ModalSeam::reset();
    optRoot.emplace(ToolLocator::overrideOptRootForTesting(env.folder(QStringLiteral("opt"))));
    env.setVariable("PATH", env.folder(QStringLiteral("bin")).toUtf8());
    app.Preferences(PreferencesAction::Read);
    app.exifTags = {"artist", "gpsdatetime", "gpslatitude", "gpslongitude", "rating", "title"};
}

void PrefsDialogTest::TearDown() {
    if (winPrefs* open = platform::SharedInstance<winPrefs>::openOrNull())
        open->PushButton2->click();
    if (Window1* window = platform::SharedInstance<Window1>::openOrNull())
        window->close();
    // Objects given to deleteLater wait for an event loop, so they are deleted here, before the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

winPrefs* PrefsDialogTest::open() {
    dialog = winPrefsInstance();
    dialog->show();
    QApplication::setActiveWindow(dialog);
    // A control gets keyboard focus only in the active window, which focus and pressTab depend on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return dialog;
}

QStringList PrefsDialogTest::fileSection(const QString& header) const {
    QStringList lines;
    EXPECT_TRUE(platform::readLines(platform::preferencesFile(preferencesFileName), lines));
    const qsizetype start = lines.indexOf(header);
    EXPECT_GE(start, 0) << header.toStdString();
    QStringList values;
    // The section ends at an empty line or the next line starting with "[". With the header at
    // index 4, values are read from index 5.
    for (qsizetype i = start + 1; i < lines.size() && !lines.at(i).isEmpty() && !lines.at(i).startsWith(u'[');
         ++i)
        values << lines.at(i);
    return values;
}

QByteArray PrefsDialogTest::fileBytes() const {
    QFile file(platform::preferencesFile(preferencesFileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void PrefsDialogTest::focus(QWidget* control) {
    control->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
}

void PrefsDialogTest::pressTab() {
    QWidget* focused = QApplication::focusWidget();
    // ASSERT_NE leaves only this function; the calling test runs on.
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
}

void PrefsDialogTest::click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void PrefsDialogTest::replaceText(QWidget* field, const QString& text) {
    focus(field);
    // Selecting everything first lets one Delete empty the field, so the typed text replaces the
    // old value.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

QString PrefsDialogTest::makeTool(const QString& relativePath) const {
    const QString path = env.makeScript(relativePath);
    EXPECT_TRUE(QFileInfo(path).isExecutable()) << path.toStdString();
    return path;
}
