// A saved design keeps what either member of a pair is built from, not only
// the member shown at Save: the mate's key style, set screw and bushing, the
// pinion's own face width, the spline member not chosen, a spline pair's
// mounting; and a set of non-standard pitch keeps one transverse thickness,
// the one its teeth are built to, with the normal one worked out of it on
// every path. Each case is driven as a designer drives the window; the part
// the window builds, the part a fresh program builds of the saved file and
// what `rovindel build` makes of it are compared, records first and solids
// where the fault is in the solid.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "built_by_batch.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "desk.h"
#include "edited_example.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The member's choices of its mounting, as its slot keeps them.
struct Choices {
  int16_t style, setScrew, hub;
  double bore;
  std::string bushing;
  bool operator==(const Choices&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Choices& c) {
  return out << "style " << c.style << ", set screw " << c.setScrew << ", hub " << c.hub << ", bore " << c.bore
             << ", bushing \"" << c.bushing << "\"";
}
Choices ChoicesOf(const MountingSlot& slot) {
  return {slot.mountingStyle, slot.setScrew, slot.hub[1], slot.bore, slot.taperBushing};
}

// A pair's page, its member switch and the slots of its members.
struct Pair {
  const char* example;  // opened with its gear active
  int page;
  forms::Control MainWindowControls::*memberSwitch;
  MountingSlot MountingSlots::*pinion;
  bool (*gearActive)(const DesignRecord&);
};
const Pair kPairs[] = {
    {"spur_gear.rvd", kSpurPage, &MainWindowControls::cmdGearActive, &MountingSlots::SpurPinion,
     [](const DesignRecord& d) { return d.active.blnGearActive; }},
    {"straight_bevel_gear.rvd", kBevelPage, &MainWindowControls::cmdBevelGearActive, &MountingSlots::BevelPinion,
     [](const DesignRecord& d) { return d.active.blnBevelGearActive; }},
};

void SwitchTo(Desk& d, const Pair& pair, bool gear) {
  if (pair.gearActive(d.design()) != gear) (d.w().*pair.memberSwitch).UserClicks();
  ASSERT_EQ(pair.gearActive(d.design()), gear);
}

// The member not shown at Save keeps its key style, set screw and bushing:
// a spur or bevel pinion with a hub, a 12 mm bore, the British key and a set
// screw, saved with the gear shown, reopened as a plain bore (the spur
// pinion 66,170.3 mm3 for 65,694.2 mm3). The gear shown at Save keeps its
// split taper bushing the same way when the pinion is.
TEST(BothMembers, TheMateKeepsItsKeyStyleSetScrewAndBushing) {
  const TempDir folder;
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.example);
    const fs::path file = folder / (std::string("pinion-") + pair.example);
    Desk d(kMillimetres);
    MainWindowControls& w = d.w();
    d.Open(ExampleDesign(pair.example));
    d.Page(pair.page);
    SwitchTo(d, pair, false);
    d.Page(kMountingPage);
    Enter(w.txtBore(1), "12");
    w.chkHub(1).UserClicks();
    Enter(w.txtHubDiameter, "30");
    Enter(w.txtHubProjection, "10");
    Choose(w.cmbKeySeat, "British standard (metric) keyway");
    w.chkSetScrew.UserClicks();
    d.Page(pair.page);
    const Choices pinion = ChoicesOf(d.design().mountingSlots.*pair.pinion);
    ASSERT_EQ(pinion, (Choices{3, 1, 1, 12, pinion.bushing}));
    const PartOutline built = OutlineOf(d.Build());
    SwitchTo(d, pair, true);
    d.Save(file);

