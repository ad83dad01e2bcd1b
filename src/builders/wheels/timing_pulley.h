// The timing-belt pulley: the revolved body with its flanges, one tooth
// space cut across the toothed face, and the pattern of that cut round the
// axis.
#pragma once

#include <string>

namespace rovindel {

class Program;
struct PartBuild;

// The pulley's tooth space, bore and flanges, before the host is touched;
// false, after telling the designer why, when the pulley cannot be made.
bool CheckTimingPulleyBuild(Program& program);

// Builds the pulley into the session's new part; gives back where the hubs
// start: the first side's the body's out value, sunk into a cast flange,
// the second side's on the body's other end.
void BuildTimingBeltPulley(Program& program, PartBuild& part);

// The body: base sketch, revolve, the flanges FlangeType asks for.
void DrawGearBeltBase(Program& program, double& offset);
// The tooth spaces: trapezoidal for the inch and DIN 7721 belts, curvilinear
// for HTD and HTS. The mode is passed through, not interpreted.
void DrawGearBeltTooth(Program& program, const std::string& mode);
void DrawCurvilinearTooth(Program& program, const std::string& mode);
void PatternGearBeltTeeth(Program& program);

// The name of the body's revolve: belt, belt width and pitch diameter.
std::string GearBeltBaseFeatureName(const Program& program);

}  // namespace rovindel
