// Tooth Profile Cut draws the spur page's tooth into the sketch the designer
// has open in a part, with the helix of a helical gear, and records the
// design as a further property set; the host's settings come back whatever
// happens.
#include "addin/add_tooth_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "builders/spur/spline_point_export.h"
#include "builders/spur/spur_bench.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "records/main_window_page.h"
#include "support/involute_reference.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::SpurBench;
namespace msgbox = forms::msgbox;

constexpr int kPartBuildToggle = 11;

class AddToothProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Teeth(14, 12);
    t.Method(1);
    t.services().cad().SetUserPreferenceToggle(kPartBuildToggle, true);
    AttachAddToothCommand(t.program());
  }
  // A part of the designer's with a sketch open on its first plane.
  cad::Document& PartWithOpenSketch() {
    cad::Document& part = t.NewPart();
    t.program().session = {};
    part.ClearSelection2(true);
    part.SelectByID("Plane1", "PLANE", 0, 0, 0);
    part.InsertSketch();
    return part;
  }
  void Expect(const std::string& text, int style) { t.services().messageBoxes().Expect(text, style, msgbox::Ok); }
  void ExpectSettingsGivenBack(cad::Document* part, const std::string& name) {
    EXPECT_TRUE(t.services().cad().GetUserPreferenceToggle(kPartBuildToggle)) << name;
    if (part != nullptr) {
      EXPECT_FALSE(part->GetAddToDB()) << name;
    }
    EXPECT_EQ(t.program().session.SWDoc, nullptr) << name;
  }

  SpurBench t;
};

// Every flank point of the sketch lies on the involute of the base circle:
// its polar angle less the involute's roll, inv(acos(rb / r)), is the same
// for every point of one flank.
void ExpectFlanksOnTheInvolute(const cad::Sketch& sketch, double rb) {
  int flanks = 0;
  for (const auto& segment : sketch.Segments()) {
    if (segment->Type() != cad::SegmentType::Spline) continue;
    ++flanks;
    // A flank turns one way about the centre, its mirror image the other.
    std::vector<double> starts, ends;
    for (const cad::SketchPoint* p : segment->DefiningPoints()) {
      const double r = std::hypot(p->X(), p->Y());
      if (r < rb * (1 + 1e-9)) continue;
      const double roll = testing::Inv(std::acos(rb / r));
      const double angle = std::atan2(std::abs(p->X()), p->Y());
      starts.push_back(angle + roll);
      ends.push_back(angle - roll);
    }
    ASSERT_GE(starts.size(), 3u);
    auto spread = [](const std::vector<double>& v) {
      const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
      return *hi - *lo;
    };
    EXPECT_LT(std::min(spread(starts), spread(ends)), 1e-9) << segment->Name();
  }
  EXPECT_EQ(flanks, 2) << "a flank and its mirror image";
}

TEST_F(AddToothProfileTest, SpurAndHelicalProfilesAreDrawnIntoTheOpenSketchAndRecorded) {
  struct Case {
    const char* name;
    std::function<void()> shape;
    bool helical;
  };
  const std::vector<Case> cases = {
      {"spur", [] {}, false},
      {"helical", [&] { t.Helical("Helical L.H.", 20); }, true},
  };
  for (const Case& c : cases) {
    c.shape();
    cad::Document& part = PartWithOpenSketch();
    cad::Sketch* sketch = part.GetActiveSketch();
    ASSERT_NE(sketch, nullptr);
    part.SetAddToDB(false);
    t.window().mnuAddTooth.FireClick();
    t.services().messageBoxes().VerifyAllShown();
    ExpectSettingsGivenBack(&part, c.name);

    const SpurDesign& s = t.spur();
    const double rb = s.BaseDiameter[2] / 2 / 1000;
    ExpectFlanksOnTheInvolute(*sketch, rb);

    const cad::Feature* helix = nullptr;
    for (const auto& f : part.Features())
      if (f->Type() == cad::FeatureType::Helix) helix = f.get();
    ASSERT_EQ(helix != nullptr, c.helical) << c.name;
    if (c.helical) {
      // The lead of a helix angle on the pitch circle: pi D / tan(psi).
      const double lead = std::numbers::pi * s.PitchDiameter[2] / std::tan(testing::Rad(20)) / 1000;
      EXPECT_NEAR(helix->Parameter("Pitch"), lead, lead * 1e-12) << c.name;
      EXPECT_NEAR(helix->Parameter("Height"), s.FaceWidth[2] / 1000, 1e-12) << c.name;
      EXPECT_TRUE(helix->GetDefinition().reversed) << "left hand";
      EXPECT_NE(part.FeatureByName("Helix"), nullptr);
    }

    // The design under "a.", read back as the design reader reads a set.
    EXPECT_EQ(part.CustomInfo("TeethInfoAvailable"), "a.") << c.name;
    EXPECT_EQ(part.CustomInfo("a.Gear Number of Teeth"), "14") << c.name;
    EXPECT_EQ(part.CustomInfo("a.ProductType"), "Spur/Helical") << c.name;
  }
}

