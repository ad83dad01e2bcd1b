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

// A start with any unit the Units menu offers and any pitch kinds kept opens
// every page on a design Create takes, and the design is the one a fresh
// program gives the page after the same unit and kinds are chosen by hand.
TEST(StartWithKindsStored, EveryPageBuildsThePartReachedByHand) {
  struct Kind {
    const char* setting;
    const char* diametral;
    const char* module;
    int page;
    forms::Control MainWindowControls::*list;
  };
  const Kind kinds[] = {{"Spur Diametral Pitch", "Diametral", "Module", kSpurPage, &MainWindowControls::cmbDiametralPitch},
                        {"Bevel Diametral Pitch", "Diametral", "Module", kBevelPage,
                         &MainWindowControls::cmbBevelDiametralModule},
                        {"Worm Diametral Pitch", "True", "False", kWormPage, &MainWindowControls::cmbDiametralModule}};
  const int pages[] = {kSpurPage, kBevelPage, kSprocketPage, kTimingBeltPage, kVBeltPage, kWormPage, kSplinePage};
  for (int16_t unit = 0; unit <= 4; ++unit) {
    for (int modules = 0; modules < 1 << std::size(kinds); ++modules) {
      const auto module = [modules](size_t k) { return (modules >> k & 1) != 0; };
      SCOPED_TRACE(::testing::Message() << "unit " << unit << ", module kinds " << modules);
      Desk started((" " + std::to_string(unit)).c_str(), [&](Program& p) {
        for (size_t k = 0; k < std::size(kinds); ++k)
          SaveSetting(p, kinds[k].setting, module(k) ? kinds[k].module : kinds[k].diametral);
      });
      Desk byHand;
      byHand.Units(unit);
      for (size_t k = 0; k < std::size(kinds); ++k) {
        if (!module(k)) continue;
        byHand.Page(kinds[k].page);
        Choose(byHand.w().*kinds[k].list, "Module pitches");
      }
      for (int page : pages) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        started.Page(page);
        byHand.Page(page);
        EXPECT_EQ(SavedText(started), SavedText(byHand));
        EXPECT_TRUE(CreateTakes(started));
      }
    }
  }
}

// The full fillet radius hob cuts 1.335 / P below the pitch line: a 10
// diametral pitch set given it in the options has the dedendum 0.1335 in
// whichever page is in front, in the window, in what Create takes and in its
// file opened in a fresh program.
TEST(OptionChosenOffItsPage, TheManufacturingMethodIsTheSpurSets) {
  const TempDir folder;
  for (int page : {kSpurPage, kBevelPage, kMountingPage}) {
    SCOPED_TRACE(page);
    Desk d;
    Choose(d.w().cmbGearDP, "10.0 Diametral Pitch");
    d.Page(page);
    d.Options([&] { d.o().optGearMFG(2).UserClicks(); }, Close::kOk);
    d.Page(kSpurPage);
    EXPECT_NEAR(d.spur().Dedendum[2], 0.1335, 1e-9);
    EXPECT_NEAR(d.spur().Dedendum[1], 0.1335, 1e-9);
    EXPECT_EQ(d.w().txtDedendum.Text(), "0.1335in");
    EXPECT_TRUE(CreateTakes(d));
    const std::filesystem::path file = folder / ("full radius " + std::to_string(page) + ".rvd");
    d.Save(file);
    Desk opened;
    opened.Open(file);
    EXPECT_EQ(SavedText(opened), SavedText(d));
  }
}

// Options > OK after Open stores only what the designer changed: a
// full-involute gear drawn with arcs to the high precision and AGMA class 8
// leaves the designer's settings as they were, and keeps its own options in
// force; the "Low" precision then chosen is stored, and nothing else.
TEST(OptionsOkAfterOpen, StoresOnlyWhatTheDesignerChanged) {
  const TempDir folder;
  const std::filesystem::path file = folder / "gear.rvd";
  std::ofstream(file, std::ios::binary) << SpurGearWithItsOwnOptions();
  Desk d(kInches, [](Program& p) {
    SaveSetting(p, "Manufacturing Method", "Hobbing", "Manufacturing");
    SaveSetting(p, "InvolutePrecision", "Medium");
    SaveSetting(p, "Tooth Creation", "Spline", "Spur");
    SaveSetting(p, "Class, Gear", "None", "Spur");
    SaveSetting(p, "Class, Pinion", "AGMA 5", "Spur");
  });
  const auto stored = [&d] {
    return std::map<std::string, std::string>{
        {"method", ReadSetting(d.p(), "Manufacturing Method", "Manufacturing")},
        {"precision", ReadSetting(d.p(), "InvolutePrecision")},
        {"curves", ReadSetting(d.p(), "Tooth Creation", "Spur")},
        {"gear class", ReadSetting(d.p(), "Class, Gear", "Spur")},
        {"pinion class", ReadSetting(d.p(), "Class, Pinion", "Spur")}};
  };
  std::map<std::string, std::string> designers = stored();
  d.Open(file);
  d.Options(nullptr, Close::kOk);
  EXPECT_EQ(stored(), designers);
  EXPECT_EQ(d.spur().ManufacturingMethod, 1);
  EXPECT_EQ(d.p().design.arrays.intInvolutePrecision, 35);
  EXPECT_EQ(d.o().cmbSpline.Text(), "Arcs");
  EXPECT_EQ(d.o().cmbSpurClassGear.Text(), "AGMA 8");

  d.Options([&] { Choose(d.o().cmbPrecision, "Low"); }, Close::kOk);
  designers["precision"] = ReadSetting(d.p(), "InvolutePrecision");
  EXPECT_EQ(designers["precision"].rfind("Low", 0), 0u);
  EXPECT_EQ(stored(), designers);
  EXPECT_EQ(d.p().design.arrays.intInvolutePrecision, 8);
}

}  // namespace
}  // namespace rovindel::testing
