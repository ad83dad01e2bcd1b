// Inspection tolerances of a spur or helical gear for an AGMA quality
// number: closed formulas in the quality Q, the tooth count N and the
// normal diametral pitch P, each valid inside its own range and 0 outside
// it. Results are in the current length unit, rounded to the decimals the
// reports show (three for millimetres).
#pragma once

#include <cstdint>
#include <string_view>

#include "records/unit_system.h"

namespace rovindel {

double MaxRunoutTolerance(const UnitSystem& units, int16_t Q, float N, double P);
double PitchVariationTolerance(const UnitSystem& units, int16_t Q, float N, double P);
double ProfileTolerance(const UnitSystem& units, int16_t Q, float N, double P);
// F: face width in inches.
double ToothAlignmentTolerance(const UnitSystem& units, int16_t Q, float N, double P, double F);
double TotalIndexTolerance(const UnitSystem& units, int16_t Q, float N, double P);
double TotalCompositeTolerance(const UnitSystem& units, int16_t Q, float N, double P);
// toleranceClass: "A" to "D" (exact case); any other text is taken without
// a range check at twice the "A" value. N is not used.
double ToothThicknessTolerance(const UnitSystem& units, int16_t Q, float N, double P,
                               std::string_view toleranceClass);

// A raw tolerance in ten-thousandths of an inch brought to the steps in
// which tolerances are stated, in inches; values just below a step are
// stated as the next step.
double RoundTolerance(double T);

}  // namespace rovindel
