// Thumbnails made by the real dcraw, simple_dcraw and ffmpeg (and by stand-in tools where a real one
// cannot show the case) on files the tests make.

#include "preview/ThumbnailMaker.h"
#include "mainwindow/TempFiles.h"
#include "platform/Shell.h"
#include "preview/PreviewTestSupport.h"
#include "preview/TempThumbnail.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"
#include "support/TinyDng.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace previewtest;

namespace {

// Each test puts its source files into photos and hands temp to the maker for temporary files. The
// recorder keeps the commands that were run and messages the texts shown to the user, so a test
// can check what was started as well as what came out.
class ThumbnailMaking : public ::testing::Test {
  protected:
    ThumbnailSource source(const QString& file, const QString& converter, bool movie = false) const {
        return {file, movie, converter, kFfmpeg, temp};
    }

    // The maker is gone when the caller gets the thumbnail; the result has to stand by itself. It
    // also owns its temporary file, which is deleted by remove() or at the latest when the
    // thumbnail is destroyed.
    Thumbnail make(const ThumbnailSource& from) {
        ThumbnailMaker maker(tools, [this](const QString& text) { messages << text; });
        return maker.make(from);
    }

    QString path(const QString& name) const { return QDir(photos).filePath(name); }

    // EXPECT_TRUE is used here and in jpeg() because the ASSERT macros return without a value and
    // so do not compile in a function that returns one.
    QString dng(const QString& name) const {
        const QString file = path(name);
        EXPECT_TRUE(tinydng::write(file));
        return file;
    }

    QString jpeg(const QString& name, const QSize& size = {64, 48}) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = path(name);
        EXPECT_TRUE(picture.save(file, "JPG"));
        return file;
    }

    // The environment has to be declared before photos and temp: members are initialised in the
    // order of their declaration, and both of these are made from it.
    TestEnvironment environment;
    const QString photos = environment.folder(QStringLiteral("photos"));
    // The slash at the end is needed, since the name of a temporary file is put directly behind
    // this text.
    const QString temp = environment.documents() + u'/';
    PreviewTools tools;
    CommandRecorder recorder;
    QStringList messages;
};

} // namespace

// The dcraw way takes two runs: the first identifies the file, and only if that promises a
// thumbnail does the second extract it. The last member of a Command is the file that receives the
// standard output; it is empty for the identification and the new temporary file for the
// extraction.
TEST_F(ThumbnailMaking, DngThroughDcrawIntoANewTemporaryFileThatGoesAway) {
    const QString file = dng(QStringLiteral("a.dng"));
    Thumbnail thumbnail = make(source(file, kDcraw));

    EXPECT_EQ(thumbnail.size, tinydng::kThumbnailSize);
    EXPECT_TRUE(thumbnail.extracted);
    EXPECT_FALSE(thumbnail.rawNotice);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(recorder.commands().size(), 2);
    EXPECT_EQ(recorder.commands()[0],
              (PreviewTools::Command{"/usr/bin/dcraw", {"-i", "-v", file}, QString()}));
    const QString written = thumbnail.file.path();
    EXPECT_EQ(recorder.commands()[1], (PreviewTools::Command{kDcraw, {"-e", "-T", "-c", file}, written}));
    EXPECT_TRUE(written.startsWith(temp + QStringLiteral("kst-")) &&
                written.endsWith(QStringLiteral(".tiff")));
    // The main window's clean-up knows the name as one of its leftovers.
    EXPECT_TRUE(tempfiles::isLeftoverName(QFileInfo(written).fileName()));

    thumbnail.file.remove();
    EXPECT_TRUE(temporaryThumbnails(environment.documents()).isEmpty());
}

