#include "core/spur_formulas.h"

#include <cmath>
#include <optional>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/contact_ratio.h"
#include "core/helix_angle.h"
#include "core/number_entry.h"
#include "core/tooth_proportion_standards.h"
#include "core/units.h"
#include "records/design_record.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr double k = kRadiansPerDegree;

// Thickness of a tight mesh in inches: the tooth thickness with the backlash
// allowance added back, in the plane it was taken from.
// How far the tight thicknesses of a pair may part from the circular
// pitch (both times the pitch, so in radians of a tooth) and still be taken
// for the pitch: a few hundred times a double's rounding of pi.
constexpr double kStandardMeshRounding = 1e-13;

double TightThicknessSum(const SpurDesign& s, double upi) {
  return Divide(s.ToothThickness[1] + TransverseBacklash(s, 1), upi) +
         Divide(s.ToothThickness[2] + TransverseBacklash(s, 2), upi);
}

// Centre distance of an internal pair. The tight-mesh thicknesses, the pitch
// and the counts are transverse, so the working angle they give is
// transverse too, and so must be the standard angle in the involute and in
// the cosine ratio: the normal angle there would stretch a helical pair by
// cos(normal) / cos(transverse).
double InternalCenterDistance(const SpurDesign& s, double upi) {
  const int16_t difference = CheckedSub16(s.NumberOfTeeth[2], s.NumberOfTeeth[1]);
  if (difference == 0) return 0;
  const double P = s.DiametralPitch;
  const double phi = s.PressureAngle * k;
  const double thickness = TightThicknessSum(s, upi);
  const double phiw = WorkingPressureAngle(Involute(phi) - (thickness * P - kPi) / difference);
  return Divide(std::cos(phi) / std::cos(phiw) * difference, 2 * P) * upi;
}

}  // namespace

int ActiveSpurMember(const DesignRecord& design) { return design.active.blnGearActive ? 2 : 1; }

namespace {

// The pressure angle of a tooth-proportion standard by its index; none
// outside the standards 3 to 17.
std::optional<double> StandardPressureAngle(int16_t standard) {
  if (standard < 3 || standard > 17) return std::nullopt;
  switch (standard) {
    case 5:
    case 8: return 25.0;
    case 6: return 14.5;
    default: return 20.0;
  }
}

}  // namespace

void ComputePressureAngles(SpurDesign& spur) {
  if (spur.PitchOption == 0 || spur.PitchOption == 1) {
    if (auto angle = StandardPressureAngle(spur.intToothProportions)) spur.PressureAngle = *angle;
    spur.NormalPressureAngle = spur.PressureAngle;
    if (spur.CosHelixAngle != 1)
      spur.PressureAngle = TransversePressureAngle(spur.NormalPressureAngle, spur.HelixAngle);
  } else if (spur.CosHelixAngle == 1) {
    spur.NormalPressureAngle = spur.PressureAngle;
  } else {
    spur.PressureAngle = TransversePressureAngle(spur.NormalPressureAngle, spur.HelixAngle);
  }
}

void ComputeCircularPitch(SpurDesign& s, double upi) {
  s.CircularPitch = Divide(kPi, s.DiametralPitch) * upi;
  s.NormalCircularPitch = s.CircularPitch * std::cos(s.HelixAngle * k);
}

void PutMemberGearTypes(DesignRecord& design, int16_t type) {
  SpurDesign& s = design.spur;
  const bool gear = design.active.blnGearActive;
  int16_t& active = gear ? s.SpurGearGearType : s.SpurPinionGearType;
  int16_t& other = gear ? s.SpurPinionGearType : s.SpurGearGearType;
  active = type;
  if (type < 0 || type > 2) return;
  other = MatingGearType(type, s.Internal == 1);
}

int16_t MatingGearType(int16_t type, bool internalSet) {
  if (type != 1 && type != 2) return 0;
  return internalSet ? type : static_cast<int16_t>(3 - type);
}

void PutToothStandardRackInForce(DesignRecord& design, int16_t number) {
  design.spur.intToothProportions = number;
  if (const std::optional<ToothProportionRack> rack = ToothStandardRack(number)) design.rack = *rack;
}

void ComputeShiftedAddendumDedendum(SpurDesign& s) {
  for (int m : {2, 1}) {  // gear, pinion
    s.Addendum[m] = s.StandardAddendum + s.AddendumModification[m];
    s.Dedendum[m] = s.StandardDedendum - s.AddendumModification[m];
  }
}

