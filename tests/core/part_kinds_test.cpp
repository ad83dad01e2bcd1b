// The part-kind table: every kind found by its page and by its
// "ProductType", and the answers the table gives for a spur or helical set,
// which are the ones the pages' own rules gave before the table held them.
#include "core/part_kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace rovindel {
namespace {

// The pulley list's texts, as the page offers them.
std::string PulleyTextOf(const PartKindRow& row) {
  return row.pulleyMark.empty() ? "A Pulley" : "J " + std::string(row.pulleyMark) + " Pulley";
}

TEST(PartKinds, EveryKindIsFoundByItsPageAndByItsProductType) {
  // The property set names a part by the page it was designed on.
  const std::map<int, std::string> productTypeOfPage = {
      {kSpurPage, "Spur/Helical"}, {kBevelPage, "Bevel Gears"},    {kSprocketPage, "Sprockets"},
      {kTimingBeltPage, "Gear Belt"}, {kVBeltPage, "Belt Pulleys"}, {kWormPage, "Worm"},
      {kSplinePage, "Spline"}};
  const auto kinds = BuiltInPartKinds();
  std::set<PartKind> seen;
  for (const PartKindRow& row : kinds) {
    const std::string what = std::string(row.productType) + " " + std::string(row.pulleyMark);
    EXPECT_TRUE(seen.insert(row.kind).second) << what << " has two rows";
    EXPECT_EQ(FindPartKind(kinds, row.kind), &row) << what;
    EXPECT_EQ(productTypeOfPage.at(row.page), row.productType) << what;
    EXPECT_EQ(PartKindOnPage(kinds, row.page, PulleyTextOf(row)), &row) << what;
    const PartKindRow* byProductType = PartKindOfProductType(kinds, row.productType);
    ASSERT_NE(byProductType, nullptr) << what;
    EXPECT_EQ(byProductType->page, row.page) << what;
  }
  EXPECT_EQ(seen.size(), 8u);
  // The V-belt and the Poly-V pulley share their page and their set.
  EXPECT_EQ(PartKindOnPage(kinds, kVBeltPage, "3V Pulley")->kind, PartKind::kVBeltPulley);
  EXPECT_EQ(PartKindOnPage(kinds, kVBeltPage, "L Poly-V Pulley")->kind, PartKind::kPolyVPulley);
  EXPECT_EQ(PartKindOfProductType(kinds, "Belt Pulleys")->kind, PartKind::kVBeltPulley);
  // The mounting page makes no part, and a kind is named exactly.
  EXPECT_EQ(PartKindOnPage(kinds, kMountingPage, ""), nullptr);
  EXPECT_EQ(PartKindOfProductType(kinds, "spur/helical"), nullptr);
  EXPECT_EQ(PartKindOfProductType(kinds, ""), nullptr);
}

// A 28/18-tooth set of face widths 25 and 20, either member built.
DesignRecord SpurSet(bool gearActive) {
  DesignRecord d;
  d.active.blnGearActive = gearActive;
  d.spur.NumberOfTeeth = {0, 18, 28};
  d.spur.FaceWidth = {0, 20, 25};
  d.spur.MajorDiameter = {0, 50, 75};
  d.mounting.HubFillet = {0, 1.5, 0};
  return d;
}

// Each side of a spline pair is as long as its own length, and only the
// external side takes hubs and a bore.
TEST(PartKinds, TheSplineRowAnswersForTheSideBuilt) {
  const PartKindRow& spline = *FindPartKind(BuiltInPartKinds(), PartKind::kSpline);
  DesignRecord d;
  d.spline.SplineLengthExt = 2;
  d.spline.SplineLengthInt = 0.75;
  for (const int16_t internal : {0, 1}) {
    d.spline.intSplineInternal = internal;
    EXPECT_EQ(spline.width(d), internal == 1 ? 0.75 : 2) << internal;
    EXPECT_EQ(spline.takesBore(d), internal == 0) << internal;
    EXPECT_EQ(spline.faceTakesHub(d), internal == 0) << internal;
  }
}

TEST(PartKinds, TheSpurRowAnswersAsTheSpurPageDid) {
  const PartKindRow& spur = *FindPartKind(BuiltInPartKinds(), PartKind::kSpurHelical);
  const MainWindowState window;
  for (const bool gearActive : {true, false}) {
    DesignRecord d = SpurSet(gearActive);
    const int m = gearActive ? 2 : 1;
    const char* member = gearActive ? "gear" : "pinion";
    EXPECT_EQ(spur.width(d), d.spur.FaceWidth[m]) << member;
    // Inside the first side's fillet, under the member's outside diameter.
    EXPECT_EQ(*spur.largestHub(d, window), d.spur.MajorDiameter[m] - 3) << member;
    EXPECT_EQ(spur.hubClearance(d), 6) << member;
    // A straight member's keyway may sit half a tooth off: its own count.
    EXPECT_EQ(spur.keyTeeth(d), d.spur.NumberOfTeeth[m]) << member;
    // Each member keeps its own stored mounting.
    MountingSlots& s = d.mountingSlots;
    EXPECT_EQ(&spur.mounting(d)->bore, gearActive ? &s.SpurGear.bore : &s.SpurPinion.bore) << member;
    EXPECT_EQ(&spur.mounting(d)->hubDiameter, gearActive ? &s.SpurGear.hubDiameter : &s.SpurPinion.hubDiameter)
        << member;
  }

  // What a set of each shape takes: hubs, set screws and a bore, each made
  // by Create.
  const struct {
    const char* what;
    void (*shape)(DesignRecord&);
    bool mounted;
  } cases[] = {
      {"external spur gear", [](DesignRecord&) {}, true},
      {"helical gear", [](DesignRecord& d) { d.spur.GearType = 1; }, true},
      {"internal gear", [](DesignRecord& d) { d.spur.Internal = 1; }, false},
      {"pinion of an internal set",
       [](DesignRecord& d) {
         d.spur.Internal = 1;
         d.active.blnGearActive = false;
       },
       true},
      {"rack", [](DesignRecord& d) { d.spur.NumberOfTeeth[2] = kRackTeeth; }, false},
      {"pinion of a rack",
       [](DesignRecord& d) {
         d.spur.NumberOfTeeth[2] = kRackTeeth;
         d.active.blnGearActive = false;
       },
       true},
  };
  for (const auto& c : cases) {
    DesignRecord d = SpurSet(true);
    c.shape(d);
    EXPECT_EQ(spur.faceTakesHub(d), c.mounted) << c.what;
    EXPECT_EQ(spur.takesSetScrew(d), c.mounted) << c.what;
    EXPECT_TRUE(spur.createMakesHubs(d)) << c.what;
    EXPECT_EQ(spur.takesBore(d), c.mounted) << c.what;
  }
  DesignRecord helical = SpurSet(true);
  helical.spur.GearType = 1;
  EXPECT_FALSE(spur.keyTeeth(helical).has_value());
}

// The largest hub each kind allows, with a first-side fillet of 0.1: inside
// the fillet where the part's outline is a circle (a timing pulley's lies
// its belt's allowance under the pitch circle), not for the worm gear and
// the spline.
TEST(PartKinds, EachKindBoundsItsFirstHub) {
  DesignRecord d;
  MainWindowState window;
  d.mounting.HubFillet[1] = 0.1;
  d.chain.SprocketMaxHubDiameter = 3;
  d.chain.SprocketHubClearance = 0.2f;
  d.vBelt.PulleyOD = 5.25;
  d.gearBelt.GearBeltPitchDiameter = 4;
  d.gearBelt.GearBeltHubAllowance = 0.5865;  // an L belt's
  d.worm.WormGearOD = 6;
  d.worm.WormOD = 2;
  d.spline.SplineMinorDiaIntMin = 1.2;
  const struct {
    PartKind kind;
    std::optional<double> largest;
    double clearance;
  } cases[] = {
      {PartKind::kSprocket, 2.8, 0.2},       {PartKind::kTimingPulley, 3.2135, 0.4},
      {PartKind::kVBeltPulley, 5.05, 0.4},   {PartKind::kPolyVPulley, 5.05, 0.4},
      {PartKind::kWorm, 5, 0.4},             {PartKind::kSpline, 1.2, 0.4},
  };
  for (const auto& c : cases) {
    const PartKindRow& row = *FindPartKind(BuiltInPartKinds(), c.kind);
    const std::optional<double> largest = row.largestHub(d, window);
    ASSERT_EQ(largest.has_value(), c.largest.has_value()) << row.productType;
    if (largest) {
      EXPECT_NEAR(*largest, *c.largest, 1e-6) << row.productType;
    }
    EXPECT_NEAR(row.hubClearance(d), c.clearance, 1e-6) << row.productType;
  }
}

// The spur, bevel and worm sets are the pairs whose members keep a bore
// each.
TEST(PartKinds, ThePairsAreTheKindsWhoseMembersKeepABoreEach) {
  const std::set<PartKind> paired = {PartKind::kSpurHelical, PartKind::kBevel, PartKind::kWorm};
  for (const PartKindRow& row : BuiltInPartKinds())
    EXPECT_EQ(row.pairSlots.has_value(), paired.contains(row.kind)) << row.productType << " " << row.pulleyMark;
}

// A pair's member slots are the slots whose bores the kind's mounting loads
// for each member it builds: the pinion's first and the gear's second, the
// worm's first and the worm gear's second. Only the worm set's page keeps
// the second member's mounting whichever member is built.
TEST(PartKinds, APairsMemberSlotsAreThoseItsMountingLoadsForEachMember) {
  const struct {
    PartKind kind;
    void (*build)(DesignRecord&, bool second);
    bool secondKeepsMounting;
  } cases[] = {
      {PartKind::kSpurHelical, [](DesignRecord& d, bool second) { d.active.blnGearActive = second; }, false},
      {PartKind::kBevel, [](DesignRecord& d, bool second) { d.active.blnBevelGearActive = second; }, false},
      {PartKind::kWorm, [](DesignRecord& d, bool second) { d.worm.WormCreate = second ? 2 : 1; }, true},
  };
  for (const auto& c : cases) {
    const PartKindRow& row = *FindPartKind(BuiltInPartKinds(), c.kind);
    ASSERT_TRUE(row.pairSlots.has_value()) << row.productType;
    const PairSlots& pair = *row.pairSlots;
    EXPECT_EQ(pair.secondKeepsMounting, c.secondKeepsMounting) << row.productType;
    for (const bool second : {false, true}) {
      DesignRecord d;
      c.build(d, second);
      MountingSlot& slot = d.mountingSlots.*(second ? pair.second : pair.first);
      EXPECT_EQ(&row.mounting(d)->bore, &slot.bore) << row.productType << (second ? " second" : " first");
    }
  }
}

}  // namespace
}  // namespace rovindel
