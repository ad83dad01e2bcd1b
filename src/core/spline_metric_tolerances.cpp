/*
 * Tolerances come from straight lines a x + b whose factors are picked by class. The total
 * tolerance weighs two size units, one of the pitch diameter and one of the space width. Index,
 * profile and lead deviations each take their own line, and GetEffectiveVariation joins them into
 * lambda.
 */
#include "core/spline_metric_tolerances.h"

#include <array>
#include <cmath>

#include "core/angle_functions.h"
#include "core/units.h"

namespace rovindel {

namespace {

// Per class 4 to 7: the factors of a formula a x + b.
struct ClassLine {
  double a, b;
};
using ClassLines = std::array<ClassLine, 4>;

// ANSI B92.2M-1980, the tolerance formulas of classes 4 to 7.
constexpr ClassLines kTotalTolerance = {{{10, 40}, {16, 64}, {25, 100}, {40, 160}}};  // i*, i** factors
constexpr ClassLines kIndexDeviation = {{{2.5, 6.3}, {3.55, 9}, {5, 12.5}, {7.1, 18}}};
constexpr ClassLines kProfileDeviation = {{{1.6, 10}, {2.5, 16}, {4, 25}, {6.3, 40}}};
constexpr ClassLines kLeadDeviation = {{{0.8, 4}, {1, 5}, {1.25, 6.3}, {2, 10}}};

// Null outside 4 to 7 keeps class 0 from indexing before the array; callers turn it into 0.
const ClassLine* LineOf(const ClassLines& lines, int cls) {
  return cls >= 4 && cls <= 7 ? &lines[static_cast<size_t>(cls - 4)] : nullptr;
}

}  // namespace

// The two branches nearly meet: at 500 the cube root gives about 4.07, just above it the line
// gives 4.10.
double GetToleranceUnitPitchDiameter(double D) {
  return D > 500 ? 0.004 * D + 2.1 : 0.45 * std::cbrt(D) + 0.001 * D;
}

double GetToleranceUnitSpaceWidth(double E) { return 0.45 * std::cbrt(E) + 0.001 * E; }

// Class 5 with D = 64 and E = 8: 16 x 1.864 + 64 x 0.908 = 87.9 micrometres.
double GetTotalTolerance(double D, double E, int cls) {
  const ClassLine* line = LineOf(kTotalTolerance, cls);
  return line ? line->a * GetToleranceUnitPitchDiameter(D) + line->b * GetToleranceUnitSpaceWidth(E) : 0;
}

double GetIndexDeviation(double m, int Z, int cls) {
  const ClassLine* line = LineOf(kIndexDeviation, cls);
  // Z m is the pitch diameter, so L is half the pitch circumference.
  const double L = Z * m * kPi / 2;
  return line ? line->a * std::sqrt(L) + line->b : 0;
}

double GetProfileDeviation(double m, int Z, int cls) {
  const ClassLine* line = LineOf(kProfileDeviation, cls);
  return line ? line->a * (m + 0.0125 * m * Z) + line->b : 0;
}

double GetLeadDeviation(double length, int cls) {
  const ClassLine* line = LineOf(kLeadDeviation, cls);
  return line ? line->a * std::sqrt(length) + line->b : 0;
}

EffectiveVariation GetEffectiveVariation(double m, int Z, int cls, double length) {
  const double index = GetIndexDeviation(m, Z, cls), profile = GetProfileDeviation(m, Z, cls),
               lead = GetLeadDeviation(length, cls);
  // The root of the squares is taken in micrometres, before each result is divided into
  // millimetres.
  return {index / 1000, profile / 1000, lead / 1000,
          0.6 * std::sqrt(index * index + profile * profile + lead * lead) / 1000};
}

double GetProfileToleranceFactor(double m, int Z) { return (m + 0.0125 * m * Z) * 0.001 * kMillimetresPerInch; }

}  // namespace rovindel
