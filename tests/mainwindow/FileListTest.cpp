// Files dropped on the main window, the file list, its keys and the previews it opens.

#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/FileIdentity.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/RadioButton.h"
#include "platform/TextFile.h"
#include "preview/winDrawer.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>

using namespace windowtest;
using platform::ModalSeam;

namespace {

// Sees every event of the application while it lives.
class EventProbe : public QObject {
  public:
    explicit EventProbe(std::function<void(QObject*, QEvent*)> seen) : m_seen(std::move(seen)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        m_seen(watched, event);
        return false;
    }

  private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

class FileList : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        if (MediaFileTypes::list().isEmpty())
            MediaFileTypes::build();
        photos = test.environment.folder(QStringLiteral("photos"));
    }

    // A file of the test's own, made on first use.
    QString file(const QString& name) const {
        const QString path = QDir(photos).filePath(name);
        QFile made(path);
        if (!made.exists() && made.open(QIODevice::WriteOnly))
            made.write("x");
        return path;
    }

    // Drops the items on the window as the desktop would; returns whether the drop was taken.
    bool drop(const QList<QUrl>& urls) {
        return dropOn(window, window->FileList->mapTo(window, QPoint(20, 20)), urls);
    }

    bool drop(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        return drop(urls);
    }

    QStringList rows() const {
        QStringList shown;
        for (int row = 0; row < window->FileList->topLevelItemCount(); ++row)
            shown << window->FileList->topLevelItem(row)->text(0);
        return shown;
    }

    void select(std::initializer_list<int> listRows) {
        window->FileList->clearSelection();
        for (int row : listRows)
            window->FileList->topLevelItem(row)->setSelected(true);
    }

    QStringList previewTitles() const {
        QStringList titles;
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (qobject_cast<winDrawer*>(shown) && shown->isVisible())
                titles << shown->windowTitle();
        titles.sort();
        return titles;
    }

    // A photo in the folder "a" with the tags, and a second hard link of it in the folder "b", each
    // named name; returns both names.
    QStringList hardLinkedPhoto(const QString& name, const QStringList& tags) const {
        const QString first = test.environment.folder(QStringLiteral("photos/a")) + u'/' + name;
        const QString second = test.environment.folder(QStringLiteral("photos/b")) + u'/' + name;
        EXPECT_TRUE(media_fixtures::makeJpeg(first));
        EXPECT_TRUE(exiftool_readback::writeTags(first, tags));
        std::error_code failed;
        std::filesystem::create_hard_link(QFile::encodeName(first).toStdString(),
                                          QFile::encodeName(second).toStdString(), failed);
        EXPECT_FALSE(failed) << failed.message();
        return {first, second};
    }

    // Drops the names, appends the keyword "dup" and shifts the date taken one hour forward (the
    // other date tags stay), with the file dates set to the date the tags then hold, and presses
    // Process.
    void appendAndShiftOneHour(const QStringList& names, bool inPlace) {
        app.Preferences(PreferencesAction::Read); // the default order of date tags
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        EXPECT_TRUE(drop(names));
        window->CheckBoxOverwrite->setChecked(inPlace);
        window->CheckBoxModifyDateFile->setChecked(true);
        window->CheckBoxPreserve->setChecked(false);
        window->CheckBoxCreateDate->setChecked(false);
        ASSERT_EQ(window->PopupMenuDates->currentIndex(), 0); // new dates or a shift
        typeText(window->EditHour1, QStringLiteral("1"));     // with no Set-to date: a shift
        window->EditKeyword->setPlainText(QStringLiteral("dup"));
        window->RadioAppend->setChecked(true);
        QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    }

    static QString modified(const QString& path) {
        return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    static qsizetype writesLogged() {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(batch::RunLog::path(), lines));
        return lines.filter(QStringLiteral("shellCmd : ")).size();
    }

    QString photos;
};

} // namespace

