// The bevel page's preview: the axial section of the pair as mounted, with
// the cone lines the visibility boxes choose and one data group in red; or
// the equivalent spur mesh, or nothing, as the view list says.
#pragma once

#include <cstdint>

#include "program/program.h"

namespace rovindel {

// Index: the data group of the bevel page's information buttons to show in
// red, 0 for none.
void UpdateBevelPicture(Program& program, int16_t Index);

}  // namespace rovindel
