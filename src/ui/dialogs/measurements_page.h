// The Measurements page of the options window: the pin and ball calculator,
// the span over a number of teeth, and the way back from a typed
// measurement to the tooth thickness.
#pragma once

#include <cstdint>

#include "program/program.h"

namespace rovindel {

// Binds the page's handlers; the options window's load step calls it.
void AttachMeasurementsPage(Program& program);

// The captions of the pin frames and labels for the main window's page.
void MeasurementsForm_Activate(Program& program);

void txtPinDiameter_LostFocus(Program& program, int16_t Index);
// Enter in a measurement box: the tooth thickness (or space width) that
// gives the typed measurement, reported and, for a spur set, offered for
// the design.
void CalcToothThicknessFromPins(Program& program, int16_t Index);

void txtGearTeethBetween_LostFocus(Program& program);
void txtPinionTeethBetween_LostFocus(Program& program);
void cmdReset_Click(Program& program, int16_t Index);

}  // namespace rovindel
