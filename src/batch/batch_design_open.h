// What the batch commands share of a design file: reading it, checking it
// whole, opening it through the File menu's Open without its dialog and
// checking the values then in force, with nobody at the window to answer the
// program's messages.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/class1.h"
#include "batch/batch_build.h"
#include "platform/cad/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "persistence/design_value_check.h"
#include "platform/sheet/application.h"
#include "records/design_template_file.h"

namespace rovindel {

class Program;

// Nobody is there to answer. A notice is printed and acknowledged. A Yes/No
// question is answered with No, the answer that asks for nothing more than
// the part, or with Yes where the command's option answers it (the spline
// point question of `build --export-points`); it is not printed unless the
// command then fails, when it may be the reason.
class PrintedMessages : public forms::MessageBoxes {
 public:
  PrintedMessages(std::ostream& err, std::string answeredYes = "")
      : err_(err), answeredYes_(std::move(answeredYes)) {}
  int Show(const forms::Message& message) override;
  int Shown() const { return shown_; }
  // The questions answered No, each as the reason a part was not built.
  void PrintQuestions(const std::string& design) const;
  // Notices are kept from here on, until they are printed, each after
  // `head`: the file a command's notices concern is named before them.
  void Hold() { held_ = true; }
  void PrintHeld(const std::string& head);

 private:
  std::ostream& err_;
  std::string answeredYes_;
  int shown_ = 0;
  std::vector<std::string> questions_;
  bool held_ = false;
  std::vector<std::string> notices_;
};

// Nobody is there to choose a file: every dialog is cancelled.
class CancelledDialogs : public forms::CommonDialogs {
 public:
  std::optional<std::string> ShowOpen(const forms::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> ShowSave(const forms::FileDialogRequest&) override { return std::nullopt; }
  bool ShowPrinter() override { return false; }
  void ShowHelp(const forms::HelpRequest&) override {}
};

// The main window with its commands, loaded as the add-in loads it but never
// shown: its status panel goes, and the commands work on untold.
void LoadUnshownMainWindow(Program& program, CreateBuilders builders);

// A program with its main window loaded, as the add-in loads it in a host,
// its messages printed on `err` and its dialogs cancelled.
class BatchProgram {
 public:
  BatchProgram(const BatchServices& services, std::ostream& err, sheet::Application* spreadsheet);
  BatchProgram(const BatchProgram&) = delete;
  BatchProgram& operator=(const BatchProgram&) = delete;

  bool Connect();
  Program& program() { return *program_; }
  PrintedMessages& messages() { return messages_; }
  cad::Application& cad() { return cad_; }

 private:
  ReadOnlySettingsStore settings_;
  cad::Application cad_;
  PrintedMessages messages_;
  CancelledDialogs dialogs_;
  std::unique_ptr<Program> program_;  // large: on the heap
  Class1 addin_;
};

// Reads the design file whole into `read`; false, with the file and the
// reason on `err`, when it cannot be.
bool ReadDesignForBatch(const std::filesystem::path& design, DesignTemplateFile& read, std::ostream& err);

// Gives the file's bare lengths their unit and checks it whole, puts it in
// force as the File menu's Open does once it has read and checked a file,
// and checks it again with the values the design then holds for the names it
// lacks. False, with the refusal naming the file on `err`, where the file
// is refused or could not be opened. A design about to be built is checked
// as Create checks it, before anything is opened.
bool OpenDesignForBatch(Program& program, DesignTemplateFile& read, const std::string& design,
                        PrintedMessages& messages, std::ostream& err,
                        DesignCheckFor checkFor = DesignCheckFor::kCreate);

}  // namespace rovindel
