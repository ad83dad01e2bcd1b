// What the options window keeps beside its controls for as long as the
// program runs, through unloads of the window: the company standard its
// editor shows, the coefficient calculator's values and the design's own
// options it showed.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

struct CoefficientCalculator {
  double PD = 0;  // pitch diameter
  int16_t N = 0;  // tooth count
  double a = 0;   // addendum length
  double b = 0;   // dedendum length
  double x = 0;   // modification (advance)
  double P = 0, ka = 0, kc = 0;
};

// The options an opened design carries (its manufacturing method, involute
// precision, spur flank curves and quality classes) as the window showed
// them when it was shown or last saved: Cancel, which reloads the stored
// settings, shows them again, so a design keeps its own values until the
// designer changes them.
struct DesignOptionsShown {
  bool kept = false;
  int16_t method = 0;
  int16_t precision = -1;
  int16_t spurCurves = -1;
  std::string spurClassGear;
  std::string spurClassPinion;
  std::string helicalClassGear;
  std::string helicalClassPinion;
};

struct OptionsWindowState {
  // The standard the company editor shows, 1 to 3; 0 before the editor's
  // buttons were first used, which counts as 1.
  int16_t shownStandard = 0;
  CoefficientCalculator calculator;
  DesignOptionsShown designOptions;
};

}  // namespace rovindel
