// The spur and helical branch of the design reader: puts a spur, helical,
// internal or rack design back into the spur record, the active member, the
// feature names, the spur page and the options, then recomputes the set.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// What the page's tick, pitch kind and gear type bring with them when a set
// is read, worked out on the design: an internal set's fewest teeth and
// proportions; the pitch kind's mesh start, extension, fewest teeth and
// company standard; the gear type's pitches, angles, proportions and
// thicknesses.
void PutInternalInForce(Program& program, int16_t internal);
void PutPitchKindInForce(Program& program);
void PutGearTypeInForce(Program& program, int16_t type);

// `build` is the set's "Rovindel Build" value as the frame read it.
void ReadSpurDesign(Program& program, int16_t mode, const std::string& build);

// The revision of a build value: its last three characters when the value is
// longer than three and they read as a number, else 0.
int16_t BuildRevisionOf(const std::string& build);

// Whether a set of this build carries the mating member's values: its first
// four characters compare, as text, at least "2004".
bool CarriesMatingValues(const std::string& build);

}  // namespace rovindel
