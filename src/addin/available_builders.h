// The part builders Create can call in this version; the pages whose builder
// is still missing stay empty, and Create refuses them.
#pragma once

#include "addin/create_command.h"

namespace rovindel {

CreateBuilders AvailableCreateBuilders();

}  // namespace rovindel
