// The mounting values of a design file checked for any part kind whose set
// carries the mounting tail, with the mounting page's own rules and
// messages: the style, the bore, each ticked side's hub or counterbore, the
// set screw and the bushing.
#pragma once

#include <string>

namespace rovindel {

class DesignValueCheck;

// Runs after the kind's own check, which sets the part's limits.
void CheckMountingValues(DesignValueCheck& in);

// The key style and set screw a pair's member keeps under its slot name
// ("SpurGearMountingStyle"), as the mounting page takes them. Its bushing
// is checked when the member is built, as the page's own is.
void CheckMemberMountingChoices(DesignValueCheck& in, const std::string& slotName);

}  // namespace rovindel
