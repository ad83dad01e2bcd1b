// This program's version, the one its about box and splash window show, its
// design files and parts carry as "Rovindel Build", `--version` prints and
// the update check compares. It is set in one place, the project's version
// in the build.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

struct ProgramVersion {
  int16_t major = 0, minor = 0, revision = 0;
};

ProgramVersion ThisProgramVersion();

// Major, minor and revision in plain decimal, joined by ".": "2025.1.400".
std::string VersionText(const ProgramVersion& v);

}  // namespace rovindel
