// The timing-belt page's catalogue routines over Program: they read the belt,
// width and flange of the page, fill the pulley record from the catalogues
// of core/timing_belt_catalogue and show what they changed.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The profile and hub allowance of the page's belt.
void LoadGearBeltProfile(Program& program);
// The belt's profile and hub allowance, then its tooth data unless it is a
// DIN 7721 belt (whose data follow its tooth count).
void CheckGearBeltType(Program& program);
// The inch and HTD/HTS tooth data; shows the pitch and flange diameters.
void LoadGearBeltToothData(Program& program);
// The DIN 7721 tooth data and pitch diameter for the tooth count; false when
// the belt is no DIN 7721 type.
bool LoadDin7721Data(Program& program, const std::string& belt, int16_t teeth);
// The widths, flange thickness and shoulder of the belt width.
void SetGearBeltPulleyWidth(Program& program);

}  // namespace rovindel
