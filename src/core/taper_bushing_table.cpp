#include "core/taper_bushing_table.h"

namespace rovindel {

namespace {

constexpr const char* kTexts[] = {
    "1008 Bushing 0.500 to 1.000 Bore", "1108 Bushing 0.500 to 1.125 Bore", "1210 Bushing 0.500 to 1.250 Bore",
    "1215 Bushing 0.500 to 1.250 Bore", "1310 Bushing 0.500 to 1.375 Bore", "1610 Bushing 0.500 to 1.625 Bore",
    "1615 Bushing 0.500 to 1.625 Bore", "2012 Bushing 0.500 to 2.000 Bore", "2517 Bushing 0.500 to 2.500 Bore",
    "2525 Bushing 0.750 to 2.500 Bore", "3020 Bushing 0.938 to 3.000 Bore", "3030 Bushing 0.938 to 3.000 Bore",
    "3535 Bushing 1.188 to 3.500 Bore", "4040 Bushing 1.438 to 4.000 Bore", "4545 Bushing 1.938 to 4.500 Bore",
    "5050 Bushing 2.312 to 5.000 Bore", "B Bushing 0.500 to 1.938 Bore",    "E Bushing 0.875 to 3.500 Bore",
    "F Bushing 1.000 to 4.000 Bore",    "G Bushing 0.375 to 1.375 Bore",    "H Bushing 0.500 to 1.438 Bore",
    "J Bushing 1.250 to 4.500 Bore",    "JA Bushing 0.375 to 1.250 Bore",   "P1 Bushing 0.750 to 1.438 Bore",
    "P2 Bushing 1.125 to 1.375 Bore",   "Q1 Bushing 0.750 to 2.063 Bore",   "Q2 Bushing 1.000 to 2.063 Bore",
    "R1 Bushing 1.125 to 2.813 Bore",   "R2 Bushing 1.375 to 2.813 Bore",   "S1 Bushing 1.688 to 3.188 Bore",
    "S2 Bushing 1.875 to 3.188 Bore",   "SD Bushing 0.500 to 2.000 Bore",   "SDS Bushing 0.500 to 2.000 Bore",
    "SF Bushing 0.500 to 2.938 Bore",   "SH Bushing 0.500 to 1.688 Bore",   "SK Bushing 0.500 to 2.625 Bore",
    "U0 Bushing 3.250 to 4.250 Bore",   "U1 Bushing 2.375 to 4.250 Bore",   "U2 Bushing 2.438 to 4.250 Bore",
    "W1 Bushing 3.375 to 6.188 Bore",
};

// Half angles of the two series' tapers, degrees: 8 degrees included, and
// 3/4 in per foot on the diameter (atan(0.375 / 12)).
constexpr double kNumberedTaper = 4;
constexpr double kLetteredTaper = 1.7899106;

// Numbered series, inches. Columns: key, bore at the large end, screws,
// thread depth, hole circle, screw, tap drill, smallest hub, removal hole,
// removal depth, tap text, layout.
struct NumberedRow {
  const char* key;
  float bore, screws, threadDepth, holeCircle, screw, tapDrill, hub, removalHole, removalDepth;
  const char* tap;
  int16_t layout;
};
constexpr NumberedRow kNumbered[] = {
    {"1008 B", 1.390625f, 2, 0.75f, 1.328125f, 0.25f, 0.201f, 2, 0.266f, 0.46f, "1_4-20 UNC", 3},
    {"1108 B", 1.511f, 2, 0.75f, 1.453125f, 0.25f, 0.201f, 2, 0.266f, 0.46f, "1_4-20 UNC", 3},
    {"1210 B", 1.875f, 2, 1, 1.75f, 0.375f, 0.3125f, 2.875f, 0.40625f, 0.56f, "3_8-16 UNC", 3},
    {"1215 B", 1.875f, 2, 1, 1.75f, 0.375f, 0.3125f, 2.625f, 0.40625f, 0.56f, "3_8-16 UNC", 3},
    {"1310 B", 2, 2, 1, 1.875f, 0.375f, 0.3125f, 3, 0.40625f, 0.56f, "3_8-16 UNC", 3},
    {"1610 B", 2.25f, 2, 1, 2.125f, 0.375f, 0.3125f, 3.25f, 0.40625f, 0.56f, "3_8-16 UNC", 3},
    {"1615 B", 2.25f, 2, 1, 2.125f, 0.375f, 0.3125f, 3.25f, 0.40625f, 0.56f, "3_8-16 UNC", 3},
    {"2012 B", 2.75f, 2, 1, 2.625f, 0.4375f, 0.368f, 3.875f, 0.453f, 0.62f, "7_16-14 UNC", 3},
    {"2517 B", 3.375f, 2, 1, 3.25f, 0.5f, 0.4219f, 4.375f, 0.515f, 0.75f, "1_2-13 UNC", 3},
    {"2525 B", 3.375f, 2, 1.25f, 3.25f, 0.5f, 0.4219f, 4.25f, 0.515f, 0.75f, "1_2-13 UNC", 3},
    {"3020 B", 4.25f, 2, 1.25f, 4, 0.625f, 0.5069f, 5.625f, 0.656f, 1, "5_8-11 UNC", 3},
    // The 3030 shares the 3020's flange and its hole circle.
    {"3030 B", 4.25f, 2, 1.25f, 4, 0.625f, 0.5069f, 5.375f, 0.656f, 1, "5_8-11 UNC", 3},
    {"3535 B", 5, 3, 1.25f, 4.83f, 0.5f, 0.4219f, 6.5f, 0.53125f, 1, "1_2-13 UNC", 4},
    {"4040 B", 5.75f, 3, 1.5f, 5.54f, 0.625f, 0.5069f, 7.75f, 0.65625f, 1, "5_8-11 UNC", 4},
    {"4545 B", 6.375f, 3, 1.5f, 6.13f, 0.75f, 0.6201f, 8.75f, 0.78125f, 1.25f, "3_4-10 UNC", 4},
    {"5050 B", 7, 3, 1.5f, 6.72f, 0.875f, 0.7656f, 9.5f, 0.90625f, 1.25f, "7_8-9 UNC", 4},
};

// Lettered series, inches; rows shared by two sizes carry both keys.
// Columns: keys, bore, keyway length, keyway width, keyway angle, screws,
// thread depth, hole circle, screw, tap drill, smallest hub, tap text, layout.
struct LetteredRow {
  const char* key;
  const char* otherKey;
  float bore, keywayLength, keywayWidth, keywayAngle, screws, threadDepth, holeCircle, screw, tapDrill, hub;
  const char* tap;
  int16_t layout;
};
constexpr LetteredRow kLettered[] = {
    {"B Bush", "", 2.623f, 1.4375f, 0.5f, 60, 3, 0.8125f, 3.125f, 0.3125f, 0.257f, 3.6875f, "5_16-18 UNC", 1},
    {"E Bush", "", 3.834f, 0, 0, 0, 3, 1.25f, 5, 0.5f, 0.4219f, 6, "1_2-13 UNC", 2},
    {"F Bush", "", 4.437f, 0, 0, 0, 3, 1.25f, 5.625f, 0.5625f, 0.4844f, 6.625f, "9_16-12 UNC", 2},
    {"G Bush", "", 1.168f, 0, 0, 0, 2, 0.625f, 1.5625f, 0.25f, 0.201f, 2, "1_4-20 UNC", 1},
    {"H Bush", "", 1.621f, 0, 0, 0, 2, 0.875f, 2, 0.25f, 0.201f, 2.5f, "1_4-20 UNC", 1},
    {"J Bush", "", 5.148f, 0, 0, 0, 3, 1.5f, 6.25f, 0.625f, 0.5069f, 7.25f, "5_8-11 UNC", 2},
    {"JA Bus", "", 1.375f, 0, 0, 0, 3, 0.4f, 1.665f, 0.19f, 0.1495f, 2, "#10-24 UNC", 2},
    {"P1 Bus", "P2 Bus", 1.9375f, 1.03125f, 0.375f, 60, 3, 0.625f, 2.4375f, 0.3125f, 0.257f, 3, "5_16-18 UNC", 1},
    {"Q1 Bus", "Q2 Bus", 2.875f, 1.5625f, 0.5f, 60, 3, 0.875f, 3.375f, 0.375f, 0.3125f, 4.125f, "3_8-16 UNC", 1},
    {"R1 Bus", "R2 Bus", 4, 2.1875f, 0.75f, 60, 3, 1.125f, 4.625f, 0.375f, 0.3125f, 5.375f, "3_8-16 UNC", 1},
    {"S1 Bus", "S2 Bus", 4.625f, 2.5625f, 0.75f, 60, 3, 1.625f, 5.375f, 0.5f, 0.4219f, 6.375f, "1_2-13 UNC", 1},
    {"SD Bus", "SDS Bu", 2.187f, 0, 0, 0, 3, 0.625f, 2.6875f, 0.25f, 0.201f, 3.1875f, "1_4-20 UNC", 2},
    {"SF Bus", "", 3.125f, 0, 0, 0, 3, 0.875f, 3.875f, 0.375f, 0.3125f, 4.625f, "3_8-16 UNC", 2},
    {"SH Bus", "", 1.871f, 0, 0, 0, 3, 0.625f, 2.25f, 0.25f, 0.201f, 2.688f, "1_4-20 UNC", 2},
    {"SK Bus", "", 2.812f, 0, 0, 0, 3, 0.75f, 3.3125f, 0.3125f, 0.257f, 3.875f, "5_16-18 UNC", 2},
    {"U0 Bus", "", 6, 3.125f, 1.25f, 60, 3, 2, 7, 0.625f, 0.5069f, 8.375f, "5_8-11 UNC", 1},
    {"U1 Bus", "U2 Bus", 6, 3.125f, 1.25f, 60, 3, 1.75f, 7, 0.625f, 0.5069f, 8.375f, "5_8-11 UNC", 1},
    {"W1 Bus", "", 8.5f, 4.5625f, 1.25f, 22.5f, 4, 1.75f, 10, 0.75f, 0.6201f, 12.5f, "3_4-10 UNC", 1},
};

// The removal holes are converted only with the numbered rows that set
// them: converting sizes left from an earlier load would scale them twice.
void ToCurrentUnit(BushingData& d, double unitsPerInch, bool removalHoles) {
  const double k = unitsPerInch;
  for (double* length : {&d.BushingBoreDiameter, &d.BushingKeywayLength, &d.BushingKeywayWidth, &d.BushingThreadDepth,
                        &d.BushingHoleCircle, &d.BushingScrewDiameter, &d.BushingTapDrill, &d.BushingHubDiameter})
    *length *= k;
  if (!removalHoles) return;
  d.BushingRemovalHoleDiameter *= k;
  d.BushingRemovalHoleDepth *= k;
}

// The columns both series have, in inches.
template <class Row>
void SetSharedColumns(BushingData& d, const Row& r, double taper) {
  d.BushingBoreDiameter = r.bore;
  d.BushingScrewCount = r.screws;
  d.BushingThreadDepth = r.threadDepth;
  d.BushingHoleCircle = r.holeCircle;
  d.BushingScrewDiameter = r.screw;
  d.BushingTapDrill = r.tapDrill;
  d.BushingHubDiameter = r.hub;
  d.BushingTaperAngle = taper;
  d.BushingTapText = r.tap;
  d.BushingHoleLayout = r.layout;
}

}  // namespace

std::span<const char* const> TaperBushingTexts() { return kTexts; }

bool LookUpBushing(BushingData& data, std::string_view name, double UnitsPerInch) {
  const std::string_view key = name.substr(0, 6);
  for (const NumberedRow& r : kNumbered) {
    if (key != r.key) continue;
    SetSharedColumns(data, r, kNumberedTaper);
    data.BushingKeywayLength = 0;
    data.BushingKeywayWidth = 0;
    data.BushingKeywayAngle = 0;
    data.BushingRemovalHoleDiameter = r.removalHole;
    data.BushingRemovalHoleDepth = r.removalDepth;
    ToCurrentUnit(data, UnitsPerInch, true);
    return true;
  }
  for (const LetteredRow& r : kLettered) {
    const bool shared = *r.otherKey != '\0' && key == r.otherKey;
    if (key != r.key && !shared) continue;
    SetSharedColumns(data, r, kLetteredTaper);
    data.BushingKeywayLength = r.keywayLength;
    data.BushingKeywayWidth = r.keywayWidth;
    data.BushingKeywayAngle = r.keywayAngle;
    ToCurrentUnit(data, UnitsPerInch, false);
    return true;
  }
  return false;
}

double BushingThreadLength(const BushingData& b, double boreDepth) {
  return boreDepth < b.BushingThreadDepth ? boreDepth : b.BushingThreadDepth;
}

double BushingCountersink(const BushingData& b) {
  return 0.75 * (b.BushingScrewDiameter - b.BushingTapDrill);
}

BushingHoleReach ShortestBushingHoleReach(const BushingData& b) {
  BushingHoleReach reach{b.BushingHoleCircle + b.BushingScrewDiameter, "the bushing's tapped holes"};
  const double removal = b.BushingHoleCircle + b.BushingRemovalHoleDiameter;
  if (b.BushingHoleLayout > 2 && removal < reach.across) reach = {removal, "the bushing's removal holes"};
  return reach;
}

}  // namespace rovindel
