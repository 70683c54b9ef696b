// Own-tag rows of the tags by which raw converters recognise, decode and preview a camera maker's raw
// file, typed into the real main window and processed over NEF, CR2, RW2 and RAF files that dcraw and
// LibRaw read as camera files, beside a JPEG and a DNG.
#include "app/App.h"
#include "app/Toolbar1.h"
#include "batch/RunLog.h"
#include "mainwindow/WindowTestSupport.h"
#include "platform/ListBox.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/RawReadings.h"
#include "support/TinyDng.h"
#include "support/TinyRaf.h"
#include "support/TinyTiffRaw.h"
#include "support/UserInput.h"
#include "texts/MediaFileTypes.h"

#include <QApplication>
#include <QHash>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace windowtest;
namespace {

constexpr int GeneralInfoPage = 0;
constexpr int GeotagsPage = 2;
constexpr int CameraPage = 3;
constexpr int OtherTagsPage = 4;

struct Row {
    const char* tag;
    const char* value;
};

// A row for each tag that a maker's raw file keeps, with a value that, written as it stands, leaves one
// of the raw files here or a real camera's file undecodable, read as another camera's or otherwise, or
// its preview broken (each measured with dcraw and raw-identify).
const Row kKeptRows[] = {
    {"CanonModelID", "EOS 5D Mark II"},
    {"PanasonicRawVersion", "0100"},
    {"Software", "Adobe Lightroom Classic"},
    {"ProcessingSoftware", "dcraw"},
    {"DNGVersion", "1.4.0.0"},
    {"DNGBackwardVersion", "1.1.0.0"},
    {"ImageWidth", "50"},
    {"ImageHeight", "50"},
    {"ActiveArea", "0 0 32 32"},
    {"CropTop", "1"},
    {"CropLeft", "1"},
    {"CropBottom", "1"},
    {"CropRight", "1"},
    {"BitsPerSample", "8"},
    {"Compression", "JPEG"},
    {"SamplesPerPixel", "1"},
    {"PhotometricInterpretation", "RGB"},
    {"CFAPattern", "[Blue,Green][Green,Red]"},
    {"CFAPattern2", "2 1 1 0"},
    {"CFARepeatPatternDim", "6 6"},
    {"LinearizationTable", "1 2 3 4"},
    {"NEFLinearizationTable", "1 2 3 4"},
    {"BlackLevel", "100"},
    {"BlackLevelDeltaH", "100"},
    {"BlackLevelDeltaV", "100"},
    {"WhiteLevel", "100"},
    {"MakerNoteNikon", "x"},
    {"NikonCaptureData", "x"},
    {"DNGPrivateData", "100"},
    {"ThumbnailImage", "x"},
    {"PreviewImage", "x"},
    {"JpgFromRaw", "x"},
};

// Rows that raw files get as any file: a description, a rating and the white balance as shot.
const Row kWrittenRows[] = {
    {"Artist", "Ann"},
    {"Rating", "4"},
    {"AsShotNeutral", "0.5 1 0.8"},
};

// The height of a label's text laid out at the label's width, wrapped between words where it can and
// inside a word where it must.
int wrappedHeight(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

class RawFileTagRows : public OpenedWindowTest {
  protected:
    void beforeOpening() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
        app.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
        app.setCamera = {
            QStringList{"Body", "PresetMake", "PresetModel", "", "LensCo", "Zoom", "24", "70", "2.8", "4"}
                .join(QChar(1))};
        // The rows' tags are the user's preferred tags, so the list shows a row for each.
        for (const QList<Row>& rows : {QList<Row>(std::begin(kKeptRows), std::end(kKeptRows)),
                                       QList<Row>(std::begin(kWrittenRows), std::end(kWrittenRows))})
            for (const Row& row : rows) {
                app.setOwnTags << QString::fromLatin1(row.tag);
                app.exifTags << QString::fromLatin1(row.tag).toLower();
            }
    }

    QString folder() const { return test.environment.folder(QStringLiteral("media")); }

    // One file of each raw kind, each read by dcraw as its camera's.
    QStringList makeRaws() {
        using tinytiffraw::Kind;
        const auto tiffRaw = [](Kind kind) {
            return [kind](const QString& path) { return tinytiffraw::write(path, kind); };
        };
        const struct {
            const char* name;
            const char* camera;
            std::function<bool(const QString&)> write;
        } files[] = {
            {"camera.nef", "Nikon D70", tiffRaw(Kind::Nef)},
            {"camera.cr2", "Canon EOS 5D", tiffRaw(Kind::Cr2)},
            {"camera.rw2", "Panasonic DMC-GH2", tiffRaw(Kind::Rw2)},
            {"camera.raf", "Fujifilm X100", [](const QString& path) { return tinyraf::write(path); }},
        };
        QStringList raws;
        for (const auto& file : files) {
            const QString path = folder() + u'/' + QString::fromLatin1(file.name);
            EXPECT_TRUE(file.write(path));
            EXPECT_EQ(raw_readings::dcrawCamera(path), file.camera);
            raws << path;
        }
        return raws;
    }

    void listFiles(const QStringList& files) {
        app.theFiles = files;
        window->showFileList();
    }

    // Clicks into the value cell of the row that names the tag and types the value there, as the user does.
    void typeValue(const Row& row) {
        ListBox* list = window->EditOwnTags;
        const QList<QTreeWidgetItem*> found =
            list->findItems(QString::fromLatin1(row.tag), Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << row.tag;
        list->scrollToItem(found[0]);
        const QModelIndex cell = list->model()->index(list->indexOfTopLevelItem(found[0]), 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        ASSERT_EQ(list->editedCell(), cell) << row.tag;
        typeText(QApplication::focusWidget(), QString::fromLatin1(row.value));
    }

    template <typename Rows> void typeValues(const Rows& rows) {
        window->TabPanel1->setCurrentIndex(OtherTagsPage);
        QCoreApplication::processEvents();
        for (const Row& row : rows)
            typeValue(row);
    }

    // A camera preset chosen, a caption, a position and a renaming pattern typed, as the user does.
    void fillCameraCaptionPositionAndName() {
        window->TabPanel1->setCurrentIndex(CameraPage);
        ASSERT_TRUE(clickListRow(window->PopupMenuCamera, 0));
        ASSERT_EQ(window->CameraMake->currentText(), "PresetMake");
        window->TabPanel1->setCurrentIndex(GeneralInfoPage);
        window->EditCaption->clear();
        type(window->EditCaption, QStringLiteral("Harbour"));
        if (!window->CheckBoxRename->isChecked())
            window->CheckBoxRename->click();
        window->EditDocname->setCurrentText(QString());
        type(window->EditDocname, QStringLiteral("Trip %n"));
        window->TabPanel1->setCurrentIndex(GeotagsPage);
        for (auto [field, text] : {std::pair{window->GeoLatitude, "52.5"}, {window->GeoLongitude, "4.25"}}) {
            field->clear();
            type(field, QString::fromLatin1(text));
        }
    }

    void pressProcess() {
        QTest::mouseClick(window->Toolbar11->widgetForAction(window->Toolbar11->tbProcess), Qt::LeftButton);
    }

    static QStringList logLines() {
        QStringList lines;
        EXPECT_TRUE(platform::readLines(batch::RunLog::path(), lines));
        return lines;
    }

    // Copies of the files into a folder of KESTROLA_SCREENSHOT_DIR, when it names one, for a person to
    // read with the raw tools.
    static void keepForAPerson(const QStringList& files, const QString& stage) {
        const QString pictures = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR");
        if (pictures.isEmpty())
            return;
        const QDir kept(pictures + "/raw-file-rows/" + stage);
        ASSERT_TRUE(QDir().mkpath(kept.path()));
        for (const QString& file : files) {
            QFile::remove(kept.filePath(QFileInfo(file).fileName()));
            EXPECT_TRUE(QFile::copy(file, kept.filePath(QFileInfo(file).fileName()))) << file.toStdString();
        }
    }

    // The rows' assignments as ExifTool's write command of a run holds them.
    template <typename Rows> static QStringList assignments(const Rows& rows) {
        QStringList arguments;
        for (const Row& row : rows)
            arguments << QStringLiteral("-%1=%2").arg(QString::fromLatin1(row.tag),
                                                      QString::fromLatin1(row.value));
        return arguments;
    }
};

} // namespace

// Each maker's raw file reads as before to dcraw and LibRaw and keeps the rows' tags, while it gets the
// other rows; its log record names what it kept and why, and the end line counts it. The JPEG and the
// DNG get every row.
TEST_F(RawFileTagRows, ARawFileKeepsTheTagsRawConvertersReadItByAndGetsTheOtherRows) {
    const QStringList raws = makeRaws();
    const QString jpeg = folder() + "/photo.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(jpeg));
    const QString dng = folder() + "/camera.dng";
    ASSERT_TRUE(tinydng::write(dng));
    QHash<QString, raw_readings::Reading> before;
    for (const QString& raw : raws)
        before.insert(raw, raw_readings::read(raw));

    // The fixtures show what the rows do to each raw file when ExifTool writes them as they stand.
    QList<QStringList> spoiling;
    QStringList spoiledCopies;
    for (const QString& raw : raws) {
        spoiledCopies << folder() + "/spoiled " + QFileInfo(raw).fileName();
        ASSERT_TRUE(QFile::copy(raw, spoiledCopies.last()));
        spoiling << QStringList{"-m", "-wm", "wcg", "-overwrite_original"} + assignments(kKeptRows) +
                        QStringList{spoiledCopies.last()};
    }
    ASSERT_TRUE(exiftool_readback::runCommands(spoiling));
    for (const QStringList& command : spoiling)
        EXPECT_NE(raw_readings::read(command.last()), before.value(raws[spoiling.indexOf(command)]))
            << command.last().toStdString();

    const QStringList files = raws + QStringList{jpeg, dng};
    keepForAPerson(files + spoiledCopies, "before");
    listFiles(files);
    window->CheckBoxOverwrite->setChecked(true);
    typeValues(kKeptRows);
    typeValues(kWrittenRows);

    pressProcess();

    keepForAPerson(files + QStringList{batch::RunLog::path()}, "after");

    const QHash<QString, QJsonObject> tags =
        exiftool_readback::readTagsOfFiles(raws + QStringList{jpeg, dng}, {"-n"});
    for (const QString& raw : raws) {
        SCOPED_TRACE(raw.toStdString());
        EXPECT_EQ(raw_readings::read(raw), before.value(raw));
        EXPECT_EQ(tags.value(raw).value("IFD0:Artist"), "Ann");
        EXPECT_EQ(tags.value(raw).value("XMP-xmp:Rating"), 4);
        EXPECT_NE(tags.value(raw).value("IFD0:Software"), "Adobe Lightroom Classic");
    }
    for (const QString& path : {jpeg, dng}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(tags.value(path).value("IFD0:Software"), "Adobe Lightroom Classic");
        EXPECT_EQ(tags.value(path).value("IFD0:DNGVersion"), "1 4 0 0");
        EXPECT_EQ(tags.value(path).value("IFD0:Artist"), "Ann");
    }

    const QStringList records = logLines().filter("Raw tags not written : ");
    ASSERT_EQ(records.size(), raws.size()) << logLines().join('\n').toStdString();
    for (const QString& raw : raws) {
        const QString record = records.filter(platform::Shell::quoteArgument(raw)).value(0);
        EXPECT_TRUE(record.startsWith("Raw tags not written : " + platform::Shell::quoteArgument(raw) +
                                      " : raw converters recognise, decode and preview a camera raw file "
                                      "other than DNG by its own "))
            << record.toStdString();
        for (const Row& row : kKeptRows)
            EXPECT_TRUE(record.contains(QString::fromLatin1(row.tag) + " (")) << row.tag;
        EXPECT_TRUE(record.endsWith(", so it keeps them; ExifTool writes the other tags asked for."));
    }
    EXPECT_EQ(window->ProcInfo->text(),
              "Processing finished. 6 file(s) processed. 4 of them kept what a camera "
              "raw file must keep; see the log: ~/.config/kst.log");
}

// A run with a camera preset, a caption, a position and a renaming pattern over four raw files and a
// JPEG: the raw files get all but the camera's make and model and are renamed, and the end line counts
// them apart from failed files, which a run with a file that cannot be written tells beside them.
TEST_F(RawFileTagRows, TheEndLineCountsRawFilesThatKeptTagsApartFromFailedWrites) {
    struct Case {
        const char* name;
        bool withFailedWrite;
        const char* endLine;
    };
    const Case cases[] = {
        {"raw files and a JPEG", false,
         "Processing finished. 5 file(s) processed. 4 of them kept what a camera raw file must keep; see the "
         "log: ~/.config/kst.log"},
        {"and a file that cannot be written", true,
         "Processing finished. 6 file(s) processed. 1 of them failed, 4 kept what a camera raw file must "
         "keep; "
         "see the log: ~/.config/kst.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        QStringList files = makeRaws();
        files << folder() + "/photo.jpg";
        ASSERT_TRUE(media_fixtures::makeJpeg(files.last()));
        if (c.withFailedWrite) {
            files << folder() + "/not a photo.jpg";
            ASSERT_TRUE(media_fixtures::writeFile(files.last(), "plain text\n"));
        }
        listFiles(files);
        fillCameraCaptionPositionAndName();

        pressProcess();

        EXPECT_EQ(window->ProcInfo->text(), c.endLine);
        QStringList renamed;
        for (const QString& file : files.mid(0, 5))
            renamed << folder() + "/Trip " + QFileInfo(file).fileName();
        const QHash<QString, QJsonObject> tags = exiftool_readback::readTagsOfFiles(renamed, {"-n"});
        for (const QString& file : renamed) {
            SCOPED_TRACE(file.toStdString());
            const QJsonObject& got = tags.value(file);
            EXPECT_EQ(got.value("XMP-dc:Description"), "Harbour");
            EXPECT_EQ(got.value("GPS:GPSLatitude"), 52.5);
            EXPECT_EQ(got.value("ExifIFD:LensMake"), "LensCo");
            EXPECT_EQ(got.value("ExifIFD:LensInfo"), "24 70 2.8 4");
            EXPECT_EQ(got.value("IFD0:Make") == "PresetMake", file.endsWith(".jpg"));
        }
        if (c.withFailedWrite) {
            EXPECT_TRUE(QFile::exists(files.last()));
        }
    }
}

// The end line with both counts and a long path to the log shows whole in the window: the status line
// grows upward by the lines that the text needs, wrapped between words or inside the path, over the
// emptied file list.
TEST_F(RawFileTagRows, TheEndLineShowsWholeWithALongPathToTheLog) {
    const QString config = test.environment.folder(
        "settings of a photographer who keeps them on a second disk/with a long name/kestrola/configuration");
    test.environment.setVariable("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString raw = folder() + "/camera.raf";
    ASSERT_TRUE(tinyraf::write(raw));
    const QString text = folder() + "/not a photo.jpg";
    ASSERT_TRUE(media_fixtures::writeFile(text, "plain text\n"));
    listFiles({raw, text});
    fillCameraCaptionPositionAndName();
    const QRect oneLine = window->ProcInfo->geometry();

    pressProcess();

    QLabel* line = window->ProcInfo;
    ASSERT_EQ(line->text(),
              "Processing finished. 2 file(s) processed. 1 of them failed, 1 kept what a camera raw "
              "file must keep; see the log: " +
                  config + "/kst.log");
    EXPECT_GE(line->contentsRect().height(), wrappedHeight(*line));
    EXPECT_EQ(line->geometry().bottom(), oneLine.bottom());
    EXPECT_GE(line->geometry().top(), window->FileList->geometry().top());
    EXPECT_EQ(line->parentWidget()->childAt(line->geometry().topLeft() + QPoint(4, 4)), line);
    if (const QString pictures = qEnvironmentVariable("KESTROLA_SCREENSHOT_DIR"); !pictures.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(QDir().mkpath(pictures) && window->grab().save(pictures + "/end-line-long-path.png"));
    }

    // Files listed again: the count of files read fits one line, which takes back its place.
    listFiles({raw});
    EXPECT_EQ(line->geometry(), oneLine);
}
