// What the pages show, as the designer typed it or the page last set it:
// the texts a design file stores as the page shows them, the boxes ticked
// and the list choices. The program keeps each in step with the control
// that shows it (`program/shown_value_bindings`), so the property set and
// the read-back take them from here and never ask a window. Pairs of the
// pages' control arrays keep the arrays' indices.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

struct WormPageValues {
  std::string PitchData;
  int16_t PitchListLength = 0;  // the items of the pitch list
  std::string ToothProportions;
  std::string ModularPitch;
  std::string TeethToDraw;
  // The page's value boxes by their index: 2 the gear's pitch diameter,
  // 3 its outside diameter, 4 its face width, 5 to 8 the addendum,
  // dedendum, centre distance and fillet, 9 the worm's pitch diameter,
  // 10 its length, 11 its outside diameter, 12 to 14 the lead angle, the
  // worm's lead and the gear's.
  std::array<std::string, 15> Values;
};

struct MountingPageValues {
  std::string TaperBushing;
  int16_t SetScrew = 0;
  // 1 while the set-screw box takes a tick (a keyed bore the part may
  // hold a set screw in); a tick left in a box that does not counts for
  // nothing.
  int16_t SetScrewOffered = 1;
  std::array<int16_t, 3> Hub{};  // by side, 1 and 2
  std::array<std::string, 3> Bore;  // the bore boxes by index, 1 and 2
};

struct ShownValues {
  int16_t Page = 0;  // the main window's page shown
  WormPageValues worm;
  MountingPageValues mounting;
};

}  // namespace rovindel
