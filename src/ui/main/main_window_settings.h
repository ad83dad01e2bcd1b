// The main window's settings under the program's key. A stored text reads
// back followed by its NUL, as the readers of the start-up expect; a missing
// value reads as empty text.
#pragma once

#include <string>

#include "support/runtime_error.h"

namespace rovindel {

class Program;

inline constexpr const char* kProgramKey = "SOFTWARE\\Tessivane\\Applications\\Rovindel";

// `subkey` names a key under the program's key ("Hub", "Spur"); empty for
// the program's key itself.
std::string ReadSetting(const Program& program, const std::string& valueName, const std::string& subkey = "");
// A value the settings file cannot take throws RuntimeError 75; the store's
// memory stays as its file.
void SaveSetting(Program& program, const std::string& valueName, const std::string& data,
                 const std::string& subkey = "");

// Shows the one message of a settings write that failed.
void ShowSettingsNotSaved(Program& program, const RuntimeError& failure);

// A read setting without the NUL its read added.
std::string SettingText(const std::string& read);

}  // namespace rovindel
