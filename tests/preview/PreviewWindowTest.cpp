// Previews opened from the main window's file list as the user opens them, with the real ExifTool,
// dcraw, simple_dcraw and ffmpeg on files the tests make.

#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "preview/PreviewTestSupport.h"
#include "preview/winDrawer.h"
#include "support/MediaFixtures.h"
#include "support/TinyDng.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace previewtest;
using namespace windowtest;

namespace {

// Holds Cyrillic, a character beyond the Basic Multilingual Plane and " : ", the separator of
// ExifTool's plain listing, so a value that is cut or wrongly decoded no longer compares equal.
const QString kComment = QStringLiteral("Привет 🦊 世界 : ok");

// Writes a rectangle for failure messages as left,top widthxheight, for example "20,20 420x315".
std::string shown(const QRect& rect) {
    return std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// The fixture of all tests here. A test makes files in the photos folder, lists them,
// double-clicks one and checks the preview's public controls; expectNothingLeft then looks for
// leftovers. The converters' paths may be changed between two previews, since the tests count on
// the next preview using the new ones.
class Previews : public PreviewingWindowTest {
  protected:
    void beforeOpening() override {
        // The base class sets the ExifTool path and the temporary folder; the converters are added
        // to these.
        PreviewingWindowTest::beforeOpening();
        app.pathToffmpeg = kFfmpeg;
        app.pathTodcraw = kDcraw;
        photos = test.environment.folder(QStringLiteral("photos"));
    }

    void TearDown() override {
        // An observer may refer to local variables of a test that has ended, so it is removed
        // before the windows are taken down.
        PreviewTools::setObserver(nullptr);
        PreviewingWindowTest::TearDown();
    }

    QString path(const QString& name) const { return QDir(photos).filePath(name); }

    // A 640x480 JPEG with a comment in three scripts.
    QString jpeg(const QString& name) const {
        // The name may lead into a subfolder that exists already, as "closed/enclosed.jpg" does. A
        // file of the same name is overwritten.
        const QString file = path(name);
        writeCommentedJpeg(file, QSize(640, 480), QColor(0x40, 0x90, 0x50), kComment);
        return file;
    }

    // Replaces the whole list. Row n of the window's list then stands for app.theFiles[n], which
    // doubleClick relies on.
    void list(const QStringList& files) {
        app.theFiles = files;
        window->showFileList();
    }

    // Double-clicks the file's row in the file list.
    winDrawer* doubleClick(const QString& file) {
        // The file must be spelled exactly as it was listed, because its index in the list is
        // taken as the row.
        return doubleClickRow(*window, int(app.theFiles.indexOf(file)), file);
    }

    // Finds the first exact, case-sensitive match and gives -1 when there is none. Group headings
    // have an empty tag, so an empty string finds the first of them.
    static int rowOf(const winDrawer* preview, const QString& tag) {
        return int(shownTags(preview).indexOf(tag));
    }

    // Whether the row is drawn with some pixels of the colour (text is smoothed, so nearly).
    static bool drawnIn(winDrawer* preview, int row, const QColor& colour) {
        // The rectangle spans all columns of the row, so colour in either the tag or the value
        // counts.
        const QRect rect = preview->ListBox1->visualItemRect(preview->ListBox1->topLevelItem(row));
        const QImage drawn = preview->ListBox1->viewport()->grab(rect).toImage();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // Each channel may be off by up to 39. For blue (0, 0, 255) a smoothed pixel (30,
                // 30, 230) counts, while black text fails on the blue channel and a white
                // background on red and green.
                if (std::abs(pixel.red() - colour.red()) < 40 &&
                    std::abs(pixel.green() - colour.green()) < 40 &&
                    std::abs(pixel.blue() - colour.blue()) < 40)
                    return true;
            }
        return false;
    }

    // The place is relative to the control's parent, the window's content, so the numbers expected
    // below do not depend on where the window lies on the screen.
    static QRect placeOf(const QWidget* control) { return control->geometry(); }

    // The value of the first row with that tag; empty when there is none.
    static QString valueOf(const winDrawer* preview, const QString& tag) {
        const int row = rowOf(preview, tag);
        return row < 0 ? QString() : preview->ListBox1->topLevelItem(row)->text(1);
    }

    // Saves a picture of the preview into KESTROLA_SCREENSHOT_DIR when that is set.
    static void saveScreenshot(winDrawer* preview, const QString& name) {
        const QString screenshots = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
        if (screenshots.isEmpty())
            return;
        QDir().mkpath(screenshots);
        EXPECT_TRUE(preview->grab().save(QDir(screenshots).filePath(name + QStringLiteral(".png"))));
    }

    // Looks for the three things a preview may leave: a temporary thumbnail in the temporary
    // folder, a "*.thumb.*" file beside the photo, and a busy cursor. Subfolders of photos are not
    // searched; a test that uses one checks it itself.
    void expectNothingLeft() const {
        EXPECT_EQ(temporaryThumbnails(test.environment.documents()), QStringList());
        EXPECT_EQ(QDir(photos).entryList({QStringLiteral("*.thumb.*")}, QDir::Files), QStringList());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    QString photos;
};

} // namespace

// Follows one photo from ExifTool's dump in app.exifData through the preview's own ExifData to the
// rows, their fonts and colours, and then to the layout of the window.
TEST_F(Previews, AJpegListsEveryTagWithItsFileNameAndHeadingsMarked) {
    const QString file = jpeg(QStringLiteral("a.jpg"));
    list({file});
    winDrawer* preview = doubleClick(file);
    ASSERT_NE(preview, nullptr);

    EXPECT_EQ(preview->windowTitle(), QStringLiteral("a.jpg"));
    EXPECT_EQ(preview->ListBox1->headerItem()->text(0), QStringLiteral("Tags"));
    EXPECT_EQ(preview->ListBox1->headerItem()->text(1), QStringLiteral("Value"));
    // Every dump line is a row and an entry, the last empty line included.
    EXPECT_EQ(preview->ListBox1->topLevelItemCount(), app.exifData.size());
    EXPECT_EQ(preview->ExifData.size(), app.exifData.size());
    // An entry is the tag, "!~!" and the value. The dump's empty last line has neither, which
    // leaves the bare separator.
    EXPECT_EQ(preview->ExifData.last(), QStringLiteral("!~!"));
    EXPECT_TRUE(preview->ExifData.contains(QStringLiteral("Comment!~!") + kComment));

    const int fileName = rowOf(preview, QStringLiteral("FileName"));
    // An empty tag marks a group heading. The dump opens with one, so the first heading must be
    // row 0.
    const int heading = rowOf(preview, QString());
    // The MIMEType row is the ordinary row here, to compare with the two marked kinds.
    const int make = rowOf(preview, QStringLiteral("MIMEType"));
    ASSERT_GE(fileName, 0);
    ASSERT_EQ(heading, 0);
    QTreeWidgetItem* fileRow = preview->ListBox1->topLevelItem(fileName);
    EXPECT_EQ(fileRow->text(1), QStringLiteral("a.jpg"));
    EXPECT_TRUE(fileRow->font(1).bold());
    EXPECT_FALSE(fileRow->font(1).italic());
    EXPECT_TRUE(preview->ListBox1->topLevelItem(heading)->font(1).bold());
    EXPECT_TRUE(preview->ListBox1->topLevelItem(heading)->font(1).italic());
    EXPECT_FALSE(preview->ListBox1->topLevelItem(make)->font(1).bold());

    // The file name row is drawn blue, group headings red, other rows in the list's colour.
    EXPECT_TRUE(drawnIn(preview, fileName, QColor(0x00, 0x00, 0xFF)));
    EXPECT_TRUE(drawnIn(preview, heading, QColor(0xDE, 0x01, 0x00)));
    EXPECT_FALSE(drawnIn(preview, make, QColor(0x00, 0x00, 0xFF)));
    EXPECT_FALSE(drawnIn(preview, make, QColor(0xDE, 0x01, 0x00)));

    // A 640x480 picture: scaled to the viewer's width, the window fitted around it.
    EXPECT_TRUE(preview->ImageWell1->isVisible());
    // The viewer is 420 wide, so a 640x480 picture needs 420 x 480 / 640 = 315 in height. The
    // picture itself is drawn 20 smaller both ways, 400x295.
    EXPECT_EQ(preview->ImageWell1->pixmap().size(), QSize(400, 295));
    EXPECT_EQ(placeOf(preview->ImageWell1), QRect(20, 20, 420, 315));
    // Going down the window: 20 + 315 for the viewer and a gap of 12 give 347 for the filters;
    // their 22 and a gap of 16 give 385 for the list; its 220 and a margin of 20 give the content
    // height of 625.
    EXPECT_EQ(placeOf(preview->sfTag), QRect(20, 347, 201, 22));
    EXPECT_EQ(placeOf(preview->sfContent), QRect(233, 347, 201, 22));
    EXPECT_EQ(placeOf(preview->ListBox1), QRect(20, 385, 420, 220));
    EXPECT_EQ(preview->ListBox1->parentWidget()->size(), QSize(460, 625));
    EXPECT_FALSE(preview->lblraw->isVisible());
    EXPECT_FALSE(preview->lblffmpeg->isVisible());
    expectNothingLeft();

    saveScreenshot(preview, QStringLiteral("preview-jpeg"));
}

// Types into the two filter fields as a user would and compares the remaining rows, then copies a
// row by double-clicking it. The steps build on each other: the text left in the fields by one
// step decides which rows the next one finds.
TEST_F(Previews, FiltersByNameAndValueAndADoubleClickCopiesARow) {
    const QString file = jpeg(QStringLiteral("a.jpg"));
    list({file});
    winDrawer* preview = doubleClick(file);
    ASSERT_NE(preview, nullptr);

    QTest::keyClicks(preview->sfTag, QStringLiteral("DATE"));
    const QStringList dated = shownTags(preview);
    // ExifTool reports at least the dates of the file itself, such as FileModifyDate and
    // FileAccessDate, even for a photo without a camera's tags.
    ASSERT_GE(dated.size(), 3);
    for (const QString& tag : dated)
        EXPECT_TRUE(tag.contains(QStringLiteral("date"), Qt::CaseInsensitive)) << tag.toStdString();
    // Filtering rebuilds the rows without the first fill's styles.
    preview->sfTag->clear();
    // The lower-case text has to find "FileName", and no other tag may contain it.
    QTest::keyClicks(preview->sfTag, QStringLiteral("filename"));
    ASSERT_EQ(shownTags(preview), QStringList{QStringLiteral("FileName")});
    EXPECT_FALSE(preview->ListBox1->topLevelItem(0)->font(1).bold());

    // Both filters: the tag and the value must match; Cyrillic letters match in either case.
    preview->sfTag->selectAll();
    QTest::keyClick(preview->sfTag, Qt::Key_Backspace);
    // With both filters empty every entry is back, headings and the empty last line included.
    EXPECT_EQ(preview->ListBox1->topLevelItemCount(), preview->ExifData.size());
    // QTest::keyClicks sends only Latin-1 characters, so the Cyrillic text goes through typeText.
    typeText(preview->sfContent, QStringLiteral("пРИВЕТ"));
    EXPECT_EQ(shownTags(preview), QStringList{QStringLiteral("Comment")});
    // The value still matches the Comment row but its tag holds no "x", so the list must be empty.
    // If one matching filter were enough, the row would stay.
    QTest::keyClicks(preview->sfTag, QStringLiteral("x"));
    EXPECT_TRUE(shownTags(preview).isEmpty());
    // Removing the "x" brings the Comment row back as row 0, which the double click below copies.
    QTest::keyClick(preview->sfTag, Qt::Key_Backspace);

    // A double click on a row copies "tag : value".
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTreeWidgetItem* row = preview->ListBox1->topLevelItem(0);
    const QPoint at = preview->ListBox1->visualItemRect(row).center();
    QTest::mouseClick(preview->ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(preview->ListBox1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Comment : ") + kComment);

    // Below the last row nothing is selected and the clipboard keeps its text.
    preview->sfContent->clear();
    QTest::keyClick(preview->sfContent, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Two pixels above the lower edge of the viewport. The FileName filter, typed before the
    // double click, leaves a single row at the top, so this point lies on empty space.
    const QPoint below(10, preview->ListBox1->viewport()->height() - 2);
    preview->ListBox1->clearSelection();
    QTest::keyClicks(preview->sfTag, QStringLiteral("FileName"));
    QTest::mouseDClick(preview->ListBox1->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Checks that W with Ctrl closes the preview from a text field and from the list, with or without
// Shift, and that W alone is only typed.
TEST_F(Previews, CtrlWClosesThePreviewAPlainWDoesNot) {
    const QString file = jpeg(QStringLiteral("a.jpg"));
    list({file});
    for (Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        // Closing may delete the window. A QPointer then becomes null instead of dangling, which
        // is why the checks accept either a null pointer or a hidden window.
        QPointer<winDrawer> preview = doubleClick(file);
        ASSERT_TRUE(preview);
        preview->activateWindow();
        preview->sfTag->setFocus();
        QTest::keyClick(preview->sfTag, Qt::Key_W);
        EXPECT_TRUE(preview->isVisible());
        // The plain key must have reached the field as text and not been swallowed by the
        // shortcut.
        EXPECT_EQ(preview->sfTag->text(), QStringLiteral("w"));
        QTest::keyClick(preview->sfTag, Qt::Key_W, held);
        EXPECT_TRUE(!preview || !preview->isVisible());
        // Finishes a pending deletion, so that the next round's double click does not meet the
        // closed window of the same file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<winDrawer> preview = doubleClick(file);
    // The list has the key press this time, so the shortcut cannot depend on a text field.
    QTest::keyClick(preview->ListBox1, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(!preview || !preview->isVisible());
}

// Compares the top left corners of several previews with the main window's place, first for three
// opened together and then for one opened after another was closed.
TEST_F(Previews, ThreePreviewsCascadeAndANewOneTakesTheFreedPlace) {
    QStringList files;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        files << jpeg(QString::fromLatin1(name));
    list(files);
    // Moved near the upper left corner, the main window leaves room on its right for the cascade.
    window->move(40, 30);
    const QRect main = window->geometry();
    // The first preview starts 10 pixels to the right of the main window and level with its top.
    // The width is added to the left edge because QRect::right() is one pixel less than that sum.
    const QPoint first(main.left() + main.width() + 10, main.top());

    // Ctrl+O previews the selected rows one after the other.
    window->FileList->clearSelection();
    for (int row : {0, 1, 2})
        window->FileList->topLevelItem(row)->setSelected(true);
    // One key press opens all three, so the previews are looked up by file afterwards.
    QTest::keyClick(window->FileList, Qt::Key_O, Qt::ControlModifier);
    const QList<winDrawer*> open{winDrawer::openPreviewOf(files[0]), winDrawer::openPreviewOf(files[1]),
                                 winDrawer::openPreviewOf(files[2])};
    for (int index = 0; index < 3; ++index) {
        ASSERT_NE(open[index], nullptr);
        // Each preview lies 20 pixels further right and down: the offsets are (0, 0), (20, 20) and
        // (40, 40).
        EXPECT_EQ(open[index]->geometry().topLeft(), first + QPoint(20, 20) * index);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    open[1]->close();
    winDrawer* fourth = doubleClick(files[3]);
    ASSERT_NE(fourth, nullptr);
    // With the previews of a.jpg and c.jpg still open, the new one is expected at the corner of
    // c.jpg's, 40 pixels right of and below the first.
    EXPECT_EQ(fourth->geometry().topLeft(), open[2]->geometry().topLeft());
}

TEST_F(Previews, ResizingKeepsTheLimitsAndMovesTheControlsWithTheirEdges) {
    const QString file = jpeg(QStringLiteral("a.jpg"));
    list({file});
    winDrawer* preview = doubleClick(file);
    ASSERT_NE(preview, nullptr);
    QWidget* content = preview->ListBox1->parentWidget();
    // What the window adds around its content. It is added to each size asked for below, so that
    // the numbers there are content sizes.
    const QSize chrome = preview->size() - content->size();
    const QRect viewer = placeOf(preview->ImageWell1), tagFilter = placeOf(preview->sfTag);
    const QRect valueFilter = placeOf(preview->sfContent), list = placeOf(preview->ListBox1);

    // The content was 460x625, so this makes it 100 wider and 200 higher, within the limits.
    preview->resize(QSize(560, 825) + chrome);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->size(), QSize(560, 825));
    // The viewer and the list follow the right edge, and the value filter moves with it at the
    // same width. The tag filter stays, and the list alone takes the 200 pixels of new height.
    EXPECT_EQ(placeOf(preview->ImageWell1), viewer.adjusted(0, 0, 100, 0));
    EXPECT_EQ(placeOf(preview->sfTag), tagFilter);
    EXPECT_EQ(placeOf(preview->sfContent), valueFilter.translated(100, 0));
    EXPECT_EQ(placeOf(preview->ListBox1), list.adjusted(0, 0, 100, 200));

    for (const QSize& asked : {QSize(100, 100), QSize(5000, 40000)}) {
        preview->resize(asked + chrome);
        QCoreApplication::processEvents();
        // The content stays between 460 and 600 wide and between 620 and 32000 high. Asking for
        // 100x100 gives 460x620, and asking for 5000x40000 gives 600x32000.
        EXPECT_EQ(content->width(), asked.width() < 460 ? 460 : 600);
        EXPECT_EQ(content->height(), asked.height() < 620 ? 620 : 32000);
    }
}

// Two copies of one photo share their name and content, so their previews have the same title and
// can be told apart only by the folder.
TEST_F(Previews, OnlyTheSameFullPathBringsAnOpenPreviewForward) {
    const QString one =
        QDir(test.environment.folder(QStringLiteral("one"))).filePath(QStringLiteral("x.jpg"));
    const QString two =
        QDir(test.environment.folder(QStringLiteral("two"))).filePath(QStringLiteral("x.jpg"));
    ASSERT_TRUE(QFile::copy(jpeg(QStringLiteral("source.jpg")), one));
    ASSERT_TRUE(QFile::copy(one, two));
    list({one, two});

    winDrawer* first = doubleClick(one);
    winDrawer* second = doubleClick(two);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("x.jpg"));
    // The dump names the folder, which shows that the second window holds the second file and not
    // a copy of the first one's tags.
    EXPECT_TRUE(second->ExifData.contains(QStringLiteral("Directory!~!") + QFileInfo(two).path()));

    // The same file again: its window comes forward unchanged and ExifTool does not run again.
    const QStringList lastDump = app.exifData;
    // The text marks the window: if it were filled again or made anew, the filter would lose it.
    first->sfTag->setText(QStringLiteral("kept"));
    EXPECT_EQ(doubleClick(one), first);
    EXPECT_EQ(winDrawer::openPreviews().size(), 2);
    EXPECT_EQ(app.exifData, lastDump);
    EXPECT_EQ(first->sfTag->text(), QStringLiteral("kept"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Previews, MoviesAndRawFilesLeaveNoTemporaryFileBehind) {
    const QString movie = path(QStringLiteral("clip.mp4"));
    const QString shortClip = path(QStringLiteral("short.MP4"));
    ASSERT_TRUE(media_fixtures::makeMp4(movie, 10, {160, 120}));
    // The 0.3 clip differs from the first movie only in its length and stands for a movie that
    // yields no frame.
    ASSERT_TRUE(media_fixtures::makeMp4(shortClip, 0.3, {160, 120}));
    const QString raw = path(QStringLiteral("IMG_0001.dng"));
    ASSERT_TRUE(tinydng::write(raw));
    list({movie, shortClip, raw});

    winDrawer* frame = doubleClick(movie);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ImageWell1->pixmap().size(), QSize(400, 295)); // an 800x600 frame
    EXPECT_EQ(placeOf(frame->ListBox1), QRect(20, 385, 420, 220));
    expectNothingLeft();

    // No frame: the viewer hides and the filters and the list move up.
    winDrawer* none = doubleClick(shortClip);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->ImageWell1->isVisible());
    // Without a picture the controls move up by 305, the filters from 347 to 42 and the list from
    // 385 to 80, and the list is 600 high instead of 220.
    EXPECT_EQ(placeOf(none->sfTag), QRect(20, 42, 201, 22));
    EXPECT_EQ(placeOf(none->sfContent), QRect(233, 42, 201, 22));
    EXPECT_EQ(placeOf(none->ListBox1), QRect(20, 80, 420, 600));
    EXPECT_FALSE(none->lblffmpeg->isVisible());
    expectNothingLeft();

    for (const QString& converter : {kDcraw, kSimpleDcraw}) {
        SCOPED_TRACE(converter.toStdString());
        // The open preview has to go first. A double click on its file would otherwise only bring
        // it forward, and the second converter would never run.
        app.initSidebar();
        app.pathTodcraw = converter;
        winDrawer* preview = doubleClick(raw);
        ASSERT_NE(preview, nullptr);
        // The thumbnail is smaller than the viewer's width and is not enlarged; only the usual 20
        // are taken off each way, 160 - 20 and 120 - 20.
        EXPECT_EQ(preview->ImageWell1->pixmap().size(), QSize(140, 100)); // the 160x120 thumbnail
        expectNothingLeft();
    }
}

// The real converters on DNGs they cannot take a thumbnail from. Each failure is told, modally, and
// leaves no file behind: dcraw ends with 1 on a thumbnail that runs past the end of the file, and
// cannot start when its temporary thumbnail cannot be made; simple_dcraw ends with 0 but prints
// "Cannot unpack_thumb", or "Cannot write" in a folder it may not write to and for a thumbnail it
// cannot convert (after it has made the file).
TEST_F(Previews, RawToolsThatFailToExtractAreToldAndLeaveNothing) {
    const QString broken = path(QStringLiteral("past the end.dng"));
    ASSERT_TRUE(tinydng::write(broken, tinydng::Thumbnail::PastTheEnd));
    const QString zeroed = path(QStringLiteral("zeroed.dng"));
    ASSERT_TRUE(tinydng::write(zeroed, tinydng::Thumbnail::Zeroed));
    // A folder no one may write to, with simple_dcraw run as a user without root's powers.
    ASSERT_TRUE(QFile::setPermissions(test.environment.root(),
                                      QFile::permissions(test.environment.root()) | QFile::ExeOther));
    const QString closedFolder = test.environment.folder(QStringLiteral("photos/closed"));
    const QString enclosed = QDir(closedFolder).filePath(QStringLiteral("IMG_0005.dng"));
    // The DNG has to be in the folder before the write permission is taken away below.
    ASSERT_TRUE(tinydng::write(enclosed));
    const auto readAndPass = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                             QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(closedFolder, readAndPass));
    const QString tools = test.environment.folder(QStringLiteral("tools"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/raw-identify"), QDir(tools).filePath("raw-identify")));
    // Run as root, the script becomes user 65534 before it starts the tool; run as anyone else, it
    // goes on to the second exec. As exec replaces the shell, the exit code and output are the
    // tool's own, and "$@" passes each argument on whole.
    const QString unprivileged = standInTool(
        tools, QStringLiteral("simple_dcraw"),
        QStringLiteral("[ \"$(id -u)\" = 0 ] && exec setpriv --reuid=65534 --regid=65534 --clear-groups "
                       "/usr/bin/simple_dcraw \"$@\"\nexec /usr/bin/simple_dcraw \"$@\""));
    list({broken, zeroed, enclosed});
    const QString documents = test.environment.documents();

    // One failure: the converter and file that lead to it, whether the temporary folder is
    // missing, and which of the two messages must appear.
    struct Case {
        const char* what;
        QString converter;
        QString file;
        bool withoutTemporaryFolder;
        bool dcrawMessage; // else the LibRaw tools' message
    };
    const Case cases[] = {
        {"dcraw, past the end", kDcraw, broken, false, true},
        {"dcraw, no temporary folder", kDcraw, enclosed, true, true},
        {"simple_dcraw, past the end", kSimpleDcraw, broken, false, false},
        {"simple_dcraw, a closed folder", unprivileged, enclosed, false, false},
        {"simple_dcraw, a thumbnail it cannot convert", kSimpleDcraw, zeroed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the previous case's preview, because several cases open the same file.
        app.initSidebar();
        app.pathTodcraw = c.converter;
        if (c.withoutTemporaryFolder) {
            ASSERT_TRUE(QDir(documents).removeRecursively());
        }
        // Forgets the messages of the previous case, so the count of one below is this case's own.
        platform::ModalSeam::reset();
        // The answer is queued before the double click: the message is modal, and the click does
        // not return until it is closed.
        platform::ModalSeam::queueAnswer(platform::ModalSeam::pressButton(QStringLiteral("PushButton1")));
        CommandRecorder recorder;
        winDrawer* preview = doubleClick(c.file);
        ASSERT_NE(preview, nullptr);
        // The first command identifies the raw file and the second extracts the thumbnail. A
        // failed extraction must not be tried again.
        ASSERT_EQ(recorder.commands().size(), 2);
        // The name is taken from the recorded command because dcraw's message quotes it.
        const QString temporary = recorder.commands()[1].outputFile;
        const QString message = c.dcrawMessage
                                    ? QStringLiteral("Error writing temporary thumbnail : ") + temporary
                                    : App::ltErrorThumb1();
        ASSERT_EQ(platform::ModalSeam::showings().size(), 1);
        EXPECT_EQ(platform::ModalSeam::showings()[0].text, message);
        EXPECT_TRUE(platform::ModalSeam::showings()[0].answered);
        EXPECT_FALSE(preview->ImageWell1->isVisible()); // Qt's readers find no picture in a DNG
        EXPECT_FALSE(preview->lblraw->isVisible());
        // The tool must have added nothing next to the DNG. The general check does not look into
        // this subfolder.
        EXPECT_EQ(QDir(closedFolder).entryList(QDir::Files), QStringList{"IMG_0005.dng"});
        // Restores the folder that one case removed, since the later cases need it.
        QDir().mkpath(documents);
        expectNothingLeft();
    }
    // Files cannot be removed from a folder without write permission, except by root, so the
    // permission is given back for the clean-up.
    QFile::setPermissions(closedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The identification's report names the file, so "thumb" in the file's name or folder promises no
// thumbnail: a DNG without one is shown without a message, in either raw mode, wherever it lies.
TEST_F(Previews, ARawFileWithoutAThumbnailIsShownWithoutAMessageWhateverItsName) {
    const QString thumbsFolder = test.environment.folder(QStringLiteral("photos/holiday thumbs"));
    struct Case {
        QString file;
        tinydng::Thumbnail thumbnail;
    };
    // Two files without a thumbnail have "thumb" in the file name or the folder name, and one has
    // it in neither. The last does have a thumbnail and lies in the same folder, which shows that
    // the folder's name does not suppress a real one either.
    const Case cases[] = {
        {path(QStringLiteral("nothumb.dng")), tinydng::Thumbnail::None},
        {QDir(thumbsFolder).filePath(QStringLiteral("IMG_0006.dng")), tinydng::Thumbnail::None},
        {path(QStringLiteral("IMG_0007.dng")), tinydng::Thumbnail::None},
        {QDir(thumbsFolder).filePath(QStringLiteral("IMG_0008.dng")), tinydng::Thumbnail::Whole},
    };
    QStringList files;
    for (const Case& c : cases) {
        ASSERT_TRUE(tinydng::write(c.file, c.thumbnail));
        files << c.file;
    }
    list(files);

    for (const QString& converter : {kDcraw, kSimpleDcraw})
        for (const Case& c : cases) {
            SCOPED_TRACE(converter.toStdString() + " " + c.file.toStdString());
            // The same four files are opened again with the second converter, so the earlier
            // previews have to be gone.
            app.initSidebar();
            app.pathTodcraw = converter;
            platform::ModalSeam::reset();
            winDrawer* preview = doubleClick(c.file);
            ASSERT_NE(preview, nullptr);
            // Any message is a failure. Its text goes into the report, which a bare count would
            // not give.
            for (const platform::ModalSeam::Showing& showing : platform::ModalSeam::showings())
                ADD_FAILURE() << "a message: " << showing.text.toStdString();
            const bool withThumbnail = c.thumbnail == tinydng::Thumbnail::Whole;
            EXPECT_EQ(preview->ImageWell1->isVisible(), withThumbnail);
            EXPECT_FALSE(preview->lblraw->isVisible());
            // The thumbs folder lies below photos, where expectNothingLeft does not search.
            EXPECT_EQ(QDir(thumbsFolder).entryList({QStringLiteral("*.thumb.*")}, QDir::Files),
                      QStringList());
            expectNothingLeft();
        }
}

TEST_F(Previews, AFileOfNoKnownTypeIsAskedAboutWithFile) {
    // No extension gives its type: `file` is asked, with the name as one argument; the movie gets
    // its frame.
    const QString movie = path(QStringLiteral("-x; $(touch KST-PWNED) clip"));
    // The movie is made under a plain name and then renamed, so only the preview has to handle the
    // difficult one.
    ASSERT_TRUE(media_fixtures::makeMp4(path(QStringLiteral("source.mp4")), 10, {160, 120}));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("source.mp4")), movie));
    list({movie});
    CommandRecorder recorder;
    winDrawer* preview = doubleClick(movie);
    ASSERT_NE(preview, nullptr);
    ASSERT_GE(recorder.commands().size(), 2);
    // The "--" ends the options of `file`, so what follows is taken as a file name whatever it
    // looks like.
    EXPECT_EQ(recorder.commands()[0].arguments, QStringList({"--mime-type", "--", movie}));
    // That ffmpeg comes next shows the answer of `file` was used to treat the file as a movie.
    EXPECT_EQ(recorder.programs()[1], QStringLiteral("/usr/bin/ffmpeg"));
    EXPECT_EQ(preview->ImageWell1->pixmap().size(), QSize(400, 295));
    EXPECT_FALSE(QFile::exists(path(kMarker)));
    expectNothingLeft();
}

TEST_F(Previews, WithoutConvertersADngShowsTheNoticeAMovieShowsNone) {
    // The paths are emptied after the window has opened, so the preview has to look at them when
    // it is opened.
    app.pathTodcraw.clear();
    app.pathToffmpeg.clear();
    const QString raw = path(QStringLiteral("IMG_0002.dng"));
    ASSERT_TRUE(tinydng::write(raw));
    const QString movie = path(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(media_fixtures::makeMp4(movie, 10, {160, 120}));
    list({raw, movie});

    winDrawer* preview = doubleClick(raw);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->ImageWell1->isVisible());
    EXPECT_TRUE(preview->lblraw->isVisible());
    // The notice ends at 20 + 58 = 78, in the area where a picture would otherwise be.
    EXPECT_EQ(placeOf(preview->lblraw), QRect(96, 20, 316, 58));
    EXPECT_EQ(preview->lblraw->text(), App::ltErrNoDCRAW());
    EXPECT_FALSE(preview->lblffmpeg->isVisible());

    winDrawer* clip = doubleClick(movie);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->ImageWell1->isVisible());
    EXPECT_FALSE(clip->lblraw->isVisible());
    EXPECT_FALSE(clip->lblffmpeg->isVisible());
    // A missing converter costs only the picture: the tags come from ExifTool and must still fill
    // the list.
    EXPECT_GT(clip->ListBox1->topLevelItemCount(), 10);
    expectNothingLeft();
}

// The notice is black on the light window; on a dark window it takes the palette's light text.
TEST_F(Previews, TheRawNoticeCanBeReadInBothAppearances) {
    app.pathTodcraw.clear();
    const QString raw = path(QStringLiteral("IMG_0004.dng"));
    ASSERT_TRUE(tinydng::write(raw));
    list({raw});
    // The palette belongs to the whole application, so it is kept here and put back after the
    // loop.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    for (const char* appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        const bool isDark = QByteArray(appearance) == "dark";
        // The variable and the palette are changed together, so that both name the same appearance
        // when the preview is opened.
        test.environment.setVariable("KESTROLA_APPEARANCE", appearance);
        QApplication::setPalette(isDark ? dark : before);
        app.initSidebar();
        winDrawer* preview = doubleClick(raw);
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->lblraw->isVisible());
        const QColor text = preview->lblraw->palette().color(QPalette::WindowText);
        const QColor background = preview->palette().color(QPalette::Window);
        if (!isDark) {
            EXPECT_EQ(text, QColor(Qt::black));
        }
        // Lightness runs from 0 to 255. On the dark window the background is 32 and the palette's
        // text 224, a difference of 192; black text would differ by only 32 and fail.
        EXPECT_GT(std::abs(text.lightness() - background.lightness()), 100) << text.name().toStdString();

        // Every line of it shows whole, in the window, clear of the filters and the list.
        const QLabel* notice = preview->lblraw;
        // Measures the wrapped text as the label lays it out, then moves the result by the label's
        // position, so that it can be compared with the neighbouring controls in their parent's
        // coordinates.
        const QRect lines = notice->fontMetrics()
                                .boundingRect(notice->contentsRect(),
                                              int(notice->alignment()) | Qt::TextWordWrap, notice->text())
                                .translated(notice->pos());
        EXPECT_TRUE(notice->geometry().contains(lines))
            << shown(lines) << " in " << shown(notice->geometry());
        EXPECT_TRUE(QRect({0, 0}, notice->parentWidget()->size()).contains(lines)) << shown(lines);
        // The casts give the braced list a single element type, which the loop needs.
        for (const QWidget* below :
             {(QWidget*)preview->sfTag, (QWidget*)preview->sfContent, (QWidget*)preview->ListBox1})
            EXPECT_FALSE(lines.intersects(below->geometry()))
                << shown(lines) << " over " << shown(below->geometry());
        saveScreenshot(preview, QStringLiteral("raw-notice-") + QString::fromLatin1(appearance));
    }
    QApplication::setPalette(before);
}

// Copies or writes sample files under difficult names and previews each one. A shown file name
// equal to the real one and a visible picture mean the tools received the name whole; a marker
// file would mean that part of it was run.
TEST_F(Previews, HostileNamesReachEveryToolAsOneArgumentAndRunNothing) {
    QStringList files;
    const QString movieSource = path(QStringLiteral("plain.mp4"));
    ASSERT_TRUE(media_fixtures::makeMp4(movieSource, 10, {160, 120}));
    // Every name through ExifTool; one each through ffmpeg and the raw converters (the thumbnail
    // tests take all of them through those).
    const QStringList names = hostileNames(QStringLiteral(".jpg")) +
                              hostileNames(QStringLiteral(".mp4")).mid(0, 1) +
                              hostileNames(QStringLiteral(".dng")).mid(0, 1);
    for (const QString& name : names) {
        // Works because each of the three extensions is four characters long, the dot included.
        const QString extension = name.right(4);
        const QString file = path(name);
        if (extension == QStringLiteral(".jpg"))
            ASSERT_TRUE(QFile::copy(jpeg(QStringLiteral("plain.jpg")), file));
        else if (extension == QStringLiteral(".mp4"))
            ASSERT_TRUE(QFile::copy(movieSource, file));
        else
            ASSERT_TRUE(tinydng::write(file));
        files << file;
    }
    list(files);
    for (const QString& converter : {kDcraw, kSimpleDcraw}) {
        app.pathTodcraw = converter;
        // The converter matters for raw files; the others go through it once.
        for (const QString& file : files) {
            // Six previews are opened in all: three photos, a movie and a DNG with dcraw, then the
            // DNG alone with simple_dcraw.
            if (converter == kSimpleDcraw && !file.endsWith(QStringLiteral(".dng")))
                continue;
            SCOPED_TRACE((converter + u' ' + file).toStdString());
            winDrawer* preview = doubleClick(file);
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->windowTitle(), QFileInfo(file).fileName());
            EXPECT_TRUE(
                preview->ExifData.contains(QStringLiteral("FileName!~!") + QFileInfo(file).fileName()));
            EXPECT_TRUE(preview->ImageWell1->isVisible());
            // Closed at once, because the DNG is opened a second time with the other converter.
            preview->close();
        }
    }
    // A command run from a name would create the marker in its working directory. That may be the
    // tests' own, checked here, or the photos folder, checked next.
    EXPECT_FALSE(QFile::exists(kMarker));
    EXPECT_FALSE(QFile::exists(path(kMarker)));
    expectNothingLeft();
}

// Throws from the observer in the middle of a preview and checks that the clean-up happens while
// the exception passes through.
TEST_F(Previews, APreviewEndedByAnErrorRestoresTheCursorAndRemovesItsFile) {
    const QString raw = path(QStringLiteral("IMG_0003.dng"));
    ASSERT_TRUE(tinydng::write(raw));
    list({raw});
    // Something fails right after dcraw has written the thumbnail.
    QStringList written;
    PreviewTools::setObserver([&written](const PreviewTools::Command& command) {
        // The identification writes no file and is let through; the first command with an output
        // file is the extraction.
        if (command.outputFile.isEmpty())
            return;
        written << command.outputFile;
        throw std::runtime_error("stopped midway");
    });
    // The preview is opened by a direct call and not by a double click, because an exception must
    // not pass through Qt's event handling.
    EXPECT_THROW(window->showPreview(0), std::runtime_error);
    // The observer refers to a local variable, so it is removed as soon as it has served.
    PreviewTools::setObserver(nullptr);
    // Exactly one name shows that the exception came at the extraction and that no further output
    // was tried after it.
    ASSERT_EQ(written.size(), 1);
    EXPECT_FALSE(QFile::exists(written[0]));
    expectNothingLeft();
}

TEST_F(Previews, ThePreviewShowsTheSharedMenuBar) {
    const QString file = jpeg(QStringLiteral("a.jpg"));
    list({file});
    winDrawer* preview = doubleClick(file);
    ASSERT_NE(preview, nullptr);
    // The same menu object is expected, not an equal copy, so the two windows cannot drift apart.
    EXPECT_EQ(preview->EditMenu(), window->EditMenu());
    for (QAction* item : {preview->About(), preview->Preferences(), preview->FileQuit(), preview->EditCopy(),
                          preview->EditPaste(), preview->EditSelectAll(), preview->EditUndo()})
        ASSERT_NE(item, nullptr);
    EXPECT_EQ(preview->About(), window->About());

    // Edit > Select All and Copy act on the preview's focused field.
    QApplication::setActiveWindow(preview);
    preview->sfTag->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), preview->sfTag);
    preview->sfTag->setText(QStringLiteral("Ξ copied"));
    preview->EditSelectAll()->trigger();
    preview->EditCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ξ copied"));
}

// A file deleted after it was listed, or one that ExifTool may not read, shows ExifTool's error as
// the row "Error". The tests run as root, who reads every file, so the unreadable files are read by
// the real ExifTool run as an unprivileged user.
TEST_F(Previews, AFileGoneOrUnreadableShowsExiftoolsErrorRow) {
    // Works as a stored ExifTool path: as root it drops to user 65534 before starting the real
    // tool, and otherwise it starts the tool directly.
    const QString unprivileged = standInTool(
        test.environment.folder(QStringLiteral("tools")), QStringLiteral("exiftool"),
        QStringLiteral("[ \"$(id -u)\" = 0 ] && exec setpriv --reuid=65534 --regid=65534 --clear-groups "
                       "/usr/bin/exiftool \"$@\"\nexec /usr/bin/exiftool \"$@\""));
    // The way to the photos is open to everyone; only the files below are closed.
    ASSERT_TRUE(QFile::setPermissions(test.environment.root(),
                                      QFile::permissions(test.environment.root()) | QFile::ExeOther));
    const QString closedFolder = test.environment.folder(QStringLiteral("photos/closed"));
    const QString gone = jpeg(QStringLiteral("gone.jpg"));
    const QString unreadable = jpeg(QStringLiteral("unreadable.jpg"));
    // The photo has to be made and tagged before its folder is closed below.
    const QString enclosed = jpeg(QStringLiteral("closed/enclosed.jpg"));
    ASSERT_TRUE(QFile::setPermissions(unreadable, {}));
    ASSERT_TRUE(QFile::setPermissions(closedFolder, {}));
    list({gone, unreadable, enclosed});
    // Deleted only after listing, so that its row is still there to be double-clicked.
    ASSERT_TRUE(QFile::remove(gone));

    struct Case {
        QString file;
        QString exiftool;
        QString error;
    };
    // The unprivileged user can see the unreadable photo but not open it, which gives "Error
    // opening file". In the closed folder even the look-up fails, so ExifTool reports that file as
    // not found, just like the deleted one.
    const Case cases[] = {
        {gone, kExiftool, QStringLiteral("File not found - ") + gone},
        {unreadable, unprivileged, QStringLiteral("Error opening file")},
        {enclosed, unprivileged, QStringLiteral("File not found - ") + enclosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        app.pathToExiftool = c.exiftool;
        winDrawer* preview = doubleClick(c.file);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(valueOf(preview, QStringLiteral("Error")), c.error)
            << shownTags(preview).join(u'|').toStdString();
        EXPECT_TRUE(preview->ExifData.contains(QStringLiteral("Error!~!") + c.error));
        // Only the deleted file is sure to have no picture. The preview itself may still read the
        // other two when the tests run as root, so their viewers are not checked.
        if (c.file == gone) {
            EXPECT_FALSE(preview->ImageWell1->isVisible());
            saveScreenshot(preview, QStringLiteral("preview-deleted-file"));
        }
    }
    // The folder must be open again before its content can be listed or removed by a user other
    // than root.
    QFile::setPermissions(closedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectNothingLeft();
}

// A portrait movie's frame would make the window taller than the screen: the window keeps within the
// screen's available height, also when the main window lies low, and the list keeps the height it has
// below any picture and lies wholly inside the window, below a smaller frame.
TEST_F(Previews, APortraitMovieKeepsThePreviewWithinTheScreen) {
    const QString movie = path(QStringLiteral("portrait.mp4"));
    ASSERT_TRUE(media_fixtures::makeMp4(movie, 10, {720, 1280}));
    list({movie});
    for (int mainTop : {30, 300}) {
        SCOPED_TRACE(mainTop);
        app.initSidebar();
        window->move(40, mainTop);
        winDrawer* preview = doubleClick(movie);
        ASSERT_NE(preview, nullptr);

        const QRect available = preview->screen()->availableGeometry();
        const QRect frame = preview->frameGeometry();
        // An 800x1422 frame at the viewer's width would ask for 746 + 310 pixels of content.
        ASSERT_LT(available.height(), 1056);
        EXPECT_GE(frame.top(), available.top()) << shown(frame) << " in " << shown(available);
        EXPECT_LE(frame.bottom(), available.bottom()) << shown(frame) << " in " << shown(available);
        // QRect::right() is the last column inside the rectangle, so one more gives the edge, and
        // 10 is the gap also used in the cascade.
        EXPECT_EQ(preview->geometry().left(), window->geometry().right() + 1 + 10); // beside the main window

        const QWidget* content = preview->ListBox1->parentWidget();
        const QRect list = placeOf(preview->ListBox1);
        EXPECT_EQ(list.height(), 220); // as below any picture
        // The same margin of 20 as below a landscape picture, where 385 + 220 + 20 = 625, so the
        // list is not cut off at the lower edge.
        EXPECT_EQ(list.bottom() + 1 + 20, content->height());
        EXPECT_LT(placeOf(preview->ImageWell1).bottom(), placeOf(preview->sfTag).top());
        const QSize drawn = preview->ImageWell1->pixmap().size();
        // The frame has been made smaller but is still upright, and it stays higher than the 295
        // of a 4:3 picture.
        EXPECT_GT(drawn.height(), drawn.width());
        EXPECT_GT(drawn.height(), 300);
        if (mainTop == 30)
            saveScreenshot(preview, QStringLiteral("preview-portrait-movie"));
    }
    expectNothingLeft();
}
