// `rovindel build` as a program of its own, stopped as a designer or the
// system stops it: killed at several moments, interrupted with Ctrl-C or a
// polite kill, or run twice at once into one folder. Whatever happens, the
// output folder shows one build's whole set, and nothing is left in the
// system's temporary folder. Two `read-sheet` commands into one file at
// once each tell the truth too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "batch/output_folder.h"
#include "support/temp_dir.h"

extern char** environ;

namespace rovindel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::BuildFolders;
using testing::DeadLinks;
using testing::Example;
using testing::Names;
using testing::ReadText;
using testing::Shown;
using testing::WithoutInternalId;
using testing::WithValue;
using testing::WriteText;

// Longer than any build here takes, even under the sanitizers on a machine
// loaded several times over its cores; a run past it has hung and fails the
// test.
constexpr auto kDeadline = std::chrono::seconds(600);

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename().string());
  return entries;
}

// One `rovindel build` run (or of another command), its printout and
// messages kept in files, with a temporary folder and a settings file of the
// test's own.
class BuildProcess {
 public:
  BuildProcess(const std::vector<std::string>& args, const fs::path& temporary, const fs::path& log,
               const char* command = "build")
      : log_(log) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (!entry.starts_with("TMPDIR=") && !entry.starts_with("ROVINDEL_SETTINGS=")) env.push_back(entry);
    }
    env.push_back("TMPDIR=" + temporary.string());
    env.push_back("ROVINDEL_SETTINGS=" + (temporary.parent_path() / "no-settings.ini").string());
    std::vector<std::string> argv = {ROVINDEL_PROGRAM, command};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp, envp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = log.string() + ".out", err = log.string() + ".err";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_GT(pid_, 0) << "cannot start " << ROVINDEL_PROGRAM;
  }
  BuildProcess(const BuildProcess&) = delete;
  BuildProcess& operator=(const BuildProcess&) = delete;
  ~BuildProcess() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Waits until the condition holds while the build runs; false when the
  // build ended first or the deadline passed.
  bool RunsUntil(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + kDeadline;
    while (Clock::now() < deadline) {
      if (condition()) return true;
      if (Ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the moment never came";
    return false;
  }

  void Signal(int signal) const { ::kill(pid_, signal); }

  // The wait status once the build has ended; a build past the deadline is
  // killed and fails the test.
  int Status() {
    if (status_) return *status_;
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    pollfd ended{fd, POLLIN, 0};
    const bool done = fd >= 0 && ::poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(kDeadline).count())) == 1;
    if (fd >= 0) ::close(fd);
    if (!done) {
      ADD_FAILURE() << "the build did not end in time";
      ::kill(pid_, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    status_ = status;
    return status;
  }

  std::string Out() const { return ReadText(log_.string() + ".out"); }
  std::string Err() const { return ReadText(log_.string() + ".err"); }

  // Whether the build has ended, its status then kept.
  bool Ended() {
    if (status_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    return true;
  }

 private:

  fs::path log_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

class BuildProcessTest : public ::testing::Test {
 protected:
  BuildProcessTest() { fs::create_directory(temporary_); }

  // A whole build, as the earlier build a case starts from.
  void BuildWhole(const std::vector<std::string>& args) {
    BuildProcess build(args, temporary_, dir_ / "whole");
    const int status = build.Status();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << build.Err();
  }

  // The output folder a case starts from: a copy of the earlier build's.
  fs::path StartFrom(const fs::path& earlier, const std::string& name) {
    const fs::path out = dir_ / name;
    fs::copy(earlier, out, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return out;
  }

  // A build into `out`, from a copy of `earlier` when one is given, caught
  // running at the moment `when` tells. On a busy machine a build can run
  // through a short moment between two looks; it is then started again
  // into a fresh folder. Null when it never reached the moment.
  std::unique_ptr<BuildProcess> CaughtAt(std::vector<std::string> args, const fs::path& earlier, fs::path& out,
                                         const std::function<std::function<bool()>(const fs::path&)>& when,
                                         const fs::path& log) {
    const std::string name = out.filename().string();
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (attempt > 0) out = dir_ / (name + "-again" + std::to_string(attempt));
      if (!earlier.empty()) StartFrom(earlier, out.filename().string());
      std::vector<std::string> withOut = args;
      withOut.insert(withOut.end(), {"--out", out.string()});
      auto build = std::make_unique<BuildProcess>(withOut, temporary_, log);
      if (build->RunsUntil(when(out))) return build;
      if (!build->Ended()) {
        ADD_FAILURE() << build->Err();
        return nullptr;
      }
    }
    ADD_FAILURE() << "every build ran past the moment";
    return nullptr;
  }

  // The moment a build has made its own folder in `out`, and the moments it
  // has written a file of the kind there, or saved one in its scratch.
  static std::function<bool()> FolderMade(const fs::path& out) {
    const std::set<fs::path> before = BuildFolders(out);
    return [out, before] { return NewFolder(out, before).has_value(); };
  }
  static std::function<bool()> Holds(const fs::path& out, const std::string& within, const std::string& extension) {
    const std::set<fs::path> before = BuildFolders(out);
    return [out, before, within, extension] {
      const auto folder = NewFolder(out, before);
      std::error_code ec;
      if (!folder) return false;
      for (auto it = fs::directory_iterator(*folder / within, ec); !ec && it != fs::directory_iterator();
           it.increment(ec))
        if (it->path().extension() == extension) return true;
      return false;
    };
  }

  testing::TempDir dir_;
  fs::path temporary_ = dir_ / "tmp";

 private:
  static std::optional<fs::path> NewFolder(const fs::path& out, const std::set<fs::path>& before) {
    for (const fs::path& folder : BuildFolders(out))
      if (!before.count(folder)) return folder;
    return std::nullopt;
  }
};

TEST_F(BuildProcessTest, AKilledBuildLeavesNothingInTheTemporaryFolderAndTheFolderShowsTheEarlierSet) {
  const fs::path gear = dir_ / "gear.rvd";
  WriteText(gear, Example("spur_gear.rvd"));
  const fs::path earlier = dir_ / "earlier";
  BuildWhole({gear.string(), "--out", earlier.string()});
  const std::map<std::string, std::string> shown = Shown(earlier);
  ASSERT_FALSE(shown.empty());
  WriteText(gear, WithValue(Example("spur_gear.rvd"), "Gear Number of Teeth", " 41 "));
  const fs::path worm = dir_ / "worm.rvd";
  WriteText(worm, Example("worm_set.rvd"));

  struct Case {
    const char* moment;
    std::vector<std::string> args;
    std::function<std::function<bool()>(const fs::path&)> when;
  };
  const Case cases[] = {
      {"its folder is made", {gear.string(), "--stl"}, FolderMade},
      {"the part is written there", {gear.string(), "--stl"},
       [](const fs::path& out) { return Holds(out, "", ".json"); }},
      {"the worm set's documents are saved there", {worm.string(), "--assembly"},
       [](const fs::path& out) { return Holds(out, ".scratch", ".json"); }},
  };
  int started = 0;
  fs::path firstOut;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    fs::path out = dir_ / ("out" + std::to_string(++started));
    const auto caught = CaughtAt(c.args, earlier, out, c.when, dir_ / "killed");
    ASSERT_TRUE(caught);
    BuildProcess& build = *caught;
    if (started == 1) firstOut = out;
    build.Signal(SIGKILL);
    const int status = build.Status();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(Entries(temporary_).empty()) << Entries(temporary_).front();
    EXPECT_TRUE(Shown(out) == shown) << "the earlier set is not shown whole";
  }

  // The next build clears away what the killed one left.
  const fs::path out = firstOut;
  BuildWhole({gear.string(), "--out", out.string()});
  EXPECT_EQ(BuildFolders(out).size(), 1u);
  EXPECT_EQ(DeadLinks(out), 0);
  EXPECT_NE(Shown(out), shown);
  EXPECT_TRUE(Entries(temporary_).empty());
}

TEST_F(BuildProcessTest, AnInterruptedBuildRemovesItsFolderSaysSoAndEndsWithTheSignalsStatus) {
  const fs::path gear = dir_ / "gear.rvd";
  WriteText(gear, Example("spur_gear.rvd"));
  const fs::path earlier = dir_ / "earlier";
  BuildWhole({gear.string(), "--out", earlier.string()});
  const std::map<std::string, std::string> shown = Shown(earlier);
  WriteText(gear, WithValue(Example("spur_gear.rvd"), "Gear Number of Teeth", " 41 "));

  struct Case {
    int signal;
    const char* said;
    bool written;  // the moment: its folder made, or the part written there
  };
  const Case cases[] = {
      {SIGINT, "rovindel: interrupted (SIGINT); the part's files were not written\n", false},
      {SIGTERM, "rovindel: interrupted (SIGTERM); the part's files were not written\n", true},
  };
  int started = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    fs::path out = dir_ / ("out" + std::to_string(++started));
    // The folders of the earlier set, by name, that the copy starts with.
    const auto names = [](const std::set<fs::path>& paths) {
      std::set<fs::path> named;
      for (const fs::path& p : paths) named.insert(p.filename());
      return named;
    };
    const std::set<fs::path> folders = names(BuildFolders(earlier));
    const auto caught = CaughtAt({gear.string(), "--stl"}, earlier, out,
                                 c.written ? std::function<std::function<bool()>(const fs::path&)>(
                                                 [](const fs::path& o) { return Holds(o, "", ".json"); })
                                           : FolderMade,
                                 dir_ / "interrupted");
    ASSERT_TRUE(caught);
    BuildProcess& build = *caught;
    build.Signal(c.signal);
    const int status = build.Status();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
    EXPECT_EQ(build.Err(), c.said);
    EXPECT_EQ(build.Out(), "");
    EXPECT_EQ(names(BuildFolders(out)), folders);
    EXPECT_TRUE(Shown(out) == shown) << "the earlier set is not shown whole";
    EXPECT_TRUE(Entries(temporary_).empty());
  }

  // A first build leaves no folder of its own behind, as a failed one does.
  fs::path first = dir_ / "first";
  const auto caught = CaughtAt({gear.string()}, {}, first, FolderMade, dir_ / "interrupted");
  ASSERT_TRUE(caught);
  BuildProcess& build = *caught;
  build.Signal(SIGINT);
  const int status = build.Status();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
  EXPECT_FALSE(fs::exists(first));
}

// Two designs of one name built into one folder at the same moment, again
// and again: both builds end whole, and the folder shows the one set or the
// other, each file of it that build's.
TEST_F(BuildProcessTest, TwoBuildsIntoOneFolderAtOnceBothEndWholeAndOneSetIsShown) {
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "b");
  const fs::path a = dir_ / "a" / "gear.rvd";
  const fs::path b = dir_ / "b" / "gear.rvd";
  WriteText(a, Example("spur_gear.rvd"));
  WriteText(b, WithValue(Example("spur_gear.rvd"), "Gear Number of Teeth", " 41 "));
  BuildWhole({a.string(), "--stl", "--out", (dir_ / "only-a").string()});
  BuildWhole({b.string(), "--out", (dir_ / "only-b").string()});
  const std::map<std::string, std::string> onlyA = Shown(dir_ / "only-a");
  const std::map<std::string, std::string> onlyB = Shown(dir_ / "only-b");
  // The same files, the part and its drawings as they were written alone
  // but for what is new at every build.
  const auto sameSet = [](const std::map<std::string, std::string>& shown,
                          const std::map<std::string, std::string>& alone) {
    if (Names(shown) != Names(alone)) return false;
    for (const auto& [name, text] : alone)
      if ((name.ends_with(".json") && WithoutInternalId(shown.at(name)) != WithoutInternalId(text)) ||
          (name.ends_with(".svg") && shown.at(name) != text))
        return false;
    return true;
  };

  constexpr int kRounds = 3;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const fs::path out = dir_ / ("together" + std::to_string(round));
    BuildProcess first({a.string(), "--stl", "--out", out.string()}, temporary_, dir_ / "first");
    BuildProcess second({b.string(), "--out", out.string()}, temporary_, dir_ / "second");
    for (BuildProcess* build : {&first, &second}) {
      const int status = build->Status();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << build->Err();
    }
    const std::map<std::string, std::string> shown = Shown(out);
    EXPECT_TRUE(sameSet(shown, onlyA) || sameSet(shown, onlyB)) << "the folder shows no one build's set";
    EXPECT_EQ(BuildFolders(out).size(), 1u);
    EXPECT_EQ(DeadLinks(out), 0);
    EXPECT_TRUE(Entries(temporary_).empty());
  }
}

