/*
 * Checks the table of file types and the questions put to it: which type a path belongs to,
 * whether a file is accepted, is a movie or a maker's raw file, and what a drop filter lets in.
 * The fixture builds the static list first, since the tests read that shared state through
 * lookups, accessors and loops over the list. The later tests pin the table itself: its order, its
 * extension strings and the data kept for macOS. Adding or moving a type therefore means changing
 * several expectations together.
 */
#include "texts/MediaFileTypes.h"
#include "texts/FileTypeRegistry.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The set-up repeats when several tests run in one process. The count of 34 would fail if initList
// added to a list that is already filled.
class MediaFileTypesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MediaFileTypes::initList();
        MediaFileTypes::build();
    }
};

// The names keep the order of the list and any repeats, so a comparison with them checks both.
QStringList listedNames() {
    QStringList names;
    for (const auto& type : MediaFileTypes::list())
        names.append(type->Name);
    return names;
}

} // namespace

TEST_F(MediaFileTypesTest, AFilesTypeComesFromTheTextAfterItsLastDotInAnyLetterCase) {
    struct Case {
        const char* path;
        const char* typeName; // empty: no type
    };
    // The last dot decides: archive.tar.jpg is a jpg, photo.jpg.txt has no type. A dot in a
    // folder's name does not count (/albums.jpg/photo), but a file name may begin with its dot
    // (.xmp). The suffix _original belongs to the extension, as in jpg_original, and has no type
    // when nothing stands before it.
    const Case cases[] = {
        {"/photos/photo.jpg", "jpg"},
        {"/photos/photo.jpeg", "jpg"},
        {"/photos/photo.jpg_original", "jpg"},
        {"/photos/IMG_0001.JPG", "jpg"},
        {"/photos/IMG_0001.Jpeg", "jpg"},
        {"/photos/IMG_0001.JPG_ORIGINAL", "jpg"},
        {"/photos/archive.tar.jpg", "jpg"},
        {"/photos/photo.jpg.txt", ""},
        {"/scans/scan.tif", "tiff"},
        {"/scans/scan.tif_original", "tiff"},
        {"/scans/scan.TIFF", "tiff"},
        {"/clips/clip.mov", "video/quicktime"},
        {"/clips/clip.qt", "video/quicktime"},
        {"/clips/clip.moov", "video/quicktime"},
        {"/clips/clip.mqv", "video/quicktime"},
        {"/clips/CLIP.MOV_original", "video/quicktime"},
        {"/clips/clip.mp4", "video/mp4"},
        {"/clips/clip.m4v", "video/mp4"},
        {"/profiles/profile.icm", "icc"},
        {"/profiles/profile.icc", ""},
        {"/pages/page.ps", "ps"},
        {"/pages/page.eps", "eps"},
        {"/pages/page.epsf", "eps"},
        {"/raw/shot.arw", "raw"},
        {"/raw/shot.raf", "raw"},
        {"/raw/shot.rw2", "raw"},
        {"/raw/shot.x3f", "raw"},
        {"/raw/shot.3fr", "raw"},
        {"/raw/shot.cr2", "cr2"},
        {"/raw/shot.cr3", ""},
        {"/photos/photo.heic", ""},
        {"/photos/photo", ""},
        {"/photos/photo.", ""},
        {"/photos/photo._original", ""},
        {"/albums.jpg/photo", ""},
        {"/photos/.xmp", "xmp"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileTypeRegistry::TypeNameOf(path), QString::fromUtf8(c.typeName));
        // A row without a type holds just the terminating zero, so acceptance is expected to be
        // false there: the two functions must agree on each path.
        EXPECT_EQ(MediaFileTypes::isAcceptedMediaFile(path), *c.typeName != '\0');
    }
}

