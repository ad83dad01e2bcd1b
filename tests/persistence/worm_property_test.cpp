// The worm section of the property set: its 35 rows as a design file holds
// them, and a worm set saved and opened again, hand and pressure angle
// included.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistence/design_check.h"
#include "persistence_fixture.h"
#include "records/main_window_page.h"
#include "ui/main/design_page.h"
#include "ui/main/worm_page_inputs.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

struct Row {
  std::string name, value;
};

// The design file's lines as name and value, quotes and blanks taken off.
std::vector<Row> RowsOf(const std::string& text) {
  std::vector<Row> rows;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    const size_t comma = line.find("\",");
    if (line.size() < 2 || line[0] != '"' || comma == std::string::npos) continue;
    std::string value = line.substr(comma + 2);
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    rows.push_back({line.substr(1, comma - 1), value});
  }
  return rows;
}

void Commit(forms::Control& field, const std::string& text) {
  field.UserTypes(text);
  field.UserPressesKey(forms::kKeyReturn);
}

void Choose(forms::Control& list, const std::string& item) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == item) return list.SetListIndex(i);
  FAIL() << list.Name() << " lacks " << item;
}

// A two-start, left-hand set of 40 teeth at a pressure angle of 25 degrees,
// in inches, unlike the page's start in every value the reader puts back.
void ShapeWormSet(Designer& d) {
  MainWindowControls& w = d.window();
  w.SSTab1.UserSelectsTab(kWormPage);
  Choose(w.cmbDiametralModule, "Diametral pitches");
  Choose(w.cmbWormDiametralPitch, "20.0 Diametral Pitch");
  Commit(w.txtWormThreads, "2");
  Commit(w.txtWorm(0), "40");
  // The page keeps the box locked to its standard's angle; the commit is
  // what a non-standard angle goes through.
  w.txtWorm(1).SetText("25");
  ValidateWormInput1(d.program());
  Commit(w.txtWorm(4), "0.75in");
  Commit(w.txtWorm(10), "2.5in");
  w.cmbHand.Locked = false;
  w.cmbHand.UserChooses(1);
  d.program().optionValues.InvolutePrecision = 1;
  PartFeatureNames& names = d.program().featureNames;
  names.WormBaseFeatureName = "20 Diametral Pitch, AGMA";
  names.ToothSketchName = "Tooth-Sketch";
  names.WormToothExtrusionName = "Tooth-Cut-Sweep LH, PD: 2.0000in";
  names.WormBaseSketchName = "WormGear-BaseSketch";
  names.ToothPattern = "Tooth Pattern";
}

