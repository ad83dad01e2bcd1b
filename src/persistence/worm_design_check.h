// The check of a worm design file's values: each input against the rule the
// worm page applies when a designer types it, the thread the set comes to,
// and the size of both members.
#pragma once

namespace rovindel {

class DesignValueCheck;

void CheckWormDesign(DesignValueCheck& in);

}  // namespace rovindel
