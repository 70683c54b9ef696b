// How a preview fits its thumbnail: scale, drawn size, viewer, filters, list and window height.

#include "preview/ThumbnailLayout.h"

#include <gtest/gtest.h>

TEST(ThumbnailLayout, PictureSizesGiveTheViewerFiltersListAndWindow) {
    struct Case {
        QSize picture;
        QSize drawn;
        int viewerHeight, filterTop, listTop, askedHeight, windowHeight, listHeight;
    };
    const Case cases[] = {
        {{800, 600}, {400, 295}, 315, 347, 385, 625, 625, 220},
        {{1920, 1080}, {400, 216}, 236, 268, 306, 546, 620, 294},
        {{160, 120}, {140, 100}, 120, 152, 190, 430, 620, 410}, // never enlarged
        {{420, 300}, {400, 280}, 300, 332, 370, 610, 620, 230}, // as wide as the viewer
        {{421, 300}, {400, 279}, 299, 331, 369, 609, 620, 231},
        {{420, 900}, {400, 880}, 900, 932, 970, 1210, 1210, 220}, // tall: the window grows
        {{4200, 10}, {400, 1}, 1, 33, 71, 311, 620, 529},         // drawn at least one pixel high
        {{12, 12}, {1, 1}, 12, 44, 82, 322, 620, 518},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()));
        const thumbnaillayout::WithPicture layout = thumbnaillayout::withPicture(c.picture);
        EXPECT_EQ(layout.drawn, c.drawn);
        EXPECT_EQ(layout.viewerHeight, c.viewerHeight);
        EXPECT_EQ(layout.filterTop, c.filterTop);
        EXPECT_EQ(layout.listTop, c.listTop);
        EXPECT_EQ(layout.askedHeight, c.askedHeight);
        const int window = thumbnaillayout::grantedHeight(layout.askedHeight);
        EXPECT_EQ(window, c.windowHeight);
        EXPECT_EQ(thumbnaillayout::listHeight(window, layout.listTop), c.listHeight);
    }
    EXPECT_EQ(thumbnaillayout::grantedHeight(40000), 32000);
    EXPECT_EQ(thumbnaillayout::listHeight(700, thumbnaillayout::kListTopWithoutPicture), 600);
}

// A window that would be taller than its screen allows draws the picture smaller: the viewer and the
// list at its height fit in the room; pictures that fit keep their layout.
TEST(ThumbnailLayout, ThePictureShrinksToTheRoomTheScreenLeaves) {
    using thumbnaillayout::withPicture;
    using thumbnaillayout::withPictureWithin;
    struct Case {
        QSize picture;
        int room;
        QSize drawn;
        int viewerHeight, askedHeight;
    };
    const Case cases[] = {
        {{800, 1422}, 766, {236, 435}, 455, 765},   // a portrait movie's frame
        {{800, 1422}, 1056, {400, 726}, 746, 1056}, // room enough
        {{800, 600}, 625, {400, 295}, 315, 625},    // just room enough
        {{800, 600}, 624, {398, 293}, 313, 623},
        {{1000, 10000}, 410, {1, 80}, 100, 410}, // drawn at least one pixel wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.height()) + " in " + std::to_string(c.room));
        const thumbnaillayout::WithPicture layout = withPictureWithin(c.picture, c.room);
        EXPECT_EQ(layout.drawn, c.drawn);
        EXPECT_EQ(layout.viewerHeight, c.viewerHeight);
        EXPECT_EQ(layout.askedHeight, c.askedHeight);
        EXPECT_EQ(layout.listTop, c.viewerHeight + 70);
    }
}

// Without a picture the filters and the list sit below the notice that shows at the top.
TEST(ThumbnailLayout, WithoutAPictureTheListGoesBelowTheNotice) {
    using thumbnaillayout::withoutPicture;
    EXPECT_EQ(withoutPicture(), (thumbnaillayout::WithoutPicture{42, 80}));
    EXPECT_EQ(withoutPicture(20), (thumbnaillayout::WithoutPicture{42, 80}));
    EXPECT_EQ(withoutPicture(78), (thumbnaillayout::WithoutPicture{90, 128}));
}
