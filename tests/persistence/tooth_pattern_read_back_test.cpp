// A page's tooth-pattern choice comes back from a design into the design
// alone; the page shows it once asked to.
#include "persistence/tooth_pattern_read_back.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence_fixture.h"
#include "records/main_window_page.h"
#include "support/control_writes.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {
namespace {

using testing::ControlWrites;
using testing::Designer;

TEST(ToothPatternReadBack, TheChoiceComesIntoTheDesignAndThePageShowsItWhenAsked) {
  struct PatternCase {
    int page;
    const char* create;
    const char* toDraw;
    bool ticked;
    const char* drawn;
    int16_t bevelDrawn;  // the bevel member's count to draw, 0 off the bevel page
  };
  // A design that keeps no choice was written before the choice was kept:
  // its count alone says it, 1 for none, more for that pattern, none for
  // every tooth; a kept count stands beside a cleared choice as it was saved.
  const PatternCase cases[] = {
      {kSpurPage, "Yes", "12", true, "12", 0},   {kSpurPage, "No", "7", false, "7", 0},
      {kSpurPage, "", "12", true, "12", 0},      {kSpurPage, "", "1", false, "1", 0},
      {kSpurPage, "yes", "", true, "30", 0},
      {kSpurPage, "No", "", false, "1", 0},      {kWormPage, "Yes", "9", true, "9", 0},
      {kBevelPage, "Yes", "10", true, "10", 10}, {kBevelPage, "Yes", "45", true, "45", 30},
      {kSprocketPage, "", "", true, "30", 0},
  };
  for (const PatternCase& c : cases) {
    const std::string name = std::to_string(c.page) + " \"" + c.create + "\" \"" + c.toDraw + "\"";
    Designer d(testing::kInches);
    Program& p = d.program();
    BevelDesign& bevel = p.design.bevel;
    bevel.BevelNumberOfTeeth[bevel.BevelMemberIndex] = 30;
    bevel.BevelTeethToDraw[bevel.BevelMemberIndex] = 3;
    {
      ControlWrites writes({&p.main, &p.options});
      ReadToothPatternChoice(p, c.page, c.create, c.toDraw, 30);
      EXPECT_EQ(writes.Written(), std::vector<std::string>{}) << name;
    }
    const ToothPatternChoice* choice = nullptr;
    switch (c.page) {
      case kSpurPage: choice = &p.design.spur.SpurToothPattern; break;
      case kBevelPage: choice = &p.design.bevel.BevelToothPattern; break;
      case kSprocketPage: choice = &p.design.chain.SprocketToothPattern; break;
      default: choice = &p.design.worm.WormGearToothPattern; break;
    }
    EXPECT_EQ(choice->Create, c.ticked) << name;
    EXPECT_EQ(choice->TeethToDraw, c.drawn) << name;
    EXPECT_EQ(choice->Count, std::stod(c.drawn)) << name;
    if (c.bevelDrawn != 0) {
      EXPECT_EQ(bevel.BevelTeethToDraw[bevel.BevelMemberIndex], c.bevelDrawn) << name;
    }

    const ToothPatternChoice read = *choice;
    ShowToothPatternChoice(p, c.page);
    EXPECT_EQ(p.main.chkCreateCircularPattern(c.page).Value(), c.ticked ? forms::kChecked : forms::kUnchecked)
        << name;
    EXPECT_EQ(p.main.txtTeethToDraw(c.page).Text(), c.drawn) << name;
    EXPECT_EQ(choice->Create, read.Create) << name;
    EXPECT_EQ(choice->TeethToDraw, read.TeethToDraw) << name;
  }
}

}  // namespace
}  // namespace rovindel
