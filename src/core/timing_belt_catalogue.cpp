#include "core/timing_belt_catalogue.h"

#include <cmath>
#include <span>

#include "core/angle_functions.h"
#include "core/units.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr std::string_view kDinSuffix = "DIN 7721";

std::string_view Key(std::string_view text, std::size_t length) { return text.substr(0, length); }

// ---- Tooth spaces --------------------------------------------------------

// One trapezoidal tooth space, inches. Groove depth, bottom width, angle and
// radii from the belt makers' pulley tables for the inch belts; the
// pitch-line differential (pitch diameter less outside diameter) and the
// flange allowance (flange outside diameter less pitch diameter) with them.
struct Trapezoid {
  std::string_view key;
  double offset;
  double flangeOD;
  double bottomWidth;
  double depth;
  double angle;
  double bottomRadius;
  double tipRadius;
};

// Corrected against the pulley standard for the inch belts (ISO 5296, the
// pitch-line differential 2a): XL's is 0.508 mm (0.020 in), as every XL
// pulley table shows (10 teeth: pitch diameter 0.637 in, outside 0.617 in).
// MXL's groove depth is 0.025 in: the belt's teeth stand 0.51 mm (0.020 in)
// high, so a groove of 0.018 in would have them bottom out.
constexpr Trapezoid kTrapezoids[] = {
    {"0.080", -0.02, 0.17, 0.0369, 0.025, 40, 0.005, 0.005},
    {"0.081", -0.0144, 0.17, 0.028, 0.02, 40, 0.005, 0.005},
    {"0.200", -0.02, 0.229, 0.052, 0.065, 50, 1.0 / 64, 0.025},
    {"0.375", -0.03, 0.2435, 0.12, 0.105, 40, 3.0 / 64, 0.046},
    {"0.500", -0.054, 0.229, 0.165, 0.12, 40, 1.0 / 16, 1.0 / 16},
    {"0.875", -0.11, 0.655875, 0.311, 0.281, 40, 5.0 / 64, 3.0 / 32},
};
// A belt without a row takes the XL space.
constexpr Trapezoid kFallbackTrapezoid = {"", -0.02, 0.229, 0.052, 0.065, 50, 1.0 / 64, 0.025};

// The curvilinear belts: pitch-line differential and flange allowance in
// inches, pitch in millimetres. The differentials follow the curvilinear
// pulley standard (ISO 13050): 0.762 mm (0.030 in) for 3 mm, 1.143 mm for
// 5 mm, 1.372 mm for 8 mm, 2.794 mm (0.110 in) for 14 mm and 4.318 mm for
// 20 mm pitch.
struct Curvilinear {
  std::string_view key;
  double offset;
  double flangeOD;
  double pitchMm;
};
constexpr Curvilinear kCurvilinears[] = {
    {"HTS 5", -0.045, 0.155, 5},  {"HTS 8", -0.054, 0.355, 8},  {"HTS 1", -0.11, 0.594, 14},
    {"HTS 2", -0.17, 0.815, 20},  {"HTD 3", -0.03, 0.118, 3},   {"HTD 5", -0.045, 0.155, 5},
    {"HTD 8", -0.054, 0.355, 8},  {"HTD 1", -0.11, 0.594, 14},
};

// The groove of the curvilinear space is a circle of 0.3 pitch radius
// reaching the pitch-line differential below the pitch circle, so it lies
// 0.6 pitch less the differential below the outside circle.
constexpr double kGrooveRadiusPerPitch = 0.3;

const Trapezoid* FindTrapezoid(std::string_view belt) {
  for (const Trapezoid& t : kTrapezoids)
    if (t.key == Key(belt, 5)) return &t;
  return nullptr;
}

