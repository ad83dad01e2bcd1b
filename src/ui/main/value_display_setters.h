// Small public procedures of the main window that derive one value of the
// spur or bevel set from others and show it, and the warning colour of a box.
#pragma once

#include "platform/forms/control.h"

namespace rovindel {

class Program;

// White for an accepted value, yellow for one outside the standard.
void SetColor(forms::Control& txtBox, bool OK);

// The transverse and normal circular pitch of the spur set from the pitch
// list (standard pitches) or the stored diametral pitch; a zero pitch is a
// division error before anything is stored.
void SetCircularPitch(Program& program);

// The pressure angle of the tooth standard (standard pitches only) and the
// transverse angle the helix makes of it; shows the normal angle.
void SetPressureAngle(Program& program);

// The bevel circular pitch; nothing for a zero pitch.
void SetBevelCirclePitch(Program& program);

}  // namespace rovindel
