#include "app/App.h"
#include "app/ToolLocator.h"
#include "app/Toolbar1.h"
#include "app/VersionCheck.h"
#include "mainwindow/Window1.h"
#include "platform/Http.h"
#include "platform/ListBox.h"
#include "platform/ModalSeam.h"
#include "support/ExiftoolReadBack.h"
#include "support/FakeTools.h"
#include "support/LoopbackHttpServer.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "support/WindowSystemInput.h"
#include "texts/MediaFileTypes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

using platform::ModalSeam;

namespace {

class Opening : public ::testing::Test {
  protected:
    void SetUp() override {
        ModalSeam::reset();
        env.setVariable("PATH", "/usr/bin");
    }

    // An "exiftool" in its own folder on PATH that runs the given script.
    void fakeExiftoolScript(const QByteArray& body) {
        const QString folder = env.folder(QStringLiteral("fake"));
        ASSERT_TRUE(fake_tools::writeScript(folder + QStringLiteral("/exiftool"), body));
        env.setVariable("PATH", folder.toUtf8());
    }
    // An "exiftool" in its own folder on PATH that prints the given text.
    void fakeExiftool(const QByteArray& output) { fakeExiftoolScript("printf '" + output + "'\n"); }

    TestEnvironment env;
    App app;
    const platform::ScopedOverride<QString> optRoot =
        ToolLocator::overrideOptRootForTesting(env.folder(QStringLiteral("opt")));
    const platform::ScopedOverride<QString> noSite = platform::overrideSiteBaseForTesting(QString());
    const platform::ScopedOverride<platform::UrlOpener> noPageOpener =
        versioncheck::overridePageOpenerForTesting([](const QString&) {});
    // The real tag listing can take longer than the program's 10 s on a loaded machine.
    const platform::ScopedOverride<int> toolTimeOut = App::overrideToolTimeOutForTesting(60000);
};

} // namespace

TEST_F(Opening, BringsTheProgramIntoItsWorkingState) {
    app.errMsg = QStringLiteral("old");
    app.theFiles << QStringLiteral("/old.jpg");
    app.useDate = DateSourceChoice::FileName;
    app.removeData = RemovalChoice::AllRemovable;
    app.Event_Opening();

    EXPECT_FALSE(app.quitRequested());
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(Window1Instance()->isVisible());
    EXPECT_EQ(app.errMsg, QString());
    EXPECT_FALSE(app.osversionText.isEmpty());
    EXPECT_TRUE(app.theFiles.isEmpty());
    EXPECT_EQ(app.previewWin, QList<qint64>({0, 0, 0}));
    EXPECT_EQ(app.pathToExiftool, QStringLiteral("\"/usr/bin/exiftool\""));
    EXPECT_EQ(app.pathTodcraw, QStringLiteral("\"/usr/bin/simple_dcraw\""));
    EXPECT_EQ(app.pathToffmpeg, QStringLiteral("\"/usr/bin/ffmpeg\""));
    EXPECT_GT(app.exifTags.size(), 2000);
    EXPECT_TRUE(app.exifTags.contains(QStringLiteral("datetimeoriginal")));
    EXPECT_EQ(app.pathToTemp, QDir(env.documents()).absolutePath() + u'/');
    EXPECT_EQ(app.appVersion, 109);
    EXPECT_EQ(app.useDate, DateSourceChoice::DateFields);
    EXPECT_EQ(app.removeData, RemovalChoice::None);
}

// Without ExifTool, or with an answer to "-listw" that is no tag listing, the opening shows one
// message and goes no further.
TEST_F(Opening, StopsAfterOneMessageWithoutAUsableExiftool) {
    struct Case {
        std::optional<QByteArray> listing; // none: no exiftool anywhere
        QString message;
    };
    const Case cases[] = {
        {std::nullopt, App::ltMsgExiftool1()},
        {QByteArray("Warning: x\\nWritable tags:\\n A B\\n"), App::ltMsgExiftool2()},
        {QByteArray("Writable"), App::ltMsgExiftool2()},
    };
    for (const Case& c : cases) {
        ModalSeam::reset();
        App fresh;
        if (c.listing)
            fakeExiftool(*c.listing);
        else
            env.setVariable("PATH", env.folder(QStringLiteral("empty")).toUtf8());
        fresh.Event_Opening();
        EXPECT_TRUE(fresh.quitRequested());
        ASSERT_EQ(ModalSeam::showings().size(), 1);
        EXPECT_EQ(ModalSeam::showings()[0].text, c.message);
        EXPECT_TRUE(fresh.exifTags.isEmpty());
        EXPECT_EQ(fresh.pathToTemp, QString());
    }
}

