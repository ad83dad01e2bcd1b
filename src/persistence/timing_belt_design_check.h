// The check of a timing-belt pulley design file's own values.
#pragma once

namespace rovindel {

class DesignValueCheck;

void CheckTimingBeltDesign(DesignValueCheck& in);

}  // namespace rovindel
