// The smallest DIN 8187-1 sprockets the page accepts: on seven teeth the
// flank arc of a small flank radius tops out inside the tip circle, and the
// spaces of neighbouring teeth overlap. Each chain's sprocket is still one
// solid, built once by Create as the designer clicks it.
#include <gtest/gtest.h>

#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "core/sprocket_limits.h"
#include "platform/cad/application.h"
#include "platform/cad/solid.h"

namespace rovindel {
namespace {

using testing::SpurBench;

class SmallestDinSprocket : public ::testing::TestWithParam<const char*> {};

std::string ChainName(const ::testing::TestParamInfo<const char*>& chain) {
  std::string name = chain.param;
  std::erase(name, '-');
  return "Chain" + name;
}

TEST_P(SmallestDinSprocket, IsOneValidSolid) {
  SpurBench t;
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kSprocketPage);
  t.Choose(w.cmbChainNumber, std::string(GetParam()) + " DIN 8187-1");
  const int teeth = static_cast<int>(kFewestSprocketTeeth);
  w.txtSprocketNumberofTeeth.UserTypes(std::to_string(teeth));
  w.txtSprocketNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  w.chkCreateCircularPattern(2).SetValue(forms::kChecked);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->CustomInfo("ProductType"), "Sprockets");
  ASSERT_EQ(t.program().design.chain.SprocketTeeth, teeth);
  const cad::SolidCheck check = cad::CheckSolid(*part);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid && check.closed);
}

// Every chain of DIN 8187-1 the page lists.
INSTANTIATE_TEST_SUITE_P(EveryChain, SmallestDinSprocket,
                         ::testing::Values("03", "04", "05B-1", "06B-1", "081", "082", "083", "084", "085", "08B-1",
                                           "10B-1", "12B-1", "16B-1", "20B-1", "24B-1", "28B-1", "32B-1", "40B-1",
                                           "48B-1", "56B-1", "64B-1", "72B-1"),
                         ChainName);

}  // namespace
}  // namespace rovindel
