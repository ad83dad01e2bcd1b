// The inputs of the sprocket page: tooth count, chain data typed over the
// catalogue, number of strands, and the pitch diameter they give.
#pragma once

#include <cstdint>
#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// Loads the chain and its geometry and shows the pitch diameter and chain
// data; nothing unless the sprocket page is shown.
void Update_Sprocket_Pitch_Diameter(Program& program);
// Shows the sprocket of the design on its page, and the page.
void ShowSprocketPage(Program& program);

void txtSprocketNumberofTeeth_LostFocus(Program& program);
// Index 0 chain pitch, 2 roller diameter, 3 tooth width of the strand class.
void txtSprocket_LostFocus(Program& program, int16_t Index);
void txtMultiStrand_LostFocus(Program& program);

void AttachSprocketPageHandlers(Program& program);

// The sprocket page comes to the front: its chain list, filled on the first
// visit, and the pitch diameter of the chosen chain.
void EnterSprocketPage(Program& program);
std::vector<forms::Control*> SprocketTabStops(Program& program);
void TakeSprocketTeethToDraw(Program& program, forms::Control& box, bool numeric, double value);

}  // namespace rovindel
