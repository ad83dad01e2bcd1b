// Ctrl-C (SIGINT) or a polite kill (SIGTERM) during `rovindel build`,
// `sheet` or `read-sheet`: the build's own unfinished folder and every
// temporary the command made is removed, the command says it was
// interrupted and ends with the conventional status, 128 and the signal's
// number. A command killed outright leaves its temporaries to the next
// writer of the folder.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/atomic_file.h"

namespace rovindel {

class BuildInterruption {
 public:
  // Blocks both signals in the calling thread, and so in every thread it
  // starts later, and takes them in a thread of its own. Made first thing in
  // `main`, before any other thread is started. `written` names what the
  // command writes, as the words after the signal say whether it was
  // ("the part's files were").
  explicit BuildInterruption(std::string written = "the part's files were");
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
  // The files are in place: an interruption says so and removes nothing
  // of them.
  void Written();

  // The calls the command writes every file through: `calls`, with each
  // temporary file or folder they make kept until it is renamed into place
  // or removed, for an interruption to remove. Lives as long as this.
  const FileSystemCalls& Tracking(const FileSystemCalls& calls);

  // While held, an interruption waits: the files are being put in place, and
  // it is to find them either all where they were or all moved.
  std::unique_lock<std::recursive_mutex> Hold();
  // The command is done: an interruption from now on is ignored.
  void Close();

 private:
  class TrackingCalls;
  void Wait();

  std::string writtenWords_;
  std::recursive_mutex mutex_;
  std::unique_ptr<TrackingCalls> tracking_;
  std::optional<std::filesystem::path> unfinished_;
  std::optional<std::filesystem::path> made_;
  bool written_ = false;
  bool closed_ = false;
  int signals_ = -1;  // the signals as a file to read
  int stop_ = -1;     // written to end the thread
  std::thread thread_;
};

}  // namespace rovindel
