// What the spur, helical and rack builders share: the name counters they
// advance, the placing of a flank point and the sketch call whose form
// depends on the host's version.
#pragma once

#include <cstdint>

#include "core/angle_functions.h"

namespace rovindel {

class Program;

// A point of a tooth sketch in the current length unit.
struct SketchXY {
  double x = 0;
  double y = 0;
};

// Adds to a name counter; a counter past the 16-bit range fails with error 6.
void Advance(int16_t& counter, int by);

// The flank point of roll length L along the base tangent at angle t
// (radians) from the tooth centre line, on a base circle of radius rb: the
// base-circle point at t + 90 degrees moved L along direction t.
SketchXY FlankPoint(double L, double t, double rb);

// The sketch call made right after the centre line of a tooth sketch: it has
// the host mirror what follows about the selected centre line, so one half of
// the tooth space is drawn and the host adds the other. Hosts up to major
// version 12 know only the older call, which switches mirroring over; later
// hosts switch it on.
void MirrorAboutCentreLine(Program& program);
// The older call alone, which hosts up to 12 need to switch mirroring off.
void ToggleMirrorOnOlderHost(Program& program);
// Mirroring off on every host: the older call switches it over, the newer
// one is told off explicitly.
void SwitchMirrorOff(Program& program);

}  // namespace rovindel
