#include "dialogs/PrefsDialogTestSupport.h"
#include "platform/ExceptionGuard.h"
#include "platform/HandlerTrace.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "platform/OpenFileDialog.h"
#include "support/UserInput.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class PrefsToolPaths : public PrefsDialogTest {
  protected:
    void SetUp() override {
        PrefsDialogTest::SetUp();
        open();
        dialog->TabPanel1->setCurrentIndex(1);
    }
    // Types into the field and leaves it with Tab.
    void enter(QLineEdit* field, const QString& text) {
        replaceText(field, text);
        pressTab();
    }
    static bool isRed(const QLineEdit* field) {
        return field->palette().color(QPalette::Base) == QColor::fromRgb(0xFF0000);
    }
    static QString quoted(const QString& path) { return u'"' + path + u'"'; }
};

using PrefsTagList = PrefsDialogTest;

QStringList rows(const ListBox* list) {
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(0);
    return texts;
}

void doubleClickRow(ListBox* list, int row) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

TEST_F(PrefsToolPaths, ALeftFieldShowsTheToolFoundOrTurnsRedUntilOneIsFound) {
    const QString normalBase = dialog->EditPathFfmpeg->palette().color(QPalette::Base).name();
    const QString ffmpeg = makeTool(QStringLiteral("Видео tools/ffmpeg-6/ffmpeg"));

    enter(dialog->EditPathFfmpeg, QStringLiteral("/nowhere/ffmpeg"));
    EXPECT_TRUE(isRed(dialog->EditPathFfmpeg));
    EXPECT_EQ(dialog->EditPathFfmpeg->text(), QStringLiteral("/nowhere/ffmpeg"));
    EXPECT_EQ(app.pathToffmpeg, QString());

    // Pasted with a line break: the path is taken without it.
    QGuiApplication::clipboard()->setText(QFileInfo(ffmpeg).path() + QStringLiteral("/\nffmpeg"));
    focus(dialog->EditPathFfmpeg);
    QTest::keyClick(dialog->EditPathFfmpeg, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->EditPathFfmpeg, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(dialog->EditPathFfmpeg->text().contains(u'\n'));
    pressTab();
    EXPECT_EQ(dialog->EditPathFfmpeg->text(), quoted(ffmpeg));
    EXPECT_EQ(app.pathToffmpeg, quoted(ffmpeg));
    EXPECT_FALSE(isRed(dialog->EditPathFfmpeg));
    EXPECT_EQ(dialog->EditPathFfmpeg->palette().color(QPalette::Base).name(), normalBase);

    // A path that leads nowhere while the tool lies in a searched folder gives the one found there.
    const QString dcraw = makeTool(QStringLiteral("bin/dcraw"));
    enter(dialog->EditPathLibraw, QStringLiteral("/nowhere/raw"));
    EXPECT_EQ(dialog->EditPathLibraw->text(), quoted(dcraw));
    EXPECT_FALSE(isRed(dialog->EditPathLibraw));
}

// ExifTool found nowhere: the field turns red, the program keeps the ExifTool it had and goes on.
TEST_F(PrefsToolPaths, AnExiftoolPathLeadingNowhereIsMarkedWithoutQuitting) {
    app.pathToExiftool = QStringLiteral("\"/usr/local/exiftool/exiftool\"");
    enter(dialog->EditPathExiftool, QStringLiteral("/nowhere/exiftool"));
    EXPECT_TRUE(isRed(dialog->EditPathExiftool));
    EXPECT_FALSE(app.quitRequested());
    EXPECT_TRUE(platform::ModalSeam::showings().isEmpty());
    EXPECT_EQ(app.pathToExiftool, QStringLiteral("\"/usr/local/exiftool/exiftool\""));

    const QString exiftool = makeTool(QStringLiteral("opt/exiftool/bin/exiftool"));
    enter(dialog->EditPathExiftool, QStringLiteral("/nowhere/exiftool"));
    EXPECT_EQ(dialog->EditPathExiftool->text(), quoted(exiftool));
    EXPECT_EQ(app.pathToExiftool, quoted(exiftool));
    EXPECT_FALSE(isRed(dialog->EditPathExiftool));

    // Cancel undoes no path: the next dialog shows the one found.
    click(dialog->PushButton2);
    open();
    EXPECT_EQ(dialog->EditPathExiftool->text(), quoted(exiftool));
}

// A folder searched for the tool may have a line break (or the paths' separator) in its name. Such a
// path cannot stay on the one line of the file's paths: it is left out there, so that nothing after
// it is read as a section of its own, and the tool is looked for again at the next start.
TEST_F(PrefsToolPaths, AFoundPathThatCannotStayOnItsLineIsLeftOutOfTheFile) {
    const QString exiftool = makeTool(QStringLiteral("bin/exiftool"));
    enter(dialog->EditPathExiftool, exiftool);
    app.setArtist = {QStringLiteral("Ann")};
    const QString breaking = makeTool(QStringLiteral("tools/new\n[artist]\nMallory/ffmpeg"));
    const QString joined = makeTool(QStringLiteral("raw{|}tools/dcraw"));
    enter(dialog->EditPathFfmpeg, env.root() + QStringLiteral("/tools"));
    enter(dialog->EditPathLibraw, joined);
    EXPECT_EQ(app.pathToffmpeg, quoted(breaking)); // usable while the program runs
    EXPECT_EQ(app.pathTodcraw, quoted(joined));

    click(dialog->PushButton1);
    EXPECT_EQ(fileSection("[paths]"), QStringList{quoted(exiftool) + QStringLiteral("{|}{|}")});
    EXPECT_EQ(fileSection("[artist]"), QStringList{"Ann"});
    app.Preferences(PreferencesAction::Read);
    EXPECT_EQ(app.setArtist, QStringList{"Ann"});
    EXPECT_EQ(app.pathToExiftool, quoted(exiftool));
    EXPECT_EQ(app.pathToffmpeg, QString());
}

TEST_F(PrefsToolPaths, SelectHandsTheChosenFileToTheLocator) {
    const QString raw = makeTool(QStringLiteral("libraw tools/simple_dcraw"));
    QList<QWidget*> parents;
    QString answer;
    const auto chooser = platform::overrideOpenFileAnswerForTesting([&](QWidget* parent) {
        parents << parent;
        return answer;
    });

    answer = QString(); // cancelled: nothing changes
    enter(dialog->EditPathLibraw, QStringLiteral("/nowhere/raw"));
    click(dialog->selectRaw);
    EXPECT_EQ(dialog->EditPathLibraw->text(), QStringLiteral("/nowhere/raw"));
    EXPECT_TRUE(isRed(dialog->EditPathLibraw));

    answer = env.root() + QStringLiteral("/notes.txt"); // not the tool, and none anywhere
    click(dialog->selectRaw);
    EXPECT_EQ(dialog->EditPathLibraw->text(), QString());
    EXPECT_TRUE(isRed(dialog->EditPathLibraw));

    answer = raw;
    click(dialog->selectRaw);
    EXPECT_EQ(dialog->EditPathLibraw->text(), quoted(raw));
    EXPECT_EQ(app.pathTodcraw, quoted(raw));
    EXPECT_FALSE(isRed(dialog->EditPathLibraw));
    EXPECT_EQ(parents, (QList<QWidget*>{dialog, dialog, dialog}));
}

// The list follows the filter on every released key, on Return and when the field is left, but not
// when code changes the text.
TEST_F(PrefsTagList, FilterFollowsKeysReturnAndLeavingTheField) {
    open();
    dialog->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(dialog->prefExiftoolTags->headerItem()->text(0), App::ltTab2Head());
    EXPECT_EQ(rows(dialog->prefExiftoolTags), app.exifTags);

    focus(dialog->prefFilterTags);
    typeText(dialog->prefFilterTags, QStringLiteral("T"));
    typeText(dialog->prefFilterTags, QStringLiteral("i"));
    EXPECT_EQ(rows(dialog->prefExiftoolTags),
              (QStringList{"artist", "gpsdatetime", "gpslatitude", "rating", "title"}));
    dialog->prefFilterTags->clear();
    typeText(dialog->prefFilterTags, QStringLiteral("GP"));
    EXPECT_EQ(rows(dialog->prefExiftoolTags), (QStringList{"gpsdatetime", "gpslatitude", "gpslongitude"}));
    typeText(dialog->prefFilterTags, QStringLiteral("SLo"));
    EXPECT_EQ(rows(dialog->prefExiftoolTags), QStringList{"gpslongitude"});

    dialog->prefFilterTags->setText(QStringLiteral("rat"));
    EXPECT_EQ(rows(dialog->prefExiftoolTags), QStringList{"gpslongitude"});
    QTest::keyClick(dialog->prefFilterTags, Qt::Key_Return);
    EXPECT_EQ(rows(dialog->prefExiftoolTags), QStringList{"rating"});

    dialog->prefFilterTags->setText(QStringLiteral(" a"));
    pressTab();
    EXPECT_TRUE(rows(dialog->prefExiftoolTags).isEmpty());
    dialog->prefFilterTags->clear();
    focus(dialog->prefFilterTags);
    QTest::keyClick(dialog->prefFilterTags, Qt::Key_Left);
    EXPECT_EQ(rows(dialog->prefExiftoolTags), app.exifTags);
}

TEST_F(PrefsTagList, DoubleClickAddsTheSelectedTagOnANewLine) {
    open();
    dialog->TabPanel1->setCurrentIndex(2);
    ListBox* list = dialog->prefExiftoolTags;
    QCoreApplication::processEvents();
    QStringList errors;
    platform::setUnhandledErrorReporter([&](const QString& what) { errors << what; });
    handlertrace::setActive(true);
    // Below the last row with nothing selected: nothing happens, and nothing fails.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(10, list->viewport()->height() - 5));
    EXPECT_EQ(handlertrace::take(), QStringList{"prefExiftoolTags_DoublePressed"});
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText(), QString());
    EXPECT_TRUE(errors.isEmpty());
    platform::setUnhandledErrorReporter(nullptr);

    doubleClickRow(list, 4);
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText(), QStringLiteral("rating"));
    dialog->prefOwnEXIF->setPlainText(QStringLiteral("Artist\n\n"));
    doubleClickRow(list, 4);
    doubleClickRow(list, 4);
    EXPECT_EQ(dialog->prefOwnEXIF->toPlainText(), QStringLiteral("Artist\nrating\nrating"));
    handlertrace::setActive(false);
}