    Desk e(kMillimetres);
    e.Open(file);
    EXPECT_EQ(ChoicesOf(e.design().mountingSlots.*pair.pinion), pinion);
    const auto batch = OpenedByTheBuild(file, folder.path(), kMillimetres);
    ASSERT_TRUE(batch->opened) << batch->err.str();
    EXPECT_EQ(ChoicesOf(batch->design().mountingSlots.*pair.pinion), pinion);
    SwitchTo(e, pair, false);
    ExpectSamePart(built, OutlineOf(e.Build()));
  }
  // The gear's bushing, saved with the pinion shown.
  const fs::path file = folder / "gear-bushing.rvd";
  Desk d(kMillimetres);
  MainWindowControls& w = d.w();
  d.Open(ExampleDesign("spur_gear.rvd"));
  d.Page(kMountingPage);
  Choose(w.cmbKeySeat, "Split tapered bushing");
  Choose(w.cmbTaperBushing, "1008 Bushing 0.500 to 1.000 Bore");
  d.Page(kSpurPage);
  const Choices gear = ChoicesOf(d.design().mountingSlots.SpurGear);
  ASSERT_EQ(gear.style, 4);
  ASSERT_EQ(gear.bushing, "1008 Bushing 0.500 to 1.000 Bore");
  w.cmdGearActive.UserClicks();
  d.Save(file);
  Desk e(kMillimetres);
  e.Open(file);
  EXPECT_EQ(ChoicesOf(e.design().mountingSlots.SpurGear), gear);
}

// Each member keeps its own face width: the information window's gear 31.5
// mm and pinion 25 mm, saved with the gear shown, reopened with a pinion
// 31.5 mm thick (60,823 mm3 for 48,273 mm3). A file written before the
// pinion's width was kept has one face width for both members.
TEST(BothMembers, ThePinionKeepsItsOwnFaceWidth) {
  const TempDir folder;
  const fs::path file = folder / "widths.rvd";
  Desk d(kMillimetres);
  d.Open(ExampleDesign("spur_gear.rvd"));
  d.SpurGroup(15, [](MoreSpurInformationControls& info) {
    Enter(info.txtMoreInfo(0), "31.5");
    Enter(info.txtMoreInfo(1), "25");
  });
  d.w().cmdGearActive.UserClicks();
  const double pinion = CubicMillimetres(d.Build());
  // The 20-tooth pinion of 2.5 mm module, 25 mm wide, lies between its
  // root circle of 43.75 mm and its tip circle of 55 mm.
  EXPECT_GT(pinion, kPi / 4 * 43.75 * 43.75 * 25);
  EXPECT_LT(pinion, kPi / 4 * 55.0 * 55.0 * 25);
  d.w().cmdGearActive.UserClicks();
  d.Save(file);

  Desk e(kMillimetres);
  e.Open(file);
  EXPECT_EQ(e.spur().FaceWidth[2], 31.5);
  EXPECT_EQ(e.spur().FaceWidth[1], 25);
  const auto batch = OpenedByTheBuild(file, folder.path(), kMillimetres);
  ASSERT_TRUE(batch->opened) << batch->err.str();
  EXPECT_EQ(batch->design().spur.FaceWidth[1], 25);
  e.w().cmdGearActive.UserClicks();
  EXPECT_NEAR(CubicMillimetres(e.Build()), pinion, 1e-9 * pinion);

  Write(file, Without(FileText(file), "mgPinionFaceWidth"));
  e.Open(file);
  EXPECT_EQ(e.spur().FaceWidth[1], 31.5);
}

// The spline member not chosen keeps its own length: an internal spline of
// the metric example (its external member 20 mm long) opened after the inch
// pair, whose external spline is 0.75 in, once kept the pair's 19.05 mm,
// which "Internal / External" then built.
TEST(BothMembers, AnInternalSplineKeepsItsExternalLength) {
  const TempDir folder;
  const fs::path file = folder / "internal.rvd";
  {
    Desk d(kMillimetres);
    d.Open(ExampleDesign("metric_spline.rvd"));
    d.w().optSplineInternal(2).UserClicks();
    d.Save(file);
  }
  Desk e(kMillimetres);
  e.Open(ExampleDesign("inch_spline.rvd"));
  ASSERT_NEAR(e.design().spline.SplineLengthExt, 0.75 * kMillimetresPerInch, 1e-9);
  e.Open(file);
  EXPECT_EQ(e.design().spline.SplineMembers, 2);
  EXPECT_EQ(e.design().spline.SplineLengthExt, 20);
  const auto batch = OpenedByTheBuild(file, folder.path(), kMillimetres);
  ASSERT_TRUE(batch->opened) << batch->err.str();
  EXPECT_EQ(batch->design().spline.SplineLengthExt, 20);
  // One written before the other length was kept has the length a fresh
  // page starts with.
  Write(file, Without(FileText(file), "External Spline Length"));
  e.Open(ExampleDesign("inch_spline.rvd"));
  e.Open(file);
  EXPECT_NEAR(e.design().spline.SplineLengthExt, kMillimetresPerInch, 1e-12);
}

