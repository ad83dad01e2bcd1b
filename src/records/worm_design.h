// The worm and worm gear set: the fields the gear core, the standard lists and
// the worm page share. Lengths in the current unit, angles in degrees.
#pragma once

#include <cstdint>
#include <string>

#include "records/tooth_pattern_choice.h"

namespace rovindel {

struct WormDesign {
  int16_t WormPitchOption = 0;  // 0 diametral pitch, 1 module, 2 non-standard
  int16_t intWormToothProportions = 0;
  int16_t WormGearNumberOfTeeth = 0;
  int16_t iGearThread = 0;
  int16_t iWormDirection = 0;  // 1 right hand, -1 left hand
  // The page's choice (0 worm and gear, 1 worm only, 2 gear only); while the
  // set is built, the member being built (1 worm, 2 worm gear).
  int16_t WormCreate = 0;
  // The members Create builds, the page's choice alone: 0 worm and gear, 1
  // the worm, 2 the gear.
  int16_t WormMembers = 0;
  // The pitch as the pitch list shows it: each series writes its numbers its
  // own way ("20" beside "20.0"), and the worm gear's base feature and the
  // design file carry the text as shown.
  std::string WormPitchText;
  double WormDiametralPitch = 0;
  double WormModularPitch = 0;
  double WormPressureAngle = 0;
  double WormPitchDiameter = 0;
  double WormGearPitchDiameter = 0;
  double WormCenterDistance = 0;
  double WormGearFaceWidth = 0;
  double WormAddendum = 0;
  double WormDedendum = 0;
  double WormFilletRadius = 0;
  double WormOD = 0;
  double WormGearOD = 0;
  double WormGearLead = 0;
  double WormLead = 0;
  double WormLeadAngle = 0;
  double WormLength = 0;
  double WormCircularPitch = 0;  // pi / WormDiametralPitch in the current unit
  // The digits of the file names the worm and the worm gear were saved under
  // for the assembly; empty until the first such save.
  std::string WormPartName;
  std::string WormGearPartName;
  ToothPatternChoice WormGearToothPattern;
};

}  // namespace rovindel
