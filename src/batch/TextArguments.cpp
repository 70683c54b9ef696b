/*
 * Turns the form's text fields and a file's own name into ExifTool assignments such as
 * "-artist=Ann", where one text goes to several tags at once. Two of the functions depend on the
 * form alone; fileNameArguments also needs the path, so its result differs from file to file.
 * Fields count only when isGiven accepts them, and their text is trimmed before it is assigned. A
 * function to which nothing applies returns an empty list.
 */
#include "batch/TextArguments.h"

#include "batch/ArgumentText.h"
#include "batch/PathParts.h"
#include "texts/CopyrightSymbols.h"

namespace batch {

namespace {

const QStringList kCaptionTags{
    QStringLiteral("-caption-abstract="),
    QStringLiteral("-description="),
    QStringLiteral("-imagedescription="),
    QStringLiteral("-title="),
    QStringLiteral("-about="),
    QStringLiteral("-xptitle="),
    QStringLiteral("-xpsubject="),
};

// The caption taken from a file name goes to the object name where the typed caption goes to "about".
const QStringList kFileNameCaptionTags{
    QStringLiteral("-caption-abstract="),
    QStringLiteral("-description="),
    QStringLiteral("-imagedescription="),
    QStringLiteral("-objectname="),
    QStringLiteral("-title="),
    QStringLiteral("-xptitle="),
    QStringLiteral("-xpsubject="),
};

const QStringList kArtistTags{
    QStringLiteral("-artist="),  QStringLiteral("-author="),    QStringLiteral("-creator="),
    QStringLiteral("-by-line="), QStringLiteral("-ownername="),
};

const QStringList kCopyrightTags{
    QStringLiteral("-copyright="),
    QStringLiteral("-copyrightnotice="),
    QStringLiteral("-rights="),
};

// Rewrites the whole arguments in place, tag name and value together.
void spellOutSymbols(QStringList& arguments) {
    for (QString& argument : arguments)
        argument = texts::writeOutCopyrightSymbols(argument);
}

} // namespace

QStringList captionArtistCopyrightArguments(const BatchForm& form) {
    QStringList arguments;
    if (isGiven(form.EditCaption))
        appendAssignments(arguments, kCaptionTags, form.EditCaption.trimmed());
    if (isGiven(form.EditArtist))
        appendAssignments(arguments, kArtistTags, form.EditArtist.trimmed());
    if (isGiven(form.EditCopyright)) {
        appendAssignments(arguments, kCopyrightTags, form.EditCopyright.trimmed());
        spellOutSymbols(arguments);
    }
    return arguments;
}

QStringList docnameAndCommentArguments(const BatchForm& form) {
    QStringList arguments;
    // With CheckBoxAutoFill ticked, fileNameArguments assigns the document name, so the typed one
    // must not be assigned as well.
    if (isGiven(form.EditDocname) && !form.CheckBoxRename && !form.CheckBoxAutoFill)
        arguments << QStringLiteral("-documentname=") + form.EditDocname.trimmed();
    if (isGiven(form.EditComment))
        appendAssignments(arguments, {QStringLiteral("-usercomment="), QStringLiteral("-xpcomment=")},
                          form.EditComment.trimmed());
    return arguments;
}

QStringList fileNameArguments(const BatchForm& form, const QString& filePath) {
    QStringList arguments;
    const QString fileName = fileNameOf(filePath).trimmed();
    if (form.CheckBoxAutoFill)
        arguments << QStringLiteral("-documentname=") + fileName;
    // The document name keeps the extension and the caption drops it: "IMG(1).jpg" gives
    // "-documentname=IMG(1).jpg" but the caption "IMG(1)".
    if (form.CheckBoxAutoFill1)
        appendAssignments(arguments, kFileNameCaptionTags, splitFileName(fileName).stem);
    return arguments;
}

} // namespace batch
