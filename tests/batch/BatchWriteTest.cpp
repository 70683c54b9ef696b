// Writes through the real ExifTool into files the tests make and reads the result back with it.
#include "app/App.h"
#include "batch/RunArguments.h"
#include "batch/WriteListedFile.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// Each test fills form, calls write() for one file and compares what ExifTool reads back. The
// environment comes first among the members because folder is made from it.
class BatchWrite : public ::testing::Test {
  protected:
    BatchWrite() { resetForm(); }

    // The fresh BatchForm drops whatever an earlier step set, the ExifTool path included, so the
    // path has to be put back here.
    void resetForm() {
        form = BatchForm{};
        form.pathToExiftool = QStringLiteral("\"/usr/bin/exiftool\"");
    }

    // Builds the run arguments from the form anew at each call, so a test can change fields
    // between two writes to the same file. Log and runner are new each time too, and movie has to
    // be true for the movie tags to be expected.
    FileOutcome write(const QString& path, bool movie = false) {
        RunLog log;
        FileRunner runner(form.pathToExiftool, log);
        return writeListedFile(path, form, buildRunArguments(form), {}, movie, runner);
    }

    // Every tag of the list holds the expected value.
    static void expectTags(const QJsonObject& tags, const QStringList& names, const QJsonValue& expected) {
        // value() gives Undefined for a tag that is missing, so an absent tag fails here just as a
        // wrong value does. The name is printed because one call often covers several tags.
        for (const QString& name : names)
            EXPECT_EQ(tags.value(name), expected) << name.toStdString();
    }

    TestEnvironment env;
    App app;
    QString folder = env.folder(QStringLiteral("media"));
    BatchForm form;
};

// The caption field fills all seven of these. The two XP tags are among them, which is why the
// emoji check further down spells out a shorter list.
const QStringList kCaptionTags{"IPTC:Caption-Abstract", "XMP-dc:Description", "IFD0:ImageDescription",
                               "XMP-dc:Title",          "XMP-rdf:About",      "IFD0:XPTitle",
                               "IFD0:XPSubject"};

} // namespace

