#include "support/int16.h"

#include <gtest/gtest.h>

#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {
namespace {

int OverflowNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Int16, WholeNumberConversionRoundsHalfToEven) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2},
                                          {32767.4, 32767}, {-32768.5, -32768}, {0.5, 0}, {1.5, 2}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt16(value), expected) << "case: " << value;
}

TEST(Int16, LeavingTheRangeIsError6) {
  EXPECT_EQ(OverflowNumber([] { ToInt16(32767.5); }), 6);
  EXPECT_EQ(OverflowNumber([] { ToInt16(-32769.0); }), 6);
  EXPECT_EQ(OverflowNumber([] { ToInt16(1.0 / 0.0); }), 6);
  EXPECT_EQ(OverflowNumber([] { CheckedAdd16(32767, 1); }), 6);
  EXPECT_EQ(OverflowNumber([] { CheckedSub16(-32768, 1); }), 6);
  EXPECT_EQ(OverflowNumber([] { CheckedMul16(200, 200); }), 6);
  EXPECT_EQ(CheckedAdd16(32766, 1), 32767);
  EXPECT_EQ(CheckedMul16(-128, 256), -32768);
  EXPECT_EQ(OverflowNumber([] { ToInt32(2147483647.5); }), 6);
}

TEST(ErrorHelpers, IgnoreErrorsSwallowsOnlyTheProgramsErrors) {
  EXPECT_FALSE(IgnoreErrors([] { throw RuntimeError(91, "Object variable not set"); }));
  EXPECT_TRUE(IgnoreErrors([] {}));
  EXPECT_THROW(IgnoreErrors([] { throw std::logic_error("bug"); }), std::logic_error);
}

TEST(ErrorHelpers, ScopeGuardRunsOnEveryExitUnlessDismissed) {
  int restored = 0;
  try {
    ScopeGuard guard([&] { ++restored; });
    throw RuntimeError(5, "Invalid procedure call");
  } catch (const RuntimeError&) {
  }
  { ScopeGuard guard([&] { ++restored; }); }
  {
    ScopeGuard guard([&] { ++restored; });
    guard.dismiss();
  }
  EXPECT_EQ(restored, 2);
}

}  // namespace
}  // namespace rovindel
