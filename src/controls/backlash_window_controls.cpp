#include "controls/backlash_window_controls.h"

namespace rovindel {

BacklashWindowControls::BacklashWindowControls() : forms::Form("frmBacklash", "Backlash") {}

}  // namespace rovindel
