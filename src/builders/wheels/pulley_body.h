// The V-belt and Poly-V pulley bodies: one half section of rim and web with
// every groove or rib, revolved a full turn about the pulley's axis.
#pragma once

#include <string>

namespace rovindel {

class Program;

// The name of the body's revolve: section, pitch diameter and groove form.
std::string PulleyBaseFeatureName(const Program& program);

// The page's groove, the groove count and the bore, before the host is
// touched; false, after telling the designer, when the pulley cannot be made.
bool CheckBeltPulleyBuild(Program& program);

// Build the body into the session's new part; give the distance from the
// sketch origin to the first face, where the hubs start.
void DrawVBeltPulley(Program& program, double& halfWidth);
void DrawPolyVPulley(Program& program, double& halfWidth);

}  // namespace rovindel
