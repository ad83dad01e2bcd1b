#include "support/program_version.h"

namespace rovindel {

// The design readers take a set's mating values only from a build whose
// first four characters are a year from 2004 on, and correct the sign of a
// spur gear's addendum modification in builds whose last three digits are
// below 369: this program's own files must pass as its own.
static_assert(ROVINDEL_VERSION_MAJOR >= 2004 && ROVINDEL_VERSION_MAJOR <= 9999);
static_assert(ROVINDEL_VERSION_PATCH >= 369 && ROVINDEL_VERSION_PATCH <= 999);
static_assert(ROVINDEL_VERSION_MINOR >= 0 && ROVINDEL_VERSION_MINOR <= 32767);

ProgramVersion ThisProgramVersion() {
  return {ROVINDEL_VERSION_MAJOR, ROVINDEL_VERSION_MINOR, ROVINDEL_VERSION_PATCH};
}

std::string VersionText(const ProgramVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

}  // namespace rovindel