TEST_F(ThumbnailMaking, DngThroughSimpleDcrawLeavesNoSideCar) {
    const QString file = dng(QStringLiteral("b.dng"));
    {
        // The inner block ends the thumbnail's life before the folder is listed. simple_dcraw
        // writes its file beside the image and not into temp, so without the block the side-car
        // would still be in that list.
        Thumbnail thumbnail = make(source(file, kSimpleDcraw));
        EXPECT_EQ(thumbnail.size, tinydng::kThumbnailSize);
        EXPECT_TRUE(thumbnail.extracted);
        EXPECT_EQ(thumbnail.file.path(), file + QStringLiteral(".thumb.jpg"));
        EXPECT_EQ(recorder.programs(), QStringList({"/usr/bin/raw-identify", "/usr/bin/simple_dcraw"}));
        EXPECT_TRUE(QFile::exists(file + QStringLiteral(".thumb.jpg")));
    } // a preview that ends early still takes its thumbnail file away
    EXPECT_EQ(QDir(photos).entryList(QDir::Files), QStringList{"b.dng"});
    EXPECT_TRUE(messages.isEmpty());
}

// The converter's own name chooses its mode, whatever its folder is called; a file name that holds
// the words simple_dcraw reports with still leads to the file's own side-car.
TEST_F(ThumbnailMaking, SimpleDcrawInAFolderCalledDcrawOnAFileNamedLikeItsReport) {
    const QString folder = environment.folder(QStringLiteral("dcraw"));
    // raw-identify has to be linked as well, because the maker looks for it in the folder of the
    // configured converter.
    for (const char* tool : {"simple_dcraw", "raw-identify"})
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/") + QLatin1String(tool),
                                QDir(folder).filePath(QLatin1String(tool))));
    const QString converter = u'"' + QDir(folder).filePath(QStringLiteral("simple_dcraw")) + u'"';
    for (const QString& name : {QStringLiteral("c.dng"), QStringLiteral("Writing thumbnail file c.dng")}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = dng(name);
        // Commands of the pass before would otherwise shift the indexes 0 and 1 used below.
        recorder.clear();
        {
            Thumbnail thumbnail = make(source(file, converter));
            EXPECT_EQ(thumbnail.size, tinydng::kThumbnailSize);
            EXPECT_EQ(thumbnail.file.path(), file + QStringLiteral(".thumb.jpg"));
            ASSERT_EQ(recorder.commands().size(), 2);
            // The missing -i shows that LibRaw mode was chosen in spite of the folder's name;
            // dcraw would get -i and -v.
            EXPECT_EQ(recorder.commands()[0].arguments, QStringList({"-v", file}));
            EXPECT_EQ(recorder.commands()[1].arguments, QStringList({"-e", "-v", file}));
        }
        EXPECT_EQ(QDir(photos).entryList(QDir::Files), QStringList{name});
        // The image goes too, so that the listing of the next pass holds one name only.
        QFile::remove(file);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ThumbnailMaking, SideCarBesideTheImageIsShownKeptAndSparesTheTools) {
    const QString file = dng(QStringLiteral("IMG_0815.dng"));
    // The two side-cars differ in size, so the size tells which one was taken: 30 x 20 is the
    // .thumb.ppm, which comes before .thumb.png among the candidates.
    QImage ppm(30, 20, QImage::Format_RGB32);
    ppm.fill(Qt::red);
    ASSERT_TRUE(ppm.save(file + QStringLiteral(".thumb.ppm"), "PPM"));
    ASSERT_TRUE(QImage(50, 40, QImage::Format_RGB32).save(file + QStringLiteral(".thumb.png"), "PNG"));

    Thumbnail thumbnail = make(source(file, kSimpleDcraw));
    EXPECT_EQ(thumbnail.size, QSize(30, 20));
    // A side-car that was there before belongs to the user. The thumbnail's file is therefore not
    // set, and remove() leaves both side-cars in place.
    EXPECT_FALSE(thumbnail.file.isSet());
    EXPECT_TRUE(recorder.commands().isEmpty());
    thumbnail.file.remove();
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".thumb.ppm")));
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".thumb.png")));

    // dcraw looks at no side-car; a side-car that holds no picture leads to the file's own picture.
    EXPECT_EQ(make(source(file, kDcraw)).size, tinydng::kThumbnailSize);
    const QString photo = jpeg(QStringLiteral("a.jpg"), {64, 48});
    // The broken side-car still spares the tools: no command runs, and the picture comes from the
    // JPEG itself. Without a side-car the same converter would run its identification once.
    QFile broken(photo + QStringLiteral(".thumb.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    broken.close();
    recorder.clear();
    EXPECT_EQ(make(source(photo, kSimpleDcraw)).size, QSize(64, 48));
    EXPECT_TRUE(recorder.commands().isEmpty());
}

TEST_F(ThumbnailMaking, AJpegIsDecodedItselfAfterTheToolsFindNoRawThumbnail) {
    // A JPEG that carries an embedded thumbnail: the preview shows the picture itself.
    const QString photo = jpeg(QStringLiteral("with thumbnail.jpg"), {640, 480});
    // The embedded thumbnail is 160 x 120 and the picture 640 x 480, so the size checked below
    // tells which of them is shown.
    const QString small = jpeg(QStringLiteral("small.jpg"), {160, 120});
    platform::Shell exiftool;
    // "-ThumbnailImage<=" makes exiftool read the tag's content from the named file, and
    // -overwrite_original keeps it from leaving a backup copy in the folder.
    exiftool.execute(kExiftool, {"-q", "-overwrite_original", "-ThumbnailImage<=" + small, photo});
    ASSERT_EQ(exiftool.errorCode(), 0) << exiftool.result().toStdString();

    for (const QString& converter : {kDcraw, kSimpleDcraw, QString()}) {
        SCOPED_TRACE(converter.toStdString());
        recorder.clear();
        Thumbnail thumbnail = make(source(photo, converter));
        EXPECT_EQ(thumbnail.size, QSize(640, 480));
        EXPECT_FALSE(thumbnail.extracted);
        EXPECT_FALSE(thumbnail.rawNotice);
        // The identification of a JPEG does not give both the raw and the thumb line, so no
        // extraction follows. An empty converter means that not even the identification runs.
        EXPECT_EQ(recorder.commands().size(), converter.isEmpty() ? 0 : 1); // identification only
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ThumbnailMaking, WithoutAConverterARawFileGetsTheNotice) {
    const QString file = dng(QStringLiteral("IMG_0815.dng"));
    Thumbnail thumbnail = make(source(file, QString()));
    EXPECT_TRUE(thumbnail.picture.isNull()); // Qt's readers see no picture in it
    // The notice needs both conditions: no picture could be read and no converter is set.
    EXPECT_TRUE(thumbnail.rawNotice);
    EXPECT_TRUE(recorder.commands().isEmpty());
    // With a converter configured there is no notice, picture or not.
    const QString scrambled = path(QStringLiteral("scrambled.dng"));
    QFile bytes(scrambled);
    // Neither dcraw nor Qt's readers can make a picture of 4000 times the letter x, so the second
    // condition for the notice is tested alone.
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly) && bytes.write(QByteArray(4000, 'x')) > 0);
    bytes.close();
    Thumbnail none = make(source(scrambled, kDcraw));
    EXPECT_TRUE(none.picture.isNull());
    EXPECT_FALSE(none.rawNotice);
}

