#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "ui/main/gear_belt_widths.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class GearBeltWidthsTest : public MainWindowTest {
 protected:
  void SetUp() override { Open(); }
  // What the belt list's commit does before it asks for the widths.
  void Load(const std::string& belt) {
    MainWindowControls& w = window();
    w.fraHTSWarning.Visible = false;
    SetControlEditable(w.txtGearBelt(3), 0, false);
    w.cmbFlange.Clear();
    w.cmbFlange.AddItem("No flange");
    w.cmbFlange.AddItem("Draw flange");
    w.cmbFlange.SetText("Draw flange");
    w.cmbGearBeltLetter.SetText(belt);
    LoadGearBeltWidths(program());
  }
  MainWindowState& state() { return MainState(program()); }
};

TEST_F(GearBeltWidthsTest, EachPitchOffersItsWidths) {
  struct Case {
    const char* belt;
    std::vector<std::string> widths;
    int flanges;
    bool warning;
    double pitchMm;  // HTS and HTD
  } cases[] = {
      {"0.080in Pitch 'MXL'", {"0.125in", "0.188in", "0.250in", "0.313in", "0.375in"}, 4, false, 0},
      {"0.0816in Pitch 'XXL'", {"0.125in", "0.188in", "0.250in", "0.625in"}, 4, false, 0},
      {"0.200in Pitch 'XL'", {"0.250in", "0.375in"}, 2, false, 0},
      {"0.375in Pitch 'L'", {"0.500in", "0.750in", "1.000in"}, 2, false, 0},
      {"0.500in Pitch 'H'", {"0.750in", "1.000in", "1.500in", "2.000in", "3.000in"}, 2, false, 0},
      {"0.875in Pitch 'XH'", {"2.000in", "3.000in", "4.000in"}, 2, false, 0},
      {"1.250in Pitch 'XXH'", {"2.000in", "3.000in", "4.000in", "5.000in"}, 2, false, 0},
      {"HTS 5mm", {"15mm", "25mm"}, 2, true, 5},
      {"HTS 8mm", {"20mm", "30mm", "50mm", "85mm"}, 2, true, 8},
      {"HTS 14mm", {"40mm", "55mm", "85mm", "115mm", "170mm"}, 2, true, 14},
      {"HTS 20mm", {"115mm", "170mm", "230mm", "290mm", "340mm"}, 2, true, 20},
      {"HTD 3mm", {"9mm", "15mm"}, 2, true, 3},
      {"HTD 5mm", {"9mm", "15mm", "25mm"}, 2, true, 5},
      {"HTD 8mm", {"20mm", "30mm", "50mm", "85mm"}, 2, true, 8},
      {"HTD 14mm", {"40mm", "55mm", "85mm", "115mm", "170mm"}, 2, true, 14},
      {"T 2,5 Form SE DIN 7721", {"4mm", "6mm", "10mm"}, 2, false, 0},
      {"T 5 Form N DIN 7721", {"6mm", "10mm", "16mm", "25mm"}, 2, false, 0},
      {"T 10 Form SE DIN 7721", {"16mm", "25mm", "32mm", "50mm"}, 2, false, 0},
      {"T 20 Form N DIN 7721", {"32mm", "50mm", "75mm", "100mm"}, 2, false, 0},
  };
  MainWindowControls& w = window();
  for (const Case& c : cases) {
    design().gearBelt.BeltPitchOverPi = 0;
    Load(c.belt);
    std::vector<std::string> items;
    for (const std::string& width : c.widths) items.push_back(width + " Belt Width");
    EXPECT_EQ(w.cmbGearBeltWidth.Items(), items) << "case: " << c.belt;
    EXPECT_EQ(w.cmbGearBeltWidth.Text(), items.front()) << "case: " << c.belt;
    EXPECT_EQ(w.cmbFlange.ListCount(), c.flanges) << "case: " << c.belt;
    EXPECT_EQ(w.txtGearBelt(3).Locked.Get(), c.flanges == 2) << "case: " << c.belt;
    EXPECT_EQ(w.fraHTSWarning.Visible.Get(), c.warning) << "case: " << c.belt;
    // The pitch in inches over pi, as closely as the kept constants give it.
    EXPECT_NEAR(design().gearBelt.BeltPitchOverPi, c.pitchMm / 25.4 / std::numbers::pi, 5e-6) << "case: " << c.belt;
  }
  EXPECT_EQ(w.cmbFlange.Items().size(), 2u);
}

TEST_F(GearBeltWidthsTest, CoarseDinPitchesRaiseTheToothCountToTheirMinimum) {
  struct Case {
    const char* belt;
    int16_t teeth, expected;
  } cases[] = {{"T 10 Form SE DIN 7721", 10, 12}, {"T 10 Form N DIN 7721", 20, 20}, {"T 20 Form N DIN 7721", 14, 15},
               {"T 20 Form SE DIN 7721", 15, 15}};
  for (const Case& c : cases) {
    design().gearBelt.GearBeltNumberOfTeeth = c.teeth;
    window().txtGearBeltNumberOfTeeth.SetText(std::to_string(c.teeth));
    Load(c.belt);
    EXPECT_EQ(design().gearBelt.GearBeltNumberOfTeeth, c.expected) << "case: " << c.belt;
    EXPECT_EQ(window().txtGearBeltNumberOfTeeth.Text(), std::to_string(c.expected)) << "case: " << c.belt;
  }
}

TEST_F(GearBeltWidthsTest, APitchWithoutARowChangesNothing) {
  MainWindowControls& w = window();
  const std::vector<std::string> widths = w.cmbGearBeltWidth.Items();
  for (const char* belt : {"HTS", "MXL 0.080in", "t 10 Form SE DIN 7721"}) {
    Load(belt);
    EXPECT_EQ(w.cmbGearBeltWidth.Items(), widths) << "case: " << belt;
    EXPECT_FALSE(w.fraHTSWarning.Visible.Get()) << "case: " << belt;
    EXPECT_EQ(w.cmbFlange.ListCount(), 2) << "case: " << belt;
  }
}

}  // namespace
}  // namespace rovindel
