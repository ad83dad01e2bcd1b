// `rovindel build` as a designer meets it: bad design files are refused with
// the field and value or the file and reason, and nothing is written; the
// printout is in the design's unit with both members; questions are
// answered by options; the settings are read and never written.
#include "batch/batch_build.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "addin/available_builders.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "platform/sheet/xlsx_reader.h"
#include "batch/output_folder.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;
using testing::DeadLinks;
using testing::Example;
using testing::Names;
using testing::ReadText;
using testing::Shown;
using testing::WithoutInternalId;
using testing::WithValue;
using testing::WriteText;

// Refuses to open anything in one folder or below it, as a folder the user
// may not write would.
class ClosedFolder : public FileSystemCalls {
 public:
  explicit ClosedFolder(fs::path folder) : folder_(std::move(folder)) {}
  int Open(const char* path, int flags, mode_t mode) const override {
    if (std::string_view(path).starts_with(folder_.string() + "/")) {
      errno = EACCES;
      return -1;
    }
    return FileSystemCalls::Open(path, flags, mode);
  }

 private:
  fs::path folder_;
};

// A full disk by the time the mesh is written.
class FullDiskAtTheMesh : public FileSystemCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) const override {
    if (std::string_view(path).ends_with(".stl.tmp")) {
      errno = ENOSPC;
      return -1;
    }
    return FileSystemCalls::Open(path, flags, mode);
  }
};

// Fails one rename, the n-th, as a failing device would, and counts them
// all; 0 fails none.
class FailingRename : public FileSystemCalls {
 public:
  explicit FailingRename(int failing = 0) : failing_(failing) {}
  int Rename(const char* from, const char* to) const override {
    if (++renames == failing_) {
      errno = EIO;
      return -1;
    }
    return FileSystemCalls::Rename(from, to);
  }
  mutable int renames = 0;

 private:
  int failing_;
};

struct BuildRun {
  int status = -1;
  std::string out;
  std::string err;
};

class BatchBuildTest : public ::testing::Test {
 protected:
  BuildRun Build(std::vector<std::string> args, const FileSystemCalls& calls = RealFileSystem()) {
    BatchServices services;
    services.files = &calls;
    services.settings = settings_;
    // The picture is the desktop's to paint; a stand-in is as good a file.
    services.savePicture = [](const cad::Document&, const fs::path& path, const FileSystemCalls& files) {
      WriteFileAtomically(path, "a picture of the part", files);
    };
    std::ostringstream out, err;
    BuildRun result;
    result.status = RunBuild(args, out, err, services);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  // Every regular file under the folder.
  static std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file()) files.push_back(it->path());
    return files;
  }

  testing::TempDir dir_;
  fs::path settings_ = dir_ / "settings.ini";
};

