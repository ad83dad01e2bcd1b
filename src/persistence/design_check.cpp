#include "persistence/design_check.h"

#include "persistence/design_value_check.h"
#include "persistence/kind_sections.h"

namespace rovindel {

std::optional<std::string> CheckDesignValues(const DesignTemplateFile& file, const MessageTexts& messages,
                                             std::span<const PartKindRow> kinds) {
  DesignValueCheck in(file, messages);
  const auto productType = in.Find("ProductType");
  if (!productType || productType->value.empty()) return std::nullopt;
  const PartKindRow* kind = PartKindOfProductType(kinds, productType->value);
  if (kind == nullptr) return DesignRefusal(*productType, "An error occurred locating Product Type.");
  if (const KindSections* sections = KindSectionsOf(kind->kind); sections != nullptr && sections->check != nullptr)
    sections->check(in);
  return in.Fault();
}

}  // namespace rovindel
