#include "preview/ThumbnailLayout.h"

#include <algorithm>

namespace thumbnaillayout {

namespace {

constexpr int kDrawnMargin = 20;
constexpr int kFilterBelowViewer = 32;
constexpr int kListBelowViewer = 70;
constexpr int kFilterBelowNotice = 12; // as far as the filters lie below the viewer

// A side of the picture at the scale that fits its width into the viewer; exact integer arithmetic,
// so the result is the true quotient cut toward zero.
int scaled(qint64 side, const QSize& picture, int viewerWidth) {
    if (picture.width() <= viewerWidth)
        return int(side);
    return int(side * viewerWidth / picture.width());
}

} // namespace

WithPicture withPicture(const QSize& picture, int viewerWidth, int listHeight) {
    WithPicture layout;
    const int width = scaled(picture.width(), picture, viewerWidth);
    layout.viewerHeight = scaled(picture.height(), picture, viewerWidth);
    layout.drawn = QSize(std::max(1, width - kDrawnMargin), std::max(1, layout.viewerHeight - kDrawnMargin));
    layout.filterTop = layout.viewerHeight + kFilterBelowViewer;
    layout.listTop = layout.viewerHeight + kListBelowViewer;
    layout.askedHeight = layout.viewerHeight + listHeight;
    return layout;
}

WithPicture withPictureWithin(const QSize& picture, int roomHeight, int viewerWidth, int listHeight) {
    const WithPicture layout = withPicture(picture, viewerWidth, listHeight);
    if (layout.askedHeight <= roomHeight || picture.height() <= 0)
        return layout;
    // The viewer width at which the picture's scaled height is the room the list leaves.
    const qint64 viewerRoom = std::max(1, roomHeight - listHeight);
    return withPicture(picture, int(viewerRoom * picture.width() / picture.height()), listHeight);
}

WithoutPicture withoutPicture(int noticeBottom) {
    WithoutPicture layout;
    layout.filterTop = std::max(kFilterTopWithoutPicture, noticeBottom + kFilterBelowNotice);
    layout.listTop = layout.filterTop + (kListTopWithoutPicture - kFilterTopWithoutPicture);
    return layout;
}

int grantedHeight(int askedHeight) {
    return std::clamp(askedHeight, kMinimumSize.height(), kMaximumSize.height());
}

int listHeight(int windowHeight, int listTop) {
    return windowHeight - listTop - kBottomMargin;
}

} // namespace thumbnaillayout
