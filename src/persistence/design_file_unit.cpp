/*
 * Infers the length unit of a design file from the units its values carry, and gives a unit's name
 * for use in a sentence. The tally and the name table are both indexed by the Units menu's five
 * positions, so they must keep that order and size.
 */
#include "persistence/design_file_unit.h"

#include <algorithm>
#include <array>

#include "core/number_entry.h"

namespace rovindel {

std::optional<int> DesignFileLengthUnit(const DesignTemplateFile& file, std::span<const PartKindRow> kinds) {
  const size_t pairs = std::min(file.TemplateNames.size(), file.TemplateValues.size());
  const auto first = [&](std::string_view name) -> const std::string* {
    for (size_t k = 1; k < pairs; ++k)
      if (file.TemplateNames[k] == name) return &file.TemplateValues[k];
    return nullptr;
  };
  if (const std::string* productType = first("ProductType"))
    if (const PartKindRow* kind = PartKindOfProductType(kinds, *productType); kind && !kind->unitLength.empty())
      if (const std::string* length = first(kind->unitLength))
        if (const auto unit = LengthUnitOf(*length)) return unit;
  std::array<int, 5> carried{};
  std::optional<int> firstCarried;
  for (size_t k = 1; k < pairs; ++k) {
    const auto unit = LengthUnitOf(file.TemplateValues[k]);
    if (!unit) continue;
    if (!firstCarried) firstCarried = unit;
    ++carried[static_cast<size_t>(*unit)];
  }
  if (!firstCarried) return std::nullopt;
  // The count starts from the unit met first, and only a strictly larger count displaces it: two
  // lengths in inches followed by two in millimetres give inches, though millimetres have the
  // lower index.
  int most = *firstCarried;
  for (int unit = 0; unit < static_cast<int>(carried.size()); ++unit)
    if (carried[static_cast<size_t>(unit)] > carried[static_cast<size_t>(most)]) most = unit;
  return most;
}

std::string LengthUnitName(int unit) {
  static constexpr std::array<const char*, 5> kNames = {"millimetres", "centimetres", "metres", "inches", "feet"};
  return unit >= 0 && unit < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(unit)] : "";
}

}  // namespace rovindel
