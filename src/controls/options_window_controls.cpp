#include "controls/options_window_controls.h"

namespace rovindel {

OptionsWindowControls::OptionsWindowControls() : forms::Form("frmOptions", "Options") {}

}  // namespace rovindel
