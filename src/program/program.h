// The one owner of the program's state for the life of the add-in: the design
// record, the windows' control models, the flags and option values, and the
// platform services it was given. Routines that read or set controls take
// Program&; a test builds a fresh one over test services.
#pragma once

#include "platform/settings/settings_store.h"

namespace rovindel {

// The platform services a Program runs on; the caller owns them.
struct ProgramServices {
  SettingsStore& settings;
};

class Program {
 public:
  explicit Program(ProgramServices services);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  SettingsStore& settings;
};

}  // namespace rovindel
