// The JSON side-car beside a photo: which file it is, and what its entries give.
#include "batch/SidecarJson.h"
#include "batch/SidecarName.h"
#include "support/ExportSidecar.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace batch;

namespace {

// Checks how a photo's side-car is picked by name, and how its JSON becomes values and ExifTool
// arguments. The name tests put files in a folder and ask sidecarPath which one belongs to a
// photo; an empty path, shown as "none", means there is none. The entry tests pass text through
// parseSidecar, or a file through readSidecar, and compare the one-line summary that describe
// makes. The last test turns a description and a Sidecar into arguments. Files made with make pile
// up in one folder during a test, so a later lookup there also sees the earlier files.
class SidecarJson : public ::testing::Test {
  protected:
    // The default content is an object without a title, so in tests that use it the name alone
    // decides. The check is an EXPECT because an ASSERT can't be used in a function that returns a
    // value.
    QString make(const QString& name, const QByteArray& content = "{}") {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::writeFile(path, content));
        return path;
    }
    // Cuts the folder and its slash off the path, so that expectations are bare file names. An
    // empty path has to be caught first, as there would be nothing to cut.
    QString found(const QString& mediaName) {
        const QString path = sidecarPath(folder + u'/' + mediaName);
        return path.isEmpty() ? QStringLiteral("none") : path.mid(folder.size() + 1);
    }

    // Has to stay declared above folder, whose initialiser calls it: members are built in the
    // order of their declaration.
    TestEnvironment env;
    QString folder = env.folder(QStringLiteral("photos"));
};

// Puts each entry into one string, so that a single comparison covers them all and a failure shows
// the whole side-car.
QString describe(const std::optional<Sidecar>& sidecar) {
    if (!sidecar)
        return QStringLiteral("no side-car");
    // An absent coordinate gives "-", which keeps it apart from a real 0. QString::number writes
    // six significant digits, so 151.2093 is expected as 151.209.
    auto number = [](const std::optional<double>& value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    // The description goes in first and the later arg calls search the result again, so a test
    // description must not hold a percent sign followed by a digit. The "100%" used below is
    // followed by a line break and stays as it is.
    return QStringLiteral("'%1' %2 geo %3 %4 %5 %6")
        .arg(sidecar->description)
        .arg(sidecar->timestamp)
        .arg(sidecar->hasGeodata ? "yes" : "no", number(sidecar->latitude), number(sidecar->longitude),
             number(sidecar->altitude));
}

} // namespace

TEST_F(SidecarJson, NamesAreTriedInOrderAndOnlyRegularFilesCount) {
    make("IMG_1234.JPG.json");
    // Both names fit IMG_1234.JPG, so the next check shows that the full name is tried before the
    // one without the extension.
    make("IMG_1234.json");
    EXPECT_EQ(found("IMG_1234.JPG"), "IMG_1234.JPG.json");
    // On a file system that tells letter case apart, IMG_1234.jpg doesn't match IMG_1234.JPG.json
    // and falls through to the name without the extension.
    EXPECT_EQ(found("IMG_1234.jpg"), "IMG_1234.json"); // names keep their letter case

    make("solo.JPG.supplemental-metadata.json");
    EXPECT_EQ(found("solo.JPG"), "solo.JPG.supplemental-metadata.json");
    // This name now wins over the one found just before. With the long suffix the name without the
    // extension goes first, the reverse of the order for plain ".json" above.
    make("solo.supplemental-metadata.json");
    EXPECT_EQ(found("solo.JPG"), "solo.supplemental-metadata.json");

    // The folder holds the name that would be tried first, so the lookup must pass over it and go
    // on to dir.json rather than stop.
    ASSERT_TRUE(QDir(folder).mkdir("dir.JPG.json"));
    make("dir.json");
    EXPECT_EQ(found("dir.JPG"), "dir.json");

    // The pipe exists under the first name tried, so a check for mere existence would take it. No
    // other name is present, which leaves "none".
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe.jpg.json").constData(), 0600), 0);
    EXPECT_EQ(found("pipe.jpg"), "none"); // a pipe would block the run

    // Only the last extension is dropped: "photo.edited" stays whole. The media name "scan" below
    // has no extension to drop at all.
    make("photo.edited.json");
    EXPECT_EQ(found("photo.edited.jpg"), "photo.edited.json");
    make("scan.supplemental-metadata.json");
    EXPECT_EQ(found("scan"), "scan.supplemental-metadata.json");
    EXPECT_EQ(found("Пляж 海.jpg"), "none");
    make("Пляж 海.jpg.json");
    EXPECT_EQ(found("Пляж 海.jpg"), "Пляж 海.jpg.json");
}

