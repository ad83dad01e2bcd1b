// The straight and spiral bevel gear set. Pairs are indexed 1 (pinion) and 2
// (gear) with element 0 unused, except BevelPitchAngle, whose element 0 is
// the shaft angle.
#pragma once

#include <array>
#include <cstdint>

#include "records/tooth_pattern_choice.h"

namespace rovindel {

struct BevelDesign {
  double BevelDiametralPitch = 0;
  double BevelModularPitch = 0;
  std::array<double, 3> BevelPitchDiameter{};
  std::array<double, 3> BevelOutsideDiameter{};
  double BevelStandardAddendum = 0;
  double BevelStandardDedendum = 0;
  std::array<double, 3> BevelAddendum{};
  std::array<double, 3> BevelDedendum{};
  std::array<double, 3> BevelAddendumCircle{};
  std::array<double, 3> BevelDedendumCircle{};
  double BevelAddendumCoef = 0;
  double BevelClearanceCoef = 0;
  std::array<double, 3> BevelFilletCoeff{};
  std::array<double, 3> PitchApexToCrown{};
  std::array<double, 3> PitchApextoBack{};
  std::array<double, 3> CrowntoBack{};
  double ConeDistance = 0;
  double Web = 0;
  std::array<double, 3> BevelAddendumModificationCoef{};
  std::array<double, 3> BevelAddendumModification{};
  double BevelPressureAngle = 0;
  std::array<double, 3> BevelWholeDepth{};
  double BevelWorkingDepth = 0;
  double BevelCircularPitch = 0;
  std::array<double, 3> BevelFillet{};
  std::array<double, 3> BevelBacklash{};
  double BevelClearance = 0;
  std::array<double, 3> BevelToothThickness{};
  std::array<double, 3> BevelPitchAngle{};  // indexed 0 To 2: element 0 the shaft angle
  std::array<double, 3> BevelFaceAngle{};
  std::array<double, 3> BevelRootAngle{};
  std::array<double, 3> BevelDedendumAngle{};
  std::array<double, 3> BevelFaceAngleOfBlank{};
  double SpiralAngle = 0;
  double KFactor = 0;
  std::array<int16_t, 3> BevelSpiralHand{};  // -1 right hand, +1 left hand
  double BevelBodyWidth = 0;
  std::array<double, 3> BevelFaceWidth{};
  std::array<int16_t, 3> BevelNumberOfTeeth{};
  std::array<int16_t, 3> BevelTeethToDraw{};
  int16_t BevelBaseStyle = 0;
  int16_t BevelMemberIndex = 0;  // 1 pinion, 2 gear; follows blnBevelGearActive
  std::array<double, 3> BevelBaseDiameter{};
  double BevelGearCircularThickness = 0;
  std::array<double, 3> MountingDistance{};
  std::array<double, 3> MinHubDist{};
  std::array<double, 3> MaxHubDist{};

  // Selectors.
  int16_t BevelToothCreation = 0;
  int16_t BevelPitchOption = 0;  // 0 diametral pitch, 1 module, 2 non-standard
  ToothPatternChoice BevelToothPattern;  // of the active member
  bool BevelSpiral = false;              // "Spiral" ticked: the teeth are cut along a spiral
};

}  // namespace rovindel
