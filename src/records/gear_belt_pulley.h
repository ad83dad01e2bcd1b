// The timing-belt pulley: the values the page, its belt catalogues, the
// builder, the tooth pattern and Create share. Lengths in the current unit,
// angles in degrees.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

// Position in cmbFlange.
enum GearBeltFlange : int16_t {
  kNoFlange = 0,
  kDrawFlange = 1,
  kCastFlange = 2,
  kSingleCastFlange = 3,
};

// The tooth space the belt takes, set by the catalogues with the belt.
enum class GearBeltProfile : int16_t {
  kTrapezoidal,  // the inch belts
  kCurvilinear,  // HTD and HTS
  kDin7721,      // the T belts, trapezoidal
};

struct GearBeltPulley {
  // The belt and its width as the page's lists name them.
  std::string Belt = "0.200in Pitch 'XL'";
  std::string BeltWidth = "0.250in Belt Width";
  double GearBeltPitchDiameter = 0;
  int16_t GearBeltNumberOfTeeth = 0;
  int16_t FlangeType = kNoFlange;  // a GearBeltFlange
  bool blnFlangeThicknessEntered = false;
  // Outside diameter less pitch diameter: minus the belt's pitch-line
  // differential.
  double GearBeltPitchLineOffset = 0;
  double GearBeltOutsideDiameter = 0;
  double GearBeltFlangeThickness = 0;
  double GearBeltFlangeOD = 0;  // flange outside diameter less the pitch diameter
  double GearBeltFlangeID = 0;  // pitch diameter less the flange inside diameter
  double GearBeltPulleyWidth = 0;
  double GearBeltShoulderWidth = 0;
  double GearBeltToothWidth = 0;
  // The trapezoidal tooth space.
  double GearBeltGrooveBottomWidth = 0;
  double GearBeltGrooveDepth = 0;
  float GearBeltGrooveAngle = 0;  // included angle of the flanks
  double GearBeltBottomRadius = 0;
  double GearBeltTipRadius = 0;
  double GearBeltPitch = 0;  // HTD and HTS belts
  // HTD and HTS belts: the pitch in inches over pi, in single precision as
  // the pitch diameter has always been computed with it.
  float BeltPitchOverPi = 0;
  GearBeltProfile Profile = GearBeltProfile::kTrapezoidal;
  // The pitch diameter less this is the largest hub that fits under the
  // teeth.
  double GearBeltHubAllowance = 0;
  // The belt the tooth data were last loaded for: the page's refresh loads
  // them again only for another belt, so flange diameters the designer
  // typed stay.
  std::string loadedBelt;
  bool CreateToothPattern = false;  // "Create tooth pattern" ticked
};

}  // namespace rovindel
