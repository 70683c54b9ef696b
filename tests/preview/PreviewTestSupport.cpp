#include "preview/PreviewTestSupport.h"

#include "mainwindow/Window1.h"
#include "platform/ListBox.h"
#include "platform/Shell.h"
#include "preview/winDrawer.h"
#include "support/FakeTools.h"
#include "texts/MediaFileTypes.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace previewtest {

QStringList hostileNames(const QString& extension) {
    return {QStringLiteral("it's $(touch KST-PWNED) `touch KST-PWNED` ; a&b |c> (x) ") + extension,
            QStringLiteral("-n %d file:x ") + extension,
            QStringLiteral("Привет 🦊 世界 \"q\" \\ ") + extension};
}

QString standInTool(const QString& folder, const QString& name, const QString& body) {
    const QString path = QDir(folder).filePath(name);
    // A script that could not be written gives a null string instead of a path.
    if (!fake_tools::writeScript(path, body.toUtf8() + '\n'))
        return QString();
    return u'"' + path + u'"';
}

QStringList temporaryThumbnails(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("kst-*")}, QDir::Files | QDir::Hidden);
}

void writeCommentedJpeg(const QString& file, const QSize& size, const QColor& fill, const QString& comment) {
    QImage picture(size, QImage::Format_RGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    picture.fill(fill);
    EXPECT_TRUE(picture.save(file, "JPG"));
    tagWithExiftool(file, {"-Comment=" + comment});
}

void tagWithExiftool(const QString& file, const QStringList& assignments) {
    platform::Shell exiftool;
    // Without -overwrite_original ExifTool would leave a copy of the untagged file, with
    // "_original" added to its name, beside the photo.
    exiftool.execute(kExiftool, QStringList{"-q", "-overwrite_original"} + assignments + QStringList{file});
    EXPECT_EQ(exiftool.errorCode(), 0);
}

winDrawer* doubleClickRow(Window1& window, int row, const QString& file) {
    QTreeWidgetItem* item = window.FileList->topLevelItem(row);
    // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the list widget.
    const QPoint at = window.FileList->visualItemRect(item).center();
    QTest::mouseClick(window.FileList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window.FileList->viewport(), Qt::LeftButton, {}, at);
    // The preview is looked up by its file, so one that was open before the click is returned as
    // well.
    return winDrawer::openPreviewOf(file);
}

QStringList shownTags(const winDrawer* preview) {
    QStringList shown;
    for (int row = 0; row < preview->ListBox1->topLevelItemCount(); ++row)
        shown << preview->ListBox1->topLevelItem(row)->text(0);
    return shown;
}

void PreviewingWindowTest::beforeOpening() {
    if (MediaFileTypes::list().isEmpty())
        MediaFileTypes::build();
    app.pathToExiftool = kExiftool;
    app.pathToTemp = test.environment.documents() + u'/';
}

void PreviewingWindowTest::TearDown() {
    app.initSidebar();
    // Windows waiting for deleteLater are destroyed here, before the base class takes down what
    // they were opened from.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OpenedWindowTest::TearDown();
}

CommandRecorder::CommandRecorder() {
    PreviewTools::setObserver([this](const PreviewTools::Command& command) { m_commands << command; });
}

CommandRecorder::~CommandRecorder() {
    // No earlier observer is put back, so recorders must not be nested.
    PreviewTools::setObserver(nullptr);
}

QStringList CommandRecorder::programs() const {
    QStringList programs;
    for (const PreviewTools::Command& command : m_commands)
        programs << platform::Shell::programFromStoredPath(command.program);
    return programs;
}

} // namespace previewtest

// GoogleTest finds PrintTo by argument-dependent lookup, so it stands outside previewtest.
void PrintTo(const PreviewTools::Command& command, std::ostream* out) {
    *out << platform::Shell::displayForm(command.program, command.arguments).toStdString();
    if (!command.outputFile.isEmpty())
        *out << " > " << command.outputFile.toStdString();
}
