#include "app/WaitCursor.h"
#include "app/App.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Work under the wait pointer that fails (a preview whose tool breaks down) leaves the standard
// pointer behind, as work that ends normally does.
TEST(WaitCursor, TheStandardPointerComesBackOnEveryWayOut) {
    App app;
    {
        const WaitCursor waiting(app);
        EXPECT_TRUE(app.waitCursorShown());
    }
    EXPECT_FALSE(app.waitCursorShown());

    EXPECT_THROW(
        {
            const WaitCursor waiting(app);
            ASSERT_TRUE(app.waitCursorShown());
            throw std::runtime_error("the preview failed");
        },
        std::runtime_error);
    EXPECT_FALSE(app.waitCursorShown());
}
