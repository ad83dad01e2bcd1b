// What a page shows is its own design's, and what is built and saved is the
// design the page shows, whatever the window did before: another page's
// values, a change of unit, the options window closed, a list left without
// a choice. Each case is driven as a designer drives the window, in inches.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>
#include <map>
#include <string>

#include "batch/batch_build.h"
#include "batch/batch_sheet.h"
#include "builders/services/tooth_pattern.h"
#include "core/angle_functions.h"
#include "core/units.h"
#include "edited_example.h"
#include "platform/cad/document_json.h"
#include "platform/cad/solid.h"
#include "platform/sheet/xlsx_reader.h"
#include "desk.h"
#include "persistence/design_file_unit.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

// A data sheet written by `rovindel sheet`: each row's value by its symbol.
struct SheetRows {
  std::vector<std::pair<std::string, sheet::CellValue>> rows;
  std::vector<double> Values(const std::string& symbol) const {
    std::vector<double> values;
    for (const auto& [name, value] : rows)
      if (name == symbol && std::holds_alternative<double>(value)) values.push_back(std::get<double>(value));
    return values;
  }
};

SheetRows SheetOf(const std::filesystem::path& design, const std::filesystem::path& workbook) {
  BatchServices services;
  services.settings = workbook.parent_path() / "no-settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunSheet({design.string(), "--out", workbook.string()}, printed, messages, services), 0) << messages.str();
  SheetRows rows;
  if (!std::filesystem::exists(workbook)) return rows;
  const sheet::Workbook book = sheet::ReadXlsx(workbook);
  const sheet::Worksheet& s = *book.AllWorksheets().front();
  for (int r = 1; r <= 200; ++r)
    if (const sheet::CellValue symbol = s.Cell(r, 1); std::holds_alternative<sheet::SharedText>(symbol))
      rows.rows.emplace_back(std::get<sheet::SharedText>(symbol).str(), s.Cell(r, 2));
  return rows;
}

// Each page's teeth-to-draw box shows and edits that page's own count: a
// change of unit, the options closed with OK and a spur pitch chosen leave
// the box, the design and the saved file agreeing on what the pattern draws.
TEST(TeethToDraw, EachPageKeepsItsOwnCount) {
  const TempDir folder;
  Desk d;
  MainWindowControls& w = d.w();
  d.Page(kSprocketPage);
  Enter(w.txtSprocketNumberofTeeth, "21");
  Tick(w.chkCreateCircularPattern(2));
  Enter(w.txtTeethToDraw(2), "6");
  d.Units(kMillimetresUnit);
  EXPECT_EQ(w.txtTeethToDraw(2).Text(), "6");
  EXPECT_EQ(d.design().chain.SprocketToothPattern.TeethToDraw, "6");
  d.Save(folder / "sprocket.rvd");
  EXPECT_EQ(FileValue(FileText(folder / "sprocket.rvd"), "TeethToDraw"), "\"6\"");
  d.Options(nullptr, Close::kOk);
  EXPECT_EQ(w.txtTeethToDraw(2).Text(), "6");
  d.Build();
  EXPECT_EQ(d.p().featureNames.ToothPattern, "Tooth Pattern, 21 / 6");

  // The pinion's pattern draws the pinion's teeth after a pitch is chosen.
  d.Page(kSpurPage);
  if (d.design().active.blnGearActive) w.cmdGearActive.UserClicks();
  Tick(w.chkCreateCircularPattern(0));
  Choose(w.cmbGearDP, w.cmbGearDP.List(1));
  const std::string pinionTeeth = std::to_string(d.spur().NumberOfTeeth[1]);
  EXPECT_EQ(w.txtTeethToDraw(0).Text(), pinionTeeth);
  EXPECT_EQ(SpurRequest(d.p())->name, "Tooth Pattern, " + pinionTeeth + " / " + pinionTeeth);

  // The bevel box keeps the count typed through a change of pitch and of
  // unit, and the pattern draws what it shows.
  d.Page(kBevelPage);
  Tick(w.chkCreateCircularPattern(1));
  Enter(w.txtTeethToDraw(1), "5");
  Choose(w.cmbBevelDiametralPitch, w.cmbBevelDiametralPitch.List(2));
  EXPECT_EQ(w.txtTeethToDraw(1).Text(), "5");
  EXPECT_EQ(BevelRequest(d.p())->count, 5);
  d.Units(kInchesUnit);
  EXPECT_EQ(w.txtTeethToDraw(1).Text(), "5");
  EXPECT_EQ(BevelRequest(d.p())->count, 5);
}

