// The involute point array: the points of one flank of one member, from
// which every tooth sketch and the tooth-mesh preview are drawn.
#pragma once

#include <cstdint>
#include <optional>

#include "records/tooth_geometry_arrays.h"

namespace rovindel {

// Where a flank starts when the root circle lies outside the base circle.
enum class FlankStartForm {
  ExternalGear,     // external spur, helical and bevel gears: above the fillet
  InternalOrWorm,   // both members of an internal set, worm gears, internal splines
  ExternalSpline,   // at the external spline's form diameter
};

// What the page and the member decide for one flank.
struct InvoluteFlankSetting {
  bool internalMember = false;   // internal gear or internal spline: space centred the other way, no tip allowance
  bool backlashWidens = false;   // gear of an internal set: the backlash turns the flank back
  FlankStartForm startForm = FlankStartForm::ExternalGear;
  double splineFormDiameterExt = 0.0;
  int steps = 15;
  double unitsPerInch = 1.0;
};

// Where a flank starts: the roll angle in degrees and the root circle case
// (1 at the base circle, 2 above it).
struct FlankStart {
  double rollAngle = 0.0;
  int16_t rootCircleCase = 1;
};
FlankStart FlankStartAngle(FlankStartForm form, double splineFormDiameterExt, double D, double Db,
                           double innerDepth, double r);

// Steps per flank: the precision setting, but always 35 for a member of
// fewer than 10 teeth (where the tooth count matters on its page).
int InvoluteStepCount(int16_t precision, std::optional<int> memberTeeth);

// Fills InvolutePoints, ToothPointCount, RootCircleCase and
// ToothRotationAngle for one flank. Returns false when the flank cannot be
// computed (its end inside the base circle, more than 150 rows); the flank
// is then left empty (ToothPointCount 1, no rows) so that nothing of it is
// drawn. A base diameter of 0 returns true and changes nothing. A zero pitch
// diameter or unit factor raises the division error.
bool FillInvoluteFlank(ToothGeometryArrays& arrays, const InvoluteFlankSetting& setting, float P, double D,
                       double Db, double phi, double B, double outerDepth, double innerDepth, double r,
                       double h, float tipAllowance);

}  // namespace rovindel
