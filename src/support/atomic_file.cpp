#include "support/atomic_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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
int FileSystemCalls::Mkdir(const char* path, mode_t mode) const { return ::mkdir(path, mode); }
int FileSystemCalls::Rmdir(const char* path) const { return ::rmdir(path); }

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

// A temporary is named after its target, with a prefix no designer's file
// takes and letters of its own: ".rovindel-tmp-Ab3xYz-gear.step.tmp".
constexpr std::string_view kTemporaryPrefix = ".rovindel-tmp-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kTemporaryLetters = 6;
constexpr int kTemporaryAttempts = 100;
// Room for a user's entry of the password database.
constexpr size_t kOwnerNameBuffer = 16384;

[[noreturn]] void Failed(const fs::path& target, const std::string& step, int error) {
  throw RuntimeError(err::PathFileAccess,
                     "Cannot write " + target.string() + ": " + step + " failed: " + std::generic_category().message(error));
}

[[noreturn]] void Refused(const fs::path& target, const std::string& what) {
  throw RuntimeError(err::PathFileAccess, "Cannot write " + target.string() + ": " + what +
                                              "; only a regular file is replaced, and it is left as it is.");
}

// Calls `call` again while a signal interrupts it.
template <typename Call>
auto Retrying(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

std::string KindOf(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a named pipe (FIFO)";
    case fs::file_type::character: return "a character device";
    case fs::file_type::block: return "a block device";
    case fs::file_type::socket: return "a socket";
    default: return "not a regular file";
  }
}

fs::path FolderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

