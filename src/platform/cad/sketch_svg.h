// Draws a sketch as SVG so a person can look at what was built and a test
// can compare geometry: one element per segment (and per point that belongs
// to no segment), each with the entity's name as its id, in millimetres with
// the sketch's y axis pointing up.
#pragma once

#include <string>

#include "platform/cad/sketch.h"

namespace rovindel::cad {

std::string SketchToSvg(const Sketch& sketch);

}  // namespace rovindel::cad