TEST_F(FileList, DropsTakeLocalMediaFilesSortedAndCounted) {
    const QString b = file(QStringLiteral("b.jpg")), a = file(QStringLiteral("a.JPG"));
    const QString movie = file(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(QDir(photos).mkpath(QStringLiteral("folder.jpg")));
    EXPECT_TRUE(
        drop(QList<QUrl>{QUrl::fromLocalFile(b), QUrl::fromLocalFile(file(QStringLiteral("notes.txt"))),
                         QUrl::fromLocalFile(QDir(photos).filePath(QStringLiteral("folder.jpg"))),
                         QUrl::fromLocalFile(QDir(photos).filePath(QStringLiteral("gone.jpg"))),
                         QUrl(QStringLiteral("https://example.org/c.jpg"))}));
    EXPECT_EQ(app.theFiles, QStringList{b});
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Number of files read : 1."));

    EXPECT_TRUE(drop(QStringList{movie, a, b}));
    const QStringList expected{a, b, movie};
    EXPECT_EQ(app.theFiles, expected);
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Number of files read : 3."));

    // Nothing the window takes: the drop is refused and nothing changes.
    EXPECT_FALSE(drop(QStringList{file(QStringLiteral("readme.md"))}));
    EXPECT_EQ(app.theFiles, expected);
}

// A drag is looked at on disk once, as it enters the window: the pointer's moves over the window only
// repeat that answer, however many files the drag carries. The drop itself takes only the files there.
TEST_F(FileList, ADragOfThousandsOfFilesIsJudgedOnceAsItEnters) {
    QList<QUrl> urls;
    for (int i = 0; i < 3000; ++i)
        urls << QUrl::fromLocalFile(file(QStringLiteral("снимок %1.jpg").arg(i)));
    QMimeData items;
    items.setUrls(urls);
    QPoint at = window->FileList->mapTo(window, QPoint(20, 20));
    QDragEnterEvent enter(at, Qt::CopyAction, &items, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    ASSERT_TRUE(enter.isAccepted());

    // Once the files are gone, looking again would refuse the drag.
    ASSERT_TRUE(QDir(photos).removeRecursively());
    for (int step = 0; step < 3; ++step) {
        at += QPoint(5, 5);
        QDragMoveEvent move(at, Qt::CopyAction, &items, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        EXPECT_TRUE(move.isAccepted()) << step;
    }
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &items, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &dropped);
    EXPECT_TRUE(app.theFiles.isEmpty());
}

TEST_F(FileList, PathsDifferingOnlyInCaseAreTwoFiles) {
    const QString lower = file(QStringLiteral("img.jpg")), upper = file(QStringLiteral("IMG.jpg"));
    drop(QStringList{lower, upper, lower});
    EXPECT_EQ(app.theFiles, QStringList({upper, lower}));
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Number of files read : 2."));
}

// A photo dropped from its folder and again through a link to that folder is one file: listed once, by
// the path that came first, and written once.
TEST_F(FileList, AFileDroppedThroughALinkedFolderIsListedAndWrittenOnce) {
    const QString real = test.environment.folder(QStringLiteral("photos/real"));
    const QString linked = QDir(photos).filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(real, linked));
    const QString photo = real + QStringLiteral("/beach.jpg"),
                  throughLink = linked + QStringLiteral("/beach.jpg");
    ASSERT_TRUE(media_fixtures::makeJpeg(photo));
    ASSERT_TRUE(exiftool_readback::writeTags(photo, {QStringLiteral("-IPTC:Keywords=old")}));

    EXPECT_TRUE(drop(QStringList{throughLink, photo}));
    EXPECT_EQ(rows(), QStringList{throughLink});
    EXPECT_TRUE(drop(QStringList{photo}));
    EXPECT_EQ(app.theFiles, QStringList{throughLink});
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Number of files read : 1."));

    app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    window->TabPanel1->setCurrentIndex(2);
    window->EditKeyword->setPlainText(QStringLiteral("sea"));
    window->RadioAppend->setChecked(true);
    QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    EXPECT_EQ(exiftool_readback::readTags(photo).value("IPTC:Keywords"),
              QJsonValue(QJsonArray({QStringLiteral("old"), QStringLiteral("sea")})));
}

// Two hard links of a photo are two names the user dropped: two rows. Written in place, the one file
// takes the run's write once, by whichever name the run comes to first: the keyword is appended and
// the date shifted once, and its file date is that shifted date (or, without a date tag, its own
// time shifted once).
TEST_F(FileList, TwoHardLinksOfAPhotoAreTwoRowsAndOneWriteInPlaceServesBoth) {
    const QStringList dated = hardLinkedPhoto(
        QStringLiteral("dated.jpg"),
        {QStringLiteral("-IPTC:Keywords=old"), QStringLiteral("-DateTimeOriginal=2024:05:12 14:30:22")});
    const QStringList undated =
        hardLinkedPhoto(QStringLiteral("undated.jpg"), {QStringLiteral("-IPTC:Keywords=old")});
    QFile file(undated[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(10, 0)), QFileDevice::FileModificationTime));
    file.close();
    const platform::FileIdentity datedFile = platform::fileIdentity(dated[0]);

    appendAndShiftOneHour(dated + undated, true);

    const QStringList all = dated + undated;
    const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(all);
    for (const QString& name : all) {
        EXPECT_EQ(tags.value(name).value("IPTC:Keywords"), QJsonValue(QJsonArray({"old", "dup"})))
            << name.toStdString();
        EXPECT_FALSE(QFile::exists(name + QStringLiteral("_original")));
    }
    for (const QString& name : dated) {
        EXPECT_EQ(tags.value(name).value("ExifIFD:DateTimeOriginal"), "2024:05:12 15:30:22");
        EXPECT_EQ(modified(name), QStringLiteral("2024-05-12 15:30:22"));
        EXPECT_EQ(platform::fileIdentity(name), datedFile);
    }
    for (const QString& name : undated)
        EXPECT_EQ(modified(name), QStringLiteral("2020-01-01 11:00:00"));
    EXPECT_EQ(writesLogged(), 2);
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Processing finished. 4 file(s) processed."));
}

