// A Program whose main window is opened as the add-in's menu item opens it,
// over a settings store the test fills first.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/designer_input.h"
#include "support/test_program.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  Program& program() { return *t_; }
  MainWindowControls& window() { return t_->main; }
  DesignRecord& design() { return t_->design; }
  TestProgram& services() { return t_; }

  // A setting under the program's key, as a previous session left it.
  void Store(const std::string& name, const std::string& text, const std::string& subkey = "") {
    SaveSetting(program(), name, text, subkey);
  }
  // A setting as the program left it, without the NUL of the read; "" when missing.
  std::string Stored(const std::string& name, const std::string& subkey = "") {
    return SettingText(ReadSetting(program(), name, subkey));
  }
  bool IsStored(const std::string& name) { return !ReadSetting(program(), name).empty(); }

  void Open() { LoadMainWindow(program()); }
  // Opens the window in inches, the unit of most worked examples.
  void OpenInInches() {
    Store("RV Units", " 3");
    Open();
  }

  // The designer opens a list and chooses the item with this text.
  void Choose(forms::Control& list, const std::string& item) { testing::Choose(list, item); }

 private:
  TestProgram t_;
};

}  // namespace rovindel::testing