TEST(WormProperties, ThirtySixRowsUnprefixedWithTheLengthTwiceAndTheHandInWords) {
  Designer d(kInches);
  ShapeWormSet(d);
  ASSERT_EQ(d.program().design.worm.iWormDirection, -1);
  DesignTemplateFile& file = d.program().templateFile;
  file.TemplateFileNumber = 1;
  file.TemplateText.clear();
  std::string prefix = "Set1";
  WriteCustomInfo(d.program(), prefix, "save");
  file.TemplateFileNumber = 0;
  const std::vector<Row> all = RowsOf(file.TemplateText);

  const std::vector<std::string> names = {
      "ProductType", "BaseFeatureName", "ToothSketchName", "ToothExtrusionName", "GearBaseSketchName",
      "PitchOption", "PitchData", "Circular pitch", "ToothProportions", "Diametral Pitch", "Modular Pitch",
      "Pressure Angle", "Gear Number of Teeth", "TeethToDraw", "CreateToothPattern", "iWormDirection", "iGearThread", "Gear Thread",
      "Number of worm threads", "ToothPattern", "Gear face width", "Worm Length", "Worm Gear Pitch Diameter",
      "Worm Pitch Diameter", "Addendum", "Dedendum", "Center distance", "Fillet radius", "Worm Length", "Worm OD",
      "Worm lead angle", "Worm lead", "Worm gear lead", "Gear OD", "Direction", "Involute Precision"};
  ASSERT_EQ(names.size(), 36u);
  size_t first = 0;
  while (first < all.size() && all[first].name != "ProductType") ++first;
  ASSERT_LE(first + names.size(), all.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(all[first + i].name, names[i]) << "row " << i + 1;
  auto value = [&](size_t row) { return all[first + row - 1].value; };
  EXPECT_EQ(value(1), "Worm");
  EXPECT_EQ(value(16), "-1");
  EXPECT_EQ(value(35), "LEFT HAND");
  EXPECT_EQ(value(17), "2");
  EXPECT_EQ(value(18), "2");
  EXPECT_EQ(value(13), "40");
  EXPECT_EQ(value(22), value(29));
  EXPECT_EQ(value(36), "High");
  // pi / 20 inch, in four decimals with the unit.
  EXPECT_EQ(value(8), "0.1571in");
}

TEST(WormProperties, SaveThenOpenGivesTheSameSetWithItsHandAndPressureAngle) {
  Designer a(kInches);
  ShapeWormSet(a);
  const std::string text = a.SaveText();

  // The opening program starts right hand at 20 degrees; both come back.
  Designer b(kInches);
  ASSERT_EQ(b.program().design.worm.iWormDirection, 1);
  ASSERT_NE(b.program().design.worm.WormPressureAngle, 25);
  b.OpenText(text);
  const WormDesign &x = a.program().design.worm, &y = b.program().design.worm;
  EXPECT_EQ(b.window().SSTab1.Tab(), kWormPage);
  EXPECT_EQ(y.iWormDirection, -1);
  EXPECT_EQ(b.window().cmbHand.Text(), "Left Hand");
  EXPECT_EQ(y.WormPressureAngle, 25);
  EXPECT_EQ(y.WormGearNumberOfTeeth, 40);
  EXPECT_EQ(y.iGearThread, 2);
  EXPECT_EQ(y.WormPitchOption, x.WormPitchOption);
  EXPECT_NEAR(y.WormDiametralPitch, x.WormDiametralPitch, 1e-5);
  EXPECT_NEAR(y.WormCircularPitch, x.WormCircularPitch, 1e-5);
  // The boxes keep four decimals, and so does what is read through them.
  for (auto field : {&WormDesign::WormGearFaceWidth, &WormDesign::WormLength, &WormDesign::WormGearPitchDiameter,
                     &WormDesign::WormPitchDiameter, &WormDesign::WormAddendum, &WormDesign::WormDedendum,
                     &WormDesign::WormLead, &WormDesign::WormGearLead, &WormDesign::WormGearOD,
                     &WormDesign::WormCenterDistance, &WormDesign::WormFilletRadius})
    EXPECT_NEAR(y.*field, x.*field, 1e-4);
  // The builders round the thread's and the tooth space's roots with it.
  EXPECT_GT(y.WormFilletRadius, 0);
  EXPECT_NEAR(y.WormLeadAngle, x.WormLeadAngle, 1e-3);
  const PartFeatureNames &n = a.program().featureNames, &o = b.program().featureNames;
  EXPECT_EQ(o.WormBaseFeatureName, n.WormBaseFeatureName);
  EXPECT_EQ(o.ToothSketchName, n.ToothSketchName);
  EXPECT_EQ(o.WormToothExtrusionName, n.WormToothExtrusionName);
  EXPECT_EQ(o.WormBaseSketchName, n.WormBaseSketchName);
  EXPECT_EQ(o.ToothPattern, n.ToothPattern);
  EXPECT_EQ(b.program().design.arrays.intInvolutePrecision, 35);
  for (int box : {0, 1, 2, 3, 4, 9, 10, 13})
    EXPECT_EQ(b.window().txtWorm(box).Text(), a.window().txtWorm(box).Text()) << box;
}

// A worm set is read into the design alone: the read writes no control of
// the worm page, nor the page shown, and the page then shows what was read.
TEST(WormProperties, TheReadWritesNoControlOfThePage) {
  Designer a(kInches);
  ShapeWormSet(a);
  const std::string text = a.SaveText();

  Designer b(kInches);
  MainWindowControls& w = b.window();
  ReadDesignPairs(text, b.program().templateFile);
  bool retrieved = false;
  const testing::PageChanges changes =
      testing::PageControlsChangedBy(w, kWormPage, true, [&] { retrieved = RetrieveGearData(b.program(), -1); });
  ASSERT_TRUE(retrieved);
  ASSERT_GT(changes.watched, 20u);
  EXPECT_EQ(changes.changed, std::vector<std::string>{});
  EXPECT_EQ(b.program().design.worm.WormGearNumberOfTeeth, 40);
  EXPECT_EQ(b.program().design.worm.iWormDirection, -1);

  ShowDesignPage(b.program());
  EXPECT_EQ(w.SSTab1.Tab(), kWormPage);
  EXPECT_EQ(w.cmbWormDiametralPitch.Text(), "20.0 Diametral Pitch");
  EXPECT_EQ(w.cmbHand.Text(), "Left Hand");
  EXPECT_EQ(w.txtWormThreads.Text(), "2");
  for (int box : {0, 1, 2, 3, 4, 9, 10, 13}) EXPECT_EQ(w.txtWorm(box).Text(), a.window().txtWorm(box).Text()) << box;
  // Saved again, the set is the file read but for its random identifier.
  const auto withoutId = [](const std::string& saved) { return saved.substr(saved.find('\n')); };
  EXPECT_EQ(withoutId(b.SaveText()), withoutId(text));
}

// A pitch other than the list's first one, of either kind, comes back in
// the pitch list's text when the set is opened in a fresh program, whether
// its worm page has been shown (its lists filled for diametral pitch) or
// not: the parts are named after that text, and the set written again says
// the pitch its "Diametral Pitch" says, which the check of a design file
// then lets in.
TEST(WormProperties, APitchOtherThanTheListsFirstSurvivesOpeningInAFreshProgram) {
  const struct {
    const char* kind;
    const char* pitch;
    double diametralPitch;
  } cases[] = {{"Diametral pitches", "12.0 Diametral Pitch", 12}, {"Module pitches", "3.0 Module", 25.4 / 3}};
  for (const auto& c : cases) {
    for (const bool shown : {false, true}) {
      SCOPED_TRACE(std::string(c.pitch) + (shown ? ", worm page shown" : ""));
      Designer a(kInches);
      MainWindowControls& w = a.window();
      w.SSTab1.UserSelectsTab(kWormPage);
      Choose(w.cmbDiametralModule, c.kind);
      Choose(w.cmbWormDiametralPitch, c.pitch);
      Commit(w.txtWormThreads, "3");
      const std::string text = a.SaveText();

      Designer b(kInches);
      if (shown) b.window().SSTab1.UserSelectsTab(kWormPage);
      b.OpenText(text);
      EXPECT_EQ(b.window().cmbWormDiametralPitch.Text(), c.pitch);
      EXPECT_NEAR(b.program().design.worm.WormDiametralPitch, c.diametralPitch, 1e-9);
      const std::string again = b.SaveText();
      const std::vector<Row> rows = RowsOf(again);
      const auto pitchData = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.name == "PitchData"; });
      ASSERT_NE(pitchData, rows.end());
      EXPECT_EQ(pitchData->value, c.pitch);
      DesignTemplateFile file;
      ReadDesignPairs(again, file);
      EXPECT_EQ(CheckDesignValues(file, b.program().messages), std::nullopt);
    }
  }
}