// The pattern choice is the design's on every page: saved ticked with a
// count to draw, a design opens so in a fresh program; a file that keeps
// none opens with every tooth, whatever the box showed before.
TEST(ToothPattern, ASavedDesignOpensWithItsPattern) {
  const TempDir folder;
  const auto choiceOf = [](Desk& d, int page) -> const ToothPatternChoice& {
    DesignRecord& r = d.design();
    return page == kSpurPage ? r.spur.SpurToothPattern
           : page == kBevelPage ? r.bevel.BevelToothPattern
           : page == kSprocketPage ? r.chain.SprocketToothPattern
                                   : r.worm.WormGearToothPattern;
  };
  for (const auto& [page, toDraw] : {std::pair{kSpurPage, "5"}, {kBevelPage, "4"}, {kSprocketPage, "3"},
                                     {kWormPage, "6"}}) {
    SCOPED_TRACE(page);
    const std::filesystem::path file = folder / ("pattern" + std::to_string(page) + ".rvd");
    Desk saved;
    saved.Page(page);
    Tick(saved.w().chkCreateCircularPattern(page));
    Enter(saved.w().txtTeethToDraw(page), toDraw);
    saved.Save(file);
    Desk opened;
    opened.Open(file);
    EXPECT_EQ(opened.w().chkCreateCircularPattern(page).Value(), forms::kChecked);
    EXPECT_EQ(opened.w().txtTeethToDraw(page).Text(), toDraw);
    EXPECT_TRUE(choiceOf(opened, page).Create);
    EXPECT_EQ(choiceOf(opened, page).TeethToDraw, toDraw);
  }
  Desk d;
  if (d.w().chkCreateCircularPattern(0).Value() == forms::kChecked) d.w().chkCreateCircularPattern(0).UserClicks();
  d.Open(std::filesystem::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd");
  EXPECT_EQ(d.w().chkCreateCircularPattern(0).Value(), forms::kChecked);
  EXPECT_EQ(d.w().txtTeethToDraw(0).Text(), "36");
  EXPECT_EQ(SpurRequest(d.p())->name, "Tooth Pattern, 36 / 36");
}

// Leaving the belt list without a choice changes nothing: the width and
// the flange chosen stay, and the pulley saved is the one shown.
TEST(BeltList, LeftWithoutAChoiceKeepsTheWidthAndTheFlange) {
  const TempDir folder;
  Desk d;
  MainWindowControls& w = d.w();
  d.Page(kTimingBeltPage);
  Choose(w.cmbGearBeltLetter, "0.375in Pitch 'L'");
  Choose(w.cmbGearBeltWidth, "1.000in Belt Width");
  Choose(w.cmbFlange, "No flange");
  const double pulleyWidth = d.design().gearBelt.GearBeltPulleyWidth;
  w.cmbGearBeltLetter.SetFocus();
  w.txtGearBeltNumberOfTeeth.SetFocus();
  EXPECT_EQ(w.cmbGearBeltWidth.Text(), "1.000in Belt Width");
  EXPECT_EQ(w.cmbFlange.Text(), "No flange");
  EXPECT_EQ(d.design().gearBelt.FlangeType, kNoFlange);
  EXPECT_EQ(d.design().gearBelt.GearBeltPulleyWidth, pulleyWidth);
  d.Save(folder / "pulley.rvd");
  const std::string saved = FileText(folder / "pulley.rvd");
  EXPECT_EQ(FileValue(saved, "Belt Width"), "\"1.000in Belt Width\"");
  EXPECT_EQ(FileValue(saved, "Flanged"), "\"No Flange\"");
}

// Each picture shows its own page's mounting: a hub asked for on the spur
// gear greys no other part's hub boxes, and the mounting page opened from
// the sprocket shows the sprocket's bore, not the spur pinion's.
TEST(PartPictures, ShowTheirOwnPagesMounting) {
  Desk d(" 0");
  MainWindowControls& w = d.w();
  Tick(w.chkShowPicture);
  d.Page(kMountingPage);
  w.chkHub(1).UserClicks();
  ASSERT_EQ(d.design().mountingSlots.SpurGear.hub[1], forms::kChecked);
  d.Page(kSpurPage);
  w.cmdGearActive.UserClicks();
  d.Page(kMountingPage);
  Enter(w.txtBore(1), "12");
  const struct {
    int page;
    forms::Control& diameter;
    forms::Control& projection;
  } pictures[] = {{kSprocketPage, w.dwgSprocketHubDiameter, w.dwgSprocketHubProjection},
                  {kTimingBeltPage, w.dwgGearBeltHubDiameter, w.dwgGearBeltHubProjection},
                  {kVBeltPage, w.dwgPulleyHubDiameter, w.dwgPulleyHubProjection},
                  {kWormPage, w.dwgWormHubDiameter, w.dwgWormHubProjection}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.page);
    d.Page(picture.page);
    EXPECT_EQ(picture.diameter.BackColor.Get(), forms::kColorHubOff);
    EXPECT_EQ(picture.projection.BackColor.Get(), forms::kColorHubOff);
  }
  d.Page(kSprocketPage);
  d.Page(kMountingPage);
  Enter(w.txtBore(2), "30");
  EXPECT_EQ(w.dwgMounting(3).Text(), w.txtBore(2).Text());
}