// The frame is first asked for at 4 seconds and, if that gives no picture, once more at half a
// second. A clip of 10 seconds needs one run and one of 2 seconds needs both; one of 0.3 seconds
// ends before either position and gives nothing.
TEST_F(ThumbnailMaking, MovieFrameOnTheFirstTryOnTheSecondOrNone) {
    struct Case {
        double seconds;
        int runs;
        bool picture;
    };
    for (const Case& c : {Case{10, 1, true}, Case{2, 2, true}, Case{0.3, 2, false}}) {
        SCOPED_TRACE(c.seconds);
        const QString movie = path(QStringLiteral("clip %1.mp4").arg(c.seconds));
        ASSERT_TRUE(media_fixtures::makeMp4(movie, c.seconds, {160, 120}));
        recorder.clear();
        Thumbnail thumbnail = make(source(movie, kDcraw, true));
        ASSERT_EQ(recorder.commands().size(), c.runs);
        // Arguments 3 and 4 are the position option and its value; the rest of the command line is
        // left out of the comparison.
        EXPECT_EQ(recorder.commands()[0].arguments.mid(3, 2), QStringList({"-ss", "00:00:04.000"}));
        if (c.runs == 2) {
            EXPECT_EQ(recorder.commands()[1].arguments.mid(3, 2), QStringList({"-ss", "00:00:00.500"}));
        }
        EXPECT_EQ(thumbnail.picture.isNull(), !c.picture);
        if (c.picture) {
            // The frame comes out at 800 x 600 although the clip is 160 x 120, five times as large
            // each way.
            EXPECT_EQ(thumbnail.size, QSize(800, 600));
        }
        EXPECT_FALSE(thumbnail.rawNotice);
        // This runs in the pass without a picture too: a failed attempt must not leave a temporary
        // file behind either.
        thumbnail.file.remove();
        EXPECT_TRUE(temporaryThumbnails(environment.documents()).isEmpty());
    }

    // No ffmpeg: nothing runs and no name is made.
    recorder.clear();
    // This clip was made by the loop above and gave a picture there, so the cleared ffmpeg path is
    // the only reason why nothing runs.
    ThumbnailSource noFfmpeg = source(path(QStringLiteral("clip 10.mp4")), kDcraw, true);
    noFfmpeg.pathToffmpeg.clear();
    Thumbnail none = make(noFfmpeg);
    EXPECT_TRUE(none.picture.isNull() || !none.file.isSet());
    EXPECT_FALSE(none.file.isSet());
    EXPECT_TRUE(recorder.commands().isEmpty());
}

