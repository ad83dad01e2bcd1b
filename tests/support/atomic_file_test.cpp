#include "support/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/failing_file_system.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileSystem;
using testing::FailingStep;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names in the folder, hidden ones too.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const fs::path& path) {
  struct stat s {};
  ::stat(path.c_str(), &s);
  return s.st_mode & 07777;
}

TEST(AtomicFile, ReplacesTheWholeFileKeepingItsModeAndLeavesNoTemporary) {
  testing::TempDir dir;
  const fs::path file = dir / "part.json";
  WriteFileAtomically(file, "first");
  ::chmod(file.c_str(), 0640);
  WriteFileAtomically(file, "second, longer");
  EXPECT_EQ(ReadAll(file), "second, longer");
  EXPECT_EQ(ModeOf(file), 0640u);
  WriteFileAtomically(dir / "empty.svg", "");
  EXPECT_EQ(ReadAll(dir / "empty.svg"), "");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"empty.svg", "part.json"}));
  EXPECT_THROW(WriteFileAtomically(dir / "missing" / "part.json", "x"), RuntimeError);
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

// The system writing at most a few bytes a call, as a write may.
class ShortWrites : public FileSystemCalls {
 public:
  ssize_t Write(int fd, const void* data, size_t size) const override {
    return FileSystemCalls::Write(fd, data, std::min<size_t>(size, 7919));
  }
};

TEST(AtomicFile, PiecesOfAnySizeAreWrittenInTheirOrderWhateverEachWriteTakes) {
  // Empty pieces, a byte, pieces far larger than any one write, and runs of
  // small ones, each of its own bytes so that a piece lost, doubled or out
  // of place shows.
  std::vector<std::string> pieces;
  for (const size_t size : {0u, 1u, 300000u, 0u, 5u, 131072u, 131071u, 2u, 1000000u, 64u})
    pieces.push_back(std::string(size, static_cast<char>('a' + pieces.size())));
  for (int k = 0; k < 500; ++k) pieces.push_back(std::to_string(k) + ";");
  std::string whole;
  for (const std::string& piece : pieces) whole += piece;
  for (const bool shortWrites : {false, true}) {
    testing::TempDir dir;
    const fs::path file = dir / "part.step";
    size_t next = 0;
    auto give = [&]() -> std::optional<std::string_view> {
      if (next == pieces.size()) return std::nullopt;
      return pieces[next++];
    };
    if (shortWrites) WriteFileAtomically(file, give, ShortWrites());
    else WriteFileAtomically(file, give);
    EXPECT_TRUE(ReadAll(file) == whole) << (shortWrites ? "short writes" : "whole writes");
  }
}

TEST(AtomicFile, ALinkStaysAndTheFileItNamesIsReplaced) {
  testing::TempDir dir;
  fs::create_directory(dir / "store");
  WriteFileAtomically(dir / "store" / "settings.ini", "old");
  fs::create_symlink("store/settings.ini", dir / "settings.ini");
  WriteFileAtomically(dir / "settings.ini", "new");
  EXPECT_TRUE(fs::is_symlink(dir / "settings.ini"));
  EXPECT_EQ(ReadAll(dir / "store" / "settings.ini"), "new");
  EXPECT_EQ(Entries(dir / "store"), std::vector<std::string>{"settings.ini"});
}

// Only a regular file is replaced, and a link is never followed to make a
// file: a named pipe, a folder, either behind a link, and a link that names
// nothing are refused, named with what they are, and stay as they were;
// nothing is made anywhere.
TEST(AtomicFile, ANameThatEndsAtAnythingButARegularFileIsRefusedAndLeftAsItIs) {
  testing::TempDir dir;
  fs::create_directory(dir / "elsewhere");
  ASSERT_EQ(::mkfifo((dir / "elsewhere" / "pipe").c_str(), 0600), 0);
  fs::create_directory(dir / "elsewhere" / "folder");
  fs::create_directory(dir / "out");
  ASSERT_EQ(::mkfifo((dir / "out" / "pipe.json").c_str(), 0600), 0);
  fs::create_directory(dir / "out" / "folder.step");
  fs::create_symlink(dir / "elsewhere" / "pipe", dir / "out" / "to-pipe.json");
  fs::create_symlink("../elsewhere/folder", dir / "out" / "to-folder.step");
  fs::create_symlink(dir / "elsewhere" / "missing.step", dir / "out" / "dangling.step");
  const struct {
    const char* name;
    std::string said;
  } cases[] = {
      {"pipe.json", "it is a named pipe (FIFO)"},
      {"folder.step", "it is a folder"},
      {"to-pipe.json", "it is a link to " + (dir / "elsewhere" / "pipe").string() + ", a named pipe (FIFO)"},
      {"to-folder.step", "it is a link to " + (dir / "out" / "../elsewhere/folder").string() + ", a folder"},
      {"dangling.step", "it is a link to " + (dir / "elsewhere" / "missing.step").string() + ", which names no file"},
  };
  const std::vector<std::string> before = Entries(dir / "out");
  for (const auto& c : cases) {
    const fs::path target = dir / "out" / c.name;
    try {
      WriteFileAtomically(target, "a part");
      ADD_FAILURE() << c.name << " was written";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 75) << c.name;
      EXPECT_TRUE(e.description().starts_with("Cannot write " + target.string() + ": " + c.said))
          << e.description();
    }
  }
  EXPECT_EQ(Entries(dir / "out"), before);
  EXPECT_EQ(Entries(dir / "elsewhere"), (std::vector<std::string>{"folder", "pipe"}));
  EXPECT_TRUE(fs::is_fifo(dir / "out" / "pipe.json"));
  EXPECT_TRUE(fs::is_fifo(dir / "elsewhere" / "pipe"));
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere" / "folder"));
}