// Update rewrites the part as the kind it is, whatever page is in front: a
// spur gear updated from the bevel page has the property set an update
// from the spur page gives it, and links again as the spur gear it is.
TEST(UpdateLinkedPart, WritesThePartsOwnSection) {
  Desk d;
  MainWindowControls& w = d.w();
  Choose(w.cmbGearDP, "10.0 Diametral Pitch");
  cad::Document& part = d.Build();
  w.mnuLink.UserClicks();
  // The curve counts tell how many curves the session has drawn, which
  // each update adds to.
  const auto updated = [&] {
    w.mnuUpdate.UserClicks();
    std::map<std::string, std::string> properties = PropertiesOf(part);
    for (const char* count : {"LineCount", "ArcCount", "SplineCount"}) properties.erase(count);
    return properties;
  };
  const std::map<std::string, std::string> fromSpurPage = updated();
  ASSERT_EQ(fromSpurPage.at("ProductType"), "Spur/Helical");
  w.mnuLink.UserClicks();
  d.Page(kBevelPage);
  EXPECT_EQ(updated(), fromSpurPage);
  w.mnuLink.UserClicks();
  EXPECT_EQ(w.SSTab1.Tab(), kSpurPage);
  EXPECT_EQ(d.design().active.kind, PartKind::kSpurHelical);
}

// A design opened takes its mounting from its file alone: an external
// spline, whose file keeps none, opened after a spur gear with a 20 mm
// bore, a hub, a key and a set screw builds as it builds in a fresh program.
TEST(OpenedDesign, TakesNoMountingOfTheDesignBefore) {
  const std::filesystem::path spline = std::filesystem::path(ROVINDEL_EXAMPLES) / "metric_spline.rvd";
  Desk fresh(" 0");
  fresh.Open(spline);
  const PartOutline expected = OutlineOf(fresh.Build());

  Desk d(" 0");
  MainWindowControls& w = d.w();
  d.Page(kMountingPage);
  Enter(w.txtBore(2), "20");
  w.chkHub(1).UserClicks();
  Enter(w.txtHubDiameter, "40");
  Enter(w.txtHubProjection, "10");
  Choose(w.cmbKeySeat, w.cmbKeySeat.List(3));
  w.chkSetScrew.UserClicks();
  d.Page(kSpurPage);
  ASSERT_EQ(d.design().mountingSlots.SpurGear.bore, 20);
  ASSERT_EQ(d.design().mountingSlots.SpurGear.setScrew, forms::kChecked);
  d.Open(spline);
  EXPECT_EQ(d.design().mounting.BoreDiameter, 0);
  EXPECT_EQ(d.design().mountingSlots.Spline.bore, 0);
  ExpectSamePart(expected, OutlineOf(d.Build()));
  EXPECT_EQ(d.design().mountingSlots.SpurGear.bore, 20);
}