// The file name and the fields hold quotes, percent signs, line breaks, leading dashes and shell
// syntax. All of it has to arrive as plain text, neither run as a command nor taken for an
// ExifTool option.
TEST_F(BatchWrite, JpegGetsEveryFieldUnchangedWithSouthWestBelowSeaLevel) {
    const QString path = folder + "/-lead 'apos' \"dq\" & 100% $(id) `id` Zürich.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(path));
    form.EditCaption = "  -He said \"hi\" & 100% $(touch pwned) Zürich ©  ";
    form.EditArtist = "O'Brien & \"Søn\" %PATH%";
    form.EditCopyright = "© 2021 Studio™ & 50%";
    form.EditComment = "first line\nsecond $(line) ñ";
    form.EditKeyword = "alpha & beta, gamma \"q\", zürich";
    // A decimal comma is accepted beside the decimal point: this value is stored as 33.86882 with
    // the reference S.
    form.GeoLatitude = "-33,86882";
    form.GeoLongitude = "-151.20929";
    form.GeoElevation = "-12";
    form.CameraMake = "Acme \"Pro\"";
    form.CameraModel = "M1 & Co";
    form.EditExtraInfo = "extra %s";
    form.LensMake = "LM";
    form.LensModel = "-LMod";
    form.LensFocalMin = "24";
    form.LensFocalMax = "70";
    form.LensApertureFMin = "2.8";
    form.LensApertureFMax = "4";
    // The row spells the tag Rating and the list below holds it in lower case; the write has to
    // succeed in spite of that difference.
    form.EditOwnTags = {{"Rating", "=", "5"}};
    form.exifTags = {"rating"};
    form.CheckBoxOverwrite = true;

    ASSERT_EQ(write(path), FileOutcome::Written);

    // With -n ExifTool gives values without its print conversion, so references come back as S or
    // 1 and coordinates as numbers.
    const QJsonObject tags = exiftool_readback::readTags(path, {"-n"});
    expectTags(tags, kCaptionTags, "-He said \"hi\" & 100% $(touch pwned) Zürich Copyright (c)");
    expectTags(tags, {"IFD0:Artist", "XMP-pdf:Author", "XMP-dc:Creator", "IPTC:By-line", "ExifIFD:OwnerName"},
               "O'Brien & \"Søn\" %PATH%");
    // The trademark sign is replaced where it stands, with no space put before it: Studio™ becomes
    // "StudioTrademark (tm)".
    expectTags(tags, {"IFD0:Copyright", "IPTC:CopyrightNotice", "XMP-dc:Rights"},
               "Copyright (c) 2021 StudioTrademark (tm) & 50%");
    expectTags(tags, {"ExifIFD:UserComment", "IFD0:XPComment"}, "first line\nsecond $(line) ñ");
    expectTags(tags, {"IPTC:Keywords", "XMP-dc:Subject"},
               QJsonArray{"alpha & beta", "gamma \"q\"", "zürich"});

    expectTags(tags, {"GPS:GPSLatitudeRef"}, "S");
    expectTags(tags, {"GPS:GPSLongitudeRef"}, "W");
    // EXIF holds a coordinate without sign and leaves the direction to the reference tag, while
    // the XMP values below carry the minus themselves.
    expectTags(tags, {"GPS:GPSLatitude"}, 33.86882);
    expectTags(tags, {"GPS:GPSLongitude"}, 151.20929);
    expectTags(tags, {"XMP-exif:GPSLatitude"}, -33.86882);
    expectTags(tags, {"XMP-exif:GPSLongitude"}, -151.20929);
    expectTags(tags, {"GPS:GPSAltitude", "XMP-exif:GPSAltitude"}, 12);
    expectTags(tags, {"GPS:GPSAltitudeRef", "XMP-exif:GPSAltitudeRef"}, 1); // below sea level
    // ExifTool's composite value joins both altitude parts: 12 with reference 1 gives -12.
    expectTags(tags, {"Composite:GPSAltitude"}, -12);

    expectTags(tags, {"IFD0:Make"}, "Acme \"Pro\"");
    expectTags(tags, {"IFD0:Model"}, "M1 & Co");
    // The label joins make and model with a comma and a space, as XMP-aux:Lens does for the lens.
    expectTags(tags, {"IFD0:CameraLabel"}, "Acme \"Pro\", M1 & Co");
    expectTags(tags, {"IPTC:ExifCameraInfo"}, "extra %s");
    expectTags(tags, {"ExifIFD:LensMake"}, "LM");
    expectTags(tags, {"ExifIFD:LensModel"}, "-LMod");
    expectTags(tags, {"XMP-aux:Lens"}, "LM, -LMod");
    // The order is shortest and longest focal length, then the two apertures.
    expectTags(tags, {"ExifIFD:LensInfo"}, "24 70 2.8 4");
    expectTags(tags, {"XMP-xmp:Rating"}, 5);
    EXPECT_FALSE(QFile::exists(path + "_original")); // overwritten in place
}

// No caption is typed in, so with the two auto-fill boxes set the texts come from the file name.
// The document name keeps the .png ending; title, object name and caption go without it.
TEST_F(BatchWrite, PngGetsNorthEastAboveSeaLevelAndNamesFromItsFileName) {
    const QString name = "Zoë's \"100%\" & $(id) -x";
    const QString path = folder + '/' + name + ".png";
    ASSERT_TRUE(media_fixtures::makePng(path));
    form.CheckBoxAutoFill = true;
    form.CheckBoxAutoFill1 = true;
    form.EditKeyword = "a, b";
    form.GeoLatitude = "52.1396138";
    form.GeoLongitude = "6,2078";
    form.GeoElevation = "12.5";

    ASSERT_EQ(write(path), FileOutcome::Written);

    const QJsonObject tags = exiftool_readback::readTags(path, {"-n"});
    expectTags(tags, {"IFD0:DocumentName"}, name + ".png");
    expectTags(tags, {"IPTC:ObjectName", "XMP-dc:Title", "IFD0:XPTitle", "IPTC:Caption-Abstract"}, name);
    expectTags(tags, {"IPTC:Keywords", "XMP-dc:Subject"}, QJsonArray{"a", "b"});
    expectTags(tags, {"GPS:GPSLatitudeRef"}, "N");
    expectTags(tags, {"GPS:GPSLongitudeRef"}, "E");
    // Six decimals are expected: the entered 52.1396138 comes back as 52.139614.
    expectTags(tags, {"XMP-exif:GPSLatitude"}, 52.139614);
    expectTags(tags, {"XMP-exif:GPSLongitude"}, 6.2078);
    expectTags(tags, {"GPS:GPSAltitudeRef", "XMP-exif:GPSAltitudeRef"}, 0);
    expectTags(tags, {"Composite:GPSAltitude"}, 12.5);
    // CheckBoxOverwrite was not set in this test, which makes the difference from the JPEG test.
    EXPECT_TRUE(QFile::exists(path + "_original")); // ExifTool keeps the original beside it
}

