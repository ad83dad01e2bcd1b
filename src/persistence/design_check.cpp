#include "persistence/design_check.h"

#include "persistence/design_value_check.h"
#include "persistence/kind_sections.h"
#include "persistence/mounting_check.h"

namespace rovindel {

std::optional<std::string> CheckDesignValues(const DesignTemplateFile& file, const MessageTexts& messages,
                                             std::span<const PartKindRow> kinds) {
  DesignValueCheck in(file, messages);
  const auto productType = in.Find("ProductType");
  if (!productType || productType->value.empty()) return std::nullopt;
  const PartKindRow* kind = PartKindOfProductType(kinds, productType->value);
  if (kind == nullptr) {
    std::string known;
    for (const PartKindRow& row : kinds)
      if (PartKindOfProductType(kinds, row.productType) == &row)
        known += (known.empty() ? "\"" : ", \"") + std::string(row.productType) + "\"";
    return DesignRefusal(*productType, "An error occurred locating Product Type. The kinds are " + known + ".");
  }
  if (const KindSections* sections = KindSectionsOf(kind->kind); sections != nullptr && sections->check != nullptr)
    sections->check(in);
  if (kind->mountingTail) CheckMountingValues(in);
  return in.Fault();
}

}  // namespace rovindel
