// The sprocket's revolved body: for each strand its tooth section with the
// tooth-side chamfers, the shroud between strands, the bore, drawn as a half
// section through the axis and revolved a full turn. The DIN 8187-1 body has
// arc chamfers and drawn shroud fillets, the ANSI body straight chamfers and
// sketch fillets.
#pragma once

#include <string>

namespace rovindel {

class Program;

// The revolve's name: the chain's list text and the page's pitch diameter.
std::string SprocketBaseFeatureName(const Program& program);

// Builds the body; gives the half tooth width, the distance from the
// sketch's origin to the first (hub-side) face. Sets SprocketTotalWidth.
void DrawSprocketBase(Program& program, double& halfWidth);

}  // namespace rovindel