// A spline pair carries its mounting on its external member, as the
// external spline built alone does: the pair's file asking a 0.5 in bore,
// a square key, a set screw and a hub 1.2 in by 0.25 in once built the bore
// alone and said nothing. The mounting page offers the pair's mounting, and
// keeps none for an internal spline alone, which carries none.
TEST(BothMembers, ASplinePairCarriesItsMountingOnItsExternalMember) {
  const TempDir folder;
  const std::string pair = ExampleWith("inch_spline.rvd", {{"Bore", "\"0.5in\""},
                                                           {"MountingStyle", " 1 "},
                                                           {"SetScrew", "\"Yes\""},
                                                           {"HubSide1", "\"Yes\""},
                                                           {"HubDiameter1", "\"1.2in\""},
                                                           {"HubProjection1", "\"0.25in\""}});
  const fs::path pairFile = folder / "pair.rvd", externalFile = folder / "external.rvd";
  Write(pairFile, pair);
  Write(externalFile, WithValues(pair, {{"SplineType", "\"External\""}}));
  Desk alone(kInches);
  alone.Open(externalFile);
  const PartOutline external = OutlineOf(alone.Build());
  const auto keyways = [](const PartOutline& part) {
    int found = 0;
    for (const std::string& name : part.features) found += name.ends_with(" Key");
    return found;
  };
  ASSERT_EQ(keyways(external), 1);

  Desk d(kInches);
  d.Open(pairFile);
  d.Build();
  ASSERT_EQ(d.p().builtParts.size(), 2u);
  const PartOutline built = OutlineOf(*d.p().builtParts.front().document);
  EXPECT_EQ(d.p().builtParts.front().member, "external");
  EXPECT_EQ(built.features, external.features);
  EXPECT_NEAR(built.solid.volume, external.solid.volume, 1e-9 * external.solid.volume);
  std::vector<double> batch;
  BuildByBatch(pairFile, folder / "out", [&](const cad::Document& part) { batch.push_back(cad::CheckSolid(part).volume); });
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_NEAR(batch.front(), external.solid.volume, 1e-9 * external.solid.volume);

  // On the page: the pair offers the external member's mounting; an
  // internal spline alone clears what it does not offer.
  MainWindowControls& w = d.w();
  d.Page(kMountingPage);
  EXPECT_EQ(w.Label1(35).Caption(), "Hub mounting for external involute splines");
  EXPECT_EQ(w.cmbKeySeat.ListIndex(), 1);
  EXPECT_EQ(w.chkHub(1).Value(), forms::kChecked);
  d.Page(kSplinePage);
  w.optSplineInternal(2).UserClicks();
  d.Page(kMountingPage);
  EXPECT_EQ(w.Label1(35).Caption(), "No hub mounting for internal involute splines");
  EXPECT_EQ(ChoicesOf(d.design().mountingSlots.Spline), (Choices{0, 0, 0, 0, ""}));
  d.Page(kSplinePage);
  d.Build();
  EXPECT_EQ(d.p().builtParts.size(), 1u);
}

// The page's answer to the coefficient question when "Non-standard pitches"
// is chosen.
void ChooseNonStandard(Desk& d, int answer) {
  d.services().messageBoxes().ExpectStartingWith("Settings for the following coefficients are:", answer);
  Choose(d.w().cmbDiametralPitch, "Non-standard pitches");
}

