// The hubs, bore and key of the part being built, and the mounting page's
// own state. The current values are loaded from the stored ones of the part
// page before a build; sides and members are indexed 1 and 2, element 0
// unused. Lengths in the current unit unless stated.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

// The standard key and set screw of the current bore. The key sizes stay in
// inches whatever the current unit; the set-screw sizes are in the current
// unit.
struct KeyRecord {
  double KeyseatDepth = 0;  // bore centre to the bottom of the hub keyway
  double SetScrewDiameter = 0;  // 0: this bore takes no standard set screw
  double SetScrewTapDrill = 0;
  double KeyWidth = 0;   // inches; 0: no key for this bore and style
  double KeyHeight = 0;  // inches; half of it lies in the hub
  std::string SetScrewTap;  // names the set-screw cut
};

struct CurrentMounting : KeyRecord {
  double BoreDiameter = 0;
  std::array<double, 3> HubDiameter{};
  std::array<double, 3> HubProjection{};  // beyond the face; not positive means a counterbore
  std::array<double, 3> HubFillet{};
  // 0 none, 1 ANSI square key, 2 ANSI rectangular key, 3 British standard
  // key, 4 split taper bushing.
  int16_t MountingStyle = 0;
  // 1 while the first side's hub box is ticked by the designer.
  int16_t FirstSideHub = 0;
  // The designer's choices of the part's mounting, by side where sided: a
  // hub or counterbore asked for (1), a standard set screw asked for (1),
  // which counts in a keyed bore only, and the taper bushing's name.
  std::array<int16_t, 3> Hub{};
  int16_t SetScrew = 0;
  std::string TaperBushing;
  // The bevel members' stored hubs, by side.
  std::array<double, 3> BevelGearHubDiameter{};
  std::array<double, 3> BevelPinionHubDiameter{};
  std::array<double, 3> BevelGearHubProjection{};
  std::array<double, 3> BevelPinionHubProjection{};
  std::array<double, 3> BevelGearHubFillet{};
  std::array<double, 3> BevelPinionHubFillet{};
};

struct MountingPageState {
  // The part page shown before the mounting page; there, the page whose
  // mounting is edited.
  int16_t PreviousTab = 0;
  // The part page the mounting page was last opened from.
  int16_t MountingPartTab = 0;
  // The hub side, 1 or 2, the three hub boxes show and edit.
  int16_t ActiveHubSide = 1;
};

}  // namespace rovindel
