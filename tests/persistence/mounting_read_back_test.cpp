// The mounting tail of the property set as Open reads it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "batch/edited_example.h"
#include "core/bore_key_table.h"
#include "persistence_fixture.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kMillimetres;

void ExpectSameMounting(const CurrentMounting& read, const CurrentMounting& expected) {
  EXPECT_EQ(read.MountingStyle, expected.MountingStyle);
  EXPECT_EQ(read.BoreDiameter, expected.BoreDiameter);
  EXPECT_EQ(read.Hub, expected.Hub);
  EXPECT_EQ(read.HubDiameter, expected.HubDiameter);
  EXPECT_EQ(read.HubProjection, expected.HubProjection);
  EXPECT_EQ(read.HubFillet, expected.HubFillet);
  EXPECT_EQ(read.SetScrew, expected.SetScrew);
  EXPECT_EQ(read.TaperBushing, expected.TaperBushing);
}

// Opening a mounted design reads its mounting into the design while every
// control refuses to be touched, over the mounting of another design opened
// before; the design then holds what a fresh window reads and, shown, saves
// what the fresh one saves, the mounting page showing the same.
TEST(MountingReadBack, OpenReadsTheMountingIntoTheDesignAndNotIntoThePage) {
  const std::string keyed = testing::DesignOnDisk(testing::GoldenDesign("ansi_sprocket-keyed-hub-set-screw.rvd"));
  // What each file asks for, lengths in inches as the files keep them.
  struct Asked {
    double bore = 0, hubDiameter = 0, hubProjection = 0;
    int16_t style = mounting_style::kNone, hub = 0, setScrew = 0;
  };
  const struct {
    const char* what;
    std::string text;
    Asked asked;
  } cases[] = {
      {"a keyed bore, a hub and a set screw", keyed, {1.5, 2.5, 0.5, mounting_style::kAnsiSquare, 1, 1}},
      {"a taper bushing in its hub",
       testing::WithValues(keyed, {{"MountingStyle", " 4 "}, {"SetScrew", "\"No\""}}),
       {1.5, 2.5, 0.5, mounting_style::kSplitTaperBushing, 1, 0}},
      // A set screw asked for where no keyway holds one counts for nothing.
      {"a plain bore",
       testing::WithValues(keyed, {{"MountingStyle", " 0 "}, {"HubSide1", "\"No\""}}),
       {1.5, 2.5, 0.5, mounting_style::kNone, 0, 0}},
      {"a keyed bore without a hub", testing::ExampleWith("timing_pulley.rvd", {}),
       {0.5, 0, 0, mounting_style::kAnsiSquare, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Designer fresh(kMillimetres);
    fresh.OpenText(c.text);
    const CurrentMounting& m = fresh.program().design.mounting;
    EXPECT_EQ(m.MountingStyle, c.asked.style);
    EXPECT_NEAR(m.BoreDiameter, c.asked.bore * 25.4, 1e-9);
    EXPECT_NEAR(m.HubDiameter[1], c.asked.hubDiameter * 25.4, 1e-9);
    EXPECT_NEAR(m.HubProjection[1], c.asked.hubProjection * 25.4, 1e-9);
    EXPECT_EQ(m.Hub, (std::array<int16_t, 3>{0, c.asked.hub, 0}));
    EXPECT_EQ(m.SetScrew, c.asked.setScrew);
    EXPECT_EQ(m.TaperBushing, "G Bushing 0.375 to 0.938 Bore");

    Designer shown(kMillimetres);
    // A helical gear with a keyed hub on its second side, opened first.
    shown.OpenText(testing::DesignOnDisk(testing::GoldenDesign("helical_gear-keyed-hub.rvd")));
    Program& p = shown.program();
    ASSERT_EQ(p.design.mounting.Hub[2], forms::kChecked);
    ReadDesignPairs(c.text, p.templateFile);
    {
      forms::ControlAccessRefusal refusal;
      EXPECT_NO_THROW(EXPECT_TRUE(RetrieveGearData(p, -1)));
    }
    ExpectSameMounting(p.design.mounting, fresh.program().design.mounting);
    EXPECT_EQ(p.design.mountingSlots.Sprocket.hub, fresh.program().design.mountingSlots.Sprocket.hub);
    EXPECT_EQ(p.design.mountingSlots.GearBelt.bore, fresh.program().design.mountingSlots.GearBelt.bore);

    ShowDesignPage(p);
    CalcToothThickness(p);
    Update_Form(p);
    EXPECT_EQ(testing::SetWithoutIdentifier(shown.SaveText()), testing::SetWithoutIdentifier(fresh.SaveText()));
    const MainWindowControls &w = shown.window(), &v = fresh.window();
    for (int side : {1, 2}) EXPECT_EQ(w.chkHub(side).Value(), v.chkHub(side).Value()) << side;
    EXPECT_EQ(w.chkSetScrew.Value(), v.chkSetScrew.Value());
    EXPECT_EQ(w.chkSetScrew.Enabled.Get(), v.chkSetScrew.Enabled.Get());
    EXPECT_EQ(w.cmbKeySeat.ListIndex(), v.cmbKeySeat.ListIndex());
    EXPECT_EQ(w.cmbTaperBushing.Text(), v.cmbTaperBushing.Text());
    EXPECT_EQ(w.txtBore(2).Text(), v.txtBore(2).Text());
    EXPECT_EQ(w.txtHubDiameter.Text(), v.txtHubDiameter.Text());
  }
}

}  // namespace
}  // namespace rovindel
