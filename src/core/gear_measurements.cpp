#include "core/gear_measurements.h"

#include <array>
#include <cmath>
#include <span>

#include "core/angle_functions.h"

namespace rovindel {

namespace {

double Radians(double degrees) { return degrees * kRadiansPerDegree; }

// The base-helix angle of a helix angle at the transverse pressure angle,
// both in degrees; the ball touches the flanks in the normal plane of the
// base helix.
double BaseHelixCosine(double pressureAngle, double helixAngle) {
  return std::cos(std::atan(std::tan(Radians(helixAngle)) * std::cos(Radians(pressureAngle))));
}

// An odd tooth count puts the second pin half a pitch off the diameter.
double OddCountFactor(int16_t teeth) { return teeth % 2 != 0 ? std::cos(Radians(90.0 / teeth)) : 1.0; }

// Gaging tables: the upper tooth count of k = 2, 3, ... for each class of
// pressure angle (the classical tables of teeth to gage over).
constexpr std::array<int, 25> kUpTo15{18,  37,  50,  62,  75,  87,  100, 110, 119, 131, 143, 155, 167,
                                      179, 191, 203, 215, 227, 239, 251, 263, 275, 287, 299, 300};
constexpr std::array<int, 8> kUpTo17{21, 32, 42, 53, 64, 74, 85, 96};
constexpr std::array<int, 33> kUpTo20{18,  27,  36,  45,  54,  63,  72,  81,  89,  98,  107,
                                      116, 125, 134, 143, 151, 161, 170, 179, 188, 197, 206,
                                      215, 224, 233, 242, 251, 260, 269, 278, 287, 296, 300};
constexpr std::array<int, 8> kUpTo22_5{16, 24, 32, 40, 48, 56, 64, 72};
constexpr std::array<int, 8> kUpTo25{14, 21, 29, 36, 43, 51, 58, 65};

int16_t CountFromTable(std::span<const int> upperCounts, int teeth) {
  if (teeth < 12) return 0;
  for (std::size_t i = 0; i < upperCounts.size(); ++i)
    if (upperCounts[i] >= teeth) return static_cast<int16_t>(i + 2);
  return 0;
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

double SpurMeasurementOverPins(double pressureAngle, int16_t teeth, double pitchDiameter, double pinDiameter,
                               double toothThickness, bool external) {
  if (pressureAngle == 0 || teeth == 0 || pitchDiameter == 0) return 0;
  const double t = RoundHalfEven(toothThickness, 5);
  const double phi = Radians(pressureAngle);
  const double D = pitchDiameter, d = pinDiameter, N = teeth;
  const double J = external ? d / (D * std::cos(phi)) + t / D + Involute(phi) - kPi / N
                            : Involute(phi) - t / D - d / (D * std::cos(phi)) + kPi / N;
  const double K = D * std::cos(phi) / std::cos(InvInvolute(J)) * OddCountFactor(teeth);
  return external ? K + d : K - d;
}

double HelicalMeasurementOverBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                   double ballDiameter, double toothThickness) {
  if (pressureAngle == 0 || teeth == 0 || pitchDiameter == 0) return 0;
  const double t = RoundHalfEven(toothThickness, 5);
  const double phi = Radians(pressureAngle);
  const double Db = pitchDiameter * std::cos(phi);
  const double J = ballDiameter / BaseHelixCosine(pressureAngle, helixAngle) / Db + t / pitchDiameter +
                   Involute(phi) - kPi / teeth;
  return Db / std::cos(InvInvolute(J)) * OddCountFactor(teeth) + ballDiameter;
}

double HelicalMeasurementBetweenBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                      double ballDiameter, double spaceWidth) {
  if (pressureAngle == 0 || teeth == 0 || pitchDiameter == 0) return 0;
  const double phi = Radians(pressureAngle);
  const double Db = pitchDiameter * std::cos(phi);
  const double J =
      Involute(phi) + spaceWidth / pitchDiameter - ballDiameter / BaseHelixCosine(pressureAngle, helixAngle) / Db;
  return Db / std::cos(InvInvolute(J)) * OddCountFactor(teeth) - ballDiameter;
}

int16_t SpanTeeth(double pressureAngle, int teeth, int16_t current) {
  if (pressureAngle <= 15) return CountFromTable(kUpTo15, teeth);
  if (pressureAngle <= 17) return CountFromTable(kUpTo17, teeth);
  if (pressureAngle <= 20) return CountFromTable(kUpTo20, teeth);
  if (pressureAngle <= 22.5) return CountFromTable(kUpTo22_5, teeth);
  if (pressureAngle <= 25) return CountFromTable(kUpTo25, teeth);
  return current;
}

double SpanMeasurement(double pitchDiameter, double pressureAngle, int teeth, double toothThickness, int k,
                       double helixAngle) {
  if (k < 2 || teeth == 0) return 0;
  const double alpha = Radians(pressureAngle);
  // The involute term belongs to the transverse plane: z inv(alpha_t) times
  // the normal module (the normal pitch diameter over the count).
  const double transverse = std::atan(std::tan(alpha) / std::cos(Radians(helixAngle)));
  return std::cos(alpha) * (toothThickness + (k - 1) * kPi * pitchDiameter / teeth + pitchDiameter * Involute(transverse));
}

std::optional<double> ThicknessFromMeasurement(const std::function<double(double)>& measurementAt, double M,
                                               bool overPins, double limit) {
  const auto crosses = [&](double t) {
    const double W = measurementAt(t);
    return overPins ? W > M : W < M;
  };
  double step = 1.0;
  double start = 0.001;
  double end = limit;
  std::optional<double> result;
  while (step >= 1e-7) {
    std::optional<double> found;
    for (double t = start; t <= end; t += step)
      if (crosses(t)) {
        found = t;
        break;
      }
    // A first pass without a crossing means no thickness up to the limit
    // reaches the measurement; the finer passes would only rescan the range.
    if (!found && !result) return std::nullopt;
    if (found) result = found;
    // The crossing lies within one step below the point found, so the next
    // pass need not look beyond it.
    start = *result - step;
    end = std::min(limit, *result + step);
    step /= 10;
  }
  return result;
}

double HelicalThicknessFromBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                 double ballDiameter, double M) {
  const double phi = Radians(pressureAngle);
  const double Db = pitchDiameter * std::cos(phi);
  const double K = (M - ballDiameter) / OddCountFactor(teeth);
  const double phic = ArcCos(Db / K);
  return (kPi / teeth + Involute(phic) - Involute(phi) - ballDiameter / BaseHelixCosine(pressureAngle, helixAngle) / Db) *
         pitchDiameter;
}

double HelicalSpaceWidthFromBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                  double ballDiameter, double M) {
  const double phi = Radians(pressureAngle);
  const double Db = pitchDiameter * std::cos(phi);
  const double K = (M + ballDiameter) / OddCountFactor(teeth);
  const double phic = ArcCos(Db / K);
  return (ballDiameter / BaseHelixCosine(pressureAngle, helixAngle) / Db + Involute(phic) - Involute(phi)) *
         pitchDiameter;
}

}  // namespace rovindel
