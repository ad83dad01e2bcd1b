// How the program's settings file names its sections: the program's own
// key and each key below it after the program, [Rovindel] and
// [Rovindel/Spur], and the desktop's tip setting [Options], as a settings
// file on this system reads.
#pragma once

#include "platform/settings/settings_store.h"
#include "ui/dialogs/small_windows.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {

inline SettingsSections ProgramSettingsSections() {
  return {{Hive::LocalMachine, kProgramKey, "Rovindel"}, {Hive::CurrentUser, kTipSettingsKey, "Options"}};
}

}  // namespace rovindel
