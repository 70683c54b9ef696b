/*
 * Checks how a filled-in batch form turns into the argument list of one exiftool command. The
 * table in commandCases pairs each form with the whole list expected. The first test derives the
 * arguments shared by a run from the form, lets writeArgumentsFor join them with those of the
 * single file, and compares the lists entry by entry, so order counts as much as content. The
 * remaining tests look at single rules: how a relative path is passed, which types count as
 * movies, and which groups of arguments justify a command at all.
 */
#include "app/App.h"
#include "batch/WriteListedFile.h"

#include <gtest/gtest.h>

using namespace batch;

namespace {

// Heads each expected list that isn't empty. Options that depend on the form or the file type come
// after it.
const QStringList kFixedOptions{"-m", "-q", "-q", "-wm", "wcg"};

// One row of the table: the input of writeArgumentsFor and the command it must give.
struct CommandCase {
    const char* name;
    BatchForm form;
    bool movie;
    // Arguments found for this one file rather than typed in the form. They are put among the
    // form's own groups, not simply at the end.
    FileArguments fromDateSource;
    QString entry;
    QStringList expected; // empty: nothing to write
};

// Fills every group of the form at once, so that one command shows their order. The two removal
// cases start from it as well, to show that removal drops all those groups.
BatchForm everyGroupForm() {
    BatchForm form;
    form.EditCaption = QStringLiteral("  © archive \"old\" & 100%  ");
    form.EditArtist = QStringLiteral("Ann");
    // The signs are replaced without a blank being added, so "Studio™" comes out as
    // "StudioTrademark (tm)".
    form.EditCopyright = QStringLiteral("© 2021 Studio™");
    form.CameraMake = QStringLiteral("Acme");
    // With just the shortest focal length given, it serves for both ends and the apertures stay
    // open: "50-50mm f/?-?".
    form.LensFocalMin = QStringLiteral("50");
    // Split at the comma and trimmed: "beach" and "sea" each become one -keywords and one -subject
    // argument.
    form.EditKeyword = QStringLiteral("beach, sea");
    form.EditDocname = QStringLiteral("Doc");
    form.EditComment = QStringLiteral("line one\nline two ™"); // beyond ASCII, but in no IPTC tag
    // A decimal comma is accepted: "52,5" is written as 52.500000.
    form.GeoLatitude = QStringLiteral("52,5");
    // The sign turns into a direction for XMP (6.207800W) and for EXIF (6.207800 with the
    // reference W), while the Keys tag keeps -6.207800.
    form.GeoLongitude = QStringLiteral("-6.2078");
    // Below sea level: the altitude is written as 12.000000 with the reference 1, and again the
    // Keys tag keeps the minus sign.
    form.GeoElevation = QStringLiteral("-12");
    // Two of the four rows reach the command. The row without a name and the one whose name begins
    // with a question mark are left out. The others come before the form's own groups, so
    // "-artist=Ann" follows "-Artist=Own".
    form.EditOwnTags = {{"Rating", "=", "5"}, {"", "=", ""}, {"? Foo", "=", "1"}, {"Artist", "=", "Own"}};
    form.exifTags = {"artist", "rating"};
    // Puts the file's name without its ending, here IMG_0001, into the title and caption tags.
    // These arguments come after the typed caption and the side-car's, so -caption-abstract occurs
    // three times in the first case.
    form.CheckBoxAutoFill1 = true;
    form.CheckBoxOverwrite = true;
    form.CheckBoxPreserve = true;
    return form;
}

// The second group, for the file name, stays empty here; the IMG_0001 arguments of the first case
// come from the form's check box. The caption lands before the position arguments, the dates and
// sub-seconds after them.
const FileArguments kDateSourceArgs{
    {"-caption-abstract=from side-car"}, {}, {"-AllDates=2024:02:29 07:05:00"}, {"-SubSecTimeOriginal=001"}};

// The forms are built first so that each row of the table can stay a plain list of inputs and
// output.
QList<CommandCase> commandCases() {
    BatchForm removeExif = everyGroupForm();
    removeExif.removeData = RemovalChoice::ExifIptcXmp;
    BatchForm removeAll = everyGroupForm();
    removeAll.removeData = RemovalChoice::AllRemovable;
    // South and east, without an elevation: no altitude argument is written, and the Keys text
    // ends in a comma and a blank where the elevation would stand.
    BatchForm geotagsOnly;
    geotagsOnly.GeoLatitude = QStringLiteral("-33.86882");
    geotagsOnly.GeoLongitude = QStringLiteral("151.20929");
    // Each appended keyword is deleted before it is added, so a file that already has it doesn't
    // end up with it twice.
    BatchForm keywordsAppended;
    keywordsAppended.EditKeyword = QStringLiteral("a");
    keywordsAppended.RadioAppend = true;
    // The é is kept as typed, so the IPTC text needs the UTF-8 marker. The full form above needs
    // none, because its signs in IPTC tags have been spelled out in ASCII.
    BatchForm keywordBeyondAscii;
    keywordBeyondAscii.EditKeyword = QStringLiteral("café");
    // Here the file name keeps its ending, holiday.2020.jpg, unlike the title taken from the name
    // in the first case.
    BatchForm docnameFromFile;
    docnameFromFile.EditDocname = QStringLiteral("typed, not used");
    docnameFromFile.CheckBoxAutoFill = true;

    return {
        {"every group in order", everyGroupForm(), false, kDateSourceArgs, "/photos/IMG_0001.JPG",
         kFixedOptions +
             QStringList{
                 "-overwrite_original_in_place",
                 "-P",
                 "-Rating=5",
                 "-Artist=Own",
                 "-caption-abstract=Copyright (c) archive \"old\" & 100%",
                 "-description=Copyright (c) archive \"old\" & 100%",
                 "-imagedescription=Copyright (c) archive \"old\" & 100%",
                 "-title=Copyright (c) archive \"old\" & 100%",
                 "-about=Copyright (c) archive \"old\" & 100%",
                 "-xptitle=Copyright (c) archive \"old\" & 100%",
                 "-xpsubject=Copyright (c) archive \"old\" & 100%",
                 "-artist=Ann",
                 "-author=Ann",
                 "-creator=Ann",
                 "-by-line=Ann",
                 "-ownername=Ann",
                 "-copyright=Copyright (c) 2021 StudioTrademark (tm)",
                 "-copyrightnotice=Copyright (c) 2021 StudioTrademark (tm)",
                 "-rights=Copyright (c) 2021 StudioTrademark (tm)",
                 "-make=Acme",
                 "-CameraLabel=Acme, ",
                 "-LensInfo=50-50mm f/?-?",
                 "-keywords=beach",
                 "-keywords=sea",
                 "-subject=beach",
                 "-subject=sea",
                 "-documentname=Doc",
                 "-usercomment=line one\nline two ™",
                 "-xpcomment=line one\nline two ™",
                 "-caption-abstract=from side-car",
                 "-XMP:GPSLatitude=52.500000N",
                 "-XMP:GPSLongitude=6.207800W",
                 "-XMP:GPSAltitude=12.000000",
                 "-XMP:GPSAltituderef#=1",
                 "-EXIF:GPSLatitude=52.500000",
                 "-EXIF:GPSLatituderef=N",
                 "-EXIF:GPSLongitude=6.207800",
                 "-EXIF:GPSLongituderef=W",
                 "-EXIF:GPSAltitude=12.000000",
                 "-EXIF:GPSAltituderef#=1",
                 "-Keys:GPSCoordinates=52.500000, -6.207800, -12.000000",
                 "-caption-abstract=IMG_0001",
                 "-description=IMG_0001",
                 "-imagedescription=IMG_0001",
                 "-objectname=IMG_0001",
                 "-title=IMG_0001",
                 "-xptitle=IMG_0001",
                 "-xpsubject=IMG_0001",
                 "-AllDates=2024:02:29 07:05:00",
                 "-SubSecTimeOriginal=001",
                 "/photos/IMG_0001.JPG",
             }},
        {"movie option right after the fixed options; photos get the coordinates too",
         geotagsOnly,
         true,
         {},
         "/m/clip.mp4",
         kFixedOptions + QStringList{"-api", "largefilesupport=1", "-XMP:GPSLatitude=33.868820S",
                                     "-XMP:GPSLongitude=151.209290E", "-EXIF:GPSLatitude=33.868820",
                                     "-EXIF:GPSLatituderef=S", "-EXIF:GPSLongitude=151.209290",
                                     "-EXIF:GPSLongituderef=E",
                                     "-Keys:GPSCoordinates=-33.868820, 151.209290, ", "/m/clip.mp4"}},
        {"removal of EXIF, IPTC and XMP replaces every other group", removeExif, false, kDateSourceArgs,
         "/p/a.jpg",
         kFixedOptions + QStringList{"-overwrite_original_in_place", "-P",
                                     "-EXIF:all=", "-IPTC:all=", "-XMP:all=", "/p/a.jpg"}},
        {"removal of all tags",
         removeAll,
         false,
         {},
         "/p/a.jpg",
         kFixedOptions + QStringList{"-overwrite_original_in_place", "-P", "-all=", "/p/a.jpg"}},
        {"document name from the file name, the typed one unused",
         docnameFromFile,
         false,
         {},
         "/p/holiday.2020.jpg",
         kFixedOptions + QStringList{"-documentname=holiday.2020.jpg", "/p/holiday.2020.jpg"}},
        {"text in ASCII only: no character-set arguments, an appended keyword deleted and added back",
         keywordsAppended,
         false,
         {},
         "/p/a.jpg",
         kFixedOptions +
             QStringList{"-keywords-=a", "-keywords+=a", "-subject-=a", "-subject+=a", "/p/a.jpg"}},
        {"IPTC text beyond ASCII, a file without IPTC: the UTF-8 marker before the assignments",
         keywordBeyondAscii,
         false,
         {},
         "/p/a.jpg",
         kFixedOptions +
             QStringList{"-IPTC:CodedCharacterSet=UTF8", "-keywords=café", "-subject=café", "/p/a.jpg"}},
        {"dates only: no IPTC text, so no character-set arguments",
         BatchForm{},
         false,
         {{}, {}, {"-AllDates=2024:02:29 07:05:00"}, {}},
         "/p/a.jpg",
         kFixedOptions + QStringList{"-AllDates=2024:02:29 07:05:00", "/p/a.jpg"}},
        {"nothing given", BatchForm{}, false, {}, "/p/a.jpg", {}},
    };
}

} // namespace

