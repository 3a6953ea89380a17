#pragma once

#include <filesystem>
#include <string>

namespace pawtel {

// An exclusive advisory lock on a file in the data directory, held for the life of the object.
// Two copies of the game writing the same store would each commit from a stale in-memory map
// and undo the other's progress; the second copy must see the lock and stop instead. The
// kernel drops the lock when the process dies, however it dies, so a crash never leaves a
// stale lock behind.
class DataDirLock {
  public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Creates the lock file when missing; on Failed, error says why.
    Result Acquire(const std::filesystem::path& lockFile, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace pawtel
