#include <utility>

#include "core/checked_arithmetic.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spline_calculation.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mounting_key.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {

double KeywayAcrossBore(double keyWidth, double keyHeight, double bore) {
  return (keyHeight + bore) / 2 + SquareRoot((bore / 2) * (bore / 2) - (keyWidth / 2) * (keyWidth / 2));
}

namespace {

// The bore box of the part the page edits: the active member's on the pages
// of the spur and bevel pairs, else box 2, where the single parts and the
// worm gear show theirs.
int BoreBoxOfPart(const ActiveMember& active) {
  switch (active.kind) {
    case PartKind::kSpurHelical: return active.blnGearActive ? 2 : 1;
    case PartKind::kBevel: return active.blnBevelGearActive ? 2 : 1;
    default: return 2;
  }
}

}  // namespace

void RefreshSplinePage(Program& program) { ShowSplineValues(program); }

void RefreshMountingPage(Program& program) {
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  const CurrentMounting& mounting = program.design.mounting;
  if (mounting.MountingStyle >= 1 && mounting.MountingStyle <= 3) {
    Get_Bore_Key_Info(program);
    const double keyWidth = mounting.KeyWidth * units.UnitsPerInch;
    const double keyHeight = mounting.KeyHeight * units.UnitsPerInch;
    // The width and depth are shown before the distance across the bore,
    // which fails for a key wider than the bore.
    w.dwgMounting(0).SetText(LengthText(keyWidth, units));
    w.dwgMounting(2).SetText(LengthText(keyHeight / 2, units));
    w.dwgMounting(1).SetText(LengthText(KeywayAcrossBore(keyWidth, keyHeight, mounting.BoreDiameter), units));
  } else {
    for (int k : {0, 2, 1}) w.dwgMounting(k).SetText("n/a");
  }
  w.dwgMounting(3).SetText(w.txtBore(BoreBoxOfPart(program.design.active)).Text());
  ShowMountingNote(program);
}

void ShowMountingNote(Program& program) {
  MainWindowControls& w = program.main;
  // A hub the bushing needs larger than typed is built larger, and a set
  // screw asked for on a counterbore is not cut: the page says so beside the
  // hub box, and the box's tip repeats it. A bushing takes no set screw, so
  // only one of the two is ever said.
  const std::string note = BushingHubNote(program).value_or(SetScrewNote(program).value_or(""));
  w.lblBushingHubNote.SetCaption(note);
  w.txtHubDiameter.ToolTipText = note;
}

}  // namespace rovindel
