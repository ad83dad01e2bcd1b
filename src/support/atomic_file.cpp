#include "support/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace fs = std::filesystem;

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) const { return ::open(path, flags, mode); }
ssize_t FileSystemCalls::Read(int fd, void* data, size_t size) const { return ::read(fd, data, size); }
ssize_t FileSystemCalls::Write(int fd, const void* data, size_t size) const { return ::write(fd, data, size); }
int FileSystemCalls::Fchmod(int fd, mode_t mode) const { return ::fchmod(fd, mode); }
int FileSystemCalls::Fsync(int fd) const { return ::fsync(fd); }
int FileSystemCalls::Close(int fd) const { return ::close(fd); }
int FileSystemCalls::Rename(const char* from, const char* to) const { return ::rename(from, to); }
int FileSystemCalls::Unlink(const char* path) const { return ::unlink(path); }
int FileSystemCalls::Symlink(const char* target, const char* link) const { return ::symlink(target, link); }

const FileSystemCalls& RealFileSystem() {
  static const FileSystemCalls real;
  return real;
}

namespace {

// How much of a file's text goes out in one write, and how much is
// written before the disk is asked to begin taking it (bytes).
constexpr size_t kWriteBuffer = size_t{1} << 17;
constexpr off_t kSendAhead = off_t{1} << 20;

// Symbolic links are followed to the file they name, so replacing the file
// keeps the link.
constexpr int kMostLinks = 40;

[[noreturn]] void Failed(const fs::path& target, const std::string& step, int error) {
  throw RuntimeError(err::PathFileAccess,
                     "Cannot write " + target.string() + ": " + step + " failed: " + std::generic_category().message(error));
}

fs::path FollowLinks(fs::path path) {
  for (int hops = 0; hops < kMostLinks; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) Failed(path, "reading the link", ec.value());
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  Failed(path, "following the links", ELOOP);
}

// Calls `call` again while a signal interrupts it.
template <typename Call>
auto Retrying(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

}  // namespace

void SyncFolder(const fs::path& folder, const fs::path& target, const FileSystemCalls& calls) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = Retrying([&] { return calls.Open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
  if (fd < 0) Failed(target, "opening its folder", errno);
  const bool synced = Retrying([&] { return calls.Fsync(fd); }) == 0;
  const int syncError = errno;
  calls.Close(fd);
  if (!synced) Failed(target, "flushing its folder", syncError);
}

void ReplaceFile(const fs::path& target, const std::function<void(const fs::path& temporary)>& writeTemporary,
                 const FileSystemCalls& calls) {
  const fs::path file = FollowLinks(target);
  fs::path temporary = file;
  temporary += ".tmp";
  // The folder must be there: the writer is not to find out in its own
  // words.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  const fs::file_status there = fs::status(folder, ec);
  if (!fs::exists(there)) Failed(target, "finding its folder " + folder.string(), ec ? ec.value() : ENOENT);
  if (!fs::is_directory(there)) Failed(target, "finding its folder " + folder.string(), ENOTDIR);
  // A temporary of a run that was killed part-way is only in the way; where
  // there is none, what keeps the folder from being written is for the write
  // to report.
  if (calls.Unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
    const int error = errno;
    struct stat left {};
    if (::lstat(temporary.c_str(), &left) == 0)
      Failed(target, "removing " + temporary.string() + ", left by an earlier write,", error);
  }
  ScopeGuard removeTemporary([&] { calls.Unlink(temporary.c_str()); });

  writeTemporary(temporary);

  struct stat existing {};
  const bool replacing = ::stat(file.c_str(), &existing) == 0;
  const int fd = Retrying([&] { return calls.Open(temporary.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0); });
  if (fd < 0) Failed(target, "opening the temporary", errno);
  {
    ScopeGuard closeOnError([&] { calls.Close(fd); });
    if (replacing && Retrying([&] { return calls.Fchmod(fd, existing.st_mode & 07777); }) != 0)
      Failed(target, "keeping its mode", errno);
    if (Retrying([&] { return calls.Fsync(fd); }) != 0) Failed(target, "flushing", errno);
    closeOnError.dismiss();
  }
  // A file system may report a failed write only when the file is closed.
  if (calls.Close(fd) != 0) Failed(target, "closing", errno);
  if (Retrying([&] { return calls.Rename(temporary.c_str(), file.c_str()); }) != 0) Failed(target, "renaming", errno);
  removeTemporary.dismiss();
  // The folder's entry of the renamed file is made durable too.
  SyncFolder(file.parent_path(), target, calls);
}

void WriteFileAtomically(const fs::path& target, std::string_view content, const FileSystemCalls& calls) {
  bool given = false;
  WriteFileAtomically(
      target,
      [&]() -> std::optional<std::string_view> {
        if (given) return std::nullopt;
        given = true;
        return content;
      },
      calls);
}

void WriteFileAtomically(const fs::path& target, const std::function<std::optional<std::string_view>()>& next,
                         const FileSystemCalls& calls) {
  ReplaceFile(
      target,
      [&](const fs::path& temporary) {
        const int fd = Retrying([&] {
          return calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        });
        if (fd < 0) Failed(target, "creating the temporary", errno);
        ScopeGuard closeOnError([&] { calls.Close(fd); });
        // The text goes out through one buffer the writes reuse. A large
        // file comes in pieces, each made in memory of its own, and on the
        // virtual machines builds are timed on the kernel reads a page it
        // has not read before several times slower than one it has: an
        // 8 MB STEP file took 17 ms written from its pieces, 3 ms copied
        // through this buffer.
        const auto buffer = std::make_unique_for_overwrite<char[]>(kWriteBuffer);
        size_t held = 0;
        off_t written = 0, sent = 0;
        auto flush = [&] {
          for (size_t done = 0; done < held;) {
            const ssize_t n = Retrying([&] { return calls.Write(fd, buffer.get() + done, held - done); });
            if (n <= 0) Failed(target, "writing", n < 0 ? errno : ENOSPC);
            done += static_cast<size_t>(n);
          }
          written += static_cast<off_t>(held);
          held = 0;
          // What is written goes on to the disk while the rest is written,
          // so the flush before the rename waits for less of a large file
          // (8 MB: 9 ms to 7). Only a hint: the flush reports what failed.
          if (written - sent >= kSendAhead) {
            ::sync_file_range(fd, sent, written - sent, SYNC_FILE_RANGE_WRITE);
            sent = written;
          }
        };
        while (const std::optional<std::string_view> piece = next())
          for (size_t taken = 0; taken < piece->size();) {
            const size_t k = std::min(piece->size() - taken, kWriteBuffer - held);
            std::memcpy(buffer.get() + held, piece->data() + taken, k);
            held += k;
            taken += k;
            if (held == kWriteBuffer) flush();
          }
        flush();
        closeOnError.dismiss();
        if (calls.Close(fd) != 0) Failed(target, "closing", errno);
      },
      calls);
}

std::filesystem::path UnusedFilePath(const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& extension) {
  std::filesystem::path path = folder / (stem + extension);
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (stem + " (" + std::to_string(n) + ")" + extension);
  return path;
}

}  // namespace rovindel
