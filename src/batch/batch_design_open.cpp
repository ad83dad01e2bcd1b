/*
 * Opens a design file in a program that has no one at its desktop. ReadDesignForBatch loads the
 * file, and OpenDesignForBatch then checks it, opens it and checks the values in force.
 * PrintedMessages stands in for the message boxes: it prints or holds notices, answers questions
 * itself and counts the notices. That count is how OpenDesignForBatch learns that opening failed,
 * so the program must have been given the same PrintedMessages object that is passed in.
 */
#include "batch/batch_design_open.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "addin/available_builders.h"
#include "addin/design_file_command.h"
#include "addin/settings_sections.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// Each '\r' turns into '\n' and line ends at the close are dropped, so "A\r\nB\r\n" becomes
// "A\n\nB".
std::string Lines(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

int PrintedMessages::Show(const forms::Message& message) {
  const int buttons = forms::msgbox::Buttons(message.style);
  if (buttons == forms::msgbox::YesNo || buttons == forms::msgbox::YesNoCancel) {
    // Yes needs the whole prompt to match; an empty answeredYes_ matches nothing. Questions return
    // before the count below, so they never make an opening look failed.
    const bool yes = !answeredYes_.empty() && message.prompt == answeredYes_;
    if (!yes) questions_.push_back(Lines(message.prompt));
    return yes ? forms::msgbox::Yes : forms::msgbox::No;
  }
  if (held_)
    notices_.push_back(Lines(message.prompt));
  else
    err_ << Lines(message.prompt) << "\n";
  // Counted whether held or printed, so the count can be compared while notices are held.
  ++shown_;
  return forms::msgbox::DefaultAnswer(message.style);
}

void PrintedMessages::PrintHeld(const std::string& head) {
  for (const std::string& notice : notices_) err_ << head << notice << "\n";
  notices_.clear();
  held_ = false;
}

void PrintedMessages::PrintQuestions(const std::string& design) const {
  for (const std::string& question : questions_)
    err_ << "rovindel: " << design << ": no one is there to answer, so the command answered No to: " << question
         << "\n";
}

void LoadUnshownMainWindow(Program& program, CreateBuilders builders) {
  LoadMainWindowWithCommands(program, std::move(builders));
  program.status.reset();
}

// The program and the add-in point into this object's other members, and the lambda captures
// `this`, so the object must stay where it was built. program_ must be initialized before addin_,
// which dereferences it.
BatchProgram::BatchProgram(const BatchServices& services, std::ostream& err, sheet::Application* spreadsheet)
    : settings_(services.settings, err, ProgramSettingsSections()), messages_(err),
      program_(std::make_unique<Program>(ProgramServices{.settings = settings_,
                                                         .cad = &cad_,
                                                         .messageBoxes = &messages_,
                                                         .dialogs = &dialogs_,
                                                         .spreadsheet = spreadsheet,
                                                         .partKinds = services.partKinds,
                                                         .kindEntries = services.kindEntries})),
      addin_(*program_, [this] { LoadUnshownMainWindow(*program_, AvailableCreateBuilders()); }) {}

bool BatchProgram::Connect() {
  if (!cad_.LoadAddin(addin_)) return false;
  // The program starts as the product's menu item starts it.
  addin_.RovindelCallback();
  return true;
}

// Only a RuntimeError becomes a printed refusal; other exceptions pass to the caller.
bool ReadDesignForBatch(const std::filesystem::path& design, DesignTemplateFile& read, std::ostream& err) {
  try {
    ReadDesignFile(design, read);
    return true;
  } catch (const RuntimeError& error) {
    err << "rovindel: " << DesignFileFailure(error.number(), design.string(), error.description()) << "\n";
    return false;
  }
}

bool OpenDesignForBatch(Program& program, DesignTemplateFile& read, const std::string& design,
                        PrintedMessages& messages, std::ostream& err, DesignCheckFor checkFor) {
  const auto refuse = [&](const std::string& why) {
    err << "rovindel: " << design << ": " << why << "\n";
    return false;
  };
  // Comes before the check, which then sees lengths with their units.
  GiveBareLengthsTheirUnit(program, read);
  if (const auto fault = CheckDesignFile(program, read, checkFor)) return refuse(*fault);
  // A missing ProductType and an empty one are refused alike.
  if (DesignFileValue(read, "ProductType").value_or("").empty())
    return refuse("the file names no part kind (\"ProductType\")");
  const int beforeOpen = messages.Shown();
  messages.Hold();
  try {
    OpenCheckedDesign(program, read);
  } catch (const RuntimeError& error) {
    // Shown through the program's message box, so that a thrown failure raises the count just as a
    // notice from the opening does.
    program.messageBoxes.MsgBox(DesignFileFailure(error.number(), design, error.description()));
  }
  // Needed even with nothing held, because it also ends the holding.
  messages.PrintHeld("rovindel: " + design + ": ");
  if (messages.Shown() != beforeOpen) {
    err << "rovindel: " << design << " could not be opened\n";
    // A file cut short between two pairs reads as whole; what it lacks tells
    // the designer so, where the program's state still lets it be written.
    std::vector<DesignField> missing;
    try {
      missing = ReportDesignFile(program).lacking;
    } catch (const std::exception&) {
      missing.clear();
    }
    if (missing.empty()) return false;
    err << "rovindel: " << design << " lacks " << missing.size() << " of the values its kind writes, which may be why:";
    // The address comparison finds the first field, which gets no comma: two fields print as "A",
    // "B".
    for (const DesignField& field : missing) err << (&field == &missing.front() ? " \"" : ", \"") << field.name << "\"";
    err << "\n";
    return false;
  }
  // What the file lacks is in force now, and must pass as the file's own would.
  if (const auto fault = CheckValuesInForce(program, checkFor)) return refuse(*fault);
  return true;
}

}  // namespace rovindel