// The normal thickness of each member is its transverse one times the
// cosine of the helix.
void ExpectOneThickness(const SpurDesign& s) {
  for (int m : {1, 2})
    EXPECT_NEAR(s.NormalToothThickness[m], s.ToothThickness[m] * std::cos(s.HelixAngle * kPi / 180), 1e-15) << m;
}

// A set made non-standard, nothing else changed, is the set it was: the
// helical example is 572,259 mm3 in the window and was 569,075.7 mm3 opened
// again and in `rovindel build`, which printed a normal thickness of 0.0735
// in; the spur example saved a second time wrote "Tooth Thickness" 1.8679
// mm, which built 147,474.6 mm3 for 157,284.6. Whichever answer the
// coefficient question takes, the file keeps the transverse thickness the
// teeth are built to, and every path works the normal one out of it.
TEST(BothMembers, ANonStandardSetKeepsOneNormalAndOneTransverseThickness) {
  const TempDir folder;
  struct Case {
    const char* example;
    int answer;
    bool build;
  };
  const Case cases[] = {{"helical_gear.rvd", forms::msgbox::No, true},
                        {"spur_gear.rvd", forms::msgbox::No, true},
                        {"helical_gear.rvd", forms::msgbox::Yes, false},
                        {"spur_gear.rvd", forms::msgbox::Yes, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + (c.answer == forms::msgbox::Yes ? ", coefficients" : ", lengths"));
    const fs::path file = folder / (std::to_string(c.answer) + c.example), again = folder / "again.rvd";
    fs::remove(again);
    Desk d(kInches);
    d.Open(ExampleDesign(c.example));
    const SpurDesign before = d.spur();
    ChooseNonStandard(d, c.answer);
    for (int m : {1, 2}) EXPECT_EQ(d.spur().ToothThickness[m], before.ToothThickness[m]) << m;
    ExpectOneThickness(d.spur());
    const double window = c.build ? CubicMillimetres(d.Build()) : 0;
    d.Save(file);

    Desk e(kInches);
    e.Open(file);
    for (int m : {1, 2}) EXPECT_NEAR(e.spur().ToothThickness[m], d.spur().ToothThickness[m], 1e-15) << m;
    ExpectOneThickness(e.spur());
    const auto batch = OpenedByTheBuild(file, folder.path(), kInches);
    ASSERT_TRUE(batch->opened) << batch->err.str();
    EXPECT_NEAR(batch->design().spur.NormalToothThickness[2], d.spur().NormalToothThickness[2], 1e-15);
    e.Save(again);
    const std::string thickness = c.example == std::string("spur_gear.rvd") ? "Tooth Thickness" : "Axial Tooth Thickness";
    EXPECT_EQ(FileValue(FileText(again), thickness), FileValue(FileText(file), thickness));
    if (!c.build) continue;
    EXPECT_NEAR(CubicMillimetres(e.Build()), window, 1e-9 * window);
    EXPECT_NEAR(BatchOutline(file, folder / "out").solid.volume * 1e9, window, 1e-9 * window);
  }
}

