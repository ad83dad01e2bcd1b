// Files are written whole or not at all: the content goes to a temporary in
// the target's folder, which is flushed to the disk and then replaces the
// target in one rename. Every file the program writes goes through here.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rovindel {

// The system calls the writer makes, each as the C library gives it (-1
// with errno on failure). The program uses the real ones; a test can hand
// the writer its own to make any step fail.
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode) const;
  virtual ssize_t Read(int fd, void* data, size_t size) const;
  virtual ssize_t Write(int fd, const void* data, size_t size) const;
  virtual int Fchmod(int fd, mode_t mode) const;
  virtual int Fsync(int fd) const;
  virtual int Close(int fd) const;
  virtual int Rename(const char* from, const char* to) const;
  virtual int Unlink(const char* path) const;
  virtual int Symlink(const char* target, const char* link) const;
};

const FileSystemCalls& RealFileSystem();

// Writes the file through `writeTemporary`, which makes the whole content
// at the path it is given (for a library that writes files by name), then
// puts it in place of the target. The folder must exist. The target keeps
// its mode; a symbolic
// link stays and the file it points at is replaced. A temporary left by a
// run that was killed is removed first. Throws RuntimeError 75 naming the
// file and the failed step; the previous file is then untouched and no
// temporary is left behind. An exception of `writeTemporary` passes through
// with the same guarantee.
void ReplaceFile(const std::filesystem::path& target,
                 const std::function<void(const std::filesystem::path& temporary)>& writeTemporary,
                 const FileSystemCalls& calls = RealFileSystem());

// Flushes the folder's entries to the disk, so that a file just put in it,
// renamed or removed stays so. Throws RuntimeError 75 naming `target`, what
// was written there.
void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& target,
                const FileSystemCalls& calls = RealFileSystem());

// ReplaceFile with the content given.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const FileSystemCalls& calls = RealFileSystem());
// ReplaceFile with the pieces `next` gives one after the other, until it
// gives none: a large file's writer may make each piece while the ones
// before it are written.
void WriteFileAtomically(const std::filesystem::path& target,
                         const std::function<std::optional<std::string_view>()>& next,
                         const FileSystemCalls& calls = RealFileSystem());

// A path in `folder` that no file takes yet, for a new file the designer did
// not name: "<stem><extension>", else "<stem> (2)<extension>" and on.
std::filesystem::path UnusedFilePath(const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& extension);

}  // namespace rovindel