// Kept as "_original", the first name's old file goes aside and the name gets a new file; the other
// name still holds the old file and is written on its own, from its own tags.
TEST_F(FileList, TwoHardLinksOfAPhotoAreEachWrittenWhenTheOriginalIsKept) {
    const QStringList names = hardLinkedPhoto(
        QStringLiteral("beach.jpg"),
        {QStringLiteral("-IPTC:Keywords=old"), QStringLiteral("-DateTimeOriginal=2024:05:12 14:30:22")});
    EXPECT_TRUE(drop(names));
    EXPECT_EQ(rows(), names);

    appendAndShiftOneHour(names, false);

    const QStringList originals{names[0] + QStringLiteral("_original"),
                                names[1] + QStringLiteral("_original")};
    const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(names + originals);
    for (const QString& name : names) {
        EXPECT_EQ(tags.value(name).value("IPTC:Keywords"), QJsonValue(QJsonArray({"old", "dup"})))
            << name.toStdString();
        EXPECT_EQ(tags.value(name).value("ExifIFD:DateTimeOriginal"), "2024:05:12 15:30:22");
        EXPECT_EQ(modified(name), QStringLiteral("2024-05-12 15:30:22"));
    }
    for (const QString& original : originals) {
        EXPECT_EQ(tags.value(original).value("IPTC:Keywords"), "old") << original.toStdString();
        EXPECT_EQ(tags.value(original).value("ExifIFD:DateTimeOriginal"), "2024:05:12 14:30:22");
    }
    EXPECT_EQ(platform::fileIdentity(originals[0]), platform::fileIdentity(originals[1]));
    EXPECT_NE(platform::fileIdentity(names[0]), platform::fileIdentity(names[1]));
    EXPECT_EQ(writesLogged(), 2);
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Processing finished. 2 file(s) processed."));
}

TEST_F(FileList, DropsAreRefusedWhileABatchRuns) {
    drop(QStringList{file(QStringLiteral("a.jpg"))});
    app.isProcessing = true;
    window->ProcInfo->setText(QStringLiteral("Processing..."));
    EXPECT_FALSE(drop(QStringList{file(QStringLiteral("b.jpg"))}));
    EXPECT_EQ(app.theFiles.size(), 1);
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Processing..."));
}

