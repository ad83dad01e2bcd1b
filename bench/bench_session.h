// The program as the benchmarks drive it: main window loaded over in-memory
// settings and a CAD session, every offer declined, no modal window.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/cad/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"
#include "ui/main/main_window_handlers.h"

namespace rovindel {

// Declines every offer (the spline-point workbook among them) and takes the
// default button of every other message.
class DefaultAnswers : public forms::MessageBoxes {
 public:
  int Show(const forms::Message& message) override {
    using namespace forms::msgbox;
    return Offers(message.style, No) ? No : DefaultAnswer(message.style);
  }
};

// No modal window is expected on these paths.
class NoModalWindows : public forms::WindowSystem {
 public:
  void RunModal(forms::Form& form) override { throw std::logic_error("unexpected modal window " + form.Name()); }
  void DoEvents() override {}
};

// The designer chooses the list item with this text.
inline void Choose(forms::Control& list, const std::string& item) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == item) {
      list.UserOpensList();
      list.UserChooses(i);
      return;
    }
  throw std::logic_error(list.FullName() + " has no item " + item);
}

class Session {
 public:
  Session()
      : program_(ProgramServices{.settings = settings_, .cad = &cad_, .messageBoxes = &answers_,
                                 .windows = &windows_}) {
    // A fresh store's modification choice, which the options window's load
    // step would give.
    program_.options.cmbAllowModification.SetListIndex(1);
    LoadMainWindow(program_);
  }
  Program& program() { return program_; }
  cad::Application& cad() { return cad_; }
  // Each build leaves its part open in the session; a benchmark closes it
  // so that the session does not grow from one iteration to the next.
  void CloseBuiltPart() {
    if (cad::Document* part = cad_.ActiveDoc()) cad_.CloseDoc(part);
  }

 private:
  MemorySettingsStore settings_;
  cad::Application cad_;
  DefaultAnswers answers_;
  NoModalWindows windows_;
  Program program_;
};

}  // namespace rovindel
