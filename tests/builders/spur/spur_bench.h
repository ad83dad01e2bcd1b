// A program with its main window open on the spur page, in millimetres
// unless told otherwise, and the design steps a designer takes on that page,
// so the builders work on a design the formulas made; and a new part in the
// test host, prepared as the Create command prepares it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "builders/services/part_fixture.h"
#include "builders/services/plane_names.h"
#include "core/angle_functions.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_selection.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "platform/cad/document.h"
#include "platform/settings/registry.h"
#include "support/designer_input.h"
#include "support/test_program.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/value_display_setters.h"

namespace rovindel::testing {

class SpurBench {
 public:
  // "RV Units" as stored: " 3" inches; empty leaves the default millimetres.
  explicit SpurBench(const std::string& storedUnit = "") {
    if (!storedUnit.empty()) SaveSetting(*t, "RV Units", storedUnit, "");
    FreshStoreOptions(*t);
    LoadMainWindow(*t);
  }

  Program& program() { return *t; }
  TestProgram& services() { return t; }
  SpurDesign& spur() { return t->design.spur; }
  MainWindowControls& window() { return t->main; }
  cad::Document& part() { return *t->session.SWDoc; }

  // The designer opens a list and chooses the item with this text.
  void Choose(forms::Control& list, const std::string& item) { testing::Choose(list, item); }

  void Module(const std::string& module) {
    Choose(window().cmbDiametralPitch, "Module pitches");
    Choose(window().cmbGearDP, module + " Module");
  }

  void Teeth(int gear, int pinion) {
    spur().NumberOfTeeth[1] = static_cast<int16_t>(pinion);
    window().txtGearNumberofTeeth.SetText(std::to_string(gear));
    txtGearNumberofTeeth_LostFocus(*t);
  }

  // The gear type list, then the helix angle committed as its box commits
  // it: the transverse pitch follows the angle, the set is recomputed and
  // the tooth proportions are applied again.
  void Helical(const std::string& hand, double angle) {
    Choose(window().cmbGearType, hand);
    SpurDesign& s = spur();
    s.HelixAngle = angle;
    s.CosHelixAngle = std::cos(angle * kRadiansPerDegree);
    s.DiametralPitch = s.NormalDiametralPitch * s.CosHelixAngle;
    SetPressureAngle(*t);
    CalcPitchDiameters(*t);
    PitchFromDiameter(*t);
    CalcSpurGearSet(*t);
    CalcCenterDistance(*t, 0);
    Update_Form(*t);
    const double pitch = std::stod(window().txtNormalPitch.Text());
    SetToothProportions(*t, s.NumberOfTeeth[2], s.PitchDiameter[2], s.intToothProportions, pitch, s.Addendum[2],
                        s.Dedendum[2], s.FilletRadius[2], true);
    SetToothProportions(*t, s.NumberOfTeeth[1], s.PitchDiameter[1], s.intToothProportions, pitch, s.Addendum[1],
                        s.Dedendum[1], s.FilletRadius[1], false);
    ShowPitch(*t);
    SetCircularPitch(*t);
    CalcCenterDistance(*t, 0);
    SetPressureAngle(*t);
    Update_Form(*t);
  }

  void Internal() {
    window().chkInternal.SetValue(forms::kChecked);
    spur().Internal = 1;
    txtGearNumberofTeeth_LostFocus(*t);
  }

  void PinionActive() {
    t->design.active.blnGearActive = false;
    t->design.active.blnPinionActive = true;
    Update_Form(*t);
  }

  // 0 Hobbing, 1 Full Involute, 2 Hobbing, Full Radius.
  void Method(int16_t method) { spur().ManufacturingMethod = method; }
  void ArcFlanks() { t->optionValues.OverrideCurves = forms::kChecked; }

  // A new part open in the host, its plane names read and the counters set
  // as Create sets them before a build.
  cad::Document& NewPart() {
    cad::Document& doc = AttachNewPart(t);
    GetPlaneNames(*t);
    NameCounters& c = t->counters;
    c.CutExtrudeCount = c.CutRevolveCount = c.BushingCutCount = c.CirPatternCount = 0;
    c.PlaneCount = 3;
    return doc;
  }

  cad::Sketch& SketchNamed(const std::string& name) {
    cad::Feature* f = part().FeatureByName(name);
    if (f == nullptr || f->GetSpecificFeature() == nullptr) throw std::runtime_error("no sketch named " + name);
    return *f->GetSpecificFeature();
  }

 private:
  TestProgram t;
};

}  // namespace rovindel::testing
