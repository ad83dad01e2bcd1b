// A worm set on the command line: its printout against the worm-gear
// relations worked by hand, and worm design files the worm page would never
// have let in, refused by `rovindel build` and by Open alike.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addin/design_file_command.h"
#include "batch/batch_build.h"
#include "batch/kind_printouts.h"
#include "batch/worm_printout.h"
#include "persistence/design_check.h"
#include "persistence/persistence_fixture.h"
#include "records/main_window_page.h"
#include "refused_by_create.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

constexpr double kPiExact = 3.14159265358979323846;

// A number with that many decimals.
std::string FormatFixed(double value, int decimals) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(decimals);
  text << value;
  return text.str();
}

// Two starts of 10 diametral pitch, left hand, on a 1.25 in worm, with a
// 30-tooth gear: p_x = pi / 10, L = 2 p_x, tan(lambda) = L / (pi 1.25) = 0.16,
// D = 3, a = 0.1, worm outside 1.45, throat D + 2a = 3.2, C = 2.125.
void ShapeWormSet(testing::Designer& d) {
  MainWindowControls& w = d.window();
  w.SSTab1.UserSelectsTab(kWormPage);
  testing::Choose(w.cmbDiametralModule, "Diametral pitches");
  testing::Choose(w.cmbWormDiametralPitch, "10.0 Diametral Pitch");
  testing::Enter(w.txtWormThreads, "2");
  testing::Enter(w.txtWorm(0), "30");
  testing::Enter(w.txtWorm(9), "1.25");
  w.cmbHand.Locked = false;
  testing::Choose(w.cmbHand, "Left Hand");
}

std::string Line(const std::string& label, const std::string& value) {
  return "  " + label + std::string(30 - label.size(), ' ') + value + "\n";
}

TEST(WormPrintout, ShowsThePitchThreadsHandLeadDiametersAndCentreDistance) {
  testing::Designer d(testing::kInches);
  ShapeWormSet(d);
  ASSERT_NE(KindPrintoutOf(PartKind::kWorm), nullptr);
  std::ostringstream inches, millimetres;
  KindPrintoutOf(PartKind::kWorm)->print(d.program(), InchUnit(), inches);
  PrintWormSet(d.program(), MillimetreUnit(), millimetres);
  const std::pair<const char*, const char*> lines[] = {
      {"Diametral pitch:", "10.0000 1/in"},  {"Threads:", "2"},
      {"Hand:", "left"},                     {"Axial pitch:", "0.3142 in"},
      {"Lead:", "0.6283 in"},                {"Lead angle:", "9.0903 deg"},
      {"Worm pitch diameter:", "1.2500 in"}, {"Worm outside diameter:", "1.4500 in"},
      {"Gear number of teeth:", "30"},       {"Gear pitch diameter:", "3.0000 in"},
      {"Gear throat diameter:", "3.2000 in"}, {"Center distance:", "2.1250 in"},
  };
  for (const auto& [label, value] : lines)
    EXPECT_NE(inches.str().find(Line(label, value)), std::string::npos) << label << "\n" << inches.str();
  EXPECT_EQ(inches.str().rfind("Worm Gears: worm and worm gear built, lengths in inches\n", 0), 0u) << inches.str();
  EXPECT_NE(millimetres.str().find(Line("Gear throat diameter:", "81.2800 mm")), std::string::npos)
      << millimetres.str();
  EXPECT_NE(millimetres.str().find(Line("Center distance:", "53.9750 mm")), std::string::npos) << millimetres.str();
}

// A design file's text with some of its values replaced, each given as the
// file writes it.
std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  // The worm's writer gives "Worm Length" twice; a file that names a value
  // twice must give it alike, so every line of the name is replaced.
  for (const auto& [name, value] : values) {
    const std::string head = "\"" + name + "\",";
    size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << name;
    for (; at != std::string::npos; at = text.find(head, at + head.size())) {
      const size_t end = text.find_first_of("\r\n", at);
      text.replace(at + head.size(), end - at - head.size(), value);
    }
  }
  return text;
}

// The set above as its design file, with some of its values replaced.
std::string WormFileWith(const std::vector<std::pair<std::string, std::string>>& values) {
  testing::Designer d(testing::kInches);
  ShapeWormSet(d);
  return Replaced(d.SaveText(), values);
}

