// The mounting each part kind keeps while other pages are shown: bore, hub
// or counterbore on both sides, key style, set screw and taper bushing. The
// spur and bevel pages keep one slot per member. Fields are named by the
// slot's kind and the field, as the stored property names are; sides are
// indexed 1 and 2, element 0 unused. Lengths in the current unit. The bevel
// members' hub arrays live in CurrentMounting, where the bevel page reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

struct MountingSlots {
  double SpurPinionBore = 0;
  std::array<double, 3> SpurPinionHubDiameter{};
  std::array<double, 3> SpurPinionHubProjection{};
  std::array<double, 3> SpurPinionHubFillet{};
  std::array<int16_t, 3> SpurPinionHub{};
  int16_t SpurPinionMountingStyle = 0;
  int16_t SpurPinionSetScrew = 0;
  std::string SpurPinionTaperBushing;

  double SpurGearBore = 0;
  std::array<double, 3> SpurGearHubDiameter{};
  std::array<double, 3> SpurGearHubProjection{};
  std::array<double, 3> SpurGearHubFillet{};
  std::array<int16_t, 3> SpurGearHub{};
  int16_t SpurGearMountingStyle = 0;
  int16_t SpurGearSetScrew = 0;
  std::string SpurGearTaperBushing;

  double BevelPinionBore = 0;
  std::array<int16_t, 3> BevelPinionHub{};
  int16_t BevelPinionMountingStyle = 0;
  int16_t BevelPinionSetScrew = 0;
  std::string BevelPinionTaperBushing;

  double BevelGearBore = 0;
  std::array<int16_t, 3> BevelGearHub{};
  int16_t BevelGearMountingStyle = 0;
  int16_t BevelGearSetScrew = 0;
  std::string BevelGearTaperBushing;

  double SprocketBore = 0;
  std::array<double, 3> SprocketHubDiameter{};
  std::array<double, 3> SprocketHubProjection{};
  std::array<double, 3> SprocketHubFillet{};
  std::array<int16_t, 3> SprocketHub{};
  int16_t SprocketMountingStyle = 0;
  int16_t SprocketSetScrew = 0;
  std::string SprocketTaperBushing;

  double GearBeltBore = 0;
  std::array<double, 3> GearBeltHubDiameter{};
  std::array<double, 3> GearBeltHubProjection{};
  std::array<double, 3> GearBeltHubFillet{};
  std::array<int16_t, 3> GearBeltHub{};
  int16_t GearBeltMountingStyle = 0;
  int16_t GearBeltSetScrew = 0;
  std::string GearBeltTaperBushing;

  double BeltPulleyBore = 0;
  std::array<double, 3> BeltPulleyHubDiameter{};
  std::array<double, 3> BeltPulleyHubProjection{};
  std::array<double, 3> BeltPulleyHubFillet{};
  std::array<int16_t, 3> BeltPulleyHub{};
  int16_t BeltPulleyMountingStyle = 0;
  int16_t BeltPulleySetScrew = 0;
  std::string BeltPulleyTaperBushing;

  // The worm gear's mounting; the worm itself keeps only its bore.
  double WormGearBore = 0;
  std::array<double, 3> WormGearHubDiameter{};
  std::array<double, 3> WormGearHubProjection{};
  std::array<double, 3> WormGearHubFillet{};
  std::array<int16_t, 3> WormGearHub{};
  int16_t WormGearMountingStyle = 0;
  int16_t WormGearSetScrew = 0;
  std::string WormGearTaperBushing;
  double WormBore = 0;

  // A spline's hubs take no fillet.
  double SplineBore = 0;
  std::array<double, 3> SplineHubDiameter{};
  std::array<double, 3> SplineHubProjection{};
  std::array<int16_t, 3> SplineHub{};
  int16_t SplineMountingStyle = 0;
  int16_t SplineSetScrew = 0;
  std::string SplineTaperBushing;
};

// The stored mounting of one part, as references into its slot: hub states
// by side, key style, set screw, taper bushing, hub dimensions and bore.
struct PartMounting {
  std::array<int16_t, 3>& hub;
  int16_t& mountingStyle;
  int16_t& setScrew;
  std::string& taperBushing;
  std::array<double, 3>& hubDiameter;
  std::array<double, 3>& hubProjection;
  std::array<double, 3>& hubFillet;
  double& bore;
};

}  // namespace rovindel
