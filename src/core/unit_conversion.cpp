#include "core/unit_conversion.h"

#include <array>
#include <cmath>

#include "core/spline_model.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

class Rescaler {
 public:
  explicit Rescaler(double factor) : factor_(factor) {}

  void operator()(double& value) const {
    const double scaled = value * factor_;
    // A spline value the calculation left undefined stays undefined.
    if (std::isfinite(value) && !std::isfinite(scaled)) throw RuntimeError(err::Overflow, "Overflow");
    value = scaled;
  }
  void operator()(float& value) const {
    double wide = value;
    (*this)(wide);
    value = static_cast<float>(wide);
  }
  // Pairs and sides are indexed 1 and 2; element 0 is unused.
  void operator()(std::array<double, 3>& pair) const {
    (*this)(pair[1]);
    (*this)(pair[2]);
  }

 private:
  double factor_;
};

void RescaleSpur(SpurDesign& s, const Rescaler& r) {
  for (auto* pair : {&s.Addendum, &s.Dedendum, &s.FilletRadius, &s.Backlash, &s.AddendumModification,
                     &s.PitchDiameter, &s.BaseDiameter, &s.ToothThickness, &s.NormalToothThickness, &s.FaceWidth,
                     &s.ToppingAdjustment})
    r(*pair);
  r(s.StandardAddendum);
  r(s.StandardDedendum);
  r(s.InternalOD);
  r(s.CircularPitch);
}

void RescaleBevel(BevelDesign& b, const Rescaler& r) {
  for (auto* pair : {&b.BevelAddendum, &b.BevelDedendum, &b.BevelAddendumCircle, &b.BevelDedendumCircle,
                     &b.PitchApexToCrown, &b.PitchApextoBack, &b.CrowntoBack, &b.BevelWholeDepth, &b.BevelFillet,
                     &b.BevelBacklash, &b.BevelToothThickness, &b.BevelFaceWidth, &b.BevelAddendumModification,
                     &b.MountingDistance, &b.BevelOutsideDiameter})
    r(*pair);
  for (double* scalar : {&b.Web, &b.BevelGearCircularThickness, &b.BevelClearance, &b.BevelCircularPitch})
    r(*scalar);
}

void RescaleWorm(WormDesign& w, const Rescaler& r) {
  for (double* value : {&w.WormGearPitchDiameter, &w.WormGearOD, &w.WormGearFaceWidth, &w.WormAddendum,
                        &w.WormDedendum, &w.WormCenterDistance, &w.WormFilletRadius, &w.WormPitchDiameter,
                        &w.WormLength, &w.WormOD, &w.WormLead, &w.WormGearLead, &w.WormCircularPitch})
    r(*value);
}

// Every length of the pulley: the catalogues load most of them again, but a
// typed width or flange stays as the designer gave it.
void RescaleGearBelt(GearBeltPulley& g, const Rescaler& r) {
  for (double* value : {&g.GearBeltPitchDiameter, &g.GearBeltPitchLineOffset, &g.GearBeltOutsideDiameter,
                        &g.GearBeltFlangeThickness, &g.GearBeltFlangeOD, &g.GearBeltFlangeID, &g.GearBeltPulleyWidth,
                        &g.GearBeltShoulderWidth, &g.GearBeltToothWidth, &g.GearBeltPitch, &g.GearBeltHubAllowance})
    r(*value);
  for (float* value : {&g.GearBeltGrooveBottomWidth, &g.GearBeltGrooveDepth, &g.GearBeltBottomRadius,
                       &g.GearBeltTipRadius})
    r(*value);
}

// With its limits: a spline of no class keeps those the designer typed.
void RescaleSpline(SplineData& s, const Rescaler& r) {
  for (double* value :
       {&s.SplineOD, &s.SplineLengthInt, &s.SplineLengthExt, &s.SplineModelSpaceWidth, &s.SplineModelToothThickness})
    r(*value);
  for (double SplineData::*limit : kSplineLimitFields) r(s.*limit);
}

void RescaleMounting(DesignRecord& d, const Rescaler& r) {
  CurrentMounting& m = d.mounting;
  r(m.BoreDiameter);
  // Both sides: the side the page does not show is still a length of the design.
  for (auto* sides : {&m.HubDiameter, &m.HubProjection, &m.HubFillet}) r(*sides);

  MountingSlots& s = d.mountingSlots;
  for (double* bore : {&s.SpurPinionBore, &s.SpurGearBore, &s.BevelPinionBore, &s.BevelGearBore, &s.SprocketBore,
                       &s.GearBeltBore, &s.BeltPulleyBore, &s.WormGearBore, &s.WormBore, &s.SplineBore})
    r(*bore);
  for (auto* sides :
       {&s.SpurPinionHubDiameter, &s.SpurPinionHubProjection, &s.SpurPinionHubFillet, &s.SpurGearHubDiameter,
        &s.SpurGearHubProjection, &s.SpurGearHubFillet, &m.BevelPinionHubDiameter, &m.BevelPinionHubProjection,
        &m.BevelPinionHubFillet, &m.BevelGearHubDiameter, &m.BevelGearHubProjection, &m.BevelGearHubFillet,
        &s.SprocketHubDiameter, &s.SprocketHubProjection, &s.SprocketHubFillet, &s.GearBeltHubDiameter,
        &s.GearBeltHubProjection, &s.GearBeltHubFillet, &s.BeltPulleyHubDiameter, &s.BeltPulleyHubProjection,
        &s.BeltPulleyHubFillet, &s.WormGearHubDiameter, &s.WormGearHubProjection, &s.WormGearHubFillet,
        &s.SplineHubDiameter, &s.SplineHubProjection})
    r(*sides);
}

}  // namespace

double UnitConversionFactor(const UnitSystem& from, const UnitSystem& to) {
  return to.UnitsPerMeter / from.UnitsPerMeter;
}

void RescaleDesignLengths(DesignRecord& design, double factor) {
  const Rescaler r(factor);
  RescaleSpur(design.spur, r);
  RescaleBevel(design.bevel, r);
  RescaleWorm(design.worm, r);
  r(design.vBelt.PulleyOD);
  r(design.vBelt.PulleyPitchDiameter);
  r(design.vBelt.VBeltPulleyWidth);
  RescaleGearBelt(design.gearBelt, r);
  RescaleSpline(design.spline, r);
  RescaleMounting(design, r);
}

}  // namespace rovindel
