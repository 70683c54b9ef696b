#pragma once

#include <QString>

// A file system of 64 KiB of its own, mounted on a folder, that a test can fill to the last byte.
// Mounting needs the right to mount; without it mounted() is false.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const QString& folder);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString filler() const { return m_folder + QStringLiteral("/filler"); }

    // Takes every free byte with the file filler().
    void fill() const;
    void makeRoom() const;

  private:
    QString m_folder;
    bool m_mounted;
};
