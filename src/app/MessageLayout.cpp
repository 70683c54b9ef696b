/*
 * Computes the message window's geometry from measurements alone, without touching a widget. The
 * width is settled first, the height is then asked for at that width, and the window size and
 * button places follow from both.
 */
#include "app/MessageLayout.h"

#include <algorithm>

namespace messagelayout {

namespace {

// The designed room around the text area, and where the buttons stand from the window's right edge
// and below the text.
constexpr int kExtraWidth = kDesignedWindow.width() - kDesignedText.width();
constexpr int kExtraHeight = kDesignedWindow.height() - kDesignedText.height();
constexpr int kButtonGap = 19;
constexpr int kOkFromRight = 100;
constexpr int kCancelFromRight = 202;
constexpr QSize kOkSize{80, 20};
constexpr QSize kCancelSize{90, 20};

// Where the limits cross, as on a very small screen, the lower one wins, so the designed size is
// the floor: within(400, 318, 300) gives 318.
int within(int value, int least, int most) {
    return std::max(least, std::min(value, most));
}

} // namespace

Geometry fit(int neededWidth, const std::function<int(int)>& heightAt, QSize screen) {
    const int textWidth = within(neededWidth, kDesignedText.width(), screen.width() - kExtraWidth);
    const int textHeight =
        within(heightAt(textWidth), kDesignedText.height(), screen.height() - kExtraHeight);
    Geometry geometry;
    geometry.window = QSize(textWidth + kExtraWidth, textHeight + kExtraHeight);
    geometry.text = QRect(kDesignedText.topLeft(), QSize(textWidth, textHeight));
    // QRect::bottom() is one less than top plus height, hence the 1: the designed text area gives
    // 110 + 1 + 19 = 130.
    const int buttonsTop = geometry.text.bottom() + 1 + kButtonGap;
    geometry.ok = QRect(QPoint(geometry.window.width() - kOkFromRight, buttonsTop), kOkSize);
    geometry.cancel = QRect(QPoint(geometry.window.width() - kCancelFromRight, buttonsTop), kCancelSize);
    return geometry;
}

} // namespace messagelayout
