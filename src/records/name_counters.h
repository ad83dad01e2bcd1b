// What the builders have made so far in the part being built, counted so
// they can predict the default names the host gives each new entity
// ("Sketch" and SketchCount + 1 is the next sketch). Create resets the
// feature counters before each build; the builders reset the sketch
// counters themselves.
#pragma once

#include <cstdint>

namespace rovindel {

struct NameCounters {
  // Entities of the tooth sketch.
  int16_t LineCount = 0;
  int16_t SplineCount = 0;
  int16_t ArcCount = 0;
  int16_t SketchCount = 0;
  int16_t SketchPointCount = 0;
  // Highest plane number known in the part; a new part has three.
  int16_t PlaneCount = 0;
  int16_t CutRevolveCount = 0;
  int16_t CutExtrudeCount = 0;
  int16_t BushingCutCount = 0;
  int16_t CirPatternCount = 0;
};

}  // namespace rovindel
