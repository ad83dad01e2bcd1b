#include "ui/main/teeth_to_draw.h"

#include <string>

#include "core/number_entry.h"
#include "core/tooth_pattern_choice.h"
#include "page_formulas/number_entry.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/int16.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

// Ticked: the box is editable and shows the count; clear: locked at "1".
// Gives whether the box was ticked.
bool FollowPattern(MainWindowControls& w, int page, int16_t count) {
  forms::Control& box = w.txtTeethToDraw(page);
  if (w.chkCreateCircularPattern(page).Value() == forms::kChecked) {
    SetControlEditable(box, -1, true);
    box.SetText(std::to_string(count));
    return true;
  }
  SetControlEditable(box, 0, false);
  box.SetText("1");
  return false;
}

bool IsNumeric(const std::string& text) { return LocaleNumber(text, NumberLocale{}).has_value(); }

}  // namespace

void CommitToothPattern(Program& program, int page) {
  MainWindowControls& w = program.main;
  if (ToothPatternChoiceOf(program.design, page) == nullptr || !w.chkCreateCircularPattern.Has(page) ||
      !w.txtTeethToDraw.Has(page))
    return;
  PutToothPatternChoice(program.design, page, w.chkCreateCircularPattern(page).Value() == forms::kChecked,
                        w.txtTeethToDraw(page).Text());
}

void ShowToothPatternChoice(Program& program, int page) {
  MainWindowControls& w = program.main;
  const ToothPatternChoice* choice = ToothPatternChoiceOf(program.design, page);
  if (choice == nullptr || !w.chkCreateCircularPattern.Has(page) || !w.txtTeethToDraw.Has(page)) return;
  // The tick's handler commits the boxes as they stand, half shown.
  const ToothPatternChoice shown = *choice;
  const BevelDesign bevel = program.design.bevel;
  w.chkCreateCircularPattern(page).SetValue(shown.Create ? forms::kChecked : forms::kUnchecked);
  SetControlEditable(w.txtTeethToDraw(page), shown.Create ? -1 : 0, shown.Create);
  w.txtTeethToDraw(page).SetText(shown.TeethToDraw);
  *ToothPatternChoiceOf(program.design, page) = shown;
  program.design.bevel.BevelTeethToDraw = bevel.BevelTeethToDraw;
}

void MaxGearTeeth(Program& program, int page, double dblMaxTeeth) {
  // The spline page shows a count to draw but no pattern box: there is no
  // pattern to follow.
  if (!program.main.chkCreateCircularPattern.Has(page) || !program.main.txtTeethToDraw.Has(page)) return;
  FollowPattern(program.main, page, ToInt16(dblMaxTeeth));
}

void MaxBevelTeeth(Program& program, double dblMaxTeeth) {
  BevelDesign& b = program.design.bevel;
  const int16_t count = ToInt16(dblMaxTeeth);
  if (FollowPattern(program.main, kBevelPage, count)) b.BevelTeethToDraw[b.BevelMemberIndex] = count;
}

void MaxTeethOn(Program& program, int page) {
  const DesignRecord& d = program.design;
  switch (page) {
    case kSpurPage: FollowPattern(program.main, kSpurPage, d.spur.NumberOfTeeth[d.active.blnGearActive ? 2 : 1]); break;
    case kBevelPage:
      FollowPattern(program.main, kBevelPage, d.bevel.BevelNumberOfTeeth[d.active.blnBevelGearActive ? 2 : 1]);
      break;
    case kSprocketPage: FollowPattern(program.main, kSprocketPage, d.chain.SprocketNumberOfTeeth); break;
    case kWormPage: FollowPattern(program.main, kWormPage, d.worm.WormGearNumberOfTeeth); break;
    default: break;
  }
}

void ShowTeethToDraw(Program& program) {
  MainWindowControls& w = program.main;
  for (int page : {kSpurPage, kBevelPage, kSprocketPage, kWormPage}) {
    const ToothPatternChoice* choice = ToothPatternChoiceOf(program.design, page);
    if (choice == nullptr || !w.txtTeethToDraw.Has(page)) continue;
    if (w.txtTeethToDraw(page).Text() != choice->TeethToDraw) w.txtTeethToDraw(page).SetText(choice->TeethToDraw);
  }
}

void txtTeethToDraw_LostFocus(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  DesignRecord& d = program.design;
  if (!w.txtTeethToDraw.Has(Index)) return;
  forms::Control& box = w.txtTeethToDraw(Index);
  const std::string text = box.Text();
  const bool numeric = IsNumeric(text);
  const double v = ParseDecimal(text);
  switch (Index) {
    case 0: {
      const int16_t n = d.spur.NumberOfTeeth[d.active.blnGearActive ? 2 : 1];
      if (!numeric) {
        program.messageBoxes.MsgBox(
            " Number of Teeth must be greater than 1 and less than or equal to " + std::to_string(n),
            forms::msgbox::Exclamation);
        box.SetFocus();
        box.SetText(d.active.blnGearActive ? w.txtGearNumberofTeeth.Text() : w.txtPinionNumberofTeeth.Text());
      } else if (v > n) {
        box.SetText(std::to_string(n));
      } else if (v < 2) {
        box.SetText("2");
      } else {
        Update_Form(program);
      }
      return;
    }
    case 1: {
      int16_t& toDraw = d.bevel.BevelTeethToDraw[d.bevel.BevelMemberIndex];
      const int16_t n = d.bevel.BevelNumberOfTeeth[d.bevel.BevelMemberIndex];
      if (!numeric || v > n) {
        box.SetText(std::to_string(n));
        toDraw = n;
      } else if (v < 2) {
        box.SetText("2");
        toDraw = 2;
      } else {
        toDraw = ToInt16(v);
        Update_Form(program);
      }
      return;
    }
    case 2:
    case 5: {
      const int16_t n = Index == 2 ? d.chain.SprocketNumberOfTeeth : d.worm.WormGearNumberOfTeeth;
      if (!numeric) {
        // The sprocket box puts the full count back, the worm box the least.
        if (Index == 2) {
          box.SetText(std::to_string(n));
          box.SetFocus();
        } else {
          box.SetText("2");
        }
      } else if (v > n) {
        box.SetText(std::to_string(n));
        box.SetFocus();
      } else if (v < 2) {
        box.SetText("2");
        box.SetFocus();
      } else {
        Update_Form(program);
      }
      return;
    }
    default: return;
  }
}

void AttachTeethToDrawHandlers(Program& program) {
  program.main.txtTeethToDraw.ForEach([&program](forms::Control& box) {
    const auto index = static_cast<int16_t>(box.Index());
    BindCommit(box, [&program, index] { txtTeethToDraw_LostFocus(program, index); });
    // Every text the box takes, typed or set by Open, the batch or the page,
    // is the one the build uses.
    box.Change = [&program, index] { CommitToothPattern(program, index); };
    CommitToothPattern(program, index);
  });
}

}  // namespace rovindel