TEST_F(FileList, ALongPathWidensTheColumnAndShortOnesKeepTheWholeWidth) {
    app.theFiles = {QLatin1Char('/') + QString(89, u'a')}; // 90 characters
    window->showFileList();
    EXPECT_EQ(window->FileList->columnWidths(), QStringLiteral("100%"));
    app.theFiles << QLatin1Char('/') + QString(99, u'b');
    window->showFileList();
    EXPECT_EQ(window->FileList->columnWidths(), QStringLiteral("700"));
}

TEST_F(FileList, DeleteAndBackspaceRemoveTheSelectedRows) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        app.theFiles << file(QString::fromLatin1(name));
    window->showFileList();
    auto* preview = new winDrawer(QStringLiteral("a.jpg"));
    preview->show();

    select({0, 2, 4});
    QTest::keyClick(window->FileList, Qt::Key_Delete);
    EXPECT_EQ(app.theFiles, QStringList({file(QStringLiteral("b.jpg")), file(QStringLiteral("d.jpg"))}));
    EXPECT_EQ(rows(), app.theFiles);
    EXPECT_EQ(window->ProcInfo->text(), QStringLiteral("Number of files read : 2."));
    EXPECT_TRUE(previewTitles().isEmpty());

    // While a batch runs the list keeps its rows.
    app.isProcessing = true;
    select({0});
    QTest::keyClick(window->FileList, Qt::Key_Backspace);
    EXPECT_EQ(app.theFiles.size(), 2);
    app.isProcessing = false;

    select({0, 1});
    QTest::keyClick(window->FileList, Qt::Key_Backspace);
    EXPECT_TRUE(app.theFiles.isEmpty());
    EXPECT_EQ(rows(), QStringList{App::ltDragFiles()});
    EXPECT_EQ(window->ProcInfo->text(), QString());

    // The placeholder stands for no file.
    select({0});
    QTest::keyClick(window->FileList, Qt::Key_Delete);
    EXPECT_EQ(rows(), QStringList{App::ltDragFiles()});
}

// Ctrl+A in the list selects every row and Ctrl+C copies their paths, one a line; Delete then removes
// them all. The menu's Cut, Paste, Delete and Undo leave the rows alone.
TEST_F(FileList, SelectAllAndCopyTakeEveryRow) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        app.theFiles << file(QString::fromLatin1(name));
    window->showFileList();
    const QStringList listed = app.theFiles;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->FileList->setFocus();
    select({1});

    QTest::keyClick(window->FileList, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->FileList->selectedItems().size(), 3);
    QTest::keyClick(window->FileList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), listed.join(u'\n'));
    for (QAction* item : {window->EditCut(), window->EditPaste(), window->EditClear(), window->EditUndo()})
        item->trigger();
    EXPECT_EQ(rows(), listed);
    EXPECT_EQ(window->FileList->selectedItems().size(), 3);

    QTest::keyClick(window->FileList, Qt::Key_Delete);
    EXPECT_TRUE(app.theFiles.isEmpty());
}

// The handler keeps a key from the list only while no row is selected.
TEST_F(FileList, KeysPassToTheListOnlyWithARowSelected) {
    app.theFiles = {file(QStringLiteral("a.jpg")), file(QStringLiteral("b.jpg"))};
    window->showFileList();
    const QString down(QChar(31));
    window->FileList->clearSelection();
    EXPECT_TRUE(window->FileList_KeyDown(window->FileList, down));
    select({0});
    EXPECT_FALSE(window->FileList_KeyDown(window->FileList, down));
    EXPECT_FALSE(window->FileList_KeyDown(window->FileList, QStringLiteral("x")));
}

