// The check of a V-belt or Poly-V pulley design file's own values.
#pragma once

namespace rovindel {

class DesignValueCheck;

void CheckVBeltDesign(DesignValueCheck& in);

}  // namespace rovindel