// The worm example with some of its values replaced.
std::string WormExampleWith(const std::vector<std::pair<std::string, std::string>>& values) {
  std::ifstream in(fs::path(ROVINDEL_EXAMPLES) / "worm_set.rvd", std::ios::binary);
  return Replaced(std::string{std::istreambuf_iterator<char>(in), {}}, values);
}

// The build refuses the design, exit 1 and nothing written, in one line that
// begins with `message`; Open shows that line and keeps the set it had.
using Edits = std::vector<std::pair<std::string, std::string>>;

// Refused by `rovindel build` in one line beginning with `message`, and by
// Open with that line; or, where the page takes each value but the set
// cannot be made with them, taken back by Open with the `takenBack` edits
// for Create to refuse; `openRefusal` where Open refuses with another line
// than the build, whose first is of what Create cannot build.
void ExpectRefusedByBuildAndOpen(const fs::path& dir, const std::string& text, const std::string& message,
                                 const Edits& takenBack = {}, const std::string& openRefusal = "") {
  const fs::path design = dir / "worm.rvd";
  const fs::path out = dir / "out";
  std::ofstream(design, std::ios::binary) << text;
  BatchServices services;
  services.settings = dir / "settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
  const std::string head = "rovindel: " + design.string() + ": ";
  const std::string err = messages.str();
  ASSERT_EQ(err.rfind(head + message, 0), 0u) << err;
  EXPECT_FALSE(fs::exists(out));

  testing::Designer d(testing::kInches);
  if (!takenBack.empty()) return testing::ExpectOpenedThenRefusedByCreate(d, design, takenBack);
  const WormDesign worm = d.program().design.worm;
  if (openRefusal.empty())
    d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                       forms::msgbox::Exclamation, forms::msgbox::Ok);
  else
    d.services().messageBoxes().ExpectStartingWith(openRefusal);
  d.services().dialogs().ExpectOpen(design.string());
  mnuOpenSave_Click(d.program(), 0);
  d.services().messageBoxes().VerifyAllShown();
  const WormDesign& now = d.program().design.worm;
  EXPECT_EQ(now.iGearThread, worm.iGearThread);
  EXPECT_EQ(now.WormGearNumberOfTeeth, worm.WormGearNumberOfTeeth);
  EXPECT_EQ(now.WormDiametralPitch, worm.WormDiametralPitch);
  EXPECT_EQ(now.WormGearPitchDiameter, worm.WormGearPitchDiameter);
  EXPECT_EQ(now.WormPitchDiameter, worm.WormPitchDiameter);
  EXPECT_EQ(now.WormLength, worm.WormLength);
  EXPECT_EQ(now.WormPressureAngle, worm.WormPressureAngle);
  EXPECT_EQ(now.WormDedendum, worm.WormDedendum);
  EXPECT_EQ(now.iWormDirection, worm.iWormDirection);
}

class WormDesignRefusalTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

