// What the pages build: the kind of part and, of the spur and bevel pairs,
// the member. The window sets them as the designer moves between pages and
// members, Open and the batch as they read a design; everything below the
// window reads them here.
#pragma once

#include "records/part_kind.h"

namespace rovindel {

struct ActiveMember {
  bool blnGearActive = false;
  bool blnBevelGearActive = false;
  bool blnPinionActive = false;  // always the opposite of blnGearActive
  // The window opens on the spur page.
  PartKind kind = PartKind::kSpurHelical;
};

}  // namespace rovindel