void SetTrapezoid(GearBeltPulley& g, const Trapezoid& t, double upi) {
  g.GearBeltGrooveBottomWidth = t.bottomWidth * upi;
  g.GearBeltGrooveDepth = t.depth * upi;
  g.GearBeltGrooveAngle = static_cast<float>(t.angle);
  g.GearBeltBottomRadius = t.bottomRadius * upi;
  g.GearBeltTipRadius = t.tipRadius * upi;
}

double MmToUnits(double mm, double upi) { return mm / kMillimetresPerInch * upi; }

// ---- DIN 7721 ------------------------------------------------------------

// DIN 7721 part 2: outside diameters (mm) of the pulleys by tooth count; 0
// where the standard gives none and the formula applies.
struct DinDiameterRow {
  int teeth;
  double t25, t5, t10, t20;
};
constexpr DinDiameterRow kDinDiameters[] = {
    {10, 7.45, 15.05, 0, 0},          {11, 8.25, 16.65, 0, 0},          {12, 9, 18.25, 36.35, 0},
    {13, 9.8, 19.85, 39.55, 0},       {14, 10.6, 21.45, 42.7, 0},       {15, 11.4, 23.05, 45.9, 92.65},
    {16, 12.2, 24.6, 49.1, 99},       {17, 13, 26.2, 52.25, 105.35},    {18, 13.8, 27.8, 55.45, 111.75},
    {19, 14.6, 29.4, 58.65, 118.1},   {20, 15.4, 31, 61.8, 124.46},     {22, 17, 34.15, 68.2, 137.2},
    {25, 19.35, 38.95, 77.75, 156.3}, {28, 21.75, 43.75, 87.25, 175.4}, {32, 24.95, 50.1, 100, 200.85},
    {36, 28.15, 56.45, 112.75, 226.35}, {40, 31.3, 62.85, 125.45, 251.8}, {48, 37.7, 75.55, 150.95, 302.7},
    {60, 47.25, 94.65, 189.15, 379.1}, {72, 56.8, 113.75, 227.3, 455.5}, {84, 66.35, 132.9, 265.5, 531.9},
    {96, 75.9, 152, 303.7, 608.3},
};

// Pitch (mm) and pitch-line differential k (mm) of each T pitch.
struct DinPitch {
  std::string_view key;
  double pitch;
  double k;
  double DinDiameterRow::*column;
};
constexpr DinPitch kDinPitches[] = {{"T 2,5", 2.5, 0.6, &DinDiameterRow::t25},
                                    {"T 5 F", 5, 1, &DinDiameterRow::t5},
                                    {"T 10 ", 10, 2, &DinDiameterRow::t10},
                                    {"T 20 ", 20, 3, &DinDiameterRow::t20}};
// The pulley's own constant for pi, kept as written.
constexpr double kDinPi = 3.14159265359;

// DIN 7721 part 2, the groove (mm): bottom and tip radii, g and the
// pitch-line differential f (the flange allowance is 2 (g - f)), the groove
// width at the outside e and the depth d, for the SE and the N form.
struct DinGroove {
  std::string_view belt;
  double rb, rt, g, f, e, d;
};
constexpr DinGroove kDinGrooves[] = {
    {"T 2,5 Form SE DIN 7721", 0.2, 0.3, 0.8, 0.6, 1.75, 0.75},
    {"T 5 Form SE DIN 7721", 0.4, 0.6, 1.2, 1, 2.96, 1.25},
    {"T 10 Form SE DIN 7721", 0.6, 0.8, 2.2, 2, 6.02, 2.6},
    {"T 20 Form SE DIN 7721", 0.8, 1.2, 3.2, 3, 11.65, 5.2},
    {"T 2,5 Form N DIN 7721", 0.2, 0.3, 0.8, 0.6, 1.83, 1},
    {"T 5 Form N DIN 7721", 0.4, 0.6, 1.2, 1, 3.32, 1.95},
    {"T 10 Form N DIN 7721", 0.6, 0.8, 2.2, 2, 6.57, 3.4},
    {"T 20 Form N DIN 7721", 0.8, 1.2, 3.2, 3, 12.6, 6},
};
constexpr double kDinGrooveAngle = 45;

