// The rename pass on real files in a temporary folder, with the program around it stood in for. Each
// test runs twice: with the kernel's no-replace rename, and with the way that file systems without it
// take (a second name for the file, then the old name goes).
#include "batch/RenamePass.h"
#include "app/App.h"
#include "platform/FileRename.h"
#include "support/MediaFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <gtest/gtest.h>

using namespace batch;

namespace {

// Stands in for the rest of the program: the pass asks for patterns, tag values and the date
// setting through hooks that read this fixture's members, and its messages land in a list. The
// lambdas read the members when called, so a test may set them after construction, or put a lambda
// of its own in place of one.
class RenamePass : public ::testing::TestWithParam<bool> {
  protected:
    RenamePass() {
        platform::setNoReplaceRenameTried(GetParam());
        hooks.pattern = [this] { return pattern; };
        hooks.nameValues = [this](qsizetype index) {
            readFor << index;
            return values;
        };
        hooks.preserveModificationDate = [this] { return preserve; };
        hooks.report = [this](const QString& text) { reports << text; };
    }

    QString file(const QString& name, const QByteArray& content = "photo") {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(media_fixtures::writeFile(path, content));
        return path;
    }

    // Sorted by name with capitals before small letters, so "Holiday.JPG" comes before
    // "Holiday.jpg". An old name left behind after a rename would show up here too.
    QStringList namesInFolder() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    // The constructor's choice outlives the fixture, so it is set back to true for whatever test
    // runs next in the process.
    ~RenamePass() override { platform::setNoReplaceRenameTried(true); }

    // The list goes in by reference because the pass writes each new path back into it; the second
    // argument is the index of the last entry.
    bool run(QStringList& files) { return renamePass(files, files.size() - 1, hooks); }

