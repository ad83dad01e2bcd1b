// The sprocket's values of a design file, checked as the sprocket page checks
// what a designer types, and against what a part can be: the tooth and strand
// counts, the chain, its tooth form and the sprocket's size.
#pragma once

namespace rovindel {

class DesignValueCheck;

void CheckSprocketDesign(DesignValueCheck& in);

}  // namespace rovindel
