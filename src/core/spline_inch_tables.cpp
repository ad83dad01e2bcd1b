#include "core/spline_inch_tables.h"

#include <array>
#include <optional>
#include <span>

#include "core/table_bound.h"

namespace rovindel {

namespace {

// The standard diametral pitches. The tables keyed by exact pitch give their
// "other" value for any pitch not in this series.
constexpr std::array<double, 17> kPitchSeries = {2.5, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32, 40, 48, 64, 80, 128};

std::optional<size_t> SeriesIndex(double P) {
  for (size_t i = 0; i < kPitchSeries.size(); ++i)
    if (P == kPitchSeries[i]) return i;
  return std::nullopt;
}

// A value by exact pitch, in the order of kPitchSeries, and the value of any
// other pitch.
struct PitchColumnTable {
  std::array<double, 17> byPitch;
  double other;
};

double ByPitch(const PitchColumnTable& table, double P) {
  const auto i = SeriesIndex(P);
  return i ? table.byPitch[*i] : table.other;
}

// Class 5 effective variation allowance (lambda) and machining tolerance (m)
// as aN + b inches, by band of P (strictly below the bound). ANSI B92.1-1996,
// the class 5 tolerance formulas.
struct ClassToleranceBand {
  double below;
  double lambdaA, lambdaB;
  double mA, mB;
};
constexpr ClassToleranceBand kClassTolerance[] = {
    {3.1, 0.000035, 0.002, 0.000018, 0.0014},  {5.1, 0.000023, 0.0018, 0.000015, 0.0013},
    {8.1, 0.00002, 0.0015, 0.000015, 0.0011},  {12.1, 0.000017, 0.0014, 0.00001, 0.0011},
    {20.1, 0.000012, 0.0013, 0.000007, 0.0011}, {48.1, 0.000012, 0.0011, 0.000007, 0.0011},
    {80.1, 0.00001, 0.001, 0.000006, 0.0009},  {128.1, 0.000008, 0.0009, 0.000005, 0.0009},
};

const ClassToleranceBand* ClassBand(double P) {
  for (const ClassToleranceBand& band : kClassTolerance)
    if (P < band.below) return &band;
  return nullptr;
}

// Diameter tolerances in inches by exact pitch, ANSI B92.1-1996 dimension
// tables: T1 fillet root (and 37.5 degrees), T2 45 degrees, T3 external
// major of the flat root side fit, T4 internal minor of the flat root side
// fit, T5 internal minor of the major diameter fit.
constexpr PitchColumnTable kT1 = {
    {0.020, 0.015, 0.010, 0.008, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.003, 0.003, 0.003, 0, 0, 0}, 0};
constexpr PitchColumnTable kT2 = {
    {0, 0, 0, 0, 0, 0, 0.005, 0.005, 0.005, 0.005, 0.005, 0.003, 0.003, 0.003, 0.002, 0.002, 0.002}, 0};
constexpr PitchColumnTable kT3 = {
    {0.105, 0.087, 0.065, 0.053, 0.043, 0.035, 0.030, 0.027, 0.022, 0.020, 0.018, 0.014, 0, 0, 0, 0, 0}, 0};
constexpr PitchColumnTable kT4 = {{0.020, 0.015, 0.010, 0.008, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005,
                                   0.005, 0.005, 0.005, 0.005, 0.005, 0.005},
                                  0.005};
constexpr PitchColumnTable kT5 = {{0.005, 0.015, 0.010, 0.008, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005,
                                   0.005, 0.005, 0.005, 0.005, 0.005, 0.005},
                                  0.005};

// T6 and the internal major diameter tolerance apply to these pitches only.
bool MajorFitPitch(double P) {
  for (double p : {3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 16.0})
    if (P == p) return true;
  return false;
}

// Few-teeth thresholds by exact pitch 2.5 to 48, ANSI B92.1-1996; 0 is
// "never".
using ThresholdRow = std::array<int, 14>;
constexpr ThresholdRow kFewTeeth30Fit0 = {9, 9, 9, 9, 9, 9, 10, 10, 10, 11, 12, 13, 16, 19};
constexpr ThresholdRow kFewTeeth30Fit1 = {22, 21, 20, 19, 18, 17, 17, 17, 18, 18, 19, 20, 0, 0};
constexpr ThresholdRow kFewTeeth30Fit2 = {0, 21, 20, 19, 18, 17, 17, 17, 18, 0, 0, 0, 0, 0};
constexpr ThresholdRow kFewTeeth375 = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 8, 8};

// One step of a row by tooth count: the value for every count up to upTo.
struct CountBand {
  int upTo;
  double value;
};
constexpr int kAndMore = 32767;

struct FilletRow {
  double P;
  std::span<const CountBand> bands;
};

// Minimum fillet radii of the external spline, inches, ANSI B92.1-1996
// fillet root tables. The published row of P = 20 has no entry for 35 to 49
// teeth; its 29-34 band is carried on to 49, the larger of its neighbours,
// so the radius never falls below the minimum.
constexpr CountBand kExt25[] = {{7, 0.171},  {8, 0.183},  {9, 0.181},  {10, 0.179}, {11, 0.177}, {12, 0.176},
                                {13, 0.175}, {14, 0.174}, {16, 0.173}, {17, 0.172}, {19, 0.171}, {21, 0.170},
                                {25, 0.169}, {28, 0.168}, {34, 0.167}, {41, 0.166}, {49, 0.165}, {kAndMore, 0.164}};
constexpr CountBand kExt3[] = {{7, 0.137},  {8, 0.148},  {9, 0.146},  {10, 0.144}, {11, 0.143},
                               {12, 0.142}, {13, 0.141}, {14, 0.140}, {16, 0.139}, {17, 0.138},
                               {19, 0.137}, {21, 0.136}, {28, 0.135}, {34, 0.134}, {41, 0.133},
                               {49, 0.132}, {kAndMore, 0.131}};
constexpr CountBand kExt4[] = {{7, 0.101},  {8, 0.109},  {9, 0.107},  {10, 0.106}, {11, 0.105},
                               {12, 0.104}, {14, 0.103}, {16, 0.102}, {19, 0.101}, {21, 0.100},
                               {28, 0.099}, {34, 0.098}, {49, 0.097}, {kAndMore, 0.096}};
constexpr CountBand kExt5[] = {{7, 0.078},  {8, 0.085},  {9, 0.083},  {11, 0.082}, {12, 0.081}, {14, 0.080},
                               {17, 0.079}, {21, 0.078}, {25, 0.077}, {34, 0.076}, {kAndMore, 0.075}};
constexpr CountBand kExt6[] = {{7, 0.064},  {8, 0.069},  {10, 0.068}, {11, 0.067}, {13, 0.066}, {16, 0.065},
                               {21, 0.064}, {34, 0.063}, {41, 0.062}, {49, 0.061}, {kAndMore, 0.060}};
constexpr CountBand kExt8[] = {{7, 0.044},  {9, 0.047},  {11, 0.046}, {14, 0.045},
                               {21, 0.044}, {34, 0.043}, {49, 0.042}, {kAndMore, 0.041}};
constexpr CountBand kExt10[] = {{9, 0.037}, {13, 0.036}, {17, 0.035}, {34, 0.034}, {49, 0.033}, {kAndMore, 0.032}};
constexpr CountBand kExt12[] = {{7, 0.030},  {8, 0.031},  {11, 0.030},      {17, 0.029},
                                {28, 0.028}, {49, 0.027}, {kAndMore, 0.026}};
constexpr CountBand kExt16[] = {{9, 0.020},  {11, 0.019}, {14, 0.018},      {19, 0.017},
                                {28, 0.016}, {49, 0.015}, {kAndMore, 0.014}};
constexpr CountBand kExt20[] = {{7, 0.015},  {8, 0.016},  {10, 0.015}, {14, 0.014},
                                {19, 0.013}, {28, 0.012}, {49, 0.011}, {kAndMore, 0.010}};
constexpr CountBand kExt24[] = {{8, 0.013}, {14, 0.012}, {21, 0.011}, {49, 0.010}, {kAndMore, 0.009}};
constexpr CountBand kExt32[] = {{10, 0.010}, {19, 0.009}, {49, 0.008}, {kAndMore, 0.007}};
constexpr CountBand kExt40[] = {{10, 0.008}, {19, 0.007}, {49, 0.006}, {kAndMore, 0.005}};
constexpr CountBand kExt48[] = {{7, 0.006}, {8, 0.007}, {14, 0.006}, {41, 0.005}, {kAndMore, 0.004}};
constexpr FilletRow kFilletExternal[] = {{2.5, kExt25}, {3, kExt3},   {4, kExt4},   {5, kExt5},   {6, kExt6},
                                         {8, kExt8},    {10, kExt10}, {12, kExt12}, {16, kExt16}, {20, kExt20},
                                         {24, kExt24},  {32, kExt32}, {40, kExt40}, {48, kExt48}};

// Minimum fillet radii of the internal spline, inches, ANSI B92.1-1996
// fillet root tables.
constexpr CountBand kInt25[] = {{7, 0.146},  {8, 0.123},  {9, 0.128},  {10, 0.132}, {11, 0.135}, {12, 0.130},
                                {13, 0.132}, {14, 0.133}, {15, 0.135}, {16, 0.136}, {17, 0.140}, {18, 0.141},
                                {20, 0.142}, {21, 0.143}, {22, 0.145}, {24, 0.146}, {27, 0.147}, {31, 0.148},
                                {36, 0.149}, {43, 0.150}, {50, 0.151}, {kAndMore, 0.152}};
constexpr CountBand kInt3[] = {{7, 0.119},  {8, 0.100},  {9, 0.104},  {10, 0.108}, {11, 0.110}, {12, 0.106},
                               {13, 0.108}, {14, 0.109}, {15, 0.110}, {17, 0.111}, {18, 0.112}, {20, 0.113},
                               {22, 0.118}, {24, 0.119}, {31, 0.120}, {36, 0.121}, {43, 0.122}, {50, 0.123},
                               {kAndMore, 0.124}};
constexpr CountBand kInt4[] = {{7, 0.087},  {8, 0.071},  {9, 0.074},  {10, 0.077}, {11, 0.079}, {12, 0.076},
                               {13, 0.077}, {15, 0.078}, {16, 0.079}, {18, 0.080}, {19, 0.081}, {20, 0.083},
                               {22, 0.084}, {24, 0.087}, {31, 0.088}, {43, 0.089}, {50, 0.090}, {kAndMore, 0.091}};
constexpr CountBand kInt5[] = {{7, 0.066},  {8, 0.054},  {9, 0.057},  {10, 0.059}, {11, 0.061},
                               {12, 0.058}, {13, 0.059}, {15, 0.060}, {16, 0.061}, {17, 0.063},
                               {20, 0.064}, {21, 0.065}, {24, 0.066}, {27, 0.067}, {36, 0.069},
                               {kAndMore, 0.070}};
constexpr CountBand kInt6[] = {{7, 0.054},  {8, 0.044},  {9, 0.046},  {10, 0.048}, {11, 0.049}, {12, 0.047},
                               {14, 0.048}, {16, 0.049}, {17, 0.050}, {19, 0.052}, {22, 0.053}, {24, 0.054},
                               {27, 0.055}, {31, 0.056}, {43, 0.057}, {50, 0.058}, {kAndMore, 0.059}};
constexpr CountBand kInt8[] = {{7, 0.037},  {8, 0.030},  {9, 0.032},  {11, 0.033}, {12, 0.032},
                               {14, 0.033}, {18, 0.034}, {19, 0.035}, {22, 0.036}, {27, 0.037},
                               {31, 0.038}, {36, 0.039}, {50, 0.040}, {kAndMore, 0.041}};
constexpr CountBand kInt10[] = {{7, 0.027},  {8, 0.023},  {9, 0.024},  {10, 0.025}, {11, 0.026},
                                {12, 0.024}, {14, 0.025}, {16, 0.026}, {20, 0.027}, {24, 0.028},
                                {36, 0.029}, {43, 0.030}, {50, 0.031}, {kAndMore, 0.032}};
constexpr CountBand kInt12[] = {{7, 0.020},  {8, 0.017},  {9, 0.019},  {11, 0.020}, {12, 0.019}, {16, 0.020},
                                {17, 0.021}, {22, 0.022}, {31, 0.023}, {36, 0.024}, {kAndMore, 0.025}};
constexpr CountBand kInt16[] = {{7, 0.014},  {8, 0.011},  {9, 0.012},  {10, 0.013},      {16, 0.014},
                                {20, 0.015}, {27, 0.016}, {43, 0.017}, {kAndMore, 0.018}};
constexpr CountBand kInt20[] = {{7, 0.009},  {8, 0.007},  {9, 0.008},  {11, 0.009}, {12, 0.008},
                                {16, 0.009}, {18, 0.010}, {27, 0.011}, {31, 0.012}, {50, 0.013},
                                {kAndMore, 0.014}};
constexpr CountBand kInt24[] = {{7, 0.008},  {9, 0.007},  {16, 0.008},
                                {19, 0.009}, {31, 0.010}, {kAndMore, 0.011}};
constexpr CountBand kInt32[] = {{10, 0.006}, {20, 0.007}, {36, 0.008}, {kAndMore, 0.009}};
constexpr CountBand kInt40[] = {{10, 0.004}, {19, 0.005}, {43, 0.006}, {kAndMore, 0.007}};
constexpr CountBand kInt48[] = {{7, 0.003}, {9, 0.002}, {12, 0.003}, {27, 0.004}, {kAndMore, 0.005}};
constexpr FilletRow kFilletInternal[] = {{2.5, kInt25}, {3, kInt3},   {4, kInt4},   {5, kInt5},   {6, kInt6},
                                         {8, kInt8},    {10, kInt10}, {12, kInt12}, {16, kInt16}, {20, kInt20},
                                         {24, kInt24},  {32, kInt32}, {40, kInt40}, {48, kInt48}};

std::optional<double> FilletRadius(std::span<const FilletRow> rows, double P, int N) {
  for (const FilletRow& row : rows) {
    if (P != row.P) continue;
    for (const CountBand& band : row.bands)
      if (N <= band.upTo) return band.value;
  }
  return std::nullopt;
}

// Lead variation, 0.0001 in, by spline length in inches (at or below),
// ANSI B92.1-1996 class 5.
struct LengthBand {
  double upTo;
  double value;
};
constexpr LengthBand kLeadVariation[] = {{0.3, 2}, {0.5, 3}, {1, 4}, {2, 5},  {3, 6},  {4, 7},
                                         {5, 8},   {6, 9},   {7, 10}, {8, 11}, {9, 12}};
constexpr double kLeadVariationBeyond = 13;

// Profile variation, 0.0001 in, by P (at or below), ANSI B92.1-1996 class 5.
struct ProfileBand {
  double upTo;
  double positive, negative;
};
constexpr ProfileBand kProfileVariation[] = {{3, 7, -10}, {5, 6, -8}, {8, 5, -7}, {12, 4, -6}, {20, 3, -5}};
constexpr ProfileBand kProfileVariationBeyond = {0, 2, -4};

// Total index variation, 0.0001 in, by P (at or below) and N in bands of
// ten teeth (at or below 10, 20 ... 100), ANSI B92.1-1996 class 5.
struct IndexRow {
  double upTo;
  std::array<double, 10> byTens;
};
constexpr IndexRow kTotalIndexVariation[] = {
    {3, {20, 24, 28, 32, 36, 40, 0, 0, 0, 0}},       {5, {17, 20, 22, 25, 27, 30, 0, 0, 0, 0}},
    {8, {15, 18, 20, 22, 25, 27, 0, 0, 0, 0}},       {12, {15, 17, 19, 20, 22, 24, 26, 28, 29, 31}},
    {20, {14, 15, 16, 18, 19, 20, 21, 22, 24, 25}}, {48, {12, 13, 15, 16, 17, 18, 20, 21, 23, 24}},
    {80, {10, 11, 13, 15, 0, 0, 0, 0, 0, 0}},
};

constexpr double kTenThousandth = 0.0001;

}  // namespace

