// Create's own bevel paths with the real builder: the refusals that end it
// before the host is touched, and a build without the pattern.
#include <gtest/gtest.h>

#include "bevel_bench.h"
#include "builders/bevel_worm/bevel_gear.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"

namespace rovindel {
namespace {

using testing::BevelBench;

int CountOf(const cad::Document& part, cad::FeatureType type) {
  int n = 0;
  for (const auto& f : part.Features()) n += f->Type() == type;
  return n;
}

// A bore wider than the gear's web face reaches, past the root of its teeth
// at the toe too (16 teeth at 5 diametral pitch, 1.9128 in): refused before
// the blank check's question of lines crossing the centre line, and before
// the host is touched.
void WideBore(BevelBench& b) {
  b.t->design.mountingSlots.BevelGear.bore = 3.5;
  b.t->design.mounting.BoreDiameter = 3.5;
}

TEST(CreateBevelPaths, ABoreThePartCannotCarryEndsBeforeTheHost) {
  BevelBench b(16, 16, true);
  WideBore(b);
  b.t.messageBoxes().Expect("Bore 3.5000in: the bore must be smaller than the root diameter at the toe, 1.9128in.");
  b.Click();
  b.t.messageBoxes().VerifyAllShown();
  EXPECT_TRUE(b.t.cad().Documents().empty());
}

// With the pattern box clear the part has one tooth space and nobody is
// asked about a pattern.
TEST(CreateBevelPaths, AClearPatternBoxCutsOneSpace) {
  BevelBench b(16, 16, true);
  b.t->main.chkCreateCircularPattern(1).SetValue(forms::kUnchecked);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  EXPECT_EQ(CountOf(*b.part, cad::FeatureType::CutLoft), 1);
  EXPECT_EQ(CountOf(*b.part, cad::FeatureType::CircularPattern), 0);
  EXPECT_EQ(cad::CheckSolid(*b.part).solids, 1);
}

// 16 and 32 teeth on shafts at 120 degrees put the gear's pitch cone flat:
// refused by name before the host is touched, where the back-cone
// development would divide by cos 90. A member of no pitch diameter would
// leave an empty part.
TEST(CreateBevelPaths, AFlatPitchConeNoPitchDiameterAndASpiralDesignAreRefusedBeforeTheHost) {
  {
    BevelBench b(16, 32, true, 120);
    ASSERT_NEAR(b.bevel().BevelPitchAngle[2], 90, 1e-9);
    b.t.messageBoxes().Expect(
        "The gear's pitch angle of 90.000 degrees leaves no back cone to develop its teeth on: a bevel member needs a "
        "pitch angle between 0 and 90 degrees. Change the shaft angle or the tooth counts.");
    b.Click();
    EXPECT_TRUE(b.t.cad().Documents().empty());
  }
  {
    BevelBench b(16, 16, false);
    b.t->design.bevel.BevelPitchDiameter[1] = 0;
    b.t.messageBoxes().Expect("PitchDiameter = 0");
    EXPECT_FALSE(BevelDesignBuildable(*b.t));
    EXPECT_TRUE(b.t.cad().Documents().empty());
  }
  // A spiral set is checked by the builder too, whatever the page let by:
  // each refusal names the field and its value.
  struct Refused {
    double spiralAngle, faceWidth;
    const char* message;
  };
  for (const Refused& r : {Refused{0, 1, "Spiral Angle 0 is refused: the spiral angle must be greater than 0 and less than 90 degrees."},
                           Refused{90, 1, "Spiral Angle 90 is refused: the spiral angle must be greater than 0 and less than 90 degrees."},
                           Refused{120, 1, "Spiral Angle 120 is refused: the spiral angle must be greater than 0 and less than 90 degrees."},
                           Refused{35, 2, "BevelFaceWidth 2 is refused: the spiral guide curves would reach past the cone's apex."}}) {
    BevelBench b(16, 16, false);
    b.t->main.chkSpiral.SetValue(forms::kChecked);
    b.t->design.bevel.SpiralAngle = r.spiralAngle;
    b.t->design.bevel.BevelFaceWidth[1] = r.faceWidth;
    b.t.messageBoxes().Expect(r.message);
    EXPECT_FALSE(BevelDesignBuildable(*b.t)) << r.message;
    EXPECT_TRUE(b.t.cad().Documents().empty());
  }
}

}  // namespace
}  // namespace rovindel
