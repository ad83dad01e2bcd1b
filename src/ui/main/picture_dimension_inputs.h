// The input boxes on the part pictures of the bevel, sprocket, timing-belt,
// V-belt and worm pages: bores, first-side hubs, the bevel mounting
// distances and the web, edited where the picture shows them.
#pragma once

#include "platform/forms/control.h"

namespace rovindel {

class Program;

// Leaving one of the input boxes, or Enter in it, commits it; a box that is
// not an input box is left alone.
void PictureDimension_LostFocus(Program& program, forms::Control& box);

void AttachPictureDimensionHandlers(Program& program);

}  // namespace rovindel
