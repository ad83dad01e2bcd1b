// The spur, helical and internal gear set and the rack: inputs of the spur
// page, the values derived from them and the selectors that steer the
// formulas and the builders. Pairs are indexed 1 (pinion) and 2 (gear);
// element 0 is unused so the indices read as in the design.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/tooth_pattern_choice.h"

namespace rovindel {

// The gear tooth count that, with the gear active, makes the set a rack.
inline constexpr int16_t kRackTeeth = 999;

struct SpurDesign {
  bool blnReadingDataSheet = false;
  // True while Open or Link reads a spur design: its addendum modifications
  // are the file's, which no option derives again.
  bool blnReadingDesign = false;
  std::array<double, 3> FaceWidth{};
  double NormalDiametralPitch = 0;
  double NormalModularPitch = 0;
  double DiametralPitch = 0;
  double ModularPitch = 0;
  std::string ToothExtrusionName;
  std::string SpurPitchText;
  std::string SpurToothCutName;
  double PressureAngle = 0;
  double OperatingPressureAngle = 0;
  double NormalPressureAngle = 0;
  std::array<double, 3> PitchDiameter{};
  std::array<double, 3> NormalPitchDiameter{};
  std::array<double, 3> OperatingPitchRadius{};
  std::array<double, 3> AddendumCoef{};
  std::array<double, 3> ClearanceCoef{};
  std::array<double, 3> FilletCoeff{};
  bool blnUseCoefficients = false;
  // The title of the company standard the set is of (a pitch kind of 3 or
  // more), which the set carries with the standard's coefficients above and
  // its normal pressure angle, whatever the settings hold under its number.
  std::string CompanyStandardTitle;
  double CircularPitch = 0;
  double NormalCircularPitch = 0;
  // A spur set has no helix, so the cosine holds 1 from the start; the
  // transverse pitch is the normal pitch times it.
  double CosHelixAngle = 1.0;
  std::array<int16_t, 3> NumberOfTeeth{};  // a gear count of 999 with the gear active is a rack
  std::array<double, 3> MajorDiameter{};
  std::array<double, 3> ToppingAdjustment{};
  double InternalOD = 0;
  std::array<double, 3> MinorDiameter{};
  std::array<double, 3> SpurFormDiameter{};  // element 0 holds the gear's for an internal set
  std::array<double, 3> NormalMinorDiameter{};
  std::array<double, 3> Addendum{};
  std::array<double, 3> Dedendum{};
  double SpurContactRatio = 0;
  std::array<double, 3> AddendumModificationCoef{};
  std::array<double, 3> AddendumModification{};
  std::array<double, 3> BaseDiameter{};
  std::array<double, 3> NormalBaseDiameter{};
  std::array<double, 3> WholeDepth{};
  std::array<double, 3> FilletRadius{};
  std::array<double, 3> Backlash{};
  std::array<double, 3> ToothThickness{};
  std::array<double, 3> NormalToothThickness{};
  double InternalMinorDiameter = 0;
  double InternalMajorDiameter = 0;
  double NormalCircularThickness = 0;
  double AddModVariation = 0;
  double SumAddModCoef = 0;
  std::array<double, 2> PinDiameter{};  // indexed 0 To 1: element 1 the pinion, element 0 the gear
  // Inspection values: over or between pins (balls for a helical set), and
  // the span over a number of teeth with that number.
  double GearMeasurementOverPins = 0;
  double GearMeasurementBetweenPins = 0;  // an internal gear
  double PinionMeasurementOverPins = 0;
  int16_t GearTeethBetween = 0;
  int16_t PinionTeethBetween = 0;
  double GearMeasurementBetweenTeeth = 0;
  double PinionMeasurementBetweenTeeth = 0;
  double StandardDedendum = 0;
  double StandardAddendum = 0;
  double HelixAngle = 0;
  double CenterDistance = 0;
  // The information dialog fixed the centre distance, which a helical pair
  // then keeps whatever its teeth give; files do not store it.
  bool CenterDistanceHeld = false;
  double NormalCenterDistance = 0;
  double CenterDistanceExtension = 0;
  double BacklashCenterDistance = 0;
  double ApproachLength = 0;
  double RecessLength = 0;
  float MeshRotation = 0;

  // Selectors.
  int16_t MinGearTeeth = 0;
  int16_t MinPinionTeeth = 0;
  int16_t intToothProportions = 0;
  int16_t PitchOption = 0;  // 0 diametral pitch, 1 module, 2 non-standard, 3 to 5 company standards
  int16_t ManufacturingMethod = 0;
  int16_t ToothCreation = 0;
  int16_t SpurToothCreation = 0;
  int16_t Internal = 0;  // 1 for an internal gear with an external pinion
  // The pinion is enlarged to mesh with a standard gear, which decides the
  // addendum modification and the data sheet. Files do not store it: a set
  // read is the one the file holds, with no enlarged pinion.
  bool EnlargedPinion = false;
  int16_t GearType = 0;  // 0 spur, 1 helical right hand, 2 helical left hand
  int16_t SpurGearGearType = 0;
  int16_t SpurPinionGearType = 0;
  ToothPatternChoice SpurToothPattern;  // of the active member
};

}  // namespace rovindel