double SplineClassFactor(int cls) {
  switch (cls) {
    case 4: return 0.71;
    case 5: return 1;
    case 6: return 1.4;
    case 7: return 2;
    default: return 0;
  }
}

double GetSplineToleranceA(int cls, double P, int N, double U) {
  const ClassToleranceBand* band = ClassBand(P);
  return band ? (band->lambdaA * N + band->lambdaB) * SplineClassFactor(cls) * U : 0;
}

double GetSplineToleranceB(int cls, double P, int N, double U) {
  const ClassToleranceBand* band = ClassBand(P);
  return band ? (band->mA * N + band->mB) * SplineClassFactor(cls) * U : 0;
}

double GetMajorFitAllowance(double P, int N) {
  if (P == 2.5 || P == 3) return 0.00002 * N + 0.0018;
  if (P == 4 || P == 5) return 0.000015 * N + 0.0016;
  if (P == 6 || P == 8) return 0.00001 * N + 0.0014;
  if (P == 10 || P == 12) return 0.000007 * N + 0.0014;
  for (double p : {16.0, 20.0, 24.0, 32.0, 40.0, 48.0})
    if (P == p) return 0.000015;
  return 0;
}

double GetExternalDiameterTolerance(double alpha, int fit, double P, double D, double U) {
  if (alpha == 30) {
    switch (fit) {
      case 0: return ByPitch(kT1, P) * U;
      case 1: return ByPitch(kT3, P) * U;
      case 2: return MajorFitPitch(P) ? (0.0002 * D + 0.0003) * U : 0;
      default: return 0;
    }
  }
  if (alpha == 37.5) return ByPitch(kT1, P) * U;
  if (alpha == 45) return ByPitch(kT2, P) * U;
  return 0;
}

