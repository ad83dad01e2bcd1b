#include "standards/pitch_series.h"

#include <array>
#include <string_view>

#include "standards/list_fill.h"

namespace rovindel {
namespace {

using Texts = std::span<const std::string_view>;

// Standard diametral pitches (1/in) of the AGMA coarse- and fine-pitch
// ranges, led by the coarse pitches that are given as circular pitches:
// pi/p for p = 10 in down to 3.5 in in steps of 0.5 in, to four decimals.
constexpr std::array<std::string_view, 83> kFullDiametralPitches = {
    "0.3142", "0.3307", "0.3491", "0.3696", "0.3927", "0.4189", "0.4488", "0.4833", "0.5236", "0.5712",
    "0.6283", "0.6981", "0.7854", "0.8976", "1.0",    "1.25",   "1.5",    "1.75",   "2.0",    "2.25",
    "2.5",    "2.75",   "3.0",    "3.25",   "3.5",    "3.75",   "4.0",    "4.5",    "5.0",    "5.5",
    "6.0",    "6.5",    "7.0",    "7.5",    "8.0",    "8.5",    "9.0",    "9.5",    "10.0",   "11.0",
    "12.0",   "13.0",   "14.0",   "15.0",   "16.0",   "17.0",   "18.0",   "19.0",   "20.0",   "22.0",
    "24.0",   "26.0",   "28.0",   "30.0",   "32.0",   "34.0",   "36.0",   "38.0",   "40.0",   "44.0",
    "48.0",   "52.0",   "54.0",   "56.0",   "58.0",   "60.0",   "64.0",   "68.0",   "70.0",   "72.0",
    "74.0",   "76.0",   "78.0",   "80.0",   "82.0",   "84.0",   "88.0",   "92.0",   "96.0",   "104.0",
    "112.0",  "120.0",  "128.0"};

// Coarse pitch ends at 20 diametral pitch and fine pitch begins there, so
// "20.0" (index 48) belongs to both.
constexpr std::size_t kTwentyDiametralPitch = 48;
const Texts kCoarseDiametralPitches = Texts(kFullDiametralPitches).first(kTwentyDiametralPitch + 1);
const Texts kFineDiametralPitches = Texts(kFullDiametralPitches).subspan(kTwentyDiametralPitch);

// The stub and PGT lists have always written 1 diametral pitch as "1.00".
constexpr std::array<std::string_view, 83> kGeneralDiametralPitches = [] {
  auto texts = kFullDiametralPitches;
  texts[14] = "1.00";
  return texts;
}();

// Modules (mm) of the coarse-pitch range, 1.5 and up.
constexpr std::array<std::string_view, 30> kCoarseModules = {
    "1.5",  "1.75", "2.0",  "2.25", "2.5",  "2.75", "3.0",  "3.50", "4.0",  "4.5",
    "4.75", "5.0",  "5.5",  "6.0",  "6.5",  "7.0",  "8.0",  "9.0",  "10.0", "11.0",
    "12.0", "14.0", "16.0", "18.0", "20.0", "24.0", "30.0", "36.0", "42.0", "50.0"};

// Modules (mm) of the fine-pitch range, up to 1.25.
constexpr std::array<std::string_view, 11> kFineModules = {"0.2", "0.3", "0.4", "0.5",  "0.6", "0.7",
                                                           "0.75", "0.8", "0.9", "1.0", "1.25"};

// Fine and coarse modules together, for the stub and PGT forms.
constexpr std::array<std::string_view, 41> kGeneralModules = {
    "0.2",  "0.3",  "0.4",  "0.5",  "0.6",  "0.7",  "0.75", "0.8",  "0.9",  "1.0",  "1.25",
    "1.5",  "1.75", "2.0",  "2.25", "2.50", "2.75", "3.0",  "3.5",  "4.0",  "4.5",  "4.75",
    "5.0",  "5.5",  "6.0",  "6.5",  "7.0",  "8.0",  "9.0",  "10.0", "11.0", "12.0", "14.0",
    "16.0", "18.0", "20.0", "24.0", "30.0", "36.0", "42.0", "50.0"};

// DIN 867 module series (DIN 780), 0.3 to 75 mm.
constexpr std::array<std::string_view, 52> kDinModules = {
    "0.3",  "0.4",  "0.5",  "0.6",  "0.7",  "0.8",  "0.9",  "1.0",  "1.25", "1.5",  "1.75", "2.0",  "2.25",
    "2.50", "2.75", "3.0",  "3.25", "3.5",  "3.75", "4.0",  "4.5",  "5.0",  "5.5",  "6.0",  "6.5",  "7.0",
    "8.0",  "9.0",  "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "18.0", "20.0", "22.0", "24.0",
    "27.0", "30.0", "33.0", "36.0", "39.0", "42.0", "45.0", "50.0", "55.0", "60.0", "65.0", "70.0", "75.0"};

// The DIN 867 modules as diametral pitches 25.4/m, item by item, so the list
// falls where every other rises. "8.466" and "3.628" have always been shown
// cut after the third decimal rather than rounded; they stay as shown.
constexpr std::array<std::string_view, 52> kDinDiametralPitches = {
    "84.667", "63.5",  "50.8",  "42.333", "36.286", "31.75", "28.222", "25.4",  "20.32", "16.933", "14.514",
    "12.7",   "11.289", "10.16", "9.236",  "8.466",  "7.815", "7.257",  "6.773", "6.35",  "5.644",  "5.08",
    "4.618",  "4.233", "3.908", "3.628",  "3.175",  "2.822", "2.54",   "2.309", "2.117", "1.954",  "1.814",
    "1.693",  "1.587", "1.411", "1.27",   "1.155",  "1.058", "0.941",  "0.847", "0.77",  "0.706",  "0.651",
    "0.605",  "0.564", "0.508", "0.462",  "0.423",  "0.391", "0.363",  "0.339"};

// British Standard module series (BS 436), 1 to 50 mm.
constexpr std::array<std::string_view, 35> kBritishModules = {
    "1.0",  "1.125", "1.25", "1.375", "1.5",  "1.75", "2.0",  "2.25", "2.50", "2.75", "3.0",  "3.5",
    "4.0",  "4.5",   "5.0",  "5.5",   "6.0",  "7.0",  "8.0",  "9.0",  "10.0", "11.0", "12.0", "14.0",
    "16.0", "18.0",  "20.0", "22.0",  "25.0", "28.0", "32.0", "36.0", "40.0", "45.0", "50.0"};

// JIS B 1701 module series, 0.1 to 50 mm.
constexpr std::array<std::string_view, 52> kJisModules = {
    "0.1",  "0.15", "0.2",  "0.25", "0.3",  "0.35", "0.4",  "0.45", "0.5",  "0.55", "0.6",  "0.65", "0.7",
    "0.75", "0.8",  "0.9",  "1.0",  "1.25", "1.5",  "1.75", "2.0",  "2.25", "2.50", "2.75", "3.0",  "3.25",
    "3.5",  "3.75", "4.0",  "4.5",  "5.0",  "5.5",  "6.0",  "6.5",  "7.0",  "8.0",  "9.0",  "10.0", "11.0",
    "12.0", "14.0", "16.0", "18.0", "20.0", "22.0", "25.0", "28.0", "32.0", "36.0", "40.0", "45.0", "50.0"};

// One group of standards: its two series and the number each list shows
// after filling. The last four groups show "20" and "2.54", which are not
// items of their lists.
struct PitchSeries {
  Texts diametralPitches;
  std::string_view diametralPitchDefault;
  Texts modules;
  std::string_view moduleDefault;
};

void LoadSeries(forms::Control& list, int16_t mode, const PitchSeries& series) {
  if (mode == 0) {
    FillList(list, WithSuffix(series.diametralPitchDefault, kDiametralPitchSuffix),
             {{series.diametralPitches, kDiametralPitchSuffix}});
  } else if (mode == 1) {
    FillList(list, WithSuffix(series.moduleDefault, kModuleSuffix), {{series.modules, kModuleSuffix}});
  }
}

}  // namespace

void LoadCoarsePitchSeries(forms::Control& list, int16_t mode) {
  LoadSeries(list, mode, {kCoarseDiametralPitches, "20.0", kCoarseModules, "2.0"});
}

void LoadFinePitchSeries(forms::Control& list, int16_t mode) {
  LoadSeries(list, mode, {kFineDiametralPitches, "20.0", kFineModules, "0.2"});
}

void LoadGeneralPitchSeries(forms::Control& list, int16_t mode) {
  LoadSeries(list, mode, {kGeneralDiametralPitches, "20", kGeneralModules, "2.54"});
}

void LoadDinPitchSeries(forms::Control& list, int16_t mode) {
  LoadSeries(list, mode, {kDinDiametralPitches, "20", kDinModules, "2.54"});
}

void LoadBritishPitchSeries(forms::Control& list, int16_t mode) {
  LoadSeries(list, mode, {kFullDiametralPitches, "20", kBritishModules, "2.54"});
}

void LoadJisPitchSeries(forms::Control& list, int16_t mode) {
  LoadSeries(list, mode, {kFullDiametralPitches, "20", kJisModules, "2.54"});
}

}  // namespace rovindel
