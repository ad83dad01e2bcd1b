/*
 * Reads and saves the program's registry values as text, building each key path in one place and
 * showing failures in the program's message boxes.
 */
#include "ui/main/main_window_settings.h"

#include "platform/settings/registry.h"
#include "program/program.h"

namespace rovindel {

namespace {

std::string KeyPath(const std::string& subkey) {
  // An empty subkey adds no trailing backslash; "Hub" gives the program's key followed by \Hub.
  return subkey.empty() ? std::string(kProgramKey) : std::string(kProgramKey) + "\\" + subkey;
}

}  // namespace

std::string ReadSetting(const Program& program, const std::string& valueName, const std::string& subkey) {
  int32_t type = 0;
  return sdaGetRegEntry(program.settings, "HKEY_LOCAL_MACHINE", KeyPath(subkey), valueName, type,
                        [&program](const std::string& text, const std::string& title) {
                          program.messageBoxes.MsgBox(text, forms::msgbox::OkOnly, title);
                        });
}

void SaveSetting(Program& program, const std::string& valueName, const std::string& data,
                 const std::string& subkey) {
  SaveRegistryString(program.settings, kHkeyLocalMachine, valueName, KeyPath(subkey), data);
}

void ShowSettingsNotSaved(Program& program, const RuntimeError& failure) {
  program.messageBoxes.MsgBox(SettingsNotSavedText(failure), forms::msgbox::Exclamation);
}

std::string SettingText(const std::string& read) {
  // Empty text is tested first because back() needs a character. At most one NUL is dropped, so
  // further ones stay in the text.
  if (!read.empty() && read.back() == '\0') return read.substr(0, read.size() - 1);
  return read;
}

}  // namespace rovindel