TEST_F(BatchWrite, Mp4GetsCaptionAndMovieCoordinates) {
    const QString path = folder + "/clip 'q' & 100% $(id).mp4";
    ASSERT_TRUE(media_fixtures::makeMp4(path));
    form.EditCaption = "Clip \"1\" & ü";
    form.GeoLatitude = "-1.5";
    form.GeoLongitude = "2.25";
    form.GeoElevation = "-3";

    ASSERT_EQ(write(path, true), FileOutcome::Written);

    const QJsonObject tags = exiftool_readback::readTags(path, {"-n"});
    expectTags(tags, {"ItemList:Title", "XMP-dc:Title", "XMP-dc:Description"}, "Clip \"1\" & ü");
    // A movie takes latitude, longitude and elevation as one text with their signs, so south and
    // below sea level need no reference tag there. The XMP altitude still has one, expected as 1
    // for the elevation of -3.
    expectTags(tags, {"Keys:GPSCoordinates"}, "-1.5 2.25 -3");
    expectTags(tags, {"XMP-exif:GPSAltitudeRef"}, 1);
}

// The steps build on each other in one file: a and b are written, c is appended, d replaces all
// three, and the last step removes the tags. The form is not reset in between, so each step has to
// undo what the one before it set.
TEST_F(BatchWrite, KeywordsReplacedAppendedAndRemoved) {
    const QString path = folder + "/keywords.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(path));
    form.CheckBoxOverwrite = true;
    const QStringList keywordTags{"IPTC:Keywords", "XMP-dc:Subject"};

    form.EditKeyword = "a, b";
    ASSERT_EQ(write(path), FileOutcome::Written);
    form.EditKeyword = "c";
    form.RadioAppend = true;
    ASSERT_EQ(write(path), FileOutcome::Written);
    expectTags(exiftool_readback::readTags(path, keywordTags), keywordTags, QJsonArray{"a", "b", "c"});

    form.EditKeyword = "d";
    form.RadioAppend = false;
    ASSERT_EQ(write(path), FileOutcome::Written);
    // A list with one entry reads back as a plain string, not as an array of one.
    expectTags(exiftool_readback::readTags(path, keywordTags), keywordTags, "d");

    form.EditKeyword.clear();
    form.CheckBoxRemove = true;
    ASSERT_EQ(write(path), FileOutcome::Written);
    const QJsonObject tags = exiftool_readback::readTags(path, keywordTags);
    // Removing has to delete the tags themselves; an empty list left behind would fail here.
    EXPECT_FALSE(tags.contains("IPTC:Keywords"));
    EXPECT_FALSE(tags.contains("XMP-dc:Subject"));
}

namespace {

// Writes IPTC text the way a program that knows no character set does: no CodedCharacterSet, so the
// text is stored in Windows Latin-1.
void writeLatinOneIptc(const QString& path) {
    // The keyword argument is given twice because each one adds an entry to the list. ASSERT is
    // possible here since the helper returns void, but a failure ends just the helper and not the
    // calling test.
    ASSERT_TRUE(exiftool_readback::writeTags(path, {"-IPTC:By-line=Zürich", "-IPTC:Caption-Abstract=Straße",
                                                    "-IPTC:Keywords=Zürich", "-IPTC:Keywords=alt"}));
    const QJsonObject tags = exiftool_readback::readTags(path, {"-IPTC:all"});
    ASSERT_EQ(tags.value("IPTC:By-line"), "Zürich");
    // The tests that follow depend on this: without the marker nothing in the file says which
    // character set its IPTC text is in.
    ASSERT_FALSE(tags.contains("IPTC:CodedCharacterSet"));
}

} // namespace

