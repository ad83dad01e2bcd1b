#include "session/written_files.h"

#include <string>
#include <system_error>

#include "platform/forms/message_boxes.h"
#include "platform/sheet/application.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

std::filesystem::path WorkbookFolder(const Program& program) {
  const std::filesystem::path folder = program.options.txtWorkbookFolder.Text();
  if (folder.empty())
    throw RuntimeError(err::PathNotFound, "No workbook folder is set: choose one on the General page of the options.");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw RuntimeError(err::PathNotFound, "Cannot make the workbook folder " + folder.string() + ": " + ec.message());
  return folder;
}

void ShowWrittenFile(Program& program, const std::filesystem::path& file) {
  const bool opened = program.shellOpen && program.shellOpen(file.string());
  std::string text = "The file " + file.string() + " has been saved.";
  if (!opened) text += "\rNo program on this desktop opens it: it stays in " + file.parent_path().string() + ".";
  program.messageBoxes.MsgBox(text, forms::msgbox::Information);
}

void ShowWorkbooks(Program& program) {
  sheet::Application& spreadsheet = *program.spreadsheet;
  const auto showSaved = [&] {
    for (const std::filesystem::path& file : spreadsheet.TakeSavedFiles()) ShowWrittenFile(program, file);
  };
  try {
    spreadsheet.SetVisible(true);
  } catch (const RuntimeError&) {
    showSaved();
    throw;
  }
  showSaved();
}

}  // namespace rovindel