TEST_F(WormDesignRefusalTest, BuildAndOpenRefuseABadWormSetNamingFieldAndValueAndChangeNothing) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
    bool byCreate = false;      // taken back by Open, refused by Create
    std::string openRefusal{};  // Open's own line
  } cases[] = {
      {{{"iGearThread", " 0 "}}, "\"iGearThread\" = \"0\": A worm takes 1 to 20 threads."},
      {{{"iGearThread", " 21 "}}, "\"iGearThread\" = \"21\": A worm takes 1 to 20 threads."},
      {{{"Gear Number of Teeth", " 5 "}}, "\"Gear Number of Teeth\" = \"5\": "},
      {{{"Gear Number of Teeth", " 501 "}}, "\"Gear Number of Teeth\" = \"501\": "},
      {{{"Pressure Angle", " 0 "}},
       "\"Pressure Angle\" = \"0\": The pressure angle must be greater than 0 and less than 90 degrees."},
      {{{"Pressure Angle", " 90 "}},
       "\"Pressure Angle\" = \"90\": The pressure angle must be greater than 0 and less than 90 degrees."},
      {{{"Gear face width", "\"0in\""}}, "\"Gear face width\" = \"0in\": Please enter a number greater than 0."},
      // The dedendum is the standard's, 1.25 / P; the thread's flanks then
      // meet above its root only at a steep pressure angle: a quarter of the
      // axial pitch is 0.0785 in, and 0.125 in of dedendum at 40 degrees over
      // the cosine of the lead angle gives 0.107 in.
      {{{"Dedendum", "\"0.3in\""}},
       "\"Dedendum\" = \"0.3in\": The dedendum is the tooth standard's at the diametral pitch, which disagrees "
       "with \"ToothProportions\" = \"Coarse Pitch Involute 20 deg\" and \"Diametral Pitch\" = \"10\" (0.1250in "
       "here)."},
      {{{"Pressure Angle", " 40 "}}, "\"Pressure Angle\" = \"40\": The worm's thread flanks meet above its root",
       true},
      // Open reads it and finds it is not the gear's outside diameter.
      {{{"Gear OD", "\"500in\""}}, "\"Gear OD\" = \"500in\": The gear outside diameter, 500in, is larger than the largest part",
       false, "\"Gear OD\" = \"500in\": The gear's outside diameter is its throat"},
      {{{"Worm lead", "\"-1in\""}}, "\"Worm lead\" = \"-1in\": Please enter a number greater than 0."},
      {{{"iWormDirection", " 2 "}}, "\"iWormDirection\" = \"2\": The hand is 1 (right hand) or -1 (left hand)."},
      {{{"PitchData", "\"12.0 Diametral Pitch\""}}, "\"PitchData\" = \"12.0 Diametral Pitch\": The pitch list"},
      {{{"Direction", "\"sideways\""}}, "\"Direction\" = \"sideways\": The hand is \"RIGHT HAND\" or \"LEFT HAND\"."},
      {{{"Involute Precision", "\"Fine\""}}, "\"Involute Precision\" = \"Fine\": The involute precision is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ExpectRefusedByBuildAndOpen(dir_.path(), WormFileWith(c.values), c.message, c.byCreate ? c.values : Edits{},
                                c.openRefusal);
  }
  // The example's left-hand worm, its hand given in words as the right.
  ExpectRefusedByBuildAndOpen(dir_.path(), WormExampleWith({{"Direction", "\"RIGHT HAND\""}}),
                              "\"Direction\" = \"RIGHT HAND\": The hand disagrees with \"iWormDirection\" = \"-1\", "
                              "the left hand.");
}

