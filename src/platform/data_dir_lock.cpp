/*
 * Takes the lock without waiting and ties it to one open descriptor, so closing that descriptor
 * gives the lock up.
 */
#include "platform/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pawtel {

DataDirLock::~DataDirLock() {
    Release();
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& lockFile, std::string& error) {
    // flock treats a second open of the file as a rival even within one process, so a lock already
    // held here would block its own renewal.
    Release();
    // Close-on-exec: a child program must not inherit the lock and keep it after we quit.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            return Result::HeldElsewhere;
        }
        error = std::strerror(lockError);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Acquired;
}

void DataDirLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace pawtel
