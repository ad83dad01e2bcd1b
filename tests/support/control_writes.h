// The controls a step of the program changes, named as the window names
// them: a test shows with it that a step leaves a window as it was.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel::testing {

class ControlWrites {
 public:
  explicit ControlWrites(std::vector<forms::Form*> forms) {
    for (forms::Form* form : forms)
      for (forms::Control* control : form->Controls())
        subscriptions_.emplace_back(control, control->Subscribe([this](forms::Control& c, forms::Property what) {
          switch (what) {
            case forms::Property::Text:
            case forms::Property::Value:
            case forms::Property::Items:
            case forms::Property::ListIndex:
            case forms::Property::Tab:
            case forms::Property::Enabled:
            case forms::Property::Locked:
              written_.push_back(c.FullName());
              return;
            default:
              return;
          }
        }));
  }
  ~ControlWrites() {
    for (auto& [control, subscription] : subscriptions_) control->Unsubscribe(subscription);
  }
  ControlWrites(const ControlWrites&) = delete;
  ControlWrites& operator=(const ControlWrites&) = delete;

  const std::vector<std::string>& Written() const { return written_; }

 private:
  std::vector<std::pair<forms::Control*, int>> subscriptions_;
  std::vector<std::string> written_;
};

}  // namespace rovindel::testing
