// Link and Update of every kind and member a part can be linked and updated
// as, after each change the page allows between Create and Update: the
// updated part is the part a fresh Create makes of the changed design
// (its solid, its features with their suppression, its property set), or
// the update is refused, before the part is touched, and the part is as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "desk.h"
#include "edited_example.h"
#include "platform/cad/invariants.h"
#include "persistence/design_file_unit.h"
#include "platform/cad/sketch.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;
using testing::Choose;
using testing::Desk;
using testing::Enter;
using testing::ExampleWith;
using Edits = std::vector<std::pair<std::string, std::string>>;

// What a sketch is drawn with: how many lines, arcs, circles and splines.
std::string CurveKinds(const cad::Feature& feature) {
  const cad::Sketch* sketch = feature.GetSpecificFeature();
  if (sketch == nullptr || feature.Type() != cad::FeatureType::Sketch) return "";
  int count[4] = {};
  for (const cad::SketchSegment* segment : sketch->GetSketchSegments()) ++count[static_cast<int>(segment->Type())];
  return " [" + std::to_string(count[0]) + " lines, " + std::to_string(count[1]) + " arcs, " +
         std::to_string(count[2]) + " circles, " + std::to_string(count[3]) + " splines]";
}

// What tells two parts apart, with each feature's suppression and each
// sketch's kinds of curve, but for the counts of the curves its tooth
// sketch has held, which a sketch redrawn in place continues from.
testing::PartOutline Outline(const cad::Document& part) {
  testing::PartOutline outline = testing::OutlineOf(part);
  for (const char* counter : {"LineCount", "ArcCount", "SplineCount"}) outline.properties.erase(counter);
  outline.features.clear();
  for (const auto& feature : part.Features())
    outline.features.push_back(feature->Name() + (feature->IsSuppressed() ? " (suppressed)" : "") +
                               CurveKinds(*feature));
  return outline;
}

// The member a designer opens and shows: an example, edited, and what is
// done on its page after opening it. Three teeth drawn keep each part small.
struct Member {
  const char* name;
  const char* example;
  Edits edits;
  void (*onPage)(Desk&);
};

void None(Desk&) {}
void SpurPinion(Desk& d) {
  d.w().cmdGearActive.UserClicks();
  Enter(d.w().txtTeethToDraw(0), "3");
}

const Edits kThreeTeeth = {{"TeethToDraw", "\"3\""}};

const Member kSpurGear{"spur gear", "spur_gear.rvd", kThreeTeeth, None};
const Member kSpurPinion{"spur pinion", "spur_gear.rvd", kThreeTeeth, SpurPinion};
const Member kHelicalGear{"helical gear", "helical_gear.rvd", kThreeTeeth, None};
const Member kInternalGear{"internal gear", "internal_gear.rvd", kThreeTeeth, None};
const Member kInternalPinion{"pinion of an internal set", "internal_gear.rvd", kThreeTeeth, SpurPinion};
const Member kRack{"rack", "rack.rvd", {{"TeethToDraw", "\"999\""}}, None};
const Member kStraightBevelGear{"straight bevel gear", "straight_bevel_gear.rvd", kThreeTeeth, None};
const Member kStraightBevelPinion{"straight bevel pinion", "straight_bevel_pinion.rvd", kThreeTeeth, None};
const Member kSpiralBevelPinion{"spiral bevel pinion", "spiral_bevel_pinion.rvd", kThreeTeeth, None};
const Member kCoarseSpiralBevelPinion{"spiral bevel pinion of a coarse involute",
                                      "spiral_bevel_pinion.rvd",
                                      {{"TeethToDraw", "\"3\""}, {"Involute Precision", "\"Low\""}},
                                      None};
// The issue's own: a helical gear of the spur example, right hand at the
// 16 degrees a spur set made helical takes; and 28 teeth, every one drawn.
const Member kRightHandGear{"right hand helical gear", "spur_gear.rvd", kThreeTeeth,
                            [](Desk& d) { Choose(d.w().cmbGearType, "Helical R.H."); }};
const Member kEveryToothGear{"gear of 28 teeth all drawn", "spur_gear.rvd",
                             {{"Gear Number of Teeth", " 28 "}, {"TeethToDraw", "\"28\""}}, None};
