/*
 * Overrides the site base through scoped objects and checks that nested ones unwind from the inner
 * to the outer value, that a moved one restores once, and that a reset returns to the start.
 */
#include "platform/TestingOverride.h"
#include "platform/Http.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(TestingOverride, EachOverridePutsBackThePreviousValueAndTheResetPutsBackTheStart) {
    const QString start = platform::siteBase();
    {
        // The returned object must be held in a variable, as its end of life puts the old value
        // back.
        const auto outer = platform::overrideSiteBaseForTesting(QStringLiteral("http://outer"));
        {
            const auto inner = platform::overrideSiteBaseForTesting(QStringLiteral("http://inner"));
            EXPECT_EQ(platform::siteBase(), QStringLiteral("http://inner"));
        }
        EXPECT_EQ(platform::siteBase(), QStringLiteral("http://outer"));
    }
    EXPECT_EQ(platform::siteBase(), start);

    // An override moved elsewhere is undone once, by its new owner.
    std::optional<platform::ScopedOverride<QString>> kept;
    {
        auto moved = platform::overrideSiteBaseForTesting(QStringLiteral("http://kept"));
        kept.emplace(std::move(moved));
    }
    EXPECT_EQ(platform::siteBase(), QStringLiteral("http://kept"));
    kept.reset();
    EXPECT_EQ(platform::siteBase(), start);

    // What a test leaves set, the isolation's reset undoes.
    const auto left = platform::overrideSiteBaseForTesting(QStringLiteral("http://left"));
    // The object above is still alive here, so the start value must come from the reset and not
    // from its destructor.
    platform::resetTestingOverrides();
    EXPECT_EQ(platform::siteBase(), start);
}

} // namespace
