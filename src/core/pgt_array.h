// The flank of the PGT tooth forms: an involute whose tip, from one pitch
// unit inside the outside circle, is relieved. Same rows as the involute
// point array, so the sketchers and the preview draw it unchanged.
#pragma once

#include "records/tooth_geometry_arrays.h"

namespace rovindel {

// What the page and the member decide for one relieved flank.
struct ReliefFlankSetting {
  bool internalGear = false;  // gear member of an internal set
  bool internalSet = false;   // either member of an internal set: no relief
  double unitsPerInch = 1.0;
};

// The set-back length of a relieved point at the given height above the
// start of the relief (g the relief length scale, gamma degrees); 0 for a
// height of 0 or when the search finds no root.
double SolveFilletAngle(double height, double g, double gamma);

// Fills InvolutePoints, ToothPointCount, RootCircleCase and
// ToothRotationAngle. A flank that cannot be computed (base diameter 0, the
// tip inside the base circle, more than 150 rows) raises the error and
// leaves the flank empty.
void FillReliefFlank(ToothGeometryArrays& arrays, const ReliefFlankSetting& setting, float P, double D,
                     double Db, double phi, double B, double outerDepth, double innerDepth, double r,
                     double h);

}  // namespace rovindel
