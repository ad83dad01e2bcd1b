// What the options window keeps beside its controls for as long as the
// program runs, through unloads of the window: the company standard its
// editor shows and the coefficient calculator's values.
#pragma once

#include <cstdint>

namespace rovindel {

struct CoefficientCalculator {
  double PD = 0;  // pitch diameter
  int16_t N = 0;  // tooth count
  double a = 0;   // addendum length
  double b = 0;   // dedendum length
  double x = 0;   // modification (advance)
  double P = 0, ka = 0, kc = 0;
};

struct OptionsWindowState {
  // The standard the company editor shows, 1 to 3; 0 before the editor's
  // buttons were first used, which counts as 1.
  int16_t shownStandard = 0;
  CoefficientCalculator calculator;
};

}  // namespace rovindel
