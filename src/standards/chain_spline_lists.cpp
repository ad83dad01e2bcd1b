#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/spline_pitch.h"
#include "program/program.h"
#include "standards/list_fill.h"
#include "standards/spline_pitch_texts.h"
#include "standards/standard_list_pages.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

// Roller chains the sprocket builder knows. The chain data are looked up from
// these texts: the one beginning "Special" is the special geometry, a text ending in
// "87-1" a DIN chain, any other by the number it begins with.
constexpr std::array<std::string_view, 1> kSpecialChain = {"Special geometry (ASA)"};
constexpr std::string_view kSpecialChainSuffix = {};

// ANSI B29.1 chain numbers with their ISO 606 designations; the 180 chain has
// no ISO counterpart.
constexpr std::array<std::string_view, 14> kAnsiChains = {
    "25 (04C)",  "35 (06C)",  "41 (085)",  "40 (08A)",  "50 (10A)", "60 (12A)", "80 (16A)",
    "100 (20A)", "120 (24A)", "140 (28A)", "160 (32A)", "180 ()",   "200 (40A)", "240 (48A)"};
constexpr std::string_view kAnsiChainSuffix = " ANSI (ISO) Chain Number";

// ANSI B29.3 double-pitch chains, transmission and conveyor series.
constexpr std::array<std::string_view, 12> kDoublePitchChains = {
    "2040/C-2040", "2042/C-2042", "2050/C-2050", "2052/C-2052", "2060/C-2060", "2062/C-2062",
    "2080/C-2080", "2082/C-2082", "2100/C-2100", "2102/C-2102", "2120/C-2120", "2122/C-2122"};
constexpr std::string_view kDoublePitchChainSuffix = " Double Pitch Chain";

// DIN 8187-1 (European, ISO 606 B series) chains.
constexpr std::array<std::string_view, 22> kDinChains = {
    "03",    "04",    "05B-1", "06B-1", "081",   "082",   "083",   "084",   "085",   "08B-1", "10B-1",
    "12B-1", "16B-1", "20B-1", "24B-1", "28B-1", "32B-1", "40B-1", "48B-1", "56B-1", "64B-1", "72B-1"};
constexpr std::string_view kDinChainSuffix = " DIN 8187-1";

constexpr std::string_view kDefaultChain = "60 (12A)";

// The chain list, in its order.
constexpr std::array<ListItemGroup, 4> kChainGroups = {{{kSpecialChain, kSpecialChainSuffix},
                                                        {kAnsiChains, kAnsiChainSuffix},
                                                        {kDoublePitchChains, kDoublePitchChainSuffix},
                                                        {kDinChains, kDinChainSuffix}}};

// Involute spline pitches: ANSI B92.1 inch pitches (diametral pitch over stub
// pitch) and ANSI B92.2M modules, each list in the order of the pitch codes
// its pressure angle offers (core/spline_limits.h).
constexpr std::string_view kSplineInchSuffix = kDiametralPitchSuffix;
constexpr std::string_view kSplineMetricSuffix = " Module System (ANSI)";
constexpr int16_t kFirstInchPitchAt45 = 7;

// The number a list item shows: "2.5/5", or a module to three figures as
// the lists have always written it ("0.50", "10.0").
std::string SplinePitchNumberText(const SplinePitch& pitch) {
  if (!pitch.metric) return PlainNumberText(pitch.value) + "/" + PlainNumberText(SplineStubPitch(pitch));
  return FormatNumber(pitch.value, pitch.value < 10 ? "0.00" : "0.0");
}

// After a fill the list chooses its fourth pitch ("5/10", or "20/40" at 45
// degrees), so the spline page always has a pitch to compute with.
constexpr int kSplineStartingItem = 3;

}  // namespace

void LoadChainList(Program& program) {
  PitchListState& flags = program.design.pitchLists;
  if (flags.blnChainListLoaded) return;
  // A chain read from a design before the page was first shown stays chosen.
  const std::string chosen = program.main.cmbChainNumber.Text();
  FillList(program.main.cmbChainNumber, chosen.empty() ? WithSuffix(kDefaultChain, kAnsiChainSuffix) : chosen,
           {kChainGroups[0], kChainGroups[1], kChainGroups[2], kChainGroups[3]});
  flags.blnChainListLoaded = true;
}

std::vector<std::string> ChainListTexts() {
  std::vector<std::string> texts;
  for (const ListItemGroup& group : kChainGroups)
    for (const std::string_view chain : group.texts) texts.push_back(WithSuffix(chain, group.suffix));
  return texts;
}

void LoadSplineList(Program& program) {
  PitchListState& flags = program.design.pitchLists;
  const std::array<bool*, 4> styleFlags = {&flags.blnSpline30ListLoaded, &flags.blnSpline375ListLoaded,
                                           &flags.blnSpline45ListLoaded, &flags.blnSplineNonStandardListLoaded};
  const int16_t style = program.design.spline.SplinePressureAngleStyle;
  if (style < 0 || style > 3 || *styleFlags[style]) return;
  for (bool* flag : styleFlags) *flag = false;
  *styleFlags[style] = true;

  std::array<std::vector<std::string>, 2> numbers;  // the inch pitches, then the modules
  for (int16_t code = kFirstSplinePitchCode; code <= kLastSplinePitchCode; ++code) {
    if (!SplineStyleOffers(style, code)) continue;
    const SplinePitch pitch = *SplinePitchOfCode(code);
    numbers[pitch.metric ? 1 : 0].push_back(SplinePitchNumberText(pitch));
  }
  std::array<std::vector<std::string_view>, 2> views;
  for (size_t kind = 0; kind < numbers.size(); ++kind) views[kind].assign(numbers[kind].begin(), numbers[kind].end());
  const int16_t first = style == 2 ? kFirstInchPitchAt45 : kFirstSplinePitchCode;
  auto& list = program.main.cmbSplineDP;
  FillList(list, SplinePitchListText(*SplinePitchOfCode(first)),
           {{views[0], kSplineInchSuffix}, {views[1], kSplineMetricSuffix}});
  if (list.ListIndex() == -1) IgnoreErrors([&] { list.SetListIndex(kSplineStartingItem); });
}

std::string SplinePitchListText(const SplinePitch& pitch) {
  return WithSuffix(SplinePitchNumberText(pitch), pitch.metric ? kSplineMetricSuffix : kSplineInchSuffix);
}

std::string SplinePitchText(const SplinePitch& pitch) {
  return SplinePitchCodeOf(pitch) != 0 ? SplinePitchListText(pitch) : SplinePitchNumbersText(pitch);
}

std::string SplinePitchNumbersText(const SplinePitch& pitch) {
  const auto threeDecimals = [](double value) {
    std::string s = CharsOf(std::round(value * 1000) / 1000, std::chars_format::fixed, 3);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  };
  if (pitch.metric) return threeDecimals(SplineModule(pitch)) + " Module";
  return threeDecimals(SplineDiametralPitch(pitch)) + "/" + threeDecimals(SplineStubPitch(pitch)) +
         std::string(kDiametralPitchSuffix);
}

bool IsSplinePitchText(std::string_view text) {
  for (int16_t code = kFirstSplinePitchCode; code <= kLastSplinePitchCode; ++code)
    if (text == SplinePitchListText(*SplinePitchOfCode(code))) return true;
  return false;
}

}  // namespace rovindel
