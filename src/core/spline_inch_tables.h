// The tables of the inch involute spline standard (ANSI B92.1-1996): class
// tolerances, diameter tolerances, small-tooth thresholds, fillet radii and
// the lead, profile and index variations. P is the diametral pitch in teeth
// per inch, N the number of teeth, U the units per inch of the result;
// results are inches times U unless said otherwise.
#pragma once

#include <cstdint>

namespace rovindel {

// The tolerance-class factor: class 4 0.71, 5 1, 6 1.4, 7 2, any other 0.
double SplineClassFactor(int cls);

// Effective variation allowance (lambda) and machining tolerance (m) of a
// class.
double GetSplineToleranceA(int cls, double P, int N, double U);
double GetSplineToleranceB(int cls, double P, int N, double U);

// Allowance of the flat root major diameter fit, in inches (not times U).
double GetMajorFitAllowance(double P, int N);

// Tolerance of the external major and of the internal minor diameter by
// pressure angle (degrees, exact standard angles) and fit (0 fillet root side
// fit, 1 flat root side fit, 2 flat root major diameter fit); D in inches.
double GetExternalDiameterTolerance(double alpha, int fit, double P, double D, double U);
double GetInternalDiameterTolerance(double alpha, int fit, double P, double U);
// Tolerance of the internal major diameter, D in inches.
double GetInternalMajorDiameterTolerance(double P, double D, double U);

// True when N is at or below the standard's threshold for few teeth.
bool IsSmallToothCount(double alpha, int fit, double P, int N);

double GetChamferHeightMax(double P, double U);
double GetChamferHeightMin(double P, double U);
double GetCornerClearanceMin(double P, double U);
double GetCornerClearanceMax(double P, double U);

double GetMinFilletRadiusExternal(double P, int N, double U);
double GetMinFilletRadiusInternal(double P, int N, double U);

// Lead variation of a spline length given in the unit of U.
double GetLeadVariation(double length, int cls, double U);

struct ProfileVariation {
  double positive = 0;
  double negative = 0;
};
ProfileVariation GetProfileVariation(double P, double U);

double GetTotalIndexVariation(int N, double P, double U);

}  // namespace rovindel
