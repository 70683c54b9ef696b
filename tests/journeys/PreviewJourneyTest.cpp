// Journeys from the main window's file list into a preview window: what the user reads there and
// how its filters take what the user types, also through an input method.

#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "preview/PreviewTestSupport.h"
#include "preview/winDrawer.h"
#include "support/UserInput.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace previewtest;
using namespace windowtest;

namespace {

class PreviewJourney : public PreviewingWindowTest {
  protected:
    // A JPEG whose name and comment hold underscores, Cyrillic, CJK and emoji, listed and previewed
    // by a double click on its row.
    winDrawer* previewOfAPhoto() {
        const QString file = QDir(test.environment.folder(QStringLiteral("photos")))
                                 .filePath(QStringLiteral("Фото_2024_写真.jpg"));
        writeCommentedJpeg(file, QSize(64, 48), Qt::darkGreen, QStringLiteral("Отпуск 海 🏖 g_y"));
        app.theFiles = {file};
        window->showFileList();
        return doubleClickRow(*window, 0, file);
    }
};

} // namespace

// The preview's rows were exactly as tall as a line of text, and the grid line at the foot of each
// row was drawn over the line's lowest pixels: underscores vanished from file names ("Фото_2024"
// read "Фото 2024") and descenders were cut.
TEST_F(PreviewJourney, EveryRowOfThePreviewIsTallEnoughForItsText) {
    winDrawer* preview = previewOfAPhoto();
    ASSERT_NE(preview, nullptr);
    ListBox* list = preview->ListBox1;
    ASSERT_GT(list->topLevelItemCount(), 10);
    ASSERT_TRUE(list->topLevelItem(0)->text(0).isEmpty());
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const int text = QFontMetrics(item->font(1)).height();
        const int gridLine = 1;
        EXPECT_GE(list->visualItemRect(item).height(), text + gridLine) << item->text(0).toStdString();
    }
}

// Letters that an input method gives (CJK, emoji) arrive without a key of their own; the filter
// still follows what the field holds.
TEST_F(PreviewJourney, TheValueFilterTakesTextFromAnInputMethod) {
    winDrawer* preview = previewOfAPhoto();
    ASSERT_NE(preview, nullptr);
    preview->sfContent->setFocus();
    typeText(preview->sfContent, QStringLiteral("🏖"));
    EXPECT_EQ(shownTags(preview), QStringList{QStringLiteral("Comment")});
    typeText(preview->sfTag, QStringLiteral("x"));
    EXPECT_TRUE(shownTags(preview).isEmpty());
}