// Two read-sheet commands into one file at once, round after round, each
// of another sheet: each puts a whole design in place and says so (exit 0),
// the file is the whole design of one of them, and neither leaves a
// temporary. With one temporary name for every writer, one in four or five
// rounds had a command fail its rename, or the file hold the failed one's
// design.
TEST_F(BuildProcessTest, TwoReadSheetsIntoOneFileAtOnceEachTellTheTruth) {
  const auto succeeded = [](BuildProcess& command) {
    const int status = command.Status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command.Err();
  };
  const auto withoutId = [](const std::string& design) {
    return design.substr(design.starts_with("\"InternalID\",") ? design.find('\n') + 1 : 0);
  };
  std::vector<fs::path> sheets;
  std::set<std::string> alone;
  for (const char* example : {"spur_gear", "helical_gear"}) {
    const fs::path sheet = dir_ / (std::string(example) + ".xlsx"), design = dir_ / (std::string(example) + ".rvd");
    BuildProcess write({std::string(ROVINDEL_EXAMPLES) + "/" + example + ".rvd", "--out", sheet.string()},
                       temporary_, dir_ / "sheet", "sheet");
    succeeded(write);
    BuildProcess read({sheet.string(), "--out", design.string()}, temporary_, dir_ / "read", "read-sheet");
    succeeded(read);
    sheets.push_back(sheet);
    alone.insert(withoutId(ReadText(design)));
  }
  ASSERT_EQ(alone.size(), 2u);

  const fs::path together = dir_ / "together";
  fs::create_directory(together);
  const fs::path design = together / "design.rvd";
  constexpr int kRounds = 20;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    BuildProcess first({sheets[0].string(), "--out", design.string()}, temporary_, dir_ / "first", "read-sheet");
    BuildProcess second({sheets[1].string(), "--out", design.string()}, temporary_, dir_ / "second", "read-sheet");
    for (BuildProcess* command : {&first, &second}) succeeded(*command);
    EXPECT_TRUE(alone.contains(withoutId(ReadText(design)))) << "the file holds neither design whole";
    EXPECT_EQ(Entries(together), std::vector<std::string>{"design.rvd"});
  }
}

