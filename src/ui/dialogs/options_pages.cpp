/*
 * Connects the controls of the options window's pages to handlers and carries out what those
 * handlers do. The form's load step binds everything through AttachOptionsPages before it reads
 * the stored settings. From then on a choice or a left box writes into the program's option
 * values, its design record or the calculator state, while class and spline choices change tick
 * boxes on their page. Nothing here stores a setting; the window's OK and Apply do that later from
 * the controls and those values.
 */
#include "ui/dialogs/options_pages.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/number_entry.h"
#include "page_formulas/spline_calculation.h"
#include "platform/cad/application.h"
#include "program/program.h"
#include "session/cad_session.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "page_formulas/gear_measurements.h"
#include "ui/dialogs/annotations_window.h"
#include "ui/dialogs/measurements_page.h"
#include "ui/main/company_standards.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {

namespace {

using forms::Control;
using forms::ControlArray;

constexpr const char* kTeethMessage = "Number of Teeth must be greater than 0.";
// Boxes are numbered from 1, so a class choice clears spur boxes 1 to 30 and helical boxes 1 to
// 35.
constexpr int kSpurBoxes = 30;
constexpr int kHelicalBoxes = 35;

std::optional<double> Number(const std::string& text) { return LocaleNumber(text, NumberLocale{}); }

void Tick(ControlArray& boxes, std::initializer_list<int> indices) {
  for (int k : indices) boxes(k).SetValue(forms::kChecked);
}

void ClearAll(ControlArray& boxes, int count) {
  for (int k = 1; k <= count; ++k) boxes(k).SetValue(forms::kUnchecked);
}

// A list that takes a choice but no typed text: open while dropped down,
// locked again by a choice, which then sets its option value.
void ListOnly(Control& list, std::function<void()> chosen) {
  // Both handlers keep a reference to the list, so the control must outlive them.
  list.DropDown = [&list] { list.Locked = false; };
  list.Click = [&list, chosen = std::move(chosen)] {
    list.Locked = true;
    // Lists attached with nullptr only lock; their choice is picked up elsewhere, as cmbPrecision
    // is when the general page is saved.
    if (chosen) chosen();
  };
}

// The curve mode of a tooth-creation list: 0 splines, 2 arcs.
int16_t CurveMode(const Control& list) { return list.ListIndex() == 0 ? 0 : 2; }

void OnLeaveOrEnter(Control& box, std::function<void()> handler) {
  // LostFocus takes its copy first, because the next statement moves the handler away and a later
  // copy would be empty.
  box.LostFocus = handler;
  box.KeyPress = [handler = std::move(handler)](int16_t& key) {
    if (key == forms::kKeyReturn) handler();
  };
}

void AttachLists(Program& program) {
  OptionsWindowControls& o = program.options;
  DesignRecord& d = program.design;
  ListOnly(o.cmbPrecision, nullptr);
  ListOnly(o.cmbStartupOption, nullptr);
  ListOnly(o.cmbInquire, [&program, &o] {
    program.optionValues.ToothPatternInquiry = static_cast<int16_t>(o.cmbInquire.ListIndex());
    // Only the third policy, index 2, uses the limit, so its box is closed to input for the other
    // two.
    o.txtInquire.Enabled = o.cmbInquire.ListIndex() == 2;
  });
  // Index 0 gives mode 0 and anything else gives 2, including -1 for no selection.
  // ShowOptionsInForce puts SpurToothCreation back after setting this list, so that the opened
  // design keeps its own mode.
  ListOnly(o.cmbSpline, [&d, &o] { d.spur.SpurToothCreation = CurveMode(o.cmbSpline); });
  ListOnly(o.cmbBevelSplineArcs, [&d, &o] { d.bevel.BevelToothCreation = CurveMode(o.cmbBevelSplineArcs); });
  ListOnly(o.cmbSplineSplineArcs, [&d, &o] { d.spline.intSplineToothCreation = CurveMode(o.cmbSplineSplineArcs); });
  // The worm page keeps a curve mode of its own, which no builder reads.
  ListOnly(o.cmbWormSplineArcs,
           [&program, &o] { program.optionValues.WormToothCreation = CurveMode(o.cmbWormSplineArcs); });
  // The spur page's buttons follow this choice once they are coloured by it.
  ListOnly(o.cmbAllowModification, nullptr);
}

void AttachClasses(Program& program) {
  OptionsWindowControls& o = program.options;
  // Gear and pinion lists share one set of inspection boxes, so the latest choice in either
  // decides the ticks.
  for (Control* list : {&o.cmbSpurClassGear, &o.cmbSpurClassPinion})
    list->Click = [&program, list] { SpurClassChosen(program, list->ListIndex()); };
  for (Control* list : {&o.cmbHelicalClassGear, &o.cmbHelicalClassPinion})
    list->Click = [&program, list] { HelicalClassChosen(program, list->ListIndex()); };
}

void AttachSplineRows(Program& program) {
  OptionsWindowControls& o = program.options;
  // Box 10 is bound too, but its value depends on boxes 11 and 12 alone, so a click on it cannot
  // make it disagree with them.
  o.chkSplineInternal.ForEach([&program](Control& box) { box.Click = [&program] { SplineRowsChanged(program, true); }; });
  o.chkSplineExternal.ForEach(
      [&program](Control& box) { box.Click = [&program] { SplineRowsChanged(program, false); }; });
  o.chkSplineSpaceAndTooth.Click = [&program] { CalculateSpline(program); };
}

void AttachOthers(Program& program) {
  OptionsWindowControls& o = program.options;
  o.chkBevelModification.Click = [&program] {
    ColorBevelButtons(program);
    // Ticking and clearing both reset the K factor, in the main window's text and in the design
    // together, so the two stay equal.
    program.main.txtKFactor.SetText("0.000");
    program.design.bevel.KFactor = 0;
  };
  OnLeaveOrEnter(o.txtInquire, [&program] { txtInquire_LostFocus(program); });
  o.cmdBrowse.Click = [&program] { cmdBrowse_Click(program); };
  // Boxes 0 to 4 are the calculator's inputs; 5 to 7 show results and get no handler.
  for (int i = 0; i <= 4; ++i) OnLeaveOrEnter(o.txtCC(i), [&program, i] { txtCC_LostFocus(program, static_cast<int16_t>(i)); });
  for (int i = 0; i <= 2; ++i)
    o.cmdCompanyIndex(i).Click = [&program, i] { cmdCompanyIndex_Click(program, static_cast<int16_t>(i)); };
  for (int i = 0; i <= 4; ++i)
    OnLeaveOrEnter(o.txtCompany(i), [&program, i] { txtCompany_LostFocus(program, static_cast<int16_t>(i)); });
  ListOnly(o.cmbCompany(0), nullptr);
  o.SSTab1.TabClick = [&program](int previousTab) { SSTab1_Click(program, previousTab); };
  o.cmdInsetAnnotation.Click = [&program] { cmdInsetAnnotation_Click(program); };
}

// The calculator's arithmetic; a division by zero leaves P as it was.
void Recalculate(CoefficientCalculator& c) {
  // The order matters: ka needs the new P, and kc needs the new ka. With N = 20, PD = 2, a = 0.1,
  // b = 0.125 and x = 0.01, P is 10, ka is 0.09 * 10 = 0.9 and kc is 0.135 * 10 - 0.9 = 0.45.
  if (c.PD != 0) c.P = c.N / c.PD;
  c.ka = (c.a - c.x) * c.P;
  c.kc = (c.b + c.x) * c.P - c.ka;
}

}  // namespace