TEST_F(Opening, VersionNoticeComesLastButOne) {
    fakeExiftool("Writable tags:\\n Artist\\n");
    LoopbackHttpServer server;
    server.setBody(QString::fromLatin1(versioncheck::kMessagePath), "");
    server.setBody(QString::fromLatin1(versioncheck::kVersionPath), "document.write('v11.0');");
    const auto site = platform::overrideSiteBaseForTesting(server.baseUrl());
    ModalSeam::queueAnswer([this](QDialog* dialog) {
        EXPECT_EQ(app.exifTags, QStringList{QStringLiteral("artist")});
        EXPECT_FALSE(app.pathToTemp.isEmpty());
        app.useDate = DateSourceChoice::FolderNames; // the last step comes after the notice
        ModalSeam::pressButton(QStringLiteral("PushButton2"))(dialog);
    });
    app.Event_Opening();
    ASSERT_EQ(ModalSeam::showings().size(), 1);
    EXPECT_TRUE(ModalSeam::showings()[0].text.contains(QStringLiteral("(v11.0)")));
    EXPECT_EQ(app.useDate, DateSourceChoice::DateFields);
    EXPECT_FALSE(app.quitRequested());
}

// A harmless warning on ExifTool's error output (a Perl locale warning, a configuration file that
// speaks) is no part of the tag listing.
TEST_F(Opening, WarningOnTheErrorOutputDoesNotSpoilTheTagListing) {
    fakeExiftoolScript(fake_tools::warningThen("printf 'Writable tags:\\n Artist Copyright\\n'\n"));
    app.Event_Opening();
    EXPECT_FALSE(app.quitRequested());
    EXPECT_TRUE(ModalSeam::showings().isEmpty());
    EXPECT_EQ(app.exifTags, QStringList({QStringLiteral("artist"), QStringLiteral("copyright")}));
}