    TestEnvironment env;
    App app; // the report's texts
    // Built from env, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    QString folder = env.folder(QStringLiteral("media"));
    RenameHooks hooks;
    QString pattern;
    QStringList values;
    bool preserve = false;
    QList<qsizetype> readFor;
    QStringList reports;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(BothWays, RenamePass, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest appends this to the test's name, so it must be unique
                             // and hold no spaces or punctuation.
                             return info.param ? "NoReplaceRename" : "LinkThenUnlink";
                         });

TEST_P(RenamePass, TakenNamesAreNumberedAndNoFileIsReplaced) {
    const QString userFile = file("Holiday.jpg", "the user's own file");
    QStringList files{file("a.jpg"), file("b.JPG"), folder + "/gone.jpg", file("c"),
                      file("Holiday 2.jpg", "c2")};
    // The expected names show that outer spaces are dropped and each file keeps its own extension
    // in its own case.
    pattern = "  Holiday ";

    EXPECT_TRUE(run(files));

    EXPECT_TRUE(readFor.isEmpty()); // no token: no tags read
    EXPECT_TRUE(reports.isEmpty());
    // "Holiday.jpg" is taken, so a.jpg gets number 1. The last file finds the plain name and 1
    // taken and 2 its own, so it stays. The missing file keeps its entry without a report.
    EXPECT_EQ(files, (QStringList{folder + "/Holiday 1.jpg", folder + "/Holiday.JPG", folder + "/gone.jpg",
                                  folder + "/Holiday", folder + "/Holiday 2.jpg"}));
    EXPECT_EQ(namesInFolder(),
              (QStringList{"Holiday", "Holiday 1.jpg", "Holiday 2.jpg", "Holiday.JPG", "Holiday.jpg"}));
    QFile kept(userFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's own file");
}

TEST_P(RenamePass, EveryNumberTakenLeavesTheFileAndReports) {
    QStringList files{file("a.jpg")};
    file("x.jpg");
    for (int suffix = 1; suffix <= 100; ++suffix)
        file(QStringLiteral("x %1.jpg").arg(suffix));
    pattern = "x";

    EXPECT_TRUE(run(files)); // an attempt was made, so the file counts as changed
    EXPECT_EQ(files, QStringList{folder + "/a.jpg"});
    EXPECT_TRUE(QFile::exists(folder + "/a.jpg"));
    // The 102 files are a.jpg, x.jpg and "x 1.jpg" to "x 100.jpg".
    EXPECT_EQ(namesInFolder().size(), 102);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("'a' could not be renamed to 'x.jpg'\nError 105="))
        << reports[0].toStdString();
}

TEST_P(RenamePass, SameNameNoDateAndInvalidNames) {
    const QString outside = env.root() + "/escape.jpg";
    QStringList files{file("keep.jpg"), file("IMG_1.jpg"), file("a.jpg"), file("b.jpg")};
    int entry = 0;
    const QStringList patterns{"keep", "%d-%n", "../escape", QString(300, u'n')};
    // Each call moves on to the next pattern, so the list matches the files only while the pass
    // asks once per file, in order.
    hooks.pattern = [&] { return patterns[entry++]; };

    EXPECT_TRUE(run(files));

    EXPECT_EQ(readFor, QList<qsizetype>{1}); // only the pattern with a token reads the tags
    EXPECT_EQ(files, (QStringList{folder + "/keep.jpg", folder + "/IMG_1.jpg", folder + "/a.jpg",
                                  folder + "/b.jpg"}));
    EXPECT_EQ(namesInFolder(), (QStringList{"IMG_1.jpg", "a.jpg", "b.jpg", "keep.jpg"}));
    EXPECT_FALSE(QFile::exists(outside));
    ASSERT_EQ(reports.size(), 3);
    // The values are empty here, so %d stays as typed in the reported name, while %n, which needs
    // no tag, has become the old name.
    EXPECT_EQ(reports[0],
              "'IMG_1' could not be renamed to '%d-IMG_1.jpg'\nError 2=No valid dates found in EXIF data.");
    EXPECT_TRUE(reports[1].startsWith("'a' could not be renamed to '../escape.jpg'\nError 105="));
    EXPECT_TRUE(reports[2].contains("\nError 105="));
}

TEST_P(RenamePass, PreserveKeepsTheModificationDate) {
    QStringList files{file("a.jpg"), file("b.jpg")};
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (const QString& path : files)
        std::filesystem::last_write_time(QFile::encodeName(path).toStdString(), old);
    values = {"0042", "2023", "07", "14", "09", "05", "03", "0"};
    int entry = 0;
    hooks.pattern = [&] { return entry++ == 0 ? QString("%-d_%.s") : QString("second"); };
    // The pattern hook has raised entry to 1 by the time the first file's date setting is asked
    // for, and to 2 for the second. This relies on the pass asking for the pattern first.
    hooks.preserveModificationDate = [&] { return entry == 1; }; // ticked for the first file only

    EXPECT_TRUE(run(files));

    EXPECT_EQ(files, (QStringList{folder + "/2023-07-14_09.05.03.jpg", folder + "/second.jpg"}));
    // The run has put the new path in files[0], so this reads the date of the renamed file.
    EXPECT_EQ(std::filesystem::last_write_time(QFile::encodeName(files[0]).toStdString()), old);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(RenamePass, NamesFromTagsThatAreNoValidNameLeaveTheFileAsItIs) {
    const QString atTheLimit(83, QChar(0x9577)); // 249 bytes in UTF-8, 253 with ".jpg"
    const QString cyrillic(126, QChar(0x0416));  // 252 bytes, too long with ".jpg"
    struct Case {
        const char* name;
        QString imageNumber; // what the tags give for "%x"
        QString file;
        QString newName; // empty: the file keeps its name
    };
    // A name may take 255 bytes, extension included: 84 CJK characters make 252 bytes and 256 with
    // ".jpg", one too many, while 83 make 253. The files for the dots and the first empty name
    // have no extension, since ".." with ".jpg" added would no longer be a special name.
    const QList<Case> cases{
        {"slash", "../../out", "a.jpg", ""},
        {"dot dot", "..", "b", ""},
        {"dot", ".", "c", ""},
        {"empty", "", "d", ""},
        {"empty before the extension", "", "d.jpg", ""},
        {"NUL", QStringLiteral("1") + QChar(0) + "2", "e.jpg", ""},
        {"CJK over 255 bytes", atTheLimit + u'長', "f.jpg", ""},
        {"Cyrillic over 255 bytes", cyrillic, "g.jpg", ""},
        {"CJK at the limit", atTheLimit, "h.jpg", atTheLimit + ".jpg"},
    };
    pattern = "%x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        QStringList files{file(c.file)};
        values = {c.imageNumber, "2023", "07", "14", "09", "05", "03"};

        run(files);

        const QString expected = c.newName.isEmpty() ? c.file : c.newName;
        EXPECT_EQ(files, QStringList{folder + u'/' + expected});
        EXPECT_EQ(namesInFolder(), QStringList{expected});
        EXPECT_EQ(reports.size(), c.newName.isEmpty() ? 1 : 0);
        if (c.newName.isEmpty() && !reports.isEmpty()) {
            EXPECT_TRUE(reports[0].contains("\nError 105=")) << reports[0].toStdString();
        }
        // The next case compares the whole folder with a single name, so this file must go, under
        // whichever name it now has.
        QFile::remove(files[0]);
    }
    // A name with slashes or dots must not have put anything beside the media folder either.
    EXPECT_EQ(QDir(env.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"home", "media"}));
}