void AttachOptionsPages(Program& program) {
  AttachLists(program);
  AttachClasses(program);
  AttachSplineRows(program);
  AttachOthers(program);
  AttachMeasurementsPage(program);
}

void txtInquire_LostFocus(Program& program) {
  Control& box = program.options.txtInquire;
  const std::optional<double> v = Number(box.Text());
  if (v && *v >= 1) {
    // A limit too large for a tooth count is refused like a small one.
    if (IgnoreErrors([&] { program.optionValues.MinimumInquiry = ToInt16(*v); })) return;
  }
  program.messageBoxes.MsgBox(kTeethMessage);
  // A refused number is replaced by the last accepted limit; text that is no number stays for the
  // designer to correct. Either way the focus returns to the box.
  if (v) box.SetText(std::to_string(program.optionValues.MinimumInquiry));
  box.SetFocus();
}

void SpurClassChosen(Program& program, int listIndex) {
  ControlArray& boxes = program.options.chkSpur;
  // Index 0 is "None" and index 1 is AGMA 3, so index + 2 is the class number: index 6 is class 8,
  // which ticks rows 15 to 19 besides the common ones.
  const int c = listIndex > 0 ? listIndex + 2 : 0;
  // Clearing first removes rows left by a higher class, and makes "None" end with no ticks.
  ClearAll(boxes, kSpurBoxes);
  if (c <= 0) return;
  Tick(boxes, {program.design.active.blnGearActive ? 1 : 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14});
  if (c >= 3) Tick(boxes, {15});
  if (c >= 6) Tick(boxes, {16});
  if (c >= 8) Tick(boxes, {17, 18, 19});
}

