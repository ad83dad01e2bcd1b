// The main window's page shown, which the program keeps in step with the
// window's tab (`program/shown_value_bindings`).
#pragma once

#include <cstdint>

namespace rovindel {

struct ShownValues {
  int16_t Page = 0;  // the main window's page shown
};

}  // namespace rovindel