// Each case in a folder of its own: the media file (a real JPEG), the side-cars beside it in the
// shape the export writes (a name ending in "/" is a folder), and the side-car that is taken.
TEST_F(SidecarJson, NamesTheExportWritesAndNoOtherFilesSideCar) {
    const QString pixel = QStringLiteral("PXL_20230512_143022123.jpg");
    // The limit of 51 less five for ".json" leaves 46 characters. The media name takes 26, so 20
    // of ".supplemental-metadata" remain: ".supplemental-metada".
    const QString pixelClipped = QStringLiteral("PXL_20230512_143022123.jpg.supplemental-metada.json");
    // Here the cut falls inside the media name itself: its first 46 characters end with "family",
    // so the year, the extension and the whole suffix are gone.
    const QString longName = QStringLiteral("Holiday in the mountains with the whole family 2023.jpg");
    // The sunrise name shows how characters are counted: it has 40, which leaves 6 for ".suppl".
    // Counted in UTF-16 units it would have 41 and give ".supp", so both files are present. A
    // copy's counter is added after the cut and is not part of the 51:
    // "PXL_20230512_143022123.jpg.supplemental-metada(1).json" has 54 characters.
    const struct {
        QString media;
        QStringList present;
        QString taken;
    } cases[] = {
        // Cut to 51 characters, ".json" kept.
        {pixel, {pixelClipped}, pixelClipped},
        {"Screenshot_20230512-143022_Gallery.jpg",
         {"Screenshot_20230512-143022_Gallery.jpg.supplem.json"},
         "Screenshot_20230512-143022_Gallery.jpg.supplem.json"},
        {longName,
         {"Holiday in the mountains with the whole family.json"},
         "Holiday in the mountains with the whole family.json"},
        // Characters are counted, not bytes nor UTF-16 units.
        {"Пляж на закате у моря, лето 2023.jpg",
         {"Пляж на закате у моря, лето 2023.jpg.supplemen.json"},
         "Пляж на закате у моря, лето 2023.jpg.supplemen.json"},
        {"🌅 Sunset over the bay in summer 2023.jpg",
         {"🌅 Sunset over the bay in summer 2023.jpg.supp.json",
          "🌅 Sunset over the bay in summer 2023.jpg.suppl.json"},
         "🌅 Sunset over the bay in summer 2023.jpg.suppl.json"},
        // Only the exact cut of this file's own name.
        {pixel,
         {"PXL_20230512_143022123.jpg.supplemental-metad.json", "PXL_20230512_143022123.jpg.suppl.json"},
         "none"},
        {longName, {"Holiday in the mountains with the whole famil.json"}, "none"},
        {"PXL_20230512_1430.jpg", {pixelClipped}, "none"},
        {pixel, {pixelClipped + u'/'}, "none"},
        // An exact name wins over a cut one.
        {pixel,
         {pixelClipped, "PXL_20230512_143022123.supplemental-metadata.json"},
         "PXL_20230512_143022123.supplemental-metadata.json"},
        // A numbered copy's counter behind the suffix, and only its own counter.
        {"IMG_1234(1).jpg", {"IMG_1234.jpg.json", "IMG_1234.jpg(1).json"}, "IMG_1234.jpg(1).json"},
        {"IMG_1234(1).jpg",
         {"IMG_1234.jpg.supplemental-metadata(1).json"},
         "IMG_1234.jpg.supplemental-metadata(1).json"},
        {"IMG_1234(1).jpg", {"IMG_1234(1).jpg.json", "IMG_1234.jpg(1).json"}, "IMG_1234(1).jpg.json"},
        {"IMG_1234(2).jpg", {"IMG_1234.jpg.json", "IMG_1234.jpg(1).json", "IMG_1234.jpg(12).json"}, "none"},
        {"IMG_1234.jpg", {"IMG_1234.jpg(1).json", "IMG_1234.jpg.supplemental-metadata(1).json"}, "none"},
        {"PXL_20230512_143022123(1).jpg",
         {pixelClipped, "PXL_20230512_143022123.jpg.supplemental-metada(1).json"},
         "PXL_20230512_143022123.jpg.supplemental-metada(1).json"},
        // An edited copy takes its original's side-car, under any of its names, unless it has its own.
        {"IMG_5678-edited.jpg", {"IMG_5678.jpg.json"}, "IMG_5678.jpg.json"},
        {"IMG_5678-edited.jpg",
         {"IMG_5678.jpg.json", "IMG_5678-edited.jpg.supplemental-metadata.json"},
         "IMG_5678-edited.jpg.supplemental-metadata.json"},
        {"PXL_20230512_143022123-edited.jpg", {pixelClipped}, pixelClipped},
        {"IMG_5678(1)-edited.jpg", {"IMG_5678.jpg.json", "IMG_5678.jpg(1).json"}, "IMG_5678.jpg(1).json"},
        {"IMG_5678-edited.jpg", {"IMG_5679.jpg.json", "IMG_5678-edited.jpg(1).json"}, "none"},
        {"-edited.jpg", {".jpg.json"}, "none"},
    };
    // Counted up before use, so folders and failure messages both start at 1 and a failing row
    // leads to its folder.
    int row = 0;
    for (const auto& c : cases) {
        const QString place = env.folder(QStringLiteral("case%1").arg(++row));
        ASSERT_TRUE(media_fixtures::makeJpeg(place + u'/' + c.media));
        for (const QString& name : c.present) {
            if (name.endsWith(u'/')) {
                ASSERT_TRUE(QDir(place).mkdir(name));
                continue;
            }
            // The side-car is written for the case's own media name, even where its file name
            // comes from the original of an edited copy. That way no case turns on a side-car that
            // names another photo.
            ASSERT_TRUE(media_fixtures::writeFile(place + u'/' + name,
                                                  export_sidecar::json(c.media, QString(), 1683901822)));
        }
        const QString path = sidecarPath(place + u'/' + c.media);
        EXPECT_EQ(path.isEmpty() ? QStringLiteral("none") : path.mid(place.size() + 1), c.taken)
            << row << ": " << c.media.toStdString();
    }
}

