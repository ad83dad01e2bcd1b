/*
 * Evaluates gear inspection tolerances from fitted formulas. Each tolerance function first checks
 * quality, pitch and, except for tooth thickness, tooth count, and returns 0 when a check fails.
 * Most formulas yield ten-thousandths of an inch, which Stated steps through RoundTolerance before
 * InUnit converts and rounds them for the reports. Tooth thickness is computed directly in inches
 * and goes to InUnit without that stepping.
 */
#include "core/agma_tolerance.h"

#include <cmath>
#include <string>

#include "core/angle_functions.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

// The value exactly as the mask shows it.
double AsShown(double value, std::string_view mask) { return std::stod(FormatNumber(value, mask)); }

bool Between(double value, double low, double high) { return value >= low && value <= high; }

// Every formula holds from 6 teeth up to a limit that grows with the pitch
// and stops at 1200; the limit is compared in single precision.
bool TeethInRange(float N, double P, double teethPerPitch) {
  // With 400 teeth per pitch, P = 2 allows 800 teeth and P = 3 or more allows 1200.
  const float limit = teethPerPitch * P >= 1200 ? 1200.0f : static_cast<float>(teethPerPitch * P);
  return N >= 6 && N <= limit;
}

// Rounded inches to the current unit, as the reports show them.
double InUnit(const UnitSystem& units, double inches, bool fiveDecimals) {
  // Millimetres get three decimals even when fiveDecimals is set.
  const char* mask = units.strUnit == "mm" ? "##0.000" : fiveDecimals ? "##0.00000" : "##0.0000";
  return AsShown(inches * units.UnitsPerInch, mask);
}

// Stepping comes before conversion, because the steps are defined in inches: a raw 34.4 becomes
// 0.0035 in, then 0.089 mm.
double Stated(const UnitSystem& units, double T, bool fiveDecimals = false) {
  return InUnit(units, RoundTolerance(T), fiveDecimals);
}

// Quality 8 is the reference with factor 1; each higher number divides the tolerance by base, so Q
// = 10 with base 1.4 gives about 0.51.
double QualityFactor(double base, int16_t Q) { return std::pow(base, 8 - Q); }

// Total index and total composite share their range.
bool IndexRange(int16_t Q, float N, double P) {
  if (!TeethInRange(N, P, 200)) return false;
  if (Q == 5) return Between(P, 12, 120);
  if (Q >= 6 && Q <= 14) return Between(P, 0.5, 120);
  if (Q == 15) return Between(P, 20, 120);
  return false;
}

}  // namespace

double RoundTolerance(double T) {
  if (T <= 0) return 0.0;
  if (T <= 0.4) return 0.00004;
  // The added 0.02 is a fifth of this band's step, so 3.44 is stated as 0.00035 instead of
  // 0.00034. The next band does the same with 0.2.
  if (T <= 10) return AsShown((T + 0.02) / 10000, "0.00000");
  if (T <= 100) return AsShown((T + 0.2) / 10000, "0.0000");
  // Above 100 the step is ten: 143 becomes 14.5001, then 15, and is stated as 0.0150. The extra
  // 0.001 keeps it off the exact tie, which nearbyint would by default round to the even 14.
  return AsShown(10 * std::nearbyint((T + 2.001) / 10) / 10000, "0.0000");
}

double MaxRunoutTolerance(const UnitSystem& units, int16_t Q, float N, double P) {
  if (Q < 3 || Q > 15 || !TeethInRange(N, P, 400)) return 0.0;
  // Qualities 3 to 5 are covered only up to pitch 8, the finer ones up to 20.
  if (!Between(P, 0.5, Q <= 5 ? 8 : 20)) return 0.0;
  return Stated(units, 58 * std::pow(N, 0.238) * std::pow(P, -0.722) * QualityFactor(1.4, Q));
}

double PitchVariationTolerance(const UnitSystem& units, int16_t Q, float N, double P) {
  if (Q < 3 || Q > 15 || !TeethInRange(N, P, 400) || !Between(P, 0.5, 20)) return 0.0;
  return Stated(units, 10.5 * std::pow(N, 0.177) * std::pow(P, -0.401) * QualityFactor(1.42, Q), true);
}

double ProfileTolerance(const UnitSystem& units, int16_t Q, float N, double P) {
  if (Q < 3 || Q > 15 || !TeethInRange(N, P, 400) || !Between(P, 0.5, 20)) return 0.0;
  return Stated(units, 21.5 * std::pow(N, 0.154) * std::pow(P, -0.589) * QualityFactor(1.4, Q), true);
}

