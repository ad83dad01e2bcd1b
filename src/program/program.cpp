#include "program/program.h"

namespace rovindel {

Program::Program(ProgramServices services) : settings(services.settings) {}

Program::~Program() = default;

}  // namespace rovindel
