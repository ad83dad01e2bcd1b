// The tooth cut of a spur, helical or internal gear: the closed tooth sketch
// is cut through the blank, straight for a spur gear and swept along a helix
// for a helical one, and the cut is named so the tooth pattern and the part
// update find it.
#pragma once

#include <string>

namespace rovindel {

class Program;

// The helix of a helical tooth cut, from the pitch diameter D and face width
// F (current unit) and the helix angle in degrees: the part of a turn over
// the face width, the lead in metres, and the factor that stretches a
// shallow helix to at least 0.011 of a turn (not on hosts of major version
// 13). A helix angle of 0 has no lead and fails with error 11.
struct HelixValues {
  double turns = 0;
  double lead = 0;
  double lengthFactor = 1;
};
HelixValues HelicalCutHelix(double D, double F, double HelixAngle, double UnitsPerMeter, int hostMajorVersion);

// The name the tooth cut takes, by gear type, pitch kind and member.
std::string SpurToothCutName(const Program& program);

// Shows "Cutting..." on the status panel, cuts the tooth sketch just closed
// and names the cut SpurToothExtrusionName.
// A cut the host does not make ends the command with error 5.
void CutGearTooth(Program& program);
// The sweep of the tooth sketch along a helix on the pitch circle.
void CutHelicalTooth(Program& program);

}  // namespace rovindel
