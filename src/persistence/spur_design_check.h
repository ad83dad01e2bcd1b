// The spur and helical set's values of a design file, checked against the
// spur page's own rules: the tooth counts, the pitch, the helix, the face
// width and the size of the part the set makes.
#pragma once

namespace rovindel {

class DesignValueCheck;

void CheckSpurDesign(DesignValueCheck& in);

}  // namespace rovindel
