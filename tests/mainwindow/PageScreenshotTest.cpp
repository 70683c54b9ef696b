#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/PresetEntry.h"
#include "support/UserInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pictures of the main window, saved into the test's own folder and, when KESTROLA_SCREENSHOT_DIR
// names a folder, there too, for a person to look at. The window is the one the program shows: opened
// from settings that fill its pop-up menus and combo boxes, with two files listed.
class PageScreenshots : public windowtest::OpenedWindowTest {
  protected:
    void beforeOpening() override {
        app.last10artists = {QStringLiteral("Анна Петрова"), QStringLiteral("山田 花子")};
        app.last10copyrights = {QStringLiteral("© 2024 Анна Петрова")};
        app.last10docnames = {QStringLiteral("Holiday %n")};
        app.last10CameraMakes = {QStringLiteral("Maker")};
        app.setOwnTags = {QStringLiteral("Rating"), QStringLiteral("Label")};
        app.setArtist = {presets::makeEntry({QStringLiteral("Анна"), QStringLiteral("Анна Петрова")})};
        app.setKeywords = {presets::makeEntry({QStringLiteral("Море"), QStringLiteral("море, 海")})};
        app.setCoords = {
            QStringLiteral("52.1"), QStringLiteral("6.2"),
            presets::makeEntry({QStringLiteral("Home"), QStringLiteral("52.2"), QStringLiteral("6.3")})};
        app.setCamera = {presets::makeEntry({QStringLiteral("Body"), QStringLiteral("Maker")})};
    }

    void SetUp() override {
        OpenedWindowTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_extraFolder = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
        if (!m_extraFolder.isEmpty())
            QDir().mkpath(m_extraFolder);
        app.theFiles = {QStringLiteral("/home/user/Pictures/IMG_0001.JPG"),
                        QStringLiteral("/home/user/Pictures/Отпуск/IMG_0002.JPG")};
        window->showFileList();
    }

    void save(const QString& name) {
        QCoreApplication::processEvents();
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), Window1::DesignedSize.width());
        EXPECT_GT(picture.height(), Window1::DesignedSize.height());
        EXPECT_TRUE(picture.save(m_folder.filePath(name)));
        EXPECT_GT(QFileInfo(m_folder.filePath(name)).size(), 0);
        if (!m_extraFolder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(m_extraFolder).filePath(name)));
        }
    }

  private:
    QTemporaryDir m_folder;
    QString m_extraFolder;
};

} // namespace

TEST_F(PageScreenshots, EachPageIsDrawnAndSaved) {
    const char* names[] = {"page1-general-info.png", "page2-dates-and-times.png",
                           "page3-keywords-and-geotags.png", "page4-camera.png", "page5-other-tags.png"};
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(names[page]);
        window->TabPanel1->setCurrentIndex(page);
        save(QString::fromLatin1(names[page]));
    }
}

// The General Info page after one notch of the mouse wheel over each of its pop-up menus and combo
// boxes, none of them focused: the page looks as it did before. The combo boxes hold what the user
// typed, with the recent values as their rows; a notch that reached one would have put a recent value
// in place of the typed text.
TEST_F(PageScreenshots, GeneralInfoAfterAWheelNotchOverEachPopUp) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const std::pair<ComboBox*, QString> typed[] = {{window->EditDocname, QStringLiteral("Поездка 東京")},
                                                   {window->EditArtist, QStringLiteral("Мария Иванова")},
                                                   {window->EditCopyright, QStringLiteral("© 2025 李 明")}};
    for (const auto& [box, text] : typed) {
        ASSERT_GT(box->count(), 0) << box->objectName().toStdString();
        box->setFocus();
        typeText(box, text);
        ASSERT_EQ(box->currentText(), text);
    }
    window->EditCaption->setText(QStringLiteral("Море и горы 🌊"));
    window->EditComment->setPlainText(QStringLiteral("Kept"));
    window->FileList->setFocus();
    const QList<ChoiceBox*> popUps{window->EditDocname, window->PopupMenuArtist, window->EditArtist,
                                   window->EditCopyright, window->PopupMenuRemove};
    for (ChoiceBox* box : popUps) {
        SCOPED_TRACE(box->objectName().toStdString());
        windowtest::turnWheel(box, -1);
        save(QStringLiteral("wheel-over-%1.png").arg(box->objectName()));
    }
    for (const auto& [box, text] : typed)
        EXPECT_EQ(box->currentText(), text) << box->objectName().toStdString();
    EXPECT_EQ(window->PopupMenuArtist->currentIndex(), -1);
    EXPECT_EQ(window->PopupMenuRemove->currentIndex(), 0);
    EXPECT_EQ(window->EditCaption->text(), QStringLiteral("Море и горы 🌊"));
}
