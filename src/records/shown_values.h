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
  MountingPageValues mounting;
};

}  // namespace rovindel
