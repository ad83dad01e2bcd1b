// The window system of the tests. A modal form runs the action the test
// scripted for it (type into its fields, press its OK button...), which must
// close it; a modal form without a script, or one its action left open,
// fails the test and is hidden so the test goes on. DoEvents counts its
// calls and can run a scripted action, such as pressing a stop button while
// an animation loops.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/forms/form.h"

namespace rovindel::testing {

class ModalDriver : public forms::WindowSystem {
 public:
  using Action = std::function<void(forms::Form&)>;

  ModalDriver() = default;
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;
  ~ModalDriver() override { VerifyAllShown(); }

  // When the form named `formName` is next shown modal, run `action` on it.
  ModalDriver& OnModal(std::string formName, Action action) {
    script_.emplace_back(std::move(formName), std::move(action));
    return *this;
  }
  // Every modal form the script does not name, from now on, goes to
  // `action`, which must close it.
  void OtherwiseRun(Action action) { otherwise_ = std::move(action); }
  // Runs `action` at every DoEvents until it is replaced.
  void OnDoEvents(std::function<void()> action) { onDoEvents_ = std::move(action); }

  void RunModal(forms::Form& form) override {
    Action action;
    if (!script_.empty() && script_.front().first == form.Name()) {
      action = std::move(script_.front().second);
      script_.pop_front();
    } else if (otherwise_) {
      action = otherwise_;
    } else {
      ADD_FAILURE() << "Unexpected modal form: " << form.Name();
      form.Hide();
      return;
    }
    action(form);
    if (form.IsLoaded() && form.IsVisible()) {
      ADD_FAILURE() << "Modal form " << form.Name() << " was left open";
      form.Hide();
    }
  }

  void DoEvents() override {
    ++doEventsCalls_;
    if (onDoEvents_) onDoEvents_();
  }
  int DoEventsCalls() const { return doEventsCalls_; }

  void VerifyAllShown() {
    for (const auto& step : script_) ADD_FAILURE() << "Expected modal form never shown: " << step.first;
    script_.clear();
  }

 private:
  std::deque<std::pair<std::string, Action>> script_;
  Action otherwise_;
  std::function<void()> onDoEvents_;
  int doEventsCalls_ = 0;
};

}  // namespace rovindel::testing