void HelicalClassChosen(Program& program, int listIndex) {
  ControlArray& boxes = program.options.chkHelical;
  ClearAll(boxes, kHelicalBoxes);
  if (listIndex <= 0) return;
  Tick(boxes, {program.design.active.blnGearActive ? 1 : 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17});
  // These limits are list indices, not class numbers: 4, 5 and 6 stand for AGMA 6, 7 and 8.
  if (listIndex >= 4) Tick(boxes, {18});
  if (listIndex >= 5) Tick(boxes, {19});
  if (listIndex >= 6) Tick(boxes, {20, 21, 22});
}

void SplineRowsChanged(Program& program, bool internal) {
  ControlArray& boxes = internal ? program.options.chkSplineInternal : program.options.chkSplineExternal;
  const bool any = boxes(11).Value() == forms::kChecked || boxes(12).Value() == forms::kChecked;
  boxes(10).SetValue(any ? forms::kChecked : forms::kUnchecked);
}

void cmdBrowse_Click(Program& program) {
  OptionsWindowControls& o = program.options;
  std::string folder;
  // If the CAD program cannot be started or asked for its data folder, browsing ends silently and
  // the template name stays.
  if (!IgnoreErrors([&] {
        StartSolidWorks(program);
        folder = (std::filesystem::path(program.session.SWApp->GetDataFolder(true)) / "templates").string();
      }))
    return;
  forms::CommonDialog& dialog = o.cdbTemplate;
  dialog.FileName = o.txtTemplateName.Text();
  dialog.InitDir = folder;
  dialog.Filter = "CAD part templates (*.json)|*.json";
  // Makes a cancelled dialog raise an error, which the catch below tells apart from real failures
  // and passes over without a message.
  dialog.CancelError = true;
  try {
    dialog.ShowOpen(program.dialogs);
  } catch (const RuntimeError& e) {
    if (e.number() != err::CancelPressed)
      program.messageBoxes.MsgBox("Error " + std::to_string(e.number()) + " occured.");
    return;
  }
  // A file title of seven characters or fewer leaves the template name unchanged.
  if (dialog.FileTitle.size() > 7) o.txtTemplateName.SetText(dialog.FileName);
  program.session.SWApp = nullptr;
}

void txtCC_LostFocus(Program& program, int16_t Index) {
  OptionsWindowControls& o = program.options;
  CoefficientCalculator& c = program.optionsState.calculator;
  const std::optional<double> v = Number(o.txtCC(Index).Text());
  if (!v) {
    // Only the shown results are blanked. The calculator keeps its last good inputs, so the next
    // valid entry in any input box fills the results again.
    for (int i = 5; i <= 7; ++i) o.txtCC(i).SetText("");
    return;
  }
  switch (Index) {
    case 0: c.PD = *v; break;
    case 1:
      // A count that does not fit 16 bits, such as 40000, leaves N, the box text and the results
      // as they were.
      if (!IgnoreErrors([&] { c.N = ToInt16(*v); })) return;
      break;
    case 2: c.a = *v; break;
    case 3: c.b = *v; break;
    case 4: c.x = *v; break;
    default: return;
  }
  // The box shows N as the stored whole number and other inputs to five decimals, while the
  // calculation uses the unrounded value.
  o.txtCC(Index).SetText(Index == 1 ? std::to_string(c.N) : FormatNumber(*v, "0.00000"));
  Recalculate(c);
  o.txtCC(5).SetText(FormatNumber(c.P, "0.000"));
  o.txtCC(6).SetText(FormatNumber(c.ka, "0.000"));
  o.txtCC(7).SetText(FormatNumber(c.kc, "0.000"));
}

void SSTab1_Click(Program& program, int) {
  OptionsWindowControls& o = program.options;
  // The page comes from the control, not from the argument, so the load step can call this
  // directly after setting the tab.
  const int page = o.SSTab1.Tab();
  // The measurements page has nothing to save, so Apply is hidden there.
  o.cmdApply.Visible = page != options_page::kMeasurements;
  o.cmdInsetAnnotation.Visible = page != options_page::kGeneral && page != options_page::kMeasurements &&
                                 page != options_page::kManufacturing;
  // The measurements are worked out afresh on each switch to their page, since the design may have
  // changed meanwhile.
  if (page == options_page::kMeasurements) UpdateChordalMeasurements(program);
}

}  // namespace rovindel
