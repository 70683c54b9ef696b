#include "batch/SidecarName.h"

#include "batch/PathParts.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

namespace batch {

namespace {

const QString kJson = QStringLiteral(".json");
const QString kSupplemental = QStringLiteral(".supplemental-metadata");
const QString kEdited = QStringLiteral("-edited");
constexpr qsizetype kLongestName = 51; // ".json" included

// The first `count` code points of the text; a pair of surrogates is never split.
QString leftCodePoints(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken) {
        const bool pair =
            text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

// The export's name for a side-car whose name without ".json" is `base`: cut to the longest name
// with ".json" kept; a copy's counter ("(1)") is put behind the cut.
QString clippedName(const QString& base, const QString& counter) {
    return leftCodePoints(base, kLongestName - kJson.size()) + counter + kJson;
}

// The export's two forms for a media name, plain and cut, each with the counter behind it.
QStringList exportForms(const QString& name, const QString& counter) {
    return {name + counter + kJson, name + kSupplemental + counter + kJson, clippedName(name, counter),
            clippedName(name + kSupplemental, counter)};
}

QStringList exactNames(const QString& name) {
    const QString stem = splitFileName(name).stem;
    return {name + kJson, stem + kJson, stem + kSupplemental + kJson, name + kSupplemental + kJson};
}

// A numbered copy ("IMG(1).jpg"): the original's name and the counter; nothing for other names.
std::optional<std::pair<QString, QString>> numberedCopy(const QString& name) {
    static const QRegularExpression counter(QStringLiteral("^(.+)(\\([0-9]+\\))$"));
    const FileNameParts parts = splitFileName(name);
    const QRegularExpressionMatch match = counter.match(parts.stem);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1) + parts.extension, match.captured(2)};
}

// An edited copy ("IMG-edited.jpg"): the original's name; empty for other names.
QString editedOriginal(const QString& name) {
    const FileNameParts parts = splitFileName(name);
    if (parts.stem.size() <= kEdited.size() || !parts.stem.endsWith(kEdited))
        return {};
    return parts.stem.chopped(kEdited.size()) + parts.extension;
}

// The files this one is a copy of: a numbered copy's original, an edited copy's original and the
// files that one is a copy of.
QStringList originalsOf(const QString& name) {
    QStringList originals;
    if (const auto copy = numberedCopy(name))
        originals << copy->first;
    if (const QString original = editedOriginal(name); !original.isEmpty())
        originals << original << originalsOf(original);
    return originals;
}

// The name under which the folder holds the file a side-car's title names; empty when it names none
// there. A title with a path separator or a null character names no file in the folder.
QString fileTitled(const QString& title, const SidecarFolder& folder) {
    if (title.isEmpty() || title.contains(u'/') || title.contains(QChar(0)))
        return {};
    const QString forms[] = {title, title.normalized(QString::NormalizationForm_C),
                             title.normalized(QString::NormalizationForm_D)};
    const auto held = std::find_if(std::begin(forms), std::end(forms), folder.holdsFile);
    return held == std::end(forms) ? QString() : *held;
}

bool titleNamesAnotherFile(const QString& mediaName, const QString& title, const SidecarFolder& folder) {
    const QString titled = fileTitled(title, folder);
    if (titled.isEmpty())
        return false;
    const QStringList ownFiles = QStringList{mediaName} + originalsOf(mediaName);
    return std::none_of(ownFiles.begin(), ownFiles.end(),
                        [&](const QString& own) { return folder.sameFile(titled, own); });
}

} // namespace

QStringList sidecarNames(const QString& mediaName) {
    QStringList names = exactNames(mediaName) + exportForms(mediaName, QString());
    if (const auto copy = numberedCopy(mediaName))
        names += exportForms(copy->first, copy->second);
    if (const QString original = editedOriginal(mediaName); !original.isEmpty())
        names += sidecarNames(original);
    names.removeDuplicates();
    return names;
}

QString chooseSidecar(const QString& mediaName, const SidecarFolder& folder) {
    const QStringList exact = exactNames(mediaName);
    for (const QString& name : sidecarNames(mediaName)) {
        if (!folder.holdsFile(name))
            continue;
        if (exact.contains(name) || !titleNamesAnotherFile(mediaName, folder.titleOf(name), folder))
            return name;
    }
    return {};
}

QString sidecarPath(const QString& mediaPath) {
    const QString folder = folderOf(mediaPath);
    const QString name = chooseSidecar(fileNameOf(mediaPath), sidecarFolderOnDisk(folder));
    return name.isEmpty() ? QString() : folder + name;
}

} // namespace batch
