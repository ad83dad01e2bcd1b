/*
 * Looks up a recommended minimum and maximum backlash in constant tables by comparing pitch,
 * centre distance or a text class with band edges. The coarse lookup picks a table by pitch and
 * hands it to FromBands for the centre distance; the fine and bevel lookups pick a row set or a
 * column by text and scan it by pitch. Input that no band covers gives the default range, 0 to 0,
 * rather than an error. The functions share only constants, so calls may come in any order.
 */
#include "core/backlash_ranges.h"

#include <array>
#include <span>
#include <string>

namespace rovindel {

namespace {

// A centre-distance band "over `above` to `upTo`" inches.
struct CenterBand {
  // Exclusive, while upTo is inclusive, so a distance on a shared edge belongs to the lower band:
  // at a pitch of 4, exactly 20 in gives 0.020 to 0.030 and 20.1 in gives 0.025 to 0.030.
  double above;
  double upTo;
  BacklashRange range;
};

// Negated, it opens the first band of kPitch10 downwards, so a centre distance of 0 or less still
// matches there.
constexpr double kNoLimit = 1e300;

// AGMA coarse-pitch backlash by diametral pitch band, then centre distance.
// The band over 100 to 120 in of the coarsest pitches has no published upper
// end here; 0.110 in continues the widening of the bands below it.
constexpr std::array<CenterBand, 5> kPitch0_5{{{30, 40, {0.040f, 0.060f}},
                                               {40, 50, {0.050f, 0.070f}},
                                               {50, 80, {0.060f, 0.080f}},
                                               {80, 100, {0.070f, 0.095f}},
                                               {100, 120, {0.080f, 0.110f}}}};
constexpr std::array<CenterBand, 5> kPitch2{{{20, 30, {0.030f, 0.040f}},
                                             {30, 40, {0.035f, 0.045f}},
                                             {40, 50, {0.040f, 0.055f}},
                                             {50, 80, {0.045f, 0.065f}},
                                             {80, 100, {0.050f, 0.080f}}}};
constexpr std::array<CenterBand, 5> kPitch3_5{{{10, 20, {0.020f, 0.030f}},
                                               {20, 30, {0.025f, 0.030f}},
                                               {30, 40, {0.030f, 0.040f}},
                                               {40, 50, {0.035f, 0.050f}},
                                               {50, 80, {0.040f, 0.060f}}}};
constexpr std::array<CenterBand, 4> kPitch6{{{10, 20, {0.015f, 0.025f}},
                                             {20, 30, {0.020f, 0.030f}},
                                             {30, 40, {0.025f, 0.035f}},
                                             {40, 50, {0.030f, 0.040f}}}};
constexpr std::array<CenterBand, 2> kPitch10{{{-kNoLimit, 5, {0.005f, 0.015f}}, {5, 20, {0.010f, 0.020f}}}};

BacklashRange FromBands(std::span<const CenterBand> bands, double C) {
  // The bands within a table do not overlap, so at most one can match and their order does not
  // affect the result.
  for (const CenterBand& b : bands)
    if (C > b.above && C <= b.upTo) return b.range;
  return {};
}

// AGMA fine-pitch backlash: the upper pitch of each band and its range.
struct PitchBand {
  // Inclusive. The lower edge is implied by the row before, so rows must stay in ascending order:
  // in kFineA a pitch of 46 fails the 45 row and takes the 70 row, 0.003 to 0.007.
  double upTo;
  BacklashRange range;
};
constexpr std::array<PitchBand, 4> kFineA{{{45, {0.004f, 0.008f}},
                                           {70, {0.003f, 0.007f}},
                                           {90, {0.002f, 0.0055f}},
                                           {200, {0.0015f, 0.003f}}}};
constexpr std::array<PitchBand, 3> kFineB{{{60, {0.002f, 0.004f}}, {120, {0.0015f, 0.003f}}, {200, {0.001f, 0.002f}}}};
constexpr std::array<PitchBand, 3> kFineC{{{60, {0.001f, 0.002f}}, {120, {0.0007f, 0.0015f}}, {200, {0.0004f, 0.001f}}}};
constexpr std::array<PitchBand, 3> kFineD{{{60, {0.0005f, 0.001f}}, {120, {0.0004f, 0.0008f}}, {200, {0.0002f, 0.0004f}}}};
// A minimum of 0 with a positive maximum is still a recommendation, so min alone cannot tell a
// caller that none was found.
constexpr std::array<PitchBand, 3> kFineE{{{60, {0.0f, 0.0005f}}, {120, {0.0f, 0.0004f}}, {200, {0.0f, 0.0002f}}}};

// AGMA bevel backlash by the lower edge of each pitch band: group I
// (quality 3 to 9) and group II (10 to 13).
struct BevelRow {
  // Inclusive, and the band runs up to the next row's value; the last row is ended by the limit of
  // 25 in BevelBacklash.
  double from;
  BacklashRange groupI;
  BacklashRange groupII;
};
constexpr std::array<BevelRow, 14> kBevel{{{1, {0.032f, 0.046f}, {0.024f, 0.030f}},
                                           {1.25, {0.027f, 0.040f}, {0.020f, 0.025f}},
                                           {1.5, {0.020f, 0.032f}, {0.015f, 0.020f}},
                                           {2, {0.016f, 0.026f}, {0.012f, 0.016f}},
                                           {2.5, {0.013f, 0.022f}, {0.010f, 0.013f}},
                                           {3, {0.010f, 0.018f}, {0.008f, 0.011f}},
                                           {4, {0.008f, 0.016f}, {0.006f, 0.008f}},
                                           {5, {0.006f, 0.013f}, {0.005f, 0.007f}},
                                           {6, {0.005f, 0.010f}, {0.004f, 0.006f}},
                                           {8, {0.004f, 0.008f}, {0.003f, 0.005f}},
                                           {10, {0.003f, 0.005f}, {0.002f, 0.004f}},
                                           {12, {0.003f, 0.005f}, {0.002f, 0.004f}},
                                           {16, {0.002f, 0.004f}, {0.001f, 0.002f}},
                                           {20, {0.002f, 0.003f}, {0.001f, 0.002f}}}};

}  // namespace

BacklashRange CoarsePitchBacklash(double P, double C) {
  if (P < 0.5) return {};
  // Each test relies on the ones before it having failed, so the limits must stay in ascending
  // order. A pitch exactly on a limit goes to the next table: 2 uses kPitch2.
  if (P < 2) return FromBands(kPitch0_5, C);
  if (P < 3.5) return FromBands(kPitch2, C);
  if (P < 6) return FromBands(kPitch3_5, C);
  if (P < 10) {
    // The first band of these pitches includes its lower edge of 5 in.
    if (C >= 5 && C <= 10) return {0.010f, 0.020f};
    // Handles distances above 10 in; those below 5 in find no band and give 0 to 0.
    return FromBands(kPitch6, C);
  }
  if (P < 20) return FromBands(kPitch10, C);
  return {};
}

BacklashRange FinePitchBacklash(std::string_view designation, double P) {
  std::span<const PitchBand> row;
  if (designation == "A") row = kFineA;
  else if (designation == "B") row = kFineB;
  else if (designation == "C") row = kFineC;
  else if (designation == "D") row = kFineD;
  else if (designation == "E") row = kFineE;
  else return {};
  if (P < 20 || P > 200) return {};
  for (const PitchBand& b : row)
    if (P <= b.upTo) return b.range;
  // Each table's last row reaches 200, so a numeric pitch has already returned from the loop; a
  // NaN pitch passes every test above and ends here.
  return {};
}

BacklashRange BevelBacklash(std::string_view quality, double P) {
  static constexpr std::array<std::string_view, 7> kGroupI{"3", "4", "5", "6", "7", "8", "9"};
  static constexpr std::array<std::string_view, 4> kGroupII{"10", "11", "12", "13"};
  bool groupI = false, groupII = false;
  // The match is on exact text, so "07" or "7 " belongs to neither group.
  for (std::string_view q : kGroupI) groupI = groupI || q == quality;
  for (std::string_view q : kGroupII) groupII = groupII || q == quality;
  if (!groupI && !groupII) return {};
  if (P < 1 || P > 25) return {};
  // The scan does not stop at the first match: rows ascend, and each later match replaces the
  // earlier one. A pitch of 7 passes the rows from 1 to 6 and keeps the 6 row, 0.005 to 0.010 in
  // group I.
  const BevelRow* found = nullptr;
  for (const BevelRow& r : kBevel)
    if (P >= r.from) found = &r;
  return groupI ? found->groupI : found->groupII;
}

}  // namespace rovindel
