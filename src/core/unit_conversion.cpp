#include "core/unit_conversion.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "core/units.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

class Rescaler {
 public:
  Rescaler(const UnitSystem& from, const UnitSystem& to) : from_(from), to_(to) {}

  void operator()(double& value) const {
    const double scaled = ConvertLength(value, from_, to_);
    // A spline value the calculation left undefined stays undefined.
    if (std::isfinite(value) && !std::isfinite(scaled)) throw RuntimeError(err::Overflow, "Overflow");
    value = scaled;
  }
  void operator()(float& value) const {
    double wide = value;
    (*this)(wide);
    value = static_cast<float>(wide);
  }
  // Every element: a pair's element 0 is unused or, where a record says so,
  // a length of its own (the internal gear's form diameter).
  template <typename T, size_t N>
  void operator()(std::array<T, N>& values) const {
    for (T& value : values) (*this)(value);
  }
  // The given columns of every row of a point table.
  template <size_t Rows, size_t Columns>
  void operator()(std::array<std::array<double, Columns>, Rows>& table, std::initializer_list<size_t> columns) const {
    for (auto& row : table)
      for (size_t column : columns) (*this)(row.at(column));
  }
  template <typename... T>
  void Each(T&... values) const {
    ((*this)(values), ...);
  }

 private:
  const UnitSystem& from_;
  const UnitSystem& to_;
};

void RescaleSpur(SpurDesign& s, const Rescaler& r) {
  r.Each(s.FaceWidth, s.PitchDiameter, s.NormalPitchDiameter, s.OperatingPitchRadius, s.CircularPitch,
         s.NormalCircularPitch, s.MajorDiameter, s.ToppingAdjustment, s.InternalOD, s.MinorDiameter,
         s.SpurFormDiameter, s.NormalMinorDiameter, s.Addendum, s.Dedendum, s.AddendumModification, s.BaseDiameter,
         s.NormalBaseDiameter, s.WholeDepth, s.FilletRadius, s.Backlash, s.ToothThickness, s.NormalToothThickness,
         s.InternalMinorDiameter, s.InternalMajorDiameter, s.NormalCircularThickness, s.PinDiameter,
         s.GearMeasurementOverPins, s.GearMeasurementBetweenPins, s.PinionMeasurementOverPins,
         s.GearMeasurementBetweenTeeth, s.PinionMeasurementBetweenTeeth, s.StandardDedendum, s.StandardAddendum,
         s.CenterDistance, s.NormalCenterDistance, s.CenterDistanceExtension, s.BacklashCenterDistance,
         s.ApproachLength, s.RecessLength);
}

void RescaleBevel(BevelDesign& b, BevelBlank& blank, const Rescaler& r) {
  r.Each(b.BevelPitchDiameter, b.BevelOutsideDiameter, b.BevelStandardAddendum, b.BevelStandardDedendum,
         b.BevelAddendum, b.BevelDedendum, b.BevelAddendumCircle, b.BevelDedendumCircle, b.PitchApexToCrown,
         b.PitchApextoBack, b.CrowntoBack, b.ConeDistance, b.Web, b.BevelAddendumModification, b.BevelWholeDepth,
         b.BevelWorkingDepth, b.BevelCircularPitch, b.BevelFillet, b.BevelBacklash, b.BevelClearance,
         b.BevelToothThickness, b.BevelBodyWidth, b.BevelFaceWidth, b.BevelBaseDiameter,
         b.BevelGearCircularThickness, b.MountingDistance, b.MinHubDist, b.MaxHubDist);
  r.Each(blank.BevelMountingDistance, blank.BevelApexDistance, blank.BevelHubSurface, blank.BevelBackCone,
         blank.BackConePitchDiameter, blank.BackConeBaseDiameter, blank.BackConeRootDiameter,
         blank.ToothPlaneDistance);
}

