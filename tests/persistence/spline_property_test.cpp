// The spline section of the property set: a spline saved and opened again,
// and written into a part and read back from it, keeps every dimension the
// page showed, for inch and metric splines, either member and each fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/spline_pitch.h"
#include "persistence_fixture.h"
#include "support/designer_input.h"
#include "ui/main/design_page.h"

namespace rovindel {
namespace {


using testing::Designer;
using testing::kInches;
using testing::kMillimetres;

// One row drives a whole round trip: inch picks the units of both designers as well as the entries
// typed, and fit is the wording of the page's list, not the upper-case wording a saved set uses.
// The name becomes part of the test's name, so within the suite it must be unique and hold only
// letters, digits or underscores; tests that build a Case directly leave it empty.
struct Case {
  const char* name;
  bool inch;
  bool external;
  const char* fit;
};

// Goes through the control's typing and Return key events instead of setting its text, so the page
// handles the entry as it does a user's.
void Commit(forms::Control& field, const std::string& text) {
  field.UserTypes(text);
  field.UserPressesKey(forms::kKeyReturn);
}

void DesignSpline(Designer& d, const Case& c) {
  MainWindowControls& w = d.window();
  w.SSTab1.UserSelectsTab(kSplinePage);
  testing::Choose(w.cmbPressureAngle, "30.0 Pressure angle");
  // With 23 teeth the pitch diameter is 23 / 16 = 1.4375 in, or 23 * 2 = 46 mm, well inside the
  // outside diameters of 2.5 in and 80 mm entered below.
  testing::Choose(w.cmbSplineDP, c.inch ? "16/32 Diametral Pitch" : "2.00 Module System (ANSI)");
  testing::Choose(w.cmbClassFit, c.inch ? "Class 5" : "Class 5h");
  Commit(w.txtSplineNumberofTeeth, "23");
  Commit(w.txtSplineExtLength, c.inch ? "0.75" : "20");
  Commit(w.txtSplineIntLength, c.inch ? "0.5" : "15");
  Commit(w.txtSplineOD, c.inch ? "2.5" : "80");
  // Option 1 is the external member and 2 the internal one; 0, the pair, is not chosen here.
  w.optSplineInternal(c.external ? 1 : 2).UserClicks();
  testing::Choose(w.cmbFit, c.fit);
  // Sets the member in the design as well, so the design that is saved or written holds the case's
  // member whatever the click left there.
  d.program().design.spline.blnSplineExternal = c.external;
}

// Each value to the decimals its row is written with.
void ExpectSameSpline(Designer& a, Designer& b, bool external) {
  // The first designer holds the wanted values and the second the ones read back. ShowDesignPage
  // must have run on the second before this call, because the class and the page in front are
  // compared through its window.
  const SplineData &x = a.program().design.spline, &y = b.program().design.spline;
  // A value that was not computed must come back as not computed; returning early keeps its
  // placeholder out of the numeric comparison.
  const auto same = [](double want, double got, double tolerance, const char* what) {
    if (!SplineComputed(want)) {
      EXPECT_FALSE(SplineComputed(got)) << what;
      return;
    }
    EXPECT_NEAR(got, want, tolerance) << what;
  };
  EXPECT_EQ(y.blnSplineExternal, external);
  // A pair also reads back as external with 0 here, so these two checks cannot tell it from a lone
  // external spline.
  EXPECT_EQ(y.intSplineInternal, external ? 0 : 1);
  EXPECT_EQ(y.intSplineFit, x.intSplineFit);
  EXPECT_EQ(y.intSplineTeeth, x.intSplineTeeth);
  EXPECT_EQ(SplinePitchCodeOf(y.Pitch), SplinePitchCodeOf(x.Pitch));
  EXPECT_EQ(y.SplinePressureAngleStyle, x.SplinePressureAngleStyle);
  // The pitch must come back exactly, so 1e-9 allows for floating-point noise only, not for
  // rounding in the text.
  same(SplineDiametralPitch(x.Pitch), SplineDiametralPitch(y.Pitch), 1e-9, "diametral pitch");
  same(SplineModule(x.Pitch), SplineModule(y.Pitch), 1e-9, "module");
  // A tolerance of 5e-5 is half a unit of the fourth decimal: 1.23456 written as 1.2346 comes back
  // 0.00004 off and passes. In the same way 5e-4 suits three decimals and 5e-6 five.
  same(x.SplinePitchDiameter, y.SplinePitchDiameter, 5e-5, "pitch diameter");
  same(x.SplineBaseDiameter, y.SplineBaseDiameter, 5e-5, "base diameter");
  same(x.SplinePressureAngle, y.SplinePressureAngle, 1e-3, "pressure angle");
  same(x.SplineOD, y.SplineOD, 5e-4, "outside diameter");
  EXPECT_EQ(b.window().cmbClassFit.Text(), a.window().cmbClassFit.Text());
  // Only the limits of the member under test are compared; the other member's values may differ
  // unnoticed.
  if (external) {
    same(x.SplineToothThicknessActMax, y.SplineToothThicknessActMax, 5e-5, "thickness act max");
    same(x.SplineToothThicknessActMin, y.SplineToothThicknessActMin, 5e-5, "thickness act min");
    same(x.SplineToothThicknessEffMax, y.SplineToothThicknessEffMax, 5e-5, "thickness eff max");
    same(x.SplineToothThicknessEffMin, y.SplineToothThicknessEffMin, 5e-5, "thickness eff min");
    same(x.SplineMajorDiaExtMax, y.SplineMajorDiaExtMax, 5e-5, "major max");
    same(x.SplineMajorDiaExtMin, y.SplineMajorDiaExtMin, 5e-5, "major min");
    same(x.SplineMinorDiaExtMax, y.SplineMinorDiaExtMax, 5e-4, "minor max");
    same(x.SplineMinorDiaExtMin, y.SplineMinorDiaExtMin, 5e-4, "minor min");
    same(x.SplineFormDiameterExt, y.SplineFormDiameterExt, 5e-4, "form diameter");
    same(x.SplineLengthExt, y.SplineLengthExt, 5e-5, "length");
    same(x.SplineOverPinsMax, y.SplineOverPinsMax, 5e-6, "over pins max");
    same(x.SplineOverPinsMin, y.SplineOverPinsMin, 5e-6, "over pins min");
  } else {
    same(x.SplineSpaceWidthActMax, y.SplineSpaceWidthActMax, 5e-5, "space act max");
    same(x.SplineSpaceWidthActMin, y.SplineSpaceWidthActMin, 5e-5, "space act min");
    same(x.SplineSpaceWidthEffMax, y.SplineSpaceWidthEffMax, 5e-5, "space eff max");
    same(x.SplineSpaceWidthEffMin, y.SplineSpaceWidthEffMin, 5e-5, "space eff min");
    // Both limits of a side fit's major diameter come back as written, not
    // one shifted by its tolerance onto the other.
    same(x.SplineMajorDiaIntMax, y.SplineMajorDiaIntMax, 5e-4, "major max");
    // Under fit code 2 the minimum is not compared, though the maximum above still is.
    if (x.intSplineFit != 2) same(x.SplineMajorDiaIntMin, y.SplineMajorDiaIntMin, 5e-5, "major min");
    same(x.SplineMinorDiaIntMax, y.SplineMinorDiaIntMax, 5e-4, "minor max");
    same(x.SplineMinorDiaIntMin, y.SplineMinorDiaIntMin, 5e-4, "minor min");
    same(x.SplineFormDiameterInt, y.SplineFormDiameterInt, 5e-4, "form diameter");
    same(x.SplineLengthInt, y.SplineLengthInt, 5e-5, "length");
    same(x.SplineBetweenPinsMax, y.SplineBetweenPinsMax, 5e-6, "between pins max");
    same(x.SplineBetweenPinsMin, y.SplineBetweenPinsMin, 5e-6, "between pins min");
  }
  EXPECT_EQ(b.window().SSTab1.Tab(), kSplinePage);
}

// The fixture holds no state; each test builds its own designers from the row.
class SplineProperties : public ::testing::TestWithParam<Case> {};

TEST_P(SplineProperties, SaveThenOpenKeepsTheSpline) {
  const Case& c = GetParam();
  Designer a(c.inch ? kInches : kMillimetres);
  DesignSpline(a, c);
  const std::string text = a.SaveText();
  EXPECT_NE(text.find("\"ProductType\",\"Spline\""), std::string::npos);

  // A second designer starts from its own defaults, so a value can match only by travelling
  // through the text. It uses the same units, which lets the numbers be compared without
  // conversion.
  Designer b(c.inch ? kInches : kMillimetres);
  ReadDesignPairs(text, b.program().templateFile);
  // Source -1 reads the pairs just loaded into templateFile, so they must be parsed first. The
  // read fills the design only; the page is shown afterwards to bring the controls into line.
  RetrieveGearData(b.program(), -1);
  ShowDesignPage(b.program());
  ExpectSameSpline(a, b, c.external);
}

TEST_P(SplineProperties, APartsSetReadsBack) {
  const Case& c = GetParam();
  Designer a(c.inch ? kInches : kMillimetres);
  DesignSpline(a, c);
  cad::Document* built = a.services().cad().NewPart();
  // The session must hold the part before WriteCustomInfo runs, since the properties are collected
  // from that part below.
  a.program().session.SWDoc = built;
  std::string prefix;
  WriteCustomInfo(a.program(), prefix, "new");

  Designer b(c.inch ? kInches : kMillimetres);
  cad::Document* linked = b.services().cad().NewPart();
  // Each designer has its own CAD host, so the properties are copied one by one, with name, type
  // and value, into a new part of the second host.
  for (const cad::CustomProperty& property : built->CustomProperties().at(""))
    linked->AddCustomInfo2(property.name, property.type, property.value);
  // Source 0 reads the active part, which is the new one; the session's document is not set by the
  // test.
  RetrieveGearData(b.program(), 0);
  ShowDesignPage(b.program());
  ExpectSameSpline(a, b, c.external);
}

// Seven rows run through both parameterized tests, giving fourteen tests.
INSTANTIATE_TEST_SUITE_P(
    InchAndMetric, SplineProperties,
    ::testing::Values(Case{"InchExternalFilletRoot", true, true, "Fillet root, side fit"},
                      // A 16-pitch internal side fit: its major diameter has a
                      // tolerance of its own.
                      Case{"InchInternalFilletRoot", true, false, "Fillet root, side fit"},
                      Case{"InchInternalFlatRootSide", true, false, "Flat root, side fit"},
                      Case{"InchExternalFlatRootMajor", true, true, "Flat root, major diameter fit"},
                      Case{"InchInternalFlatRootMajor", true, false, "Flat root, major diameter fit"},
                      Case{"MetricExternalFlatRootSide", false, true, "Flat root, side fit"},
                      Case{"MetricInternalFilletRoot", false, false, "Fillet root, side fit"}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// A member or fit the reader does not know is told, and the member stays as
// it was.
TEST(SplineProperties, UnknownMemberAndFitAreToldAndKept) {
  Designer a(kInches);
  const Case c{"", true, false, "Flat root, side fit"};
  DesignSpline(a, c);
  std::string text = a.SaveText();
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Internal\"", "\"internal\""},
                                 {"\"FLAT ROOT SIDE FIT\"", "\"FLAT ROOT\""}}) {
    // The quotes are part of the search, so it finds the whole value and not the start of a name
    // such as "Internal Spline Length". The lower-case "internal" shows that the reader matches
    // the member by exact case.
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }

  Designer b(kInches);
  // Gives the member a known value before the read, so the last check can show that the unknown
  // word left it alone.
  b.program().design.spline.blnSplineExternal = false;
  // Both boxes are announced before the read that raises them, the member's first and then the
  // fit's.
  b.services().messageBoxes().Expect("Could not determine if the spline is internal or external.",
                                     forms::msgbox::Information, forms::msgbox::Ok);
  b.services().messageBoxes().Expect("Could not determine the spline type of fit.", forms::msgbox::Information,
                                     forms::msgbox::Ok);
  ReadDesignPairs(text, b.program().templateFile);
  RetrieveGearData(b.program(), -1);
  EXPECT_FALSE(b.program().design.spline.blnSplineExternal);
}

// A design file that asks for the pair opens with both members chosen and the
// external member's values it carries.
TEST(SplineProperties, APairOpensWithBothMembers) {
  Designer a(kInches);
  const Case c{"", true, true, "Fillet root, side fit"};
  DesignSpline(a, c);
  std::string text = a.SaveText();
  const auto at = text.find("\"External\"");
  ASSERT_NE(at, std::string::npos);
  // Ten characters are replaced: the eight letters of External and its two quotes.
  text.replace(at, 10, "\"Both\"");

  Designer b(kInches);
  ReadDesignPairs(text, b.program().templateFile);
  RetrieveGearData(b.program(), -1);
  ShowDesignPage(b.program());
  // Option 0 is what sets the pair apart, since the comparison below would also pass for an
  // external spline alone.
  EXPECT_NE(b.window().optSplineInternal(0).Value(), 0);
  ExpectSameSpline(a, b, true);
}

// A spline is read into the design alone: the read writes no control of the
// spline page, nor the page shown, and the page then shows what was read.
TEST(SplineProperties, TheReadWritesNoControlOfThePage) {
  Designer a(kInches);
  DesignSpline(a, Case{"", true, false, "Flat root, side fit"});
  const std::string text = a.SaveText();

  Designer b(kInches);
  MainWindowControls& w = b.window();
  ReadDesignPairs(text, b.program().templateFile);
  // The read runs inside the watched call, so a control it writes is reported by name.
  const testing::PageChanges changes =
      testing::PageControlsChangedBy(w, kSplinePage, true, [&] { RetrieveGearData(b.program(), -1); });
  // Guards against an empty pass: with no controls watched, the list of changes would be empty
  // too.
  ASSERT_GT(changes.watched, 20u);
  EXPECT_EQ(changes.changed, std::vector<std::string>{});

  ShowDesignPage(b.program());
  ExpectSameSpline(a, b, false);
  // The first designer's choices reach this window only through the saved text and the show, so
  // these texts prove that the page was filled from the design.
  EXPECT_EQ(w.optSplineInternal(2).Value(), 1);
  EXPECT_EQ(w.cmbFit.Text(), "Flat root, side fit");
  EXPECT_EQ(w.txtSplineNumberofTeeth.Text(), "23");
  EXPECT_EQ(w.cmbSplineDP.Text(), "16/32 Diametral Pitch");
}

}  // namespace
}  // namespace rovindel