const Member kUnpatternedSpurGear{"spur gear without a pattern", "spur_gear.rvd", {{"CreateToothPattern", "\"No\""}},
                                  None};
// A gear with a 20 mm keyway, on a tooth-space centre as the options start,
// and half a tooth off it.
const Edits kKeyed = {{"TeethToDraw", "\"3\""}, {"Bore", "\"20mm\""}, {"MountingStyle", " 1 "}};
const Member kKeyedSpurGear{"keyed spur gear", "spur_gear.rvd", kKeyed, None};
const Member kKeyedOffSpaceGear{"spur gear keyed off its tooth space", "spur_gear.rvd", kKeyed, [](Desk& d) {
                                  d.Options([&d] { d.o().chkKeyPos(0).UserClicks(); }, testing::Close::kOk);
                                }};

// A 0.75 in bore in the unit of the session the part is built in, keyed on
// the bevel gear, whose blank draws a plain bore itself.
const Member kBoredSpurGear{
    "spur gear with a bore", "spur_gear.rvd", {{"TeethToDraw", "\"3\""}, {"Bore", "\"0.75in\""}}, None};
const Member kBoredStraightBevelGear{"straight bevel gear with a keyed bore",
                                    "straight_bevel_gear.rvd",
                                    {{"TeethToDraw", "\"3\""}, {"Bore", "\"0.75in\""}, {"MountingStyle", " 1 "}},
                                    None};

// The item of a list after the one it shows; the second where it shows a
// text of its own (a helical set's transverse pitch).
void NextItem(forms::Control& list) {
  int shown = 0;
  for (int i = 0; i + 1 < list.ListCount(); ++i)
    if (list.List(i) == list.Text()) shown = i;
  Choose(list, list.List(shown + 1));
}

void Untick(forms::Control& box) {
  if (box.Value() == forms::kChecked) box.UserClicks();
}

// A keyed 20 mm bore, typed on the mounting page.
void KeyedBore(Desk& d) {
  MainWindowControls& w = d.w();
  const int page = w.SSTab1.Tab();
  const bool pinion = (page == kSpurPage && !d.design().active.blnGearActive) ||
                      (page == kBevelPage && !d.design().active.blnBevelGearActive);
  d.Page(kMountingPage);
  Enter(w.txtBore(pinion ? 1 : 2), "20mm");
  Choose(w.cmbKeySeat, "ANSI standard square keyway");
  d.Page(page);
}

// A change the designer makes between Create and Update.
struct Change {
  const char* name;
  void (*apply)(Desk&);
};

const Change kNothing{"nothing changed", [](Desk&) {}};
const Change kSpurPitch{"another pitch", [](Desk& d) { NextItem(d.w().cmbGearDP); }};
const Change kSpurTeeth{"two more teeth", [](Desk& d) {
                          forms::Control& box = d.design().active.blnGearActive ? d.w().txtGearNumberofTeeth
                                                                                 : d.w().txtPinionNumberofTeeth;
                          Enter(box, std::to_string(std::stoi(box.Text()) + 2));
                        }};
const Change kHelical{"helical, right hand", [](Desk& d) { Choose(d.w().cmbGearType, "Helical R.H."); }};
const Change kLeftHand{"the left hand", [](Desk& d) { Choose(d.w().cmbGearType, "Helical L.H."); }};
const Change kSpur{"spur", [](Desk& d) { Choose(d.w().cmbGearType, "Spur"); }};
const Change kSpurNoPattern{"the pattern cleared", [](Desk& d) { Untick(d.w().chkCreateCircularPattern(0)); }};
const Change kSpurFiveTeeth{"five teeth drawn", [](Desk& d) { Enter(d.w().txtTeethToDraw(0), "5"); }};
const Change kMounting{"a keyed bore", KeyedBore};
const Change kLargerBore{"a larger bore", [](Desk& d) {
                           d.Page(kMountingPage);
                           Enter(d.w().txtBore(2), "25mm");
                           d.Page(kSpurPage);
                         }};
