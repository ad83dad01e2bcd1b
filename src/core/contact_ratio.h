// The contact between two spur or helical gears: the lengths of approach and
// recess along the line of action, and the transverse contact ratio of an
// external pair, of a pinion with a rack and of a pinion with an internal
// gear. Lengths in the current unit, angles in degrees.
#pragma once

namespace rovindel {

// Length along the line of action from the pitch point to the tip circle of
// the member whose tip diameter Do is given; Dbm is the base diameter of the
// mating member. A failing step is skipped, so it never fails.
double ContactPath(double phi, double C, double Dbm, double Do);

// The transverse contact ratios take the base pitch apart from the angle:
// the path of contact lies on the line of action at the working pressure
// angle phiw of the pair as it meshes, while the teeth follow each other
// along it at the transverse base pitch pb (the circular pitch times the
// cosine of the standard transverse pressure angle). For a shifted pair the
// two angles differ. Ro1, Ro2 and Ri2 are the effective tips, after topping.

// External pair: the path of contact over pb; 0 when pb is 0. A tip radius
// below its base radius leaves a negative ratio (-C sin phiw / pb).
double ContactRatio(double phiw, double C, double Rb2, double Rb1, double Ro2, double Ro1, double pb);
// Pinion with a rack of addendum a. Raises the error of a pinion tip below
// its base circle or of a zero pressure angle.
double ContactRatioRack(double phi, double Rb1, double Ro1, double a, double p, double R1);
// Pinion with an internal gear of tip radius Ri2; 0 when the formula fails.
double ContactRatioInternal(double phiw, double C, double Rb1, double Rb2, double Ri2, double Ro1, double pb);

// The two parts of the path of contact of a pinion in an internal gear: the
// approach, from where the gear's tip circle Ri2 cuts the line of action to
// the pitch point, and the recess, from the pitch point out to the pinion's
// tip circle Ro1. Both base circles touch the line of action on the same side
// of the pitch point, the gear's C sin phiw further out, so the two add up to
// the path ContactRatioInternal takes. A part whose tip lies inside its base
// circle is 0.
struct ContactPaths {
  double approach = 0;
  double recess = 0;
};
ContactPaths InternalContactPaths(double phiw, double C, double Rb1, double Rb2, double Ri2, double Ro1);

}  // namespace rovindel
