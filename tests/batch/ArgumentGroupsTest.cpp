/*
 * Checks the functions that turn the batch form into ExifTool arguments, one group of tags at a
 * time. Each test fills a form or passes field texts, calls one function and compares the list it
 * returns, mostly item by item and in order. No program is run: each argument is a list item of
 * its own, so quotes, ampersands and blanks are expected unescaped. The raw file test works one
 * step later, on the combined arguments of a run, from which Make and Model are taken out.
 */
#include "app/App.h"
#include "batch/CameraArguments.h"
#include "batch/GeotagArguments.h"
#include "batch/KeywordArguments.h"
#include "batch/OwnTagArguments.h"
#include "batch/RawFileArguments.h"
#include "batch/TextArguments.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// The values of the assignments that begin with the prefix, in order.
QStringList valuesOf(const QStringList& arguments, const QString& prefix) {
    // Callers pass the whole "-tag=", so what is left is exactly the value. The match is
    // case-sensitive. An assignment without a value gives one empty item, which is not the same as
    // no item at all.
    QStringList values;
    for (const QString& argument : arguments)
        if (argument.startsWith(prefix))
            values << argument.mid(prefix.size());
    return values;
}

} // namespace

TEST(TextArguments, CaptionArtistCopyrightAndSymbols) {
    struct Case {
        QString caption, artist, copyright;
        QStringList captions, copyrights, artists;
    };
    const QList<Case> cases{
        {"   ", "", "", {}, {}, {}},
        {"  trimmed \\ \"q\" %1 & ^  ", "", "", QStringList(7, "trimmed \\ \"q\" %1 & ^"), {}, {}},
        {"", "", "© 2021 Studio™", {}, QStringList(3, "Copyright (c) 2021 StudioTrademark (tm)"), {}},
        {"© archive", "", "", QStringList(7, "© archive"), {}, {}},
        {"© archive", "Ann®", "x", QStringList(7, "Copyright (c) archive"), QStringList(3, "x"),
         QStringList(5, "AnnRegistered Trademark (r)")},
    };
    for (const Case& c : cases) {
        BatchForm form;
        form.EditCaption = c.caption;
        form.EditArtist = c.artist;
        form.EditCopyright = c.copyright;
        const QStringList arguments = captionArtistCopyrightArguments(form);
        SCOPED_TRACE(arguments.join(" | ").toStdString());
        EXPECT_EQ(arguments.size(), c.captions.size() + c.artists.size() + c.copyrights.size());
        // mid(0, 1) reduces the repeated values to what a single tag should carry: one value, or
        // none if the group is empty.
        for (const char* tag : {"-caption-abstract=", "-description=", "-imagedescription=", "-title=",
                                "-about=", "-xptitle=", "-xpsubject="})
            EXPECT_EQ(valuesOf(arguments, tag), c.captions.mid(0, 1)) << tag;
        EXPECT_EQ(valuesOf(arguments, "-rights="), c.copyrights.mid(0, 1));
        EXPECT_EQ(valuesOf(arguments, "-ownername="), c.artists.mid(0, 1));
    }
}

TEST(TextArguments, DocumentNameOnlyWithoutRenameOrAutoFillAndCommentKeepsLineBreaks) {
    BatchForm form;
    form.EditDocname = " Doc ";
    form.EditComment = "one\r\ntwo ™ ©";
    // The document name is trimmed, while the comment goes out as typed: its line breaks stay, and
    // its symbols are not spelled out as they can be in the caption.
    EXPECT_EQ(docnameAndCommentArguments(form),
              (QStringList{"-documentname=Doc", "-usercomment=one\r\ntwo ™ ©", "-xpcomment=one\r\ntwo ™ ©"}));
    // With the comment gone, an argument that still appears could only be the document name.
    form.EditComment.clear();
    form.CheckBoxRename = true;
    EXPECT_TRUE(docnameAndCommentArguments(form).isEmpty());
    // Switched off again so that the second box is tested by itself.
    form.CheckBoxRename = false;
    form.CheckBoxAutoFill = true;
    EXPECT_TRUE(docnameAndCommentArguments(form).isEmpty());
}

