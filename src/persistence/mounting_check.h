// The mounting values of a design file checked for any part kind whose set
// carries the mounting tail, with the mounting page's own rules and
// messages: the style, the bore, each ticked side's hub or counterbore, the
// set screw and the bushing.
#pragma once

namespace rovindel {

class DesignValueCheck;

// Runs after the kind's own check, which sets the part's limits.
void CheckMountingValues(DesignValueCheck& in);

}  // namespace rovindel