TEST_F(ThumbnailMaking, HostileNamesReachEveryToolAsOneArgument) {
    const QString movieSource = path(QStringLiteral("plain.mp4"));
    // One clip is made and then copied under each name. At 10 seconds it is long enough for the
    // frame at 4 seconds, so one run is enough for each copy.
    ASSERT_TRUE(media_fixtures::makeMp4(movieSource, 10, {160, 120}));
    for (const QString& name : hostileNames(QStringLiteral(".dng")) + hostileNames(QStringLiteral(".mp4"))) {
        SCOPED_TRACE(name.toStdString());
        const bool movie = name.endsWith(QStringLiteral(".mp4"));
        const QString file = path(name);
        if (movie)
            ASSERT_TRUE(QFile::copy(movieSource, file));
        else
            ASSERT_TRUE(tinydng::write(file));
        // A movie goes through ffmpeg whatever the converter is, so one pass is enough; a raw file
        // has to go through both converters.
        for (const QString& converter : movie ? QStringList{kDcraw} : QStringList{kDcraw, kSimpleDcraw}) {
            // The thumbnail lives for one pass only and takes its file with it. The checks after
            // the loop, which expect no temporary file and no side-car, rely on that.
            Thumbnail thumbnail = make(source(file, converter, movie));
            EXPECT_FALSE(thumbnail.picture.isNull()) << converter.toStdString();
        }
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFile::exists(kMarker));
    EXPECT_FALSE(QFile::exists(path(kMarker)));
    EXPECT_TRUE(temporaryThumbnails(environment.documents()).isEmpty());
    EXPECT_EQ(QDir(photos).entryList({QStringLiteral("*.thumb.*")}, QDir::Files), QStringList());
}