// Whether the folder holds a writer's temporary: a file, or a library's
// folder, named ".rovindel-tmp-...".
bool HoldsTemporary(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename().string().starts_with(".rovindel-tmp-")) return true;
  return false;
}

// `sheet` and `read-sheet` stopped by Ctrl-C or a polite kill while a
// temporary of theirs stands beside the file they write: each removes it,
// leaves the file as it was, says so and ends with the signal's status.
// Before, the signal ended them outright and the temporaries stayed.
TEST_F(BuildProcessTest, AnInterruptedSheetCommandLeavesNoTemporaryAndSaysSo) {
  const fs::path sheet = dir_ / "gear.xlsx";
  BuildProcess write({std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd", "--out", sheet.string()}, temporary_,
                     dir_ / "whole", "sheet");
  ASSERT_TRUE(WIFEXITED(write.Status()) && WEXITSTATUS(write.Status()) == 0) << write.Err();
  struct Case {
    const char* command;
    std::string input;
    const char* target;
    int signal;
    const char* said;
  };
  const Case cases[] = {
      {"sheet", std::string(ROVINDEL_EXAMPLES) + "/helical_gear.rvd", "book.xlsx", SIGINT,
       "rovindel: interrupted (SIGINT); the data sheet was not written\n"},
      {"read-sheet", sheet.string(), "design.rvd", SIGTERM,
       "rovindel: interrupted (SIGTERM); the design was not written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The moment is short; a command that runs through it between two
    // looks is started again.
    bool caught = false;
    for (int attempt = 0; attempt < 40 && !caught; ++attempt) {
      const fs::path folder = dir_ / (std::string(c.command) + std::to_string(attempt));
      fs::create_directory(folder);
      const fs::path target = folder / c.target;
      WriteText(target, "the earlier file");
      BuildProcess command({c.input, "--out", target.string()}, temporary_, dir_ / "interrupted", c.command);
      while (!command.Ended() && !HoldsTemporary(folder)) {
      }
      if (command.Ended()) continue;
      command.Signal(c.signal);
      const int status = command.Status();
      // Done, or its file put in place, before the signal came.
      const bool placed = command.Err().find(") after ") != std::string::npos;
      if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || placed)) continue;
      caught = true;
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
      EXPECT_EQ(command.Err(), c.said);
      EXPECT_EQ(Entries(folder), std::vector<std::string>{c.target});
      EXPECT_EQ(ReadText(target), "the earlier file");
    }
    EXPECT_TRUE(caught) << "no command was caught with its temporary";
  }
}

// Two `sheet` commands into one workbook at once, round after round: each
// puts a whole workbook of its own in place and says so, and no temporary
// is left. The library's own temporary of one was once taken for a stale
// one by the other and cleared away under it.
TEST_F(BuildProcessTest, TwoSheetsIntoOneWorkbookAtOnceEachWriteItWhole) {
  const fs::path together = dir_ / "together";
  fs::create_directory(together);
  const fs::path book = together / "t.xlsx";
  constexpr int kRounds = 40;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    BuildProcess first({std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd", "--out", book.string()}, temporary_,
                       dir_ / "first", "sheet");
    BuildProcess second({std::string(ROVINDEL_EXAMPLES) + "/helical_gear.rvd", "--out", book.string()}, temporary_,
                        dir_ / "second", "sheet");
    for (BuildProcess* command : {&first, &second}) {
      const int status = command->Status();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command->Err();
    }
    EXPECT_EQ(ReadText(book).substr(0, 2), "PK");
    EXPECT_EQ(Entries(together), std::vector<std::string>{"t.xlsx"});
  }
}

}  // namespace
}  // namespace rovindel
