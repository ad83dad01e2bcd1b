// The default names the CAD host gives what a builder creates, for the host's
// language and major version, so the builders can select by name.
#pragma once

#include <cstdint>

#include "records/host_names.h"

namespace rovindel {

class Program;

// The host languages whose default names the program knows.
enum class HostLanguage { English, Polish, German, French, FrenchSwiss, Spanish, Italian };

// The names a host of this language and major version gives (0 stands for an
// unknown, hence old, host).
HostNames HostFeatureNamesFor(HostLanguage language, int16_t majorVersion);

// Fills program.hostNames for the language and version of the attached CAD
// session (English and the oldest names when none is attached), and reloads
// the messages in the user's language.
void LoadHostFeatureNames(Program& program);

}  // namespace rovindel