TEST_F(BatchBuildTest, ABadDesignIsRefusedNamingWhatIsWrongAndNothingIsWritten) {
  const std::string spur = Example("spur_gear.rvd");
  struct Case {
    const char* name;
    std::string text;  // none: no file at all
    std::string message;
    bool closedFolder = false;
  };
  const std::string cut = spur.substr(0, spur.find("\"Pressure Angle\"") + 10);
  const std::string spline =
      "\"ProductType\",\"Spline\"\r\n\"SplineType\",\"External\"\r\n\"Pitch\",\"8/16 Diametral Pitch\"\r\n"
      "\"SplinePressureAngleStyle\", 0 \r\n\"Number of Teeth\", 5 \r\n";
  const std::vector<Case> cases = {
      {"missing", "", "Error 53 occurred reading the design file DESIGN: No such file or directory."},
      {"empty", "", "Error 321 occurred reading the design file DESIGN: It is not a design file."},
      {"garbage",
       "\x7f"
       "ELF\x02\x01\x01 random bytes, 17\n",
       ": It is not a design file."},
      {"cut inside a pair", cut,
       "Error 62 occurred reading the design file DESIGN: It ends inside a name and value pair."},
      {"no gear teeth", WithValue(spur, "Gear Number of Teeth", " 0 "),
       "\"Gear Number of Teeth\" = \"0\": Invalid number of teeth entered. The gear takes 20 to 32767 teeth"},
      {"negative gear teeth", WithValue(spur, "Gear Number of Teeth", " -5 "),
       "\"Gear Number of Teeth\" = \"-5\": Invalid"},
      {"too many teeth", WithValue(spur, "Gear Number of Teeth", " 100000 "),
       "\"Gear Number of Teeth\" = \"100000\": Invalid"},
      {"teeth the page cannot add", WithValue(spur, "Gear Number of Teeth", " 32767 "),
       "\"Gear Number of Teeth\" = \"32767\": Invalid number of teeth entered. The pinion and the gear have 32767 "
       "teeth together at most."},
      {"teeth not a number", WithValue(spur, "Gear Number of Teeth", " abc "),
       "\"Gear Number of Teeth\" = \"abc\": Please enter a number."},
      {"one pinion tooth", WithValue(spur, "Pinion Number of Teeth", " 1 "),
       "\"Pinion Number of Teeth\" = \"1\": Invalid number of teeth entered. The pinion takes 2 teeth or more"},
      {"zero pitch", WithValue(spur, "Normal Diametral Pitch", " 0 "),
       "\"Normal Diametral Pitch\" = \"0\": Please enter a number greater than 0."},
      {"tiny pitch", WithValue(spur, "Normal Diametral Pitch", " 0.0001 "),
       "\"Normal Diametral Pitch\" = \"0.0001\": The diametral pitch must be between 0.3142 and 254"},
      {"negative face width", WithValue(spur, "GearFaceWidth", "\"-25.0000mm\""),
       "\"GearFaceWidth\" = \"-25.0000mm\": Please enter a number greater than 0."},
      {"face width past a part", WithValue(spur, "GearFaceWidth", "\"12000mm\""),
       "\"GearFaceWidth\" = \"12000mm\": The face width, 12000mm, is larger than the largest part Rovindel models, "
       "10 m"},
      {"outside diameter past a part", WithValue(spur, "Gear Number of Teeth", " 5000 "),
       "\"Gear Number of Teeth\" = \"5000\": With 5000 teeth at 10.16 diametral pitch the outside diameter is 12.505 "
       "m"},
      {"spline of five teeth", spline, "\"Number of Teeth\" = \"5\": Number of Teeth must be between 6 and 60."},
      {"unknown part kind", WithValue(spur, "ProductType", "\"Widget\""),
       "\"ProductType\" = \"Widget\": An error occurred locating Product Type."},
      {"folder that cannot be written", spur,
       "/design.json: creating the temporary failed: Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir work;
    const fs::path design = work / "design.rvd";
    const fs::path out = work / "out";
    if (std::string(c.name) != "missing") WriteText(design, c.text);
    const ClosedFolder closed(out);
    const BuildRun run = Build({design.string(), "--out", out.string()}, c.closedFolder ? closed : RealFileSystem());
    std::string message = c.message;
    for (const auto& [mark, path] : {std::pair{"DESIGN", design}, std::pair{"OUT", out}})
      if (const size_t at = message.find(mark); at != std::string::npos)
        message.replace(at, std::string(mark).size(), path.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("could not be opened"), std::string::npos) << run.err;
    EXPECT_TRUE(FilesUnder(out).empty());
  }
}

// A sprocket the page would never have let in is refused before anything is
// built, naming the field and its value.
TEST_F(BatchBuildTest, ABadSprocketIsRefusedByNameAndNothingIsWritten) {
  const std::string ansi = Example("ansi_sprocket.rvd");
  const std::string special = WithValue(ansi, "Chain Number", "\"Special geometry (ASA)\"");
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"six teeth", WithValue(ansi, "Number of Teeth", " 6 "), "\"Number of Teeth\" = \"6\": Invalid"},
      {"501 teeth", WithValue(ansi, "Number of Teeth", " 501 "), "\"Number of Teeth\" = \"501\": Invalid"},
      {"no strands", WithValue(ansi, "Number of Strands", " 0 "), "\"Number of Strands\" = \"0\": A sprocket takes"},
      {"nine strands", WithValue(ansi, "Number of Strands", " 9 "), "\"Number of Strands\" = \"9\": A sprocket takes"},
      {"two strands of a single-strand chain",
       WithValue(WithValue(ansi, "Chain Number", "\"081 DIN 8187-1\""), "Number of Strands", " 2 "),
       "\"Number of Strands\" = \"2\": The chain 081 DIN 8187-1 is made as single strand only."},
      {"unknown chain", WithValue(ansi, "Chain Number", "\"99 ANSI (ISO) Chain Number\""),
       "\"Chain Number\" = \"99 ANSI (ISO) Chain Number\": Chain type not found."},
      {"special chain of no pitch", WithValue(special, "Chain Pitch", "\"0.0000in\""),
       "\"Chain Pitch\" = \"0.0000in\": Please enter a number greater than 0."},
      {"negative H root", WithValue(WithValue(special, "Chain Pitch", "\"1.0000in\""), "Roller Diameter", "\"0.1000in\""),
       "\"Chain Pitch\" = \"1.0000in\": The tooth form of this chain has no real value"},
      {"past a part",
       WithValue(WithValue(ansi, "Chain Number", "\"240 (48A) ANSI (ISO) Chain Number\""), "Number of Teeth", " 500 "),
       "\"Number of Teeth\" = \"500\": The sprocket is 12."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir work;
    const fs::path design = work / "design.rvd";
    const fs::path out = work / "out";
    WriteText(design, c.text);
    const BuildRun run = Build({design.string(), "--out", out.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(FilesUnder(out).empty());
  }
}

TEST_F(BatchBuildTest, OutWithoutAValueIsAUsageErrorAndTheDefaultFolderIsBesideTheDesign) {
  const fs::path design = dir_ / "pinion set.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  for (const std::vector<std::string>& args : {std::vector<std::string>{design.string(), "--out"},
                                               std::vector<std::string>{design.string(), "--out", "--stl"}}) {
    const BuildRun run = Build(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("rovindel: build --out needs a value after it"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Build({design.string(), "--units", "ft"}).status, 2);

  const BuildRun run = Build({design.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(dir_ / "pinion set" / "pinion set.json"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "pinion set" / "pinion set.step"));
}

// Metric design printed in millimetres with its module; an inch design in
// inches with its diametral pitch; --units overrides either. The values
// are checked by the textbook relations, not by the code's output: pitch
// diameter N·m, outside (N+2)·m, base d·cos 20°.
TEST_F(BatchBuildTest, EachDesignIsPrintedInItsOwnUnitWithBothMembers) {
  const fs::path metric = dir_ / "metric.rvd";
  WriteText(metric, Example("spur_gear.rvd"));
  const BuildRun mm = Build({metric.string()});
  ASSERT_EQ(mm.status, 0) << mm.err;
  EXPECT_NE(mm.out.find("lengths in millimetres"), std::string::npos) << mm.out;
  EXPECT_NE(mm.out.find("  Module:                       2.5000 mm\n"), std::string::npos) << mm.out;
  EXPECT_NE(mm.out.find("  Number of teeth:              36            20\n"), std::string::npos) << mm.out;
  // 36 and 20 teeth of module 2.5.
  EXPECT_NE(mm.out.find("  Pitch diameter:               90.0000 mm    50.0000 mm\n"), std::string::npos) << mm.out;
  EXPECT_NE(mm.out.find("  Major diameter:               95.0000 mm    55.0000 mm\n"), std::string::npos) << mm.out;
  EXPECT_NE(mm.out.find("  Center distance:              70.0000 mm\n"), std::string::npos) << mm.out;
  EXPECT_EQ(mm.out.find("Diametral"), std::string::npos) << mm.out;

  const BuildRun inches = Build({metric.string(), "--units", "in", "--out", (dir_ / "in").string()});
  ASSERT_EQ(inches.status, 0) << inches.err;
  EXPECT_NE(inches.out.find("  Pitch diameter:               3.5433 in     1.9685 in\n"), std::string::npos)
      << inches.out;

  const fs::path inch = dir_ / "internal.rvd";
  WriteText(inch, Example("internal_gear.rvd"));
  const BuildRun in = Build({inch.string()});
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_NE(in.out.find("internal gear"), std::string::npos) << in.out;
  EXPECT_NE(in.out.find("  Diametral pitch:              10.0000 1/in\n"), std::string::npos) << in.out;
  EXPECT_EQ(in.out.find(" mm"), std::string::npos) << in.out;
}

// A rack is a straight bar: its printout gives the bar's length, twenty
// circular pitches (20 pi / 10 = 6.2832 in), and height, ten over the
// diametral pitch (1 in), in place of the diameters of a 999-tooth gear.
TEST_F(BatchBuildTest, ARackPrintsItsBarNotAGearsDiameters) {
  const BuildRun run = Build({std::string(ROVINDEL_EXAMPLES) + "/rack.rvd", "--out", (dir_ / "rack").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("  Rack length:                  6.2832 in\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  Rack height:                  1.0000 in\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  Pitch diameter:               -             2.0000 in\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Center distance"), std::string::npos) << run.out;
}

// 16 and 32 teeth of diametral pitch 5 on shafts at right angles: pitch
// diameters 16/5 = 3.2 in and 6.4 in, pitch angles atan(16/32) = 26.565 deg
// and 63.435 deg, cone distance 6.4 / (2 sin 63.435 deg) = 3.5777 in
// (90.874 mm); a bevel set prints no centre distance.
TEST_F(BatchBuildTest, ABevelSetPrintsItsPitchConeAndBothMembers) {
  const fs::path design = dir_ / "bevel.rvd";
  WriteText(design, Example("straight_bevel_gear.rvd"));
  const BuildRun run = Build({design.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line :
       {"straight bevel gear and pinion, gear built, lengths in inches\n",
        "  Diametral pitch:              5.0000 1/in\n", "  Shaft angle:                  90.0000 deg\n",
        "  Cone distance:                3.5777 in\n", "  Pinion pitch angle:           26.565",
        "  Gear pitch angle:             63.43", "  Pinion pitch diameter:        3.2000 in\n",
        "  Gear pitch diameter:          6.4000 in\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  EXPECT_EQ(run.out.find("Center distance"), std::string::npos) << run.out;
  const BuildRun mm = Build({design.string(), "--units", "mm", "--out", (dir_ / "mm").string()});
  ASSERT_EQ(mm.status, 0) << mm.err;
  EXPECT_NE(mm.out.find("  Cone distance:                90.873"), std::string::npos) << mm.out;
}

// A spiral design, through its design file: opened and built, the part is
// the one the design asks for, spiral angle and hand included, and the hand
// the file gives the pinion its mate takes the other way.
TEST_F(BatchBuildTest, ASpiralBevelDesignBuildsWithItsAngleAndHand) {
  const fs::path design = dir_ / "spiral.rvd";
  WriteText(design, WithValue(Example("spiral_bevel_pinion.rvd"), "Spiral Direction", "\"Left Hand\""));
  const BuildRun run = Build({design.string(), "--out", (dir_ / "out").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {"spiral bevel gear and pinion, pinion built", "  Spiral angle:                 35.0000 deg\n",
                           "  Pinion hand of spiral:        left\n", "  Gear hand of spiral:          right\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  const std::unique_ptr<cad::Document> part = cad::LoadDocument(dir_ / "out" / "spiral.json");
  EXPECT_EQ(part->CustomInfo("Spiral"), "Yes");
  EXPECT_EQ(part->CustomInfo("Spiral Angle"), "35deg");
  // The hand list's own text, whatever the case the file wrote it in.
  EXPECT_EQ(part->CustomInfo("Spiral Direction"), "Left hand");
  // The cut is named after the angle as the page shows it.
  EXPECT_NE(part->FeatureByName("Tooth-Cut-Sweep, 35.000deg spiral"), nullptr);
  EXPECT_TRUE(cad::CheckPartSolid(*part).empty());
  EXPECT_TRUE(fs::exists(dir_ / "out" / "spiral.step"));
}

// A bevel set the page would never have let in is refused before anything
// is built, naming the field and its value.
TEST_F(BatchBuildTest, ABadBevelSetIsRefusedByNameAndNothingIsWritten) {
  const std::string gear = Example("straight_bevel_gear.rvd");
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"too few pinion teeth", WithValue(gear, "Pinion Number of Teeth", "\"12\""),
       "\"Pinion Number of Teeth\" = \"12\": Invalid"},
      {"flat pressure angle", WithValue(gear, "Pressure Angle", "\"0deg\""), "\"Pressure Angle\" = \"0deg\""},
      {"straight shafts", WithValue(gear, "Pitch Angle Sum", "\"180deg\""), "\"Pitch Angle Sum\" = \"180deg\""},
      {"no face width", WithValue(gear, "BevelFaceWidth", "\"0in\""),
       "\"BevelFaceWidth\" = \"0in\": Please enter a number greater than 0."},
      {"no web", WithValue(gear, "Web", "\"0in\""), "\"Web\" = \"0in\""},
      {"a gear past a right angle", WithValue(gear, "Pitch Angle Sum", "\"150deg\""),
       "\"Pitch Angle Sum\" = \"150deg\": The gear's pitch angle comes to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempDir work;
    const fs::path design = work / "design.rvd";
    const fs::path out = work / "out";
    WriteText(design, c.text);
    const BuildRun run = Build({design.string(), "--out", out.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(FilesUnder(out).empty());
  }
}

// The pinion example with the metric spline example's lines after it and
// its own pinion count gone, so that the 99 teeth a missing count reads as
// stay in force beside the gear's 32: the set is what those counts give, and
// the pinion's blank, its back face still where the 16-tooth pinion had it,
// would stand ahead of its own front face. The build ends with a refusal,
// not with minutes spent on a body no one designed.
TEST_F(BatchBuildTest, ABevelDesignWithASplineSplicedInIsRefusedNotBuilt) {
  std::string pinion = Example("straight_bevel_pinion.rvd");
  const size_t count = pinion.find("\"Pinion Number of Teeth\"");
  ASSERT_NE(count, std::string::npos);
  pinion.erase(count, pinion.find('\n', count) + 1 - count);
  const fs::path design = dir_ / "spliced.rvd";
  WriteText(design, pinion + Example("metric_spline.rvd"));
  const fs::path out = dir_ / "out";
  const BuildRun run = Build({design.string(), "--out", out.string()});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_EQ(run.err.find("crosses itself"), std::string::npos) << run.err;
  EXPECT_TRUE(FilesUnder(out).empty());
}

// 45 and 15 teeth, normal diametral pitch 8, 20° of helix, right hand:
// transverse pitch 8·cos 20° = 7.5175, transverse pressure angle
// atan(tan 20°/cos 20°) = 21.1728°, pitch diameters 45/7.5175 = 5.9861 and
// 1.9954 in, leads π·d/tan 20° = 51.668 and 17.223 in; the pinion of an
// external pair has the other hand.
TEST_F(BatchBuildTest, AHelicalSetPrintsItsHelixPitchesAnglesHandsAndLeads) {
  const fs::path design = dir_ / "helical.rvd";
  WriteText(design, Example("helical_gear.rvd"));
  const BuildRun run = Build({design.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line :
       {"  Diametral pitch, normal:      8.0000 1/in\n", "  Diametral pitch, transverse:  7.5175 1/in\n",
        "  Pressure angle, normal:       20.0000 deg\n", "  Pressure angle, transverse:   21.1728 deg\n",
        "  Helix angle:                  20.0000 deg\n", "  Hand of helix:                right hand    left hand\n",
        "  Lead:                         51.6679 in    17.2226 in\n",
        "  Pitch diameter:               5.9860 in     1.9953 in\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

// The SH bushing's table gives a smallest hub of 2.688 in, 68.2752 mm: a
// smaller hub typed is built to that and the printout says so; a larger one
// rules and nothing is said.
TEST_F(BatchBuildTest, ATaperBushingHubLargerThanTypedIsNamedInThePrintout) {
  std::string spur = Example("spur_gear.rvd");
  spur = WithValue(spur, "MountingStyle", " 4 ");
  spur = WithValue(spur, "TaperBushing", "\"SH Bushing 0.500 to 1.688 Bore\"");
  spur = WithValue(spur, "HubSide1", "\"Yes\"");
  spur = WithValue(spur, "HubProjection1", "\"20.0000mm\"");
  const struct {
    const char* hub;
    bool noted;
  } cases[] = {{"\"60.0000mm\"", true}, {"\"80.0000mm\"", false}};
  for (const auto& c : cases) {
    const fs::path design = dir_ / "bushed.rvd";
    WriteText(design, WithValue(spur, "HubDiameter1", c.hub));
    const BuildRun run = Build({design.string()});
    ASSERT_EQ(run.status, 0) << c.hub << run.err;
    const size_t note = run.out.find(
        "Note: The SH Bushing 0.500 to 1.688 Bore needs a hub of 68.2752mm; hub 1 is built to that, not to the "
        "60.0000mm typed.\n");
    EXPECT_EQ(note != std::string::npos, c.noted) << c.hub << run.out;
    EXPECT_EQ(run.out.find("Note:") != std::string::npos, c.noted) << c.hub << run.out;
  }
}

TEST_F(BatchBuildTest, ATruncatedFileBuildsAndListsTheNamesItLacks) {
  const std::string spur = Example("spur_gear.rvd");
  const fs::path design = dir_ / "half.rvd";
  WriteText(design, spur.substr(0, spur.find("\"Measurement Over Pins\"")));
  const BuildRun run = Build({design.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("rovindel: warning: " + design.string() + " lacks 52 of the values its kind writes"),
            std::string::npos)
      << run.err;
  for (const char* name : {"\"Measurement Over Pins\"", "\"mgPinionPitchDiameter\"", "\"Fillet2\""})
    EXPECT_NE(run.err.find(name), std::string::npos) << name;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  // Cut before its tooth counts, the design cannot be opened; what it lacks
  // says why.
  const fs::path head = dir_ / "head.rvd";
  WriteText(head, spur.substr(0, spur.find("\"Gear Number of Teeth\"")));
  const BuildRun headRun = Build({head.string(), "--out", (dir_ / "head-out").string()});
  EXPECT_EQ(headRun.status, 1);
  EXPECT_NE(headRun.err.find("rovindel: " + head.string() + " could not be opened\n"), std::string::npos);
  EXPECT_NE(headRun.err.find(" of the values its kind writes, which may be why: \"Gear Number of Teeth\""),
            std::string::npos)
      << headRun.err;
  EXPECT_TRUE(FilesUnder(dir_ / "head-out").empty());
  // A whole file has nothing to list.
  const fs::path whole = dir_ / "whole.rvd";
  WriteText(whole, spur);
  EXPECT_EQ(Build({whole.string()}).err, "");
}

TEST_F(BatchBuildTest, TheSplinePointQuestionIsAnsweredByTheOptionAndNeverPrinted) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const BuildRun plain = Build({design.string()});
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_TRUE(FilesUnder(dir_ / "gear").size() > 2);

  const fs::path points = dir_ / "points.xlsx";
  const BuildRun asked = Build({design.string(), "--export-points", points.string(), "--out", (dir_ / "two").string()});
  ASSERT_EQ(asked.status, 0) << asked.err;
  EXPECT_EQ(asked.err, "");
  EXPECT_NE(asked.out.find("  " + points.string() + "\n"), std::string::npos) << asked.out;
  EXPECT_EQ(ReadText(points).substr(0, 2), "PK");
}

// The points of an inch spline pair, 23 teeth at 8/16 pitch and 30 degrees,
// go to one workbook, a headed worksheet for each member, in inches: each
// member's flank crosses its pitch circle, N / P = 1.4375 in across, keeps
// outside its base circle, N / P cos 30 deg (an involute has no point
// inside it), and within 1 / P of the pitch circle.
TEST_F(BatchBuildTest, AnInchSplinePairsPointsAreOneWorkbookOfBothMembersInInches) {
  const fs::path points = dir_ / "points.xlsx";
  const BuildRun run = Build({std::string(ROVINDEL_EXAMPLES) + "/inch_spline.rvd", "--export-points", points.string(),
                              "--out", (dir_ / "pair").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::exists(dir_ / "points-2.xlsx"));
  const sheet::Workbook book = sheet::ReadXlsx(points);
  ASSERT_EQ(book.AllWorksheets().size(), 2u);
  const double pitchRadius = 23.0 / 16 / 2, baseRadius = pitchRadius * std::cos(std::numbers::pi / 6);
  for (size_t k = 0; k < 2; ++k) {
    const sheet::Worksheet& sheet = *book.AllWorksheets()[k];
    const std::string heading =
        k == 0 ? "External spline tooth: the flank's points from the tip to the join, then the fillet's to the root"
               : "Internal spline tooth: the flank's points, the outermost first";
    EXPECT_EQ(sheet.Cell(1, 1), sheet::CellValue(heading));
    EXPECT_EQ(sheet.Cell(2, 1), sheet::CellValue(std::string("x (in)")));
    EXPECT_EQ(sheet.Cell(2, 2), sheet::CellValue(std::string("y (in)")));
    double inner = 1e9, outer = 0;
    for (int row = 3; std::holds_alternative<double>(sheet.Cell(row, 1)); ++row) {
      const double r = std::hypot(std::get<double>(sheet.Cell(row, 1)), std::get<double>(sheet.Cell(row, 2)));
      inner = std::min(inner, r);
      outer = std::max(outer, r);
    }
    EXPECT_LT(inner, pitchRadius) << heading;
    EXPECT_GT(outer, pitchRadius) << heading;
    EXPECT_GE(inner, baseRadius - 1e-9) << heading;
    EXPECT_LE(outer, pitchRadius + 1.0 / 16) << heading;
  }
}

TEST_F(BatchBuildTest, TheSettingsAreReadNeverWrittenAndAnUnreadableFileIsNamedOnce) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const std::string garbage = "not a settings file\n[";
  WriteText(settings_, garbage);
  const BuildRun run = Build({design.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "rovindel: warning: the settings file " + settings_.string() +
                         " could not be read (line 1: value outside a key); the default settings are used.\n");
  EXPECT_EQ(ReadText(settings_), garbage);
  EXPECT_FALSE(fs::exists(settings_.string() + ".bad"));

  // A good file is taken as it is, and left as it was.
  fs::remove(settings_);
  const BuildRun fresh = Build({design.string(), "--out", (dir_ / "again").string()});
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_EQ(fresh.err, "");
  EXPECT_FALSE(fs::exists(settings_));
}

TEST_F(BatchBuildTest, ABuildThatFailsPartWayLeavesTheEarlierBuildsFilesAsTheyWere) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const fs::path out = dir_ / "parts";
  ASSERT_EQ(Build({design.string(), "--out", out.string(), "--stl"}).status, 0);
  WriteText(out / "notes.txt", "the designer's own");
  std::map<fs::path, std::string> before;
  for (const fs::path& file : FilesUnder(out)) before[file] = ReadText(file);

  // The gear changes, and its build fails at the last of its solid's files.
  WriteText(design, WithValue(Example("spur_gear.rvd"), "Gear Number of Teeth", "41"));
  const FullDiskAtTheMesh full;
  const BuildRun failed = Build({design.string(), "--out", out.string(), "--stl"}, full);
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("gear.stl"), std::string::npos) << failed.err;
  EXPECT_NE(failed.err.find("No space left on device"), std::string::npos) << failed.err;
  std::map<fs::path, std::string> after;
  for (const fs::path& file : FilesUnder(out)) after[file] = ReadText(file);
  EXPECT_TRUE(after == before) << "the earlier build's files were changed";
  EXPECT_FALSE(fs::exists(out / ".rovindel-build"));

  // The next build without a mesh replaces the part and takes the earlier
  // mesh away with it; what the designer put there stays.
  const BuildRun rebuilt = Build({design.string(), "--out", out.string()});
  ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
  EXPECT_FALSE(fs::exists(out / "gear.stl"));
  EXPECT_NE(ReadText(out / "gear.json"), before[out / "gear.json"]);
  EXPECT_EQ(ReadText(out / "notes.txt"), "the designer's own");
}

TEST_F(BatchBuildTest, SplinePointsGoIntoTheOutputFolderOfAFirstBuild) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const fs::path out = dir_ / "first";
  const BuildRun run = Build({design.string(), "--out", out.string(), "--export-points", (out / "points.xlsx").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadText(out / "points.xlsx").substr(0, 2), "PK");
  EXPECT_TRUE(fs::exists(out / "gear.json"));
}

// Each rename the build makes fails in turn, as an I/O error would: the
// folder then shows the earlier build's whole set, left by a build of this
// version or by one of a version that wrote plain files, and keeps nothing
// of the failed build; the next build shows its own whole set. The new set
// drops a file of the earlier one (the mesh) and adds one (the picture).
TEST_F(BatchBuildTest, WhicheverRenameFailsTheFolderShowsTheEarlierSetWhole) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const fs::path built = dir_ / "built";
  ASSERT_EQ(Build({design.string(), "--out", built.string(), "--stl"}).status, 0);
  const std::map<std::string, std::string> earlier = Shown(built);
  ASSERT_TRUE(earlier.count("gear.stl"));
  const fs::path plain = dir_ / "plain";
  fs::create_directory(plain);
  for (const auto& [name, text] : earlier) WriteText(plain / name, text);

  WriteText(design, WithValue(Example("spur_gear.rvd"), "Gear Number of Teeth", " 41 "));
  const auto rebuild = [&](const fs::path& out, const FileSystemCalls& calls) {
    return Build({design.string(), "--out", out.string(), "--png"}, calls);
  };
  for (const fs::path& start : {built, plain}) {
    SCOPED_TRACE(start.filename().string());
    const auto fresh = [&](const std::string& name) {
      const fs::path out = dir_ / name;
      fs::remove_all(out);
      fs::copy(start, out, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
      return out;
    };
    const FailingRename counted;
    const fs::path whole = fresh("whole");
    ASSERT_EQ(rebuild(whole, counted).status, 0);
    const std::map<std::string, std::string> next = Shown(whole);
    ASSERT_TRUE(next.count("gear.png") && !next.count("gear.stl"));
    ASSERT_GT(counted.renames, static_cast<int>(next.size()));

    for (int failing = 1; failing <= counted.renames; ++failing) {
      SCOPED_TRACE("rename " + std::to_string(failing) + " of " + std::to_string(counted.renames));
      const fs::path out = fresh("out");
      const BuildRun run = rebuild(out, FailingRename(failing));
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("renaming failed: Input/output error"), std::string::npos) << run.err;
      EXPECT_TRUE(Shown(out) == earlier) << "the earlier set is not shown whole";
      EXPECT_LE(testing::BuildFolders(out).size(), 1u);
      EXPECT_EQ(DeadLinks(out), 0);
    }
    const fs::path out = dir_ / "out";
    ASSERT_EQ(rebuild(out, RealFileSystem()).status, 0);
    const std::map<std::string, std::string> repaired = Shown(out);
    EXPECT_EQ(Names(repaired), Names(next));
    EXPECT_EQ(WithoutInternalId(repaired.at("gear.json")), WithoutInternalId(next.at("gear.json")));
    EXPECT_EQ(testing::BuildFolders(out).size(), 1u);
    EXPECT_EQ(DeadLinks(out), 0);
  }
}

// A build asks no questions: one the desktop would ask before it builds is
// answered No, and where that ends the build the question is named as the
// reason, not printed as a dialogue.
TEST_F(BatchBuildTest, AQuestionAnsweredNoIsNamedAsWhyThePartWasNotBuilt) {
  const std::string question = "The web thickness may be to thick.  Would you like to continue?";
  BatchServices services;
  services.settings = settings_;
  services.builders = [&question] {
    CreateBuilders builders = AvailableCreateBuilders();
    builders.kinds[PartKind::kBevel].check = [&question](Program& program, PartBuild&) {
      return program.messageBoxes.MsgBox(question, forms::msgbox::YesNoCancel) == forms::msgbox::Yes;
    };
    return builders;
  };
  const fs::path design = dir_ / "bevel.rvd";
  WriteText(design, Example("straight_bevel_gear.rvd"));
  std::ostringstream out, err;
  EXPECT_EQ(RunBuild({design.string(), "--out", (dir_ / "out").string()}, out, err, services), 1);
  EXPECT_NE(err.str().find("rovindel: " + design.string() + ": no one is there to answer, so the command answered No "
                           "to: " + question + "\n"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(err.str().find("[No]"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(dir_ / "out"));
}

// A build takes away only what a build wrote: the designer's own files
// named as the design's are (a drawing, a picture, a mesh the build was not
// asked for) stay, each named in a warning, and so does an earlier
// version's set that is not whole (a drawing of one of its sketches gone).
TEST_F(BatchBuildTest, TheDesignersOwnFilesNamedAsTheDesignsStayAndAreNamed) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const fs::path out = dir_ / "out";
  fs::create_directory(out);
  const std::map<std::string, std::string> own = {{"gear-assembly-drawing.svg", "<svg/>"},
                                                  {"gear.png", "a photograph"},
                                                  {"gear.stl", "a mesh from elsewhere"},
                                                  {"gear-notes.txt", "notes"}};
  for (const auto& [name, text] : own) WriteText(out / name, text);
  const BuildRun run = Build({design.string(), "--out", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const auto& [name, text] : own) {
    EXPECT_EQ(ReadText(out / name), text) << name;
    EXPECT_EQ(run.err.find((out / name).string() + " is named as a file of this design") == std::string::npos,
              name == "gear-notes.txt")
        << name << "\n" << run.err;
  }
  EXPECT_TRUE(fs::exists(out / "gear.json"));

  // An earlier version's plain set with one drawing gone is no whole set.
  const fs::path built = dir_ / "built";
  ASSERT_EQ(Build({design.string(), "--out", built.string(), "--stl"}).status, 0);
  const fs::path plain = dir_ / "plain";
  fs::create_directory(plain);
  std::string dropped;
  for (const auto& [name, text] : Shown(built))
    if (dropped.empty() && name.ends_with(".svg"))
      dropped = name;
    else
      WriteText(plain / name, text);
  const BuildRun partial = Build({design.string(), "--out", plain.string()});
  ASSERT_EQ(partial.status, 0) << partial.err;
  EXPECT_TRUE(fs::exists(plain / "gear.stl"));
  EXPECT_NE(partial.err.find((plain / "gear.stl").string() + " is named as a file of this design"), std::string::npos)
      << partial.err;
}

// A file the designer made private stays private when it is replaced, and a
// name the designer made a link to a file elsewhere stays that link, the
// file it names replaced.
TEST_F(BatchBuildTest, EachFileKeepsItsModeAndTheDesignersOwnLinkIsWrittenThrough) {
  const fs::path design = dir_ / "gear.rvd";
  WriteText(design, Example("spur_gear.rvd"));
  const fs::path out = dir_ / "out";
  ASSERT_EQ(Build({design.string(), "--out", out.string()}).status, 0);
  fs::permissions(out / "gear.json", fs::perms::owner_read | fs::perms::owner_write);
  const fs::path shared = dir_ / "workshop" / "gear.step";
  fs::create_directory(shared.parent_path());
  fs::copy_file(out / "gear.step", shared);
  fs::remove(out / "gear.step");
  fs::create_symlink(shared, out / "gear.step");
  const std::string earlierStep = ReadText(shared);
  const std::string earlierJson = ReadText(out / "gear.json");

  WriteText(design, WithValue(Example("spur_gear.rvd"), "Gear Number of Teeth", " 41 "));
  const BuildRun run = Build({design.string(), "--out", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  struct stat json {};
  ASSERT_EQ(::stat((out / "gear.json").c_str(), &json), 0);
  EXPECT_EQ(json.st_mode & 07777, 0600u);
  EXPECT_NE(ReadText(out / "gear.json"), earlierJson);
  ASSERT_TRUE(fs::is_symlink(out / "gear.step"));
  EXPECT_EQ(fs::read_symlink(out / "gear.step"), shared);
  EXPECT_NE(ReadText(shared), earlierStep);
  EXPECT_TRUE(ReadText(shared).starts_with("ISO-10303-21;"));
}

}  // namespace
}  // namespace rovindel
