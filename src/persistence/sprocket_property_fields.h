// The sprocket section of the gear property set: the chain, the tooth count,
// the strands and the page's boxes, written after the head and read back
// before the mounting tail.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// What a special chain's file keeps beside its pitch, roller and tooth
// width: the strand spacings of both series and the hub clearance it is
// built with, which no catalogue row gives it.
inline constexpr const char* kSpecialChainLengthNames[] = {"Transverse Pitch", "Heavy Transverse Pitch",
                                                            "Hub Clearance"};

// Writes the section with the set prefix and the writer's mode. A count of
// no strands is stored, and kept, as one strand.
void WriteSprocketPropertyFields(Program& program, const std::string& prefix, const std::string& mode);

// Reads the section into the sprocket page and ChainData (mode 0 from the
// session's part, else from the loaded design file) and shows the page. A
// set without "Series" reads as the heavy series.
void ReadSprocketDesign(Program& program, int16_t mode, const std::string& build);

// An earlier version wrote the pattern tick a second time under
// "ToothPattern", after the pattern's name, which the name's first pair
// holds: whether `value`, given again under `name`, is that tick.
bool IsRepeatedPatternTick(const std::string& name, const std::string& value);

}  // namespace rovindel
