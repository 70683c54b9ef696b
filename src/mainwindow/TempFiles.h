#pragma once

#include <QString>

// The thumbnails that previews write into the documents folder and delete again after use. The ones
// a preview left behind are removed when the main window closes; no other file is ever touched.
namespace tempfiles {

// Whether a file name has the form of such a thumbnail: "kst-", a UUID (36 characters with hyphens,
// or 32 hexadecimal digits) and ".jpg" or ".tiff", and nothing else.
bool isLeftoverName(const QString& fileName);

// Deletes the files directly in the folder whose names have that form; sub-folders are not searched
// and a file that cannot be deleted is left. An empty folder path deletes nothing. Returns how many
// files were deleted.
int removeLeftovers(const QString& folder);

} // namespace tempfiles
