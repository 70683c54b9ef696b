/*
 * Resolves the preferences and documents folders, shortens paths for display and reads the
 * appearance override, all inside a per-test TestEnvironment. Variables are set through that
 * object before the platform functions are asked.
 */
#include "platform/Folders.h"
#include "platform/DarkMode.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Folders, PreferencesFollowXdgAndAreCreated) {
    TestEnvironment env;
    const QString custom = env.root() + QStringLiteral("/cfg/new");
    env.setVariable("XDG_CONFIG_HOME", custom.toUtf8());
    // Asked before the exists() check because nothing in this test makes the folder itself.
    EXPECT_EQ(platform::preferencesFolder(), custom);
    EXPECT_TRUE(QDir(custom).exists());
    env.setVariable("XDG_CONFIG_HOME", "");
    EXPECT_EQ(platform::preferencesFolder(), env.home() + QStringLiteral("/.config"));
    EXPECT_EQ(platform::documentsFolder(), env.documents());
}

TEST(Folders, PathsInTheHomeFolderAreShownFromTilde) {
    TestEnvironment env;
    const QString home = env.home();
    // Home shortens only as a leading part of a longer path: the home folder alone stays written
    // in full, not as a bare tilde.
    const std::pair<QString, QString> cases[] = {
        {home + "/.config/kst.log", "~/.config/kst.log"},
        {home + "-other/kst.log", home + "-other/kst.log"}, // a sibling that merely begins alike
        {"/var/log/kst.log", "/var/log/kst.log"},
        {home, home},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(platform::shortenedForDisplay(path), shown) << path.toStdString();
}

TEST(DarkMode, EnvironmentOverrides) {
    TestEnvironment env;
    env.setVariable("KESTROLA_APPEARANCE", "dark");
    EXPECT_TRUE(platform::isDarkMode());
    env.setVariable("KESTROLA_APPEARANCE", "light");
    EXPECT_FALSE(platform::isDarkMode());
}
