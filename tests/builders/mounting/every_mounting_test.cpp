// Every kind and member that takes a mounting, built with the hub layouts
// (none, the first side, the second side, both) and bore styles (a plain
// bore, a keyway, a keyway with set screws, a taper bushing) that decide
// something, the mounting set on the mounting page and Create clicked: each
// either builds a solid whose bore, keyway, set-screw holes, hubs and
// bushing seat lie where the design puts them, or is refused before any
// part is made, naming the field and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "mounted_design.h"
#include "page_formulas/part_kind.h"

namespace rovindel {
namespace {

using testing::ExampleWith;
using testing::kFullInvolute;
using testing::MountedDesign;
using testing::MountingAsked;
using Edits = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kBushingText = "G Bushing 0.375 to 1.375 Bore";
constexpr const char* kKeywayStyle = "ANSI standard square keyway";

enum class Bore { kPlain, kKeyway, kKeywayAndSetScrew, kBushing };
constexpr const char* kBoreWords[] = {"plain bore", "keyway", "keyway and set screw", "taper bushing"};
constexpr const char* kHubWords[] = {"no hub", "first-side hub", "second-side hub", "both hubs"};

struct Member {
  const char* name;
  const char* example;
  Edits edits;
  // What the designer does on the part page after opening the design.
  void (*onPage)(MountedDesign&);
  double bore, hub, projection, fillet;  // millimetres
  bool secondHub = true;  // the page offers a second-side hub
};

std::string PrintName(const ::testing::TestParamInfo<Member>& info) { return info.param.name; }

void None(MountedDesign&) {}
void Pinion(MountedDesign& d) { d.window().cmdGearActive.UserClicks(); }
void BevelGear(MountedDesign& d) { d.window().cmdBevelGearActive.UserClicks(); }
// The gear is mounted as in a set, without the worm built before it each
// time: the set's own bore is measured with the examples.
void WormGearOnly(MountedDesign& d) { d.window().optWormCreate(2).UserClicks(); }
// Arcs for flanks ask no question of spline points.
void ExternalOnly(MountedDesign& d) {
  d.window().optSplineInternal(1).UserClicks();
  d.program().optionValues.OverrideCurves = forms::kChecked;
}

// One tooth space and no pattern keeps each build to its body and mounting.
const std::pair<std::string, std::string> kNoPattern = {"CreateToothPattern", "\"No\""};
// The bushing's holes and bore lie inside the root of a pulley of forty
// teeth and a spline of thirty-five, not of the examples' smaller ones.
const std::pair<std::string, std::string> kFortyTeeth = {"Number of Teeth", " 40 "};
const std::pair<std::string, std::string> kPitch = {"Pitch Diameter", "\"2.5465in\""};
const std::pair<std::string, std::string> kFlangeOD = {"Flange OD", "\"2.7755in\""};
const std::pair<std::string, std::string> kFlangeID = {"Flange ID", "\"2.2865in\""};

const Member kMembers[] = {
    {"SpurGear", "spur_gear.rvd", {kFullInvolute}, None, 20, 40, 12, 1},
    {"SpurPinion", "spur_gear.rvd", {kFullInvolute}, Pinion, 20, 40, 12, 1},
    {"HelicalGear", "helical_gear.rvd", {kFullInvolute}, None, 25.4, 60, 12, 1},
    {"HelicalPinion", "helical_gear.rvd", {kFullInvolute}, Pinion, 19.05, 50, 12, 1},
    {"InternalSetPinion", "internal_gear.rvd", {kFullInvolute}, Pinion, 19.05, 50, 12, 1},
    {"StraightBevelGear", "straight_bevel_gear.rvd", {}, None, 25.4, 60, 12, 1, false},
    {"StraightBevelPinion", "straight_bevel_pinion.rvd", {}, None, 20, 40, 12, 1, false},
    {"SpiralBevelPinion", "spiral_bevel_pinion.rvd", {}, None, 20, 40, 12, 1, false},
    {"SpiralBevelGear", "spiral_bevel_pinion.rvd", {}, BevelGear, 25.4, 60, 12, 1, false},
    {"WormGear", "worm_set.rvd", {}, WormGearOnly, 12.7, 55, 12, 1},
    {"ExternalSpline", "metric_spline.rvd", {{"Number of Teeth", " 35 "}}, ExternalOnly, 12, 40, 12, 1},
    {"Sprocket", "ansi_sprocket.rvd", {kNoPattern}, None, 20, 50, 12, 1},
    {"TimingPulley", "timing_pulley.rvd", {kNoPattern, kFortyTeeth, kPitch, kFlangeOD, kFlangeID}, None, 12.7, 50, 12, 1},
    {"VBeltPulley", "v_belt_pulley.rvd", {}, None, 25.4, 60, 12, 1},
    {"PolyVPulley", "poly_v_pulley.rvd", {}, None, 12.7, 50, 12, 1},
};

class EveryMounting : public ::testing::TestWithParam<Member> {};

// The refusal a combination must meet, or empty where it must build.
std::string RefusalOf(const Member& m, bool first, bool second, Bore bore) {
  if (second && !m.secondHub) return "Hub / c'bore 2nd side: this part takes a hub or counterbore on its first side only";
  if (!first && !second && bore == Bore::kKeywayAndSetScrew)
    return "Standard set screw: a set screw is cut through a hub that stands out of its face";
  return "";
}

// Builds one combination and checks its solid, or its refusal.
void BuildAndMeasure(const Member& m, bool first, bool second, Bore bore) {
  // Where the page offers no second hub, only a design file can ask for one.
  Edits edits = m.edits;
  if (second && !m.secondHub)
    edits.insert(edits.end(), {{"HubSide2", "\"Yes\""}, {"HubDiameter2", "\"40mm\""}, {"HubProjection2", "\"12mm\""}});
  MountedDesign design(ExampleWith(m.example, edits));
  // The file's own member asks for it.
  if (!second || m.secondHub) m.onPage(design);
  const bool keyed = bore == Bore::kKeyway || bore == Bore::kKeywayAndSetScrew;
  const bool setScrew = bore == Bore::kKeywayAndSetScrew;
  MountingAsked asked;
  asked.bore = bore == Bore::kBushing ? 0 : m.bore;
  asked.style = keyed ? kKeywayStyle : bore == Bore::kBushing ? "Split tapered bushing" : "None";
  if (first) asked.first = {m.hub, m.projection, m.fillet};
  if (second) asked.second = {m.hub, m.projection, m.fillet};
  asked.setScrew = setScrew;
  if (bore == Bore::kBushing) asked.bushing = kBushingText;

  const std::string refusal = RefusalOf(m, first, second, bore);
  if (!refusal.empty()) design.services().messageBoxes().ExpectStartingWith(refusal);
  const size_t documents = design.services().cad().Documents().size();
  cad::Document* part = second && !m.secondHub ? design.Create() : design.Create(asked);
  design.services().messageBoxes().VerifyAllShown();
  if (!refusal.empty()) {
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(design.services().cad().Documents().size(), documents) << "a part was made before the refusal";
    return;
  }
  ASSERT_NE(part, nullptr) << "not built";

  Program& p = design.program();
  const DesignRecord& d = p.design;
  const PartKindRow* kind = DesignPartKind(p);
  ASSERT_NE(kind, nullptr);
  const double f = design.FirstFace(), w = kind->width(d), P = m.projection;
  const double middle = f - w / 2, hub1 = f + P / 2, hub2 = f - w - P / 2;
  const std::optional<int16_t> teeth = kind->keyTeeth(d);
  const double angle = SetScrewAngle(teeth.has_value(),
                                     p.optionValues.KeyOnToothSpace[d.active.blnGearActive ? 0 : 1] == forms::kChecked,
                                     teeth.value_or(0));
  const double across = angle + 90, opposite = angle + 180;
  std::vector<cad::Vec3> points;
  std::vector<bool> inside;
  std::vector<std::string> what;
  const auto expect = [&](const cad::Vec3& point, bool in, const std::string& where) {
    points.push_back(point);
    inside.push_back(in);
    what.push_back(where);
  };
  BushingData seat;
  ASSERT_TRUE(LookUpBushing(seat, kBushingText, 25.4));
  struct Hub {
    double at, diameter;
    const char* name;
  };
  std::vector<Hub> hubs;
  // The first hub is made as large as the bushing needs.
  if (first) hubs.push_back({hub1, bore == Bore::kBushing ? std::max<double>(m.hub, seat.BushingHubDiameter) : m.hub,
                             "first hub"});
  if (second) hubs.push_back({hub2, m.hub, "second hub"});

  // The bore runs through the part and every hub.
  double wall = m.bore / 2;
  if (bore == Bore::kBushing) {
    wall = seat.BushingBoreDiameter / 2;
    // The tapered bore opens in the first hub's end, or in the first face,
    // with the first tapped hole on the hole circle beside it.
    const double face = first ? f + P : f;
    expect(design.At(face - 1, wall - 1, across), false, "the bushing's large end");
    expect(design.AtThirdPlane(face - 2, seat.BushingHoleCircle / 2), false, "the first tapped hole");
    if (first) expect(design.At(face - 1, wall + 1.5, across), true, "the first hub around the bushing");
  }
  expect(design.At(middle, 0, 0), false, "the bore in the body");
  expect(design.At(middle, wall + 1.5, opposite), true, "the body around the bore");
  for (const Hub& hub : hubs) {
    expect(design.At(hub.at, 0, 0), false, std::string("the bore in the ") + hub.name);
    expect(design.At(hub.at, hub.diameter / 2 - 1, across), true, std::string("the wall of the ") + hub.name);
    expect(design.At(hub.at, hub.diameter / 2 + 1, across), false, std::string("beyond the ") + hub.name);
  }
  if (keyed) {
    KeyRecord key;
    LookUpBoreKey(key, m.bore, mounting_style::kAnsiSquare, 25.4);
    const double floor = KeyseatDepth(m.bore, key.KeyWidth, key.KeyHeight, mounting_style::kAnsiSquare, 25.4);
    const double inKeyway = (m.bore / 2 + floor) / 2;
    expect(design.At(middle, inKeyway, angle), false, "the keyway in the body");
    expect(design.At(middle, inKeyway, opposite), true, "the body across from the keyway");
    for (const Hub& hub : hubs) {
      expect(design.At(hub.at, inKeyway, angle), false, std::string("the keyway in the ") + hub.name);
      // Over the keyway, between its floor and the hub's surface: the set
      // screw's hole, or the hub's wall.
      expect(design.At(hub.at, (floor + hub.diameter / 2) / 2, angle), !setScrew,
             std::string("over the keyway in the ") + hub.name);
    }
  }
  const std::vector<bool> measured = design.Inside(points);
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(measured[i], inside[i]) << what[i] << (inside[i] ? " is not material" : " is material");
}

// The arrangements that decide something, each built once: the keyway on
// every hub layout, as its cut runs one way or both by the hubs; the set
// screw in a first hub and in both, and on a part with none; the bushing in
// the face, in a first hub made as large as it needs, and on through a
// second hub drawn solid. A plain bore is measured through every hub by the
// keyed cases.
struct Arrangement {
  int hubs;  // 0 none, 1 first side, 2 second side, 3 both
  Bore bore;
};
constexpr Arrangement kArrangements[] = {
    {0, Bore::kPlain},   {0, Bore::kKeyway},            {1, Bore::kKeyway},
    {2, Bore::kKeyway},  {3, Bore::kKeyway},            {0, Bore::kKeywayAndSetScrew},
    {1, Bore::kKeywayAndSetScrew}, {3, Bore::kKeywayAndSetScrew}, {0, Bore::kBushing},
    {1, Bore::kBushing},           {3, Bore::kBushing},
};

TEST_P(EveryMounting, BuildsWhereTheDesignPutsItOrRefusesBeforeAnyPart) {
  const Member& m = GetParam();
  for (const auto& [hubs, bore] : kArrangements) {
    SCOPED_TRACE(std::string(kHubWords[hubs]) + ", " + kBoreWords[static_cast<int>(bore)]);
    BuildAndMeasure(m, hubs == 1 || hubs == 3, hubs >= 2, bore);
  }
}

INSTANTIATE_TEST_SUITE_P(Members, EveryMounting, ::testing::ValuesIn(kMembers), PrintName);

}  // namespace
}  // namespace rovindel
