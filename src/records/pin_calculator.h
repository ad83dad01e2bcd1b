// The options window's pin calculator as the design keeps it: the pins'
// diameters and the measurements over or between them, each in the design's
// unit and to the digits its box shows, which a design file stores.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

struct PinCalculatorLength {
  enum class Shown : int8_t {
    kNothing,        // before the calculator first gave the box a value
    kNotApplicable,  // "n/a": no measurement of this kind
    kLength,
  };
  Shown shown = Shown::kNothing;
  double value = 0;
  std::string mask;  // the digits shown, as a number format
};

struct PinCalculator {
  // 0 the gear's or external spline's, 1 the pinion's or internal spline's.
  std::array<PinCalculatorLength, 2> PinDiameter;
  // 0 and 1 the gear's or external spline's (its other limit), 2 and 3 the
  // pinion's or internal spline's.
  std::array<PinCalculatorLength, 4> Measurement;
};

}  // namespace rovindel
