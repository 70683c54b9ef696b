/*
 * Mounts a tmpfs on the folder for the object's lifetime and fills it with one file that can be
 * removed again.
 */
#include "support/SmallFileSystem.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/mount.h>

SmallFileSystem::SmallFileSystem(const QString& folder)
    : m_folder(folder), m_mounted(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                                          MS_NOSUID | MS_NODEV, "size=64k") == 0) {}

SmallFileSystem::~SmallFileSystem() {
    // A detached mount leaves the folder at once, even while files on it are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallFileSystem::fill() const {
    QFile file(filler());
    // Unbuffered, so a full disk shows in the write() that meets it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (file.write(block) == block.size()) {
    }
    ASSERT_NE(file.error(), QFileDevice::NoError);
}

void SmallFileSystem::makeRoom() const {
    ASSERT_TRUE(QFile::remove(filler()));
}
