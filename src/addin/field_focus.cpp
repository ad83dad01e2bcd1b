#include "addin/field_focus.h"

#include "program/program.h"

namespace rovindel {

void FocusNamedField(Program& program, const PageField& field) {
  if (field) field.In(program.main).SetFocus();
}

}  // namespace rovindel
