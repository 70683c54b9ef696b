#pragma once

#include <QString>

// The temporary thumbnails a preview has tools write: "kst-", a new UUID in 32 upper-case hexadecimal
// digits and an extension, directly in the temporary folder (which ends with "/").
namespace tempthumbnail {

// A new name in the folder; empty when the folder is not an absolute path, so that nothing is ever
// written relative to the working folder.
QString newPath(const QString& folder, const QString& extension);

} // namespace tempthumbnail

// A file made for one preview: deleted, when it exists, as soon as the preview is done with it or
// the preview ends early.
class OwnedThumbnailFile {
  public:
    OwnedThumbnailFile() = default;
    ~OwnedThumbnailFile() { remove(); }
    OwnedThumbnailFile(const OwnedThumbnailFile&) = delete;
    OwnedThumbnailFile& operator=(const OwnedThumbnailFile&) = delete;
    OwnedThumbnailFile(OwnedThumbnailFile&& other) noexcept;
    OwnedThumbnailFile& operator=(OwnedThumbnailFile&& other) noexcept;

    void set(const QString& path) { m_path = path; }
    QString path() const { return m_path; }
    bool isSet() const { return !m_path.isEmpty(); }
    // Deletes the file when it exists; one that cannot be deleted stays where it is.
    void remove();

  private:
    QString m_path;
};