// A writer's temporary is its own: the designer's file named as a fixed
// temporary would be stays, and a second writer of the same file, which
// writes and puts its file in place while the first is writing, takes
// nothing of the first's; each succeeds, and the last to rename wins.
TEST(AtomicFile, EachWriterHasATemporaryOfItsOwnAndTheLastRenameWins) {
  testing::TempDir dir;
  const fs::path file = dir / "gear.xlsx";
  WriteFileAtomically(dir / "gear.xlsx.tmp", "the designer's own");
  ReplaceFile(file, [&](const fs::path& temporary) {
    std::ofstream(temporary) << "the first";
    WriteFileAtomically(file, "the second");
    EXPECT_EQ(ReadAll(file), "the second");
  });
  EXPECT_EQ(ReadAll(file), "the first");
  EXPECT_EQ(ReadAll(dir / "gear.xlsx.tmp"), "the designer's own");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"gear.xlsx", "gear.xlsx.tmp"}));

  StagedFile first(file), second(file);
  first.Write("staged first");
  second.Write("staged second");
  second.PutInPlace();
  first.PutInPlace();
  EXPECT_EQ(ReadAll(file), "staged first");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"gear.xlsx", "gear.xlsx.tmp"}));
}

// A library that writes by name may write its file anew (a zip library
// writes a new archive beside it and renames it over the first): another
// writer of the same file meanwhile takes nothing of it, and what the
// library wrote last is what is put in place. Before, the file renamed over
// the one held was taken for a stale temporary and cleared away under its
// writer ("reading ... failed: No such file or directory"). What a killed
// library left is cleared by the next writer.
TEST(AtomicFile, AFileALibraryWritesAnewStaysItsWritersOwn) {
  testing::TempDir dir;
  const fs::path file = dir / "t.xlsx";
  const fs::path left = dir / ".rovindel-tmp-AbCdEf-t.xlsx.tmp";
  fs::create_directory(left);
  std::ofstream(left / "t.xlsx") << "a killed run's";
  ReplaceFile(file, [&](const fs::path& written) {
    std::ofstream(written) << "a first draft";
    const fs::path anew = written.string() + ".AbCdEf";
    std::ofstream(anew) << "the library's";
    fs::rename(anew, written);
    WriteFileAtomically(file, "the other writer's");
  });
  EXPECT_EQ(ReadAll(file), "the library's");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"t.xlsx"});
}

TEST(AtomicFile, AFailingStepLeavesThePreviousFileWholeAndIsReported) {
  struct Case {
    FailingStep step;
    int error;
    const char* reported;
  };
  const Case cases[] = {
      {FailingStep::Write, ENOSPC, "writing failed: No space left on device"},
      {FailingStep::Fchmod, EPERM, "keeping its mode failed"},
      {FailingStep::Fsync, EIO, "flushing failed: Input/output error"},
      {FailingStep::Close, EDQUOT, "closing failed: Disk quota exceeded"},
      {FailingStep::Rename, EXDEV, "renaming failed"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    const fs::path file = dir / "gear.rvd";
    WriteFileAtomically(file, "the previous design");
    try {
      WriteFileAtomically(file, std::string(100000, 'x'), FailingFileSystem(c.step, c.error));
      ADD_FAILURE() << "not reported: " << c.reported;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 75) << c.reported;
      EXPECT_EQ(e.description(), "Cannot write " + file.string() + ": " + c.reported +
                                     e.description().substr(e.description().find(c.reported) + strlen(c.reported)))
          << c.reported;
    }
    EXPECT_EQ(ReadAll(file), "the previous design") << c.reported;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << c.reported;
  }
}

TEST(AtomicFile, AWriterThatThrowsLeavesThePreviousFileWhole) {
  testing::TempDir dir;
  const fs::path file = dir / "Book1.xlsx";
  WriteFileAtomically(file, "previous");
  EXPECT_THROW(ReplaceFile(file,
                           [](const fs::path& temporary) {
                             std::ofstream(temporary) << "half";
                             throw RuntimeError(75, "the library gave up");
                           }),
               RuntimeError);
  EXPECT_EQ(ReadAll(file), "previous");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"Book1.xlsx"});
}

// The process is killed after the temporary is written and before the
// rename: the previous file is whole, and the next write clears the stale
// temporary away.
class KilledBeforeRename : public FileSystemCalls {
 public:
  int Rename(const char*, const char*) const override {
    ::raise(SIGKILL);
    return -1;
  }
};

TEST(AtomicFile, AKillBetweenWriteAndRenameLeavesThePreviousFileAndNoLastingTemporary) {
  testing::TempDir dir;
  const fs::path file = dir / "settings.ini";
  WriteFileAtomically(file, "previous");
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    WriteFileAtomically(file, "never in place", KilledBeforeRename());
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadAll(file), "previous");
  const std::vector<std::string> left = Entries(dir.path());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(ReadAll(dir / left.front()), "never in place");

  WriteFileAtomically(file, "next");
  EXPECT_EQ(ReadAll(file), "next");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"settings.ini"});
}

}  // namespace
}  // namespace rovindel
