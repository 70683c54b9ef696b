// Which thumbnail path a preview takes: the MIME type in the tag dump, the movie decision and the
// type that `file` reports.

#include "preview/PreviewKind.h"

#include <gtest/gtest.h>

TEST(PreviewKind, MimeTypeIsTheFirstMimeTypeLineOfTheDump) {
    EXPECT_EQ(
        previewkind::mimeTypeFromDump({"FileName: a.jpg", "MIMEType: image/jpeg", "MIMEType: video/mp4"}),
        QStringLiteral("image/jpeg"));
    EXPECT_EQ(previewkind::mimeTypeFromDump({"mimetype:  video/mp4 : extra"}), QStringLiteral("video/mp4"));
    // Only a line that begins with it, as it stands.
    EXPECT_EQ(previewkind::mimeTypeFromDump({" MIMEType: video/mp4", "OtherMIMEType: video/mp4"}), QString());
    EXPECT_EQ(previewkind::mimeTypeFromDump({}), QString());
}

TEST(PreviewKind, AMovieByFileTypeFirstThenByMimeType) {
    struct Case {
        QString fileType, mimeType;
        bool movie;
    };
    const Case cases[] = {
        {"video/mp4", "", true},
        {"video/quicktime", "image/jpeg", true},
        {"jpg", "video/mp4", true},
        {"jpg", "VIDEO/x-msvideo", true},
        {"jpg", "image/jpeg", false},
        {"raw", "", false},
        {"", "", false},
        {"vide", "o", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(previewkind::isMovie(c.fileType, c.mimeType), c.movie) << c.fileType.toStdString();
}

TEST(PreviewKind, FileCommandTypeIsAfterTheLastColon) {
    EXPECT_EQ(previewkind::typeFromFileCommand("/p/clip: video/QuickTime\n"),
              QStringLiteral("video/quicktime"));
    // A name with colons of its own does not change the answer.
    EXPECT_EQ(previewkind::typeFromFileCommand("/p/a: video/mp4 b: image/jpeg\n"),
              QStringLiteral("image/jpeg"));
    EXPECT_EQ(previewkind::typeFromFileCommand(""), QString());
}
