#include "controls/add_mod_coef_window_controls.h"

namespace rovindel {

AddModCoefWindowControls::AddModCoefWindowControls()
    : forms::Form("frmAddModCoef", "Addendum Modification Coefficients") {}

}  // namespace rovindel
