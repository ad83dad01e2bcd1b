// How `rovindel build` reads a design file a designer has edited by hand: a
// length without its unit, a misspelt name, a word in another letter case, a
// count with a fraction, a name given twice, a name missing, a byte-order
// mark. Each slip is either built as the file says, with a warning that
// names it, or refused in one line naming the field, its value and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "batch/batch_design_open.h"
#include "batch/kind_printouts.h"
#include "persistence/design_file.h"
#include "program/program.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/solid.h"
#include "records/design_template_file.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

constexpr double kMetresPerInch = 0.0254;

std::string Example(const std::string& name) {
  std::ifstream in(fs::path(ROVINDEL_EXAMPLES) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example with the line of `name` replaced by `line` (no line: removed).
std::string WithLine(const std::string& text, const std::string& name, const std::string& line) {
  const size_t at = text.find("\"" + name + "\",");
  EXPECT_NE(at, std::string::npos) << name;
  const size_t end = text.find("\r\n", at) + 2;
  return text.substr(0, at) + (line.empty() ? "" : line + "\r\n") + text.substr(end);
}

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
  fs::path folder;
};

class DesignFileReading : public ::testing::Test {
 protected:
  Outcome Build(const std::string& text, const std::string& stem = "design") {
    const fs::path design = dir_ / (stem + ".rvd");
    std::ofstream(design, std::ios::binary) << text;
    Outcome run;
    run.folder = dir_ / stem;
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream out, err;
    run.status = RunBuild({design.string(), "--out", run.folder.string()}, out, err, services);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  // The width of the part built, along its axis, in inches.
  static double Width(const Outcome& run, const std::string& stem = "design") {
    const std::unique_ptr<cad::Document> part = cad::LoadDocument(run.folder / (stem + ".json"));
    const cad::SolidCheck solid = cad::CheckSolid(*part);
    return (solid.boxMax.z - solid.boxMin.z) / kMetresPerInch;
  }
  static bool NothingWritten(const Outcome& run) { return !fs::exists(run.folder) || fs::is_empty(run.folder); }

  testing::TempDir dir_;
};

// The helical example is an inch design whose gear is 1.25 in wide.
TEST_F(DesignFileReading, ALengthWithoutItsUnitTakesTheUnitOfTheFilesLengthsAndSaysSo) {
  const Outcome run = Build(WithLine(Example("helical_gear.rvd"), "GearFaceWidth", "\"GearFaceWidth\",\"1.25\""));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NEAR(Width(run), 1.25, 1e-6);
  EXPECT_NE(run.out.find("lengths in inches"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("warning: " + (dir_ / "design.rvd").string() +
                         ": \"GearFaceWidth\" = \"1.25\": A length without its unit; it is taken in inches, the "
                         "unit of the file's lengths."),
            std::string::npos)
      << run.err;
}

// A name the design needs that the file lacks, while a name no design has
// lies within two edits of it, is mistyped: the file is refused naming
// both, nothing is built, and a tooth count whose absence fails the reading
// is named all the same. A misspelt name beside the one it meant is only
// named, with that name, and the build goes on.
TEST_F(DesignFileReading, AMisspeltNameTheDesignNeedsIsRefusedNamingBoth) {
  const std::string helical = Example("helical_gear.rvd");
  const struct {
    std::string name, line, refusal;
  } cases[] = {
      {"GearFaceWidth", "\"GearFaceWidht\",\"30mm\"", "\"GearFaceWidht\" = \"30mm\": "},
      {"Gear Number of Teeth", "\"Gear Number of Teth\", 45 ", "\"Gear Number of Teth\" = \"45\": "},
      {"Pinion Number of Teeth", "\"pinion number of teeth \", 15 ", "\"pinion number of teeth \" = \"15\": "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Outcome run = Build(WithLine(helical, c.name, c.line));
    EXPECT_EQ(run.status, 1);
    const std::string head = "rovindel: " + (dir_ / "design.rvd").string() + ": ";
    EXPECT_EQ(run.err.rfind(head + c.refusal, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("\"" + c.name + "\", which the file lacks"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Overflow"), std::string::npos) << run.err;
    EXPECT_TRUE(NothingWritten(run));
  }

  const Outcome beside = Build(WithLine(helical, "GearFaceWidth", "\"GearFaceWidth\",\"1.2500in\"\r\n\"GearFaceWidht\",\"30mm\""));
  ASSERT_EQ(beside.status, 0) << beside.err;
  EXPECT_NE(beside.err.find("\"GearFaceWidht\" = \"30mm\": No name a design of the kind has; the value is not read. "
                            "The nearest name is \"GearFaceWidth\"."),
            std::string::npos)
      << beside.err;
  EXPECT_NEAR(Width(beside), 1.25, 1e-6);
}

// A design file is a few kilobytes, a few hundred pairs of names a few dozen
// characters long: a name past the longest any design has, or a file past
// the largest or with more pairs than the most, is refused before anything
// is checked, naming the limit; a long name within it is only named, with
// no nearest name.
TEST_F(DesignFileReading, ANameOrAFilePastWhatADesignHoldsIsRefusedNamingTheLimit) {
  const std::string spur = Example("spur_gear.rvd");
  const struct {
    std::string text, refusal;
  } cases[] = {
      {"\"" + std::string(kLongestDesignName + 1, 'N') + "\",1\r\n" + spur,
       "It names a value by a name of 256 bytes, \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...\"; a design's names "
       "are at most 255 bytes long."},
      {spur + "\"Notes\",\"" + std::string(kLargestDesignFile, 'x') + "\"\r\n",
       "It is larger than a design file is: a design file holds at most 1048576 bytes."},
      {spur + [] {
         std::string pairs;
         for (size_t k = 0; k < kMostDesignPairs; ++k) pairs += "\"" + std::to_string(k) + "\",1\r\n";
         return pairs;
       }(),
       "It holds "},
  };
  for (const auto& c : cases) {
    const Outcome run = Build(c.text);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Error 321 occurred reading the design file " + (dir_ / "design.rvd").string() + ": " +
                           c.refusal),
              std::string::npos)
        << run.err.substr(0, 400);
    EXPECT_TRUE(NothingWritten(run));
  }
  const std::string name(kLongestDesignName, 'N');
  const Outcome run = Build("\"" + name + "\",1\r\n" + spur);
  ASSERT_EQ(run.status, 0) << run.err.substr(0, 400);
  EXPECT_NE(run.err.find("\"" + name + "\" = \"1\": No name a design of the kind has; the value is not read.\n"),
            std::string::npos);
}

// A value for reference only that is no number is not read: the warning
// names it and the value the design computes in its place.
TEST_F(DesignFileReading, AReferenceValueThatIsNoNumberIsNamedWithTheValueTheBuildTakes) {
  const Outcome run =
      Build(WithLine(Example("spur_gear.rvd"), "Measurement Over Pins", "\"Measurement Over Pins\",\"about 4 in\""));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("\"Measurement Over Pins\" = \"about 4 in\": Not a number, so not read; the build takes \""),
            std::string::npos)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Words are matched as the page's lists match them; a count or list position
// must be whole and one the list has.
TEST_F(DesignFileReading, WordsInAnotherCaseAreTakenAndWholeNumbersMustBeWhole) {
  const Outcome gear = Build(WithLine(Example("spur_gear.rvd"), "Type", "\"Type\",\"gear\""), "gear");
  ASSERT_EQ(gear.status, 0) << gear.err;
  EXPECT_NE(gear.out.find("gear built"), std::string::npos) << gear.out;
  const Outcome internal = Build(WithLine(Example("internal_gear.rvd"), "Internal", "\"Internal\",\"yes\""), "internal");
  ASSERT_EQ(internal.status, 0) << internal.err;
  EXPECT_NE(internal.out.find("internal gear"), std::string::npos) << internal.out;
  const Outcome bevel =
      Build(WithLine(Example("straight_bevel_gear.rvd"), "GearType", "\"GearType\",\"gear active\""), "bevel");
  ASSERT_EQ(bevel.status, 0) << bevel.err;
  EXPECT_NE(bevel.out.find("gear built"), std::string::npos) << bevel.out;

  const std::string helical = Example("helical_gear.rvd");
  const struct {
    std::string text;
    std::string line;
  } refused[] = {
      {WithLine(helical, "GearType", "\"GearType\", 0.4 "),
       "\"GearType\" = \"0.4\": The gear type is 0 (spur), 1 (helical, right hand) or 2 (helical, left hand)."},
      {WithLine(helical, "GearType", "\"GearType\", 40000 "),
       "\"GearType\" = \"40000\": The gear type is 0 (spur), 1 (helical, right hand) or 2 (helical, left hand)."},
      {WithLine(helical, "Type", "\"Type\",\"Wheel\""),
       "\"Type\" = \"Wheel\": The member built is \"Gear\" or \"Pinion\"."},
      {WithLine(helical, "Hand of Helix", "\"Hand of Helix\",\"Left Hand\""),
       "\"Hand of Helix\" = \"Left Hand\": The hand disagrees with \"GearType\" = \"1\", the right hand."},
      {WithLine(helical, "Gear Number of Teeth", "\"Gear Number of Teeth\", 45.5 "),
       "\"Gear Number of Teeth\" = \"45.5\": Invalid number of teeth entered. A count of teeth is a whole number."},
      {WithLine(Example("internal_gear.rvd"), "Internal", "\"Internal\",\"maybe\""),
       "\"Internal\" = \"maybe\": A check box is \"Yes\" or \"No\"."},
      {WithLine(Example("straight_bevel_gear.rvd"), "GearType", "\"GearType\",\"Wheel Active\""),
       "\"GearType\" = \"Wheel Active\": The member built is \"Gear Active\" or \"Pinion Active\"."},
      {WithLine(Example("ansi_sprocket.rvd"), "Series", "\"Series\",\"Medium Series\""),
       "\"Series\" = \"Medium Series\": The series is \"Standard Series\" or \"Heavy Series\"."},
  };
  for (const auto& c : refused) {
    const Outcome run = Build(c.text, "refused");
    EXPECT_EQ(run.status, 1) << c.line;
    EXPECT_EQ(run.err, "rovindel: " + (dir_ / "refused.rvd").string() + ": " + c.line + "\n");
    EXPECT_TRUE(NothingWritten(run)) << c.line;
  }
}

// A name the file lacks keeps the value in force, which must pass the rules
// of a value the file gives: a bevel set without its pinion's count is read
// as a 99-tooth pinion, more than its 32-tooth gear.
TEST_F(DesignFileReading, AValueInForceIsCheckedAsIfTheFileGaveIt) {
  const Outcome run = Build(WithLine(Example("straight_bevel_gear.rvd"), "Pinion Number of Teeth", ""));
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_EQ(run.err.rfind("rovindel: " + (dir_ / "design.rvd").string() +
                              ": \"Pinion Number of Teeth\" = \"99\" (in force: the file lacks the name): ",
                          0),
            0u)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(NothingWritten(run));
}

// Of a name given twice the reader sees only the first value: another value
// the second time is refused, the same one taken. A file saved with a
// byte-order mark is a design file.
TEST_F(DesignFileReading, ANameTwiceIsRefusedWhenItsValuesDifferAndAByteOrderMarkIsSkipped) {
  const std::string spur = Example("spur_gear.rvd");
  const std::string width = "\"GearFaceWidth\",\"25.0000mm\"";
  const Outcome twice = Build(WithLine(spur, "GearFaceWidth", width + "\r\n\"GearFaceWidth\",\"30mm\""));
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.err, "rovindel: " + (dir_ / "design.rvd").string() +
                           ": \"GearFaceWidth\" = \"30mm\": The file gives this name twice, first as \"25.0000mm\"; "
                           "a name is given once.\n");
  EXPECT_TRUE(NothingWritten(twice));

  const Outcome same = Build(WithLine(spur, "GearFaceWidth", width + "\r\n" + width), "same");
  ASSERT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.err, "");

  const Outcome marked = Build("\xEF\xBB\xBF" + spur, "marked");
  ASSERT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(marked.err, "");
  EXPECT_NEAR(Width(marked, "marked"), 25 / 25.4, 1e-6);
}

// The settings files beside the examples start a session in the unit each
// is named after, and a command that reads one leaves it as it was.
TEST(ExampleSettings, EachStartsASessionInItsUnit) {
  for (const auto& [file, unit] : {std::pair{"millimetres.ini", "mm"}, {"inches.ini", "in"}}) {
    const fs::path settings = fs::path(ROVINDEL_EXAMPLES) / file;
    std::ifstream before(settings, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    BatchServices services;
    services.settings = settings;
    std::ostringstream err;
    BatchProgram batch(services, err, nullptr);
    ASSERT_TRUE(batch.Connect()) << err.str();
    EXPECT_EQ(batch.program().design.units.strUnit, unit) << file;
    EXPECT_EQ(err.str(), "") << file;
    std::ifstream after(settings, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), text);
  }
}

// Each example prints in the unit its own lengths carry: the unit of every
// length it gives, which the examples keep to one each.
TEST(DesignFilePrintUnit, IsTheUnitEachExamplesLengthsCarry) {
  for (const fs::directory_entry& entry : fs::directory_iterator(ROVINDEL_EXAMPLES)) {
    if (entry.path().extension() != ".rvd") continue;
    DesignTemplateFile file;
    ReadDesignFile(entry.path(), file);
    int inches = 0, millimetres = 0;
    static const std::regex kInches("-?[0-9]*\\.?[0-9]+in"), kMillimetres("-?[0-9]*\\.?[0-9]+mm");
    for (const std::string& value : file.TemplateValues) {
      inches += std::regex_match(value, kInches);
      millimetres += std::regex_match(value, kMillimetres);
    }
    ASSERT_TRUE((inches == 0) != (millimetres == 0)) << entry.path() << " mixes its units";
    EXPECT_EQ(DesignFilePrintUnit(file, BuiltInPartKinds()).name, inches > 0 ? "in" : "mm") << entry.path();
  }
}

}  // namespace
}  // namespace rovindel
