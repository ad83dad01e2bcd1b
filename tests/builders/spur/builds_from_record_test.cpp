// The gear and rack builders and the auxiliary sketch build from what the
// program holds (the design record, the page's texts derived from it, the
// options' values), never from a control: each case leaves the controls
// saying something else, and the part follows the held values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "builders/services/auxiliary_sketch.h"
#include "builders/spur/full_involute_tooth.h"
#include "builders/spur/gear_blank.h"
#include "builders/spur/rack.h"
#include "builders/spur/tooth_cut.h"
#include "core/tooth_proportion_standards.h"
#include "platform/cad/feature.h"
#include "records/main_window_page.h"
#include "spur_bench.h"

namespace rovindel {
namespace {

using testing::SpurBench;

// The names of the sketch's fixed points.
std::vector<std::string> FixedPoints(const cad::Sketch& sketch) {
  // Names come back in relation order, and a point held by two such relations is listed twice. An
  // empty list means that the sketch fixes nothing.
  std::vector<std::string> names;
  for (const cad::Relation& r : sketch.Relations())
    if (r.type == "sgFIXED")
      for (const cad::Entity* e : r.entities) names.push_back(e->Name());
  return names;
}

// Each case works by disagreement: it sets the held value one way and leaves the matching control
// another, or writes the record directly, so a builder that read the control would give a
// different name, count or visibility.
TEST(BuildsFromRecord, ControlsThatSaySomethingElseAreNotRead) {
  struct Case {
    const char* name;
    std::function<void(SpurBench&)> check;
  };
  const std::vector<Case> cases = {
      {"feature names take the design's texts as the page shows them, by pitch kind and gear type",
       [](SpurBench& t) {
         Program& p = t.program();
         SpurDesign& s = p.design.spur;
         // The three pitches differ so that a name shows which field it was made from: 8 prints as
         // 8.0, 8.5 as 8.5000 and 3.175 as 3.17500.
         s.DiametralPitch = 8;
         s.NormalDiametralPitch = 8.5;
         s.NormalModularPitch = 3.175;
         s.NormalPressureAngle = 20;
         s.intToothProportions = tooth_standard::CoarsePitch20;
         s.PitchDiameter = {0, 2.25, 2.25};
         p.strCompanyStandards(1, 0) = "Works standard";
         // The pitch diameter ends every base name, with the unit text taken from the design so
         // that the expectation follows its units.
         const std::string diameter = ", 2.2500" + p.design.units.strUnit + " P.D.";
         struct Name {
           int16_t type, option;
           const char* base;
           const char* cut;
         };
         // Type 0 with option 0 names the plain diametral pitch, while type 1 with the same option
         // names the normal one. Option 2 gives the base a general name and puts pitch and angle
         // in the cut's name instead. Option 3 uses the company standard's text in both. Types 1
         // and 2 turn the cut into a sweep.
         for (const Name& n : {Name{0, 0, "8.0 Diametral Pitch", "Tooth-Cut, Coarse Pitch Involute 20 deg"},
                               Name{0, 2, "Non-standard pitches", "Tooth-Cut, D.P.=8.5000, P.A.=20.000deg"},
                               Name{1, 0, "8.5000 Pitch", "Tooth-Cut-Sweep, Coarse Pitch Involute 20 deg"},
                               Name{2, 1, "3.17500 Module", "Tooth-Cut-Sweep, Coarse Pitch Involute 20 deg"},
                               Name{1, 3, "Works standard", "Tooth-Cut-Sweep, Works standard"}}) {
           s.GearType = n.type;
           s.PitchOption = n.option;
           EXPECT_EQ(GearBaseFeatureName(p), n.base + diameter) << "type " << n.type << " option " << n.option;
           EXPECT_EQ(SpurToothCutName(p), n.cut) << "type " << n.type << " option " << n.option;
         }
       }},
      {"the builder writes nothing into the page: no base circle, no focus",
       [](SpurBench& t) {
         Program& p = t.program();
         Update_Form(p);
         // Planted after Update_Form has filled the page, so only a write by PrepareGearInvolute
         // could replace it.
         p.main.txtBaseCircle.SetText("as it was");
         ASSERT_TRUE(PrepareGearInvolute(p));
         EXPECT_EQ(p.main.txtBaseCircle.Text(), "as it was");
         t.Choose(t.window().cmbGearType, "Helical R.H.");
         // The zero goes into the record after the gear type is chosen, so the refusal rests on
         // the held angle.
         p.design.spur.HelixAngle = 0;
         t.services().messageBoxes().Expect("Helical angle must be > 0", forms::msgbox::OkOnly, forms::msgbox::Ok);
         // Noted before the call: a refusal names the field to focus in its result and leaves
         // moving the focus to the caller.
         const forms::Control* focused = p.main.ActiveControl();
         const GearInvolute refused = PrepareGearInvolute(p);
         EXPECT_FALSE(refused);
         EXPECT_EQ(refused.focus, &MainWindowControls::txtHelicalAngle);
         EXPECT_EQ(p.main.ActiveControl(), focused);
       }},
      {"the tooth sketch's name, its fixed points and an internal gear's space follow the design's kind",
       [](SpurBench& t) {
         Program& p = t.program();
         t.Internal();
         t.Method(1);
         t.NewPart();
         ASSERT_TRUE(PrepareGearInvolute(p));
         double offset = 0;
         DrawGearBaseSketch(p, offset);
         // Another page in front, the options' box clear, the backlash box
         // showing another text: the design still builds the spur kind's
         // internal gear with its points fixed.
         t.window().SSTab1.SetTab(kSplinePage);
         // Set after the tab switch, so the design says spur gear while the spline page is in
         // front.
         p.design.active.kind = PartKind::kSpurHelical;
         p.options.chkFixInvoluteSketch.SetValue(forms::kUnchecked);
         p.optionValues.FixInvoluteSketch = forms::kChecked;
         p.main.txtBacklash.SetText("boxed backlash");
         // Four decimals in the sketch name make this 0.0040, which the text in the backlash box
         // cannot produce.
         p.design.spur.Backlash = {0, 0.004, 0.004};
         p.design.spur.SpurToothCreation = 0;
         DrawFullInvoluteTooth(p, "New");
         EXPECT_EQ(p.featureNames.ToothSketchName, "Tooth-Sketch; Backlash: 0.0040" + p.design.units.strUnit);
         const cad::Sketch& tooth = t.SketchNamed(p.featureNames.ToothSketchName);
         EXPECT_FALSE(FixedPoints(tooth).empty());
         // The internal gear's space is closed by a line from the centre and
         // its mirror image, the external one's by root arcs about it.
         int toCentre = 0;
         // Counts solid lines that start exactly at the origin; a line that only ends there is not
         // counted.
         for (const auto& s : tooth.Segments())
           toCentre += s->Type() == cad::SegmentType::Line && !s->ConstructionGeometry() && s->start->X() == 0 &&
                       s->start->Y() == 0;
         EXPECT_EQ(toCentre, 2);
       }},
      {"the rack takes its names and its PGT refusal from the design",
       [](SpurBench& t) {
         Program& p = t.program();
         t.Teeth(999, 18);
         t.NewPart();
         p.design.spur.PitchOption = 0;
         p.design.spur.DiametralPitch = 12;
         p.design.spur.intToothProportions = tooth_standard::Pgt1;
         // Taken once the pitch and proportions are set, since both the base and the tooth are
         // drawn from these values.
         const RackValues values = RackValuesOf(p.design.spur, 20);
         DrawRackBase(p, values);
         EXPECT_EQ(p.featureNames.BaseFeatureName, "Rack Base, 12.0 Diametral Pitch");
         EXPECT_THROW(DrawRackTooth(p, values), RuntimeError);
         // The refusal must come before any cut is made, so the part keeps no cut extrusion after
         // the throw.
         for (const auto& f : t.part().Features()) EXPECT_NE(f->Type(), cad::FeatureType::CutExtrusion);
       }},
      {"the auxiliary sketch draws the circles the options' values ask for and hides itself",
       [](SpurBench& t) {
         Program& p = t.program();
         cad::Document& doc = t.NewPart();
         OptionsWindowControls& o = p.options;
         // With every box clear, a builder reading them would have no reason to draw the sketch or
         // hide it.
         for (forms::Control* box : {&o.chkAuxiliarySketches, &o.chkPitchDiameter, &o.chkAddendumDiameter,
                                     &o.chkDedendumDiameter, &o.chkBaseDiameter, &o.chkHideSketch})
           box->SetValue(forms::kUnchecked);
         OptionValues& v = p.optionValues;
         v.AuxiliarySketches = v.AuxiliaryPitchCircle = v.AuxiliaryBaseCircle = v.HideAuxiliarySketch =
             forms::kChecked;
         v.AuxiliaryAddendumCircle = v.AuxiliaryDedendumCircle = forms::kUnchecked;
         DrawAuxiliarySketch(p, 100, 110, 87.5, 94, "New");
         const cad::Feature* sketch = doc.FeatureByName("Auxiliary Sketch");
         ASSERT_NE(sketch, nullptr);
         // Four diameters are passed in, but only the pitch and base circles are asked for, hence
         // two segments.
         EXPECT_EQ(sketch->GetSpecificFeature()->Segments().size(), 2u);
         EXPECT_NE(doc.Parameter("PitchDiameter@Auxiliary Sketch"), nullptr);
         EXPECT_NE(doc.Parameter("BaseDiameter@Auxiliary Sketch"), nullptr);
         EXPECT_FALSE(sketch->Visible());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bench for each case keeps one case's record, options and part out of the next. A
    // failed ASSERT returns only from that case's lambda, so the remaining cases still run.
    SpurBench t;
    c.check(t);
  }
}

}  // namespace
}  // namespace rovindel