// The duty of a double-pitch sprocket is the design's, told by the pitch
// circle its file states: on chain 2040 (1 in pitch) 21 teeth have a
// single-duty circle of 1 / sin(180 deg / 21) = 6.710 in and a double-duty
// one of 1 / sin(360 deg / 21) = 3.393 in, whatever the box showed before.
TEST(DoublePitchSprocket, TakesTheDutyItsFileStates) {
  const TempDir folder;
  const double single = 1 / std::sin(kPi / 21), doubleDuty = 1 / std::sin(2 * kPi / 21);
  const auto file = [&folder](const char* name, const char* pitchDiameter) {
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << ExampleWith("ansi_sprocket.rvd",
                                                         {{"Chain Number", "\"2040/C-2040 Double Pitch Chain\""},
                                                          {"Chain Pitch", "\"1.0000in\""},
                                                          {"Pitch Diameter", pitchDiameter}});
    return path;
  };
  const std::filesystem::path singleFile = file("single.rvd", "\"6.710in\"");
  const std::filesystem::path doubleFile = file("double.rvd", "\"3.393in\"");

  Desk d;
  d.Open(singleFile);
  EXPECT_EQ(d.w().chkDoublePitchSingleDuty.Value(), forms::kChecked);
  EXPECT_NEAR(d.design().chain.SprocketPitchDiameter, single, 1e-9);
  d.Open(doubleFile);
  EXPECT_EQ(d.w().chkDoublePitchSingleDuty.Value(), forms::kUnchecked);
  EXPECT_NEAR(d.design().chain.SprocketPitchDiameter, doubleDuty, 1e-9);
  // Built after a single-duty design, the double-duty sprocket is no wider
  // than its pitch circle and a tooth.
  d.Open(singleFile);
  d.Open(doubleFile);
  const cad::SolidCheck solid = cad::CheckSolid(d.Build());
  EXPECT_LT((solid.boxMax.x - solid.boxMin.x) / 0.0254, doubleDuty + 1);
}

// The pinion of a spur set whose file keeps one face width is as wide as
// its gear on the data sheet, in either session: the spur example's 25 mm.
TEST(DataSheet, ThePinionIsAsWideAsTheGearItsFileKeeps) {
  const std::filesystem::path example = std::filesystem::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd";
  for (const char* unit : {" 0", " 3"}) {
    SCOPED_TRACE(unit);
    Desk d(unit);
    d.Open(example);
    EXPECT_NEAR(d.spur().FaceWidth[1] / d.design().units.UnitsPerInch, 25 / kMillimetresPerInch, 1e-9);
    EXPECT_EQ(d.spur().FaceWidth[1], d.spur().FaceWidth[2]);
  }
  const TempDir folder;
  const SheetRows rows = SheetOf(example, folder / "spur.xlsx");
  EXPECT_EQ(rows.Values("F"), (std::vector<double>{25, 25}));
}

// A spline's data sheet is the spline its file describes, lengths and angle
// read: the metric example's external lead variation for its 20 mm is
// (sqrt(20) + 5) / 1000 mm, and a 37.5 degree design's base diameter is
// its pitch diameter times cos 37.5 deg.
TEST(DataSheet, ASplinesSheetIsTheSplineItsFileDescribes) {
  const TempDir folder;
  const std::filesystem::path example = std::filesystem::path(ROVINDEL_EXAMPLES) / "metric_spline.rvd";
  const SheetRows metric = SheetOf(example, folder / "metric.xlsx");
  ASSERT_FALSE(metric.Values("FB").empty());
  EXPECT_NEAR(metric.Values("FB").back(), (std::sqrt(20.0) + 5) / 1000, 5e-6);

  Desk d(" 0");
  d.Open(example);
  Choose(d.w().cmbPressureAngle, d.w().cmbPressureAngle.List(1));
  ASSERT_EQ(d.design().spline.SplinePressureAngle, 37.5);
  d.Save(folder / "steep.rvd");
  const SheetRows steep = SheetOf(folder / "steep.rvd", folder / "steep.xlsx");
  ASSERT_EQ(steep.Values("Db").size(), 1u);
  ASSERT_EQ(steep.Values("D").size(), 1u);
  EXPECT_NEAR(steep.Values("Db")[0], steep.Values("D")[0] * std::cos(37.5 * kRadiansPerDegree), 5e-5);
}

