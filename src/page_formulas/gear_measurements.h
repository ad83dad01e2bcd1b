// The routines beside the pure formulas of core/gear_measurements.h
// that take the program: the pin and span calculator of the options
// window's Measurements page, which reads the spur set and the kind the
// design builds and fills the design record, and the page's boxes from it. While the
// mounting page is shown they measure nothing and change nothing.
#pragma once

#include <cstdint>
#include <string>

#include "core/gear_measurements.h"
#include "records/pin_calculator.h"
#include "records/unit_system.h"

namespace rovindel {

class Program;

// Over (external) or between two pins or balls: the spur form for a spur
// set and a spline, the ball form for a helical set, 0 for any other kind
// and on the mounting page.
// A helical internal gear is measured from the design record's own values;
// only the count and the ball come from the arguments.
double GetMeasurementOverPins(const Program& program, double pressureAngle, int16_t teeth, double pitchDiameter,
                              double pinDiameter, double toothThickness, bool external);

// Sets k from the gaging tables unless `keep`, then the span W over k teeth;
// the spur set's gear type and helix angle decide the plane.
void GetSpanMeasurement(const Program& program, double pitchDiameter, double pressureAngle, int16_t teeth,
                        double toothThickness, int16_t& k, double& W, bool keep);

// The span block for the gear and the pinion of a spur or helical set, "n/a"
// for the other kinds and on the mounting page.
void UpdateChordalMeasurements(Program& program);
// Recomputes one member's span with the count from the tables (Reset) or as stored.
void ShowSpanMeasurement(Program& program, bool gear, bool fromTable);

// The gear's (index 0) or the pinion's (index 1) measurement from its stored
// pin diameter, shown in that member's boxes.
void ShowPinMeasurement(Program& program, int16_t index);

// The external (index 0) or the internal (index 1) spline's measurements
// from its stored pin diameter, shown in that member's boxes; "n/a" for a
// limit the spline's class does not define.
void ShowSplinePinMeasurements(Program& program, int16_t index);

// A pin calculator's length to the digits given by `mask`.
PinCalculatorLength PinLength(double value, std::string mask);
// A length of the pin calculator as its box shows it and a design file
// stores it: "" before the calculator gave one, "n/a" where there is none.
std::string PinCalculatorText(const PinCalculatorLength& length, const UnitSystem& units);
// Puts a pin diameter (index 0 the gear's or external spline's) or a
// measurement (index 0 to 3, as the window's boxes) in the design and shows
// it in its box.
void PutPinDiameter(Program& program, int16_t index, PinCalculatorLength length);
void PutPinMeasurement(Program& program, int16_t index, PinCalculatorLength length);
// Every box of the calculator shows the design's value.
void ShowPinCalculator(Program& program);

// Recomputes every pin diameter and measurement of the kind the design
// builds, and a spur set's spans, in the design alone: what a property set
// or a data sheet writes takes no box.
void CalcPinDiameters(Program& program);
// The span block and, for a kind with pins, the calculator's boxes show the
// design's values.
void ShowPinDiameters(Program& program);
// The calculator's button: both of the above.
void cmdCalcPinDiameter_Click(Program& program);

}  // namespace rovindel
