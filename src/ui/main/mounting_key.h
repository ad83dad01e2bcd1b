// The keyway dimension the mounting page's picture shows across a keyed
// bore.
#pragma once

namespace rovindel {

// From the bottom of the keyway in the hub (half the key height deep) to the
// opposite side of the bore; key and bore in one unit. A key wider than the
// bore is an error.
double KeywayAcrossBore(double keyWidth, double keyHeight, double bore);

}  // namespace rovindel
