#include "platform/Folders.h"
#include "platform/DarkMode.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Folders, PreferencesFollowXdgAndAreCreated) {
    TestEnvironment env;
    const QString custom = env.root() + QStringLiteral("/cfg/new");
    env.setVariable("XDG_CONFIG_HOME", custom.toUtf8());
    EXPECT_EQ(platform::preferencesFolder(), custom);
    EXPECT_TRUE(QDir(custom).exists());
    env.setVariable("XDG_CONFIG_HOME", "");
    EXPECT_EQ(platform::preferencesFolder(), env.home() + QStringLiteral("/.config"));
    EXPECT_EQ(platform::documentsFolder(), env.documents());
}

TEST(DarkMode, EnvironmentOverrides) {
    TestEnvironment env;
    env.setVariable("KESTROLA_APPEARANCE", "dark");
    EXPECT_TRUE(platform::isDarkMode());
    env.setVariable("KESTROLA_APPEARANCE", "light");
    EXPECT_FALSE(platform::isDarkMode());
}
