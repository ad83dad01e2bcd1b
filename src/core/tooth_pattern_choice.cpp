/*
 * Finds the tooth-pattern choice a page owns inside the design record and writes new choices
 * through the same lookup. The pointer handed back refers into the caller's record, so a write
 * through it changes the design itself.
 */
#include "core/tooth_pattern_choice.h"

#include "core/number_entry.h"
#include "records/main_window_page.h"
#include "support/int16.h"

namespace rovindel {

ToothPatternChoice* ToothPatternChoiceOf(DesignRecord& design, int page) {
  switch (page) {
    case kSpurPage: return &design.spur.SpurToothPattern;
    case kBevelPage: return &design.bevel.BevelToothPattern;
    case kSprocketPage: return &design.chain.SprocketToothPattern;
    case kWormPage: return &design.worm.WormGearToothPattern;
    default: return nullptr;
  }
}

void PutToothPatternChoice(DesignRecord& design, int page, bool create, const std::string& toDraw) {
  ToothPatternChoice* choice = ToothPatternChoiceOf(design, page);
  if (choice == nullptr) return;
  choice->Create = create;
  choice->TeethToDraw = toDraw;
  choice->Count = ParseDecimal(toDraw);
  // The bevel member's count to draw is the one its pattern is made with.
  BevelDesign& b = design.bevel;
  const int16_t teeth = b.BevelNumberOfTeeth[b.BevelMemberIndex];
  // A count outside 1 to the member's teeth stays in the choice only: with 20 teeth, 25 leaves
  // BevelTeethToDraw as it was.
  if (page == kBevelPage && create && choice->Count >= 1 && choice->Count <= teeth)
    b.BevelTeethToDraw[b.BevelMemberIndex] = ToInt16(choice->Count);
}

}  // namespace rovindel
