#include "controls/main_window_controls.h"

namespace rovindel {

MainWindowControls::MainWindowControls() : forms::Form("frmRovindel2000", "") {}

}  // namespace rovindel
