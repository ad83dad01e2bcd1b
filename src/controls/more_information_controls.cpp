#include "controls/more_information_controls.h"

namespace rovindel {

MoreInformationControls::MoreInformationControls() : forms::Form("frmMoreInformation", "More Information") {
  // Past the other controls' places: OK first, the first four boxes, Cancel, Help, the fifth box.
  int order = 100;
  cmdOK.TabIndex = order++;
  for (int i = 0; i < 4; ++i) txtMoreInfo(i).TabIndex = order++;
  cmdCancel.TabIndex = order++;
  cmdHelp.TabIndex = order++;
  txtMoreInfo(4).TabIndex = order++;
}

}  // namespace rovindel