// A stored ExifTool path that is relative, or names a file that cannot run, is passed over: the
// installed ExifTool is found, and nothing planted in the working folder runs.
TEST_F(Opening, UnusableStoredExiftoolPathGivesWayToTheInstalledOne) {
    const QString work = env.folder(QStringLiteral("work"));
    const QString ranMark = env.root() + QStringLiteral("/planted-ran");
    ASSERT_TRUE(
        fake_tools::writeScript(work + QStringLiteral("/exiftool"),
                                "touch '" + ranMark.toUtf8() + "'\nprintf 'Writable tags:\\n planted\\n'\n"));
    QFile notes(work + QStringLiteral("/exiftool notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    QDir::setCurrent(work);
    fakeExiftool("Writable tags:\\n installed\\n");
    const QString installed = env.folder(QStringLiteral("fake")) + QStringLiteral("/exiftool");

    for (const QString& stored :
         {QStringLiteral("exiftool"), QStringLiteral("./exiftool"), notes.fileName()}) {
        SCOPED_TRACE(stored.toStdString());
        ModalSeam::reset();
        QFile prefs(env.config() + QStringLiteral("/kst-prefs.ini"));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        prefs.write("\n[paths]\n\"" + stored.toUtf8() + "\"{|}{|}\n");
        prefs.close();
        App fresh;
        fresh.Event_Opening();
        EXPECT_FALSE(fresh.quitRequested());
        EXPECT_TRUE(ModalSeam::showings().isEmpty());
        EXPECT_EQ(fresh.pathToExiftool, u'"' + installed + u'"');
        EXPECT_EQ(fresh.exifTags, QStringList{QStringLiteral("installed")});
    }
    EXPECT_FALSE(QFile::exists(ranMark));
}

// The main window is shown before ExifTool lists its tags, which takes a second or more: it is painted
// while the listing runs, not only once the opening is done.
TEST_F(Opening, TheMainWindowIsPaintedWhileExiftoolListsItsTags) {
    fakeExiftoolScript("/bin/sleep 0.5\nprintf 'Writable tags:\\n Artist Copyright\\n'\n");
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            painted = painted || (event->type() == QEvent::Paint && qobject_cast<Window1*>(watched));
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    app.Event_Opening();
    qApp->removeEventFilter(&watch);

    EXPECT_EQ(app.exifTags, QStringList({QStringLiteral("artist"), QStringLiteral("copyright")}));
    EXPECT_TRUE(watch.painted);
}

namespace {

QStringList listedRows(const Window1& window) {
    QStringList rows;
    for (int row = 0; row < window.FileList->topLevelItemCount(); ++row)
        rows << window.FileList->topLevelItem(row)->text(0);
    return rows;
}

// The names of the file's tags whose value holds the text.
QStringList tagsHolding(const QJsonObject& tags, const QString& text) {
    QStringList names;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)
        if (tag.value().toVariant().toString().contains(text))
            names << tag.key();
    return names;
}

} // namespace

// While ExifTool lists its tags, the user's clicks and keys wait for the opening to end. A drop, which
// the desktop hands over at once, would overtake them, so it is refused until then. Here the user
// clicks the caption, types "early", presses Process and drops three photos, in that order, during the
// listing: the held input plays afterwards on an empty list, and nothing is written into the photos.
// Once the opening is done, a drop is taken as always.
TEST_F(Opening, ADropWhileExiftoolListsItsTagsIsRefusedAndCannotOvertakeTheHeldInput) {
    if (MediaFileTypes::list().isEmpty())
        MediaFileTypes::build(); // as the program's start-up does: the window takes drops of these
    fakeExiftoolScript("[ \"$1\" = -listw ] && /bin/sleep 1.5\nexec /usr/bin/exiftool \"$@\"\n");
    QStringList photos;
    QList<QUrl> photoUrls;
    for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}) {
        photos << env.folder(QStringLiteral("photos")) + u'/' + name;
        photoUrls << QUrl::fromLocalFile(photos.last());
        ASSERT_TRUE(media_fixtures::makeJpeg(photos.last()));
    }

    bool inputGivenDuringTheListing = false;
    window_system_input::DropAnswer dropDuringTheListing{true, true};
    QTimer user;
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [&] {
        Window1* window = Window1Instance();
        inputGivenDuringTheListing = window->isVisible() && app.exifTags.isEmpty();
        window_system_input::click(window->EditCaption);
        window_system_input::type(window, QStringLiteral("early"));
        window_system_input::click(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess));
        dropDuringTheListing = window_system_input::dropFiles(window->FileList, photoUrls);
    });
    user.start(300);
    app.Event_Opening();
    ASSERT_TRUE(inputGivenDuringTheListing);
    ASSERT_FALSE(app.exifTags.isEmpty());
    Window1& window = *Window1Instance();
    QCoreApplication::processEvents(); // the held input plays

    EXPECT_FALSE(dropDuringTheListing.dragTaken);
    EXPECT_FALSE(dropDuringTheListing.dropTaken);
    EXPECT_EQ(window.EditCaption->text(), QStringLiteral("early"));
    EXPECT_EQ(listedRows(window), QStringList{App::ltDragFiles()});
    const QHash<QString, QJsonObject> written = exiftool_readback::readTagsOfFiles(photos);
    for (const QString& photo : photos)
        EXPECT_EQ(tagsHolding(written.value(photo), QStringLiteral("early")), QStringList())
            << photo.toStdString();

    const window_system_input::DropAnswer dropAfterwards =
        window_system_input::dropFiles(window.FileList, photoUrls);
    EXPECT_TRUE(dropAfterwards.dragTaken);
    EXPECT_TRUE(dropAfterwards.dropTaken);
    EXPECT_EQ(listedRows(window), photos);
}