// Each failure of an extraction, by the tool's words or its exit status, shows the mode's message;
// then the file itself is decoded, and the thumbnail file that was named for it goes.
TEST_F(ThumbnailMaking, ExtractionErrorsShowTheModesMessageAndTheFileIsDecoded) {
    // This local name hides the fixture's tools member, but make() still uses the member.
    const QString tools = environment.folder(QStringLiteral("tools"));
    // Both lines are needed, or the identification would promise no thumbnail and the extraction
    // under test would never start.
    const QString identify = QStringLiteral("echo 'Raw colors: 3'; echo 'Thumb size: 10 x 10'");
    standInTool(tools, QStringLiteral("raw-identify"), identify);
    // The extraction's words and exit status; $4 (dcraw) and $3 (simple_dcraw) are the file.
    const auto dcraw = [&](const QString& extraction) {
        // In Dcraw mode one program does both jobs, so the script has to tell them apart by its
        // first argument: -i identifies, everything else extracts.
        return standInTool(tools, QStringLiteral("dcraw"),
                           QStringLiteral("case \"$1\" in -i) %1;; *) %2;; esac").arg(identify, extraction));
    };
    const auto simpleDcraw = [&](const QString& extraction) {
        return standInTool(tools, QStringLiteral("simple_dcraw"), extraction);
    };
    struct Case {
        const char* what;
        // The converter is a function so that its script is written when the case runs. The dcraw
        // cases share one path, as do those of simple_dcraw; scripts written while the table is
        // built would overwrite each other and leave only the last.
        std::function<QString()> converter;
        bool dcrawMode;
        // The folder /gone/ does not exist, so the output file cannot be made. That case fails
        // although its script would end with 0.
        QString temporaryFolder;
    };
    const Case cases[] = {
        {"dcraw's words", [&] { return dcraw("echo \"$4: No such file or directory\" >&2"); }, true, temp},
        {"dcraw's exit status", [&] { return dcraw("echo \"$4 has no thumbnail.\" >&2; exit 1"); }, true,
         temp},
        {"dcraw without a temporary folder", [&] { return dcraw("exit 0"); }, true,
         environment.root() + QStringLiteral("/gone/")},
        {"simple_dcraw's words", [&] { return simpleDcraw("echo 'Could not open'"); }, false, temp},
        // Its error output comes first: it keeps its standard output until it ends.
        {"simple_dcraw cannot write, ending with 0",
         [&] {
             // The script first makes an empty side-car, as a tool does that fails after opening
             // its output. It then names that file as written and ends with 0, so only the Cannot
             // write line shows the failure. The empty file must be gone at the end.
             return simpleDcraw(
                 ": > \"$3.thumb.ppm\"; echo \"Cannot write $3.thumb.ppm: Unsupported thumbnail "
                 "format\" >&2; echo \"Processing file $3\"; echo \"Writing thumbnail file "
                 "$3.thumb.ppm\"");
         },
         false, temp},
        {"simple_dcraw cannot unpack",
         [&] { return simpleDcraw("echo \"Cannot unpack_thumb $3: Input/output error\" >&2"); }, false, temp},
    };
    const QString photo = jpeg(QStringLiteral("a.jpg"), {64, 48});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        ThumbnailSource from = source(photo, c.converter());
        from.pathToTemp = c.temporaryFolder;
        Thumbnail thumbnail = make(from);
        // The dcraw message ends with the temporary file's path. The thumbnail keeps that path
        // after the failure, and it has to be read here, before remove() is called.
        const QString expected =
            c.dcrawMode ? QStringLiteral("Error writing temporary thumbnail : ") + thumbnail.file.path()
                        : QStringLiteral("An error occurred while extracting a thumbnail.");
        EXPECT_EQ(messages, QStringList{expected});
        // 64 x 48 is the size of the photo, so the picture was decoded from the file itself.
        EXPECT_EQ(thumbnail.size, QSize(64, 48));
        EXPECT_FALSE(thumbnail.extracted);
        thumbnail.file.remove();
        EXPECT_TRUE(temporaryThumbnails(environment.documents()).isEmpty());
        EXPECT_EQ(QDir(photos).entryList(QDir::Files), QStringList{"a.jpg"});
    }
}