// ---- Widths --------------------------------------------------------------

// How a belt's widths set the pulley.
enum class WidthRule {
  kShoulderFormula,  // MXL, XXL: pulley and tooth width from the row
  kSingleRow,        // XL: one row whatever the width
  kFixedFlange,      // the other inch and the HTD/HTS belts
  kDin,              // DIN 7721, millimetres
};

// One belt width. kShoulderFormula: pulley and tooth width; kFixedFlange:
// pulley width and shoulder base (0 for the belt's base); kDin: tooth width
// and the unflanged width L. Inches, DIN millimetres.
struct WidthRow {
  std::string_view key;
  double a;
  double b;
};

struct BeltWidths {
  std::string_view belt;
  std::size_t widthKeyLength;
  WidthRule rule;
  double flangeThickness;  // fixed for kFixedFlange and kDin, the default otherwise
  double base;             // shoulder base of kFixedFlange
  std::span<const WidthRow> rows;
  WidthRow fallback;  // the row of the width the message names
  std::string_view fallbackLine;
  double pitchMm;  // HTD and HTS
};

// The belt makers' pulley widths per belt width: inch belts, HTS and HTD
// (the HTD 8 and 14 mm widths are 28, 38, 60, 95, 54, 70, 102, 133 and 187
// mm and the 5 mm base, in inches), and DIN 7721 part 2 for the T belts.
constexpr WidthRow kMxlWidths[] = {
    {"0.125", 0.26, 0.16}, {"0.188", 0.389, 0.222}, {"0.250", 0.389, 0.285}, {"0.313", 0.514, 0.41},
    {"0.375", 0.514, 0.41}};
// The XXL belt comes in no 0.375 in width: that is only the row it falls
// back to.
constexpr WidthRow kXxlWidths[] = {
    {"0.125", 0.26, 0.16}, {"0.188", 0.389, 0.222}, {"0.250", 0.389, 0.285}, {"0.625", 0.764, 0.66}};
constexpr WidthRow kXlWidths[] = {{"0.25", 0, 0}, {"0.37", 0, 0}};
constexpr WidthRow kLWidths[] = {{"0.500", 0.75, 0}, {"0.750", 1.0, 0}, {"1.000", 1.25, 0}};
constexpr WidthRow kHWidths[] = {{"0.75", 1.3125, 0.125},
                                 {"1.00", 1.3125, 0.125},
                                 {"1.50", 1.8125, 0.125},
                                 {"2.00", 2.34375, 0.140625},
                                 {"3.00", 3.375, 0.15625}};
constexpr WidthRow kXhWidths[] = {{"2.00", 2.5625, 0.21875}, {"3.00", 3.625, 0.25}, {"4.00", 4.6875, 0.28125}};
constexpr WidthRow kHts5Widths[] = {{"15mm", 0.84, 0}, {"25mm", 1.23, 0}};
constexpr WidthRow kHtd5Widths[] = {{"9mm ", 0.57, 0}, {"15mm", 0.807, 0}, {"25mm", 1.2, 0}};
constexpr WidthRow kHts8Widths[] = {{"20mm", 1.125, 0}, {"30mm", 1.5, 0}, {"50mm", 2.375, 0}, {"85mm", 3.75, 0}};
constexpr WidthRow kHtd8Widths[] = {
    {"20mm", 1.102362205, 0}, {"30mm", 1.496062992, 0}, {"50mm", 2.362204724, 0}, {"85mm", 3.74015748, 0}};
constexpr WidthRow kHts14Widths[] = {
    {"40mm", 2.125, 0}, {"55mm", 2.75, 0}, {"85mm", 4.0, 0}, {"115m", 5.25, 0}, {"170m", 7.375, 0}};
