// The page shown follows the main window's tab.
#include "program/shown_value_bindings.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

TEST(ShownValues, FollowThePageShown) {
  testing::TestProgram t;
  t->main.SSTab1.SetTab(3);
  EXPECT_EQ(t->shown.Page, 3);
}

}  // namespace
}  // namespace rovindel
