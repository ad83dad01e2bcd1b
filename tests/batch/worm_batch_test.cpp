// A worm set on the command line: its printout against the worm-gear
// relations worked by hand, and worm design files the worm page would never
// have let in, refused by `rovindel build` and by Open alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "addin/design_file_command.h"
#include "batch/batch_build.h"
#include "batch/kind_printouts.h"
#include "batch/worm_printout.h"
#include "persistence/design_check.h"
#include "persistence/persistence_fixture.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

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

// The set above as its design file, with some of its values replaced, each
// given as the file writes it.
std::string WormFileWith(const std::vector<std::pair<std::string, std::string>>& values) {
  testing::Designer d(testing::kInches);
  ShapeWormSet(d);
  std::string text = d.SaveText();
  for (const auto& [name, value] : values) {
    const std::string head = "\"" + name + "\",";
    const size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) continue;
    text.replace(at + head.size(), text.find("\r\n", at) - at - head.size(), value);
  }
  return text;
}

class WormDesignRefusalTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

TEST_F(WormDesignRefusalTest, BuildAndOpenRefuseABadWormSetNamingFieldAndValueAndChangeNothing) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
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
      // A quarter of the axial pitch is 0.0785 in; 0.3 in of dedendum at
      // about 20 degrees gives 0.1096 in and crosses the thread's root.
      {{{"Dedendum", "\"0.3in\""}}, "\"Dedendum\" = \"0.3in\": The worm's thread flanks meet above its root"},
      {{{"Gear OD", "\"500in\""}}, "\"Gear OD\" = \"500in\": The gear outside diameter is 12.7 m"},
      {{{"Worm lead", "\"-1in\""}}, "\"Worm lead\" = \"-1in\": Please enter a number greater than 0."},
      {{{"iWormDirection", " 2 "}}, "\"iWormDirection\" = \"2\": The hand is 1 (right hand) or -1 (left hand)."},
      {{{"PitchData", "\"12.0 Diametral Pitch\""}}, "\"PitchData\" = \"12.0 Diametral Pitch\": The pitch list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const fs::path design = dir_ / "worm.rvd";
    const fs::path out = dir_ / "out";
    std::ofstream(design, std::ios::binary) << WormFileWith(c.values);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
    const std::string head = "rovindel: " + design.string() + ": ";
    const std::string err = messages.str();
    ASSERT_EQ(err.rfind(head + c.message, 0), 0u) << err;
    EXPECT_FALSE(fs::exists(out));

    testing::Designer d(testing::kInches);
    const WormDesign worm = d.program().design.worm;
    d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                       forms::msgbox::Exclamation, forms::msgbox::Ok);
    d.services().dialogs().ExpectOpen(design.string());
    mnuOpenSave_Click(d.program(), 0);
    d.services().messageBoxes().VerifyAllShown();
    const WormDesign& now = d.program().design.worm;
    EXPECT_EQ(now.iGearThread, worm.iGearThread);
    EXPECT_EQ(now.WormGearNumberOfTeeth, worm.WormGearNumberOfTeeth);
    EXPECT_EQ(now.WormPressureAngle, worm.WormPressureAngle);
    EXPECT_EQ(now.WormDedendum, worm.WormDedendum);
    EXPECT_EQ(now.iWormDirection, worm.iWormDirection);
  }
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

}  // namespace
}  // namespace rovindel
