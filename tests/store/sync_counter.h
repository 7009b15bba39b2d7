/*
 * Wraps SQLite's default VFS and registers the wrapper as the new default, so that databases
 * opened without naming a VFS pass through it. Its open function gives SQLite a File whose method
 * table raises the counter on xSync and forwards every call to the real file. Make the counter
 * before opening the database and keep it until that is closed, since open files point back to it.
 */
#pragma once

#include <sqlite3.h>

namespace store_test {

/// Puts itself in front of SQLite's default file system while it lives and counts the syncs that reach the
/// disk (fsync of the database or its write-ahead log). Everything else is passed through unchanged.
class SyncCounter {
public:
    // The copy keeps the real VFS's limits and those functions that are not replaced below.
    SyncCounter() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "sync-counter";
        // SQLite allocates this many bytes per open file: the wrapper first, then room for the
        // real file. With a 24-byte File and a real size of 120, that is 144.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        // The forwarders hand over real_ and not v, because the real functions may rely on their
        // own VFS's pAppData, which the copy has overwritten.
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
            return self(v).real_->xDelete(self(v).real_, name, syncDir);
        };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return self(v).real_->xAccess(self(v).real_, name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return self(v).real_->xFullPathname(self(v).real_, name, size, out);
        };
        // The 1 makes this VFS the default one.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncCounter() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite keeps the address of vfs_, and pAppData holds this, so a copy would still point to
    // the first object.
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    int syncs() const { return syncs_; }

private:
    struct File {
        // Must stay the first member: SQLite only knows a sqlite3_file pointer, which is cast to
        // File and back.
        sqlite3_file base;
        sqlite3_file* real;
        SyncCounter* counter;
    };

    static SyncCounter& self(sqlite3_vfs* vfs) { return *static_cast<SyncCounter*>(vfs->pAppData); }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static const sqlite3_io_methods& realMethods(sqlite3_file* file) { return *real(file)->pMethods; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        // The real file starts right behind the wrapper, in the extra space asked for through
        // szOsFile.
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        wrapper->counter = &self(vfs);
        const int rc = self(vfs).real_->xOpen(self(vfs).real_, name, wrapper->real, flags, outFlags);
        // SQLite calls xClose even after a failed open if pMethods is set, so a real file without
        // methods must leave the wrapper without them too.
        wrapper->base.pMethods = wrapper->real->pMethods ? &kMethods : nullptr;
        return rc;
    }

    static const sqlite3_io_methods kMethods;

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    int syncs_ = 0;
};

// The entries are matched by position and must keep the order of sqlite3_io_methods. Version 3
// announces the shared-memory and the memory-mapping functions.
inline const sqlite3_io_methods SyncCounter::kMethods = {
    3,
    [](sqlite3_file* f) { return realMethods(f).xClose(real(f)); },
    [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
        return realMethods(f).xRead(real(f), out, n, at);
    },
    [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
        return realMethods(f).xWrite(real(f), in, n, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return realMethods(f).xTruncate(real(f), size); },
    [](sqlite3_file* f, int flags) {
        // Counted before the call, so a sync that fails counts as well.
        ++reinterpret_cast<File*>(f)->counter->syncs_;
        return realMethods(f).xSync(real(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return realMethods(f).xFileSize(real(f), size); },
    [](sqlite3_file* f, int level) { return realMethods(f).xLock(real(f), level); },
    [](sqlite3_file* f, int level) { return realMethods(f).xUnlock(real(f), level); },
    [](sqlite3_file* f, int* out) { return realMethods(f).xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return realMethods(f).xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return realMethods(f).xSectorSize(real(f)); },
    [](sqlite3_file* f) { return realMethods(f).xDeviceCharacteristics(real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return realMethods(f).xShmMap(real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return realMethods(f).xShmLock(real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { realMethods(f).xShmBarrier(real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return realMethods(f).xShmUnmap(real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return realMethods(f).xFetch(real(f), at, n, out);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* page) { return realMethods(f).xUnfetch(real(f), at, page); },
};

}  // namespace store_test
