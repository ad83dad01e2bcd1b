// The window system of the desktop: every form the program presents gets its
// Qt window, which appears and disappears with the form; a modal form runs
// an event loop of its own until it is hidden or unloaded.
#pragma once

#include <map>
#include <memory>

#include "desktop/form_view.h"
#include "platform/forms/form.h"

namespace rovindel::desktop {

class DesktopWindows : public forms::WindowSystem {
 public:
  DesktopWindows() = default;
  DesktopWindows(const DesktopWindows&) = delete;
  DesktopWindows& operator=(const DesktopWindows&) = delete;
  ~DesktopWindows() override;

  // The view of `form`, made on first use and kept while this object lives;
  // the form must outlive it.
  FormView& ViewOf(forms::Form& form);

  void RunModal(forms::Form& form) override;
  void DoEvents() override;

 private:
  std::map<const forms::Form*, std::unique_ptr<FormView>> views_;
};

}  // namespace rovindel::desktop