constexpr WidthRow kHtd14Widths[] = {{"40mm", 2.125984252, 0},
                                     {"55mm", 2.755905512, 0},
                                     {"85mm", 4.015748031, 0},
                                     {"115m", 5.236220472, 0},
                                     {"170m", 7.362204724, 0}};
constexpr WidthRow kHts20Widths[] = {
    {"115m", 5.38, 0}, {"170m", 7.5, 0}, {"230m", 9.88, 0}, {"290m", 12.25, 0}, {"340m", 14.25, 0}};
constexpr WidthRow kHtd3Widths[] = {{"9mm ", 0.504, 0}, {"15mm", 0.768, 0}};
constexpr WidthRow kT25Widths[] = {{"4mm ", 5.5, 8}, {"6mm ", 7.5, 10}, {"10mm", 11.5, 14}};
constexpr WidthRow kT5Widths[] = {{"6mm ", 7.5, 10}, {"10mm", 11.5, 14}, {"16mm", 17.5, 20}, {"25mm", 26.5, 29}};
constexpr WidthRow kT10Widths[] = {{"16mm", 18, 21}, {"25mm", 27, 30}, {"32mm", 34, 37}, {"50mm", 52, 55}};
constexpr WidthRow kT20Widths[] = {{"32mm", 34, 38}, {"50mm", 52, 56}, {"75mm", 77, 81}, {"100m", 102, 106}};

constexpr BeltWidths kBeltWidths[] = {
    {"0.080", 5, WidthRule::kShoulderFormula, 0.02, 0, kMxlWidths, {"0.375", 0.514, 0.41}, "Using 0.375in wide belt.", 0},
    {"0.081", 5, WidthRule::kShoulderFormula, 0.02, 0, kXxlWidths, {"0.375", 0.514, 0.41}, "Using 0.375in wide belt.", 0},
    {"0.200", 4, WidthRule::kSingleRow, 0.0299, 0.078125, kXlWidths, {}, "", 0},
    {"0.375", 5, WidthRule::kFixedFlange, 0.0598, 0.09375, kLWidths, kLWidths[0], "Using 0.500in wide belt.", 0},
    {"0.500", 4, WidthRule::kFixedFlange, 0.0598, 0.125, kHWidths, kHWidths[1], "Using 1.000in wide belt.", 0},
    {"0.875", 4, WidthRule::kFixedFlange, 0.0747, 0.21875, kXhWidths, kXhWidths[0], "Using 2.000in wide belt.", 0},
    {"HTS 5", 4, WidthRule::kFixedFlange, 0.0747, 0.095, kHts5Widths, kHts5Widths[0], "Using 15mm wide belt.", 5},
    {"HTD 5", 4, WidthRule::kFixedFlange, 0.0747, 0.095, kHtd5Widths, kHtd5Widths[1], "Using 15mm wide belt.", 5},
    {"HTS 8", 4, WidthRule::kFixedFlange, 0.09375, 0.125, kHts8Widths, kHts8Widths[0], "Using 20mm wide belt.", 8},
    {"HTD 8", 4, WidthRule::kFixedFlange, 0.09375, 0.125, kHtd8Widths, kHtd8Widths[0], "Using 20mm wide belt.", 8},
    {"HTS 1", 4, WidthRule::kFixedFlange, 0.125, 0.15625, kHts14Widths, kHts14Widths[0], "Using 40mm wide belt.", 14},
    {"HTD 1", 4, WidthRule::kFixedFlange, 0.125, 0.196850393, kHtd14Widths, kHtd14Widths[0], "Using 40mm wide belt.", 14},
    {"HTS 2", 4, WidthRule::kFixedFlange, 0.156, 0.19, kHts20Widths, kHts20Widths[0], "Using 115mm wide belt.", 20},
    {"HTD 3", 4, WidthRule::kFixedFlange, 0.03, 0.06, kHtd3Widths, kHtd3Widths[0], "Using 9mm wide belt.", 3},
    {"T 2,5", 4, WidthRule::kDin, 0.8, 0, kT25Widths, kT25Widths[0], "Using 4mm wide belt.", 0},
    {"T 5 F", 4, WidthRule::kDin, 1.2, 0, kT5Widths, kT5Widths[0], "Using 6mm wide belt.", 0},
    {"T 10 ", 4, WidthRule::kDin, 2.2, 0, kT10Widths, kT10Widths[0], "Using 16mm wide belt.", 0},
    {"T 20 ", 4, WidthRule::kDin, 3.2, 0, kT20Widths, kT20Widths[0], "Using 32mm wide belt.", 0},
};
constexpr double kDinShoulderMm = 0.01;

