// The own-tags list: the operator menu, the marking of tag names that ExifTool cannot write, Tab
// between cells and the drawing of the cells.

#include "mainwindow/WindowTestSupport.h"
#include "platform/ChoiceMenu.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace windowtest;

namespace {

class OwnTags : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        app.exifTags = {QStringLiteral("artist"), QStringLiteral("exposuretime"), QStringLiteral("rating")};
    }
    void SetUp() override {
        OpenedWindowTest::SetUp();
        list = window->EditOwnTags;
        window->TabPanel1->setCurrentIndex(4);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        chooser.reset();
        OpenedWindowTest::TearDown();
    }

    QPoint cellCentre(int row, int column) const {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    void click(int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    }

    // The operator menu answers with the given item; counts how often it was shown.
    void answerOperatorMenu(const QString& answer) {
        chooser.reset();
        chooser.emplace(choicemenu::overrideChooserForTesting([this, answer](const QStringList& items) {
            menuShown += 1;
            EXPECT_EQ(items, QStringList({QStringLiteral("="), QStringLiteral("+="), QStringLiteral("-=")}));
            return answer;
        }));
    }

    // Types into a tag cell as the user does: a click opens its editor, Return ends the edit.
    void typeTag(int row, const QString& text) {
        click(row, 0);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the list ends the edit once the key is done
    }

    QString tagText(int row) const { return list->topLevelItem(row)->text(0); }
    bool tagItalic(int row) const { return list->topLevelItem(row)->font(0).italic(); }

    // The colour a cell's text is drawn in; blue when nothing is drawn.
    QColor drawnColour(int row, int column) {
        QImage image(200, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setPen(Qt::blue);
        EXPECT_TRUE(window->EditOwnTags_PaintCellText(list, &painter, row, column, 2, 15));
        return painter.pen().color();
    }

    ListBox* list = nullptr;
    int menuShown = 0;
    std::optional<platform::ScopedOverride<choicemenu::Chooser>> chooser;
};

} // namespace

TEST_F(OwnTags, TheOperatorIsChosenFromAMenuOverItsColumn) {
    ASSERT_EQ(list->topLevelItemCount(), 11); // no preferred tags: the spare rows only
    const QTreeWidgetItem* row2 = list->topLevelItem(2);
    EXPECT_EQ(row2->text(1), QStringLiteral("="));
    EXPECT_EQ(row2->data(1, Qt::UserRole).toString(), QString());

    answerOperatorMenu(QStringLiteral("+="));
    click(2, 1);
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(row2->data(1, Qt::UserRole).toString(), QStringLiteral("+="));
    EXPECT_EQ(row2->text(1), QStringLiteral("+="));
    EXPECT_EQ(list->currentItem(), row2);

    answerOperatorMenu(QString()); // dismissed
    click(2, 1);
    EXPECT_EQ(menuShown, 2);
    EXPECT_EQ(row2->data(1, Qt::UserRole).toString(), QStringLiteral("+="));

    // Below the last row there is no row to take an operator.
    list->setFixedHeight(list->height() + 200);
    QCoreApplication::processEvents();
    const QRect last = list->visualRect(list->model()->index(10, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
    EXPECT_EQ(menuShown, 2);

    // Elsewhere a press is the list's own.
    EXPECT_TRUE(window->EditOwnTags_MouseDown(list, cellCentre(0, 1).x() + list->viewport()->x(), 30));
    EXPECT_FALSE(window->EditOwnTags_MouseDown(list, cellCentre(0, 0).x(), 30));
    EXPECT_FALSE(window->EditOwnTags_MouseDown(list, cellCentre(0, 2).x(), 30));
}

TEST_F(OwnTags, ANameExifToolCannotWriteIsMarkedAndTheMarkGoesWithAKnownOne) {
    typeTag(0, QStringLiteral("Foo"));
    EXPECT_EQ(tagText(0), QStringLiteral("? Foo"));
    EXPECT_TRUE(tagItalic(0));
    EXPECT_EQ(drawnColour(0, 0), QColor::fromRgb(0xFF0000));

    typeTag(0, QStringLiteral("ExposureTime"));
    EXPECT_EQ(tagText(0), QStringLiteral("ExposureTime"));
    EXPECT_FALSE(tagItalic(0));
    list->clearSelection();
    EXPECT_EQ(drawnColour(0, 0), QColor::fromRgb(0x000000));

    typeTag(1, QStringLiteral("RATING"));
    EXPECT_EQ(tagText(1), QStringLiteral("RATING"));
    EXPECT_FALSE(tagItalic(1));

    typeTag(2, QStringLiteral("Foo? Bar"));
    EXPECT_EQ(tagText(2), QStringLiteral("? FooBar"));
    typeTag(2, QString());
    EXPECT_EQ(tagText(2), QString());
    EXPECT_FALSE(tagItalic(2));

    // Values are not checked.
    list->topLevelItem(3)->setText(2, QStringLiteral("anything"));
    window->EditOwnTags_CellAction(list, 3, 2);
    EXPECT_EQ(list->topLevelItem(3)->text(2), QStringLiteral("anything"));
}

TEST_F(OwnTags, CellsAreDrawnInTheColourOfTheirState) {
    list->topLevelItem(0)->setText(0, QStringLiteral("Artist"));
    list->topLevelItem(0)->setText(2, QStringLiteral("?unsure"));
    list->topLevelItem(1)->setText(0, QStringLiteral("Rating"));
    list->topLevelItem(1)->setData(1, Qt::UserRole, QStringLiteral("-="));
    list->setCurrentItem(list->topLevelItem(0));

    EXPECT_EQ(drawnColour(0, 0), QColor::fromRgb(0xFFFFFF)); // the selected row
    EXPECT_EQ(drawnColour(0, 2), QColor::fromRgb(0xFF0000));
    EXPECT_EQ(drawnColour(1, 0), QColor::fromRgb(0x000000));
    EXPECT_EQ(drawnColour(1, 2), QColor(Qt::blue)); // empty: nothing drawn

    // The operator cell shows the row's operator, in the list's own colour.
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("="));
    EXPECT_EQ(drawnColour(1, 1), QColor(Qt::blue));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("-="));
}

TEST_F(OwnTags, TabGoesFromTagToValueToTheNextRowsTag) {
    click(3, 0);
    ASSERT_EQ(list->editedCell(), list->model()->index(3, 0));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nope"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(list->editedCell(), list->model()->index(3, 2));
    EXPECT_EQ(tagText(3), QStringLiteral("? Nope")); // leaving the tag checks it
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(list->editedCell(), list->model()->index(4, 0));

    // The last row's value keeps the edit.
    click(10, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(list->editedCell(), list->model()->index(10, 2));

    // The operator column is never edited in place.
    list->endEditing();
    EXPECT_FALSE(window->EditOwnTags_CellPressed(list, 0, 1, 2, 2));
    EXPECT_FALSE(list->editedCell().isValid());
}

// The list selects one row at a time: Select All leaves it so, and Copy takes the selected row's
// cells, parted by tabs. With a cell being edited the menu acts on the cell's text.
TEST_F(OwnTags, CopyTakesTheSelectedRowsCellsAndSelectAllKeepsOneRow) {
    typeTag(1, QStringLiteral("Artist"));
    list->topLevelItem(1)->setText(2, QStringLiteral("Ann"));
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(1));
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(1)});
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Artist\t=\tAnn"));

    click(1, 2);
    ASSERT_EQ(list->editedCell(), list->model()->index(1, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ann"));
}