// With no row selected the list swallows the keys, but Tab and Shift+Tab still take the focus on.
TEST_F(FileList, TabAndShiftTabLeaveTheListWithNoRowSelected) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(window->FileList->selectedItems().isEmpty());
    const std::pair<Qt::Key, Qt::KeyboardModifiers> focusKeys[] = {{Qt::Key_Tab, Qt::NoModifier},
                                                                   {Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : focusKeys) {
        window->FileList->setFocus();
        ASSERT_TRUE(window->FileList->hasFocus());
        QTest::keyClick(window->FileList, key, modifiers);
        EXPECT_FALSE(window->FileList->hasFocus()) << key;
        EXPECT_TRUE(window->FileList->selectedItems().isEmpty()) << key;
    }
    window->FileList->setFocus();
    QTest::keyClick(window->FileList, Qt::Key_Down);
    EXPECT_TRUE(window->FileList->hasFocus());
    EXPECT_TRUE(window->FileList->selectedItems().isEmpty());
}

TEST_F(FileList, CtrlOPreviewsTheSelectedFilesAskingFirstForMoreThanTen) {
    for (int i = 0; i < 11; ++i)
        app.theFiles << file(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    window->showFileList();

    window->FileList->selectAll();
    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton2"))); // Cancel
    QTest::keyClick(window->FileList, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_EQ(ModalSeam::showings()[0].text, QStringLiteral("Are you sure to open more than 10 images?"));
    EXPECT_TRUE(previewTitles().isEmpty());

    ModalSeam::queueAnswer(ModalSeam::pressButton(QStringLiteral("PushButton1")));
    QTest::keyClick(window->FileList, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(previewTitles().size(), 11);
    app.initSidebar();

    // Ten or fewer open at once; "o" without Ctrl opens nothing.
    ModalSeam::reset();
    select({1, 3});
    QTest::keyClick(window->FileList, Qt::Key_O);
    EXPECT_TRUE(previewTitles().isEmpty());
    QTest::keyClick(window->FileList, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(previewTitles(), QStringList({QStringLiteral("p01.jpg"), QStringLiteral("p03.jpg")}));
    EXPECT_FALSE(app.waitCursorShown());
}

// Ctrl+O starts the previews under the wait pointer and leaves the standard pointer behind (each
// preview sets the pointer on its own way, too).
TEST_F(FileList, CtrlOStartsThePreviewsUnderTheWaitPointer) {
    const QString a = QDir(photos).filePath(QStringLiteral("a.jpg")),
                  b = QDir(photos).filePath(QStringLiteral("b.jpg"));
    ASSERT_TRUE(media_fixtures::makeJpeg(a));
    ASSERT_TRUE(media_fixtures::makeJpeg(b));
    app.theFiles = {a, b};
    window->showFileList();
    select({0, 1});
    QList<bool> waitingWhileShown;
    EventProbe probe([&](QObject* shown, QEvent* event) {
        if (event->type() == QEvent::Show && qobject_cast<winDrawer*>(shown))
            waitingWhileShown << app.waitCursorShown();
    });
    QTest::keyClick(window->FileList, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(waitingWhileShown.size(), 2);
    EXPECT_TRUE(waitingWhileShown.first());
    EXPECT_FALSE(app.waitCursorShown());
}

TEST_F(FileList, DoubleClickPreviewsTheFirstSelectedFileOnce) {
    app.theFiles = {file(QStringLiteral("a.jpg")), file(QStringLiteral("b.jpg")),
                    file(QStringLiteral("c.jpg"))};
    window->showFileList();
    select({2, 1});
    window->FileList_DoublePressed(window->FileList);
    window->FileList_DoublePressed(window->FileList); // brings the open one forward
    EXPECT_EQ(previewTitles(), QStringList{QStringLiteral("b.jpg")});

    app.initSidebar();
    app.initFields(ResetMode::FileList);
    select({0});
    window->FileList_DoublePressed(window->FileList);
    EXPECT_TRUE(previewTitles().isEmpty());
}

TEST_F(FileList, ThePointerIsAPointingFingerOverTheList) {
    window->FileList_MouseEnter(window->FileList);
    EXPECT_EQ(window->FileList->viewport()->cursor().shape(), Qt::PointingHandCursor);
    window->FileList_MouseExit(window->FileList);
    EXPECT_EQ(window->FileList->viewport()->cursor().shape(), Qt::ArrowCursor);
}