TEST_F(AddToothProfileTest, ASecondProfileIsRecordedUnderTheNextPrefix) {
  cad::Document& part = PartWithOpenSketch();
  t.window().mnuAddTooth.FireClick();
  part.SelectByID("Plane1", "PLANE", 0, 0, 0);
  part.InsertSketch();
  t.window().mnuAddTooth.FireClick();
  EXPECT_EQ(part.CustomInfo("TeethInfoAvailable"), "a.b.");
  EXPECT_EQ(part.CustomInfo("b.Gear Number of Teeth"), "14");
}

TEST_F(AddToothProfileTest, RefusalsDrawNothingAndGiveTheSettingsBack) {
  testing::TempDir folder;
  struct Case {
    const char* name;
    std::function<cad::Document*()> arrange;
    const char* message;
    int style;
  };
  const std::vector<Case> cases = {
      {"no document",
       [&]() -> cad::Document* {
         while (cad::Document* d = t.services().cad().ActiveDoc()) t.services().cad().CloseDoc(d);
         return nullptr;
       },
       "No active CAD document for adding the tooth profile.", msgbox::OkOnly},
      {"not a part",
       [&]() -> cad::Document* {
         const cad::Document* part = t.services().cad().NewPart();
         cad::Document assembly(cad::DocumentType::Assembly, part->NamingLanguage(), part->NamingVersion());
         assembly.SaveAs(folder / "assembly.json");
         return t.services().cad().OpenDoc(folder / "assembly.json");
       },
       "The active CAD document must be a part.", msgbox::Information},
      {"no open sketch",
       [&]() -> cad::Document* {
         cad::Document& part = t.NewPart();
         t.program().session = {};
         part.SetAddToDB(false);
         return &part;
       },
       "To add a tooth profile a sketch must be active. Please start or activate a sketch.", msgbox::Information},
  };
  for (const Case& c : cases) {
    cad::Document* doc = c.arrange();
    const size_t features = doc != nullptr ? doc->Features().size() : 0;
    Expect(c.message, c.style);
    t.window().mnuAddTooth.FireClick();
    t.services().messageBoxes().VerifyAllShown();
    ExpectSettingsGivenBack(doc != nullptr && doc->GetType() == 1 ? doc : nullptr, c.name);
    if (doc != nullptr) {
      EXPECT_EQ(doc->Features().size(), features) << c.name;
      EXPECT_EQ(doc->CustomInfo("TeethInfoAvailable"), "") << c.name;
    }
  }
}

TEST_F(AddToothProfileTest, APgtFormIsRecordedWhateverTheLastEntryLeft) {
  testing::Choose(t.window().cmbToothProportions, "PGT-1 Tooth Form");
  cad::Document& part = PartWithOpenSketch();
  t.program().blnNumberOK = false;  // as a refused entry leaves it
  t.window().mnuAddTooth.FireClick();
  EXPECT_EQ(part.CustomInfo("TeethInfoAvailable"), "a.");
}

TEST_F(AddToothProfileTest, AHelicalGearWithoutAHelixAngleGetsNoHelixAndTheSettingsBack) {
  t.Helical("Helical R.H.", 20);
  t.spur().HelixAngle = 0;
  cad::Document& part = PartWithOpenSketch();
  part.SetAddToDB(false);
  Expect("Helical angle must be > 0", msgbox::OkOnly);
  t.window().mnuAddTooth.FireClick();
  t.services().messageBoxes().VerifyAllShown();
  for (const auto& f : part.Features()) EXPECT_NE(f->Type(), cad::FeatureType::Helix);
  EXPECT_EQ(part.CustomInfo("TeethInfoAvailable"), "");
  ExpectSettingsGivenBack(&part, "no helix angle");
}

TEST_F(AddToothProfileTest, TheSplinePageNeedsOneMemberAndOtherPagesDoNothing) {
  PartWithOpenSketch();
  t.window().SSTab1.SetTab(kSplinePage);
  t.window().optSplineInternal(0).SetValue(1);
  Expect("Both internal and external spline are currently selected.\rPlease select an internal or an external "
         "spline and try again.",
         msgbox::Information);
  t.window().mnuAddTooth.FireClick();
  t.services().messageBoxes().VerifyAllShown();
  t.window().SSTab1.SetTab(kBevelPage);
  t.window().mnuAddTooth.FireClick();
  EXPECT_EQ(t.services().cad().ActiveDoc()->CustomInfo("TeethInfoAvailable"), "");
}

