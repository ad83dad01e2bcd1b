// What the main window keeps beside the design record and the control model:
// its own flags, the page in front, the preview's stop flags, and those
// fields of the mounting, chain and pulley records that the records do not
// hold yet but the start-up, the option handlers and the page refreshes read
// and write. Each group names the record the fields belong to; they move
// there with their subsystems, under the same names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

struct MainWindowState {
  // False until the load step has run to its end; the mesh preview draws
  // nothing before.
  bool blnFormLoaded = false;
  // The page in front, following the tab from the window's attach step: the
  // page's own logic asks it, never what builds, reads or writes a design.
  int16_t PageShown = 0;
  // True while the spur set takes a change made off its page (the options'
  // manufacturing method): its formulas then run whichever page is in front.
  bool SpurSetShapedOffPage = false;
  // Set to stop a running play of the spur or the bevel preview.
  bool SpurStopFlag = false;
  bool BevelStopFlag = false;
  // True while a play of that page runs.
  bool SpurPlaying = false;
  bool BevelPlaying = false;
  // The mesh preview: length units per picture unit (the bevel section
  // shares it), the members' turns in radians and the steps since the start.
  float PreviewScale = 0;
  float PinionRotation = 0;
  float GearRotation = 0;
  int16_t StepCount = 0;

  // Colour numbers (16-colour palette) of the bevel section's lines: element
  // 0 the other member's axis, 1 to 7 (gear) and 1 to 5 (pinion) the
  // outline's segments; red marks the data group shown.
  std::array<int16_t, 8> GearHighlightColors{};
  std::array<int16_t, 6> PinionHighlightColors{};

  // The bevel diametral pitch before the current change of the pitch list:
  // the blank is rescaled by the change.
  double PreviousBevelPitch = 0;
  // The spline pitch text at the end of the last pitch choice.
  std::string LastSplinePitchText;
  // The belt whose widths and flanges the timing-belt page's lists offer:
  // leaving the belt list with that belt still in it changes nothing.
  std::string BeltOfWidthList;
};

}  // namespace rovindel
