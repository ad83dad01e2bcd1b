// The hub keyway of a keyed bore: the bore outline with its keyway, drawn
// half and mirrored about the keyway's centre line on the first plane, and
// cut through the part.
#pragma once

#include <string>

#include "builders/mounting/profile_sketch.h"

namespace rovindel {

class Program;

// angle: of the keyway centre line from the sketch's x axis, degrees; 0 or
// less lays it on the x axis without an angle dimension. Only the ANSI
// square and rectangular and the British standard key styles, with a key
// for the bore, cut anything.
void CutBoreKeyway(Program& program, double& angle);

// The name of the keyway's cut: its bore and key width in the session's
// unit, "0.7500in Bore, 0.1875in Key".
std::string KeywayCutName(const Program& program);
// Whether a feature's name is of that form, in whatever unit.
bool IsKeywayCutName(const std::string& name);

// The corners of the half outline in the current unit, for a bore B, key
// width W and height H: Q the bore point opposite the keyway, P1 where a key
// side meets the bore, P3 the outer corner of that side, P5 the middle of
// the keyway's outer edge. The inch styles measure the depth from the chord
// where the key sides meet the bore, the metric style from the bore surface.
struct KeywayOutline {
  double qx, qy, p1x, p1y, p3x, p3y, p5x, p5y;
};
KeywayOutline KeywayCorners(double B, double W, double H, int16_t style, double angleRadians);

}  // namespace rovindel