// "Non-standard pitches" answered No after an addendum modification keeps
// the set's lengths as shown and the modification with neither its lengths
// nor its coefficients: once the lengths went and the coefficients and the
// thickness stayed, and the set reopened with another thickness, 0.07354
// in. Its centre distance extension, an input of the kind, reopens to the
// digit.
TEST(BothMembers, ANonStandardAnswerOfNoKeepsNoHalfOfTheModification) {
  const TempDir folder;
  const fs::path file = folder / "lengths.rvd";
  Desk d(kInches);
  d.SpurGroup(7, [](MoreSpurInformationControls& info) {
    Enter(info.txtMoreInfo(0), "0.01");
    Enter(info.txtMoreInfo(1), "0.02");
  });
  const SpurDesign modified = d.spur();
  ASSERT_NE(modified.AddendumModificationCoef[1], 0);
  ChooseNonStandard(d, forms::msgbox::No);
  const SpurDesign& s = d.spur();
  for (int m : {1, 2}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(s.AddendumModification[m], 0);
    EXPECT_EQ(s.AddendumModificationCoef[m], 0);
    EXPECT_EQ(s.Addendum[m], modified.Addendum[m]);
    EXPECT_EQ(s.Dedendum[m], modified.Dedendum[m]);
    EXPECT_EQ(s.ToothThickness[m], modified.ToothThickness[m]);
  }
  EXPECT_EQ(s.SumAddModCoef, 0);
  d.Save(file);

  // Each length to the last digits of a double.
  Desk e(kInches);
  e.Open(file);
  for (int m : {1, 2}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(e.spur().AddendumModificationCoef[m], 0);
    EXPECT_NEAR(e.spur().Addendum[m], s.Addendum[m], 1e-15);
    EXPECT_NEAR(e.spur().ToothThickness[m], s.ToothThickness[m], 1e-15);
    EXPECT_NEAR(e.spur().NormalToothThickness[m], s.NormalToothThickness[m], 1e-15);
  }
  EXPECT_NEAR(e.spur().CenterDistanceExtension, s.CenterDistanceExtension, 1e-15);
  EXPECT_NEAR(e.spur().CenterDistance, s.CenterDistance, 1e-15);
}

// On the bevel page "Non-standard pitches" makes the gear the member shown:
// from the pinion it does so as the member switch does, with the gear's own
// blank, which takes a web past 45 degrees. Create built the gear without
// its web (184,210 mm3), its saved file with it (175,730 mm3).
TEST(BothMembers, ABevelPinionMadeNonStandardShowsTheGearWithItsBlank) {
  const TempDir folder;
  const fs::path file = folder / "bevel.rvd";
  Desk d(kInches);
  d.Open(ExampleDesign("straight_bevel_pinion.rvd"));
  d.Page(kBevelPage);
  ASSERT_FALSE(d.design().active.blnBevelGearActive);
  Choose(d.w().cmbBevelDiametralModule, "Non-standard pitches");
  EXPECT_TRUE(d.design().active.blnBevelGearActive);
  const PartOutline built = OutlineOf(d.Build());
  d.Save(file);
  Desk e(kInches);
  e.Open(file);
  EXPECT_EQ(e.design().bevel.BevelBaseStyle, d.design().bevel.BevelBaseStyle);
  ExpectSamePart(built, OutlineOf(e.Build()));
}

// A pinion with an addendum of its own keeps it when the set is made
// non-standard, on the page, in its file and opened again: a 6-tooth
// pinion modified by 0.02 in at 20 diametral pitch has a 0.07 in addendum
// and a 0.0425 in dedendum, the gear 0.05 and 0.0625 in.
TEST(BothMembers, APinionMadeNonStandardKeepsItsOwnAddendum) {
  const TempDir folder;
  const fs::path file = folder / "pinion.rvd";
  Desk d(kInches);
  d.w().cmdGearActive.UserClicks();
  Enter(d.w().txtPinionNumberofTeeth, "6");
  d.SpurGroup(7, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(1), "0.02"); });
  ChooseNonStandard(d, forms::msgbox::Yes);
  EXPECT_NEAR(d.spur().Addendum[1], 0.07, 1e-12);
  EXPECT_NEAR(d.spur().Dedendum[1], 0.0425, 1e-12);
  EXPECT_NEAR(d.spur().Addendum[2], 0.05, 1e-12);
  EXPECT_EQ(d.w().txtAddendum.Text(), "0.0700in");
  EXPECT_EQ(d.w().txtDedendum.Text(), "0.0425in");
  d.Save(file);
  EXPECT_NEAR(LeadingNumber(FileValue(FileText(file), "Addendum").substr(1)), 0.07, 1e-12);
  Desk e(kInches);
  e.Open(file);
  EXPECT_NEAR(e.spur().Addendum[1], d.spur().Addendum[1], 1e-15);
  EXPECT_NEAR(e.spur().Dedendum[1], d.spur().Dedendum[1], 1e-15);
  EXPECT_NEAR(e.spur().Addendum[2], d.spur().Addendum[2], 1e-15);
}

}  // namespace
}  // namespace rovindel::testing
