#pragma once

#include "batch/BatchForm.h"

#include <QStringList>

namespace batch {

// Caption, artist and copyright assignments; with a copyright given, the copyright, registered and
// trademark symbols in all three are spelled out.
QStringList captionArtistCopyrightArguments(const BatchForm& form);

// Document name (only while neither Rename nor the document-name Auto-fill is ticked) and comment.
QStringList docnameAndCommentArguments(const BatchForm& form);

// The document name and caption that the Auto-fill boxes take from the file's own name.
QStringList fileNameArguments(const BatchForm& form, const QString& filePath);

} // namespace batch
