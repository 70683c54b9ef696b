// What the raw rules take out of a run's arguments for a camera maker's raw file, and how they name it.
#include "batch/RawFileArguments.h"

#include <gtest/gtest.h>

using namespace batch;

namespace {

QStringList namesOf(const QList<RawFileTag>& tags) {
    QStringList names;
    for (const RawFileTag& tag : tags)
        names << tag.name;
    return names;
}

} // namespace

// Own-tag rows in any letter case and group, with any operator, a maker's block by its own name, and
// the Camera page's make: each held-back tag is named once, in the run's order, and every argument
// that only holds such a name in its value stays.
TEST(RawFileArguments, EachHeldBackTagIsNamedOnceAndValuesThatNameTagsStay) {
    RunArguments run;
    run.ownTagArgs = {"-software=Adobe Lightroom Classic",
                      "-EXIF:IFD0:Software+=dcraw",
                      "-MakerNoteCanon=x",
                      "-makernotenikon-=y",
                      "-CFAPattern2#=2 1 1 0",
                      "-Artist=Software=x",
                      "-AsShotNeutral=0.5 1 0.8",
                      "-XMP-dc:Title=-DNGVersion=1"};
    run.metaArgs = {"-make=TypedMake", "-CameraLabel=TypedMake, ", "-LensMake=LensCo"};

    EXPECT_EQ(namesOf(rawFileTagsAssigned(run)),
              (QStringList{"Software", "MakerNoteCanon", "makernotenikon", "CFAPattern2", "Make"}));
    const std::optional<RunArguments> kept = withoutRawFileTags(run);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ownTagArgs,
              (QStringList{"-Artist=Software=x", "-AsShotNeutral=0.5 1 0.8", "-XMP-dc:Title=-DNGVersion=1"}));
    EXPECT_EQ(kept->metaArgs, QStringList{"-LensMake=LensCo"});

    RunArguments describing;
    describing.ownTagArgs = {"-Rating=4", "-UniqueCameraModel=x", "-WhiteBalance=Auto"};
    EXPECT_TRUE(rawFileTagsAssigned(describing).isEmpty());
    EXPECT_FALSE(withoutRawFileTags(describing));
}