double ToothAlignmentTolerance(const UnitSystem& units, int16_t Q, float N, double P, double F) {
  if (Q < 8 || Q > 15 || !TeethInRange(N, P, 400) || !Between(P, 0.5, 20) || F > 10) return 0.0;
  const double q = Q;
  // Here a cubic in Q takes the place of QualityFactor; Q = 8 gives about 4.90. The width factor
  // is 1 at F = 1, so both branches below agree there.
  const double c = -0.00244 * q * q * q + 0.13638 * q * q - 2.69177 * q + 18.956;
  return Stated(units, F <= 1 ? c : c * std::pow(F, 0.72));
}

double TotalIndexTolerance(const UnitSystem& units, int16_t Q, float N, double P) {
  if (!IndexRange(Q, N, P)) return 0.0;
  const double quality = QualityFactor(1.4, Q);
  double T;
  // The tooth count matters less in each band and not at all above 32 teeth.
  if (N <= 20) {
    T = 54.7 * std::pow(N, -0.24) * std::pow(P, -0.24) * quality;
  } else if (N <= 32) {
    T = 38.2 * std::pow(N, -0.13) * std::pow(P, -0.23) * quality;
  } else {
    T = 25 * std::pow(P, -0.24) * quality;
  }
  return Stated(units, T);
}

double TotalCompositeTolerance(const UnitSystem& units, int16_t Q, float N, double P) {
  if (!IndexRange(Q, N, P)) return 0.0;
  const double X = 5.0337 * Log10(P) - 0.5153;
  const double e = 0.24 * std::pow(P, -0.15);
  const double common = std::pow(1.16, 10 - X) * QualityFactor(1.4, Q);
  double T;
  // Up to 20 teeth the main term uses a fixed 20.2 in place of N, so N enters only through the
  // correction below.
  if (N <= 20.2f) {
    T = 15.5 * std::pow(20.2 / P, e) * common;
    // For fewer than 20 teeth and P above 20 the product is negative, so subtracting it raises T:
    // N = 10 and P = 40 add 0.375.
    if (P >= 20) T -= 0.075 * (20 - N) * (20 - P) / P;
  } else {
    T = 14.5 * std::pow(N / P, e) * common;
  }
  return Stated(units, T);
}

double ToothThicknessTolerance(const UnitSystem& units, int16_t Q, float /*N*/, double P,
                               std::string_view toleranceClass) {
  // K stays 0 and inRange true for an unlisted class, which therefore skips the range checks.
  double K = 0;
  bool inRange = true;
  if (toleranceClass == "A") {
    K = 1;
    inRange = (Q == 3 || Q == 4)   ? Between(P, 0.5, 5)
              : Q == 5             ? Between(P, 0.5, 8)
              : Q == 6             ? Between(P, 0.5, 32)
              : Q >= 7             ? Between(P, 0.5, 120)
                                   : false;
  } else if (toleranceClass == "B") {
    K = 2;
    inRange = Q == 5 ? Between(P, 2, 8) : Q == 6 ? Between(P, 2, 32) : Q >= 7 ? Between(P, 2, 120) : false;
  } else if (toleranceClass == "C") {
    K = 3;
    inRange = Q == 6 ? Between(P, 20, 32) : Q == 7 ? Between(P, 2, 120) : false;
  } else if (toleranceClass == "D") {
    K = 4;
    inRange = Q >= 7 && Between(P, 8, 120);
  }
  // A pitch of 0 or less has no tolerance, whatever the class.
  if (!inRange || P <= 0) return 0.0;

  // Classes A to D give 1, 1/2, 1/4 and 1/8; K = 0 gives 2.
  const double classFactor = std::pow(2.0, 1 - K);
  double t = 0.0;
  // Listed classes reach this branch only at P = 0.5 exactly, and only class A admits that pitch.
  if (P <= 0.5) {
    t = 0.03769 * classFactor / P;
  } else if (P <= 6) {
    t = 0.02634 * classFactor * std::pow(P, -0.8);
  } else if (P <= 48) {
    // Class B at P = 10 gives 0.01215 * 0.5 * 0.251, about 0.0015 in.
    t = 0.01215 * classFactor * std::pow(P, -0.6);
  }
  return InUnit(units, t, false);
}

}  // namespace rovindel
