#include "ui/main/page_input_stand_ins.h"

namespace rovindel {

void LoadDin7721Data(Program&, const std::string&, int16_t&) {}

}  // namespace rovindel