// The example: 10 diametral pitch, coarse 20-degree proportions (a = 1/P,
// b = 1.25/P, fillet 0.3/P), 30 teeth, two threads on a 1.25 in worm,
// 0.625 in face width. Every value it derives is only checked against what
// the counts, the pitch and the threads give, worked here by hand: the
// gear's pitch diameter N/P, the axial pitch pi/P, the lead 2 pi/P, the lead
// angle atan(L / pi d), the centre distance (d + D)/2, the outside
// diameters; and every length a builder draws keeps the page's range. Each
// edit is refused naming the field, by the build (exit 1, nothing written)
// and by Open, which keeps the design it had.
TEST_F(WormDesignRefusalTest, TheExampleWithADerivedValueThatDisagreesOrALengthOutOfRangeIsRefused) {
  const double D40 = 40.0 / 10, lead1 = kPiExact / 10, angle15 = std::atan(2 * kPiExact / 10 / (kPiExact * 1.5));
  auto in4 = [](double inches) { return FormatFixed(inches, 4) + "in"; };
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;  // how the line begins
    bool byCreate = false;  // taken back by Open, refused by Create
  } cases[] = {
      {{{"Gear Number of Teeth", " 40 "}},
       "\"Worm Gear Pitch Diameter\" = \"3.0000in\": The gear's pitch diameter is its teeth over the diametral "
       "pitch, which disagrees with \"Gear Number of Teeth\" = \"40\" and \"Diametral Pitch\" = \"10\" (" +
           in4(D40) + " here)."},
      {{{"iGearThread", " 1 "}},
       "\"Worm lead\" = \"0.62832in\": The worm's lead is its threads times its axial pitch, which disagrees with "
       "\"iGearThread\" = \"1\" and \"Diametral Pitch\" = \"10\" (" + FormatFixed(lead1, 5) + "in here)."},
      {{{"Worm Pitch Diameter", "\"1.5000in\""}},
       "\"Worm lead angle\" = \"9.0903deg\": The lead angle is that of the worm's lead on its pitch diameter, which "
       "disagrees with \"iGearThread\" = \"2\", \"Diametral Pitch\" = \"10\" and \"Worm Pitch Diameter\" = "
       "\"1.5000in\" (" + FormatFixed(angle15 * 180 / kPiExact, 4) + "deg here)."},
      {{{"Worm gear lead", "\"0.31500in\""}}, "\"Worm gear lead\" = \"0.31500in\": The worm's axial pitch"},
      {{{"Worm lead angle", "\"9.2deg\""}}, "\"Worm lead angle\" = \"9.2deg\": The lead angle"},
      {{{"Center distance", "\"2.2500in\""}}, "\"Center distance\" = \"2.2500in\": The centre distance"},
      {{{"Addendum", "\"0.1250in\""}}, "\"Addendum\" = \"0.1250in\": The addendum"},
      {{{"Fillet radius", "\"0.0400in\""}}, "\"Fillet radius\" = \"0.0400in\": The fillet radius"},
      {{{"Worm OD", "\"1.5000in\""}},
       "\"Worm OD\" = \"1.5000in\": The worm's outside diameter is its pitch diameter and two addenda, which "
       "disagrees with \"Worm Pitch Diameter\" = \"1.2500in\", \"ToothProportions\" = \"Coarse Pitch Involute 20 "
       "deg\" and \"Diametral Pitch\" = \"10\" (1.4500in here)."},
      {{{"Gear OD", "\"3.3000in\""}}, "\"Gear OD\" = \"3.3000in\": The gear's outside diameter"},
      {{{"Circular pitch", "\"0.3000in\""}}, "\"Circular pitch\" = \"0.3000in\": The circular pitch"},
      {{{"ToothProportions", "\"PGT-1 Tooth Form\""}},
       "\"ToothProportions\" = \"PGT-1 Tooth Form\": Tooth proportions for PGT-1 Tooth Form not found. The worm "
       "standards are \"Stub Involute 20 deg\","},
      {{{"Gear face width", "\"0in\""}}, "\"Gear face width\" = \"0in\": Please enter a number greater than 0."},
      {{{"Gear face width", "\"-0.5in\""}},
       "\"Gear face width\" = \"-0.5in\": Please enter a number greater than 0."},
      {{{"Worm Length", "\"0in\""}}, "\"Worm Length\" = \"0in\": Please enter a number greater than 0."},
      {{{"Worm Length", "\"-1in\""}}, "\"Worm Length\" = \"-1in\": Please enter a number greater than 0."},
      // Two chamfers of a hundredth of the 1.45 in outside diameter.
      {{{"Worm Length", "\"0.02in\""}},
       "\"Worm Length\" = \"0.02in\": The worm must be longer than its two end chamfers, each a hundredth of its "
       "outside diameter: 0.0290in.", true},
      {{{"Worm Pitch Diameter", "\"0.2in\""}},
       "\"Worm Pitch Diameter\" = \"0.2in\": The worm pitch diameter must be greater than twice the dedendum, "
       "0.2500in, so that the thread has a root.", true},
      // The gear's root circle: 3 - 2 x 0.125 in.
      {{{"Bore", "\"2.75in\""}}, "\"Bore\" = \"2.75in\" (Mounting page: Bore): The bore must be smaller than the root diameter", true},
      {{{"Bore", "\"-1in\""}}, "\"Bore\" = \"-1in\" (Mounting page: Bore): Please enter a number equal to or greater than 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ExpectRefusedByBuildAndOpen(dir_.path(), WormExampleWith(c.values), c.message, c.byCreate ? c.values : Edits{});
  }
}

// What is built from the example is what its inputs give, not its values
// as written to a few decimals: the lead 2 pi / 10 in, not 0.62832 in.
TEST_F(WormDesignRefusalTest, OpeningTheExampleTakesItsDerivedValuesFromItsInputs) {
  const fs::path design = dir_ / "worm.rvd";
  std::ofstream(design, std::ios::binary) << WormExampleWith({});
  testing::Designer d(testing::kInches);
  d.services().dialogs().ExpectOpen(design.string());
  mnuOpenSave_Click(d.program(), 0);
  const WormDesign& w = d.program().design.worm;
  EXPECT_NEAR(w.WormGearPitchDiameter, 3, 1e-12);
  EXPECT_NEAR(w.WormGearLead, kPiExact / 10, 1e-12);
  EXPECT_NEAR(w.WormLead, 2 * kPiExact / 10, 1e-12);
  EXPECT_NEAR(w.WormLeadAngle, std::atan(0.2 / 1.25) * 180 / kPiExact, 1e-9);
  EXPECT_NEAR(w.WormCenterDistance, 2.125, 1e-12);
  EXPECT_NEAR(w.WormDedendum, 0.125, 1e-12);
  EXPECT_NEAR(w.WormOD, 1.45, 1e-12);
  EXPECT_EQ(d.window().txtWorm(6).Text(), "0.1250in");
}

