// The timing-belt pulley: the revolved body with its flanges, one tooth
// space cut across the toothed face, and the pattern of that cut round the
// axis.
#pragma once

#include <string>

namespace rovindel {

class Program;

// The pulley's tooth space, bore and flanges, before the host is touched;
// false, after telling the designer why, when the pulley cannot be made.
bool CheckTimingPulleyBuild(Program& program);

// Builds the pulley into the session's new part; gives back the axial
// offset of the first face from the mid-plane, where the hubs start.
void BuildTimingBeltPulley(Program& program, double& offset);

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
