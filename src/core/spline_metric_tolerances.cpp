#include "core/spline_metric_tolerances.h"

#include <array>
#include <cmath>

#include "core/angle_functions.h"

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

const ClassLine* LineOf(const ClassLines& lines, int cls) {
  return cls >= 4 && cls <= 7 ? &lines[static_cast<size_t>(cls - 4)] : nullptr;
}

// Fundamental deviations d, e and f of ISO 286 (the 45-degree rows) and
// those divided by tan 30 and tan 37.5 degrees, micrometres, by band of the
// pitch diameter in millimetres (at or below). ANSI B92.2M-1980, the
// external minor diameter table.
constexpr std::array<double, 16> kDiameterBands = {3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500, 630, 800, 1000};
using DeviationRow = std::array<double, 16>;
constexpr std::array<std::array<DeviationRow, 3>, 3> kDeviation = {{
    {{{35, 52, 69, 87, 113, 139, 173, 208, 251, 294, 329, 364, 398, 450, 502, 554},
      {24, 35, 43, 55, 69, 87, 104, 125, 147, 173, 191, 217, 234, 251, 277, 294},
      {10, 17, 23, 28, 35, 43, 52, 62, 74, 87, 97, 107, 118, 132, 139, 149}}},
    {{{26, 39, 52, 65, 85, 104, 130, 156, 189, 222, 248, 274, 300, 339, 378, 417},
      {18, 26, 33, 42, 52, 65, 78, 94, 111, 130, 143, 163, 176, 189, 209, 222},
      {8, 13, 17, 21, 26, 33, 39, 47, 56, 65, 73, 81, 89, 99, 104, 112}}},
    {{{20, 30, 40, 50, 65, 80, 100, 120, 145, 170, 190, 210, 230, 260, 290, 320},
      {14, 20, 25, 32, 40, 50, 60, 72, 85, 100, 110, 125, 135, 145, 160, 170},
      {6, 10, 13, 16, 20, 25, 30, 36, 43, 50, 56, 62, 68, 76, 80, 86}}},
}};

struct Deviations {
  double index, profile, lead;
};

Deviations SideDeviations(SplineData& s, double m, int Z, int cls, double length, double U) {
  return {GetIndexDeviation(m, Z, cls), GetProfileDeviation(s, m, Z, cls, U), GetLeadDeviation(length, cls)};
}

double Lambda(const Deviations& d) {
  return 0.6 * std::sqrt(d.index * d.index + d.profile * d.profile + d.lead * d.lead) / 1000;
}

}  // namespace

double GetToleranceUnitPitchDiameter(double D) {
  return D > 500 ? 0.004 * D + 2.1 : 0.45 * std::cbrt(D) + 0.001 * D;
}

double GetToleranceUnitSpaceWidth(double E) { return 0.45 * std::cbrt(E) + 0.001 * E; }

double GetTotalTolerance(double D, double E, int cls) {
  const ClassLine* line = LineOf(kTotalTolerance, cls);
  return line ? line->a * GetToleranceUnitPitchDiameter(D) + line->b * GetToleranceUnitSpaceWidth(E) : 0;
}

double GetIndexDeviation(double m, int Z, int cls) {
  const ClassLine* line = LineOf(kIndexDeviation, cls);
  const double L = Z * m * kPi / 2;
  return line ? line->a * std::sqrt(L) + line->b : 0;
}

double GetProfileDeviation(SplineData& s, double m, int Z, int cls, double unitsPerInch) {
  const double phi = m + 0.0125 * m * Z;
  s.SplineProfileToleranceFactor = phi * 0.001 * unitsPerInch;
  const ClassLine* line = LineOf(kProfileDeviation, cls);
  return line ? line->a * phi + line->b : 0;
}

double GetLeadDeviation(double length, int cls) {
  const ClassLine* line = LineOf(kLeadDeviation, cls);
  return line ? line->a * std::sqrt(length) + line->b : 0;
}

double GetEffectiveVariationInt(SplineData& s, double m, int Z, int cls, double unitsPerInch) {
  const Deviations d = SideDeviations(s, m, Z, cls, s.SplineLengthInt, unitsPerInch);
  s.SplineTotalIndexVariationMetric = d.index / 1000;
  s.SplineTotalProfileVariation = d.profile / 1000;
  s.SplineLeadVariationIntMetric = d.lead / 1000;
  return Lambda(d);
}

double GetEffectiveVariationExt(SplineData& s, double m, int Z, int cls, double unitsPerInch) {
  const Deviations d = SideDeviations(s, m, Z, cls, s.SplineLengthExt, unitsPerInch);
  s.SplineTotalIndexVariationMetric = d.index / 1000;
  s.SplineTotalProfileVariation = d.profile / 1000;
  s.SplineLeadVariationExtMetric = d.lead / 1000;
  return Lambda(d);
}

double GetMetricDeviationByAngle(double D, int cls, double alpha) {
  if (cls < 4 || cls > 6) return 0;
  const size_t column = alpha <= 30.0001 ? 0 : alpha <= 37.5001 ? 1 : 2;
  const size_t row = static_cast<size_t>(cls - 4);
  for (size_t band = 0; band < kDiameterBands.size(); ++band)
    if (D <= kDiameterBands[band]) return kDeviation[column][row][band] / 1000;
  return 0;
}

}  // namespace rovindel
