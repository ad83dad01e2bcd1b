#include "ui/main/page_rows.h"

#include <algorithm>

#include "ui/main/bevel_page_inputs.h"
#include "ui/main/bevel_page_show.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/part_pictures.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/sprocket_page_inputs.h"
#include "ui/main/spur_page_inputs.h"
#include "ui/main/spur_page_show.h"
#include "ui/main/timing_belt_page_inputs.h"
#include "ui/main/v_belt_page_inputs.h"
#include "ui/main/worm_page.h"

namespace rovindel {

namespace {

constexpr const char* kPinionBore = "Bore, Pinion:";
constexpr const char* kGearBore = "Bore, Gear:";

const MainPageRow kMainPageRows[] = {
    {.page = kSpurPage,
     .show = ShowSpurPage,
     .refresh = RefreshSpurPage,
     .showPicture = ShowSpurDrawing,
     .addsTooth = true,
     .tabStops = SpurTabStops,
     .boreCaption = kGearBore,
     .pinionBoreCaption = kPinionBore,
     .prepareMounting = PrepareSpurMounting},
    {.page = kBevelPage,
     .show = ShowBevelPage,
     .refresh = RefreshBevelPage,
     .picture = 3,
     .enter = EnterBevelPage,
     .tabStops = BevelTabStops,
     .boreCaption = kGearBore,
     .pinionBoreCaption = kPinionBore,
     .prepareMounting = PrepareBevelMounting},
    {.page = kSprocketPage,
     .show = ShowSprocketPage,
     .refresh = RefreshSprocketPage,
     .picture = 4,
     .enter = EnterSprocketPage,
     .tabStops = SprocketTabStops,
     .mountingHeading = "Hub mounting for chain sprockets.",
     .boreCaption = "Bore, Sprocket:"},
    {.page = kTimingBeltPage,
     .show = ShowTimingBeltPage,
     .refresh = RefreshTimingBeltPage,
     .picture = 5,
     .enter = Update_GearBelt_Pitch_Diameter,
     .tabStops = TimingBeltTabStops,
     .mountingHeading = "Hub mounting for gear belts.",
     .boreCaption = "Bore, Gear Belt:"},
    {.page = kVBeltPage,
     .show = ShowVBeltPage,
     .refresh = RefreshVBeltPage,
     .showPicture = ShowVBeltPicture,
     .enter = LoadPageGrooves,
     .tabStops = VBeltTabStops,
     .mountingHeading = "Hub mounting for belt pulleys.",
     .boreCaption = "Bore, Pulley:"},
    {.page = kWormPage,
     .show = ShowWormPage,
     .refresh = RefreshWormPage,
     .picture = 6,
     .listsFilled = WormListsLoaded,
     .takeFilledLists = cmbWormToothProportions_Click,
     .tabStops = WormTabStops,
     .mountingHeading = "Hub mounting for worm gears.",
     .boreCaption = kGearBore,
     .pinionBoreCaption = "Bore, Worm:"},
    {.page = kSplinePage,
     .show = ShowSplinePage,
     .refresh = RefreshSplinePage,
     .picture = 8,
     .addsTooth = true,
     .tabStops = SplineTabStops,
     .boreCaption = "Bore, External:",
     .prepareMounting = PrepareSplineMounting},
    {.page = kMountingPage,
     .refresh = RefreshMountingPage,
     .showPicture = ShowMountingPicture,
     .enter = EnterMountingPage,
     .tabStops = MountingTabStops},
};

}  // namespace

std::span<const MainPageRow> MainPageRows() { return kMainPageRows; }

const MainPageRow* FindMainPageRow(int page) {
  const std::span<const MainPageRow> rows = kMainPageRows;
  const auto row = std::ranges::find(rows, page, &MainPageRow::page);
  return row != rows.end() ? &*row : nullptr;
}

}  // namespace rovindel
