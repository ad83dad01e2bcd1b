// Racks: a gear of 999 teeth is built as a straight toothed bar. The body is
// twenty circular pitches long; one tooth space, a trapezoid with rounded
// bottom corners, is cut through it (across the face at the helix angle for
// a helical rack) and repeated along the bar by a linear pattern.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "builders/spur/sketch_support.h"
#include "records/spur_design.h"

namespace rovindel {

class Program;

// The rack body in metres: its length and the heights of its top (the
// addendum line) and bottom, for a diametral pitch per inch and an addendum
// in the current unit.
struct RackBody {
  double length = 0;
  double top = 0;
  double bottom = 0;
};
RackBody RackBodySize(double DiametralPitch, double Addendum, double UnitsPerInch, double UnitsPerMeter);

// The corners of the tooth space in metres: top left, top right, bottom
// right, bottom left. The space is centred half a normal pitch along the
// pitch line (y = 0); at the pitch line it is half a pitch wide, widened by
// the backlash and narrowed by a positive addendum modification (passed
// negated, as the rack's callers pass it).
std::array<SketchXY, 4> RackToothSpace(double NormalDiametralPitch, double Addendum, double Dedendum,
                                       double NegatedAddendumModification, double Backlash,
                                       double NormalPressureAngle, double UnitsPerInch, double UnitsPerMeter);

// The linear pattern's spacing in metres: one transverse circular pitch.
double RackPatternSpacing(double DiametralPitch, double UnitsPerInch, double UnitsPerMeter);

// What Create hands the rack builder: the gear member's values, lengths in
// the current unit, angles in degrees.
struct RackValues {
  double DiametralPitch = 0;
  double NormalDiametralPitch = 0;
  double Addendum = 0;
  double Dedendum = 0;
  // Passed negated, as the rack's callers pass it.
  double NegatedAddendumModification = 0;
  double Backlash = 0;
  double FilletRadius = 0;
  double FaceWidth = 0;
  double NormalPressureAngle = 0;
  // The teeth Create models; the pattern step repeats the cut its own count.
  int16_t RackTeeth = 0;
};

// The rack of the spur set, whose gear member the record holds.
RackValues RackValuesOf(const SpurDesign& s, int16_t rackTeeth);

// The body, extruded symmetrically by the face width; its axis along the
// bar is the pattern's direction.
void DrawRackBase(Program& program, const RackValues& rack);
// Why a rack of the tooth form shown cannot be built, or nothing: racks of
// the PGT forms have no tooth space here.
std::optional<std::string> RackFormRefusal(const Program& program);
// One tooth space cut through the body, named RackToothCutName. A form
// RackFormRefusal refuses, or a cut the host does not make, ends the
// command with error 5 before the body is left without teeth.
void DrawRackTooth(Program& program, const RackValues& rack);
// Repeats the tooth cut along the bar; when the host makes no pattern the
// designer is told the spacing to pattern by hand.
void PatternRackTeeth(Program& program, double DiametralPitch);

}  // namespace rovindel
