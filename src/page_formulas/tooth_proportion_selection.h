// The routines beside the pure formulas of core/tooth_proportion_selection.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/tooth_proportion_selection.h"

namespace rovindel {

class Program;

// Applies the design's tooth standard (`intToothProportions`) to one member
// (isGear true for the gear); pitch is the normal diametral pitch in teeth
// per inch. Acts only for a non-zero pitch, a spur set off the mounting page
// and a diametral-pitch or module system; a number no standard has changes
// nothing. The tooth count, pitch diameter and standard index are the
// callers' values and are not read: both tooth counts and the standard come
// from the design record.
void SetToothProportions(Program& program, int16_t teeth, double pitchDiameter, int16_t standard, double pitch,
                         double& addendum, double& dedendum, double& filletRadius, bool isGear);

// The tooth proportions of one member of the spur set (2 the gear, 1 the
// pinion) at the set's normal pitch: the pitch chosen or typed, to all its
// digits, not its box's four decimals.
void MemberProportions(Program& program, int member);

// Sets the worm set's three lengths from WormToothProportions; a pitch of 0
// or an index without a standard changes nothing. The tooth count, pitch
// diameter and pitch system are the callers' values and are not read.
void DefaultToothProportions(const Program& program, int16_t teeth, double pitchDiameter, int16_t standard,
                             double pitch, double& addendum, double& dedendum, double& filletRadius,
                             int16_t pitchOption);

}  // namespace rovindel
