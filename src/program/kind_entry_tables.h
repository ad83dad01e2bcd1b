// What the layers above the program keep for each part kind (a kind's
// property section, its data notes, its printout) lives in that layer, in a
// table of a row type the layer defines, beside the layer's built-in rows. A
// program's maker may hand a table of its own in place of a layer's built-in
// one, as a kind added from outside brings its rows; the program keeps the
// tables by their row type, so it names nothing of the layers above, and
// each layer alone looks inside its own.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <typeindex>
#include <typeinfo>

#include "records/part_kind.h"

namespace rovindel {

class KindEntryTables {
 public:
  // The rows stay the caller's and outlive the program.
  template <class Row>
  KindEntryTables& Hand(std::span<const Row> rows) {
    tables_[std::type_index(typeid(Row))] = Table{rows.data(), rows.size()};
    return *this;
  }

  // The rows of this type handed to the program, else the layer's own.
  template <class Row>
  std::span<const Row> Of(std::span<const Row> builtIn) const {
    const auto found = tables_.find(std::type_index(typeid(Row)));
    if (found == tables_.end()) return builtIn;
    return {static_cast<const Row*>(found->second.rows), found->second.size};
  }

 private:
  struct Table {
    const void* rows = nullptr;
    std::size_t size = 0;
  };
  std::map<std::type_index, Table> tables_;
};

// The row of a kind in a layer's table; none where the kind has none.
template <class Row>
const Row* FindKindRow(std::span<const Row> rows, PartKind kind) {
  for (const Row& row : rows)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace rovindel
