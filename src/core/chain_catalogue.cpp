#include "core/chain_catalogue.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/units.h"

namespace rovindel {

namespace {

// ANSI roller chains, inches, after ANSI B29.1 (ISO 606 A series) with the
// tooth widths by strand class and the transverse pitches of the standard
// and heavy series; a and b give the hub clearance a - b/2 + 1/16.
struct AnsiChain {
  int number;
  double pitch, roller;
  std::array<double, 3> width;
  double ptStandard, ptHeavy, a, b;
};
constexpr std::array<AnsiChain, 14> kAnsiChains{{
    {25, 0.25, 0.13, {0.11, 0.106, 0.096}, 0.252, 0, 0.188, 0.125},
    {35, 0.375, 0.2, {0.169, 0.163, 0.15}, 0.399, 0, 0.267, 0.1875},
    {41, 0.5, 0.306, {0.226, 0.226, 0.226}, 0, 0, 0.322, 0.25},
    {40, 0.5, 0.312, {0.284, 0.275, 0.256}, 0.566, 0, 0.38, 0.3125},
    {50, 0.625, 0.4, {0.343, 0.332, 0.31}, 0.713, 0, 0.46, 0.375},
    {60, 0.75, 0.469, {0.459, 0.444, 0.418}, 0.897, 1.028, 0.586, 0.5},
    {80, 1, 0.625, {0.575, 0.556, 0.526}, 1.153, 1.283, 0.741, 0.625},
    {100, 1.25, 0.75, {0.692, 0.669, 0.633}, 1.408, 1.539, 0.923, 0.75},
    {120, 1.5, 0.875, {0.924, 0.894, 0.848}, 1.789, 1.924, 1.15, 1},
    {140, 1.75, 1, {0.924, 0.894, 0.848}, 1.924, 2.055, 1.215, 1},
    {160, 2, 1.125, {1.156, 1.119, 1.063}, 2.305, 2.437, 1.451, 1.25},
    {180, 2.25, 1.406, {1.302, 1.259, 1.198}, 2.592, 2.723, 1.777, 1.5},
    {200, 2.5, 1.5625, {1.389, 1.344, 1.278}, 2.817, 3.083, 1.777, 1.5},
    {240, 3, 1.875, {1.738, 1.682, 1.602}, 3.458, 3.985, 1.895, 1.875},
}};

// Double-pitch chains, inches, after ANSI B29.3: twice the pitch of their
// base chain, whose widths, transverse pitches and hub clearance they take.
// The "0" chains run standard rollers, the "2" chains large ones.
struct DoublePitchChain {
  int number, base;
  double pitch, roller;
  bool standardRollers;
};
constexpr std::array<DoublePitchChain, 12> kDoublePitchChains{{
    {2040, 40, 1, 0.312, true},    {2042, 40, 1, 0.625, false},   {2050, 50, 1.25, 0.4, true},
    {2052, 50, 1.25, 0.75, false}, {2060, 60, 1.5, 0.469, true},  {2062, 60, 1.5, 0.875, false},
    {2080, 80, 2, 0.625, true},    {2082, 80, 2, 1.125, false},   {2100, 100, 2.5, 0.75, true},
    {2102, 100, 2.5, 1.562, false}, {2120, 120, 3, 0.875, true}, {2122, 120, 3, 1.75, false},
}};

// The inch pitches of the B series in millimetres.
constexpr double kInch = kMillimetresPerInch;

// DIN 8187-1 (ISO 606 B series) chains, millimetres: pitch p, roller d1,
// inner width b1, transverse pitch pt (0: no multi-strand version) and the
// inner link-plate depth h2.
struct DinChain {
  int number;
  double p, d1, b1, pt, h2;
};
constexpr std::array<DinChain, 22> kDinChains{{
    {3, 5, 3.2, 2.5, 0, 4.1},          {4, 6, 4, 2.8, 0, 5},
    {5, 8, 5, 3, 5.64, 7.1},           {6, 9.525, 6.35, 5.72, 10.24, 8.2},
    {81, 12.7, 7.75, 3.3, 0, 9.9},     {82, 12.7, 7.75, 2.38, 0, 9.9},
    {83, 12.7, 7.75, 4.88, 0, 10.3},   {84, 12.7, 7.75, 4.88, 0, 11.1},
    {85, 12.7, 7.77, 6.38, 0, 9.9},    {8, 12.7, 8.51, 7.75, 13.92, 11.8},
    {10, 15.875, 10.16, 9.65, 16.59, 14.7}, {12, 19.05, 12.07, 11.68, 19.46, 16.1},
    {16, kInch, 15.88, 17.02, 31.88, 21},   {20, 31.75, 19.05, 19.56, 36.45, 26.4},
    {24, 38.1, kInch, kInch, 48.36, 33.4},   {28, 44.45, 27.94, 30.99, 56.56, 37},
    {32, 50.8, 29.21, 30.99, 58.55, 42.2}, {40, 63.5, 39.37, 38.1, 72.29, 52.9},
    {48, 76.2, 48.26, 45.72, 91.21, 63.8}, {56, 88.9, 53.98, 53.34, 106.6, 77.8},
    {64, 101.6, 63.5, 60.96, 119.89, 90.1}, {72, 114.3, 72.39, 68.58, 136.27, 103.6},
}};

// The DIN tooth widths of one, two or three, and four or more strands, as
// parts of the chain's inner width.
constexpr std::array<double, 3> kDinWidthFactors{0.93, 0.91, 0.88};

template <class Row, std::size_t N>
const Row* Find(const std::array<Row, N>& rows, int number) {
  for (const Row& row : rows)
    if (row.number == number) return &row;
  return nullptr;
}

void SetAnsi(ChainData& c, const AnsiChain& row, double pitch, double roller, double upi) {
  c.ChainPitch = pitch * upi;
  c.RollerDiameter = roller * upi;
  for (std::size_t i = 0; i < 3; ++i) c.SprocketToothWidth[i + 1] = row.width[i] * upi;
  c.TransversePitch[0] = row.ptStandard * upi;
  c.TransversePitch[1] = row.ptHeavy * upi;
  // The chamfer follows the pitch of the link, half the chain pitch of a
  // double-pitch chain.
  c.SprocketChamferDepth = 0.5 * row.pitch * upi;
  c.SprocketChamferWidth = 0.125 * row.pitch * upi;
  c.SprocketHubClearance = (row.a - row.b / 2 + 0.0625) * upi;
}

void SetDin(ChainData& c, const DinChain& row, double upi) {
  const double perMm = upi / kMillimetresPerInch;
  const double p = row.p * perMm;
  c.ChainPitch = p;
  c.RollerDiameter = row.d1 * perMm;
  for (std::size_t i = 0; i < 3; ++i) c.SprocketToothWidth[i + 1] = kDinWidthFactors[i] * row.b1 * perMm;
  const double pt = row.pt * perMm;
  c.TransversePitch[0] = pt;
  c.TransversePitch[1] = pt;
  c.ChainPlateDepth = row.h2 * perMm;
  c.SprocketHubClearance = pt != 0 ? pt - c.SprocketToothWidth[1] : c.SprocketToothWidth[1];
  const double g = (row.number == 82 ? 0.075 : 0.1) * p;
  c.SprocketChamferWidth = g;
  // The depth at which a side arc of radius p, meeting the tip circle g in
  // from the face, reaches the face.
  c.SprocketChamferDepth = std::sqrt(p * p - (p - g) * (p - g));
}

}  // namespace

ChainKey ReadChainKey(std::string_view listText) {
  ChainKey key;
  std::size_t i = 0;
  while (i < listText.size() && listText[i] == ' ') ++i;
  while (i < listText.size() && std::isdigit(static_cast<unsigned char>(listText[i]))) {
    key.number = key.number * 10 + (listText[i] - '0');
    if (key.number > 1000000) break;  // no chain's number is that long
    ++i;
  }
  key.din = IsDinChainText(listText);
  key.special = !key.din && listText.starts_with("Special") && Find(kAnsiChains, key.number) == nullptr &&
                Find(kDoublePitchChains, key.number) == nullptr;
  return key;
}

bool IsDinChainText(std::string_view listText) { return listText.ends_with("87-1"); }

bool IsChain41(std::string_view listText) {
  const ChainKey key = ReadChainKey(listText);
  return !key.din && key.number == 41;
}

bool IsSingleStrandOnlyDin(std::string_view listText) {
  const ChainKey key = ReadChainKey(listText);
  return key.din && (key.number == 3 || key.number == 4 || (key.number >= 81 && key.number <= 85));
}

ChainFound LoadChainValues(ChainData& chain, std::string_view listText, double upi) {
  const ChainKey key = ReadChainKey(listText);
  chain.blnDoublePitch = false;
  if (key.din) {
    const DinChain* row = Find(kDinChains, key.number);
    if (row == nullptr) return ChainFound::kNotFound;
    SetDin(chain, *row, upi);
    return ChainFound::kCatalogue;
  }
  if (const AnsiChain* row = Find(kAnsiChains, key.number)) {
    SetAnsi(chain, *row, row->pitch, row->roller, upi);
    return ChainFound::kCatalogue;
  }
  if (const DoublePitchChain* dp = Find(kDoublePitchChains, key.number)) {
    chain.blnDoublePitch = dp->standardRollers;
    SetAnsi(chain, *Find(kAnsiChains, dp->base), dp->pitch, dp->roller, upi);
    return ChainFound::kCatalogue;
  }
  if (!key.special) return ChainFound::kNotFound;
  chain.SprocketChamferDepth = chain.ChainPitch / 2;
  chain.SprocketChamferWidth = chain.SprocketChamferDepth / 4;
  return ChainFound::kSpecial;
}

}  // namespace rovindel
