// The raw converters' command lines and the reading of their reports.

#include "preview/RawTools.h"

#include <gtest/gtest.h>

using rawtools::Mode;

// The stored path comes with its double quotes, while identifyProgram returns a bare one. In Dcraw
// mode the converter identifies files itself; in LibRaw mode raw-identify is taken from the
// converter's own folder, spaces and all.
TEST(RawTools, ModeAndProgramsFollowTheToolPath) {
    struct Case {
        QString stored;
        Mode mode;
        QString identify;
    };
    // The name simple_dcraw contains dcraw, so a plain search for dcraw would choose the wrong
    // mode. Letter case and a suffix do not matter: DCRAW and dcraw-9 both count as dcraw.
    const Case cases[] = {
        {"\"/usr/bin/dcraw\"", Mode::Dcraw, "/usr/bin/dcraw"},
        {"\"/opt/DCRaw/bin/dcraw-9\"", Mode::Dcraw, "/opt/DCRaw/bin/dcraw-9"},
        {"\"/usr/bin/simple_dcraw\"", Mode::LibRaw, "/usr/bin/raw-identify"},
        {"\"/home/me/my tools/simple_dcraw\"", Mode::LibRaw, "/home/me/my tools/raw-identify"},
        // The converter's own name decides, not a folder on its way.
        {"\"/opt/dcraw/simple_dcraw\"", Mode::LibRaw, "/opt/dcraw/raw-identify"},
        {"\"/home/me/dcraw tools/libraw/simple_dcraw\"", Mode::LibRaw,
         "/home/me/dcraw tools/libraw/raw-identify"},
        {"\"/opt/libraw/DCRAW\"", Mode::Dcraw, "/opt/libraw/DCRAW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(rawtools::modeFor(c.stored), c.mode);
        EXPECT_EQ(rawtools::identifyProgram(c.stored, c.mode), c.identify);
    }
    // The dash, the space and the shell substitution must come out unaltered in one list element;
    // quotes or escapes added here would name another file.
    const QString file = QStringLiteral("/p/-x $(id).dng");
    EXPECT_EQ(rawtools::identifyArguments(Mode::Dcraw, file), QStringList({"-i", "-v", file}));
    // With -c dcraw writes the thumbnail to its standard output, so the caller chooses the file.
    // The simple_dcraw call further down passes no -c; its -v makes it report the side-car it
    // writes, which reportedThumbnail reads.
    EXPECT_EQ(rawtools::extractArguments(Mode::Dcraw, file), QStringList({"-e", "-T", "-c", file}));
    EXPECT_EQ(rawtools::identifyArguments(Mode::LibRaw, file), QStringList({"-v", file}));
    EXPECT_EQ(rawtools::extractArguments(Mode::LibRaw, file), QStringList({"-e", "-v", file}));
}

// identificationText puts the kept lines in lower case and joins them with line breaks, with none
// at the end. Spaces inside a line stay, so the three after "Thumb size:" are still in the result.
TEST(RawTools, IdentificationKeepsRawAndThumbLinesAndNeedsBoth) {
    struct Case {
        QString file;
        QString report;
        QString text;
        bool promises;
    };
    const QString withThumbnail =
        QStringLiteral("Thumb size:   160 x 120\nFull size: 200 x 150\nRaw colors: 3\n");
    const QString withoutThumbnail = QStringLiteral("Full size: 200 x 150\nRaw colors: 3\n");
    // Raw colors alone promise nothing, nor does a thumb size alone. For /p/Thumbs/Raw.dng both
    // words stand only in the Filename line, and the text has to be empty.
    const Case cases[] = {
        {"/p/a.dng", "\nFilename: /p/a.dng\nCamera: X\n" + withThumbnail,
         "thumb size:   160 x 120\nraw colors: 3", true},
        {"/p/a.dng", "Camera: X\nRaw colors: 3\nFilter pattern: RG/GB\n", "raw colors: 3", false},
        {"/p/a.dng", "Thumb size: 160 x 120\n", "thumb size: 160 x 120", false},
        {"/p/a.jpg", "Cannot decode file /p/a.jpg\n", "", false},
        {"/p/a.dng", "", "", false},
        // The words in the file's own name or folder count for nothing.
        {"/p/nothumb.dng", "\nFilename: /p/nothumb.dng\n" + withoutThumbnail, "raw colors: 3", false},
        {"/p/holiday thumbs/a.dng", "\nFilename: /p/holiday thumbs/a.dng\n" + withoutThumbnail,
         "raw colors: 3", false},
        {"/p/Thumbs/Raw.dng", "\nFilename: /p/Thumbs/Raw.dng\nCamera: X\n", "", false},
        {"/p/holiday thumbs/a.dng", "\nFilename: /p/holiday thumbs/a.dng\n" + withThumbnail,
         "thumb size:   160 x 120\nraw colors: 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        const QString text = rawtools::identificationText(c.report, c.file);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(rawtools::promisesThumbnail(text), c.promises);
    }
}

TEST(RawTools, ExtractionReports) {
    // What dcraw and simple_dcraw print and return (their error output merged in, where it may come
    // first).
    struct Outcome {
        int exitCode;
        QString report;
        bool failed;
    };
    const QString file = QStringLiteral("/p/a.dng");
    // Either sign is enough for a failure: an exit code other than 0 or an error line in the
    // report. A Writing thumbnail file line does not prove success, since simple_dcraw can print
    // it after Cannot write and still end with 0.
    const Outcome outcomes[] = {
        {0, "", false}, // dcraw, the thumbnail on its standard output
        {0, "Processing file /p/a.dng\nWriting thumbnail file /p/a.dng.thumb.jpg\n", false},
        {1, "/p/a.dng: Unexpected end of file\n", true},
        {1, "/p/a.dng has no thumbnail.\n", true},
        {1, "/p/a.dng: No such file or directory\n", true},
        {-1, "", true}, // did not start (its output file could not be made), crashed or was stopped
        {0,
         "Cannot write /p/a.dng.thumb.jpg: Unknown error code\nProcessing file /p/a.dng\n"
         "Writing thumbnail file /p/a.dng.thumb.jpg\n",
         true},
        {0, "Cannot unpack_thumb /p/a.dng: Input/output error\nProcessing file /p/a.dng\n", true},
        {0, "Processing file /p/a.dng\nCannot open_file /p/a.dng: Input/output error\n", true},
        {0, "Could not open a.dng", true},
    };
    for (const Outcome& o : outcomes)
        EXPECT_EQ(rawtools::extractionFailed(o.exitCode, o.report, file), o.failed)
            << o.exitCode << " " << o.report.toStdString();
    // The words in the file's own name tell nothing.
    for (const QString& named : {QStringLiteral("/p/no such file.dng"), QStringLiteral("/p/Could not.dng"),
                                 QStringLiteral("/p/x\nCannot y.dng")}) {
        // The third name holds a line break, so this report gets a line that begins with "Cannot
        // y.dng" although nothing went wrong.
        const QString report =
            "Processing file " + named + "\nWriting thumbnail file " + named + ".thumb.jpg\n";
        EXPECT_FALSE(rawtools::extractionFailed(0, report, named)) << named.toStdString();
        // Leaving the name aside must not hide the tool's own words: with the same names a real
        // Cannot write line still counts, even at exit code 0.
        EXPECT_TRUE(rawtools::extractionFailed(0, "Cannot write " + named + ".thumb.jpg: Permission denied\n",
                                               named));
    }

    // Only the file's own side-car counts, also when the words stand in the file's name.
    struct Case {
        QString file;
        QString report;
        QString named;
    };
    const QString marked = QStringLiteral("/p/Writing thumbnail file a.dng");
    // The last reported file decides: a foreign file followed by the own side-car gives the
    // side-car, the own one followed by /home/me/.bashrc gives nothing. Spaces around the path are
    // dropped. For the marked name, cutting at the last "Writing thumbnail file" would leave only
    // a.dng.thumb.jpg.
    const Case cases[] = {
        {"/p/a.dng", "Processing file /p/a.dng\nWriting thumbnail file /p/a.dng.thumb.jpg\n",
         "/p/a.dng.thumb.jpg"},
        {"/p/my file.dng",
         "Writing thumbnail file /p/x.thumb.ppm\nWriting thumbnail file  /p/my file.dng.thumb.ppm \n",
         "/p/my file.dng.thumb.ppm"},
        {"/p/a.dng", "Processing file /p/a.dng\n", ""},
        {"/p/a.dng", "Writing thumbnail file   \n", ""},
        {"/p/a.dng", "Writing thumbnail file /home/me/.bashrc\n", ""},
        {"/p/a.dng", "Writing thumbnail file /p/a.dng.thumb.jpg\nWriting thumbnail file /home/me/.bashrc\n",
         ""},
        {marked, "Processing file " + marked + "\nWriting thumbnail file " + marked + ".thumb.jpg\n",
         marked + ".thumb.jpg"},
        {marked, "Writing thumbnail file " + marked, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rawtools::reportedThumbnail(c.report, c.file), c.named) << c.report.toStdString();
}

TEST(RawTools, OnlyTheFilesOwnSideCarsCount) {
    const QString file = QStringLiteral("/p/IMG_0815.CR2");
    // The order matters: with both .thumb.ppm and .thumb.png beside an image, ThumbnailMaker shows
    // the one that comes first here.
    EXPECT_EQ(
        rawtools::sideCarCandidates(file),
        QStringList({"/p/IMG_0815.CR2.thumb.jpg", "/p/IMG_0815.CR2.thumb.ppm", "/p/IMG_0815.CR2.thumb.tif",
                     "/p/IMG_0815.CR2.thumb.tiff", "/p/IMG_0815.CR2.thumb.png"}));
    struct Case {
        QString path;
        bool own;
    };
    // The path is compared as exact text. Another letter case is refused, and so is /p/../p/,
    // although it leads to the same folder.
    const Case cases[] = {
        {"/p/IMG_0815.CR2.thumb.jpg", true},  {"/p/IMG_0815.CR2.thumb.tiff", true},
        {"/p/IMG_0815.CR2", false},           {"/p/IMG_0815.cr2.thumb.jpg", false},
        {"/q/IMG_0815.CR2.thumb.jpg", false}, {"/p/../p/IMG_0815.CR2.thumb.jpg", false},
        {"/home/me/.bashrc", false},          {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rawtools::isOwnSideCar(c.path, file), c.own) << c.path.toStdString();
}
