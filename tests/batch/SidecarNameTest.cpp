// Which side-car a media file gets from the files of its folder, by the side-cars' names and titles.
#include "batch/SidecarName.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// Both photos' names begin with the 46 characters that kCut has before its ending, so by name
// alone that side-car fits either of them. The cases need this tie, because it leaves the
// side-car's title to settle whose it is.
const QString k001 = QStringLiteral("Holiday in the mountains with the whole family 001.jpg");
const QString k002 = QStringLiteral("Holiday in the mountains with the whole family 002.jpg");
const QString kCut = QStringLiteral("Holiday in the mountains with the whole family.json");

// A folder in memory, on a file system that keeps letter case and Unicode forms apart: each file
// name with its title (a side-car's) or none (a photo's).
struct FolderCase {
    // Printed when the case fails, since one loop runs them all.
    const char* what;
    QString media;
    QMap<QString, QString> files;
    QString taken; // empty: none
};

// Answers the chooser's questions about a folder from the map. The callbacks hold a reference to
// the map, not a copy, so the map must outlive the returned folder.
SidecarFolder inMemory(const QMap<QString, QString>& files) {
    SidecarFolder folder;
    folder.holdsFile = [&files](const QString& name) { return files.contains(name); };
    // A photo, and a name the map doesn't hold, both give an empty title.
    folder.titleOf = [&files](const QString& name) { return files.value(name); };
    // The comparison is exact and also needs the file to exist. A name in other letter case is
    // another file here, and so is the same name in the other Unicode form. Where a case expects
    // the two forms to match, the chooser has to bring that about itself.
    folder.sameFile = [&files](const QString& name, const QString& otherName) {
        return name == otherName && files.contains(name);
    };
    return folder;
}

} // namespace

// For photo 002, kCut is refused when its title is 001 and 001 lies in the folder. It is taken
// when 001 is absent, when the title is empty, or when the title is 001 in capitals, which names
// no file here.
TEST(SidecarName, ADerivedNameWhoseTitleNamesAnotherFileOfTheFolderIsPassedOver) {
    const QString nfc = QStringLiteral("Été dans les montagnes avec toute la famille 001.jpg");
    const QString nfc002 = QStringLiteral("Été dans les montagnes avec toute la famille 002.jpg");
    // Also 46 characters before the ending: it keeps the first zero of 001 and 002 and so fits
    // both photos.
    const QString nfcCut = QStringLiteral("Été dans les montagnes avec toute la famille 0.json");
    // The accented letters are split into letter and accent, so this differs from nfc as a string
    // but must still count as naming the 001 photo.
    const QString nfd = nfc.normalized(QString::NormalizationForm_D);
    const FolderCase cases[] = {
        {"the cut name's title is this file", k001, {{k001, {}}, {k002, {}}, {kCut, k001}}, kCut},
        {"the cut name's title is the other photo", k002, {{k001, {}}, {k002, {}}, {kCut, k001}}, {}},
        {"a title that names no file of the folder", k002, {{k002, {}}, {kCut, k001}}, kCut},
        {"the export cut the title as well",
         k002,
         {{k001, {}}, {k002, {}}, {kCut, "Holiday in the mountains with the whole family 0.jpg"}},
         kCut},
        {"no title", k002, {{k001, {}}, {k002, {}}, {kCut, {}}}, kCut},
        {"letter case as the file system has it",
         k002,
         {{k001, {}}, {k002, {}}, {kCut, k001.toUpper()}},
         kCut},
        {"a title in the other Unicode form", nfc002, {{nfc, {}}, {nfc002, {}}, {nfcCut, nfd}}, {}},
        {"... that names this file", nfc, {{nfc, {}}, {nfc002, {}}, {nfcCut, nfd}}, nfcCut},
        {"an original is no copy of its numbered copy",
         k001,
         {{k001, {}},
          {"Holiday in the mountains with the whole family 001(1).jpg", {}},
          {kCut, "Holiday in the mountains with the whole family 001(1).jpg"}},
         {}},
        // The four exact names are taken whatever their title.
        {"an exact name",
         "IMG_1.jpg",
         {{"IMG_1.jpg", {}}, {"IMG_2.jpg", {}}, {"IMG_1.jpg.json", "IMG_2.jpg"}},
         "IMG_1.jpg.json"},
        {"an exact name of a numbered copy",
         "IMG_1(1).jpg",
         {{"IMG_1(1).jpg", {}}, {"IMG_2.jpg", {}}, {"IMG_1(1).supplemental-metadata.json", "IMG_2.jpg"}},
         "IMG_1(1).supplemental-metadata.json"},
        // Numbered and edited copies take their original's side-car.
        {"a numbered copy",
         "IMG_1234(1).jpg",
         {{"IMG_1234.jpg", {}}, {"IMG_1234(1).jpg", {}}, {"IMG_1234.jpg(1).json", "IMG_1234.jpg"}},
         "IMG_1234.jpg(1).json"},
        {"the next name is tried",
         "IMG_1234(1).jpg",
         {{"IMG_1234.jpg", {}},
          {"IMG_1234(1).jpg", {}},
          {"IMG_9999.jpg", {}},
          {"IMG_1234.jpg(1).json", "IMG_9999.jpg"},
          {"IMG_1234.jpg.supplemental-metadata(1).json", "IMG_1234.jpg"}},
         "IMG_1234.jpg.supplemental-metadata(1).json"},
        {"an edited copy",
         "IMG_5678-edited.jpg",
         {{"IMG_5678.jpg", {}}, {"IMG_5678-edited.jpg", {}}, {"IMG_5678.jpg.json", "IMG_5678.jpg"}},
         "IMG_5678.jpg.json"},
        {"an edited numbered copy",
         "IMG_5678(1)-edited.jpg",
         {{"IMG_5678.jpg", {}}, {"IMG_5678(1)-edited.jpg", {}}, {"IMG_5678.jpg(1).json", "IMG_5678.jpg"}},
         "IMG_5678.jpg(1).json"},
        {"an edited copy whose original's side-car names another photo",
         "IMG_5678-edited.jpg",
         {{"IMG_5678-edited.jpg", {}}, {"IMG_5679.jpg", {}}, {"IMG_5678.jpg.json", "IMG_5679.jpg"}},
         {}},
    };
    // The map inside c lives through the call, as the callbacks of the folder require.
    for (const FolderCase& c : cases)
        EXPECT_EQ(chooseSidecar(c.media, inMemory(c.files)), c.taken) << c.what;
}
