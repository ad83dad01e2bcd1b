// The current mounting copied into the slot of the page a design was read
// onto.
#include "persistence/store_mounting_values.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence_fixture.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

void ShowMounting(Designer& d) {
  CurrentMounting& m = d.program().design.mounting;
  m.HubDiameter = {0, 2.5, 2.25};
  m.HubProjection = {0, 0.75, -0.125};
  m.HubFillet = {0, 0.0625, 0.03};
  m.BoreDiameter = 0.875;
  m.MountingStyle = 2;
  m.Hub = {0, forms::kChecked, forms::kUnchecked};
  m.SetScrew = forms::kChecked;
  m.TaperBushing = "H Bushing 0.5 to 1.25 Bore";
}

TEST(StoreMountingValues, EachPartPageFillsItsOwnSlot) {
  struct Row {
    int16_t page;
    bool gearActive;
    MountingSlot MountingSlots::*slot;
  };
  const Row rows[] = {
      {0, true, &MountingSlots::SpurGear},
      {0, false, &MountingSlots::SpurPinion},
      {1, true, &MountingSlots::BevelGear},
      {1, false, &MountingSlots::BevelPinion},
      {2, true, &MountingSlots::Sprocket},
      {3, true, &MountingSlots::GearBelt},
      {4, true, &MountingSlots::BeltPulley},
      {5, true, &MountingSlots::WormGear},
      {6, true, &MountingSlots::Spline},
  };
  for (const Row& row : rows) {
    Designer d(kInches);
    Program& p = d.program();
    p.design.active.blnGearActive = p.design.active.blnBevelGearActive = row.gearActive;
    ShowMounting(d);
    const MountingSlots before = p.design.mountingSlots;
    StoreMountingValues(p, row.page);
    MountingSlots& slots = p.design.mountingSlots;
    const std::string name = "page " + std::to_string(row.page) + (row.gearActive ? ", gear" : ", pinion");
    EXPECT_EQ((slots.*row.slot).bore, 0.875) << name;
    EXPECT_EQ((slots.*row.slot).hub, (std::array<int16_t, 3>{0, 1, 0})) << name;
    // Only that slot changed.
    (slots.*row.slot).bore = (before.*row.slot).bore;
    (slots.*row.slot).hub = (before.*row.slot).hub;
    EXPECT_EQ(slots.SpurGear.bore + slots.SpurPinion.bore + slots.BevelGear.bore + slots.Sprocket.bore, 0) << name;
  }
}

TEST(StoreMountingValues, TheSlotTakesEveryMountingValue) {
  Designer d(kInches);
  Program& p = d.program();
  p.design.active.blnGearActive = false;
  ShowMounting(d);
  StoreMountingValues(p, 0);
  const MountingSlots& s = p.design.mountingSlots;
  EXPECT_EQ(s.SpurPinion.hubDiameter, (std::array<double, 3>{0, 2.5, 2.25}));
  EXPECT_EQ(s.SpurPinion.hubProjection, (std::array<double, 3>{0, 0.75, -0.125}));
  EXPECT_EQ(s.SpurPinion.hubFillet, (std::array<double, 3>{0, 0.0625, 0.03}));
  EXPECT_EQ(s.SpurPinion.mountingStyle, 2);
  EXPECT_EQ(s.SpurPinion.setScrew, 1);
  EXPECT_EQ(s.SpurPinion.taperBushing, "H Bushing 0.5 to 1.25 Bore");
}

// The worm's own bore is not the worm gear's slot.
TEST(StoreMountingValues, TheWormKeepsItsOwnBore) {
  Designer d(kInches);
  Program& p = d.program();
  ShowMounting(d);
  p.design.mountingSlots.Worm.bore = 0.375;
  p.design.worm.WormCreate = 0;
  StoreMountingValues(p, 5);
  EXPECT_EQ(p.design.mountingSlots.Worm.bore, 0.375);
  EXPECT_EQ(p.design.mountingSlots.WormGear.bore, 0.875);
  EXPECT_EQ(p.design.mountingSlots.WormGear.hubFillet[1], 0.0625);
}

TEST(StoreMountingValues, TheMountingPageAndUnknownPagesChangeNothing) {
  for (int16_t page : {7, 8, -1}) {
    Designer d(kInches);
    ShowMounting(d);
    d.window().cmbKeySeat.SetListIndex(3);
    StoreMountingValues(d.program(), page);
    const MountingSlots& s = d.program().design.mountingSlots;
    EXPECT_EQ(s.SpurGear.bore + s.SpurPinion.bore + s.WormGear.bore + s.Spline.bore, 0) << page;
    EXPECT_EQ(d.window().cmbKeySeat.ListIndex(), 3) << page;
  }
}

}  // namespace
}  // namespace rovindel
