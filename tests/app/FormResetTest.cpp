/*
 * Checks how the app resets its windows: initSidebar closes the open previews and leaves other
 * windows alone, while initFields also empties the file list and, for ResetMode::All, clears the
 * fields. Closing a preview may delete it or another one, so the tests hold previews in QPointers.
 */
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "preview/winDrawer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A preview whose closing takes another preview with it at once.
class TakesNeighbourAlong : public winDrawer {
  public:
    // Becomes null when the neighbour is deleted, so the delete in closeEvent does nothing if the
    // neighbour went first.
    QPointer<winDrawer> neighbour;

  protected:
    void closeEvent(QCloseEvent* event) override {
        delete neighbour;
        winDrawer::closeEvent(event);
    }
};

// A closed preview may be deleted or merely hidden; both count as gone.
bool gone(const QPointer<QWidget>& window) {
    return !window || !window->isVisible();
}

} // namespace

TEST(FormReset, InitSidebarClosesEveryPreviewAndNothingElse) {
    App app;
    Window1* main = Window1Instance();
    main->show();
    QDialog dialog;
    dialog.show();
    app.initSidebar(); // no preview open
    EXPECT_TRUE(main->isVisible());

    // Whichever of the pair closes first deletes the other.
    auto* first = new TakesNeighbourAlong;
    auto* second = new TakesNeighbourAlong;
    first->neighbour = second;
    second->neighbour = first;
    // The third, ordinary preview shows that closing goes on after one of the pair has vanished
    // during the walk.
    const QList<QPointer<QWidget>> previews{first, second, new winDrawer(QStringLiteral("c.jpg"))};
    for (const QPointer<QWidget>& preview : previews)
        preview->show();

    app.initSidebar();
    for (const QPointer<QWidget>& preview : previews)
        EXPECT_TRUE(gone(preview));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialog.isVisible());
}

TEST(FormReset, EveryModeEmptiesTheListOnlyStartOverClearsFields) {
    App app;
    Window1* window = Window1Instance();
    for (const ResetMode mode : {ResetMode::FileList, ResetMode::All}) {
        app.theFiles = {QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg")};
        window->showFileList();
        window->ProcInfo->setText(QStringLiteral("Processing finished"));
        window->CheckBoxRemove->setChecked(true); // empties the keywords, so it comes first
        window->EditKeyword->setPlainText(QStringLiteral("cat, dog"));
        QPointer<QWidget> preview = new winDrawer(QStringLiteral("a.jpg"));
        preview->show();

        app.initFields(mode);
        EXPECT_TRUE(gone(preview));
        EXPECT_TRUE(app.theFiles.isEmpty());
        // An emptied list is not blank: it keeps one row with the hint to drag files in.
        ASSERT_EQ(window->FileList->topLevelItemCount(), 1);
        EXPECT_EQ(window->FileList->topLevelItem(0)->text(0), App::ltDragFiles());
        EXPECT_EQ(window->FileList->columnCount(), 1);
        EXPECT_EQ(window->FileList->columnWidths(), QStringLiteral("100%"));

        const bool startOver = mode == ResetMode::All;
        EXPECT_EQ(window->ProcInfo->text(), startOver ? QString() : QStringLiteral("Processing finished"));
        EXPECT_EQ(window->EditKeyword->toPlainText(), startOver ? QString() : QStringLiteral("cat, dog"));
        // Only ResetMode::All unticks the box, so after FileList it is still ticked.
        EXPECT_EQ(window->CheckBoxRemove->isChecked(), !startOver);
    }
}
