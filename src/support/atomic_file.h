// Files are written whole or not at all: the content goes to a temporary of
// the writer's own in the target's folder, which is flushed to the disk and
// then replaces the target in one rename. Every file the program writes goes
// through here.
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
  virtual int Mkdir(const char* path, mode_t mode) const;
  virtual int Rmdir(const char* path) const;
};

const FileSystemCalls& RealFileSystem();

// The file a write to `target` replaces: the target itself, or the file its
// symbolic links lead to, which a write replaces keeping the links; or a
// new file there. Only a regular file is ever replaced, and a link is never
// followed to make a file: a target that is, or whose links lead to, a
// folder, a device, a named pipe or a socket, or a link that names nothing,
// is refused with RuntimeError 75 naming it and what it is, and is left as
// it is. So is a target whose folder is missing, and a link that neither it
// nor the folder it stands in belongs to the user running: another user's
// link in another's folder is never followed.
std::filesystem::path WritableFile(const std::filesystem::path& target);

// Whether the two paths name one file, through links too; false where
// either names nothing.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// A file written in two steps: its content into a temporary of its own
// beside the file it replaces (made under a name no other writer takes,
// flushed through the descriptor that wrote it), then put in place by one
// rename, keeping the mode of the file it replaces. Until it is put in place
// the target is untouched; a staged file dropped without being put in place
// leaves nothing behind. A temporary another run left when it was killed
// (a file, or a library's folder) is removed when the next one is made. Each step throws RuntimeError 75
// naming the target and the failed step.
class StagedFile {
 public:
  // Refuses a target WritableFile refuses, before anything is made.
  explicit StagedFile(const std::filesystem::path& target, const FileSystemCalls& calls = RealFileSystem());
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // The content, the pieces `next` gives one after the other until it gives
  // none: a large file's writer may make each piece while the ones before
  // it are written. Once only.
  void Write(const std::function<std::optional<std::string_view>()>& next);
  void Write(std::string_view content);
  // The content of another file, read through the calls.
  void WriteFrom(const std::filesystem::path& source);
  // The content of a file a library writes by name: `writeFile` writes it
  // at the path it is given, in a folder of this writer's own beside the
  // target, where the library may make and replace files of its own as it
  // likes; the file is read back and the folder removed.
  void WriteBy(const std::function<void(const std::filesystem::path& file)>& writeFile);

  // The rename, then the folder flushed so that it lasts.
  void PutInPlace();
  const std::filesystem::path& Target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path file_;  // where the links of the target lead
  const FileSystemCalls& calls_;
  std::filesystem::path temporary_;
  int fd_ = -1;    // the temporary's, until its content is written
  int lock_ = -1;  // holds the temporary while it is ours
  bool written_ = false;
  bool placed_ = false;
};

// Flushes the folder's entries to the disk, so that a file just put in it,
// renamed or removed stays so. Throws RuntimeError 75 naming `target`, what
// was written there.
void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& target,
                const FileSystemCalls& calls = RealFileSystem());

// A StagedFile written and put in place at once.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         const FileSystemCalls& calls = RealFileSystem());
void WriteFileAtomically(const std::filesystem::path& target,
                         const std::function<std::optional<std::string_view>()>& next,
                         const FileSystemCalls& calls = RealFileSystem());
// The same with the content of a file a library writes by name.
void ReplaceFile(const std::filesystem::path& target,
                 const std::function<void(const std::filesystem::path& file)>& writeFile,
                 const FileSystemCalls& calls = RealFileSystem());

// A path in `folder` that no file takes yet, for a new file the designer did
// not name: "<stem><extension>", else "<stem> (2)<extension>" and on.
std::filesystem::path UnusedFilePath(const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& extension);

}  // namespace rovindel
