#include "ui/main/bevel_page_show.h"

#include <utility>

#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/bevel_page_texts.h"
#include "standards/standard_list_pages.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

constexpr int kTypedIn = -1;
constexpr int kShownOnly = 0;

// The design is in force already: a list shows its part of it without its
// handlers, which answer the designer's choice.
template <typename Set>
void ShowQuietly(forms::Control& list, Set set) {
  auto click = std::exchange(list.Click, nullptr);
  auto change = std::exchange(list.Change, nullptr);
  set(list);
  list.Click = std::move(click);
  list.Change = std::move(change);
}

int TickOf(bool ticked) { return ticked ? forms::kChecked : forms::kUnchecked; }

}  // namespace

void ShowBevelPage(Program& program) {
  MainWindowControls& w = program.main;
  const BevelDesign& b = program.design.bevel;
  const BevelPageTexts page = BevelPageTextsOf(program.design);
  w.SSTab1.SetTab(kBevelPage);
  ShowBevelMember(program);

  ShowQuietly(w.cmbBevelDiametralModule, [&b](forms::Control& list) { list.SetListIndex(b.BevelPitchOption); });
  LoadBevelLists(program);
  w.lblBevel(16).SetCaption(b.BevelPitchOption == 1 ? "Module:" : "Diametral pitch:");
  ColorBevelButtons(program);
  ShowQuietly(w.cmbBevelDiametralPitch, [&page](forms::Control& list) { list.SetText(page.pitch); });
  w.txtBevelNumberofTeeth.SetText(page.gearTeeth);
  w.txtBevelPinionNumberofTeeth.SetText(page.pinionTeeth);
  // The counts the designer types next are held to this pair's limits, not
  // those of the pair typed before it.
  ShowBevelTeethLimits(program);

  SetBoxFromCode(w.chkSpiral, TickOf(b.BevelSpiral));
  for (forms::Control* box : {&w.txtSpiral, &w.txtKFactor, &w.cmbSpiralDirection})
    SetControlEditable(*box, b.BevelSpiral ? kTypedIn : kShownOnly, b.BevelSpiral);
  w.txtSpiral.SetText(page.spiralAngle);
  w.txtKFactor.SetText(page.kFactor);

  // The box commits every text it takes: the count it follows first, then the
  // design's own.
  const ToothPatternChoice pattern = b.BevelToothPattern;
  SetBoxFromCode(w.chkCreateCircularPattern(kBevelPage), TickOf(pattern.Create));
  MaxGearTeeth(program, kBevelPage, b.BevelNumberOfTeeth[b.BevelMemberIndex]);
  w.txtTeethToDraw(kBevelPage).SetText(pattern.TeethToDraw);
  w.mnuUpdate.Enabled = true;
  Update_Form(program);
}

}  // namespace rovindel
