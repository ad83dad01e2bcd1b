// The geometry of a timing pulley's tooth space and body: the half profiles
// of the trapezoidal and the curvilinear space in the tooth sketch's frame
// (origin on the axis, y out through the middle of the space, x across it),
// and the limits a design must keep for them to be drawn at all. Builder
// and design check use the same functions, so a design the check accepts
// is one the builder draws.
#pragma once

#include <optional>
#include <string>

#include "records/gear_belt_pulley.h"
#include "records/unit_system.h"

namespace rovindel {

struct SpacePoint {
  double x = 0;
  double y = 0;
};

// The +x half of a trapezoidal space: bottom, bottom fillet, flank, tip
// rounding ending on the outside circle.
struct TrapezoidalHalf {
  double Rb = 0;              // groove bottom radius
  double T = 0;               // tangent length of the bottom fillet
  SpacePoint filletCentre;    // (bw/2 - T, Rb + rb)
  SpacePoint filletStart;     // on the bottom
  SpacePoint filletEnd;       // on the flank
  SpacePoint tipCentre;       // (Xc, Yc)
  SpacePoint tipStart;        // on the flank
  SpacePoint tipEnd;          // on the outside circle
};

// The +x half of a curvilinear space: half the groove circle and the tip
// fillet ending on the outside circle.
struct CurvilinearHalf {
  double Ro = 0;    // outside radius
  double R1 = 0;    // groove radius
  double Yg = 0;    // groove centre height
  double X = 0;     // tip fillet radius
  SpacePoint tipEnd;
};

// Each gives the half profile, or the reason the design has none in
// `refusal`: a tip rounding that cannot reach the outside circle, a space
// wider than the circular pitch at the outside circle, a negative tip
// fillet, a groove centre at or below the axis, fillets that overlap.
std::optional<TrapezoidalHalf> TrapezoidalSpace(const GearBeltPulley& g, const UnitSystem& units,
                                                std::string& refusal);
std::optional<CurvilinearHalf> CurvilinearSpace(const GearBeltPulley& g, const UnitSystem& units,
                                                std::string& refusal);

// The smallest radius the tooth space reaches: the groove bottom.
// Nothing when the space cannot be drawn (refusal says why).
std::optional<double> TimingRootRadius(const GearBeltPulley& g, const UnitSystem& units, std::string& refusal);

// The pulley as the body builder takes it: the outside diameter from the
// pitch diameter, and a cast flange's width and shoulder from its
// thickness and the tooth width.
GearBeltPulley AsBuilt(const GearBeltPulley& design);

// The draw flange, bent out of the shoulder's end at w - s with thickness t
// up to the flange radius ro, in the body sketch's frame (x along the axis,
// y out from it): its bend diameter and angle, the axial place of its outer
// corner, where its root line ends and its inner corner.
struct DrawFlangeBend {
  double db = 0;
  double a = 0;  // radians
  double xs = 0;
  double root = 0;
  double innerX = 0;
  double innerY = 0;
};
DrawFlangeBend DrawFlangeBendOf(const GearBeltPulley& g, double w, double s, double t, double ro, double upi);

// The whole design's geometry: the tooth space, a bore below the root
// diameter, and flanges the body can be drawn with. Empty when buildable;
// otherwise the refusal begins with the field it names where it names one
// ("Bore 1.4000in: ...").
std::string TimingPulleyRefusal(const GearBeltPulley& g, double boreDiameter, const UnitSystem& units);

}  // namespace rovindel
