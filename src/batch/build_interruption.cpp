#include "batch/build_interruption.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace rovindel {

namespace fs = std::filesystem;

namespace {

sigset_t InterruptingSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// The build goes on writing while the folder is removed: moved aside first,
// it is out of the build's reach, and a file the build was creating in it
// just then is taken on a second pass. Whatever stays is a folder of a dead
// build, which the next build removes.
void RemoveUnfinished(const fs::path& folder) {
  fs::path aside = folder;
  aside += "-interrupted";
  std::error_code ec;
  fs::rename(folder, aside, ec);
  const fs::path& gone = ec ? folder : aside;
  constexpr int kPasses = 5;
  for (int pass = 0; pass < kPasses; ++pass) {
    fs::remove_all(gone, ec);
    if (!ec) return;
  }
}

}  // namespace

// Each call that makes a temporary, renames one into place or removes one is
// made with the interruption's lock held, so that an interruption finds
// every temporary either made and kept here, or gone.
// How many times an interruption empties a library's folder that is being
// written into.
constexpr int kFolderRemovalAttempts = 100;

class BuildInterruption::TrackingCalls : public FileSystemCalls {
 public:
  TrackingCalls(const FileSystemCalls& calls, std::recursive_mutex& mutex) : calls_(calls), mutex_(mutex) {}

  int Open(const char* path, int flags, mode_t mode) const override {
    const std::lock_guard lock(mutex_);
    const int fd = calls_.Open(path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) files_.insert(path);
    return fd;
  }
  ssize_t Read(int fd, void* data, size_t size) const override { return calls_.Read(fd, data, size); }
  ssize_t Write(int fd, const void* data, size_t size) const override { return calls_.Write(fd, data, size); }
  int Fchmod(int fd, mode_t mode) const override { return calls_.Fchmod(fd, mode); }
  int Fsync(int fd) const override { return calls_.Fsync(fd); }
  int Close(int fd) const override { return calls_.Close(fd); }
  int Rename(const char* from, const char* to) const override {
    const std::lock_guard lock(mutex_);
    const int result = calls_.Rename(from, to);
    if (result == 0) files_.erase(from);
    return result;
  }
  int Unlink(const char* path) const override {
    const std::lock_guard lock(mutex_);
    const int result = calls_.Unlink(path);
    files_.erase(path);
    return result;
  }
  int Symlink(const char* target, const char* link) const override { return calls_.Symlink(target, link); }
  int Mkdir(const char* path, mode_t mode) const override {
    const std::lock_guard lock(mutex_);
    const int result = calls_.Mkdir(path, mode);
    if (result == 0) folders_.insert(path);
    return result;
  }
  int Rmdir(const char* path) const override {
    const std::lock_guard lock(mutex_);
    const int result = calls_.Rmdir(path);
    folders_.erase(path);
    return result;
  }

  // Called with the lock held.
  void RemoveAll() const {
    for (const fs::path& file : files_) ::unlink(file.c_str());
    // A library may still be writing into its folder from the command's own
    // thread: what it adds while the folder is emptied is emptied again.
    for (const fs::path& folder : folders_)
      for (int attempt = 0; attempt < kFolderRemovalAttempts; ++attempt) {
        std::error_code ec;
        if (fs::remove_all(folder, ec) != static_cast<std::uintmax_t>(-1) && !ec) break;
      }
  }

 private:
  const FileSystemCalls& calls_;
  std::recursive_mutex& mutex_;
  mutable std::set<fs::path> files_;
  mutable std::set<fs::path> folders_;
};

BuildInterruption::BuildInterruption(std::string written) : writtenWords_(std::move(written)) {
  const sigset_t set = InterruptingSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signals_ = ::signalfd(-1, &set, SFD_CLOEXEC);
  stop_ = ::eventfd(0, EFD_CLOEXEC);
  if (signals_ < 0 || stop_ < 0)
    throw std::system_error(errno, std::generic_category(), "cannot take the interrupting signals");
  thread_ = std::thread([this] { Wait(); });
}

BuildInterruption::~BuildInterruption() {
  Close();
  const uint64_t one = 1;
  while (::write(stop_, &one, sizeof one) < 0 && errno == EINTR) {
  }
  thread_.join();
  ::close(signals_);
  ::close(stop_);
}

void BuildInterruption::Unfinished(std::optional<fs::path> folder, std::optional<fs::path> made) {
  const std::lock_guard lock(mutex_);
  unfinished_ = std::move(folder);
  made_ = std::move(made);
}

void BuildInterruption::Written() {
  const std::lock_guard lock(mutex_);
  unfinished_.reset();
  made_.reset();
  written_ = true;
}

std::unique_lock<std::recursive_mutex> BuildInterruption::Hold() { return std::unique_lock(mutex_); }

const FileSystemCalls& BuildInterruption::Tracking(const FileSystemCalls& calls) {
  const std::lock_guard lock(mutex_);
  tracking_ = std::make_unique<TrackingCalls>(calls, mutex_);
  return *tracking_;
}

void BuildInterruption::Close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
}

void BuildInterruption::Wait() {
  pollfd watched[] = {{signals_, POLLIN, 0}, {stop_, POLLIN, 0}};
  for (;;) {
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    signalfd_siginfo info{};
    if (::read(signals_, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) continue;
    const int signal = static_cast<int>(info.ssi_signo);
    // Waits out the files being put in place.
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    // The build's own complaints about its folder going away are not the
    // reason it ends.
    const int err = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    if (tracking_) tracking_->RemoveAll();
    if (unfinished_) RemoveUnfinished(*unfinished_);
    // Only an empty folder is removed.
    std::error_code ec;
    if (made_) fs::remove(*made_, ec);
    WriteAll(err, std::string("rovindel: interrupted (") + SignalName(signal) + ")" +
                      (written_ ? " after " + writtenWords_ + " written\n" : "; " + writtenWords_ + " not written\n"));
    ::_exit(128 + signal);
  }
}

}  // namespace rovindel
