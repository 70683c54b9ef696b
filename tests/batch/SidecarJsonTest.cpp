// The JSON side-car beside a photo: which file it is, and what its entries give.
#include "batch/SidecarJson.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace batch;

namespace {

class SidecarJson : public ::testing::Test {
  protected:
    QString make(const QString& name, const QByteArray& content = "{}") {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::writeFile(path, content));
        return path;
    }
    QString found(const QString& mediaName) {
        const QString path = sidecarPath(folder + u'/' + mediaName);
        return path.isEmpty() ? QStringLiteral("none") : path.mid(folder.size() + 1);
    }

    TestEnvironment env;
    QString folder = env.folder(QStringLiteral("photos"));
};

QString describe(const std::optional<Sidecar>& sidecar) {
    if (!sidecar)
        return QStringLiteral("no side-car");
    auto number = [](const std::optional<double>& value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    return QStringLiteral("'%1' %2 geo %3 %4 %5 %6")
        .arg(sidecar->description)
        .arg(sidecar->timestamp)
        .arg(sidecar->hasGeodata ? "yes" : "no", number(sidecar->latitude), number(sidecar->longitude),
             number(sidecar->altitude));
}

} // namespace

TEST_F(SidecarJson, NamesAreTriedInOrderAndOnlyRegularFilesCount) {
    make("IMG_1234.JPG.json");
    make("IMG_1234.json");
    EXPECT_EQ(found("IMG_1234.JPG"), "IMG_1234.JPG.json");
    EXPECT_EQ(found("IMG_1234.jpg"), "IMG_1234.json"); // names keep their letter case

    make("solo.JPG.supplemental-metadata.json");
    EXPECT_EQ(found("solo.JPG"), "solo.JPG.supplemental-metadata.json");
    make("solo.supplemental-metadata.json");
    EXPECT_EQ(found("solo.JPG"), "solo.supplemental-metadata.json");

    ASSERT_TRUE(QDir(folder).mkdir("dir.JPG.json"));
    make("dir.json");
    EXPECT_EQ(found("dir.JPG"), "dir.json");

    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe.jpg.json").constData(), 0600), 0);
    EXPECT_EQ(found("pipe.jpg"), "none"); // a pipe would block the run

    make("photo.edited.json");
    EXPECT_EQ(found("photo.edited.jpg"), "photo.edited.json");
    make("scan.supplemental-metadata.json");
    EXPECT_EQ(found("scan"), "scan.supplemental-metadata.json");
    EXPECT_EQ(found("Пляж 海.jpg"), "none");
    make("Пляж 海.jpg.json");
    EXPECT_EQ(found("Пляж 海.jpg"), "Пляж 海.jpg.json");
}

TEST_F(SidecarJson, Entries) {
    const struct {
        const char* name;
        QByteArray json;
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
    const QString path = make("a.jpg.json", "\xEF\xBB\xBF{\"description\":\"Zürich\"}");
    EXPECT_EQ(describe(readSidecar(path)), "'Zürich' 0 geo no - - -");
    EXPECT_EQ(describe(readSidecar(folder + "/missing.json")), "no side-car");
}

TEST_F(SidecarJson, CaptionAndPositionArguments) {
    EXPECT_TRUE(sidecarCaptionArguments(QString()).isEmpty());
    EXPECT_EQ(sidecarCaptionArguments("Say \"hi\"\nthere"),
              QStringList({"-caption-abstract=Say \"hi\"\nthere", "-description=Say \"hi\"\nthere",
                           "-imagedescription=Say \"hi\"\nthere", "-title=Say \"hi\"\nthere",
                           "-xptitle=Say \"hi\"\nthere", "-xpsubject=Say \"hi\"\nthere"}));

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
    EXPECT_EQ(position.gpsCoordinates, "-33.868800, -70.500000, -12.500000");

    Sidecar empty;
    empty.hasGeodata = true;
    const PositionArguments none = sidecarPosition(empty);
    EXPECT_TRUE(none.xmpGpsArgs.isEmpty() && none.exifGpsArgs.isEmpty() && none.gpsCoordinates.isEmpty());
}