double GetInternalDiameterTolerance(double alpha, int fit, double P, double U) {
  if (alpha == 30) {
    switch (fit) {
      case 0: return ByPitch(kT1, P) * U;
      case 1: return ByPitch(kT4, P) * U;
      case 2: return ByPitch(kT5, P) * U;
      default: return 0;
    }
  }
  if (alpha == 37.5) return ByPitch(kT1, P) * U;
  if (alpha == 45) return ByPitch(kT2, P) * U;
  return 0;
}

double GetInternalMajorDiameterTolerance(double P, double D, double U) {
  return MajorFitPitch(P) ? (0.0003 * D + 0.001) * U : 0;
}

bool IsSmallToothCount(double alpha, int fit, double P, int N) {
  const ThresholdRow* row = nullptr;
  if (alpha == 30) {
    if (fit == 0) row = &kFewTeeth30Fit0;
    if (fit == 1) row = &kFewTeeth30Fit1;
    if (fit == 2) row = &kFewTeeth30Fit2;
  } else if (alpha == 37.5) {
    row = &kFewTeeth375;
  }
  const auto i = SeriesIndex(P);
  if (row == nullptr || !i || *i >= row->size()) return false;
  const int threshold = (*row)[*i];
  return threshold != 0 && N <= threshold;
}

