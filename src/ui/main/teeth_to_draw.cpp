#include "ui/main/teeth_to_draw.h"

#include <string>

#include "core/number_entry.h"
#include "core/tooth_pattern_choice.h"
#include "page_formulas/number_entry.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "ui/main/page_rows.h"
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
  const MainPageRow* row = FindMainPageRow(page);
  if (row != nullptr && row->patternTeeth != nullptr)
    FollowPattern(program.main, page, row->patternTeeth(program.design));
}

void ShowTeethToDraw(Program& program) {
  MainWindowControls& w = program.main;
  for (const MainPageRow& row : MainPageRows()) {
    const ToothPatternChoice* choice = ToothPatternChoiceOf(program.design, row.page);
    if (choice == nullptr || !w.txtTeethToDraw.Has(row.page)) continue;
    forms::Control& box = w.txtTeethToDraw(row.page);
    if (box.Text() != choice->TeethToDraw) box.SetText(choice->TeethToDraw);
  }
}

void TakeCountToDraw(Program& program, forms::Control& box, double value, int16_t teeth) {
  if (value > teeth) {
    box.SetText(std::to_string(teeth));
    box.SetFocus();
  } else if (value < 2) {
    box.SetText("2");
    box.SetFocus();
  } else {
    Update_Form(program);
  }
}

void txtTeethToDraw_LostFocus(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  if (!w.txtTeethToDraw.Has(Index)) return;
  const MainPageRow* row = FindMainPageRow(Index);
  if (row == nullptr || row->takeTeethToDraw == nullptr) return;
  forms::Control& box = w.txtTeethToDraw(Index);
  const std::string text = box.Text();
  row->takeTeethToDraw(program, box, IsNumeric(text), ParseDecimal(text));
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
