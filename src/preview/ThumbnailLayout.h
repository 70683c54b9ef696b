#pragma once

#include <QSize>

// Where a preview's controls go once its thumbnail is known. Sizes are those of the window's content
// area (below the menu bar), in pixels.
namespace thumbnaillayout {

inline constexpr QSize kDesignSize{460, 700};
inline constexpr QSize kMinimumSize{460, 620};
inline constexpr QSize kMaximumSize{600, 32000};
inline constexpr int kViewerWidth = 420;
inline constexpr int kDesignListHeight = 310;
inline constexpr int kBottomMargin = 20;

struct WithPicture {
    QSize drawn;          // the scaled picture, 20 pixels smaller than the viewer each way
    int viewerHeight = 0; // the viewer's new height
    int filterTop = 0;    // both search fields
    int listTop = 0;
    int askedHeight = 0; // the window height asked for (the window keeps within its limits)
    bool operator==(const WithPicture&) const = default;
};

// A picture wider than the viewer is scaled down to the viewer's width, a narrower one is never
// enlarged. The drawn picture is at least one pixel each way.
WithPicture withPicture(const QSize& picture, int viewerWidth = kViewerWidth,
                        int listHeight = kDesignListHeight);

// The layout within the height the window's content may take (what its screen leaves it): a picture
// that would make the window taller is drawn smaller, so that the viewer and the list at its height
// fit.
WithPicture withPictureWithin(const QSize& picture, int roomHeight, int viewerWidth = kViewerWidth,
                              int listHeight = kDesignListHeight);

// Without a picture the viewer hides and the filters and the list move up, below the notice that
// may show at the top instead (noticeBottom: its lower edge, 0 when none shows).
inline constexpr int kFilterTopWithoutPicture = 42;
inline constexpr int kListTopWithoutPicture = 80;
struct WithoutPicture {
    int filterTop = kFilterTopWithoutPicture;
    int listTop = kListTopWithoutPicture;
    bool operator==(const WithoutPicture&) const = default;
};
WithoutPicture withoutPicture(int noticeBottom = 0);

// The height the window takes for an asked height, within its limits.
int grantedHeight(int askedHeight);
// The list's height: it ends 20 pixels above the window's bottom edge.
int listHeight(int windowHeight, int listTop);

} // namespace thumbnaillayout
