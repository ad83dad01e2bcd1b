#include "addin/custom_dump.h"

#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "session/written_files.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// The row number is a 16-bit integer.
constexpr int kLastRow = 32767;
constexpr int kNameColumn = 1, kValueColumn = 2;

}  // namespace

void mnuCustomDump_Click(Program& program) {
  using namespace forms::msgbox;
  cad::Application* host = program.cadApplication;
  if (host == nullptr) {
    program.messageBoxes.MsgBox("The CAD session is not available.", Information);
    return;
  }
  const cad::Document* document = host->ActiveDoc();
  if (document == nullptr) {
    program.messageBoxes.MsgBox("There is no active CAD document.", Information);
    return;
  }
  if (program.spreadsheet == nullptr) {
    program.messageBoxes.MsgBox("Excel not available", Critical | SetForeground);
    return;
  }
  sheet::Workbook& book = program.spreadsheet->AddWorkbook();
  sheet::Worksheet& sheet = *book.AllWorksheets().front();
  std::vector<std::string> groups = document->GetConfigurationNames();
  groups.emplace_back();  // the document's own properties
  int row = 1;
  const auto next = [&row] {
    if (row == kLastRow) throw RuntimeError(err::Overflow, "Overflow");
    ++row;
  };
  for (const std::string& group : groups) {
    sheet.SetCell(row, kNameColumn, group);
    next();
    for (const std::string& name : document->GetCustomInfoNames2(group)) {
      sheet.SetCell(row, kNameColumn, name);
      sheet.SetCell(row, kValueColumn, document->CustomInfo2(group, name));
      next();
    }
  }
  ShowWorkbooks(program);
}

}  // namespace rovindel