TEST(TextArguments, FileNameGivesDocumentNameThenCaptionWithoutLastExtension) {
    BatchForm form;
    form.CheckBoxAutoFill1 = true;
    // The caption is the file name up to its last dot, so a.b.c.tif gives a.b.c and a name without
    // a dot is kept whole. For .jpg nothing is left, yet the seven arguments are still written,
    // with empty values.
    const QList<std::pair<QString, QString>> captions{
        {"/p/IMG_0001.JPG", "IMG_0001"}, {"/p/a.b.c.tif", "a.b.c"}, {"/p/README", "README"}, {"/p/.jpg", ""}};
    for (const auto& [path, caption] : captions) {
        const QStringList arguments = fileNameArguments(form, path);
        EXPECT_EQ(arguments.size(), 7);
        EXPECT_EQ(valuesOf(arguments, "-objectname="), QStringList{caption});
        // The tags are not the same seven as for a typed caption: -objectname is among them and
        // -about is not.
        EXPECT_TRUE(valuesOf(arguments, "-about=").isEmpty());
    }
    // CheckBoxAutoFill1 stands for the caption and CheckBoxAutoFill for the document name. With
    // both set, the document name comes first and keeps its extension.
    form.CheckBoxAutoFill = true;
    const QStringList both = fileNameArguments(form, "/p/my photo.jpg");
    EXPECT_EQ(both.first(), "-documentname=my photo.jpg");
    EXPECT_EQ(both.at(1), "-caption-abstract=my photo");
}

TEST(CameraArguments, EdgeCases) {
    struct Case {
        QString make, model, lensMake, lensModel, focalMin, focalMax, apertureMin, apertureMax;
        QStringList expected;
    };
    // A label is written as soon as either half is filled, with the comma kept: "Acme, " or ",
    // M1". -LensInfo depends on the smallest focal length: if that is empty, 0 or no number,
    // nothing is written. A missing or zero largest focal length repeats the smallest, so 50 gives
    // 50-50mm. A missing largest aperture also repeats the smallest, but a 0 there stays, as in
    // f/2.8-0, and an unknown aperture becomes a question mark.
    const QList<Case> cases{
        {"Acme", "", "", "", "", "", "", "", {"-make=Acme", "-CameraLabel=Acme, "}},
        {"", " M1 ", "", "", "", "", "", "", {"-model=M1", "-CameraLabel=, M1"}},
        {" ", "", "LM", "LMod", "", "", "", "", {"-LensMake=LM", "-LensModel=LMod", "-Lens=LM, LMod"}},
        {"", "", "", "", "24", "70", "2.8", "4", {"-LensInfo=24-70mm f/2.8-4"}},
        {"", "", "", "", "50", "", "1.8", "", {"-LensInfo=50-50mm f/1.8-1.8"}},
        {"", "", "", "", "35", "0", "2", "2", {"-LensInfo=35-35mm f/2-2"}},
        {"", "", "", "", "24", "70", "", "", {"-LensInfo=24-70mm f/?-?"}},
        {"", "", "", "", "24", "70", " ", "4", {"-LensInfo=24-70mm f/?-4"}},
        {"", "", "", "", "24", "70", "2.8", "0", {"-LensInfo=24-70mm f/2.8-0"}},
        {"", "", "", "", "", "200", "2", "2", {}},
        {"", "", "", "", "0", "200", "2", "2", {}},
        {"", "", "", "", "abc", "200", "2", "2", {}},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that no field carries over from the one before.
        BatchForm form;
        form.CameraMake = c.make;
        form.CameraModel = c.model;
        form.LensMake = c.lensMake;
        form.LensModel = c.lensModel;
        form.LensFocalMin = c.focalMin;
        form.LensFocalMax = c.focalMax;
        form.LensApertureFMin = c.apertureMin;
        form.LensApertureFMax = c.apertureMax;
        EXPECT_EQ(cameraArguments(form), c.expected) << c.expected.join(" | ").toStdString();
    }
    // Shows the order of the groups when several are filled: the extra info goes between the
    // camera label and the lens tags.
    BatchForm full;
    full.CameraMake = "A";
    full.CameraModel = "B";
    full.EditExtraInfo = "x";
    full.LensMake = "C";
    EXPECT_EQ(cameraArguments(full), (QStringList{"-make=A", "-model=B", "-CameraLabel=A, B",
                                                  "-exifcamerainfo=x", "-LensMake=C", "-Lens=C, "}));
}

