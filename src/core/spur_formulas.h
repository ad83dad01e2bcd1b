// The geometry of a spur or helical pair (external, internal or with a rack)
// from the inputs in SpurDesign: diameters, pitches, tooth thicknesses, the
// operating centre distance and pressure angle, and the contact data. The
// routines named as on the spur page read and write its fields; the Compute
// functions under them are the arithmetic alone.
//
// Callers run them in this order after an input, because each reads what the
// ones before it wrote: CalcPitchDiameters (or PitchFromDiameter), the tooth
// proportions, CalcMajorMinorDiameters, CalcSpurGearSet, CalcMajorMinorDiameters,
// CalcToothThickness, CalcCenterDistance. The page refresh works out the rest
// of the set on the design alone (page_formulas/spur_set.h) and shows it.
#pragma once

#include <cstdint>
#include <string>

#include "core/contact_ratio.h"

namespace rovindel {

struct DesignRecord;
struct SpurDesign;

// Element of the pair arrays the spur page shows: 2 the gear, 1 the pinion.
int ActiveSpurMember(const DesignRecord& design);
// The active member takes gear type `type` (0 spur, 1 and 2 the hands) and
// the other member the type that meshes with it: a spur member makes the set
// spur; a helical member of an external pair meshes with the opposite hand,
// one of an internal set (the ring and its pinion) with the same hand.
void PutMemberGearTypes(DesignRecord& design, int16_t type);
// The gear type of the member that meshes with a member of gear type `type`.
int16_t MatingGearType(int16_t type, bool internalSet);
// The set's standard by its number and, where the number names one, its
// generating rack: a non-standard set keeps the rack of the standard it came
// from.
void PutToothStandardRackInForce(DesignRecord& design, int16_t number);

// ---- Arithmetic ----

// Pitch diameters N / P in inches, in the current unit, and in the normal plane.
void ComputePitchDiameters(SpurDesign& spur, double unitsPerInch);
// The pressure angles, normal and transverse: a standard pitch kind's normal
// angle is its tooth standard's, any other kind keeps the angle it has.
void ComputePressureAngles(SpurDesign& spur);
// The circular pitch, transverse and normal, in the current unit, from the
// transverse diametral pitch the set holds: the pitch list's text rounds a
// helical set's pitch to four decimals.
void ComputeCircularPitch(SpurDesign& spur, double unitsPerInch);
// A spur or bevel pitch list's text: "10.0 Diametral Pitch", "2.5 Module",
// "3.175 Module" or "Non-standard", always with a decimal period and with
// every decimal a standard pitch has, so the text names the pitch the design
// holds.
std::string PitchListText(double diametralPitch, int16_t pitchOption);
// The page's normal diametral pitch text, "12.0000".
std::string NormalPitchText(const SpurDesign& spur);
// Each member's addendum and dedendum: the standard ones moved out by its
// addendum modification.
void ComputeShiftedAddendumDedendum(SpurDesign& spur);
// A helical set's backlash thins the tooth in the normal plane, where the
// gear standards state it and where the stored designs took it: the
// transverse tooth loses B / cos(helix).
double TransverseBacklash(const SpurDesign& spur, int member);
// A member's circular thickness at the pitch circle, transverse and normal:
// the standard half pitch widened by `modification` and thinned by the
// member's backlash. The one formula of every path that works a set out, so
// that the page and a file opened give the same teeth to the last bit.
void PutMemberThickness(SpurDesign& spur, double unitsPerInch, int member, double modification);
// Both members' thicknesses above, each widened by its own modification.
void ComputeModifiedThicknesses(SpurDesign& spur, double unitsPerInch);
// The thicknesses above and the standard normal circular thickness.
void ComputeToothThickness(SpurDesign& spur, double unitsPerInch);
// Whether the set keeps the thicknesses it is given, which its proportions
// never work out again: a non-standard pitch or a company standard not based
// on its coefficients. Its transverse thickness is the one given and built.
bool KeepsGivenThicknesses(const SpurDesign& spur);
// Each member's normal thickness, of its transverse one.
void ComputeNormalThicknesses(SpurDesign& spur);
// Outside and root diameters; for an internal set the gear's addendum points
// inwards. InternalMinorDiameter is kept when the gear is active.
void ComputeMajorMinorDiameters(SpurDesign& spur, bool gearActive);
// Base diameters, transverse and normal.
void ComputeBaseDiameters(SpurDesign& spur);
// Operating centre distance from the tight-mesh thicknesses (standard
// pitches) or from the entered extension (other pitches), and its normal
// projection. Leaves everything alone when both tooth counts are 0.
void ComputeCenterDistance(SpurDesign& spur, double unitsPerInch);
// The pressure angle at which the base circles mesh at CenterDistance; the
// standard angle when the centre distance is the standard one exactly, 0 when
// there is no centre distance.
double OperatingPressureAngleOf(const SpurDesign& spur);
// Transverse contact ratio of the set by the state of the internal-gear box:
// 1 internal, else a rack (gear of 999 teeth), else 0 external; 0 otherwise.
double SpurSetContactRatio(const SpurDesign& spur, int internalBox);
// Lengths of approach and recess of the set along its line of action, with
// the tips the contact ratio takes, so that together they are the ratio
// times the base pitch: the internal pair's when the box says 1, else the
// external pair's (a rack's too).
ContactPaths SpurSetContactPaths(const SpurDesign& spur, int internalBox);

// ---- Routines of the spur page ----

void CalcWormDiametralPitch(DesignRecord& design);

}  // namespace rovindel
