// Each layer's table of what it does with a kind names every kind of this
// version that it serves, and only those.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "addin/available_builders.h"
#include "addin/link_update_commands.h"
#include "batch/kind_printouts.h"
#include "core/part_kinds.h"
#include "persistence/kind_sections.h"
#include "reports/data_notes.h"

namespace rovindel {
namespace {

// Every kind is written, read, checked, built, printed and noted, and a
// linked part is updated for the spur and bevel gears alone.
TEST(BuiltInKinds, EveryLayerServesEveryKindItShould) {
  const CreateBuilders builders = AvailableCreateBuilders();
  const PartUpdates updates = AvailablePartUpdates();
  const auto notes = BuiltInKindNotes();
  for (const PartKindRow& row : BuiltInPartKinds()) {
    SCOPED_TRACE(std::string(row.productType) + " " + std::string(row.pulleyMark));
    const KindSections* sections = FindKindRow(BuiltInKindSections(), row.kind);
    ASSERT_NE(sections, nullptr);
    EXPECT_TRUE(sections->write != nullptr && sections->read != nullptr && sections->check != nullptr);
    EXPECT_TRUE(builders.kinds.contains(row.kind));
    EXPECT_NE(KindPrintoutOf(row.kind), nullptr);
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                            [&row](const KindNotes& own) { return own.kind == row.kind && !own.notes.empty(); }));
    EXPECT_EQ(updates.contains(row.productType),
              row.kind == PartKind::kSpurHelical || row.kind == PartKind::kBevel);
  }
  EXPECT_EQ(builders.kinds.size(), BuiltInPartKinds().size());
  EXPECT_EQ(updates.size(), 2u);
}

}  // namespace
}  // namespace rovindel