// A camera raw file is given no Make and no Model, in whatever form an own-tag row or the Camera page
// names them; the tags beside them, those whose names merely hold "make" or "model" included, stay.
TEST(RawCameraArguments, MakeAndModelInEveryFormAreLeftOutAndEveryOtherTagStays) {
    // These fields give the run camera arguments beside other ones, so the test can tell what is
    // taken out from what must stay.
    BatchForm form;
    form.CameraMake = "TypedMake";
    form.CameraModel = "TypedModel";
    form.EditExtraInfo = "x";
    form.LensMake = "C";
    form.EditArtist = "Ann";
    RunArguments run = buildRunArguments(form);
    // The first six name Make or Model itself, with one or more groups in front, in any case, with
    // +=, -= or a # before the operator, or with no value; they must go. The other eight have a
    // longer tag name or hold the word only in their value, as the title "-Make=L" does, and must
    // stay. So the name has to be compared as a whole, after its groups and before its operator.
    run.ownTagArgs = {"-make=A",
                      "-EXIF:Make=B",
                      "-IFD0:Model+=C",
                      "-XMP-tiff:Make-=D",
                      "-MODEL=",
                      "-exif:ifd0:make#=E",
                      "-LensMake=F",
                      "-LensModel=G",
                      "-UniqueCameraModel=H",
                      "-XMP-xmpDM:CameraModel=I",
                      "-CameraLabel=J",
                      "-Artist=Make=K",
                      "-Keywords+=Model",
                      "-XMP-dc:Title=-Make=L"};

    const std::optional<RunArguments> kept = withoutRawFileTags(run);

    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ownTagArgs,
              (QStringList{"-LensMake=F", "-LensModel=G", "-UniqueCameraModel=H", "-XMP-xmpDM:CameraModel=I",
                           "-CameraLabel=J", "-Artist=Make=K", "-Keywords+=Model", "-XMP-dc:Title=-Make=L"}));
    // The expected list is the original one minus three arguments. removeOne() returns false for
    // an item that is not there, so this also proves that the form had produced them. Comparing
    // the whole lists then shows that the rest kept its order. The label goes along because it is
    // built from the typed make and model, whereas the -CameraLabel of an own row stays.
    QStringList metaKept = run.metaArgs;
    for (const char* cameraPage :
         {"-make=TypedMake", "-model=TypedModel", "-CameraLabel=TypedMake, TypedModel"})
        EXPECT_TRUE(metaKept.removeOne(QString::fromUtf8(cameraPage))) << cameraPage;
    EXPECT_EQ(kept->metaArgs, metaKept);
    EXPECT_TRUE(metaKept.contains("-exifcamerainfo=x") && metaKept.contains("-LensMake=C"));

    form.CameraMake.clear();
    form.CameraModel.clear();
    // With no Make or Model in either list the result is nullopt, not an unchanged copy.
    EXPECT_FALSE(withoutRawFileTags(buildRunArguments(form))) << "nothing to leave out";
    RunArguments ownRowOnly = buildRunArguments(form);
    // One own row is enough to get a result, and the arguments from the form then come back
    // unchanged.
    ownRowOnly.ownTagArgs = {"-Model=M"};
    ASSERT_TRUE(withoutRawFileTags(ownRowOnly));
    EXPECT_EQ(withoutRawFileTags(ownRowOnly)->metaArgs, ownRowOnly.metaArgs);
    EXPECT_TRUE(withoutRawFileTags(ownRowOnly)->ownTagArgs.isEmpty());
}

