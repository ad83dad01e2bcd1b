#include "core/spline_pins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace rovindel {
namespace {

struct Pins {
  double internal;
  double external;
};

Pins Get(int16_t style, double module, int16_t teeth) {
  Pins pins{-1, -1};
  GetPinDiameters(style, module, teeth, pins.internal, pins.external);
  return pins;
}

TEST(SplinePins, PinsByPressureAngleModuleAndTeeth) {
  struct Case {
    int16_t style;
    double module;
    int16_t teeth;
    Pins expected;
  };
  const Case cases[] = {
      {0, 1, 20, {1.9, 2.12}},     {0, 10, 44, {19.0, 20.0}},  {0, 10, 43, {18.0, 20.0}},
      {2, 2.5, 99, {6.0, 6.0}},    {2, 2.5, 98, {6.0, 6.3}},   {1, 1, 500, {2.24, 2.24}},
      {0, 0.5, 18, {1.0, 1.2}},    {0, 0.5, 17, {1.0, 1.18}},  {1, 0.5, 7, {0.867, 1.5}},
      {1, 1, 6, {1.691, 3.15}},    {1, 1.25, 1, {2.112, 3.75}}, {0, 6, 6, {9.5, 16.0}},
      {0, 8, 6, {12.5, 21.2}},     {1, 6, 8, {10.6, 16.0}},    {1, 8, 8, {14.0, 21.2}},
      {1, 6, 6, {11.2, 17.0}},     {1, 8, 6, {15.0, 23.6}},    {0, 6, 5, {10.0, 15.0}},
      {2, 0.75, 32767, {1.9, 2.0}}, {0, 1.75, 80, {3.55, 3.55}}, {1, 4, 47, {8.0, 9.0}},
  };
  for (const Case& c : cases) {
    const Pins pins = Get(c.style, c.module, c.teeth);
    EXPECT_EQ(pins.internal, c.expected.internal) << "style " << c.style << " module " << c.module << " teeth " << c.teeth;
    EXPECT_EQ(pins.external, c.expected.external) << "style " << c.style << " module " << c.module << " teeth " << c.teeth;
  }
}

TEST(SplinePins, OnlyTheTablesModulesExactlyAndTheThreeStandardAngles) {
  struct Case {
    int16_t style;
    double module;
  };
  const Case none[] = {{0, 1.2},  {0, 0.6}, {0, 7}, {0, 12}, {2, 3}, {2, 10}, {3, 1}, {-1, 1}, {4, 1},
                       {0, std::nextafter(1.0, 2.0)}, {0, std::nextafter(1.0, 0.0)}, {1, 2.5 + 1e-15}};
  for (const Case& c : none) {
    const Pins pins = Get(c.style, c.module, 20);
    EXPECT_EQ(pins.internal, 0) << "style " << c.style << " module " << c.module;
    EXPECT_EQ(pins.external, 0) << "style " << c.style << " module " << c.module;
  }
}

TEST(SplinePins, EveryListedModuleHasPinsForEveryToothCount) {
  const std::initializer_list<double> all = {0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 6, 8, 10};
  for (int16_t style = 0; style <= 2; ++style) {
    for (const double module : all) {
      if (style == 2 && module > 2.5) continue;
      for (int16_t teeth = -1; teeth <= 400; ++teeth) {
        const Pins pins = Get(style, module, teeth);
        // Pins of about two modules, the one over the external teeth never
        // smaller than the one between the internal teeth.
        EXPECT_GT(pins.internal, 1.5 * module) << style << ' ' << module << ' ' << teeth;
        EXPECT_LE(pins.external, 4 * module) << style << ' ' << module << ' ' << teeth;
        EXPECT_GE(pins.external, pins.internal) << style << ' ' << module << ' ' << teeth;
      }
    }
  }
}

}  // namespace
}  // namespace rovindel