TEST(WriteArguments, FormToWholeCommandInOrder) {
    App app;
    platform::Shell shell;
    // One reader serves all the cases. With no file to read, a case can't depend on IPTC data
    // already present.
    IptcStorageReader iptcStorage(QStringLiteral("/usr/bin/exiftool"), shell); // the files do not exist
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        // Needs the form alone, so a run over many files can build it once; the file's own
        // arguments join in the next call.
        const RunArguments run = buildRunArguments(c.form);
        EXPECT_EQ(writeArgumentsFor(c.entry, c.form, run, c.fromDateSource, c.movie, iptcStorage),
                  c.expected);
    }
}

// Passed as it stands, "-x.jpg" would look like an option to exiftool. With the folder in front
// the last argument begins with a slash.
TEST(WriteArguments, RelativePathBecomesAbsoluteSoItCannotReadAsAnOption) {
    const QStringList arguments = exiftoolArguments({}, RunArguments{{"-Rating=1"}, {}, {}}, {}, "-x.jpg");
    ASSERT_FALSE(arguments.isEmpty());
    EXPECT_TRUE(arguments.last().startsWith(u'/'));
    EXPECT_TRUE(arguments.last().endsWith(QStringLiteral("/-x.jpg")));
}

// The test is on the beginning of the type and ignores letter case. A bare ending such as "jpg"
// and an empty type are no movies.
TEST(WriteArguments, MovieTypesAreThoseBeginningWithVideo) {
    EXPECT_TRUE(isMovieType("video/mp4"));
    EXPECT_TRUE(isMovieType("Video/QuickTime"));
    EXPECT_FALSE(isMovieType("jpg"));
    EXPECT_FALSE(isMovieType(""));
}

// The EXIF and Keys forms of a position go along with the XMP one and don't justify a command by
// themselves, so code that fills a position must fill the XMP group too.
TEST(WriteArguments, OnlyTheXmpPositionGroupCountsAsSomethingToWrite) {
    RunArguments run;
    EXPECT_FALSE(hasSomethingToWrite(run, {}));
    run.position.exifGpsArgs = {"-EXIF:GPSLatitude=1"};
    run.position.gpsCoordinates = "1, ";
    EXPECT_FALSE(hasSomethingToWrite(run, {}));
    run.position.xmpGpsArgs = {"-XMP:GPSLatitude=1N"};
    EXPECT_TRUE(hasSomethingToWrite(run, {}));
    // Each of the file's four groups must be enough by itself. A fresh FileArguments per round
    // keeps the earlier groups empty.
    for (int group = 0; group < 4; ++group) {
        FileArguments file;
        // A further group in FileArguments has to be added here and to the loop's limit, or it
        // goes untested.
        QStringList* groups[] = {&file.sidecarCaptionArgs, &file.fileNameArgs, &file.dateArgs,
                                 &file.burstArgs};
        *groups[group] = {"-x=1"};
        EXPECT_TRUE(hasSomethingToWrite({}, file)) << group;
    }
}
