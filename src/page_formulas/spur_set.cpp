#include "page_formulas/spur_set.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/contact_ratio.h"
#include "core/generated_fillet.h"
#include "core/helix_angle.h"
#include "core/spur_formulas.h"
#include "core/table_bound.h"
#include "core/units.h"
#include "records/design_record.h"
#include "support/int16.h"

namespace rovindel {

namespace {

// The blank of an internal gear when none was given, in the current unit.
constexpr double kDefaultInternalOD = 6.0;

}  // namespace

void WorkOutMajorMinorDiameters(DesignRecord& design) {
  SpurDesign& s = design.spur;
  // A data sheet being read supplies these values itself.
  if (s.blnReadingDataSheet) return;
  ComputeMajorMinorDiameters(s, design.active.blnGearActive);
}

bool CenterDistanceFollowsSet(const SpurDesign& spur, bool centerDistanceHeld) {
  if (centerDistanceHeld && spur.GearType != 0) return false;
  return CheckedAdd16(spur.NumberOfTeeth[1], spur.NumberOfTeeth[2]) != 0;
}

void WorkOutSpurGearSet(DesignRecord& design, bool centerDistanceHeld) {
  SpurDesign& s = design.spur;
  ComputeBaseDiameters(s);
  WorkOutMajorMinorDiameters(design);
  if (CenterDistanceFollowsSet(s, centerDistanceHeld)) ComputeCenterDistance(s, design.units.UnitsPerInch);
  s.OperatingPressureAngle = OperatingPressureAngleOf(s);
  const ContactPaths paths = SpurSetContactPaths(s, s.Internal);
  s.ApproachLength = paths.approach;
  s.RecessLength = paths.recess;
  s.SpurContactRatio = SpurSetContactRatio(s, s.Internal);
}

void WorkOutNormalPitches(SpurDesign& spur) {
  const double P = spur.DiametralPitch;
  const double cosHelix = std::cos(spur.HelixAngle * kRadiansPerDegree);
  // The normal pitch the transverse one was worked out from stays as it is:
  // divided back it would drift in its last digits (8 becoming
  // 7.999999999999997), and the design saved would not be the one opened.
  if (!SameToTheLastDigits(spur.NormalDiametralPitch * cosHelix, P)) spur.NormalDiametralPitch = P / cosHelix;
  spur.NormalModularPitch = Divide(kMillimetresPerInch, spur.NormalDiametralPitch);
  spur.ModularPitch = Divide(kMillimetresPerInch, P);
}

void WorkOutPitchFromDiameter(DesignRecord& design) {
  SpurDesign& s = design.spur;
  // The pitch the diameter was worked out from stays as it is, as the
  // normal pitch does below.
  const double pitch = Divide(s.NumberOfTeeth[2], Divide(s.PitchDiameter[2], design.units.UnitsPerInch));
  if (!SameToTheLastDigits(pitch, s.DiametralPitch)) s.DiametralPitch = pitch;
  WorkOutNormalPitches(s);
  SetHelixAngle(s);
}

void WorkOutSpurSet(DesignRecord& design, bool centerDistanceHeld) {
  SpurDesign& s = design.spur;
  if (s.blnReadingDataSheet) return;
  // A set given no pitch takes it from the gear's pitch diameter before
  // anything is worked out at it. Without a gear diameter to give one,
  // nothing can be: the set stays as it stands.
  if (s.DiametralPitch == 0) {
    if (s.NumberOfTeeth[2] == 0 || s.PitchDiameter[2] == 0) return;
    WorkOutPitchFromDiameter(design);
  }
  const bool internal = s.Internal == 1;
  for (int m : {1, 2})
    s.SpurFormDiameter[m] = m == 2 && internal ? 0.0
                                               : FormDiameterFromRack(design, s.NumberOfTeeth[m], s.PressureAngle,
                                                                      s.DiametralPitch, s.Dedendum[m], s.FilletRadius[m]);
  s.WholeDepth[2] = s.Dedendum[2] + s.Addendum[2];
  s.WholeDepth[1] = s.Dedendum[1] + s.Addendum[1];
  WorkOutMajorMinorDiameters(design);
  WorkOutSpurGearSet(design, centerDistanceHeld);
  WorkOutNormalPitches(s);
  SetHelixAngle(s);
  // The thicknesses given are the transverse ones the teeth are built to,
  // whatever way they came in: the normal ones follow them.
  if (KeepsGivenThicknesses(s)) ComputeNormalThicknesses(s);
  s.NormalCircularThickness = s.CosHelixAngle * s.ToothThickness[ActiveSpurMember(design)];
  if (s.InternalOD == 0) s.InternalOD = kDefaultInternalOD;
}

}  // namespace rovindel