// Two photos whose long names the export cuts alike, beside the one side-car it wrote for the first,
// each case in a folder of its own: the other entries in it (a name ending in "/" is a folder, one
// holding "->" a link), the side-car's text, and whether the photo takes it.
TEST_F(SidecarJson, ACutSidecarOfAnotherPhotoBesideItIsPassedOver) {
    const QString first = QStringLiteral("Holiday in the mountains with the whole family 001.jpg");
    const QString second = QStringLiteral("Holiday in the mountains with the whole family 002.jpg");
    // Both names above agree in their first 46 characters, up to "family", so the name alone can't
    // tell whose side-car this is.
    const QString cut = QStringLiteral("Holiday in the mountains with the whole family.json");
    const QString ete = QStringLiteral("Été dans les montagnes avec toute la famille 001.jpg");
    const QString ete2 = QStringLiteral("Été dans les montagnes avec toute la famille 002.jpg");
    // The cut at 46 characters falls after the first digit of the number, so 001 and 002 both give
    // a name ending in "0".
    const QString eteCut = QStringLiteral("Été dans les montagnes avec toute la famille 0.json");
    const QByteArray ofFirst = export_sidecar::json(first, "Summit", 1683901822);
    // The side-car is refused only when its title names another real file beside the photo. A
    // title that can't be read, isn't text, holds a folder or a null character, or names a folder
    // leaves it taken, and so does a link to the photo itself. The last row has the title in
    // decomposed Unicode and the file name in composed form; they must still count as the same
    // name.
    const struct {
        QString media;
        QStringList others;
        QByteArray text;
        bool taken;
    } cases[] = {
        {first, {second}, ofFirst, true},
        {second, {first}, ofFirst, false},
        {second, {}, ofFirst, true},                                     // the title names no file here
        {second, {first}, R"({"title":")" + first.toUtf8() + '"', true}, // unreadable
        {second, {first}, R"({"title":5})", true},
        {second, {first + u'/'}, ofFirst, true},
        {second, {"sub/" + first}, export_sidecar::json("sub/" + first, {}, 0), true},
        {second, {first}, export_sidecar::json(first + QChar(0) + ".png", {}, 0), true},
        {second, {first + " -> " + second}, ofFirst, true}, // one file under two names
        {ete2, {ete}, export_sidecar::json(ete.normalized(QString::NormalizationForm_D), {}, 0), false},
    };
    int row = 0;
    for (const auto& c : cases) {
        const QString place = env.folder(QStringLiteral("cut%1").arg(++row)) + u'/';
        ASSERT_TRUE(media_fixtures::makeJpeg(place + c.media));
        for (const QString& other : c.others) {
            // The link form reads "name -> target". The target is relative, so it resolves inside
            // the case's folder to the media file made just above. Other entries become real
            // JPEGs, with their subfolder made first.
            if (other.endsWith(u'/'))
                ASSERT_TRUE(QDir().mkpath(place + other));
            else if (other.contains(" -> "))
                ASSERT_TRUE(QFile::link(other.section(" -> ", 1), place + other.section(" -> ", 0, 0)));
            else
                ASSERT_TRUE(QDir().mkpath(QFileInfo(place + other).path()) &&
                            media_fixtures::makeJpeg(place + other));
        }
        // The side-car's name must be the cut of the photo's own name, or the lookup would find
        // nothing and a refusal would prove nothing.
        const QString sidecar = place + (c.media == ete2 ? eteCut : cut);
        ASSERT_TRUE(media_fixtures::writeFile(sidecar, c.text));
        EXPECT_EQ(sidecarPath(place + c.media), c.taken ? sidecar : QString()) << row;
    }
}

