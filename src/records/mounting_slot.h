// The mounting each part kind keeps while other pages are shown: bore, hub
// or counterbore on both sides, key style, set screw and taper bushing. The
// spur and bevel pages keep one slot per member. The stored property names
// are the slot's name and the field's ("SpurPinionHub1", "WormGearBore").
// Sides are indexed 1 and 2, element 0 unused. Lengths in the current unit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

struct MountingSlot {
  double bore = 0;
  std::array<double, 3> hubDiameter{};
  std::array<double, 3> hubProjection{};
  std::array<double, 3> hubFillet{};
  std::array<int16_t, 3> hub{};
  int16_t mountingStyle = 0;
  int16_t setScrew = 0;
  std::string taperBushing;
};

// One slot a part. Not every part keeps every field: the bevel members' hub
// dimensions live in CurrentMounting, where the bevel page reads them; a
// spline's hubs take no fillet; the worm keeps only its bore, the rest of
// its set's mounting being the worm gear's.
struct MountingSlots {
  MountingSlot SpurPinion;
  MountingSlot SpurGear;
  MountingSlot BevelPinion;
  MountingSlot BevelGear;
  MountingSlot Sprocket;
  MountingSlot GearBelt;
  MountingSlot BeltPulley;
  MountingSlot WormGear;
  MountingSlot Worm;
  MountingSlot Spline;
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

// The whole of a slot that keeps every field.
inline PartMounting MountingOf(MountingSlot& s) {
  return {s.hub, s.mountingStyle, s.setScrew, s.taperBushing, s.hubDiameter, s.hubProjection, s.hubFillet, s.bore};
}

}  // namespace rovindel