TEST_F(ThumbnailMaking, AReportedFileThatIsNotTheOwnSideCarIsNeitherReadNorDeleted) {
    const QString tools = environment.folder(QStringLiteral("tools"));
    const QString victim = jpeg(QStringLiteral("someone else's.jpg"), {64, 48});
    standInTool(tools, QStringLiteral("raw-identify"),
                QStringLiteral("echo 'Raw colors: 3'; echo 'Thumb size: 1 x 1'"));
    const QString photo = jpeg(QStringLiteral("a.jpg"), {32, 32});
    // The second name is the photo itself. Taking the report at its word would delete the user's
    // own picture when the preview closes.
    for (const QString& named : {victim, photo}) {
        SCOPED_TRACE(named.toStdString());
        // The quoted END keeps the shell from expanding anything in the name, and the
        // here-document lets the apostrophe in "someone else's.jpg" through, which would end a
        // single-quoted echo.
        const QString simple =
            standInTool(tools, QStringLiteral("simple_dcraw"),
                        QStringLiteral("cat <<'END'\nWriting thumbnail file %1\nEND").arg(named));
        Thumbnail thumbnail = make(source(photo, simple));
        EXPECT_TRUE(thumbnail.picture.isNull()); // extracted without error, so the file is not decoded
        EXPECT_TRUE(thumbnail.extracted);
        // The reported path is dropped, so the remove() call that follows has nothing to delete
        // and the named file must still exist.
        EXPECT_FALSE(thumbnail.file.isSet());
        thumbnail.file.remove();
        EXPECT_TRUE(QFile::exists(named));
    }
}

TEST_F(ThumbnailMaking, AToolThatRunsTooLongIsStoppedAndNoThumbnailIsMade) {
    // The returned object is held in a variable for the whole test. The tools used here are
    // created after it, while the fixture's own exist already.
    const auto timeOut = PreviewTools::overrideTimeOutForTesting(300);
    PreviewTools timed;
    const QString tools = environment.folder(QStringLiteral("tools"));
    // With exec the sleep takes the place of the shell, so stopping the started process stops the
    // sleep itself and leaves no child running.
    const QString slowDcraw = standInTool(tools, QStringLiteral("dcraw"), QStringLiteral("exec sleep 30"));
    const QString slowFfmpeg = standInTool(tools, QStringLiteral("ffmpeg"), QStringLiteral("exec sleep 30"));
    const QString photo = jpeg(QStringLiteral("a.jpg"));

    QElapsedTimer clock;
    clock.start();
    ThumbnailMaker maker(timed, [this](const QString& text) { messages << text; });
    Thumbnail still = maker.make({photo, false, slowDcraw, kFfmpeg, temp});
    // The photo is a readable JPEG, yet no picture is expected: after a time-out the maker gives
    // up instead of decoding the file, unlike after an extraction error.
    EXPECT_TRUE(still.picture.isNull());
    EXPECT_FALSE(still.rawNotice);
    Thumbnail movie = maker.make({path(QStringLiteral("any.mp4")), true, QString(), slowFfmpeg, temp});
    EXPECT_TRUE(movie.picture.isNull());
    // Ten seconds leave room for a slow machine but are well below the 30 seconds that a single
    // sleep would take.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(recorder.commands().size(), 2); // no second movie run after a time-out
    EXPECT_TRUE(messages.isEmpty());
}

TEST(TempThumbnail, NamesAreNewUpperCaseUuidsInAnAbsoluteFolderOnly) {
    const QString first = tempthumbnail::newPath(QStringLiteral("/d/"), QStringLiteral(".jpg"));
    // The name is the prefix kst- and the 32 hexadecimal digits of a UUID, without dashes or
    // braces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/d/kst-[0-9A-F]{32}\\.jpg$")).match(first).hasMatch());
    EXPECT_NE(first, tempthumbnail::newPath(QStringLiteral("/d/"), QStringLiteral(".jpg")));
    // An empty or relative folder gives an empty path, so no temporary file can end up in whatever
    // the current directory happens to be.
    EXPECT_TRUE(tempthumbnail::newPath(QString(), QStringLiteral(".jpg")).isEmpty());
    EXPECT_TRUE(tempthumbnail::newPath(QStringLiteral("Documents/"), QStringLiteral(".tiff")).isEmpty());
}
