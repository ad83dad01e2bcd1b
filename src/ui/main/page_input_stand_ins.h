// Services of later subsystems that the sprocket, pulley and spline inputs
// call: the wheel catalogues and the units menu. They stand in with their
// real signatures and the least behaviour the inputs rely on, until their
// subsystems replace them.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The data of the chain chosen in cmbChainNumber; the catalogue is not built
// yet, so the chain values stay as they stand.
void LoadChainData(Program& program);
// The sprocket geometry of the chosen chain; for now only the count the
// geometry holds, taken from the page's tooth count.
void CalcSprocketGeometry(Program& program);
// The pitch diameter of a DIN 7721 pulley from its tooth data; the tooth data
// are not built yet, so the pitch diameter stays as it stands.
void LoadDin7721Data(Program& program, const std::string& belt, int16_t& teeth);
// The Units menu: sets the unit and marks its item; the conversion of the
// design's lengths is not built yet.
void mnuUnit_Click(Program& program, int16_t Index);

}  // namespace rovindel
