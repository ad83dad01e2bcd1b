#include "controls/more_spur_information_controls.h"

namespace rovindel {

MoreSpurInformationControls::MoreSpurInformationControls()
    : forms::Form("frmMoreSpurInformation", "More Spur Information") {
  // Past the other controls' places: OK first, the first four boxes, Cancel, Help, the fifth box, Apply.
  int order = 100;
  cmdOK(0).TabIndex = order++;
  for (int i = 0; i < 4; ++i) txtMoreInfo(i).TabIndex = order++;
  cmdCancel.TabIndex = order++;
  cmdHelp.TabIndex = order++;
  txtMoreInfo(4).TabIndex = order++;
  cmdOK(1).TabIndex = order++;
}

}  // namespace rovindel
