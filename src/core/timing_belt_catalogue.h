// The timing-belt catalogues: the tooth space, pitch-line offset and flange
// allowances of each belt, the DIN 7721 pulley diameters, the widths,
// flange thicknesses and shoulders of each belt width, and the hub that fits
// under the teeth. Pure functions of the pulley record and the page's belt
// and width texts; each gives back the message the page shows when a text
// has no row (the fallback values are loaded then), or an empty text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/gear_belt_pulley.h"

namespace rovindel {

inline constexpr std::string_view kBeltTypeNotFound = "Belt Type not found.";
inline constexpr std::string_view kDin7721TypeNotFound = "DIN 7721 Type not found.";

// The belt texts of the page's list, in list order.
inline constexpr std::string_view kTimingBeltTexts[] = {
    "0.080in Pitch 'MXL'", "0.0816in Pitch 'XXL'", "0.200in Pitch 'XL'", "0.375in Pitch 'L'",
    "0.500in Pitch 'H'",   "0.875in Pitch 'XH'",   "HTS 5mm",            "HTS 8mm",
    "HTS 14mm",            "HTS 20mm",             "HTD 3mm",            "HTD 5mm",
    "HTD 8mm",             "HTD 14mm",             "T 2,5 Form SE DIN 7721", "T 5 Form SE DIN 7721",
    "T 10 Form SE DIN 7721", "T 20 Form SE DIN 7721", "T 2,5 Form N DIN 7721", "T 5 Form N DIN 7721",
    "T 10 Form N DIN 7721", "T 20 Form N DIN 7721"};

bool IsDin7721Belt(std::string_view belt);
bool IsCurvilinearBelt(std::string_view belt);
GearBeltProfile ProfileOfBelt(std::string_view belt);

// The inch trapezoidal and the HTD/HTS belts.
std::string LoadGearBeltToothValues(GearBeltPulley& g, std::string_view belt, double unitsPerInch);

// A DIN 7721 pulley's outside diameter in millimetres for its tooth count:
// the standard's table, or z p / pi less the belt's pitch-line differential
// between its rows. Nothing for a belt that is not a DIN 7721 type.
std::optional<double> Din7721OutsideDiameterMm(std::string_view belt, int teeth);

// Fills the tooth space and the pitch diameter of a DIN 7721 pulley. False,
// with the message and the record unchanged, when the belt is no DIN 7721
// type; true otherwise (the message then says a groove row is missing).
bool LoadDin7721Values(GearBeltPulley& g, std::string_view belt, int teeth, double unitsPerInch,
                       std::string& message);

// The shoulder each side of the toothed face: what the pulley's width leaves
// beside the teeth and a flange. Worked out again whenever the flange
// thickness or a width changes, so the toothed face keeps its width.
double ShoulderBesideTeeth(const GearBeltPulley& g);

// The widths, flange thickness and shoulder of the belt and belt width; the
// inch belts' tooth space and the HTD/HTS belts' pitch too.
std::string LoadGearBeltPulleyWidths(GearBeltPulley& g, std::string_view belt, std::string_view width,
                                     double unitsPerInch);

// Whether the width text is one of the belt's widths.
bool IsGearBeltWidthOf(std::string_view belt, std::string_view width);

// The pitch diameter less this is the largest hub under the teeth; inches.
double GearBeltHubAllowanceInches(std::string_view belt);

}  // namespace rovindel