const Change kSpurPattern{"the pattern ticked", [](Desk& d) { testing::Tick(d.w().chkCreateCircularPattern(0)); }};
const Change kBevelPitch{"another pitch", [](Desk& d) { NextItem(d.w().cmbBevelDiametralPitch); }};
const Change kBevelTeeth{"two more pinion teeth", [](Desk& d) {
                           forms::Control& box = d.w().txtBevelPinionNumberofTeeth;
                           Enter(box, std::to_string(std::stoi(box.Text()) + 2));
                         }};
const Change kBevelNoPattern{"the pattern cleared", [](Desk& d) { Untick(d.w().chkCreateCircularPattern(1)); }};
const Change kBevelFiveTeeth{"five teeth drawn", [](Desk& d) { Enter(d.w().txtTeethToDraw(1), "5"); }};
const Change kSpiral{"spiral teeth", [](Desk& d) { d.w().chkSpiral.UserClicks(); }};
const Change kMillimetres{"Units, Millimeters", [](Desk& d) { d.Units(kMillimetresUnit); }};
const Change kBevelPressureAngle{"a pressure angle of 25 degrees", [](Desk& d) {
                                   d.services().modal().OnModal("frmMoreBevelInformation", [&d](forms::Form&) {
                                     Enter(d.p().moreBevelInfo.txtMoreInfo(0), "25");
                                     d.p().moreBevelInfo.cmdOK(0).UserClicks();
                                   });
                                   d.w().cmdBevel(7).UserClicks();
                                 }};
const Change kCoarserInvolute{"a coarser involute", [](Desk& d) {
                                d.Options([&d] { Choose(d.o().cmbPrecision, "Low"); }, testing::Close::kOk);
                              }};
const Change kMediumInvolute{"a finer involute", [](Desk& d) {
                               d.Options([&d] { Choose(d.o().cmbPrecision, "Medium"); }, testing::Close::kOk);
                             }};
const Change kArcsOverSplines{"arcs over splines", [](Desk& d) {
                                d.Options([&d] { testing::Tick(d.o().chkOverRide); }, testing::Close::kOk);
                              }};

struct Case {
  const Member& member;
  const Change& change;
  // How the refusal begins; empty where the part is updated.
  std::string refusal;
};

