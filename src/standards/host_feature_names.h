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

// Fills program.hostNames for the user's language and the attached host's
// version, and reloads the messages in that language. A language the host
// names are not known for is announced once per call and served in English.
void LoadHostFeatureNames(Program& program);

}  // namespace rovindel
