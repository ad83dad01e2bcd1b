// The tolerances of a metric involute spline (ANSI B92.2M-1980 (R1989)):
// total tolerance, index, profile and lead deviations, the effective
// variation allowance and the fundamental deviation of the external minor
// diameter. D, E, m and lengths in millimetres; deviations in micrometres
// unless said otherwise. Any class but 4 to 7 gives 0.
#pragma once

#include "records/spline_data.h"

namespace rovindel {

double GetToleranceUnitPitchDiameter(double D);
double GetToleranceUnitSpaceWidth(double E);
// T + lambda of a class.
double GetTotalTolerance(double D, double E, int cls);
double GetIndexDeviation(double m, int Z, int cls);
// Also sets SplineProfileToleranceFactor, for every class.
double GetProfileDeviation(SplineData& s, double m, int Z, int cls, double unitsPerInch);
double GetLeadDeviation(double length, int cls);
// Lambda in millimetres, from the internal (external) length; stores the
// index, profile and lead deviations of that side in millimetres.
double GetEffectiveVariationInt(SplineData& s, double m, int Z, int cls, double unitsPerInch);
double GetEffectiveVariationExt(SplineData& s, double m, int Z, int cls, double unitsPerInch);
// The fundamental deviation divided by tan alpha, millimetres.
double GetMetricDeviationByAngle(double D, int cls, double alpha);

}  // namespace rovindel