void RescaleWorm(WormDesign& w, const Rescaler& r) {
  r.Each(w.WormPitchDiameter, w.WormGearPitchDiameter, w.WormCenterDistance, w.WormGearFaceWidth, w.WormAddendum,
         w.WormDedendum, w.WormFilletRadius, w.WormOD, w.WormGearOD, w.WormGearLead, w.WormLead, w.WormLength,
         w.WormCircularPitch);
}

// The point tables are made again before every use, but until then they
// stay the design's own points.
void RescaleToothPoints(ToothGeometryArrays& a, const Rescaler& r) {
  r(a.InvolutePoints, {1});  // the roll length; column 2 is an angle
  r(a.ToothPoints, {1, 2});
  r(a.FilletPoints, {1, 2, 3, 4});
}

// A typed special chain is kept as typed; a catalogue chain is loaded again,
// but only while its page is shown.
void RescaleChain(ChainData& c, const Rescaler& r) {
  r.Each(c.ChainPitch, c.RollerDiameter, c.SprocketToothWidth, c.TransversePitch, c.SprocketHubClearance,
         c.SprocketChamferDepth, c.SprocketChamferWidth, c.ChainPlateDepth, c.ToothFormRollerDiameter,
         c.SeatingCurveRadius, c.WorkingCurveOffsetX, c.WorkingCurveOffsetY, c.WorkingCurveRadius,
         c.ToppingCurveOffsetX, c.ToppingCurveOffsetY, c.ToppingCurveRadius, c.ToothFormH, c.ToothFormS,
         c.ToothFormPitchDiameter, c.DinSeatingRadius, c.DinFlankRadius, c.ShroudFilletRadius,
         c.SprocketOutsideDiameter, c.SprocketMaxHubDiameter, c.SprocketTotalWidth, c.SprocketPitchDiameter,
         c.SprocketRootDiameter);
}

// The catalogues load most of the pulleys' lengths again, but a typed width
// or flange stays as the designer gave it, and a belt or section already
// loaded is not loaded again.
void RescaleGearBelt(GearBeltPulley& g, const Rescaler& r) {
  r.Each(g.GearBeltPitchDiameter, g.GearBeltPitchLineOffset, g.GearBeltOutsideDiameter, g.GearBeltFlangeThickness,
         g.GearBeltFlangeOD, g.GearBeltFlangeID, g.GearBeltPulleyWidth, g.GearBeltShoulderWidth, g.GearBeltToothWidth,
         g.GearBeltGrooveBottomWidth, g.GearBeltGrooveDepth, g.GearBeltBottomRadius, g.GearBeltTipRadius,
         g.GearBeltPitch, g.GearBeltHubAllowance);
}

void RescaleVBelt(VBeltPulley& v, const Rescaler& r) {
  VBeltGroove& g = v.groove;
  r.Each(g.VBeltPitchLineOffset, g.GrooveTopWidth, g.GrooveDepth, g.GrooveSpacing, g.GrooveEdgeDistance,
         g.GrooveBottomWidth, v.PulleyOD, v.PulleyPitchDiameter, v.VBeltPulleyWidth);
}