// From a linked part the set's values come back as from a file, and the
// designer is told once that a worm gear part cannot be updated.
TEST(WormProperties, ALinkedWormPartIsReadAndSaysItCannotBeUpdated) {
  Designer a(kInches);
  ShapeWormSet(a);
  DesignTemplateFile file;
  ReadDesignPairs(a.SaveText(), file);
  Designer b(kInches);
  cad::Document* part = b.services().cad().NewPart();
  for (size_t k = 1; k < file.TemplateNames.size(); ++k)
    part->AddCustomInfo2(file.TemplateNames[k], cad::kPropertyText, file.TemplateValues[k]);
  b.services().messageBoxes().Expect("Sorry, updating worm gears is not available under this version of Rovindel.",
                                     forms::msgbox::Information, forms::msgbox::Ok);
  if (RetrieveGearData(b.program(), 0)) ShowDesignPage(b.program());
  b.services().messageBoxes().VerifyAllShown();
  EXPECT_EQ(b.window().SSTab1.Tab(), kWormPage);
  EXPECT_EQ(b.program().design.worm.WormGearNumberOfTeeth, 40);
  EXPECT_EQ(b.program().design.worm.iWormDirection, -1);
  EXPECT_EQ(b.program().design.worm.WormPressureAngle, 25);
}

}  // namespace
}  // namespace rovindel