const BeltWidths* FindBeltWidths(std::string_view belt) {
  for (const BeltWidths& b : kBeltWidths)
    if (b.belt == Key(belt, 5)) return &b;
  return nullptr;
}

const WidthRow* FindWidth(std::span<const WidthRow> rows, std::string_view key) {
  for (const WidthRow& r : rows)
    if (r.key == key) return &r;
  return nullptr;
}

std::string WidthNotFound(const BeltWidths& b) {
  // The L belt's line has always carried its blank at the end.
  const std::string first =
      b.belt == "0.375" ? "Pulley width could not determined. " : " Pulley width could not determined.";
  return first + "\r" + std::string(b.fallbackLine);
}

// Pulley hub allowances (inches) under the pitch diameter, by belt.
struct HubAllowance {
  std::string_view key;
  double inches;
};
constexpr HubAllowance kHubAllowances[] = {
    {"0.080", 0.3125}, {"0.200", 0.3815}, {"0.375", 0.5865}, {"0.500", 0.603},  {"0.875", 0.888},
    {"1.250", 1.787},  {"HTS 3", 0.3},    {"HTD 3", 0.3},    {"HTS 5", 0.456},  {"HTD 5", 0.456},
    {"HTS 8", 0.581},  {"HTD 8", 0.581},  {"HTS 1", 1.0995}, {"HTD 1", 1.0995}, {"HTS 2", 2.022},
    {"HTD 2", 2.022}};
constexpr double kOtherHubAllowance = 0.3;

}  // namespace

bool IsDin7721Belt(std::string_view belt) { return belt.ends_with(kDinSuffix); }

bool IsCurvilinearBelt(std::string_view belt) {
  return belt.starts_with("HTS") || belt.starts_with("HTD");
}

GearBeltProfile ProfileOfBelt(std::string_view belt) {
  if (IsCurvilinearBelt(belt)) return GearBeltProfile::kCurvilinear;
  if (IsDin7721Belt(belt)) return GearBeltProfile::kDin7721;
  return GearBeltProfile::kTrapezoidal;
}

double ShoulderBesideTeeth(const GearBeltPulley& g) {
  return (g.GearBeltPulleyWidth - g.GearBeltToothWidth) / 2 - g.GearBeltFlangeThickness;
}

std::string LoadGearBeltToothValues(GearBeltPulley& g, std::string_view belt, double upi) {
  std::string message;
  if (const Trapezoid* t = FindTrapezoid(belt)) {
    g.GearBeltPitchLineOffset = t->offset * upi;
    g.GearBeltFlangeOD = t->flangeOD * upi;
    SetTrapezoid(g, *t, upi);
    if (t->key == "0.080" || t->key == "0.081") g.GearBeltShoulderWidth = ShoulderBesideTeeth(g);
  } else {
    const Curvilinear* c = nullptr;
    for (const Curvilinear& row : kCurvilinears)
      if (row.key == Key(belt, 5)) c = &row;
    if (c != nullptr) {
      g.GearBeltPitchLineOffset = c->offset * upi;
      g.GearBeltFlangeOD = c->flangeOD * upi;
      g.GearBeltPitch = MmToUnits(c->pitchMm, upi);
      // The flange's inside diameter clears the groove this belt's space
      // cuts, not whatever depth an earlier belt left.
      g.GearBeltGrooveDepth = 2 * kGrooveRadiusPerPitch * g.GearBeltPitch + g.GearBeltPitchLineOffset;
    } else {
      message = kBeltTypeNotFound;
      g.GearBeltPitchLineOffset = kFallbackTrapezoid.offset * upi;
      g.GearBeltFlangeOD = kFallbackTrapezoid.flangeOD * upi;
      SetTrapezoid(g, kFallbackTrapezoid, upi);
    }
  }
  g.GearBeltFlangeID = 4.0 * g.GearBeltGrooveDepth;
  return message;
}