// The spline page draws the tooth space of the member it names into the open
// sketch, as Create would cut it, and records the spline: every drawn point
// of a flank between the form and the tip circles lies on the involute of the
// base circle. The spline's own sketcher names the sketch after the width it
// draws and closes it, the circles asked for then taking a sketch of their
// own; the generated tooth leaves the sketch open.
TEST(AddSplineToothProfile, EachMemberIsDrawnAndRecorded) {
  constexpr double kMetresPerInch = 0.0254;
  struct Case {
    const char* name;
    int item;  // of optSplineInternal
    const char* angle;
    const char* fit;
    bool generated;  // the spur builder's generated tooth, which offers its points
    bool circles = false;  // the options ask for the auxiliary circles
  };
  for (const Case& c : {Case{"external flat root", 1, "30.0 Pressure angle", "Flat root, side fit", true},
                        Case{"external fillet root", 1, "37.5 Pressure angle", "Fillet root, side fit", false, true},
                        Case{"internal", 2, "37.5 Pressure angle", "Fillet root, side fit", false}}) {
    SCOPED_TRACE(c.name);
    SpurBench t(" 3");
    AttachAddToothCommand(t.program());
    OptionValues& options = t.program().optionValues;
    options.AuxiliarySketches = c.circles ? forms::kChecked : forms::kUnchecked;
    options.AuxiliaryPitchCircle = forms::kChecked;
    MainWindowControls& w = t.window();
    w.SSTab1.UserSelectsTab(kSplinePage);
    t.Choose(w.cmbPressureAngle, c.angle);
    t.Choose(w.cmbSplineDP, "16/32 Diametral Pitch");
    w.txtSplineNumberofTeeth.UserTypes("14");
    w.txtSplineNumberofTeeth.UserPressesKey(forms::kKeyReturn);
    w.optSplineInternal(c.item).UserClicks();
    t.Choose(w.cmbFit, c.fit);

    cad::Document& part = t.NewPart();
    t.program().session = {};
    part.SelectByID("Plane1", "PLANE", 0, 0, 0);
    part.InsertSketch();
    cad::Sketch* sketch = part.GetActiveSketch();
    ASSERT_NE(sketch, nullptr);
    ASSERT_TRUE(sketch->Segments().empty());
    if (c.generated)
      t.services().messageBoxes().Expect(kSplinePointQuestion, msgbox::YesNoCancel, msgbox::No);
    w.mnuAddTooth.FireClick();
    t.services().messageBoxes().VerifyAllShown();

    const SplineData& s = t.program().design.spline;
    const bool external = c.item == 1;
    EXPECT_EQ(s.blnSplineExternal, external);
    // The involute part of a flank: from the form circle to the tip circle of
    // the member (the major circle outside, the minor circle inside).
    const double inch = kMetresPerInch / 2;
    const double from = (external ? s.SplineFormDiameterExt : s.SplineMinorDiaIntMin) * inch;
    const double to = (external ? s.SplineMajorDiaExtMax : s.SplineFormDiameterInt) * inch;
    const double rb = s.SplineBaseDiameter * inch;
    ASSERT_FALSE(sketch->Segments().empty());
    int flankPoints = 0;
    for (const auto& segment : sketch->Segments()) {
      if (segment->Type() != cad::SegmentType::Spline) continue;
      // A flank's points share one value of polar angle plus or minus the
      // involute's roll at their radius.
      std::vector<double> plus, minus;
      for (const cad::SketchPoint* p : segment->DefiningPoints()) {
        const double r = std::hypot(p->X(), p->Y());
        if (r < std::max(from, rb) * (1 + 1e-6) || r > to * (1 - 1e-6)) continue;
        const double roll = testing::Inv(std::acos(rb / r));
        const double angle = std::atan2(std::abs(p->X()), p->Y());
        plus.push_back(angle + roll);
        minus.push_back(angle - roll);
        ++flankPoints;
      }
      auto spread = [](const std::vector<double>& v) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        return *hi - *lo;
      };
      if (plus.size() >= 2) {
        EXPECT_LT(std::min(spread(plus), spread(minus)), 1e-9) << segment->Name();
      }
    }
    EXPECT_GT(flankPoints, 0) << "the flanks are drawn through the involute rows";
    if (c.generated) {
      EXPECT_EQ(part.GetActiveSketch(), sketch);
    } else {
      EXPECT_EQ(part.GetActiveSketch(), nullptr);
      EXPECT_EQ(sketch->Name(), external ? "Tooth-Sketch; Tooth Width: " + w.txtToothThicknessExternal.Text()
                                         : "Tooth-Sketch; Space Width: " + w.txtSpaceWidthInternal.Text());
    }
    const cad::Feature* circles = part.FeatureByName("Auxiliary Sketch");
    EXPECT_EQ(circles != nullptr, c.circles);
    if (circles != nullptr) {
      EXPECT_NE(circles->GetSpecificFeature(), sketch);
    }
    EXPECT_EQ(part.CustomInfo("TeethInfoAvailable"), "a.");
    EXPECT_EQ(part.CustomInfo("a.ProductType"), "Spline");
    EXPECT_EQ(part.CustomInfo("a.SplineType"), external ? "External" : "Internal");
  }
}

}  // namespace
}  // namespace rovindel
