// Common dialogs answered from a script: each open or save dialog the test
// expects gets a file name or a cancel, each printer dialog an OK or a
// cancel. An unexpected dialog fails the test and is cancelled.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/common_dialog.h"

namespace rovindel::testing {

class ScriptedCommonDialogs : public forms::CommonDialogs {
 public:
  enum class Kind { Open, Save, Printer };

  ScriptedCommonDialogs() = default;
  ScriptedCommonDialogs(const ScriptedCommonDialogs&) = delete;
  ScriptedCommonDialogs& operator=(const ScriptedCommonDialogs&) = delete;
  ~ScriptedCommonDialogs() override { VerifyAllShown(); }

  ScriptedCommonDialogs& ExpectOpen(std::string path) { return Push(Kind::Open, std::move(path)); }
  ScriptedCommonDialogs& ExpectOpenCancelled() { return Push(Kind::Open, std::nullopt); }
  ScriptedCommonDialogs& ExpectSave(std::string path) { return Push(Kind::Save, std::move(path)); }
  ScriptedCommonDialogs& ExpectSaveCancelled() { return Push(Kind::Save, std::nullopt); }
  ScriptedCommonDialogs& ExpectPrinter(bool ok = true) { return Push(Kind::Printer, ok ? std::optional<std::string>("") : std::nullopt); }

  std::optional<std::string> ShowOpen(const forms::FileDialogRequest& request) override {
    requests_.push_back(request);
    return Answer(Kind::Open, "open");
  }
  std::optional<std::string> ShowSave(const forms::FileDialogRequest& request) override {
    requests_.push_back(request);
    return Answer(Kind::Save, "save");
  }
  bool ShowPrinter() override { return Answer(Kind::Printer, "printer").has_value(); }
  void ShowHelp(const forms::HelpRequest& request) override { help_.push_back(request); }

  // What the file dialogs were asked to show, and the help files opened.
  const std::vector<forms::FileDialogRequest>& Requests() const { return requests_; }
  const std::vector<forms::HelpRequest>& HelpShown() const { return help_; }

  void VerifyAllShown() {
    for (const Step& step : script_) ADD_FAILURE() << "Expected " << Name(step.kind) << " dialog never shown";
    script_.clear();
  }

 private:
  struct Step {
    Kind kind;
    std::optional<std::string> answer;
  };

  static const char* Name(Kind kind) {
    return kind == Kind::Open ? "open" : kind == Kind::Save ? "save" : "printer";
  }

  ScriptedCommonDialogs& Push(Kind kind, std::optional<std::string> answer) {
    script_.push_back({kind, std::move(answer)});
    return *this;
  }

  std::optional<std::string> Answer(Kind kind, const char* what) {
    if (script_.empty() || script_.front().kind != kind) {
      ADD_FAILURE() << "Unexpected " << what << " dialog";
      return std::nullopt;
    }
    auto answer = script_.front().answer;
    script_.pop_front();
    return answer;
  }

  std::deque<Step> script_;
  std::vector<forms::FileDialogRequest> requests_;
  std::vector<forms::HelpRequest> help_;
};

}  // namespace rovindel::testing
