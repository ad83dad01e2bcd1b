#include "standards/pitch_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/number_entry.h"

namespace rovindel {
namespace {

using forms::Control;
using forms::ControlKind;
using Loader = std::function<void(Control&, int16_t)>;

std::vector<double> ItemValues(const Control& list) {
  std::vector<double> values;
  for (const std::string& item : list.Items()) values.push_back(ParseDecimal(item));
  return values;
}

struct NamedLoader {
  const char* name;
  Loader load;
};

const std::vector<NamedLoader>& AllLoaders() {
  static const std::vector<NamedLoader> loaders = {
      {"coarse", LoadCoarsePitchSeries}, {"fine", LoadFinePitchSeries},       {"general", LoadGeneralPitchSeries},
      {"din", LoadDinPitchSeries},       {"british", LoadBritishPitchSeries}, {"jis", LoadJisPitchSeries},
  };
  return loaders;
}

// A pitch handler reads the number before the first blank, so every item must
// begin with a positive number followed by the mode's suffix, and a series
// runs one way: rising, except the DIN diametral pitches, which mirror the
// rising DIN modules.
TEST(PitchSeries, EveryItemIsANumberWithTheModeSuffixAndTheSeriesIsOrdered) {
  for (const NamedLoader& loader : AllLoaders()) {
    for (int16_t mode : {int16_t{0}, int16_t{1}}) {
      Control list("cmbGearDP", ControlKind::ComboBox);
      loader.load(list, mode);
      const std::string suffix = mode == 0 ? " Diametral Pitch" : " Module";
      const std::string label = std::string(loader.name) + " mode " + std::to_string(mode);
      ASSERT_GT(list.ListCount(), 0) << label;
      for (const std::string& item : list.Items()) {
        EXPECT_TRUE(item.ends_with(suffix)) << label << ": " << item;
        EXPECT_EQ(item.find(' '), item.size() - suffix.size()) << label << ": " << item;
      }
      EXPECT_TRUE(list.Text().ends_with(suffix)) << label;
      const bool falling = std::string(loader.name) == "din" && mode == 0;
      const std::vector<double> values = ItemValues(list);
      for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_GT(values[i], 0) << label;
        EXPECT_EQ(falling, values[i] < values[i - 1]) << label << " at item " << i;
      }
    }
  }
}

// The coarsest diametral pitches are the circular pitches 10 in to 3.5 in
// (steps of 0.5 in) written as pi/p.
TEST(PitchSeries, CoarsestDiametralPitchesArePiOverCircularPitch) {
  Control list("cmbGearDP", ControlKind::ComboBox);
  LoadBritishPitchSeries(list, 0);
  const std::vector<double> values = ItemValues(list);
  ASSERT_EQ(values.size(), 83u);
  for (int i = 0; i < 14; ++i) {
    const double circularPitch = 10.0 - 0.5 * i;
    EXPECT_NEAR(values[i], std::numbers::pi / circularPitch, 0.00005) << "p = " << circularPitch;
  }
  EXPECT_EQ(values[14], 1.0);
}

// DIN diametral pitches pair item by item with the DIN modules: P = 25.4 / m,
// to three decimals.
TEST(PitchSeries, DinDiametralPitchesAreTheDinModulesConverted) {
  Control modules("cmbGearDP", ControlKind::ComboBox);
  Control pitches("cmbGearDP", ControlKind::ComboBox);
  LoadDinPitchSeries(modules, 1);
  LoadDinPitchSeries(pitches, 0);
  const std::vector<double> m = ItemValues(modules);
  const std::vector<double> p = ItemValues(pitches);
  ASSERT_EQ(m.size(), 52u);
  ASSERT_EQ(p.size(), m.size());
  for (std::size_t k = 0; k < m.size(); ++k) {
    EXPECT_NEAR(p[k], 25.4 / m[k], 0.001) << "module " << m[k];
  }
}

// Coarse pitch ends where fine pitch begins, and together they are the full
// series; the general module series is the fine followed by the coarse.
TEST(PitchSeries, CoarseAndFineSeriesMeetAtTheirBoundary) {
  Control coarse("a", ControlKind::ComboBox), fine("b", ControlKind::ComboBox), full("c", ControlKind::ComboBox);
  LoadCoarsePitchSeries(coarse, 0);
  LoadFinePitchSeries(fine, 0);
  LoadJisPitchSeries(full, 0);
  std::vector<std::string> joined = coarse.Items();
  joined.insert(joined.end(), fine.Items().begin() + 1, fine.Items().end());
  EXPECT_EQ(joined, full.Items());
  EXPECT_EQ(coarse.Items().back(), fine.Items().front());

  Control coarseModules("a", ControlKind::ComboBox), fineModules("b", ControlKind::ComboBox),
      generalModules("c", ControlKind::ComboBox);
  LoadCoarsePitchSeries(coarseModules, 1);
  LoadFinePitchSeries(fineModules, 1);
  LoadGeneralPitchSeries(generalModules, 1);
  std::vector<double> values = ItemValues(fineModules);
  const std::vector<double> coarseValues = ItemValues(coarseModules);
  values.insert(values.end(), coarseValues.begin(), coarseValues.end());
  EXPECT_EQ(values, ItemValues(generalModules));
}

TEST(PitchSeries, GeneralSeriesWritesOneDiametralPitchWithTwoDecimals) {
  Control general("a", ControlKind::ComboBox), british("b", ControlKind::ComboBox);
  LoadGeneralPitchSeries(general, 0);
  LoadBritishPitchSeries(british, 0);
  EXPECT_EQ(general.List(14), "1.00 Diametral Pitch");
  EXPECT_EQ(british.List(14), "1.0 Diametral Pitch");
}

// Only the coarse and fine series open on one of their own items.
TEST(PitchSeries, ShownTextAfterFillingAndNoSelection) {
  for (const NamedLoader& loader : AllLoaders()) {
    for (int16_t mode : {int16_t{0}, int16_t{1}}) {
      Control list("cmbGearDP", ControlKind::ComboBox);
      loader.load(list, mode);
      const std::string label = std::string(loader.name) + " mode " + std::to_string(mode);
      const std::vector<std::string>& items = list.Items();
      const bool ownItem = std::find(items.begin(), items.end(), list.Text()) != items.end();
      const std::string name = loader.name;
      EXPECT_EQ(ownItem, name == "coarse" || name == "fine") << label << ": " << list.Text();
      EXPECT_EQ(list.ListIndex(), -1) << label;
    }
  }
}

TEST(PitchSeries, OtherModesLeaveTheListUntouchedAndRefillingDoesNotDouble) {
  for (const NamedLoader& loader : AllLoaders()) {
    Control list("cmbGearDP", ControlKind::ComboBox);
    list.AddItem("Non-standard");
    list.SetText("7.25 Diametral Pitch");
    for (int16_t mode : {int16_t{-1}, int16_t{2}, int16_t{3}, int16_t{5}}) {
      loader.load(list, mode);
      EXPECT_EQ(list.Items(), std::vector<std::string>{"Non-standard"}) << loader.name << " mode " << mode;
      EXPECT_EQ(list.Text(), "7.25 Diametral Pitch") << loader.name << " mode " << mode;
    }
    loader.load(list, 1);
    const std::vector<std::string> once = list.Items();
    loader.load(list, 1);
    EXPECT_EQ(list.Items(), once) << loader.name;
  }
}

}  // namespace
}  // namespace rovindel
