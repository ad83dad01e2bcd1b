#include "ui/main/page_rows.h"

#include <algorithm>

#include "records/design_record.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/bevel_page_show.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mesh_preview_controls.h"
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
     .prepareMounting = PrepareSpurMounting,
     .slot = &MountingSlots::SpurGear,
     .pinionSlot = &MountingSlots::SpurPinion,
     .gearActive = &ActiveMember::blnGearActive,
     .storesSetScrew = true,
     .patternTeeth = [](const DesignRecord& d) -> int16_t {
       return d.spur.NumberOfTeeth[d.active.blnGearActive ? 2 : 1];
     },
     .takeTeethToDraw = TakeSpurTeethToDraw,
     .previewButton = SpurPreviewButton,
     .stopPlay = StopSpurPlay},
    {.page = kBevelPage,
     .show = ShowBevelPage,
     .refresh = RefreshBevelPage,
     .picture = 3,
     .enter = EnterBevelPage,
     .tabStops = BevelTabStops,
     .boreCaption = kGearBore,
     .pinionBoreCaption = kPinionBore,
     .prepareMounting = PrepareBevelMounting,
     .slot = &MountingSlots::BevelGear,
     .pinionSlot = &MountingSlots::BevelPinion,
     .gearActive = &ActiveMember::blnBevelGearActive,
     .storesSetScrew = true,
     .patternTeeth = [](const DesignRecord& d) -> int16_t {
       return d.bevel.BevelNumberOfTeeth[d.active.blnBevelGearActive ? 2 : 1];
     },
     .takeTeethToDraw = TakeBevelTeethToDraw,
     .previewButton = BevelPreviewButton,
     .stopPlay = StopBevelPlay},
    {.page = kSprocketPage,
     .show = ShowSprocketPage,
     .refresh = RefreshSprocketPage,
     .picture = 4,
     .enter = EnterSprocketPage,
     .tabStops = SprocketTabStops,
     .mountingHeading = "Hub mounting for chain sprockets.",
     .boreCaption = "Bore, Sprocket:",
     .slot = &MountingSlots::Sprocket,
     .storesSetScrew = true,
     .patternTeeth = [](const DesignRecord& d) -> int16_t { return d.chain.SprocketNumberOfTeeth; },
     .takeTeethToDraw = TakeSprocketTeethToDraw},
    {.page = kTimingBeltPage,
     .show = ShowTimingBeltPage,
     .refresh = RefreshTimingBeltPage,
     .picture = 5,
     .enter = Update_GearBelt_Pitch_Diameter,
     .tabStops = TimingBeltTabStops,
     .mountingHeading = "Hub mounting for gear belts.",
     .boreCaption = "Bore, Gear Belt:",
     .slot = &MountingSlots::GearBelt,
     .storesSetScrew = true},
    {.page = kVBeltPage,
     .show = ShowVBeltPage,
     .refresh = RefreshVBeltPage,
     .showPicture = ShowVBeltPicture,
     .enter = LoadPageGrooves,
     .tabStops = VBeltTabStops,
     .mountingHeading = "Hub mounting for belt pulleys.",
     .boreCaption = "Bore, Pulley:",
     .slot = &MountingSlots::BeltPulley,
     .storesSetScrew = true},
    {.page = kWormPage,
     .show = ShowWormPage,
     .refresh = RefreshWormPage,
     .picture = 6,
     .listsFilled = WormListsLoaded,
     .takeFilledLists = cmbWormToothProportions_Click,
     .tabStops = WormTabStops,
     .mountingHeading = "Hub mounting for worm gears.",
     .boreCaption = kGearBore,
     .pinionBoreCaption = "Bore, Worm:",
     .slot = &MountingSlots::WormGear,
     .pinionSlot = &MountingSlots::Worm,
     .storesSetScrew = true,
     .patternTeeth = [](const DesignRecord& d) -> int16_t { return d.worm.WormGearNumberOfTeeth; },
     .takeTeethToDraw = TakeWormTeethToDraw},
    {.page = kSplinePage,
     .show = ShowSplinePage,
     .refresh = RefreshSplinePage,
     .picture = 8,
     .addsTooth = true,
     .tabStops = SplineTabStops,
     .boreCaption = "Bore, External:",
     .prepareMounting = PrepareSplineMounting,
     // The spline's set screw is stored only as the box is clicked.
     .slot = &MountingSlots::Spline},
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
