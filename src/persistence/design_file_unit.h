// The length unit of a design file: what its lengths carry, what a length
// written without a unit is taken in, and what `rovindel build` prints in.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/part_kinds.h"
#include "records/design_template_file.h"

namespace rovindel {

// Units by their index in the Units menu.
inline constexpr int kMillimetresUnit = 0;
inline constexpr int kInchesUnit = 3;
inline constexpr int kFeetUnit = 4;

// The unit, as the index of the Units menu (0 millimetres to 4 feet), of the
// length the file's kind names (PartKindRow::unitLength) when it carries one,
// else the one most of the file's lengths carry (the first of a tie); none
// when no value of the file carries a unit.
std::optional<int> DesignFileLengthUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds);

// The unit's name in a sentence: "millimetres", "inches".
std::string LengthUnitName(int unit);

}  // namespace rovindel
