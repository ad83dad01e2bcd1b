// The forms a spline's pitch is shown and written in, each derived from the
// one the design holds (`SplinePitch`, in its own standard's measure) by the
// standards' relation: module = 25.4 / diametral pitch, stub pitch = 2 x
// diametral pitch.
#pragma once

#include <cstdint>
#include <optional>

#include "core/spline_limits.h"
#include "core/units.h"
#include "records/spline_data.h"

namespace rovindel {

// 0 while the design has no pitch.
inline double SplineDiametralPitch(const SplinePitch& pitch) {
  if (!pitch.metric) return pitch.value;
  return pitch.value > 0 ? kMillimetresPerInch / pitch.value : 0;
}
inline double SplineModule(const SplinePitch& pitch) {
  if (pitch.metric) return pitch.value;
  return pitch.value > 0 ? kMillimetresPerInch / pitch.value : 0;
}
inline double SplineStubPitch(const SplinePitch& pitch) { return 2 * SplineDiametralPitch(pitch); }

// A pitch given as a diametral pitch, held in the measure of its standard.
inline SplinePitch SplinePitchOfDiametralPitch(bool metric, double diametralPitch) {
  if (!metric) return {.metric = false, .value = diametralPitch};
  return {.metric = true, .value = diametralPitch > 0 ? kMillimetresPerInch / diametralPitch : 0};
}

// The pitch of a code of the pitch lists (1 to 17 the inch pitches, 18 to 32
// the modules); none for a code outside them.
inline std::optional<SplinePitch> SplinePitchOfCode(int16_t code) {
  if (code >= kFirstSplinePitchCode && code < kFirstSplineModuleCode)
    return SplinePitch{.metric = false, .value = kSplineInchPitches[code - kFirstSplinePitchCode]};
  if (code >= kFirstSplineModuleCode && code <= kLastSplinePitchCode)
    return SplinePitch{.metric = true, .value = kSplineModules[code - kFirstSplineModuleCode]};
  return std::nullopt;
}

// The code of a pitch the lists hold; 0 for any other.
inline int16_t SplinePitchCodeOf(const SplinePitch& pitch) {
  for (int16_t code = kFirstSplinePitchCode; code <= kLastSplinePitchCode; ++code) {
    const SplinePitch listed = *SplinePitchOfCode(code);
    if (listed.metric == pitch.metric && listed.value == pitch.value) return code;
  }
  return 0;
}

}  // namespace rovindel