TEST_F(MediaFileTypesTest, OnlyTheTwoVideoTypesAreMovies) {
    EXPECT_TRUE(MediaFileTypes::isMovieFile(QStringLiteral("/clips/clip.MOV")));
    EXPECT_TRUE(MediaFileTypes::isMovieFile(QStringLiteral("/clips/clip.m4v_original")));
    EXPECT_FALSE(MediaFileTypes::isMovieFile(QStringLiteral("/photos/photo.jpg")));
    EXPECT_FALSE(MediaFileTypes::isMovieFile(QStringLiteral("/clips/clip.avi")));
    // The same rule read from the table: a third type whose name starts with "video" would fail
    // here until the movie check is looked at too.
    QStringList videoNames;
    for (const QString& name : listedNames()) {
        if (name.startsWith(QStringLiteral("video")))
            videoNames.append(name);
    }
    EXPECT_EQ(videoNames, (QStringList{QStringLiteral("video/quicktime"), QStringLiteral("video/mp4")}));
}

// The makers' own raw formats, which a removal of tags must not touch; DNG and the rest are no such.
TEST_F(MediaFileTypesTest, EveryAcceptedRawTypeButDngIsAMakersRawFile) {
    // The answer spans several types: CR2 has a type of its own, while arw and raf share the type
    // raw. A comparison with the raw type alone would fail for the first.
    const QStringList raw{"a.CR2", "a.crw",          "a.ciff",        "a.cs1", "a.erf", "a.mef", "a.mos",
                          "a.mrw", "a.nef",          "a.orf",         "a.pef", "a.raw", "a.arw", "a.3fr",
                          "a.ari", "a.srf",          "a.sr2",         "a.dcs", "a.dcr", "a.fff", "a.mdc",
                          "a.nrw", "a.ptx",          "a.r3d",         "a.raf", "a.RW2", "a.rwl", "a.srw",
                          "a.x3f", "a.raf_original", "a.nef_original"};
    for (const QString& name : raw)
        EXPECT_TRUE(MediaFileTypes::isMakersRawFile("/photos/" + name)) << name.toStdString();
    // The last names are near misses: a.raf.jpg ends in another extension, raf has no dot, and
    // rafx merely begins like a raw extension.
    for (const char* name : {"a.dng", "a.DNG_original", "a.jpg", "a.tif", "a.png", "a.psd", "a.mp4", "a.thm",
                             "a.vrd", "a.xmp", "a.raf.jpg", "raf", "a.rafx"})
        EXPECT_FALSE(MediaFileTypes::isMakersRawFile(QStringLiteral("/photos/") + name)) << name;
}

TEST_F(MediaFileTypesTest, TheDropFilterAcceptsOnlyTheTypesItNames) {
    // The filter holds type names, not extensions: b.MP4 is looked up first and gives video/mp4,
    // which is in the filter. A png has a type that the filter does not name, and a txt has no
    // type.
    EXPECT_TRUE(FileTypeRegistry::AcceptsDrop(QStringLiteral("jpg;video/mp4"), QStringLiteral("/a/b.MP4")));
    EXPECT_FALSE(FileTypeRegistry::AcceptsDrop(QStringLiteral("jpg;video/mp4"), QStringLiteral("/a/b.png")));
    EXPECT_FALSE(FileTypeRegistry::AcceptsDrop(QStringLiteral("jpg"), QStringLiteral("/a/b.txt")));
}

TEST_F(MediaFileTypesTest, AllNamesTheThirtyFourTypesOfTheListInOrder) {
    const QString all = MediaFileTypes::All();
    EXPECT_EQ(all, QStringLiteral(
                       "xmp;jpg;gif;cr2;crw;ciff;cs1;dng;eps;ps;erf;icc;jp2;jpx;mef;mie;mos;mrw;nef;"
                       "orf;pef;png;jng;mng;ppm;pbm;pgm;psd;raw;thm;tiff;vrd;video/quicktime;video/mp4"));
    // 34 names with 121 characters and 33 semicolons between them make 154, so none stands at the
    // end.
    EXPECT_EQ(all.size(), 154);
    EXPECT_EQ(all.split(u';'), listedNames());
    EXPECT_EQ(MediaFileTypes::list().size(), 34);
}

