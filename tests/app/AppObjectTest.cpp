/*
 * Checks the lifetime of the application object: AppInstance() is null before it exists, points to
 * it inside the inner scope, and is null again once the destructor has run.
 */
#include "app/App.h"

#include <gtest/gtest.h>

TEST(AppObject, OneInstanceWithEmptyStateAndVersion) {
    EXPECT_EQ(AppInstance(), nullptr);
    {
        App app;
        EXPECT_EQ(AppInstance(), &app);
        EXPECT_TRUE(app.theFiles.isEmpty());
        app.theFiles << QStringLiteral("/a.jpg");
        EXPECT_EQ(AppInstance()->theFiles.size(), 1);
        EXPECT_TRUE(app.setDates.isEmpty());
        EXPECT_TRUE(app.previewWin.isEmpty());
        EXPECT_EQ(app.msgOK, 0);
        EXPECT_FALSE(app.isProcessing);
        EXPECT_EQ(App::ShortVersion(), QStringLiteral("10.9"));
    }
    EXPECT_EQ(AppInstance(), nullptr);
}
