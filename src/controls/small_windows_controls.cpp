#include "controls/small_windows_controls.h"

namespace rovindel {

AboutWindowControls::AboutWindowControls() : forms::Form("AbtTessivane", "About Tessivane") {}
TipWindowControls::TipWindowControls() : forms::Form("frmTip", "Tip of the Day") {}
SplashWindowControls::SplashWindowControls() : forms::Form("frmSplash", "") {}

}  // namespace rovindel
