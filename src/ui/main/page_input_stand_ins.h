// A service of a later subsystem that the pulley inputs call: the belt
// catalogue. It stands in with its real signature and the least behaviour
// the inputs rely on, until its subsystem replaces it.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The pitch diameter of a DIN 7721 pulley from its tooth data; the tooth data
// are not built yet, so the pitch diameter stays as it stands.
void LoadDin7721Data(Program& program, const std::string& belt, int16_t& teeth);

}  // namespace rovindel