const std::string kRackRefusal = "The part is a rack and the design a rack (999 gear teeth). A rack is not updated";
const std::string kMountingRefusal =
    "The part's mounting differs from the design's: Bore is none on the part and 0.7874in in the design.";

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {kSpurGear, kNothing, ""},
      {kSpurGear, kSpurPitch, ""},
      {kSpurGear, kSpurTeeth, ""},
      {kSpurGear, kHelical,
       "The part has spur teeth and the design helical ones. A part cannot be changed between spur and helical"},
      {kSpurGear, kSpurNoPattern, ""},
      {kSpurGear, kSpurFiveTeeth, ""},
      {kSpurGear, kMounting, kMountingRefusal},
      {kSpurPinion, kSpurPitch, ""},
      {kSpurPinion, kSpurTeeth, ""},
      {kSpurPinion, kSpurNoPattern, ""},
      {kSpurPinion, kMounting, kMountingRefusal},
      {kRightHandGear, kSpur,
       "The part has helical teeth and the design spur ones. A part cannot be changed between spur and helical"},
      {kRightHandGear, kLeftHand, ""},
      {kEveryToothGear, kSpurNoPattern, ""},
      {kHelicalGear, kSpurPitch, ""},
      {kHelicalGear, kSpurTeeth, ""},
      {kHelicalGear, kLeftHand, ""},
      {kHelicalGear, kSpur,
       "The part has helical teeth and the design spur ones. A part cannot be changed between spur and helical"},
      {kHelicalGear, kSpurNoPattern, ""},
      {kHelicalGear, kMounting, kMountingRefusal},
      {kUnpatternedSpurGear, kSpurPitch, ""},
      {kUnpatternedSpurGear, kSpurPattern,
       "The part has no tooth pattern and the design asks for one (\"Create tooth pattern\" is ticked)."},
      {kKeyedSpurGear, kSpurPitch, ""},
      {kKeyedSpurGear, kSpurTeeth, ""},
      {kKeyedSpurGear, kLargerBore,
       "The part's mounting differs from the design's: Bore is 0.7874in on the part and 0.9843in in the design."},
      // 90 - 180 / 36 degrees, then 90 - 180 / 38.
      {kKeyedOffSpaceGear, kSpurPitch, ""},
      {kKeyedOffSpaceGear, kSpurTeeth,
       "The part's mounting differs from the design's: the keyway's angle is 85.0000deg on the part and 85.2632deg "
       "in the design."},
      {kInternalGear, kSpurPitch, ""},
      {kInternalGear, kSpurTeeth, ""},
      {kInternalGear, kSpurNoPattern, ""},
      {kInternalPinion, kSpurTeeth, ""},
      {kInternalPinion, kSpurNoPattern, ""},
      {kRack, kNothing, kRackRefusal},
      {kRack, kSpurPitch, kRackRefusal},
      {kRack, kSpurNoPattern, kRackRefusal},
      {kRack, kHelical, kRackRefusal},
      {kStraightBevelGear, kBevelPitch, ""},
      {kStraightBevelGear, kBevelTeeth, ""},
      {kStraightBevelGear, kBevelNoPattern, ""},
      {kStraightBevelGear, kBevelFiveTeeth, ""},
      {kStraightBevelGear, kSpiral, "The part has straight teeth and the design spiral ones."},
      {kStraightBevelGear, kMounting, kMountingRefusal},
      {kStraightBevelPinion, kBevelTeeth, ""},
      {kStraightBevelPinion, kBevelNoPattern, ""},
      {kSpiralBevelPinion, kBevelPitch, ""},
      {kSpiralBevelPinion, kBevelNoPattern, ""},
      {kSpiralBevelPinion, kSpiral, "The part has spiral teeth and the design straight ones."},
      // A bore the part carries is the same bore in another unit.
      {kBoredSpurGear, kMillimetres, ""},
      {kBoredStraightBevelGear, kMillimetres, ""},
      {kStraightBevelGear, kBevelPressureAngle, ""},
      {kStraightBevelGear, kCoarserInvolute, ""},
      {kSpiralBevelPinion, kCoarserInvolute, ""},
      {kCoarseSpiralBevelPinion, kMediumInvolute, ""},
      {kSpurGear, kArcsOverSplines, ""},
      {kStraightBevelGear, kArcsOverSplines, ""},
  };
  return cases;
}

class LinkUpdateKinds : public ::testing::TestWithParam<Case> {
 protected:
  testing::TempDir dir_;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = std::string(info.param.member.name) + " " + info.param.change.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

TEST_P(LinkUpdateKinds, TheUpdatedPartIsThePartCreateMakesOrTheUpdateIsRefusedWithThePartUntouched) {
  const Case& c = GetParam();
  const fs::path file = dir_ / "design.rvd";
  std::ofstream(file, std::ios::binary) << ExampleWith(c.member.example, c.member.edits);
  Desk d;
  d.Open(file);
  c.member.onPage(d);
  cad::Document& part = d.Build();
  d.w().mnuLink.UserClicks();
  ASSERT_TRUE(d.w().mnuUpdate.Enabled.Get());
  const testing::PartOutline built = Outline(part);
  ASSERT_EQ(built.solid.solids, 1);

  c.change.apply(d);
  if (!c.refusal.empty()) d.services().messageBoxes().ExpectStartingWith(c.refusal);
  d.w().mnuUpdate.UserClicks();
  d.services().messageBoxes().VerifyAllShown();
  EXPECT_TRUE(cad::CheckDocument(part).empty());
  if (!c.refusal.empty()) {
    testing::ExpectSamePart(built, Outline(part));
    EXPECT_TRUE(d.w().mnuUpdate.Enabled.Get()) << "a refused update may be tried again";
    // The part, untouched, reads back as it was built, with nothing to say.
    d.w().mnuLink.UserClicks();
    d.services().messageBoxes().VerifyAllShown();
    return;
  }
  EXPECT_FALSE(d.w().mnuUpdate.Enabled.Get());
  const testing::PartOutline updated = Outline(part);
  cad::Document& fresh = d.Build();
  ASSERT_NE(&fresh, &part);
  testing::ExpectSamePart(Outline(fresh), updated);
}

INSTANTIATE_TEST_SUITE_P(Changes, LinkUpdateKinds, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace rovindel
