#include "platform/SharedLogFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Runs a system call again while a signal interrupts it.
template <class Call> auto uninterrupted(Call call) {
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

bool failed(QString* error) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Takes the room for the bytes at the file's end; a file system that cannot do that in advance
// gets the bytes all the same.
bool reserve(int descriptor, qsizetype size) {
    struct stat status {};
    if (size == 0 || ::fstat(descriptor, &status) != 0)
        return true;
    const int result =
        uninterrupted([&] { return ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, status.st_size, size); });
    return result == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
}

} // namespace

SharedLogFile::~SharedLogFile() {
    close();
}

bool SharedLogFile::open(const QString& path, QString* error) {
    close();
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = uninterrupted(
        [&] { return ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666); });
    if (descriptor < 0)
        return failed(error);
    // Alone with the file, the writer empties it under the exclusive lock and then shares it. A writer
    // that opens it meanwhile waits for the shared lock before it writes anything, so the emptying
    // takes nothing of it. Where the file system has no locks, every writer counts as alone.
    const bool alone =
        uninterrupted([&] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }) == 0 || errno != EWOULDBLOCK;
    if (alone && uninterrupted([&] { return ::ftruncate(descriptor, 0); }) != 0) {
        const bool result = failed(error);
        ::close(descriptor);
        return result;
    }
    uninterrupted([&] { return ::flock(descriptor, LOCK_SH); });
    m_descriptor = descriptor;
    m_joinedAnother = !alone;
    return true;
}

bool SharedLogFile::append(const QByteArray& bytes, QString* error) {
    if (m_descriptor < 0) {
        errno = EBADF;
        return failed(error);
    }
    if (!reserve(m_descriptor, bytes.size()))
        return failed(error);
    // One write takes a piece of a log whole; the loop only serves a system that takes less.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = uninterrupted([&] {
            return ::write(m_descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        });
        if (result < 0)
            return failed(error);
        written += result;
    }
    return true;
}

void SharedLogFile::close() {
    if (m_descriptor >= 0)
        ::close(m_descriptor); // gives up the lock
    m_descriptor = -1;
}

} // namespace platform
