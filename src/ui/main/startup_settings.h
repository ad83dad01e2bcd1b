// How the start-up reads the main window's settings. Each takes the text as
// the registry read gives it, its NUL included, and a missing value as empty
// text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rovindel {

// "RV Units": the unit index; 0 (millimetres) when there is no number.
int32_t UnitIndexSetting(const std::string& read);
// The Units menu item that carries the check mark for a unit index: the item
// of the unit in force.
int UnitMenuItem(int32_t unitIndex);
// "Over Ride Splines": whether the options' box is ticked.
bool OverRideSplinesSetting(const std::string& read);
bool FixInvoluteSketchSetting(const std::string& read);
// "Spur Diametral Pitch" and "Bevel Diametral Pitch": 1 for module, else 0.
int16_t PitchKindSetting(const std::string& read);
// "Worm Diametral Pitch": 0 for "True", 1 for "False", else 0.
int16_t WormPitchKindSetting(const std::string& read);
// "NewVersion": whether the update check runs.
bool UpdateCheckWanted(const std::string& read);
// The bevel set's diametral pitch from the bevel list's text once the pitch
// kind is restored; none leaves the pitch as the kind's handler set it. In
// module pitches a module text gives 25.4 over the module; the list may
// still show its diametral-pitch text, which is taken as what it says.
std::optional<double> BevelPitchAtStartUp(const std::string& listText, int16_t bevelPitchOption);
// "Show Picture": whether the picture box is ticked.
bool ShowPictureSetting(const std::string& read);

}  // namespace rovindel
