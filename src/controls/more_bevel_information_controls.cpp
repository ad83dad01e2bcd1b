#include "controls/more_bevel_information_controls.h"

namespace rovindel {

MoreBevelInformationControls::MoreBevelInformationControls()
    : forms::Form("frmMoreBevelInformation", "More Bevel Information") {
  // Past the other controls' places: the six boxes, then Help, Cancel, OK and Apply.
  int order = 100;
  for (int i = 0; i < kRows; ++i) txtMoreInfo(i).TabIndex = order++;
  cmdHelp.TabIndex = order++;
  cmdCancel.TabIndex = order++;
  cmdOK(0).TabIndex = order++;
  cmdOK(1).TabIndex = order++;
}

}  // namespace rovindel