void ComputePitchDiameters(SpurDesign& s, double upi) {
  const double inchPitch = Divide(s.DiametralPitch, upi);
  s.PitchDiameter[2] = Divide(s.NumberOfTeeth[2], inchPitch);
  s.PitchDiameter[1] = Divide(s.NumberOfTeeth[1], inchPitch);
  s.NormalPitchDiameter[2] = s.CosHelixAngle * s.PitchDiameter[2];
  s.NormalPitchDiameter[1] = s.CosHelixAngle * s.PitchDiameter[1];
}

std::string PitchListText(double P, int16_t pitchOption) {
  std::string text;
  if (pitchOption == 0)
    text = FormatNumber(P, "##0.0###") + " Diametral Pitch";
  else if (pitchOption == 1)
    text = FormatNumber(Divide(kMillimetresPerInch, P), "##0.0###") + " Module";
  else
    text = "Non-standard";
  // The list's items carry a decimal period whatever the number format.
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

std::string NormalPitchText(const SpurDesign& s) { return FormatNumber(s.NormalDiametralPitch, "##0.0000"); }

double TransverseBacklash(const SpurDesign& s, int member) { return Divide(s.Backlash[member], s.CosHelixAngle); }

void PutMemberThickness(SpurDesign& s, double upi, int member, double modification) {
  const double standard = Divide(upi * (kPi / 2), s.DiametralPitch);
  s.ToothThickness[member] = standard + 2 * std::tan(s.PressureAngle * k) * modification - TransverseBacklash(s, member);
  s.NormalToothThickness[member] = s.CosHelixAngle * s.ToothThickness[member];
}

void ComputeModifiedThicknesses(SpurDesign& s, double upi) {
  for (int i : {2, 1}) PutMemberThickness(s, upi, i, s.AddendumModification[i]);
}

void ComputeToothThickness(SpurDesign& s, double upi) {
  s.NormalCircularThickness = Divide(upi * (kPi / 2), s.NormalDiametralPitch);
  ComputeModifiedThicknesses(s, upi);
}

bool KeepsGivenThicknesses(const SpurDesign& s) { return s.PitchOption >= 2 && !s.blnUseCoefficients; }

void ComputeNormalThicknesses(SpurDesign& s) {
  for (int i : {2, 1}) s.NormalToothThickness[i] = s.CosHelixAngle * s.ToothThickness[i];
}

void ComputeMajorMinorDiameters(SpurDesign& s, bool gearActive) {
  const auto& D = s.PitchDiameter;
  const auto& Dn = s.NormalPitchDiameter;
  const auto& a = s.Addendum;
  const auto& b = s.Dedendum;
  if (s.Internal == 0) {
    s.MinorDiameter[2] = D[2] - 2 * b[2];
    s.MajorDiameter[2] = D[2] + 2 * a[2];
    s.MinorDiameter[1] = D[1] - 2 * b[1];
    s.MajorDiameter[1] = D[1] + 2 * a[1];
    s.NormalMinorDiameter[2] = Dn[2] - 2 * b[2];
    s.NormalMinorDiameter[1] = Dn[1] - 2 * b[1];
  } else if (s.Internal == 1) {
    // The ring's root circle lies outside its tip circle.
    s.MajorDiameter[2] = D[2] + 2 * b[2];
    s.MinorDiameter[2] = D[2] - 2 * a[2];
    s.MinorDiameter[1] = D[1] - 2 * b[1];
    s.MajorDiameter[1] = D[1] + 2 * a[1];
    s.NormalMinorDiameter[2] = Dn[2] - 2 * a[2];
    s.NormalMinorDiameter[1] = Dn[1] - 2 * b[1];
    if (gearActive) s.InternalMinorDiameter = s.MinorDiameter[2];
  }
}

void ComputeBaseDiameters(SpurDesign& s) {
  const double c = std::cos(s.PressureAngle * k);
  const double cn = std::cos(s.NormalPressureAngle * k);
  s.BaseDiameter[2] = c * s.PitchDiameter[2];
  s.BaseDiameter[1] = c * s.PitchDiameter[1];
  s.NormalBaseDiameter[2] = cn * s.NormalPitchDiameter[2];
  s.NormalBaseDiameter[1] = cn * s.NormalPitchDiameter[1];
}

void ComputeCenterDistance(SpurDesign& s, double upi) {
  const int16_t N1 = s.NumberOfTeeth[1];
  const int16_t N2 = s.NumberOfTeeth[2];
  const int16_t sum = CheckedAdd16(N1, N2);
  if (sum == 0) return;
  const double P = s.DiametralPitch;
  const double meanPitchDiameter = (s.PitchDiameter[2] + s.PitchDiameter[1]) / 2;
  if (s.PitchOption == 0 || s.PitchOption == 1) {
    if (s.ToothThickness[1] == 0) s.ToothThickness[1] = s.ToothThickness[2];
    if (s.Internal == 0) {
      const double thickness = TightThicknessSum(s, upi);
      // Thicknesses that fill the circular pitch to the last digits of a
      // double mesh on the pitch circles: the inverse involute would only
      // give the rounding back as a distance of a few 1e-14.
      if (std::abs(thickness * P - kPi) <= kStandardMeshRounding) {
        s.CenterDistance = Divide(sum, 2 * P) * upi;
        s.CenterDistanceExtension = 0;
      } else {
        const double phiw = WorkingPressureAngle((thickness * P - kPi) / sum + Involute(s.PressureAngle * k));
        s.CenterDistance = Divide(std::cos(s.PressureAngle * k) / std::cos(phiw) * sum, 2 * P) * upi;
        s.CenterDistanceExtension = s.CenterDistance - meanPitchDiameter;
      }
    } else {
      s.CenterDistance = InternalCenterDistance(s, upi);
    }
  } else if (s.Internal == 0) {
    // Non-standard and company pitches take the extension as an input.
    s.CenterDistance = s.CenterDistanceExtension + meanPitchDiameter;
  } else {
    s.CenterDistance = InternalCenterDistance(s, upi);
  }
  s.NormalCenterDistance = std::cos(s.HelixAngle * k) * s.CenterDistance;
}

double OperatingPressureAngleOf(const SpurDesign& s) {
  const auto& D = s.PitchDiameter;
  const auto& Db = s.BaseDiameter;
  const double C = s.CenterDistance;
  // An internal pair meshes at half the difference of its diameters; the sum
  // relation would put the cosine above 1.
  if (s.Internal == 1) {
    if (C == 0) return 0;  // equal tooth counts: the pair does not mesh
    if ((D[2] - D[1]) / 2 == C) return s.PressureAngle;
    return ArcCos((Db[2] - Db[1]) / (2 * C)) / k;
  }
  if ((D[2] + D[1]) / 2 == C) return s.PressureAngle;
  if (C == 0) return 0;
  return ArcCos((Db[1] + Db[2]) / (2 * C)) / k;
}

double SpurSetContactRatio(const SpurDesign& s, int internalBox) {
  const double phi = s.PressureAngle;
  const double phiw = s.OperatingPressureAngle;
  const double C = s.CenterDistance;
  const auto& Db = s.BaseDiameter;
  // Both members' tips as cut: topping takes it off an external tip and
  // widens the tip circle of an internal gear.
  const double Do1 = s.MajorDiameter[1] - 2 * s.ToppingAdjustment[1];
  const double Do2 = s.MajorDiameter[2] - 2 * s.ToppingAdjustment[2];
  const double basePitch = s.CircularPitch * std::cos(phi * k);
  if (internalBox == 1)
    return ContactRatioInternal(phiw, C, Db[1] / 2, Db[2] / 2, (s.MinorDiameter[2] + 2 * s.ToppingAdjustment[2]) / 2,
                                Do1 / 2, basePitch);
  if (s.NumberOfTeeth[2] == kRackTeeth)
    return ContactRatioRack(phi, Db[1] / 2, Do1 / 2, s.Addendum[2], s.CircularPitch, s.PitchDiameter[1] / 2);
  if (internalBox == 0) return ContactRatio(phiw, C, Db[2] / 2, Db[1] / 2, Do2 / 2, Do1 / 2, basePitch);
  return 0;
}

ContactPaths SpurSetContactPaths(const SpurDesign& s, int internalBox) {
  const double phiw = s.OperatingPressureAngle;
  const double C = s.CenterDistance;
  const auto& Db = s.BaseDiameter;
  const double Do1 = s.MajorDiameter[1] - 2 * s.ToppingAdjustment[1];
  const double Do2 = s.MajorDiameter[2] - 2 * s.ToppingAdjustment[2];
  if (internalBox == 1)
    return InternalContactPaths(phiw, C, Db[1] / 2, Db[2] / 2, (s.MinorDiameter[2] + 2 * s.ToppingAdjustment[2]) / 2,
                                Do1 / 2);
  return {ContactPath(phiw, C, Db[1], Do2), ContactPath(phiw, C, Db[2], Do1)};
}

void CalcWormDiametralPitch(DesignRecord& design) {
  WormDesign& w = design.worm;
  if (w.WormGearPitchDiameter == 0) return;
  w.WormDiametralPitch = Divide(w.WormGearNumberOfTeeth, Divide(w.WormGearPitchDiameter, design.units.UnitsPerInch));
  w.WormModularPitch = Divide(kMillimetresPerInch, w.WormDiametralPitch);
}

}  // namespace rovindel
