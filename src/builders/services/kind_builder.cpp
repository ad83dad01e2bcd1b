#include "builders/services/kind_builder.h"

#include "builders/services/session_objects.h"
#include "program/program.h"

namespace rovindel {

void RecordBuiltPart(Program& program, const std::string& member) {
  program.builtParts.push_back({&SessionDoc(program), member});
}

}  // namespace rovindel
