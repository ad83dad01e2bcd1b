// What the commands write and where, as the designer named it: a name that
// ends at anything but a regular file (a named pipe, a folder, a link that
// names nothing) is refused before anything is written, a command never
// writes over its own input, the designer's own files beside a target stay,
// and the points workbook of a build that fails is not put in place.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "batch/batch_sheet.h"
#include "batch/output_folder.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;
using testing::Example;
using testing::ReadText;
using testing::Shown;
using testing::WriteText;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

enum class Command { Build, Sheet, ReadSheet };

class OutputNames : public ::testing::Test {
 protected:
  Outcome Do(Command command, const std::vector<std::string>& args) {
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream out, err;
    Outcome run;
    switch (command) {
      case Command::Build: run.status = RunBuild(args, out, err, services); break;
      case Command::Sheet: run.status = RunSheet(args, out, err, services); break;
      case Command::ReadSheet: run.status = RunReadSheet(args, out, err, services); break;
    }
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  // The spur example as the designer's own file, and its data sheet.
  fs::path Design() {
    const fs::path design = dir_ / "gear.rvd";
    WriteText(design, Example("spur_gear.rvd"));
    return design;
  }
  fs::path Sheet() {
    const fs::path sheet = dir_ / "gear.xlsx";
    EXPECT_EQ(Do(Command::Sheet, {Design().string(), "--out", sheet.string()}).status, 0);
    return sheet;
  }

  testing::TempDir dir_;
};

// A name of the output folder that is a link to a named pipe, a name that is
// a link to a missing file elsewhere, an --out of either kind for the sheet
// commands and an --export-points to a pipe: each is refused, named with
// what it is, exit 1; the pipe stays a pipe, no file is made where the link
// points, and the output folder shows nothing new.
TEST_F(OutputNames, ANameThatEndsAtAnythingButARegularFileIsRefusedBeforeAnythingIsWritten) {
  const fs::path design = Design(), sheet = Sheet();
  const fs::path elsewhere = dir_ / "elsewhere";
  fs::create_directory(elsewhere);
  const fs::path pipe = elsewhere / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path missing = elsewhere / "missing";
  const fs::path out = dir_ / "out";
  fs::create_directory(out);
  const struct {
    const char* name;
    Command command;
    std::function<std::vector<std::string>()> args;  // makes the link it names
    std::string said;
  } cases[] = {
      {"a part's name a link to a pipe", Command::Build,
       [&] {
         fs::create_symlink(pipe, out / "gear.json");
         return std::vector<std::string>{design.string(), "--out", out.string()};
       },
       "Cannot write " + (out / "gear.json").string() + ": it is a link to " + pipe.string() + ", a named pipe"},
      {"a part's name a link to nothing", Command::Build,
       [&] {
         fs::create_symlink(missing, out / "gear.step");
         return std::vector<std::string>{design.string(), "--out", out.string()};
       },
       "Cannot write " + (out / "gear.step").string() + ": it is a link to " + missing.string() +
           ", which names no file"},
      {"the points workbook a link to a pipe", Command::Build,
       [&] {
         fs::create_symlink(pipe, dir_ / "points.xlsx");
         return std::vector<std::string>{design.string(), "--out", (dir_ / "points out").string(),
                                         "--export-points", (dir_ / "points.xlsx").string()};
       },
       "Cannot write " + (dir_ / "points.xlsx").string() + ": it is a link to " + pipe.string() + ", a named pipe"},
      {"a sheet's --out a link to a pipe", Command::Sheet,
       [&] {
         fs::create_symlink(pipe, dir_ / "sheet.xlsx");
         return std::vector<std::string>{design.string(), "--out", (dir_ / "sheet.xlsx").string()};
       },
       "Cannot write " + (dir_ / "sheet.xlsx").string() + ": it is a link to " + pipe.string() + ", a named pipe"},
      {"a design's --out a link to nothing", Command::ReadSheet,
       [&] {
         fs::create_symlink(missing, dir_ / "read.rvd");
         return std::vector<std::string>{sheet.string(), "--out", (dir_ / "read.rvd").string()};
       },
       "Cannot write " + (dir_ / "read.rvd").string() + ": it is a link to " + missing.string() +
           ", which names no file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Do(c.command, c.args());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Files written"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_TRUE(Shown(out).empty());
    EXPECT_FALSE(fs::exists(dir_ / "points out"));
    for (const char* name : {"gear.json", "gear.step"}) fs::remove(out / name);
  }
}

// sheet g.rvd --out g.rvd, through a link too, and read-sheet s.xlsx --out
// s.xlsx, and a build's points written over its design: each is refused
// before anything is read or written, and the file stays as it was.
TEST_F(OutputNames, ACommandNeverWritesOverItsOwnInput) {
  const fs::path design = Design(), sheet = Sheet();
  fs::create_symlink(design.filename(), dir_ / "same.rvd");
  const std::string designText = ReadText(design), sheetText = ReadText(sheet);
  const struct {
    Command command;
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {Command::Sheet, {design.string(), "--out", design.string()}, "is the input file"},
      {Command::Sheet, {design.string(), "--out", (dir_ / "same.rvd").string()}, "is the input file"},
      {Command::ReadSheet, {sheet.string(), "--out", sheet.string()}, "is the input file"},
      {Command::Build,
       {design.string(), "--out", (dir_ / "out").string(), "--export-points", (dir_ / "same.rvd").string()},
       "is the design file itself"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Outcome run = Do(c.command, c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(design), designText);
    EXPECT_EQ(ReadText(sheet), sheetText);
    EXPECT_TRUE(fs::is_symlink(dir_ / "same.rvd"));
    EXPECT_FALSE(fs::exists(dir_ / "out"));
  }
}

// A build puts none of its files in the place of its own design or of its
// points: a design saved as "x.step" and built into its own folder, a
// design a link named as the part's document leads to, and points named as
// the part's document are each refused before anything is built, and the
// design stays as it was. Before, the first two were replaced by the part's
// STEP file and document (exit 0), and the third failed only once the
// part's files were in place.
TEST_F(OutputNames, ABuildNeverPutsItsFilesInPlaceOfItsDesignOrItsPoints) {
  const fs::path own = dir_ / "own", linked = dir_ / "linked", points = dir_ / "points";
  for (const fs::path& folder : {own, linked / "out", points}) fs::create_directories(folder);
  WriteText(own / "x.step", Example("spur_gear.rvd"));
  WriteText(linked / "g.rvd", Example("spur_gear.rvd"));
  fs::create_symlink("../g.rvd", linked / "out" / "g.json");
  const fs::path design = Design();
  const struct {
    const char* name;
    std::vector<std::string> args;
    fs::path folder;  // the output folder, and what it holds afterwards
    std::vector<std::string> holds;
    std::string said;
  } cases[] = {
      {"a design named as its STEP file", {(own / "x.step").string(), "--out", own.string()}, own, {"x.step"},
       (own / "x.step").string() + ", a file the build writes, is the design file"},
      {"a link named as the part's document", {(linked / "g.rvd").string(), "--out", (linked / "out").string()},
       linked / "out", {"g.json"}, (linked / "out" / "g.json").string() + ", a file the build writes, is a link to "
                                   "the design file"},
      {"points named as the part's document",
       {design.string(), "--out", (points / "out").string(), "--export-points", (points / "out" / "gear.json").string()},
       points, {}, (points / "out" / "gear.json").string() + " is a file the build writes itself"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Do(Command::Build, c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nothing was built or written."), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    std::vector<std::string> held;
    for (const auto& entry : fs::directory_iterator(c.folder)) held.push_back(entry.path().filename().string());
    EXPECT_EQ(held, c.holds);
    EXPECT_EQ(ReadText(c.args.front()), Example("spur_gear.rvd"));
  }
}

// As root, a link another user left in a folder of theirs is not followed:
// a build into such a folder whose part's document is a link of theirs to a
// file only root may read, and a data sheet written through such a link,
// are refused naming the link, and the file stays as it was. A link of the
// user running, or one in a folder of theirs, is followed as before. Before,
// the build replaced root's file with the part's document (exit 0).
TEST_F(OutputNames, ALinkAnotherUserLeftInTheirFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "making files of another user needs root";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user \"nobody\"";
  const fs::path design = Design();
  const fs::path mine = dir_ / "mine", theirs = dir_ / "theirs";
  fs::create_directories(mine);
  fs::create_directories(theirs);
  ASSERT_EQ(::chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  const fs::path secret = mine / "secret";
  WriteText(secret, "root's own");
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  const auto theirLink = [&](const fs::path& at) {
    fs::create_symlink(secret, at);
    EXPECT_EQ(::lchown(at.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  };
  theirLink(theirs / "gear.json");
  theirLink(theirs / "book.xlsx");
  for (const auto& [command, args, link] :
       {std::tuple{Command::Build, std::vector<std::string>{design.string(), "--out", theirs.string()},
                   theirs / "gear.json"},
        std::tuple{Command::Sheet, std::vector<std::string>{design.string(), "--out", (theirs / "book.xlsx").string()},
                   theirs / "book.xlsx"}}) {
    SCOPED_TRACE(link.string());
    const Outcome run = Do(command, args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(link.string() + ": it is a link of nobody"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("a link is followed only where the user running owns it or its folder"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadText(secret), "root's own");
  }
  EXPECT_EQ(Shown(theirs).size(), 2u);  // the two links, to root's file
  EXPECT_EQ(std::distance(fs::directory_iterator(theirs), fs::directory_iterator()), 2);

  // Root's own link in their folder, and their link in root's folder, are
  // followed.
  fs::remove(theirs / "book.xlsx");
  fs::create_symlink(secret, theirs / "book.xlsx");
  theirLink(mine / "book.xlsx");
  for (const fs::path& link : {theirs / "book.xlsx", mine / "book.xlsx"}) {
    SCOPED_TRACE(link.string());
    WriteText(secret, "root's own");
    const Outcome run = Do(Command::Sheet, {design.string(), "--out", link.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(secret).substr(0, 2), "PK");
    EXPECT_TRUE(fs::is_symlink(link));
  }
}

// Points asked of a part that has none are not passed over without a word:
// the V-belt pulley's grooves, and a rack's straight teeth, are drawn
// through no spline points, and the build says it wrote none.
TEST_F(OutputNames, PointsAskedOfAPartWithoutThemAreToldOf) {
  for (const auto& [example, why] :
       {std::pair{"v_belt_pulley.rvd", "a \"Belt Pulleys\" part has no spline points: only spur and helical gears "
                                       "and splines draw their teeth through them; nothing was written there."},
        std::pair{"rack.rvd", "the part's teeth were drawn without spline points; nothing was written there."}}) {
    SCOPED_TRACE(example);
    const fs::path design = dir_ / example, points = dir_ / "points.xlsx";
    WriteText(design, Example(example));
    const Outcome run =
        Do(Command::Build, {design.string(), "--out", (dir_ / "out").string(), "--export-points", points.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("rovindel: warning: --export-points " + points.string() + ": " + why), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(points));
  }
}

// A file of the designer's named as a writer's temporary once was stays
// whole beside the file written, and nothing else is left there.
TEST_F(OutputNames, TheDesignersOwnFileNamedAsATemporaryStays) {
  const fs::path design = Design();
  WriteText(dir_ / "book.xlsx.tmp", "the designer's notes");
  ASSERT_EQ(Do(Command::Sheet, {design.string(), "--out", (dir_ / "book.xlsx").string()}).status, 0);
  EXPECT_EQ(ReadText(dir_ / "book.xlsx.tmp"), "the designer's notes");
  EXPECT_EQ(ReadText(dir_ / "book.xlsx").substr(0, 2), "PK");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 3);
}

// A build that fails once its spline points are written (a folder stands
// where its part goes) says it wrote nothing, and it did not: the
// designer's workbook stays as it was, and no temporary is left beside it.
TEST_F(OutputNames, ThePointsOfABuildThatFailsAreNotPutInPlace) {
  const fs::path design = Design();
  const fs::path points = dir_ / "points" / "points.xlsx";
  fs::create_directories(points.parent_path());
  WriteText(points, "the designer's workbook");
  const fs::path out = dir_ / "out";
  fs::create_directories(out / "gear.json");
  const Outcome failed =
      Do(Command::Build, {design.string(), "--out", out.string(), "--export-points", points.string()});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find((out / "gear.json").string() + ": it is a folder"), std::string::npos) << failed.err;
  EXPECT_EQ(ReadText(points), "the designer's workbook");
  EXPECT_EQ(std::distance(fs::directory_iterator(points.parent_path()), fs::directory_iterator()), 1);

  fs::remove(out / "gear.json");
  const Outcome built =
      Do(Command::Build, {design.string(), "--out", out.string(), "--export-points", points.string()});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(ReadText(points).substr(0, 2), "PK");
  EXPECT_EQ(std::distance(fs::directory_iterator(points.parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace rovindel
