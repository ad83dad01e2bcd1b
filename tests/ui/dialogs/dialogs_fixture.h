// A program whose main window is open with its options window attached, as
// the add-in opens it, over a settings store a test fills first; a second
// program over the same store stands for the next session.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/dialogs/options_window.h"
#include "ui/main/main_window_fixture.h"

namespace rovindel::testing {

class DialogsTest : public MainWindowTest {
 protected:
  OptionsWindowControls& options() { return program().options; }

  bool IsStored(const std::string& name, const std::string& subkey = "") {
    return !ReadSetting(program(), name, subkey).empty();
  }

  void Open() { Open(program()); }
  void OpenInInches() {
    Store("RV Units", " 3");
    Open();
  }
  static void Open(Program& p) {
    AttachOptionsWindow(p);
    LoadMainWindow(p);
  }

  // The next session: a new program over this one's settings store, its
  // main window open.
  Program& NextSession() {
    next_ = std::make_unique<Program>(ProgramServices{.settings = services().settings(),
                                                      .messageBoxes = &services().messageBoxes(),
                                                      .dialogs = &services().dialogs(),
                                                      .windows = &services().modal()});
    Open(*next_);
    return *next_;
  }

  // Types into a box and leaves it by pressing Enter.
  static void Enter(forms::Control& box, const std::string& text) {
    box.UserTypes(text);
    box.UserPressesKey(forms::kKeyReturn);
  }

  void TearDown() override { next_.reset(); }

 private:
  std::unique_ptr<Program> next_;
};

}  // namespace rovindel::testing
