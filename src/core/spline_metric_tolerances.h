// The tolerances of a metric involute spline (ANSI B92.2M-1980 (R1989)):
// total tolerance, index, profile and lead deviations and the effective
// variation allowance. D, E, m and lengths in millimetres; deviations in
// micrometres unless said otherwise. Any class but 4 to 7 gives 0.
#pragma once

namespace rovindel {

double GetToleranceUnitPitchDiameter(double D);
double GetToleranceUnitSpaceWidth(double E);
// T + lambda of a class.
double GetTotalTolerance(double D, double E, int cls);
double GetIndexDeviation(double m, int Z, int cls);
double GetProfileDeviation(double m, int Z, int cls);
double GetLeadDeviation(double length, int cls);

// The deviations of one side of a spline `length` long, and the effective
// variation allowance lambda they give, in millimetres.
struct EffectiveVariation {
  double index, profile, lead, lambda;
};
EffectiveVariation GetEffectiveVariation(double m, int Z, int cls, double length);

// The profile deviation's factor phi = m + 0.0125 m Z, taken as
// thousandths of an inch, in millimetres; the same for every class.
double GetProfileToleranceFactor(double m, int Z);

}  // namespace rovindel