std::optional<double> Din7721OutsideDiameterMm(std::string_view belt, int teeth) {
  for (const DinPitch& p : kDinPitches) {
    if (p.key != Key(belt, 5)) continue;
    for (const DinDiameterRow& row : kDinDiameters)
      if (row.teeth == teeth && row.*p.column > 0) return row.*p.column;
    // The whole pitches take the product in 16 bits.
    const double product = p.key == "T 2,5" ? teeth * p.pitch : CheckedMul16(teeth, static_cast<int>(p.pitch));
    return product / kDinPi - p.k;
  }
  return std::nullopt;
}

bool LoadDin7721Values(GearBeltPulley& g, std::string_view belt, int teeth, double upi, std::string& message) {
  message.clear();
  const std::optional<double> od = Din7721OutsideDiameterMm(belt, teeth);
  if (!od || *od == 0) {
    message = kDin7721TypeNotFound;
    return false;
  }
  DinGroove groove{belt, g.GearBeltBottomRadius / upi * kMillimetresPerInch,
                   g.GearBeltTipRadius / upi * kMillimetresPerInch, 0, 0, 0, 0};
  bool found = false;
  for (const DinGroove& row : kDinGrooves)
    if (row.belt == belt) {
      groove = row;
      found = true;
    }
  if (!found) message = kDin7721TypeNotFound;
  g.GearBeltGrooveAngle = static_cast<float>(kDinGrooveAngle);
  g.GearBeltBottomRadius = MmToUnits(groove.rb, upi);
  g.GearBeltTipRadius = MmToUnits(groove.rt, upi);
  g.GearBeltPitchLineOffset = -MmToUnits(groove.f, upi);
  g.GearBeltFlangeOD = MmToUnits(2 * (groove.g - groove.f), upi);
  g.GearBeltGrooveDepth = MmToUnits(groove.d, upi);
  const double R = *od / 2 - groove.rt;
  const double under = R * R - groove.e / 2 * groove.e / 2;
  if (under < 0) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  const double sagitta = R - std::sqrt(under);
  const double bottom = groove.e - 2 * (groove.d - sagitta) * std::tan(kDinGrooveAngle / 2 * kRadiansPerDegree);
  g.GearBeltGrooveBottomWidth = MmToUnits(bottom, upi);
  g.GearBeltPitchDiameter = MmToUnits(*od + groove.f, upi);
  g.GearBeltFlangeID = 4.0 * g.GearBeltGrooveDepth;
  return true;
}

