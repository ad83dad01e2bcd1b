// Every kind and member that takes a mounting, built with the hub layouts
// (none, the first side, the second side, both) and bore styles (a plain
// bore, a keyway, a keyway with set screws, a taper bushing) that decide
// something, the mounting set on the mounting page and Create clicked: each
// either builds a solid whose bore, keyway, set-screw holes, hubs and
// bushing seat lie where the design puts them, or is refused before any
// part is made, naming the field and the rule. And for each, the largest
// bore, keyway, hub, counterbore and bushing the part carries is built as
// one solid with the cut in its material, and the next size past it is
// refused before any part, naming its field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "addin/mounting_plan.h"
#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "mounted_design.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/invariants.h"

namespace rovindel {
namespace {

using testing::ExampleWith;
using testing::kFullInvolute;
using testing::MountedDesign;
using testing::HubAsked;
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
  // How the refusal of a bore past the largest begins: the kind's own check
  // may name the field the bore meets first.
  const char* boreRefused = "Bore ";
  // The bushing's tapped holes lie inside the root: not a pinion's, whose
  // holes would open into its tooth spaces.
  bool bushingFits = true;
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
    {"SpurPinion", "spur_gear.rvd", {kFullInvolute}, Pinion, 20, 40, 12, 1, true, "Bore ", false},
    {"HelicalGear", "helical_gear.rvd", {kFullInvolute}, None, 25.4, 60, 12, 1},
    {"HelicalPinion", "helical_gear.rvd", {kFullInvolute}, Pinion, 19.05, 50, 12, 1, true, "Bore ", false},
    {"InternalSetPinion", "internal_gear.rvd", {kFullInvolute}, Pinion, 19.05, 50, 12, 1, true, "Bore ", false},
    {"StraightBevelGear", "straight_bevel_gear.rvd", {}, None, 25.4, 60, 12, 1, false},
    {"StraightBevelPinion", "straight_bevel_pinion.rvd", {}, None, 20, 40, 12, 1, false},
    {"SpiralBevelPinion", "spiral_bevel_pinion.rvd", {}, None, 20, 40, 12, 1, false},
    {"SpiralBevelGear", "spiral_bevel_pinion.rvd", {}, BevelGear, 25.4, 60, 12, 1, false},
    {"WormGear", "worm_set.rvd", {}, WormGearOnly, 12.7, 55, 12, 1},
    {"ExternalSpline", "metric_spline.rvd", {{"Number of Teeth", " 35 "}}, ExternalOnly, 12, 40, 12, 1},
    {"Sprocket", "ansi_sprocket.rvd", {kNoPattern}, None, 20, 50, 12, 1},
    // A bore reaching the flanges' inside diameter is refused by the
    // pulley's own check, which names the flange.
    {"TimingPulley", "timing_pulley.rvd", {kNoPattern, kFortyTeeth, kPitch, kFlangeOD, kFlangeID}, None, 12.7, 50, 12, 1,
     true, "Flange ID "},
    {"VBeltPulley", "v_belt_pulley.rvd", {}, None, 25.4, 60, 12, 1},
    {"PolyVPulley", "poly_v_pulley.rvd", {}, None, 12.7, 50, 12, 1},
};

class EveryMounting : public ::testing::TestWithParam<Member> {};

// The refusal a combination must meet, or empty where it must build.
std::string RefusalOf(const Member& m, bool first, bool second, Bore bore) {
  if (second && !m.secondHub) return "Hub / c'bore 2nd side: this part takes a hub or counterbore on its first side only";
  if (!first && !second && bore == Bore::kKeywayAndSetScrew)
    return "Standard set screw: a set screw is cut through a hub that stands out of its face";
  if (bore == Bore::kBushing && !m.bushingFits)
    return std::string("Taper bushing \"") + kBushingText + "\": the bushing's tapped holes reach";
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

// ---- The largest of each cut, and the next size past it ----

int16_t StyleOf(const char* style) {
  const std::string s = style;
  if (s == kKeywayStyle) return mounting_style::kAnsiSquare;
  if (s == "Split tapered bushing") return mounting_style::kSplitTaperBushing;
  return mounting_style::kNone;
}

// Whether Create takes the mounting, asked of the design as it stands: the
// mounting plan's refusals, before any part.
bool Takes(MountedDesign& design, const MountingAsked& asked) {
  Program& p = design.program();
  CurrentMounting& m = p.design.mounting;
  m.BoreDiameter = asked.bore;
  m.MountingStyle = StyleOf(asked.style);
  const HubAsked* sides[] = {nullptr, &asked.first, &asked.second};
  for (int side = 1; side <= 2; ++side) {
    m.Hub[static_cast<size_t>(side)] = sides[side]->diameter > 0 ? forms::kChecked : forms::kUnchecked;
    m.HubDiameter[side] = sides[side]->diameter;
    m.HubProjection[side] = sides[side]->projection;
    m.HubFillet[side] = sides[side]->fillet;
  }
  m.SetScrew = asked.setScrew ? forms::kChecked : forms::kUnchecked;
  m.TaperBushing = asked.bushing;
  const PartKindRow* kind = DesignPartKind(p);
  return kind != nullptr && !MountingRefusalOf(p, *kind).has_value();
}

// The largest size Create takes, between one it takes and one it refuses;
// the sizes it takes run up to a bound.
double LargestTaken(const std::function<bool(double)>& takes, double taken, double refused) {
  EXPECT_TRUE(takes(taken));
  EXPECT_FALSE(takes(refused));
  for (int step = 0; step < 60; ++step) {
    const double middle = (taken + refused) / 2;
    (takes(middle) ? taken : refused) = middle;
  }
  return taken;
}

// Create refuses the mounting before any part, naming the field.
void ExpectRefused(MountedDesign& design, const MountingAsked& asked, const std::string& field) {
  const size_t documents = design.services().cad().Documents().size();
  design.services().messageBoxes().ExpectStartingWith(field);
  EXPECT_EQ(design.Create(asked), nullptr);
  design.services().messageBoxes().VerifyAllShown();
  EXPECT_EQ(design.services().cad().Documents().size(), documents) << "a part was made before the refusal";
}

// Built as one solid, with each point in its material or not as expected.
struct Probe {
  cad::Vec3 at;
  bool material;
  std::string what;
};
void ExpectBuilt(MountedDesign& design, const MountingAsked& asked, const std::function<std::vector<Probe>()>& probes) {
  cad::Document* part = design.Create(asked);
  design.services().messageBoxes().VerifyAllShown();
  ASSERT_NE(part, nullptr) << "not built";
  EXPECT_EQ(cad::CheckSolid(*part).solids, 1);
  const std::vector<Probe> expected = probes();
  std::vector<cad::Vec3> points;
  for (const Probe& probe : expected) points.push_back(probe.at);
  const std::vector<bool> measured = design.Inside(points);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(measured[i], expected[i].material) << expected[i].what << (expected[i].material ? " is not material"
                                                                                               : " is material");
}

// Round the axis, a step at a time.
std::vector<double> Around() {
  std::vector<double> angles;
  for (int a = 0; a < 360; a += 10) angles.push_back(a);
  return angles;
}

class LargestMounting : public ::testing::TestWithParam<Member> {};

TEST_P(LargestMounting, TheLargestOfEachCutIsBuiltInTheMaterialAndTheNextSizeIsRefused) {
  const Member& m = GetParam();
  // One tooth space keeps each build to its body and its mounting, the
  // largest hub among them.
  Edits edits = m.edits;
  if (ExampleWith(m.example, {}).find("\"CreateToothPattern\",") != std::string::npos &&
      std::find(edits.begin(), edits.end(), kNoPattern) == edits.end())
    edits.push_back(kNoPattern);
  MountedDesign design(ExampleWith(m.example, edits));
  m.onPage(design);
  Program& p = design.program();
  const PartKindRow* kind = DesignPartKind(p);
  ASSERT_NE(kind, nullptr);
  const double w = kind->width(p.design);
  // A size a thousandth below the largest leaves a wall to measure.
  const double margin = 1e-3;

  // The plain bore.
  {
    SCOPED_TRACE("bore");
    MountingAsked asked;
    const auto takes = [&](double bore) {
      asked.bore = bore;
      return Takes(design, asked);
    };
    const double largest = LargestTaken(takes, 1, 2000);
    asked.bore = largest * (1 - margin);
    ExpectBuilt(design, asked, [&] {
      const double middle = design.FirstFace() - w / 2, wall = largest * margin / 2;
      std::vector<Probe> probes;
      for (double a : Around()) {
        probes.push_back({design.At(middle, asked.bore / 2 - wall, a), false, "the bore"});
        probes.push_back({design.At(middle, asked.bore / 2 + wall / 2, a), true, "the wall round the bore"});
      }
      return probes;
    });
    asked.bore = largest * (1 + margin);
    ExpectRefused(design, asked, m.boreRefused);
  }

  // The keyway, on the largest bore whose keyway the part carries.
  {
    SCOPED_TRACE("keyway");
    MountingAsked asked;
    asked.style = kKeywayStyle;
    const auto takes = [&](double bore) {
      asked.bore = bore;
      return Takes(design, asked);
    };
    const double largest = LargestTaken(takes, 8, 2000);
    asked.bore = largest * (1 - margin);
    KeyRecord key;
    LookUpBoreKey(key, asked.bore, mounting_style::kAnsiSquare, 25.4);
    const double floor = KeyseatDepth(asked.bore, key.KeyWidth, key.KeyHeight, mounting_style::kAnsiSquare, 25.4);
    KeyRecord limitKey;
    LookUpBoreKey(limitKey, largest, mounting_style::kAnsiSquare, 25.4);
    const double limitFloor =
        KeyseatDepth(largest, limitKey.KeyWidth, limitKey.KeyHeight, mounting_style::kAnsiSquare, 25.4);
    ExpectBuilt(design, asked, [&] {
      const double middle = design.FirstFace() - w / 2;
      const double angle = MountingAngle(p, *kind);
      const double wall = std::max(limitFloor - floor, 1e-3);
      return std::vector<Probe>{{design.At(middle, floor - wall, angle), false, "the keyway"},
                                {design.At(middle, floor + wall / 2, angle), true, "the wall beyond the keyway"}};
    });
    asked.bore = largest * (1 + margin);
    ExpectRefused(design, asked, "Bore ");
  }

  // The hub of the first side, solid, the largest across.
  {
    SCOPED_TRACE("hub");
    MountingAsked asked;
    asked.first = {0, 12, 0};
    const auto takes = [&](double diameter) {
      asked.first.diameter = diameter;
      return Takes(design, asked);
    };
    const double largest = LargestTaken(takes, 1, 1e5);
    // A hair below the largest, which the page's four decimals would round
    // up past it.
    asked.first.diameter = largest * (1 - margin / 10);
    ExpectBuilt(design, asked, [&] {
      // Beyond the relief groove a hub past the largest the teeth allow
      // stands on.
      const double at = design.FirstFace() + 12 - 1;
      std::vector<Probe> probes;
      for (double a : Around()) {
        probes.push_back({design.At(at, largest / 2 * (1 - margin), a), true, "the hub"});
        probes.push_back({design.At(at, largest / 2 * (1 + margin), a), false, "beyond the hub"});
      }
      return probes;
    });
    asked.first.diameter = largest * (1 + margin);
    ExpectRefused(design, asked, "Hub diameter (1st side) ");
  }

  // The counterbore of the first side, 3 deep, filleted 1.
  {
    SCOPED_TRACE("counterbore");
    MountingAsked asked;
    asked.first = {0, -3, 1};
    const auto takes = [&](double diameter) {
      asked.first.diameter = diameter;
      return Takes(design, asked);
    };
    const double largest = LargestTaken(takes, 5, 1e5);
    asked.first.diameter = largest * (1 - margin);
    ExpectBuilt(design, asked, [&] {
      const double at = design.FirstFace() - 1.5, D = asked.first.diameter, wall = largest * margin / 2 + 1;
      std::vector<Probe> probes;
      for (double a : Around()) {
        probes.push_back({design.At(at, D / 2 - 0.05, a), false, "the counterbore"});
        probes.push_back({design.At(at, D / 2 + wall / 2, a), true, "the wall round the counterbore"});
      }
      return probes;
    });
    asked.first.diameter = largest * (1 + margin);
    ExpectRefused(design, asked, "Hub diameter (1st side) ");
  }

  // The bushing of the largest bore in the face, the catalogue's sizes in
  // order of their bores.
  {
    SCOPED_TRACE("bushing");
    MountingAsked asked;
    asked.style = "Split tapered bushing";
    std::vector<std::pair<double, const char*>> sizes;
    for (const char* text : TaperBushingTexts()) {
      BushingData seat;
      ASSERT_TRUE(LookUpBushing(seat, text, 25.4));
      sizes.emplace_back(seat.BushingBoreDiameter, text);
    }
    std::stable_sort(sizes.begin(), sizes.end());
    std::optional<size_t> largest;
    for (size_t i = 0; i < sizes.size(); ++i) {
      asked.bushing = sizes[i].second;
      if (Takes(design, asked)) largest = i;
    }
    if (largest) {
      asked.bushing = sizes[*largest].second;
      BushingData seat;
      LookUpBushing(seat, asked.bushing, 25.4);
      ExpectBuilt(design, asked, [&] {
        const double at = design.FirstFace() - 0.5, bore = seat.BushingBoreDiameter / 2;
        return std::vector<Probe>{{design.At(at, bore * (1 - 1e-2) - 0.5 * std::tan(4 * std::numbers::pi / 180), 0),
                                   false, "the bushing's bore"}};
      });
    }
    // The next bore past it, or the smallest where the part carries none.
    if (const size_t next = largest ? *largest + 1 : 0; next < sizes.size()) {
      asked.bushing = sizes[next].second;
      ExpectRefused(design, asked, "Taper bushing \"");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Members, LargestMounting, ::testing::ValuesIn(kMembers), PrintName);

}  // namespace
}  // namespace rovindel
