/*
 * Slips a counting layer between SQLite and its default file system. The constructor registers a
 * copy of the default VFS with only xOpen replaced; each file opened through it gets a method
 * table that forwards to the real file, after asking fails() for the kinds of call that can be
 * made to fail. SQLite's callbacks are plain functions, so the counter and the real VFS are static
 * and only one instance may live at a time. Databases opened under it must be closed before it is
 * destroyed.
 */
#pragma once

// An SQLite file layer for tests that passes every call to the system's own and makes one kind
// of call (open, write or sync) fail from its Nth use on, as a full disk or a failing card does,
// or at its Nth use alone, as a passing fault does. Installed as SQLite's default for its lifetime.
#include <sqlite3.h>

#include <cstring>

namespace blz {

class FaultyFiles {
 public:
  enum class Call { Open, Write, Sync };
  enum class Span { FromThenOn, Once };

  FaultyFiles(Call call, int failFrom, Span span = Span::FromThenOn) {
    state() = {call, failFrom, span, 0, false};
    real() = sqlite3_vfs_find(nullptr);
    // The copy keeps the real VFS's other callbacks and its private data, so deleting files,
    // locating paths and the like work as before.
    vfs_ = *real();
    vfs_.zName = "blz-faulty";
    // SQLite allocates this many bytes for each file it opens, so the size must cover our header
    // and the real file behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
    vfs_.xOpen = &open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyFiles() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the real VFS again, with 1, makes it the default once more.
    sqlite3_vfs_register(real(), 1);
  }
  // SQLite holds the address of vfs_ while it is registered, so the object must stay where it is.
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;

  // Whether any call failed.
  bool hit() const { return state().hit; }

 private:
  struct State {
    Call call;
    int failFrom;
    Span span;
    int count;
    bool hit;
  };
  // The wrapped file: our header, then the real file's own bytes.
  struct File {
    sqlite3_file base;
    // The address just past this header, where the real file's own structure begins.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static State& state() {
    static State s{};
    return s;
  }
  static sqlite3_vfs*& real() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
  }
  // Counts from 1. With failFrom 3, uses 1 and 2 pass; from then on each use fails, or with
  // Span::Once just use 3. The kind is tested before the count is raised, so calls of other kinds
  // do not advance it.
  static bool fails(Call call) {
    State& s = state();
    if (s.call != call || ++s.count < s.failFrom) return false;
    if (s.span == Span::Once && s.count > s.failFrom) return false;
    s.hit = true;
    return true;
  }
  static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner(); }

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    // Leaves pMethods null until the real open succeeds; SQLite takes a null there to mean that
    // there is nothing to close.
    std::memset(f, 0, sizeof(File));
    if (fails(Call::Open)) return SQLITE_CANTOPEN;
    const int rc = real()->xOpen(real(), name, inner(f), flags, out);
    if (rc == SQLITE_OK && inner(f)->pMethods) f->pMethods = &methods();
    return rc;
  }

  static const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods m = [] {
      sqlite3_io_methods wrapped{};
      // Version 3 tells SQLite that the shared-memory calls, which its write-ahead log uses, and
      // the mapping calls are filled in.
      wrapped.iVersion = 3;
      wrapped.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
      wrapped.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
        return inner(f)->pMethods->xRead(inner(f), b, n, at);
      };
      wrapped.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        // Nothing is passed on, so a failed write leaves the real file as it was.
        if (fails(Call::Write)) return SQLITE_FULL;
        return inner(f)->pMethods->xWrite(inner(f), b, n, at);
      };
      wrapped.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        return inner(f)->pMethods->xTruncate(inner(f), size);
      };
      wrapped.xSync = [](sqlite3_file* f, int flags) {
        // Earlier writes have already gone to the real file, so data whose sync fails may still be
        // found there later.
        if (fails(Call::Sync)) return SQLITE_IOERR_FSYNC;
        return inner(f)->pMethods->xSync(inner(f), flags);
      };
      wrapped.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return inner(f)->pMethods->xFileSize(inner(f), size);
      };
      wrapped.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
      wrapped.xUnlock = [](sqlite3_file* f, int l) {
        return inner(f)->pMethods->xUnlock(inner(f), l);
      };
      wrapped.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
      };
      wrapped.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return inner(f)->pMethods->xFileControl(inner(f), op, arg);
      };
      wrapped.xSectorSize = [](sqlite3_file* f) {
        return inner(f)->pMethods->xSectorSize(inner(f));
      };
      wrapped.xDeviceCharacteristics = [](sqlite3_file* f) {
        return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
      };
      // SQLite changes the mapped index directly in memory, past xWrite, so those changes are not
      // counted as writes.
      wrapped.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
        return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, p);
      };
      wrapped.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
      };
      wrapped.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
      wrapped.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
        return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
      };
      wrapped.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
        return inner(f)->pMethods->xFetch(inner(f), at, n, p);
      };
      wrapped.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
        return inner(f)->pMethods->xUnfetch(inner(f), at, p);
      };
      return wrapped;
    }();
    return m;
  }

  sqlite3_vfs vfs_{};
};

}  // namespace blz
