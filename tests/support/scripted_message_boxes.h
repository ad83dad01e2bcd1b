// Message boxes answered from a script. A test names each message it expects,
// in order, with the button to press; any other message fails the test and
// shows its text, and a scripted message that never came fails it too.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/message_boxes.h"

namespace rovindel::testing {

class ScriptedMessageBoxes : public forms::MessageBoxes {
 public:
  ScriptedMessageBoxes() = default;
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;
  ~ScriptedMessageBoxes() override { VerifyAllShown(); }

  // The next message carries exactly `prompt`; answer it with `answer`.
  ScriptedMessageBoxes& Expect(std::string prompt, int answer = forms::msgbox::Ok) {
    script_.push_back({std::move(prompt), std::nullopt, answer});
    return *this;
  }
  // The same, and its style (buttons, icon, modality) must be `style`.
  ScriptedMessageBoxes& Expect(std::string prompt, int style, int answer) {
    script_.push_back({std::move(prompt), style, answer});
    return *this;
  }

  // The next message begins with `prefix` (the rest carries a computed value).
  ScriptedMessageBoxes& ExpectStartingWith(std::string prefix, int answer = forms::msgbox::Ok) {
    script_.push_back({std::move(prefix), std::nullopt, answer, true});
    return *this;
  }

  // Every message beginning with `prefix`, from now on, however many come
  // or none: a question a test's builds may each ask.
  ScriptedMessageBoxes& AlwaysAnswer(std::string prefix, int answer) {
    standing_.push_back({std::move(prefix), std::nullopt, answer, true});
    return *this;
  }

  // Every message neither the script nor a standing answer takes, from now
  // on, goes to `answer`, which gives the button pressed, or none where the
  // message was not to come (the test then fails as for any unexpected one).
  void OtherwiseAnswer(std::function<std::optional<int>(const forms::Message&)> answer) {
    otherwise_ = std::move(answer);
  }

  int Show(const forms::Message& message) override {
    shown_.push_back(message);
    for (const Step& standing : standing_)
      if (message.prompt.rfind(standing.prompt, 0) == 0) return standing.answer;
    if (script_.empty() && otherwise_)
      if (const std::optional<int> answer = otherwise_(message)) return *answer;
    if (script_.empty()) {
      ADD_FAILURE() << "Unexpected message box: \"" << message.prompt << "\" (style " << message.style << ")";
      return forms::msgbox::DefaultAnswer(message.style);
    }
    const Step& next = script_.front();
    if (next.prefix ? message.prompt.rfind(next.prompt, 0) != 0 : next.prompt != message.prompt) {
      ADD_FAILURE() << "Unexpected message box: \"" << message.prompt << "\"\n  expected: \""
                    << script_.front().prompt << "\"";
      return forms::msgbox::DefaultAnswer(message.style);
    }
    const Step step = script_.front();
    script_.pop_front();
    if (step.style && *step.style != message.style)
      ADD_FAILURE() << "Message box \"" << message.prompt << "\" has style " << message.style << ", expected "
                    << *step.style;
    if (!forms::msgbox::Offers(message.style, step.answer))
      ADD_FAILURE() << "Message box \"" << message.prompt << "\" offers no button for the scripted answer "
                    << step.answer;
    return step.answer;
  }

  // Every message shown so far, expected or not.
  const std::vector<forms::Message>& Shown() const { return shown_; }
  bool AllShown() const { return script_.empty(); }

  // Fails the test for each scripted message that has not come, and forgets them.
  void VerifyAllShown() {
    for (const Step& step : script_) ADD_FAILURE() << "Expected message box never shown: \"" << step.prompt << "\"";
    script_.clear();
  }

 private:
  struct Step {
    std::string prompt;
    std::optional<int> style;
    int answer;
    bool prefix = false;
  };
  std::deque<Step> script_;
  std::vector<Step> standing_;
  std::function<std::optional<int>(const forms::Message&)> otherwise_;
  std::vector<forms::Message> shown_;
};

}  // namespace rovindel::testing