// Missing or unusable entries don't spoil the rest: the timestamp falls back to 0 and a coordinate
// to "-". A geodata object at 0 0 is dropped whole, its altitude too: with geoDataExif at 0 0 and
// altitude 8, the result is geoData's 48.8584 2.2945 35. An empty geodata object still counts as
// "yes". Only text that doesn't begin with a complete object, or that tries to close an enclosing
// array, gives no side-car.
TEST_F(SidecarJson, Entries) {
    const struct {
        const char* name;
        QByteArray json;
        // Laid out as describe writes it: quoted description, timestamp, then whether there is
        // geodata, latitude, longitude and altitude.
        QString expected;
    } cases[] = {
        {"all entries",
         R"({"description":"  Beach \"Bondi\" & 100%\nline  ","photoTakenTime":{"timestamp":"1560347405"},
             "geoData":{"latitude":-33.8688,"longitude":151.2093,"altitude":-12.5}})",
         "'Beach \"Bondi\" & 100%\nline' 1560347405 geo yes -33.8688 151.209 -12.5"},
        {"timestamp as a number", R"({"photoTakenTime":{"timestamp":86400}})", "'' 86400 geo no - - -"},
        {"timestamp with trailing text", R"({"photoTakenTime":{"timestamp":"-86400 s"}})",
         "'' -86400 geo no - - -"},
        {"timestamp that is no number", R"({"photoTakenTime":{"timestamp":"soon"}})", "'' 0 geo no - - -"},
        {"photoTakenTime that is no object", R"({"photoTakenTime":"1560347405"})", "'' 0 geo no - - -"},
        {"null entries count as missing", R"({"description":null,"photoTakenTime":null,"geoDataExif":null})",
         "'' 0 geo no - - -"},
        {"geoDataExif first", R"({"geoDataExif":{"latitude":-0.5,"longitude":0},"geoData":{"latitude":5}})",
         "'' 0 geo yes -0.5 0 -"},
        {"geoDataExif at 0 0 holds no position: geoData",
         R"({"geoDataExif":{"latitude":0.0,"longitude":0.0,"altitude":8.0},
             "geoData":{"latitude":48.8584,"longitude":2.2945,"altitude":35.0}})",
         "'' 0 geo yes 48.8584 2.2945 35"},
        {"neither at 0 0 holds a position",
         R"({"geoData":{"latitude":0.0,"longitude":0.0,"altitude":0.0},
             "geoDataExif":{"latitude":"0","longitude":-0.0,"altitude":0.0}})",
         "'' 0 geo no - - -"},
        {"geoData alone at 0 0", R"({"geoData":{"latitude":0,"longitude":0,"altitude":120}})",
         "'' 0 geo no - - -"},
        {"geoData when geoDataExif is no object", R"({"geoDataExif":[1],"geoData":{"latitude":5}})",
         "'' 0 geo yes 5 - -"},
        {"9999 marks a coordinate absent", R"({"geoData":{"latitude":1,"longitude":2,"altitude":9999}})",
         "'' 0 geo yes 1 2 -"},
        {"coordinates given as text",
         R"({"geoData":{"latitude":"-33.5","longitude":"east","altitude":true}})", "'' 0 geo yes -33.5 - -"},
        {"an empty geodata object", R"({"geoData":{}})", "'' 0 geo yes - - -"},
        {"a description that is no text", R"({"description":42})", "'' 0 geo no - - -"},
        {"further values are ignored", R"({"description":"first"}, {"description":"second"})",
         "'first' 0 geo no - - -"},
        {"non-Latin text", R"({"description":"Пляж 海 😀"})", "'Пляж 海 😀' 0 geo no - - -"},
        {"broken JSON", R"({"description":"x")", "no side-car"},
        {"an array first", R"([{"description":"x"}])", "no side-car"},
        {"a number first", "5", "no side-car"},
        {"empty", "", "no side-car"},
        {"an escape out of the array", R"({"description":"x"}], [{"description":"y"})", "no side-car"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(parseSidecar(c.json)), c.expected) << c.name;
}