// Cyrillic, Greek, Chinese, Japanese and Korean text goes through fields, keywords and the file
// name, and has to come back the same from EXIF, IPTC and XMP alike.
TEST_F(BatchWrite, NonLatinTextReadsBackUnchangedFromEveryTag) {
    const QString path = folder + "/Москва 東京.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(path));
    const QString text = "Жёлтый дом · Ελλάδα · 東京タワー · 서울";
    form.EditCaption = text;
    form.EditArtist = "Пётр Ильич Чайковский и Ἀριστοτέλης"; // longer than IPTC's 32 bytes in UTF-8
    form.EditCopyright = "著作権 " + text;
    form.EditComment = "первая строка\nδεύτερη 二行目";
    form.EditKeyword = "море, 海, θάλασσα";
    form.EditExtraInfo = "камера";
    form.CheckBoxAutoFill = true;

    ASSERT_EQ(write(path), FileOutcome::Written);

    const QJsonObject tags = exiftool_readback::readTags(path);
    expectTags(tags, kCaptionTags, text);
    expectTags(tags, {"IFD0:DocumentName"}, "Москва 東京.jpg");
    expectTags(tags, {"IFD0:Artist", "XMP-pdf:Author", "XMP-dc:Creator", "IPTC:By-line", "ExifIFD:OwnerName"},
               form.EditArtist);
    expectTags(tags, {"IFD0:Copyright", "IPTC:CopyrightNotice", "XMP-dc:Rights"}, form.EditCopyright);
    expectTags(tags, {"ExifIFD:UserComment", "IFD0:XPComment"}, form.EditComment);
    // The expected arrays are in character code order, here Greek, Cyrillic, then Chinese, and not
    // in the order of the field.
    expectTags(tags, {"IPTC:Keywords", "XMP-dc:Subject"}, QJsonArray{"θάλασσα", "море", "海"});
    expectTags(tags, {"IPTC:ExifCameraInfo"}, "камера");
    // This marker tells a reader that the IPTC text is UTF-8; without it another program could
    // take the bytes for Latin-1.
    expectTags(tags, {"IPTC:CodedCharacterSet"}, "UTF8");

    // Characters beyond the Basic Multilingual Plane: the XP tags hold 16-bit characters only, and
    // ExifTool changes each such character into another one there; every other tag keeps them.
    const QString emoji = "Sunrise 🌅 over 🏔";
    // Clears the fields of the first write, so the caption is the one text this second write
    // brings.
    resetForm();
    form.EditCaption = emoji;
    ASSERT_EQ(write(path), FileOutcome::Written);
    expectTags(exiftool_readback::readTags(path),
               {"IPTC:Caption-Abstract", "XMP-dc:Description", "IFD0:ImageDescription", "XMP-dc:Title",
                "XMP-rdf:About"},
               emoji);
}

