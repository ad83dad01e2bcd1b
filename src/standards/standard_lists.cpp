#include "standards/standard_lists.h"

#include <string>
#include <utility>

#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/list_fill.h"
#include "standards/pitch_series.h"
#include "page_formulas/pulley_groove_data.h"
#include "standards/standard_list_pages.h"

namespace rovindel {
namespace {

// SetControlEditable's "not editable": locked, read-only colour, no tab stop.
constexpr int kReadOnly = 0;

}  // namespace

void LoadSpurStandardLists(Program& program) {
  auto& main = program.main;
  PitchListState& flags = program.design.pitchLists;
  const int16_t kind = program.design.spur.PitchOption;
  switch (kind) {
    case 0:
    case 1: {
      bool& loaded = kind == 0 ? flags.blnSpurDPListLoaded : flags.blnSpurModuleListLoaded;
      bool& other = kind == 0 ? flags.blnSpurModuleListLoaded : flags.blnSpurDPListLoaded;
      if (loaded) return;
      LoadCoarsePitchSeries(main.cmbGearDP, kind);
      // The list shows the standard the design has, so that the page and
      // the design never name two.
      const std::string_view standard = ToothStandardText(program.design.spur.intToothProportions);
      FillList(main.cmbToothProportions, standard.empty() ? kDefaultToothProportions : standard,
               {{kToothProportionStandards, {}}});
      loaded = true;
      other = false;
      return;
    }
    case 2:
    case 3:
    case 4:
    case 5:
      // The standards stay in their list; only its shown text says that none
      // of them applies.
      main.cmbGearDP.Clear();
      main.cmbGearDP.AddItem(std::string(kNonStandard));
      main.cmbGearDP.SetText(kNonStandard);
      main.cmbToothProportions.SetText(kNonStandard);
      flags.blnSpurDPListLoaded = false;
      flags.blnSpurModuleListLoaded = false;
      return;
    default:
      return;
  }
}

namespace {

void PrepareMountingPage(Program& program) {
  PitchListState& flags = program.design.pitchLists;
  if (flags.blnMountingPageLoaded) return;
  flags.blnMountingPageLoaded = true;
  auto& main = program.main;
  SetControlEditable(main.txtHubDiameter, kReadOnly, false);
  SetControlEditable(main.txtHubProjection, kReadOnly, false);
  SetControlEditable(main.txtFillet, kReadOnly, false);
}

// The lists each page fills; the timing-belt page fills its own as its belt
// is chosen.
constexpr std::pair<MainWindowPage, void (*)(Program&)> kListsOfPage[] = {
    {kSpurPage, LoadSpurStandardLists},     {kBevelPage, LoadBevelLists}, {kSprocketPage, LoadChainList},
    {kVBeltPage, [](Program& p) { LoadGrooveData(p); }},   {kWormPage, LoadWormLists},   {kSplinePage, LoadSplineList},
    {kMountingPage, PrepareMountingPage},
};

}  // namespace

void LoadStandardLists(Program& program) {
  SetControlEditable(program.main.txtAddModCoef, kReadOnly, false);
  const int page = program.mainState.PageShown;
  for (const auto& [listPage, load] : kListsOfPage)
    if (listPage == page) load(program);
}

}  // namespace rovindel
