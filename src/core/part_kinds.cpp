#include "core/part_kinds.h"

namespace rovindel {

const PartKindRow* FindPartKind(std::span<const PartKindRow> kinds, PartKind kind) {
  for (const PartKindRow& row : kinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

const PartKindRow* PartKindOfProductType(std::span<const PartKindRow> kinds, std::string_view productType) {
  for (const PartKindRow& row : kinds)
    if (row.productType == productType) return &row;
  return nullptr;
}

const PartKindRow* PartKindOnPage(std::span<const PartKindRow> kinds, int page, std::string_view pulleyText) {
  const PartKindRow* unmarked = nullptr;
  for (const PartKindRow& row : kinds) {
    if (row.page != page) continue;
    if (row.pulleyMark.empty()) {
      if (unmarked == nullptr) unmarked = &row;
    } else if (pulleyText.size() > 2 && pulleyText.substr(2, row.pulleyMark.size()) == row.pulleyMark) {
      return &row;
    }
  }
  return unmarked;
}

}  // namespace rovindel
