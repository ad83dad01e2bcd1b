/*
 * Brings the sprocket, timing belt, V-belt and worm pages in line with the design. Each refresh
 * shows the first side's hub in the picture's boxes and colours them by that page's own hub
 * choice, through two shared helpers. Picture boxes that repeat an entry take their text from the
 * entry box, so that box must hold its final text before the copy. The worm refresh also
 * recomputes the design as it goes, and its steps depend on one another's stored results.
 */
#include <array>
#include <optional>
#include <string>

#include "core/tooth_proportion_selection.h"
#include "page_formulas/page_text.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "page_formulas/worm_page_text.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/timing_belt_page_inputs.h"
#include "ui/main/worm_page.h"

namespace rovindel {

namespace {

// The hub boxes of a picture are grey while the page's own part asks for no
// hub on the first side, whatever part the mounting page showed last. The
// sprocket page leaves them alone while the box is greyed; the other pages
// take the greyed box as ticked.
void ColourHubBoxes(forms::Control& diameter, forms::Control& projection, int hubValue, bool greyedKeepsColour) {
  if (greyedKeepsColour && hubValue != forms::kUnchecked && hubValue != forms::kChecked) return;
  const int32_t colour = hubValue == forms::kUnchecked ? forms::kColorHubOff : forms::kColorWindowBackground;
  diameter.BackColor = colour;
  projection.BackColor = colour;
}

// The hub of the first side.
void ShowHub(forms::Control& diameter, forms::Control& projection, const std::array<double, 3>& hubDiameter,
             const std::array<double, 3>& hubProjection, const UnitSystem& units) {
  // Element 1 is the first side in both arrays, the same index the callers use to read the hub
  // choice for the colours.
  diameter.SetText(LengthText(hubDiameter[1], "##0.0000", units));
  projection.SetText(LengthText(hubProjection[1], "##0.0000", units));
}

// The width as the picture shows it: the width list's text up to its first
// blank, looked for in the first ten characters only.
std::optional<std::string> BeltWidthOnPicture(const std::string& width) {
  // "25 mm" gives "25". A blank at position 10 or later is not found, so "1234567890 mm" gives
  // nothing, while a text that starts with a blank gives an empty string and not nothing. The
  // length test keeps shorter texts from being read past their end.
  for (std::size_t i = 0; i < 10 && i < width.size(); ++i)
    if (width[i] == ' ') return width.substr(0, i);
  return std::nullopt;
}

}  // namespace

void RefreshSprocketPage(Program& program) {
  MainWindowControls& w = program.main;
  const MountingSlots& hubs = program.design.mountingSlots;
  ColourHubBoxes(w.dwgSprocketHubDiameter, w.dwgSprocketHubProjection, hubs.Sprocket.hub[1], true);
  // The texts are set whatever the hub choice is: a greyed picture box still shows the stored hub
  // size.
  ShowHub(w.dwgSprocketHubDiameter, w.dwgSprocketHubProjection, hubs.Sprocket.hubDiameter, hubs.Sprocket.hubProjection,
          program.design.units);
  // A build may have left fewer strands than the box showed.
  if (const int16_t strands = program.design.chain.NumberOfStrands; strands >= 1)
    w.txtMultiStrand.SetText(std::to_string(strands));
}

void RefreshTimingBeltPage(Program& program) {
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  ShowGearBeltType(program);
  w.dwgGearBelt(2).SetText(w.txtGearBelt(2).Text());
  const MountingSlots& hubs = program.design.mountingSlots;
  ShowHub(w.dwgGearBeltHubDiameter, w.dwgGearBeltHubProjection, hubs.GearBelt.hubDiameter, hubs.GearBelt.hubProjection,
          units);
  w.dwgGearBelt(0).SetText(w.txtGearBelt(0).Text());
  // Boxes 1, 4 and 5 are written from the design, while boxes 0 and 2 are only read here to fill
  // the picture.
  w.txtGearBelt(1).SetText(LengthText(program.design.gearBelt.GearBeltFlangeThickness, units));
  w.txtGearBelt(4).SetText(LengthText(program.design.gearBelt.GearBeltToothWidth, units));
  w.txtGearBelt(5).SetText(LengthText(program.design.gearBelt.GearBeltPulleyWidth, units));
  // When the width text has no blank to cut at, the picture keeps the width it showed before.
  if (auto width = BeltWidthOnPicture(w.cmbGearBeltWidth.Text())) w.dwgGearBelt(4).SetText(*width);
  ColourHubBoxes(w.dwgGearBeltHubDiameter, w.dwgGearBeltHubProjection, hubs.GearBelt.hub[1], false);
}

void RefreshVBeltPage(Program& program) {
  MainWindowControls& w = program.main;
  const MountingSlots& hubs = program.design.mountingSlots;
  ShowHub(w.dwgPulleyHubDiameter, w.dwgPulleyHubProjection, hubs.BeltPulley.hubDiameter, hubs.BeltPulley.hubProjection,
          program.design.units);
  // Both diameters are copied as text and not formatted from the design, so the picture shows
  // exactly the digits of the entry boxes.
  w.dwgPulleyPitchDiameter.SetText(w.txtPulleyPitch.Text());
  w.dwgPulleyOD.SetText(w.txtPulleyOD.Text());
  ColourHubBoxes(w.dwgPulleyHubDiameter, w.dwgPulleyHubProjection, hubs.BeltPulley.hub[1], false);
}

void RefreshWormPage(Program& program) {
  MainWindowControls& w = program.main;
  WormDesign& worm = program.design.worm;
  const UnitSystem& units = program.design.units;
  // Runs first because the gear's outside diameter, worked out further down, reads the centre
  // distance stored here.
  UpdateWormCenterDistance(program);
  DefaultToothProportions(program, worm.WormGearNumberOfTeeth, worm.WormGearPitchDiameter,
                          worm.intWormToothProportions, worm.WormDiametralPitch, worm.WormAddendum,
                          worm.WormDedendum, worm.WormFilletRadius, worm.WormPitchOption);
  // The addendum is handed to the proportions call above, so the outside diameter is taken after
  // it. A pitch diameter of 2 with an addendum of 0.125 gives 2.25.
  worm.WormOD = worm.WormPitchDiameter + 2 * worm.WormAddendum;
  // The axial pitch has to be stored before the worm's lead, which is that pitch times the thread
  // count.
  UpdateWormGearLead(program);
  UpdateWormLead(program);
  for (int box : {2, 9, 5, 6}) w.txtWorm(box).SetText(WormValueText(worm, units, box));
  // Fills box 3 itself, which is why that box is in none of the loops here.
  UpdateWormDiameters(program);
  for (int box : {11, 8}) w.txtWorm(box).SetText(WormValueText(worm, units, box));
  w.txtWormDiametralPitch.SetText(FormatNumber(worm.WormDiametralPitch, "##0.0000"));
  w.txtWormModularPitch.SetText(WormModularPitchText(worm));
  for (int box : {13, 12, 14}) w.txtWorm(box).SetText(WormValueText(worm, units, box));
  w.txtWorm(1).SetText(WormValueText(worm, units, 1));
  // The copies come last because boxes 9 and 2 are rewritten above and box 7 by the centre
  // distance step. Box 10 is not written in this refresh, so its text is passed on as it stands.
  w.dwgWormPitchDiameter.SetText(w.txtWorm(9).Text());
  w.dwgCenterDistance.SetText(w.txtWorm(7).Text());
  w.dwgWormLength.SetText(w.txtWorm(10).Text());
  w.dwgWormGearPitchDiameter.SetText(w.txtWorm(2).Text());
  const MountingSlots& hubs = program.design.mountingSlots;
  ShowHub(w.dwgWormHubDiameter, w.dwgWormHubProjection, hubs.WormGear.hubDiameter, hubs.WormGear.hubProjection, units);
  ColourHubBoxes(w.dwgWormHubDiameter, w.dwgWormHubProjection, hubs.WormGear.hub[1], false);
}

}  // namespace rovindel
