// The check of a bevel design file's values: each input against the rule the
// bevel page applies when a designer types it, the pitch angles the set
// comes to, and the size of the part.
#pragma once

namespace rovindel {

class DesignValueCheck;

void CheckBevelDesign(DesignValueCheck& in);

}  // namespace rovindel
