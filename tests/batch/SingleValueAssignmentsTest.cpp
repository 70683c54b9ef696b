// ExifTool's rule for one command's assignments to a single-value tag holding a text, held to the
// real ExifTool: every assignment and every pair of them, empty values included.
#include "batch/SingleValueAssignments.h"
#include "support/ExiftoolReadBack.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace batch;

namespace {

// "+=" of a number asks for a shift; "+=" of a text does nothing.
const QList<TagAssignment> kAssignments{
    {"=", "Zürich"}, {"=", "Bern"},  {"=", ""},  {"-=", "Zürich"}, {"-=", "Bern"},
    {"-=", ""},      {"+=", "Bern"}, {"+=", ""}, {"+=", "5"},
};

// One argument per assignment, in the given order, which matters because a later one can change
// what an earlier one left. {"+=", "5"} becomes "-City+=5", and an empty value leaves the operator
// at the end, as in "-City=".
QStringList argumentsOf(const QList<TagAssignment>& assignments) {
    QStringList arguments;
    for (const auto& [op, value] : assignments)
        arguments << QStringLiteral("-City") + op + value;
    return arguments;
}

} // namespace

// Each case is worked out twice, by ExifTool on its own copy of the photo and by
// singleValueAfterAssignments, and the results must agree.
TEST(SingleValueAssignments, EveryAssignmentAndPairLeavesWhatExifToolLeavesInTheTag) {
    TestEnvironment env;
    const QDir folder(env.folder(QStringLiteral("media")));
    const QString original = folder.filePath(QStringLiteral("original.jpg"));
    ASSERT_TRUE(media_fixtures::makeJpeg(original));
    // The starting text must be the one handed to singleValueAfterAssignments below. The marker
    // declares the IPTC text as UTF-8, so the ü survives writing and reading.
    ASSERT_TRUE(
        exiftool_readback::writeTags(original, {"-IPTC:CodedCharacterSet=UTF8", "-IPTC:City=Zürich"}));

    // Nine single assignments and 9 x 9 ordered pairs make 90 cases.
    QList<QList<TagAssignment>> cases;
    for (const TagAssignment& first : kAssignments) {
        cases << QList<TagAssignment>{first};
        for (const TagAssignment& second : kAssignments)
            cases << QList<TagAssignment>{first, second};
    }
    // Both lists run parallel to cases: the same index finds the assignments, the file and the
    // command.
    QStringList files;
    QList<QStringList> commands;
    for (const QList<TagAssignment>& assignments : cases) {
        // The size is read before the name is added, so the files are 0.jpg, 1.jpg and so on.
        files << folder.filePath(QStringLiteral("%1.jpg").arg(files.size()));
        ASSERT_TRUE(QFile::copy(original, files.last()));
        // The Headline gives each command something to write, even where its City assignments
        // change nothing.
        commands << QStringList{"-m", "-q", "-q", "-wm", "wcg", "-overwrite_original"} +
                        argumentsOf(assignments) + QStringList{"-IPTC:Headline=Harbour", files.last()};
    }
    ASSERT_TRUE(exiftool_readback::runCommands(commands));

    const auto written = exiftool_readback::readTagsOfFiles(files, {"-IPTC:City"});
    for (qsizetype index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(argumentsOf(cases[index]).join(u' ').toStdString());
        const QJsonObject tags = written.value(files[index]);
        // Shows that the file was read at all; otherwise a missing City could not be told from a
        // file without an answer.
        ASSERT_TRUE(tags.contains("SourceFile"));
        const std::optional<QString> expected =
            singleValueAfterAssignments(QStringLiteral("Zürich"), cases[index]);
        // No value means the tag is gone, which reads back as Undefined. An empty string would be
        // a different result.
        EXPECT_EQ(tags.value("IPTC:City"),
                  expected ? QJsonValue(*expected) : QJsonValue(QJsonValue::Undefined));
    }
}