double GetChamferHeightMax(double P, double U) { return (0.14 / P + 0.006) * U; }
double GetChamferHeightMin(double P, double U) { return (0.1 / P + 0.002) * U; }
double GetCornerClearanceMin(double P, double U) { return 0.12 / P * U; }
double GetCornerClearanceMax(double P, double U) { return 0.2 / P * U; }

double GetMinFilletRadiusExternal(double P, int N, double U) {
  return FilletRadius(kFilletExternal, P, N).value_or(0.428 / P) * U;
}

double GetMinFilletRadiusInternal(double P, int N, double U) {
  return FilletRadius(kFilletInternal, P, N).value_or(0) * U;
}

double GetLeadVariation(double length, int cls, double U) {
  const double L = length / U;
  double base = kLeadVariationBeyond;
  for (const LengthBand& band : kLeadVariation) {
    if (AtMostBound(L, band.upTo)) {
      base = band.value;
      break;
    }
  }
  return base * SplineClassFactor(cls) * kTenThousandth * U;
}

ProfileVariation GetProfileVariation(double P, double U) {
  ProfileBand chosen = kProfileVariationBeyond;
  for (const ProfileBand& band : kProfileVariation) {
    if (P <= band.upTo) {
      chosen = band;
      break;
    }
  }
  return {chosen.positive * kTenThousandth * U, chosen.negative * kTenThousandth * U};
}

double GetTotalIndexVariation(int N, double P, double U) {
  for (const IndexRow& row : kTotalIndexVariation) {
    if (P > row.upTo) continue;
    const int band = N <= 10 ? 0 : (N - 1) / 10;
    if (band >= static_cast<int>(row.byTens.size())) return 0;
    return row.byTens[static_cast<size_t>(band)] * kTenThousandth * U;
  }
  return 0;
}

}  // namespace rovindel
