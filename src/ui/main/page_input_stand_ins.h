// Services of later subsystems that the pulley and spline inputs
// call: the belt catalogue and the units menu. They stand in with their
// real signatures and the least behaviour the inputs rely on, until their
// subsystems replace them.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The pitch diameter of a DIN 7721 pulley from its tooth data; the tooth data
// are not built yet, so the pitch diameter stays as it stands.
void LoadDin7721Data(Program& program, const std::string& belt, int16_t& teeth);
// The Units menu: sets the unit and marks its item; the conversion of the
// design's lengths is not built yet.
void mnuUnit_Click(Program& program, int16_t Index);

}  // namespace rovindel