TEST_F(MediaFileTypesTest, EachAccessorReturnsTheInstanceAtItsPlaceInTheList) {
    const auto& list = MediaFileTypes::list();
    // Stops the test here if the list is shorter, because the places below would then lie past its
    // end.
    ASSERT_EQ(list.size(), 34);
    EXPECT_EQ(MediaFileTypes::Xmp(), list[0]);
    EXPECT_EQ(MediaFileTypes::Jpg(), list[1]);
    // Places count from 0. A type inserted before this one would move it to 12 and shift the
    // places checked after it as well.
    EXPECT_EQ(MediaFileTypes::Icc(), list[11]);
    EXPECT_EQ(MediaFileTypes::Raw(), list[28]);
    EXPECT_EQ(MediaFileTypes::Tiff(), list[30]);
    EXPECT_EQ(MediaFileTypes::VideoQuicktime(), list[32]);
    EXPECT_EQ(MediaFileTypes::VideoMp4(), list[33]);
    EXPECT_EQ(MediaFileTypes::VideoMp4(), MediaFileTypes::VideoMp4());
}

TEST_F(MediaFileTypesTest, NoExtensionBelongsToTwoTypesAndEveryBaseExtensionHasItsBackupForm) {
    QSet<QString> seen;
    int count = 0;
    for (const auto& type : MediaFileTypes::list()) {
        const QStringList extensions = type->Extensions.split(u';');
        ASSERT_EQ(extensions.size() % 2, 0) << type->Name.toStdString();
        // The first half holds the base extensions, the second half their backup forms in the same
        // order. For jpg;jpeg;jpg_original;jpeg_original the base is 2, and entry 2 must be entry
        // 0 with _original added.
        const qsizetype base = extensions.size() / 2;
        for (qsizetype i = 0; i < base; ++i)
            EXPECT_EQ(extensions[base + i], extensions[i] + QStringLiteral("_original"));
        for (const QString& extension : extensions) {
            // The set runs across the types, so an extension listed twice fails even when the two
            // entries lie in different types.
            EXPECT_FALSE(seen.contains(extension)) << extension.toStdString();
            EXPECT_EQ(extension, extension.toLower());
            seen.insert(extension);
            ++count;
        }
    }
    // 58 base extensions and their 58 backup forms.
    EXPECT_EQ(count, 116);
}

TEST_F(MediaFileTypesTest, TypesKeepTheirMacOnlyDataAsData) {
    EXPECT_EQ(MediaFileTypes::Jpg()->Extensions, QStringLiteral("jpg;jpeg;jpg_original;jpeg_original"));
    EXPECT_EQ(MediaFileTypes::VideoQuicktime()->Extensions,
              QStringLiteral("moov;mov;qt;mqv;moov_original;mov_original;qt_original;mqv_original"));
    EXPECT_EQ(MediaFileTypes::Jpg()->MacType, QStringLiteral("JPEG"));
    EXPECT_EQ(MediaFileTypes::Eps()->MacType, QStringLiteral("epsf"));
    EXPECT_EQ(MediaFileTypes::Ps()->MacType, QStringLiteral("ps"));
    EXPECT_EQ(MediaFileTypes::VideoQuicktime()->MacType, QStringLiteral("MooV"));
    EXPECT_EQ(MediaFileTypes::VideoMp4()->MacType, QStringLiteral("mpg4"));
    for (const auto& type : MediaFileTypes::list()) {
        SCOPED_TRACE(type->Name.toStdString());
        const bool movie = type->Name.startsWith(QStringLiteral("video"));
        EXPECT_EQ(type->MacCreator, movie ? QStringLiteral("TVOD") : QStringLiteral("????"));
        EXPECT_TRUE(type->MIMEType.isEmpty());
        EXPECT_TRUE(type->Imported);
        EXPECT_EQ(type->ConformsTo, QStringLiteral(", public.data"));
        // Qt treats a null and an empty string as equal here, so a type without this value may
        // hold either.
        EXPECT_EQ(type->UTI, type == MediaFileTypes::VideoQuicktime()
                                 ? QStringLiteral("com.apple.quicktime-movie")
                                 : QString());
    }
}