// With its limits: a spline of no class keeps those the designer typed.
void RescaleSpline(SplineData& s, const Rescaler& r) {
  r.Each(s.SplinePitchDiameter, s.SplineBaseDiameter, s.SplineBasicSpaceWidth, s.SplineModelSpaceWidth,
         s.SplineModelToothThickness, s.SplineFormDiameterInt, s.SplineFormDiameterExt, s.SplineCircularPitch,
         s.SplineFormClearance, s.SplineToothClearance, s.SplineMaxActualClearance, s.SplineMinActualClearance,
         s.SplineOD, s.SplineLengthInt, s.SplineLengthExt, s.SplinePinDiameterInt, s.SplinePinDiameterExt,
         s.SplineBasicSpaceWidthMetric, s.SplineEffectiveClearance, s.SplineMaxEffectiveClearance,
         s.SplineMinEffectiveClearance, s.SplineMinorDiaIntMin, s.SplineMinorDiaIntMax, s.SplineMajorDiaIntMax,
         s.SplineMajorDiaIntMin, s.SplineMajorDiaExtMin, s.SplineMajorDiaExtMax, s.SplineMinorDiaExtMin,
         s.SplineMinorDiaExtMax, s.SplineToothThicknessActMax, s.SplineToothThicknessActMin,
         s.SplineToothThicknessEffMax, s.SplineToothThicknessEffMin, s.SplineTotalTolerance,
         s.SplineSpaceWidthActMax, s.SplineSpaceWidthActMin, s.SplineSpaceWidthEffMin, s.SplineSpaceWidthEffMax,
         s.SplineEffVariationInt, s.SplineEffVariationExt, s.SplineTotalIndexVariationMetric,
         s.SplineTotalIndexVariationExt, s.SplineTotalIndexVariationInt, s.SplineTotalProfileVariation,
         s.SplineProfileVariationPos, s.SplineProfileVariationNeg, s.SplineLeadVariationIntMetric,
         s.SplineLeadVariationExtMetric, s.SplineLeadVariationInt, s.SplineLeadVariationExt,
         s.SplineProfileToleranceFactor, s.SplineMachiningToleranceInt, s.SplineMachiningToleranceExt,
         s.SplineOverPinsMin, s.SplineOverPinsMax, s.SplineBetweenPinsMax, s.SplineBetweenPinsMin,
         s.SplineFilletRadius);
}

// The key's sizes stay in inches whatever the unit; the set screw's follow it.
void RescaleMounting(CurrentMounting& m, MountingSlots& s, BushingData& b, const Rescaler& r) {
  r.Each(m.KeyseatDepth, m.SetScrewDiameter, m.SetScrewTapDrill, m.BoreDiameter, m.HubDiameter, m.HubProjection,
         m.HubFillet, m.BevelGearHubDiameter, m.BevelPinionHubDiameter, m.BevelGearHubProjection,
         m.BevelPinionHubProjection, m.BevelGearHubFillet, m.BevelPinionHubFillet);
  for (MountingSlot* slot : {&s.SpurPinion, &s.SpurGear, &s.BevelPinion, &s.BevelGear, &s.Sprocket, &s.GearBelt,
                              &s.BeltPulley, &s.WormGear, &s.Worm, &s.Spline})
    r.Each(slot->bore, slot->hubDiameter, slot->hubProjection, slot->hubFillet);
  r.Each(b.BushingBoreDiameter, b.BushingKeywayLength, b.BushingKeywayWidth, b.BushingThreadDepth,
         b.BushingHoleCircle, b.BushingScrewDiameter, b.BushingTapDrill, b.BushingHubDiameter,
         b.BushingRemovalHoleDiameter, b.BushingRemovalHoleDepth, b.BushingBoreDepth);
}

void RescalePins(PinCalculator& pins, const Rescaler& r) {
  for (PinCalculatorLength* length : {&pins.PinDiameter[0], &pins.PinDiameter[1], &pins.Measurement[0],
                                      &pins.Measurement[1], &pins.Measurement[2], &pins.Measurement[3]})
    r(length->value);
}

}  // namespace

void RescaleDesignLengths(DesignRecord& design, const UnitSystem& from, const UnitSystem& to) {
  const Rescaler r(from, to);
  RescaleSpur(design.spur, r);
  RescaleBevel(design.bevel, design.bevelBlank, r);
  RescaleWorm(design.worm, r);
  RescaleToothPoints(design.arrays, r);
  RescaleChain(design.chain, r);
  RescaleGearBelt(design.gearBelt, r);
  RescaleVBelt(design.vBelt, r);
  RescaleSpline(design.spline, r);
  RescaleMounting(design.mounting, design.mountingSlots, design.bushing, r);
  RescalePins(design.pins, r);
}

}  // namespace rovindel
