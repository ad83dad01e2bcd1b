// Ctrl-C (SIGINT) or a polite kill (SIGTERM) during `rovindel build`: the
// build's own unfinished folder is removed, the command says it was
// interrupted and ends with the conventional status, 128 and the signal's
// number. A build killed outright leaves its folder to the next build.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace rovindel {

class BuildInterruption {
 public:
  // Blocks both signals in the calling thread, and so in every thread it
  // starts later, and takes them in a thread of its own. Made first thing in
  // `main`, before any other thread is started.
  BuildInterruption();
  BuildInterruption(const BuildInterruption&) = delete;
  BuildInterruption& operator=(const BuildInterruption&) = delete;
  // Stops taking the signals; one that comes later stays pending and is lost
  // with the process.
  ~BuildInterruption();

  // The folder an interruption removes: the build's own, until its files
  // are in place; none when there is nothing to remove. `made` is the
  // output folder where this build made it, which goes too when that
  // leaves it empty, as it goes when the build fails.
  void Unfinished(std::optional<std::filesystem::path> folder, std::optional<std::filesystem::path> made = {});
  // The files are in place: an interruption says so and removes nothing.
  void Written();

  // While held, an interruption waits: the files are being put in place, and
  // it is to find them either all where they were or all moved.
  std::unique_lock<std::recursive_mutex> Hold();
  // The command is done: an interruption from now on is ignored.
  void Close();

 private:
  void Wait();

  std::recursive_mutex mutex_;
  std::optional<std::filesystem::path> unfinished_;
  std::optional<std::filesystem::path> made_;
  bool written_ = false;
  bool closed_ = false;
  int signals_ = -1;  // the signals as a file to read
  int stop_ = -1;     // written to end the thread
  std::thread thread_;
};

}  // namespace rovindel
