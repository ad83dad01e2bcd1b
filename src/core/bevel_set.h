// The whole bevel set computed from its inputs as the page derives it: the
// module and circular pitch, the pitch diameters, both members' tooth
// proportions by one system, the pitch angles with the cone distance and the
// blank's angles and distances, and the outside diameters. Lengths in the
// record's unit (unitsPerInch per inch), angles in degrees.
#pragma once

#include "records/bevel_design.h"

namespace rovindel {

// How the members' proportions are found: by the straight or the spiral
// bevel system; by the straight system's depths about the designer's
// addendum modifications; or from the designer's proportions under
// non-standard pitches, the thicknesses following the modifications.
enum class BevelProportionSystem { Straight, Spiral, Manual, NonStandard };

// Computes the set; the crown-to-back lengths and the first sides' hub
// projections place the back faces. False, with nothing changed, for a set
// without a pitch or without teeth.
bool ComputeBevelSet(BevelDesign& bevel, BevelProportionSystem system, double unitsPerInch,
                     double pinionHubProjection, double gearHubProjection);

// The system a set's held values were found by: non-standard pitches are
// the designer's; a straight or spiral set's the straight or spiral
// system's when the shown member's modification and thickness are that
// system's, to a ten-thousandth of an inch, else the designer's
// modifications'.
BevelProportionSystem HeldBevelSystem(const BevelDesign& held, bool spiral, double unitsPerInch);
// The system of a design read from a file: modifications by hand only where
// the file gives the modification or the thickness they are made by, never
// from values a design before it left in force.
BevelProportionSystem BevelSystemOfFile(BevelProportionSystem held, bool fileGivesModification, bool spiral);

}  // namespace rovindel