TEST(KeywordArguments, ReplaceAppendRemoveAndNothing) {
    const KeywordNormaliser normalise = keywordListNormaliser();
    // Without appending, each keyword is a plain assignment, first all for -keywords and then all
    // for -subject.
    EXPECT_EQ(keywordArguments(" beach, sea ", false, false, normalise),
              (QStringList{"-keywords=beach", "-keywords=sea", "-subject=beach", "-subject=sea"}));
    // When appending, each word is first removed and then added, so a word that the file already
    // has does not end up there twice.
    EXPECT_EQ(keywordArguments("beach, sea", true, true, normalise),
              (QStringList{"-keywords-=beach", "-keywords+=beach", "-keywords-=sea", "-keywords+=sea",
                           "-subject-=beach", "-subject+=beach", "-subject-=sea", "-subject+=sea"}));
    // Only the separators split the field; blanks, quotes and & stay inside one keyword.
    EXPECT_EQ(keywordArguments("say \"hi\" & go", false, false, normalise),
              (QStringList{"-keywords=say \"hi\" & go", "-subject=say \"hi\" & go"}));
    // The third argument decides what a blank field means: if true, both tags get an empty
    // assignment, which makes ExifTool delete them; if false, as below, they are left alone.
    EXPECT_EQ(keywordArguments("  ", false, true, normalise), (QStringList{"-keywords=", "-subject="}));
    EXPECT_TRUE(keywordArguments(" \n ", false, false, normalise).isEmpty());
}

TEST(KeywordArguments, FieldIsNormalisedFirstAndSeparatorsOnlyGiveNothing) {
    // Stands in for the real normaliser, to show that keywordArguments() splits the text this
    // returns and not the raw field: "sea; beach, sea" becomes "beach, sea" and gives two words
    // for each tag.
    const KeywordNormaliser sortedSet = [](const QString& text) {
        QStringList items = text.split(QRegularExpression("[,;:\r\n]"), Qt::SkipEmptyParts);
        for (QString& item : items)
            item = item.trimmed();
        // Needed after the trimming, since an item of blanks only is not skipped by split() and
        // becomes empty just above.
        items.removeAll(QString());
        items.sort();
        items.removeDuplicates();
        return items.join(", ");
    };
    EXPECT_EQ(keywordArguments("sea; beach, sea", false, false, sortedSet),
              (QStringList{"-keywords=beach", "-keywords=sea", "-subject=beach", "-subject=sea"}));
    // The field is not blank, so it does not count as a wish to clear the tags, although nothing
    // is left of it once normalised.
    EXPECT_TRUE(keywordArguments(",;", false, true, sortedSet).isEmpty());
}

TEST(GeotagArguments, FieldsToThreeGroups) {
    struct Case {
        QString latitude, longitude, elevation;
        QStringList xmp, exif;
        QString coordinates;
    };
    // The sign moves into the reference: -33.86882 becomes 33.868820 with S, and an elevation of
    // -12 becomes 12.000000 with reference 1. The coordinates text keeps the sign instead, and
    // puts a comma and a blank after latitude and longitude but not after the elevation. Six
    // decimals are written, so 52.1396138 is rounded to 52.139614. Text that is no number is not
    // refused here: "north" counts as 0. Telling the user about it is the task of
    // geotagCheckMessages().
    const QList<Case> cases{
        {"52,5",
         "",
         "",
         {"-XMP:GPSLatitude=52.500000N"},
         {"-EXIF:GPSLatitude=52.500000", "-EXIF:GPSLatituderef=N"},
         "52.500000, "},
        {"-33.86882",
         "151.20929",
         "",
         {"-XMP:GPSLatitude=33.868820S", "-XMP:GPSLongitude=151.209290E"},
         {"-EXIF:GPSLatitude=33.868820", "-EXIF:GPSLatituderef=S", "-EXIF:GPSLongitude=151.209290",
          "-EXIF:GPSLongituderef=E"},
         "-33.868820, 151.209290, "},
        {"",
         " -0,5 ",
         "-12",
         {"-XMP:GPSLongitude=0.500000W", "-XMP:GPSAltitude=12.000000", "-XMP:GPSAltituderef#=1"},
         {"-EXIF:GPSLongitude=0.500000", "-EXIF:GPSLongituderef=W", "-EXIF:GPSAltitude=12.000000",
          "-EXIF:GPSAltituderef#=1"},
         "-0.500000, -12.000000"},
        {"  ",
         "",
         "3,5",
         {"-XMP:GPSAltitude=3.500000", "-XMP:GPSAltituderef#=0"},
         {"-EXIF:GPSAltitude=3.500000", "-EXIF:GPSAltituderef#=0"},
         "3.500000"},
        {"north",
         "",
         "",
         {"-XMP:GPSLatitude=0.000000N"},
         {"-EXIF:GPSLatitude=0.000000", "-EXIF:GPSLatituderef=N"},
         "0.000000, "},
        {"52.1396138, 6.2",
         "",
         "",
         {"-XMP:GPSLatitude=52.139614N"},
         {"-EXIF:GPSLatitude=52.139614", "-EXIF:GPSLatituderef=N"},
         "52.139614, "},
    };
    // A locale with a decimal comma must not change the written numbers.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
        const PositionArguments groups = geotagArguments(c.latitude, c.longitude, c.elevation);
        SCOPED_TRACE(c.coordinates.toStdString());
        EXPECT_EQ(groups.xmpGpsArgs, c.xmp);
        EXPECT_EQ(groups.exifGpsArgs, c.exif);
        EXPECT_EQ(groups.gpsCoordinates, c.coordinates);
    }
    // The default locale belongs to the whole process, so later tests would otherwise run with the
    // German one. The loop uses EXPECT only, so a failed case still gets here.
    QLocale::setDefault(QLocale::c());
}