TEST_F(BatchWrite, LatinOneIptcTextOfAnotherProgramReadsBackUnchanged) {
    struct Case {
        const char* name;
        QString keywordField;
        bool append, removeAll;
        QList<OwnTagRow> ownTags;
        QJsonValue keywords;
    };
    // The cases differ in what happens to the two existing keywords, Zürich and alt: kept,
    // replaced, added to, removed, or added to by an own tag with "+=".
    const QList<Case> cases{
        {"no keywords given", "", false, false, {}, QJsonArray{"Zürich", "alt"}},
        {"keywords replaced", "Ж, neu", false, false, {}, QJsonArray{"neu", "Ж"}},
        {"keywords appended", "Ж, neu", true, false, {}, QJsonArray{"Zürich", "alt", "neu", "Ж"}},
        {"keywords removed", "", false, true, {}, QJsonValue(QJsonValue::Undefined)},
        {"keyword added as an own tag",
         "",
         false,
         false,
         {{"Keywords", "+=", "свой"}},
         QJsonArray{"Zürich", "alt", "свой"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + "/latin1.jpg";
        // Each case starts from a new file, so no converted text or keyword of the case before is
        // left. On the first round there is nothing to remove, and the result is not looked at.
        QFile::remove(path);
        ASSERT_TRUE(media_fixtures::makeJpeg(path));
        writeLatinOneIptc(path);
        resetForm();
        form.CheckBoxOverwrite = true;
        form.EditCopyright = "Ольга";
        form.EditKeyword = c.keywordField;
        form.RadioAppend = c.append;
        form.CheckBoxRemove = c.removeAll;
        form.EditOwnTags = c.ownTags;
        form.exifTags = {"keywords"};

        ASSERT_EQ(write(path), FileOutcome::Written);

        const QJsonObject tags = exiftool_readback::readTags(path, {"-IPTC:all"});
        EXPECT_EQ(tags.value("IPTC:CodedCharacterSet"), "UTF8");
        EXPECT_EQ(tags.value("IPTC:By-line"), "Zürich");
        EXPECT_EQ(tags.value("IPTC:Caption-Abstract"), "Straße");
        EXPECT_EQ(tags.value("IPTC:CopyrightNotice"), "Ольга");
        // For the removed keywords the expected value is Undefined, which is also what value()
        // gives for a missing tag.
        EXPECT_EQ(tags.value("IPTC:Keywords"), c.keywords);
    }
}

// An empty or blank field must not push the others out of place in the four-part value. A missing
// longest focal length is taken from the shortest, so 35 gives "35 35", and a missing second
// aperture from the first, so 2.8 gives "2.8 2.8". A missing first aperture becomes undef, even
// when the second is given.
TEST_F(BatchWrite, LensInfoWithoutAperturesKeepsItsFocalLengths) {
    const QString path = folder + "/lens.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(path));
    form.CheckBoxOverwrite = true;
    const QList<std::pair<QStringList, QString>> cases{
        {{"24", "70", "", ""}, "24 70 undef undef"},
        {{"24", "70", " ", "4"}, "24 70 undef 4"},
        {{"35", "", "", ""}, "35 35 undef undef"},
        {{"24", "70", "2.8", ""}, "24 70 2.8 2.8"},
    };
    for (const auto& [fields, stored] : cases) {
        // All four fields are set in each round, so nothing of the case before remains though the
        // form is not reset.
        form.LensFocalMin = fields[0];
        form.LensFocalMax = fields[1];
        form.LensApertureFMin = fields[2];
        form.LensApertureFMax = fields[3];
        ASSERT_EQ(write(path), FileOutcome::Written);
        EXPECT_EQ(exiftool_readback::readTags(path, {"-n", "-LensInfo"}).value("ExifIFD:LensInfo"), stored)
            << fields.join('|').toStdString();
    }
}

// Starts from Latin-1 texts and makes two runs over the same file, to show which values pile up
// and which are replaced.
TEST_F(BatchWrite, IptcListsAreReplacedOrAddedToOnce) {
    const QString path = folder + "/lists.jpg";
    ASSERT_TRUE(media_fixtures::makeJpeg(path));
    ASSERT_TRUE(
        exiftool_readback::writeTags(path, {"-IPTC:SupplementalCategories=Größe", "-IPTC:Contact=Jörg",
                                            "-IPTC:Writer-Editor=Åsa"})); // Latin-1, as another program
    form.CheckBoxOverwrite = true;
    form.exifTags = {"supplementalcategories", "contact"};

    // A later run with another artist replaces the by-line of the first.
    for (const QString& artist : {QStringLiteral("Anna"), QStringLiteral("Борис")}) {
        form.EditArtist = artist;
        form.EditOwnTags = {{"SupplementalCategories", "+=", "Ёж"}, {"Contact", "=", "Ян"}};
        ASSERT_EQ(write(path), FileOutcome::Written);
    }

    const QJsonObject tags = exiftool_readback::readTags(path, {"-IPTC:all"});
    EXPECT_EQ(tags.value("IPTC:By-line"), "Борис");
    // Each of the two runs adds its entry once, so Ёж stands twice beside the old Größe. The
    // contact, set with "=", replaces Jörg and stays single after both runs.
    EXPECT_EQ(tags.value("IPTC:SupplementalCategories"), QJsonArray({"Größe", "Ёж", "Ёж"}));
    EXPECT_EQ(tags.value("IPTC:Contact"), "Ян");
    // No field or own tag touches this one, so it shows that untouched text survives the change of
    // character set.
    EXPECT_EQ(tags.value("IPTC:Writer-Editor"), "Åsa");
}
