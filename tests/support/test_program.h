// A fresh Program over test services: an in-memory settings store, a CAD host, scripted
// message boxes and common dialogs, a memory clipboard and a modal driver.
// Each test makes its own, so no state leaks between tests; a message, a
// dialog or a modal form the test did not script fails it.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/cad/application.h"
#include "platform/forms/clipboard.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"
#include "support/modal_driver.h"
#include "support/scripted_common_dialogs.h"
#include "support/scripted_message_boxes.h"

namespace rovindel::testing {

// The in-memory store, which a test may also write out as a settings file
// and fill from one: the settings a designer's next program, or a batch
// command of the same designer, starts from.
class TestSettingsStore : public MemorySettingsStore {
 public:
  using MemorySettingsStore::FileText;
  // Replaces what the store holds with what the file holds; false where
  // the file was not understood.
  bool Load(const std::filesystem::path& file) {
    tree_.clear();
    return LoadFile(file).failure.empty();
  }
};

// Tests of the layers below the options window open the main window
// without it: this gives its controls what its load step gives them over a
// fresh store where the start-up computes with them (a missing "Allow
// Modification" chooses manual modification).
inline void FreshStoreOptions(Program& program) {
  program.options.cmbAllowModification.SetListIndex(1);
  program.optionValues.AllowModification = 1;
}

class TestProgram {
 public:
  // `more` gives the program further services (a program folder, the shell,
  // the desktop's capture or printer).
  explicit TestProgram(const std::function<void(ProgramServices&)>& more = {}) : program_(Services(more)) {}

  Program& operator*() { return program_; }
  Program* operator->() { return &program_; }
  Program& program() { return program_; }
  TestSettingsStore& settings() { return settings_; }
  cad::Application& cad() { return cad_; }
  ScriptedMessageBoxes& messageBoxes() { return messageBoxes_; }
  ScriptedCommonDialogs& dialogs() { return dialogs_; }
  forms::MemoryClipboard& clipboard() { return clipboard_; }
  ModalDriver& modal() { return modal_; }

 private:
  ProgramServices Services(const std::function<void(ProgramServices&)>& more) {
    ProgramServices services{.settings = settings_,
                             .cad = &cad_,
                             .messageBoxes = &messageBoxes_,
                             .dialogs = &dialogs_,
                             .clipboard = &clipboard_,
                             .windows = &modal_};
    if (more) more(services);
    return services;
  }

  TestSettingsStore settings_;
  cad::Application cad_;
  ScriptedMessageBoxes messageBoxes_;
  ScriptedCommonDialogs dialogs_;
  forms::MemoryClipboard clipboard_;
  ModalDriver modal_;
  Program program_;
};

}  // namespace rovindel::testing
