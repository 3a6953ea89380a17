/*
 * Puts a counting layer in front of SQLite's default VFS, able to kill the process at a chosen
 * file change. Install copies the real VFS, replaces its open and delete, and registers the copy
 * as the new default. Files opened through it carry the counting methods, which forward to the
 * real file stored behind them; the changing ones pass through CountChange first. SQLite picks the
 * VFS when a connection opens, so connections opened before the first set-up call are neither
 * counted nor killed.
 */
#include "support/sqlite_kill_point.hpp"

#include <signal.h>
#include <sqlite3.h>

namespace pawtel::testing {
namespace {

// Null until Install has run; the entry points test it so that the layer is installed only once,
// never on top of itself.
sqlite3_vfs* real = nullptr;
// SQLite keeps pointers to this table and the next, so both must outlive every connection.
sqlite3_vfs counting;
sqlite3_io_methods countingMethods;
int changesLeft = 0;
bool killing = false;
int changesCounted = 0;

// Runs before the real operation. With n = 3, changesLeft goes 2, 1, 0: two changes are passed on
// and the third never happens. SIGKILL cannot be caught, so no destructor or rollback runs either.
void CountChange() {
    ++changesCounted;
    if (killing && --changesLeft <= 0) {
        raise(SIGKILL);
    }
}

// Each open file: the counting methods in front, the real file right after it.
struct CountingFile {
    // Must stay the first member: SQLite treats the whole block as an sqlite3_file and finds the
    // method table through it.
    sqlite3_file base;
};

// Adding 1 steps over one whole CountingFile, to the place where the real VFS keeps its own file
// structure.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<CountingFile*>(file) + 1);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    CountChange();
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    CountChange();
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    CountChange();
    return Real(file)->pMethods->xSync(Real(file), flags);
}
// Not counted, like the other methods that only read, lock or ask. SQLite owns the memory of both
// parts, so nothing is freed here.
int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
// The shared-memory methods serve WAL mode; what SQLite writes through the mapping is not counted.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// The real VFS gets itself as first argument, not the copy, and builds its file in the space
// behind the counting part.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = real->xOpen(real, name, Real(file), flags, outFlags);
    // A file the real VFS did not open has no methods, so SQLite closes nothing.
    file->pMethods = Real(file)->pMethods != nullptr ? &countingMethods : nullptr;
    return result;
}

// Deleting the journal is what commits a transaction in SQLite's default journal mode, so a kill
// here leaves the journal for the next open to roll back.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    CountChange();
    return real->xDelete(real, name, syncDir);
}

void Install() {
    real = sqlite3_vfs_find(nullptr);
    // Copying takes over every entry that is not replaced below, such as random numbers, time and
    // path handling.
    counting = *real;
    counting.zName = "pawtel-kill-point";
    // SQLite allocates this many bytes for each file, so it has to cover both parts.
    counting.szOsFile = static_cast<int>(sizeof(CountingFile)) + real->szOsFile;
    counting.xOpen = Open;
    counting.xDelete = Delete;
    // Filled by position, so the order must follow sqlite3_io_methods. Version 3 is the one that
    // includes the shared-memory methods and Fetch.
    countingMethods = sqlite3_io_methods{3,
                                         Close,
                                         Read,
                                         Write,
                                         Truncate,
                                         Sync,
                                         FileSize,
                                         Lock,
                                         Unlock,
                                         CheckReservedLock,
                                         FileControl,
                                         SectorSize,
                                         DeviceCharacteristics,
                                         ShmMap,
                                         ShmLock,
                                         ShmBarrier,
                                         ShmUnmap,
                                         Fetch,
                                         Unfetch};
    // The 1 makes it the default, so code that names no VFS goes through it unchanged.
    sqlite3_vfs_register(&counting, 1);
}

}  // namespace

// Only the countdown starts afresh here; changesCounted runs on. An n of 1 or less kills at the
// very next change.
void KillAtSqliteFileChange(int n) {
    if (real == nullptr) {
        Install();
    }
    killing = true;
    changesLeft = n;
}

void CountSqliteFileChanges() {
    if (real == nullptr) {
        Install();
    }
    // Also lifts a kill point set earlier.
    killing = false;
    changesCounted = 0;
}

int SqliteFileChangesCounted() {
    return changesCounted;
}

}  // namespace pawtel::testing
