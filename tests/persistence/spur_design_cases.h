// Spur-page designs as a designer shapes them, in both units, with and
// without hubs, and the checks that a design read back is the design that
// was written: its record, its mounting and the options it keeps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "core/tooth_proportion_selection.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "persistence/store_mounting_values.h"
#include "persistence_fixture.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/value_display_setters.h"

namespace rovindel::testing {

struct SpurCase {
  const char* name;
  int unit;
  int16_t pitchKind;  // 0 diametral pitch, 1 module
  const char* pitch;  // item of the pitch list
  int16_t gearTeeth;
  int16_t pinionTeeth;
  int16_t gearType;  // 0 spur, 1 right hand, 2 left hand
  double helixAngle;
  bool internal;
  bool gearActive;
  bool hubs;
};

// Face widths, backlash and hubs in inches; scaled for millimetre designs.
inline void ShapeDesign(Designer& d, const SpurCase& c) {
  Program& p = d.program();
  MainWindowControls& w = d.window();
  SpurDesign& s = d.spur();
  const double upi = p.design.units.UnitsPerInch;
  w.cmbDiametralPitch.SetListIndex(c.pitchKind);
  for (int i = 0; i < w.cmbGearDP.ListCount(); ++i)
    if (w.cmbGearDP.List(i) == c.pitch) w.cmbGearDP.SetListIndex(i);
  ASSERT_EQ(w.cmbGearDP.Text(), c.pitch) << c.name;
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  s.NumberOfTeeth[2] = c.gearTeeth;
  s.NumberOfTeeth[1] = c.pinionTeeth;
  w.txtGearNumberofTeeth.SetText(std::to_string(c.gearTeeth));
  w.txtPinionNumberofTeeth.SetText(std::to_string(c.pinionTeeth));
  w.cmbGearType.SetListIndex(c.gearType);
  if (c.gearType != 0) {
    // Committed in its box, which also sets the transverse pitch and the
    // transverse pressure angle that go with the angle.
    SetControlEditable(w.txtHelicalAngle, -1, true);
    w.txtHelicalAngle.UserTypes(std::to_string(c.helixAngle));
    w.txtHelicalAngle.UserPressesKey(forms::kKeyReturn);
  }
  w.chkInternal.SetValue(c.internal ? forms::kChecked : forms::kUnchecked);
  if (c.internal) s.InternalOD = 8 * upi;
  if (c.gearActive)
    SetGearActive(p, true);
  else
    SetPinionActive(p, true);
  s.FaceWidth[1] = s.FaceWidth[2] = 1.25 * upi;
  s.Backlash[2] = 0.004 * upi;
  s.Backlash[1] = 0.002 * upi;
  s.AddendumModification[1] = 0.01 * upi;
  s.AddendumModification[2] = -0.01 * upi;
  // The circular pitch follows the pitch list as the recompute shows it, and
  // the proportions take the modifications in, as after any accepted input.
  d.Recompute();
  SetCircularPitch(p);
  for (int m = 1; m <= 2; ++m)
    SetToothProportions(p, s.NumberOfTeeth[m], s.PitchDiameter[m], s.intToothProportions, s.NormalDiametralPitch,
                        s.Addendum[m], s.Dedendum[m], s.FilletRadius[m], m == 2);
  d.Recompute();
  // The coefficients that go with the modifications: x = a / m.
  for (int m = 1; m <= 2; ++m) s.AddendumModificationCoef[m] = s.AddendumModification[m] * s.NormalDiametralPitch / upi;
  Update_Form(p);
  if (!c.hubs) return;

  // The mounting page's values of the active member, and the stored hubs of
  // both members, as the mounting page leaves them.
  CurrentMounting& m = p.design.mounting;
  MountingSlots& slots = p.design.mountingSlots;
  w.chkHub(1).SetValue(forms::kChecked);
  w.chkHub(2).SetValue(forms::kChecked);
  w.chkSetScrew.SetValue(forms::kChecked);
  m.MountingStyle = 1;
  w.cmbKeySeat.SetListIndex(1);
  m.BoreDiameter = 0.75 * upi;
  // The second side's counterbore inside the root of the smallest pinion,
  // 18 teeth at 10 diametral pitch.
  m.HubDiameter = {0, 2.5 * upi, 1.25 * upi};
  // Long enough that the set screw's hole lies beyond the relief groove a
  // pinion's hub, larger than its teeth, stands behind.
  m.HubProjection = {0, 1.0 * upi, -0.125 * upi};
  m.HubFillet = {0, 0.0625 * upi, 0.03 * upi};
  // The active member's slot holds what the page shows; the other member
  // keeps a mounting of its own.
  StoreMountingValues(p, 0);
  (c.gearActive ? slots.SpurPinion.bore : slots.SpurGear.bore) = 0.5 * upi;
  (c.gearActive ? slots.SpurPinion.hub : slots.SpurGear.hub) = {0, 1, 0};
  auto& mateDiameter = c.gearActive ? slots.SpurPinion.hubDiameter : slots.SpurGear.hubDiameter;
  auto& mateProjection = c.gearActive ? slots.SpurPinion.hubProjection : slots.SpurGear.hubProjection;
  auto& mateFillet = c.gearActive ? slots.SpurPinion.hubFillet : slots.SpurGear.hubFillet;
  mateDiameter = {0, 1.5 * upi, 0};
  mateProjection = {0, 0.5 * upi, 0};
  mateFillet = {0, 0.03 * upi, 0};
  Update_Form(p);
}

inline const SpurCase kCases[] = {
    {"spur, gear active, inches", kInches, 0, "10.0 Diametral Pitch", 40, 18, 0, 0, false, true, false},
    {"spur, pinion active, hubs, inches", kInches, 0, "10.0 Diametral Pitch", 40, 18, 0, 0, false, false, true},
    {"spur, gear active, hubs, millimetres, module", kMillimetres, 1, "2.5 Module", 36, 20, 0, 0, false, true, true},
    {"helical right hand, inches", kInches, 0, "8.0 Diametral Pitch", 45, 15, 1, 20, false, true, true},
    {"helical left hand, pinion active, millimetres", kMillimetres, 0, "12.0 Diametral Pitch", 45, 15, 2, 25, false,
     false, false},
    {"internal, gear active, inches", kInches, 0, "10.0 Diametral Pitch", 60, 20, 0, 0, true, true, false},
    {"internal, pinion active, hubs, millimetres", kMillimetres, 0, "6.0 Diametral Pitch", 60, 20, 0, 0, true, false,
     true},
    {"rack, inches", kInches, 0, "10.0 Diametral Pitch", 999, 20, 0, 0, false, true, false},
};

// With blankFromPart the design was linked from its part, whose base sketch
// gives the blank diameter; an external gear's is its outside diameter.
inline void ExpectSameSpurDesign(Designer& a, Designer& b, const std::string& name, bool blankFromPart = false) {
  const SpurDesign& x = a.spur();
  const SpurDesign& y = b.spur();
  // Lengths come back through texts of four decimals at least.
  const double tol = 0.00005 * 1.0001;
  EXPECT_EQ(b.program().design.active.blnGearActive, a.program().design.active.blnGearActive) << name;
  EXPECT_EQ(y.GearType, x.GearType) << name;
  EXPECT_EQ(y.Internal, x.Internal) << name;
  EXPECT_EQ(y.PitchOption, x.PitchOption) << name;
  EXPECT_EQ(y.intToothProportions, x.intToothProportions) << name;
  EXPECT_EQ(y.NumberOfTeeth, x.NumberOfTeeth) << name;
  // Numbers are stored with fifteen significant digits.
  EXPECT_NEAR(y.DiametralPitch, x.DiametralPitch, 1e-13 * x.DiametralPitch) << name;
  EXPECT_NEAR(y.NormalDiametralPitch, x.NormalDiametralPitch, 1e-13 * x.NormalDiametralPitch) << name;
  EXPECT_DOUBLE_EQ(y.PressureAngle, x.PressureAngle) << name;
  EXPECT_DOUBLE_EQ(y.NormalPressureAngle, x.NormalPressureAngle) << name;
  EXPECT_NEAR(y.HelixAngle, x.HelixAngle, 1e-9) << name;
  EXPECT_NEAR(y.CenterDistance, x.CenterDistance, tol) << name;
  const int active = a.program().design.active.blnGearActive ? 2 : 1;
  const bool internalGear = x.Internal == 1 && active == 2;
  const double blank =
      blankFromPart && !internalGear ? x.MajorDiameter[active] - 2 * x.ToppingAdjustment[active] : x.InternalOD;
  EXPECT_NEAR(y.InternalOD, blank, tol) << name;
  EXPECT_NEAR(y.FaceWidth[active], x.FaceWidth[active], tol) << name;
  for (int m = 1; m <= 2; ++m) {
    const std::string member = name + (m == 2 ? ", gear" : ", pinion");
    EXPECT_NEAR(y.PitchDiameter[m], x.PitchDiameter[m], tol) << member;
    EXPECT_NEAR(y.BaseDiameter[m], x.BaseDiameter[m], tol) << member;
    EXPECT_NEAR(y.MajorDiameter[m], x.MajorDiameter[m], tol) << member;
    EXPECT_NEAR(y.MinorDiameter[m], x.MinorDiameter[m], tol) << member;
    EXPECT_NEAR(y.Addendum[m], x.Addendum[m], tol) << member;
    EXPECT_NEAR(y.Dedendum[m], x.Dedendum[m], tol) << member;
    EXPECT_NEAR(y.FilletRadius[m], x.FilletRadius[m], tol) << member;
    EXPECT_NEAR(y.Backlash[m], x.Backlash[m], tol) << member;
    EXPECT_NEAR(y.AddendumModification[m], x.AddendumModification[m], tol) << member;
    EXPECT_NEAR(y.ToothThickness[m], x.ToothThickness[m], tol) << member;
    EXPECT_NEAR(y.NormalToothThickness[m], x.NormalToothThickness[m], tol) << member;
  }
}

inline void ExpectSameMounting(Designer& a, Designer& b, const std::string& name) {
  const double tol = 0.00005;
  const CurrentMounting& x = a.program().design.mounting;
  const CurrentMounting& y = b.program().design.mounting;
  EXPECT_EQ(y.MountingStyle, x.MountingStyle) << name;
  EXPECT_EQ(y.Hub, x.Hub) << name;
  EXPECT_EQ(y.SetScrew, x.SetScrew) << name;
  EXPECT_EQ(y.TaperBushing, x.TaperBushing) << name;
  EXPECT_NEAR(y.BoreDiameter, x.BoreDiameter, tol) << name;
  for (int side = 1; side <= 2; ++side) {
    EXPECT_NEAR(y.HubDiameter[side], x.HubDiameter[side], tol) << name << ", side " << side;
    EXPECT_NEAR(y.HubProjection[side], x.HubProjection[side], tol) << name << ", side " << side;
    EXPECT_NEAR(y.HubFillet[side], x.HubFillet[side], tol) << name << ", side " << side;
    EXPECT_EQ(b.window().chkHub(side).Value(), a.window().chkHub(side).Value()) << name << ", side " << side;
  }
  EXPECT_EQ(b.window().chkSetScrew.Value(), a.window().chkSetScrew.Value()) << name;
  EXPECT_EQ(b.window().cmbKeySeat.ListIndex(), a.window().cmbKeySeat.ListIndex()) << name;
  EXPECT_EQ(b.window().cmbTaperBushing.Text(), a.window().cmbTaperBushing.Text()) << name;

  // The stored mounting of the member not shown, and both bores.
  const MountingSlots& s = a.program().design.mountingSlots;
  const MountingSlots& t = b.program().design.mountingSlots;
  const bool gear = a.program().design.active.blnGearActive;
  EXPECT_EQ(t.SpurPinion.hub, s.SpurPinion.hub) << name;
  EXPECT_EQ(t.SpurGear.hub, s.SpurGear.hub) << name;
  EXPECT_NEAR(t.SpurGear.bore, s.SpurGear.bore, tol) << name;
  EXPECT_NEAR(t.SpurPinion.bore, s.SpurPinion.bore, tol) << name;
  const auto& mateDiameter = gear ? t.SpurPinion.hubDiameter : t.SpurGear.hubDiameter;
  const auto& wroteDiameter = gear ? s.SpurPinion.hubDiameter : s.SpurGear.hubDiameter;
  for (int side = 1; side <= 2; ++side) EXPECT_NEAR(mateDiameter[side], wroteDiameter[side], tol) << name;
}

// The options window's pin and measurement of the member shown.
inline void ExpectSameOptions(Designer& a, Designer& b, const std::string& name) {
  const bool gear = a.program().design.active.blnGearActive;
  const auto pin = [gear](Designer& d) {
    return PinCalculatorText(d.program().design.pins.PinDiameter[gear ? 0 : 1], d.program().design.units);
  };
  const auto measurement = [gear](Designer& d) {
    return PinCalculatorText(d.program().design.pins.Measurement[gear ? 0 : 2], d.program().design.units);
  };
  EXPECT_EQ(pin(b), pin(a)) << name;
  EXPECT_NEAR(b.spur().PinDiameter[gear ? 0 : 1], ParseDecimal(pin(a)), 1e-9) << name;
  // The stored measurement is the shown member's, read back in the length
  // format; the other member's is recomputed while the design is read.
  EXPECT_NEAR(ParseDecimal(measurement(b)), ParseDecimal(measurement(a)), 5e-5) << name;
  EXPECT_EQ(b.program().optionValues.InvolutePrecision, a.program().optionValues.InvolutePrecision) << name;
}

}  // namespace rovindel::testing