TEST(GeotagArguments, OnlyPlainNumbersPassTheCheck) {
    App app; // the check's texts
    for (const char* plain : {"52.1396", "-6,2078", "+12", ".5", ",5", "52.", "0", "-0.000001"})
        EXPECT_TRUE(isPlainNumber(plain)) << plain;
    // A sign may stand only once and directly before the number, only one point or comma is
    // allowed, and at least one digit is needed, so "." fails while ".5" passes. The Arabic digits
    // are digits to Unicode as well, so a test with QChar::isDigit() would let them through.
    for (const char* notPlain : {"N52.1", "52°08'22\"", "52.1N", "1e3", "52.1.2", "52,1,2", "- 5", "--1",
                                 "0x10", "5 2", "٥٢", "пять", ".", ""})
        EXPECT_FALSE(isPlainNumber(notPlain)) << notPlain;

    // Blank fields are no error, and blanks around a number do not matter.
    EXPECT_TRUE(geotagCheckMessages(" 52,5 ", "", "  ").isEmpty());
    // Each bad field adds one line that ends in a carriage return and shows the trimmed text. The
    // longitude is fine and so is not mentioned.
    EXPECT_EQ(geotagCheckMessages(" N52.1 ", "6.2", "52°08'22\""),
              "Latitude is no plain number such as 52.1396 or -6,2078 : N52.1\r"
              "Elevation is no plain number such as 52.1396 or -6,2078 : 52°08'22\"\r");
}

TEST(OwnTagArguments, OnlyCompleteRowsOfWritableTagsWithAnAssignmentOperator) {
    // The names are in lower case, as parseWritableTags() gives them.
    const QStringList writable{"artist", "keywords", "rating"};
    // A row needs a known tag, one of the operators =, += or -=, and a value that is not blank.
    // Tags are looked up without regard to case but written as the row has them, so KEYWORDS stays
    // in capitals. Blanks around a value are kept, while a blank in front of a tag name makes it
    // unknown.
    const QList<OwnTagRow> rows{
        {"", "=", ""},
        {"Rating", "=", "5"},
        {"? Foo", "=", "1"},
        {"Artist", "=", "   "},
        {"KEYWORDS", "+=", "  summer \"&\" 100%  "},
        {"Keywords", "-=", "old"},
        {"Foo", "=", "1"},                     // never checked by the list, still not writable
        {"artist<filename", "=", "x"},         // a copy from another tag
        {"Artist", "<", "FileName"},           // an operator that copies
        {"-TagsFromFile", "=", "/etc/passwd"}, // an option
        {" Rating", "=", "1"},                 // a blank is no part of a tag name
    };
    EXPECT_EQ(ownTagArguments(rows, writable),
              (QStringList{"-Rating=5", "-KEYWORDS+=  summer \"&\" 100%  ", "-Keywords-=old"}));
}