std::string RandomLetters() {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 pick{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
  std::string letters;
  for (int i = 0; i < kTemporaryLetters; ++i) letters += kLetters[letter(pick)];
  return letters;
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const size_t head = kTemporaryPrefix.size() + kTemporaryLetters + 1;
  return entry.size() == head + name.size() + kTemporarySuffix.size() && entry.starts_with(kTemporaryPrefix) &&
         entry[head - 1] == '-' && entry.compare(head, name.size(), name) == 0 && entry.ends_with(kTemporarySuffix);
}

// Removes the temporaries of `file` that runs killed part-way left: those no
// writer holds, a file or a library's folder. Another writer's, held while
// it writes, stay; the designer's own files, whatever they are called, are
// never taken for one.
void ClearStaleTemporaries(const fs::path& file) {
  const std::string name = file.filename().string();
  std::error_code ec;
  for (auto it = fs::directory_iterator(FolderOf(file), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!IsTemporaryOf(it->path().filename().string(), name)) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat left {};
    if (::fstat(fd, &left) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (S_ISREG(left.st_mode)) {
        ::unlink(it->path().c_str());
      } else if (S_ISDIR(left.st_mode)) {
        std::error_code gone;
        fs::remove_all(it->path(), gone);
      }
    }
    ::close(fd);
  }
}

// A name for a temporary of `name`, in its folder, that no file takes yet.
fs::path TemporaryName(const fs::path& folder, const std::string& name) {
  return folder / (std::string(kTemporaryPrefix) + RandomLetters() + "-" + name + std::string(kTemporarySuffix));
}

// The folder a library writes a file in by name, of this writer's own beside
// the target: made under a temporary's name no other writer takes, held
// while it is this writer's, so that no other run clears it away for a
// stale one, and removed with whatever the library left in it.
class LibraryFolder {
 public:
  LibraryFolder(const fs::path& target, const fs::path& file, const FileSystemCalls& calls) : calls_(calls) {
    for (int tried = 0;; ++tried) {
      if (tried == kTemporaryAttempts) Failed(target, "creating the temporary folder", EEXIST);
      path_ = TemporaryName(FolderOf(file), file.filename().string());
      if (calls_.Mkdir(path_.c_str(), 0700) != 0) {
        if (errno == EEXIST) continue;
        Failed(target, "creating the temporary folder", errno);
      }
      made_ = true;
      hold_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      struct stat held {};
      if (hold_ >= 0 && Retrying([&] { return ::flock(hold_, LOCK_EX); }) == 0 && ::fstat(hold_, &held) == 0 &&
          held.st_nlink > 0)
        return;
      // Cleared in the moment before it was held: made again.
      const int error = hold_ < 0 ? errno : 0;
      Release();
      if (error != 0) Failed(target, "holding the temporary folder", error);
    }
  }
  LibraryFolder(const LibraryFolder&) = delete;
  LibraryFolder& operator=(const LibraryFolder&) = delete;
  ~LibraryFolder() { Release(); }
  const fs::path& Path() const { return path_; }

 private:
  void Release() {
    if (made_) {
      std::error_code ec;
      for (auto it = fs::directory_iterator(path_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (calls_.Unlink(it->path().c_str()) != 0) fs::remove_all(it->path(), ec);
      calls_.Rmdir(path_.c_str());
      made_ = false;
    }
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
  }

  const FileSystemCalls& calls_;
  fs::path path_;
  bool made_ = false;
  int hold_ = -1;
};

// Who owns a file, as a refusal names them.
std::string Owner(uid_t uid) {
  std::string text = "uid " + std::to_string(uid);
  std::vector<char> buffer(kOwnerNameBuffer);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
    text = std::string(found->pw_name) + " (" + text + ")";
  return text;
}

// A link is followed only where the user running owns it or the folder it
// stands in, the rule the system applies to links in shared folders that
// anyone may write in, here for every folder: one that another user left in
// a folder of another's may lead to any file the user running can write
// (a build by root into such a folder would replace one of root's).
void RefuseAnothersLink(const fs::path& target, const fs::path& link) {
  struct stat linkStat {}, folderStat {};
  if (::lstat(link.c_str(), &linkStat) != 0) return;  // gone: reading it fails next
  const uid_t me = ::geteuid();
  if (linkStat.st_uid == me) return;
  const fs::path folder = FolderOf(link);
  if (::stat(folder.c_str(), &folderStat) == 0 && folderStat.st_uid == me) return;
  throw RuntimeError(err::PathFileAccess,
                     "Cannot write " + target.string() + ": " + (link == target ? "it" : link.string()) +
                         " is a link of " + Owner(linkStat.st_uid) + " in the folder " + folder.string() + " of " +
                         Owner(folderStat.st_uid) +
                         "; a link is followed only where the user running owns it or its folder, and it is left "
                         "as it is.");
}

}  // namespace

fs::path WritableFile(const fs::path& target) {
  fs::path path = target;
  bool linked = false;
  for (int hops = 0;; ++hops) {
    if (hops == kMostLinks) Failed(target, "following the links", ELOOP);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::is_symlink(status)) {
      RefuseAnothersLink(target, path);
      const fs::path to = fs::read_symlink(path, ec);
      if (ec) Failed(target, "reading the link", ec.value());
      path = to.is_absolute() ? to : path.parent_path() / to;
      linked = true;
      continue;
    }
    const std::string through = linked ? "it is a link to " + path.string() + ", " : "it is ";
    if (fs::exists(status)) {
      if (!fs::is_regular_file(status)) Refused(target, through + KindOf(status));
      return path;
    }
    if (linked)
      throw RuntimeError(err::PathFileAccess, "Cannot write " + target.string() + ": it is a link to " + path.string() +
                                                  ", which names no file; a link is not followed to make one, and it "
                                                  "is left as it is.");
    break;
  }
  // A new file: its folder must be there, and the writer is not to find out
  // in its own words.
  const fs::path folder = FolderOf(path);
  std::error_code ec;
  const fs::file_status there = fs::status(folder, ec);
  if (!fs::exists(there)) Failed(target, "finding its folder " + folder.string(), ec ? ec.value() : ENOENT);
  if (!fs::is_directory(there)) Failed(target, "finding its folder " + folder.string(), ENOTDIR);
  return path;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

StagedFile::StagedFile(const fs::path& target, const FileSystemCalls& calls)
    : target_(target), file_(WritableFile(target)), calls_(calls) {
  ClearStaleTemporaries(file_);
  const std::string name = file_.filename().string();
  for (int tried = 0;; ++tried) {
    if (tried == kTemporaryAttempts) Failed(target_, "creating the temporary", EEXIST);
    temporary_ = TemporaryName(FolderOf(file_), name);
    fd_ = Retrying([&] {
      return calls_.Open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    });
    if (fd_ < 0 && errno == EEXIST) continue;
    if (fd_ < 0) Failed(target_, "creating the temporary", errno);
    // The temporary is held while it is this writer's, so that no other run
    // clears it away for a stale one; the hold lasts past the close of the
    // descriptor that writes it. One cleared in the moment before it was
    // held is made again.
    lock_ = ::dup(fd_);
    struct stat held {};
    if (lock_ >= 0 && Retrying([&] { return ::flock(lock_, LOCK_EX); }) == 0 && ::fstat(lock_, &held) == 0 &&
        held.st_nlink > 0)
      return;
    const int error = lock_ < 0 ? errno : 0;
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    calls_.Close(fd_);
    fd_ = -1;
    if (error != 0) Failed(target_, "holding the temporary", error);
  }
}

StagedFile::~StagedFile() {
  if (fd_ >= 0) calls_.Close(fd_);
  if (!placed_) calls_.Unlink(temporary_.c_str());
  if (lock_ >= 0) ::close(lock_);
}

void StagedFile::Write(const std::function<std::optional<std::string_view>()>& next) {
  if (fd_ < 0) Failed(target_, "writing", EBADF);
  const int fd = std::exchange(fd_, -1);
  ScopeGuard closeOnError([&] { calls_.Close(fd); });
  // The text goes out through one buffer the writes reuse. A large file
  // comes in pieces, each made in memory of its own, and on the virtual
  // machines builds are timed on the kernel reads a page it has not read
  // before several times slower than one it has: an 8 MB STEP file took
  // 17 ms written from its pieces, 3 ms copied through this buffer.
  const auto buffer = std::make_unique_for_overwrite<char[]>(kWriteBuffer);
  size_t held = 0;
  off_t written = 0, sent = 0;
  auto flush = [&] {
    for (size_t done = 0; done < held;) {
      const ssize_t n = Retrying([&] { return calls_.Write(fd, buffer.get() + done, held - done); });
      if (n <= 0) Failed(target_, "writing", n < 0 ? errno : ENOSPC);
      done += static_cast<size_t>(n);
    }
    written += static_cast<off_t>(held);
    held = 0;
    // What is written goes on to the disk while the rest is written, so
    // the flush before the rename waits for less of a large file (8 MB:
    // 9 ms to 7). Only a hint: the flush reports what failed.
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
  // The file keeps the mode of the one it replaces.
  struct stat existing {};
  if (::stat(file_.c_str(), &existing) == 0 &&
      Retrying([&] { return calls_.Fchmod(fd, existing.st_mode & 07777); }) != 0)
    Failed(target_, "keeping its mode", errno);
  if (Retrying([&] { return calls_.Fsync(fd); }) != 0) Failed(target_, "flushing", errno);
  closeOnError.dismiss();
  // A file system may report a failed write only when the file is closed.
  if (calls_.Close(fd) != 0) Failed(target_, "closing", errno);
  written_ = true;
}

void StagedFile::Write(std::string_view content) {
  bool given = false;
  Write([&]() -> std::optional<std::string_view> {
    if (given) return std::nullopt;
    given = true;
    return content;
  });
}

void StagedFile::WriteFrom(const fs::path& source) {
  const int fd = Retrying([&] { return calls_.Open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0); });
  if (fd < 0) Failed(target_, "reading " + source.string(), errno);
  ScopeGuard close([&] { calls_.Close(fd); });
  std::string buffer(kWriteBuffer, '\0');
  Write([&]() -> std::optional<std::string_view> {
    const ssize_t n = Retrying([&] { return calls_.Read(fd, buffer.data(), buffer.size()); });
    if (n < 0) Failed(target_, "reading " + source.string(), errno);
    if (n == 0) return std::nullopt;
    return std::string_view(buffer.data(), static_cast<size_t>(n));
  });
}

void StagedFile::WriteBy(const std::function<void(const fs::path& file)>& writeFile) {
  // The library may write its file anew under the name and its own
  // temporaries beside it (a zip library renames a new archive over the
  // old): all of it in a folder of this writer's own, whose file is copied
  // through this writer's descriptor.
  const LibraryFolder library(target_, file_, calls_);
  const fs::path written = library.Path() / file_.filename();
  writeFile(written);
  WriteFrom(written);
}

void StagedFile::PutInPlace() {
  if (!written_) Write(std::string_view());
  // What the target is may have changed since the file was staged: it is
  // looked at again just before it is replaced.
  if (WritableFile(target_) != file_)
    throw RuntimeError(err::PathFileAccess, "Cannot write " + target_.string() +
                                                ": its links changed while it was written; it is left as it is.");
  if (Retrying([&] { return calls_.Rename(temporary_.c_str(), file_.c_str()); }) != 0) Failed(target_, "renaming", errno);
  placed_ = true;
  // The folder's entry of the renamed file is made durable too.
  SyncFolder(file_.parent_path(), target_, calls_);
}

void SyncFolder(const fs::path& folder, const fs::path& target, const FileSystemCalls& calls) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = Retrying([&] { return calls.Open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
  if (fd < 0) Failed(target, "opening its folder", errno);
  const bool synced = Retrying([&] { return calls.Fsync(fd); }) == 0;
  const int syncError = errno;
  calls.Close(fd);
  if (!synced) Failed(target, "flushing its folder", syncError);
}

void WriteFileAtomically(const fs::path& target, std::string_view content, const FileSystemCalls& calls) {
  StagedFile file(target, calls);
  file.Write(content);
  file.PutInPlace();
}

void WriteFileAtomically(const fs::path& target, const std::function<std::optional<std::string_view>()>& next,
                         const FileSystemCalls& calls) {
  StagedFile file(target, calls);
  file.Write(next);
  file.PutInPlace();
}

void ReplaceFile(const fs::path& target, const std::function<void(const fs::path& file)>& writeFile,
                 const FileSystemCalls& calls) {
  StagedFile file(target, calls);
  file.WriteBy(writeFile);
  file.PutInPlace();
}

std::filesystem::path UnusedFilePath(const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& extension) {
  std::filesystem::path path = folder / (stem + extension);
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (stem + " (" + std::to_string(n) + ")" + extension);
  return path;
}

}  // namespace rovindel
