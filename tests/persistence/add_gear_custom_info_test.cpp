// Further tooth property sets in a part, each under the next free prefix.
#include "persistence/add_gear_custom_info.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence_fixture.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

TEST(AddGearCustomInfo, ThePrefixFollowsTheLastLetterListed) {
  for (auto [list, next] : {std::pair<const char*, const char*>{"", "a."},
                            {"a.", "b."},
                            {"a.b.", "c."},
                            {"a.c.", "d."},
                            {"c.a.", "d."},
                            {"y.", "z."}})
    EXPECT_EQ(NextSetPrefix(list), next) << list;
  try {
    NextSetPrefix("a.z.");
    FAIL() << "a 27th set";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 9);
  }
}

class AddGearCustomInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d_.program().session.SWApp = &d_.services().cad();
    d_.program().session.SWDoc = d_.services().cad().NewPart();
  }
  cad::Document& part() { return *d_.program().session.SWDoc; }
  std::string Add() {
    std::string prefix = "a.";
    AddGearCustomInfo(d_.program(), prefix);
    return prefix;
  }
  Designer d_{kInches};
};

TEST_F(AddGearCustomInfoTest, EachSetIsWrittenUnderItsPrefixAndListed) {
  EXPECT_EQ(Add(), "a.");
  EXPECT_EQ(part().CustomInfo("TeethInfoAvailable"), "a.");
  EXPECT_EQ(part().CustomInfo("a.ProductType"), "Spur/Helical");
  EXPECT_EQ(part().CustomInfo("ProductType"), "");
  EXPECT_EQ(Add(), "b.");
  EXPECT_EQ(part().CustomInfo("TeethInfoAvailable"), "a.b.");
  EXPECT_FALSE(part().CustomInfo("b.InternalID").empty());
}

TEST_F(AddGearCustomInfoTest, AHostOlderThanTheFeatureOnlySaysSo) {
  d_.services().cad().SetDateCode(1998318);
  d_.services().messageBoxes().Expect(
      "Sorry, the of SolidWork you are running does not support this feature (AddCustomInfo2).",
      forms::msgbox::Critical, forms::msgbox::Ok);
  EXPECT_EQ(Add(), "a.");
  EXPECT_TRUE(part().GetCustomInfoNames2("").empty());
}

// The prefix is listed only once its set is in the part.
TEST_F(AddGearCustomInfoTest, AFailedSetLeavesThePrefixUnlisted) {
  part().AddCustomInfo2("TeethInfoAvailable", cad::kPropertyText, "a.");
  d_.session().failFinish = true;
  EXPECT_THROW(Add(), RuntimeError);
  EXPECT_EQ(part().CustomInfo("TeethInfoAvailable"), "a.");
}

}  // namespace
}  // namespace rovindel