// The largest mounting distance a bevel member's hub allows ends where its
// back cone meets the wider of its first side's hub and its bore:
// 0.5 D tan(90deg - d) + (D - b) / 2 tan d. The straight bevel example's
// pitch angles have tangents 1/2 (pinion, D = 81.28 mm, hub 40 mm, bore
// 15 mm) and 2 (gear, D = 162.56 mm, hub 60 mm, bore 30 mm): 91.6 and
// 143.2 mm. The window's Create and `rovindel build` of the file it saved
// write them alike, whichever member is built.
TEST(BevelHubDistance, TheBuildWritesWhatTheWindowWritesForEitherMember) {
  const TempDir folder;
  const std::filesystem::path pinion = folder / "pinion.rvd", gear = folder / "gear.rvd";
  std::ofstream(pinion, std::ios::binary) << ExampleWith(
      "straight_bevel_pinion.rvd",
      {{"BevelPinionHub1", "\"1\""}, {"BevelGearHub1", "\"1\""},
       {"mgBevelGearHubDiameter1", "\"60.000000mm\""}, {"mgBevelGearHubProjection1", "\"8.000000mm\""},
       {"mgBore", "\"30.000000mm\""}, {"Bore", "\"15.000000mm\""},
       {"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40.0000mm\""}, {"HubProjection1", "\"10.0000mm\""},
       {"CrowntoBack", "\"16.350000mm\""}, {"PitchApextoBack", "\"94.574368mm\""},
       {"mgCrowntoBack", "\"20.700000mm\""}, {"mgPitchApextoBack", "\"58.363883mm\""}});
  {
    Desk d(" 0");
    d.Open(pinion);
    d.w().cmdBevelGearActive.UserClicks();
    d.Save(gear);
  }
  const double pinionMost = 0.5 * 81.28 * 2 + (81.28 - 40) / 2 * 0.5;
  const double gearMost = 0.5 * 162.56 * 0.5 + (162.56 - 60) / 2 * 2;
  const auto millimetres = [](const std::string& value) {
    EXPECT_TRUE(value.ends_with("mm")) << value;
    return std::stod(value);
  };
  for (const auto& [file, most, mateMost] : {std::tuple{pinion, pinionMost, gearMost}, {gear, gearMost, pinionMost}}) {
    SCOPED_TRACE(file.filename().string());
    Desk d(" 0");
    d.Open(file);
    const std::map<std::string, std::string> window = d.Create();
    EXPECT_NEAR(millimetres(window.at("MaxHubDist")), most, 1e-6);
    EXPECT_NEAR(millimetres(window.at("mgMaxHubDist")), mateMost, 1e-6);

    const std::filesystem::path out = folder / ("built-" + file.stem().string());
    BatchServices services;
    services.settings = folder / "no-settings.ini";
    std::ostringstream printed, messages;
    ASSERT_EQ(RunBuild({file.string(), "--out", out.string()}, printed, messages, services), 0) << messages.str();
    std::unique_ptr<cad::Document> built;
    for (const auto& written : std::filesystem::directory_iterator(out))
      if (written.path().extension() == ".json") built = cad::LoadDocument(written.path());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->CustomInfo("MaxHubDist"), window.at("MaxHubDist"));
    EXPECT_EQ(built->CustomInfo("mgMaxHubDist"), window.at("mgMaxHubDist"));
  }
}

}  // namespace
}  // namespace rovindel::testing