// The page's own sets pass the check: the set above, and the one the worm
// page starts with in either unit.
TEST_F(WormDesignRefusalTest, ThePagesOwnSetsPassTheCheck) {
  for (const int unit : {testing::kInches, testing::kMillimetres}) {
    for (const bool shaped : {false, true}) {
      if (shaped && unit != testing::kInches) continue;
      testing::Designer d(unit);
      if (shaped)
        ShapeWormSet(d);
      else
        d.window().SSTab1.UserSelectsTab(kWormPage);
      DesignTemplateFile file;
      ReadDesignPairs(d.SaveText(), file);
      EXPECT_EQ(CheckDesignValues(file, d.program().messages), std::nullopt) << unit << " " << shaped;
    }
  }
}

}  // namespace
}  // namespace rovindel

namespace rovindel {
namespace {

// With "--assembly" the build writes the set's assembly beside both parts:
// its file names two part files that are there, and its STEP file is one.
TEST_F(WormDesignRefusalTest, BuildWithAssemblyWritesTheAssemblyBesideBothParts) {
  const fs::path design = dir_ / "worm.rvd";
  const fs::path out = dir_ / "out";
  std::ofstream(design, std::ios::binary) << WormFileWith({});
  BatchServices services;
  services.settings = dir_ / "settings.ini";
  std::ostringstream printed, messages;
  ASSERT_EQ(RunBuild({design.string(), "--out", out.string(), "--assembly"}, printed, messages, services), 0)
      << messages.str();
  const std::string assembly = "Worm-30x2-LH-WormGear-30x2-LH";
  for (const char* file : {"worm-worm.json", "worm-gear.json", "Worm-30x2-LH.json", "WormGear-30x2-LH.json"})
    EXPECT_TRUE(fs::exists(out / file)) << file << "\n" << printed.str();
  std::ifstream in(out / (assembly + ".json"));
  ASSERT_TRUE(in) << printed.str();
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  for (const char* part : {"\"WormGear-30x2-LH.json\"", "\"Worm-30x2-LH.json\""})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  std::ifstream step(out / (assembly + ".step"));
  const std::string stepText{std::istreambuf_iterator<char>(step), {}};
  EXPECT_EQ(stepText.rfind("ISO-10303-21;", 0), 0u);
  EXPECT_NE(printed.str().find((out / (assembly + ".step")).string()), std::string::npos) << printed.str();
}

// Refuses to make the temporary of each file whose name ends as one of
// `names` does, as a full disk would; the same on every thread.
class FullDiskFor : public FileSystemCalls {
 public:
  explicit FullDiskFor(std::vector<std::string> names) : names_(std::move(names)) {}
  int Open(const char* path, int flags, mode_t mode) const override {
    for (const std::string& name : names_)
      if (std::string_view(path).ends_with(name + ".tmp")) {
        errno = ENOSPC;
        return -1;
      }
    return FileSystemCalls::Open(path, flags, mode);
  }

 private:
  std::vector<std::string> names_;
};

// The set's STEP files are written side by side with the files after them,
// yet the build fails on the first of its files that fails, in the order
// they are listed, as it did writing them one after the other, and shows
// none of them.
TEST_F(WormDesignRefusalTest, TheSetsFirstFileThatFailsIsTheBuildsFailure) {
  const fs::path design = dir_ / "worm.rvd";
  std::ofstream(design, std::ios::binary) << WormFileWith({});
  const struct {
    std::vector<std::string> full;
    const char* failing;
  } cases[] = {
      {{"worm-worm.step"}, "worm-worm.step"},
      {{"worm-gear.json", "worm-worm.step"}, "worm-worm.step"},
      {{"worm-gear.step", "worm-gear-WormGear-BaseSketch.svg"}, "worm-gear.step"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    const fs::path out = dir_ / "out";
    fs::remove_all(out);
    const FullDiskFor full(c.full);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    services.files = &full;
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string(), "--assembly"}, printed, messages, services), 1);
    EXPECT_NE(messages.str().find("/" + std::string(c.failing) + ": "), std::string::npos) << messages.str();
    EXPECT_NE(messages.str().find("No space left on device"), std::string::npos) << messages.str();
    EXPECT_FALSE(fs::exists(out / "worm-worm.json"));
  }
}

}  // namespace
}  // namespace rovindel