// The tooth width is the pulley width less two shoulders and two flanges,
// that is less twice the shoulder's base: worked out in inches and scaled
// once, it is the catalogue's figure in every unit and after a change of
// unit, which the shoulders' sum rounded differently in each.
std::string LoadGearBeltPulleyWidths(GearBeltPulley& g, std::string_view belt, std::string_view width, double upi) {
  const BeltWidths* b = FindBeltWidths(belt);
  if (b == nullptr) {
    g.GearBeltGrooveAngle = static_cast<float>(kFallbackTrapezoid.angle);
    g.GearBeltPitchLineOffset = kFallbackTrapezoid.offset * upi;
    g.GearBeltFlangeOD = kFallbackTrapezoid.flangeOD * upi;
    g.GearBeltPulleyWidth = 0.5625 * upi;
    g.GearBeltFlangeThickness = 0.0299 * upi;
    g.GearBeltShoulderWidth = 0.09375 * upi - g.GearBeltFlangeThickness;
    SetTrapezoid(g, kFallbackTrapezoid, upi);
    g.GearBeltToothWidth = (0.5625 - 2 * 0.09375) * upi;
    return std::string(kBeltTypeNotFound);
  }
  std::string message;
  const WidthRow* row = FindWidth(b->rows, Key(width, b->widthKeyLength));
  if (row == nullptr && b->rule != WidthRule::kSingleRow) {
    message = WidthNotFound(*b);
    row = &b->fallback;
  }
  if (const Trapezoid* t = FindTrapezoid(belt)) SetTrapezoid(g, *t, upi);
  if (b->pitchMm > 0) g.GearBeltPitch = MmToUnits(b->pitchMm, upi);
  switch (b->rule) {
    case WidthRule::kShoulderFormula: {
      if (!g.blnFlangeThicknessEntered) g.GearBeltFlangeThickness = b->flangeThickness * upi;
      g.GearBeltPulleyWidth = row->a * upi;
      g.GearBeltToothWidth = row->b * upi;
      g.GearBeltShoulderWidth = ShoulderBesideTeeth(g);
      const bool cast = g.FlangeType == kCastFlange || g.FlangeType == kSingleCastFlange;
      if (b->belt == "0.080" && cast) {
        g.GearBeltShoulderWidth = g.GearBeltFlangeThickness;
        g.GearBeltPulleyWidth = 2 * g.GearBeltFlangeThickness + g.GearBeltToothWidth;
      }
      break;
    }
    case WidthRule::kSingleRow:
      g.GearBeltPulleyWidth = 0.5625 * upi;
      g.GearBeltFlangeThickness = b->flangeThickness * upi;
      g.GearBeltShoulderWidth = b->base * upi - g.GearBeltFlangeThickness;
      g.GearBeltToothWidth = (0.5625 - 2 * b->base) * upi;
      break;
    case WidthRule::kFixedFlange: {
      const double base = row != nullptr && row->b > 0 ? row->b : b->base;
      g.GearBeltFlangeThickness = b->flangeThickness * upi;
      g.GearBeltPulleyWidth = row != nullptr ? row->a * upi : g.GearBeltPulleyWidth;
      g.GearBeltShoulderWidth = base * upi - g.GearBeltFlangeThickness;
      g.GearBeltToothWidth = row != nullptr ? (row->a - 2 * base) * upi : g.GearBeltPulleyWidth - 2 * base * upi;
      break;
    }
    case WidthRule::kDin:
      g.GearBeltToothWidth = MmToUnits(row->a, upi);
      g.GearBeltFlangeThickness = MmToUnits(b->flangeThickness, upi);
      g.GearBeltShoulderWidth = MmToUnits(kDinShoulderMm, upi);
      g.GearBeltPulleyWidth = g.FlangeType == kNoFlange
                                  ? MmToUnits(row->b, upi)
                                  : g.GearBeltToothWidth + 2 * g.GearBeltFlangeThickness + 2 * g.GearBeltShoulderWidth;
      break;
  }
  return message;
}

bool IsGearBeltWidthOf(std::string_view belt, std::string_view width) {
  const BeltWidths* b = FindBeltWidths(belt);
  if (b == nullptr || !width.ends_with(" Belt Width")) return false;
  return FindWidth(b->rows, Key(width, b->widthKeyLength)) != nullptr;
}

double GearBeltHubAllowanceInches(std::string_view belt) {
  for (const HubAllowance& h : kHubAllowances)
    if (h.key == Key(belt, 5)) return h.inches;
  return kOtherHubAllowance;
}

}  // namespace rovindel
