// The real system calls with one step made to fail, as a full disk, a
// failing device or a folder gone would make it fail; file modes stop
// nothing when the tests run as root.
#pragma once

#include <cerrno>

#include "support/atomic_file.h"

namespace rovindel::testing {

enum class FailingStep { None, Open, Read, Write, Fsync, Close, Rename, Fchmod };

class FailingFileSystem : public FileSystemCalls {
 public:
  explicit FailingFileSystem(FailingStep step, int error = EIO) : step_(step), error_(error) {}

  int Open(const char* path, int flags, mode_t mode) const override {
    return Fails(FailingStep::Open) ? -1 : FileSystemCalls::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* data, size_t size) const override {
    return Fails(FailingStep::Read) ? -1 : FileSystemCalls::Read(fd, data, size);
  }
  ssize_t Write(int fd, const void* data, size_t size) const override {
    return Fails(FailingStep::Write) ? -1 : FileSystemCalls::Write(fd, data, size);
  }
  int Fchmod(int fd, mode_t mode) const override {
    return Fails(FailingStep::Fchmod) ? -1 : FileSystemCalls::Fchmod(fd, mode);
  }
  int Fsync(int fd) const override { return Fails(FailingStep::Fsync) ? -1 : FileSystemCalls::Fsync(fd); }
  // A close that fails still releases the descriptor, as close(2) does.
  int Close(int fd) const override {
    const int result = FileSystemCalls::Close(fd);
    return Fails(FailingStep::Close) ? -1 : result;
  }
  int Rename(const char* from, const char* to) const override {
    return Fails(FailingStep::Rename) ? -1 : FileSystemCalls::Rename(from, to);
  }

 private:
  bool Fails(FailingStep step) const {
    if (step != step_) return false;
    errno = error_;
    return true;
  }
  FailingStep step_;
  int error_;
};

// The real system calls, counted: how often files were put in place and
// flushed.
class CountingFileSystem : public FileSystemCalls {
 public:
  int Fsync(int fd) const override {
    ++fsyncs;
    return FileSystemCalls::Fsync(fd);
  }
  int Rename(const char* from, const char* to) const override {
    ++renames;
    return FileSystemCalls::Rename(from, to);
  }

  mutable int fsyncs = 0;
  mutable int renames = 0;
};

}  // namespace rovindel::testing
