// Which member of the spur and bevel pairs the pages show and build.
#pragma once

namespace rovindel {

struct ActiveMember {
  bool blnGearActive = false;
  bool blnBevelGearActive = false;
  bool blnPinionActive = false;  // always the opposite of blnGearActive
};

}  // namespace rovindel
