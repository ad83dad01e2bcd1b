#include "controls/small_windows_controls.h"

namespace rovindel {

AboutWindowControls::AboutWindowControls() : forms::Form("AbtTessivane", "About Tessivane") {}

UpdateAvailableWindowControls::UpdateAvailableWindowControls()
    : forms::Form("frmUpdateAvailable", "Rovindel Update Available") {}
TipWindowControls::TipWindowControls() : forms::Form("frmTip", "Tip of the Day") {}
// Any key in the splash window closes it, whichever of its parts is under the pointer.
SplashWindowControls::SplashWindowControls() : forms::Form("frmSplash", "") { KeyPreview = true; }

}  // namespace rovindel
