// Every page builds the design it shows: a page as a start opens it, with
// whatever unit and pitch kinds the settings keep, after a pitch chosen from
// its list, after an option chosen with another page in front; and an opened
// design's options stay the design's, not the designer's settings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "core/angle_functions.h"
#include "desk.h"
#include "edited_example.h"
#include "persistence/write_custom_info.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {
namespace {

constexpr const char* kInches = " 3";
constexpr const char* kMillimetres = " 0";
constexpr double kMillimetresInAnInch = 25.4;

// The design Save writes of the page in front, but for its identifier.
std::string SavedText(Desk& d) {
  return std::regex_replace(DesignFileText(d.p()), std::regex("\"InternalID\",[^\r]*\r\n"), "");
}

// Create's checks before it touches the host take the page as it stands; a
// refusal is a message the desk did not expect.
bool CreateTakes(Desk& d) { return CreateAccepts(d.p(), DesktopCreateBuilders()); }

// The worm of the fresh page: one thread on a pitch diameter of 1.143 in.
// Its lead angle is atan(lead / (π d)).
double WormLeadAngle(double leadInches) { return std::atan(leadInches / (kPi * 1.143)) / kRadiansPerDegree; }

// A worm pitch chosen from the list gives the lead angle of the lead it
// makes: 10 diametral pitch a lead of π / 10 in, module 2 one of 2π mm. A
// start with the module kind stored opens the page on that set.
TEST(PitchChosen, TheWormLeadAngleIsThatOfTheLeadItMakes) {
  Desk d;
  d.Page(kWormPage);
  Choose(d.w().cmbWormDiametralPitch, "10.0 Diametral Pitch");
  EXPECT_NEAR(d.design().worm.WormLeadAngle, WormLeadAngle(kPi / 10), 1e-9);
  EXPECT_EQ(d.w().txtWorm(12).Text(), "5.0000deg");
  EXPECT_TRUE(CreateTakes(d));

  Choose(d.w().cmbDiametralModule, "Module pitches");
  ASSERT_EQ(d.w().cmbWormDiametralPitch.Text(), "2.0 Module");
  EXPECT_NEAR(d.design().worm.WormLeadAngle, WormLeadAngle(2 * kPi / kMillimetresInAnInch), 1e-9);
  EXPECT_EQ(d.w().txtWorm(12).Text(), "3.9408deg");
  EXPECT_TRUE(CreateTakes(d));

  Desk started(kInches, [](Program& p) { SaveSetting(p, "Worm Diametral Pitch", "False"); });
  started.Page(kWormPage);
  EXPECT_EQ(started.w().txtWorm(12).Text(), "3.9408deg");
  EXPECT_TRUE(CreateTakes(started));
  EXPECT_EQ(SavedText(started), SavedText(d));
}

// A start with the bevel module kind stored opens the bevel page on the set
// the kind chosen by hand gives in a fresh program: the 0.75 in face width,
// crown-to-back distances of 0.5 and 0.25 in, the gear's mounting distance
// its apex-to-crown distance (the pinion's pitch radius less the gear's
// addendum along its axis) and its crown-to-back, and a set Create takes;
// and so once the gear's 28 teeth are typed again.
TEST(StartWithKindsStored, TheBevelModuleKindGivesTheSetChosenByHand) {
  Desk started(kMillimetres, [](Program& p) { SaveSetting(p, "Bevel Diametral Pitch", "Module"); });
  Desk byHand(kMillimetres);
  started.Page(kBevelPage);
  byHand.Page(kBevelPage);
  Choose(byHand.w().cmbBevelDiametralModule, "Module pitches");
  for (const char* when : {"as the page opens", "with the gear's teeth typed again"}) {
    SCOPED_TRACE(when);
    const BevelDesign& b = started.design().bevel;
    EXPECT_EQ(started.w().cmbBevelDiametralPitch.Text(), "5.08 Module");
    EXPECT_NEAR(b.BevelFaceWidth[2], 0.75 * kMillimetresInAnInch, 1e-9);
    EXPECT_NEAR(b.CrowntoBack[2], 0.5 * kMillimetresInAnInch, 1e-9);
    EXPECT_NEAR(b.CrowntoBack[1], 0.25 * kMillimetresInAnInch, 1e-9);
    const double gearPitchAngle = std::atan2(28.0, 14.0);
    EXPECT_NEAR(b.MountingDistance[2],
                b.BevelPitchDiameter[1] / 2 - b.BevelAddendum[2] * std::sin(gearPitchAngle) + b.CrowntoBack[2], 1e-9);
    EXPECT_EQ(SavedText(started), SavedText(byHand));
    EXPECT_TRUE(CreateTakes(started));
    EXPECT_TRUE(CreateTakes(byHand));
    Enter(started.w().txtBevelNumberofTeeth, "28");
    Enter(byHand.w().txtBevelNumberofTeeth, "28");
  }
}

}  // namespace
}  // namespace rovindel::testing