TEST_F(SidecarJson, FilesAreReadWholeAndMissingOnesCountAsNone) {
    // The content starts with the three bytes of a UTF-8 byte order mark, which a JSON parser may
    // reject. The reader has to get past them and still decode the umlaut.
    const QString path = make("a.jpg.json", "\xEF\xBB\xBF{\"description\":\"Zürich\"}");
    EXPECT_EQ(describe(readSidecar(path)), "'Zürich' 0 geo no - - -");
    EXPECT_EQ(describe(readSidecar(folder + "/missing.json")), "no side-car");
}

TEST_F(SidecarJson, CaptionAndPositionArguments) {
    // No description must give no arguments at all: ExifTool takes a tag assigned an empty value
    // as an order to delete that tag.
    EXPECT_TRUE(sidecarCaptionArguments(QString()).isEmpty());
    // Quotes and the line break go into each argument unchanged, without any escaping.
    EXPECT_EQ(sidecarCaptionArguments("Say \"hi\"\nthere"),
              QStringList({"-caption-abstract=Say \"hi\"\nthere", "-description=Say \"hi\"\nthere",
                           "-imagedescription=Say \"hi\"\nthere", "-title=Say \"hi\"\nthere",
                           "-xptitle=Say \"hi\"\nthere", "-xpsubject=Say \"hi\"\nthere"}));

    // All three values are negative, so each sign has to be carried some other way. XMP gets the
    // letter behind the number, 33.868800S; EXIF gets the bare number and a separate reference
    // tag. An altitude of -12.5 becomes 12.500000 with reference 1, below sea level, where "#"
    // makes ExifTool take the raw number.
    Sidecar south;
    south.hasGeodata = true;
    south.latitude = -33.8688;
    south.longitude = -70.5;
    south.altitude = -12.5;
    const PositionArguments position = sidecarPosition(south);
    EXPECT_EQ(position.xmpGpsArgs, QStringList({"-XMP:GPSLatitude=33.868800S", "-XMP:GPSLongitude=70.500000W",
                                                "-XMP:GPSAltitude=12.500000", "-XMP:GPSAltituderef#=1"}));
    EXPECT_EQ(position.exifGpsArgs, QStringList({"-EXIF:GPSLatitude=33.868800", "-EXIF:GPSLatituderef=S",
                                                 "-EXIF:GPSLongitude=70.500000", "-EXIF:GPSLongituderef=W",
                                                 "-EXIF:GPSAltitude=12.500000", "-EXIF:GPSAltituderef#=1"}));
    // The combined text has no reference beside it, so here the signs stay on the numbers.
    EXPECT_EQ(position.gpsCoordinates, "-33.868800, -70.500000, -12.500000");

    // The state that an empty geodata object parses to: marked as present but without coordinates.
    // It must not produce any argument, nor a text made of separators alone.
    Sidecar empty;
    empty.hasGeodata = true;
    const PositionArguments none = sidecarPosition(empty);
    EXPECT_TRUE(none.xmpGpsArgs.isEmpty() && none.exifGpsArgs.isEmpty() && none.gpsCoordinates.isEmpty());
}
