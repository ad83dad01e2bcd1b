#include "platform/sheet/application.h"

#include <xlsxwriter.h>

#include <string>

#include "platform/sheet/xlsx_check.h"
#include "support/atomic_file.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel::sheet {

Workbook& Application::AddWorkbook() {
  workbooks_.push_back(std::make_unique<Workbook>("Book" + std::to_string(workbooks_.size() + 1)));
  return *workbooks_.back();
}

void Application::SetVisible(bool visible) {
  visible_ = visible;
  if (!visible) return;
  for (; shown_ < workbooks_.size(); ++shown_) Show(*workbooks_[shown_]);
}

namespace {

[[noreturn]] void SaveFailed(const std::filesystem::path& path, const std::string& why) {
  throw RuntimeError(err::PathFileAccess, "Cannot save " + path.string() + ": " + why);
}

void WriteCell(lxw_worksheet* sheet, int row, int column, const CellValue& value) {
  const auto r = static_cast<lxw_row_t>(row - 1);
  const auto c = static_cast<lxw_col_t>(column - 1);
  lxw_error result = LXW_NO_ERROR;
  if (const double* number = std::get_if<double>(&value))
    result = worksheet_write_number(sheet, r, c, *number, nullptr);
  else if (const std::string* text = std::get_if<std::string>(&value))
    result = worksheet_write_string(sheet, r, c, text->c_str(), nullptr);
  if (result != LXW_NO_ERROR) throw RuntimeError(err::PathFileAccess, lxw_strerror(result));
}

}  // namespace

void SaveXlsx(const Workbook& workbook, const std::filesystem::path& path, const FileSystemCalls& calls) {
  // The library writes the file by name: it writes the temporary, which the
  // one writer of the program then puts in place once it reads back whole.
  // The library's own temporaries go beside it too, so that a killed run
  // leaves nothing in the system's temporary folder and a folder the file
  // fits in serves them as well.
  ReplaceFile(path, [&](const std::filesystem::path& temporary) {
    std::string folder = temporary.parent_path().empty() ? std::string(".") : temporary.parent_path().string();
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    lxw_workbook* book = workbook_new_opt(temporary.c_str(), &options);
    if (book == nullptr) SaveFailed(path, "out of memory");
    {
      // Closing writes the file and frees the workbook; on an error it still
      // has to be freed.
      ScopeGuard freeBook([&] { workbook_close(book); });
      try {
        for (const auto& sheet : workbook.AllWorksheets()) {
          lxw_worksheet* out = workbook_add_worksheet(book, sheet->Name().c_str());
          if (out == nullptr)
            throw RuntimeError(err::PathFileAccess, "the worksheet name " + sheet->Name() + " is refused");
          for (const auto& [at, value] : sheet->Cells()) WriteCell(out, at.first, at.second, value);
        }
      } catch (const RuntimeError& error) {
        SaveFailed(path, error.description());
      }
      freeBook.dismiss();
    }
    if (const lxw_error result = workbook_close(book); result != LXW_NO_ERROR) SaveFailed(path, lxw_strerror(result));
    const auto sheets = static_cast<int>(workbook.AllWorksheets().size());
    if (const std::string fault = XlsxFault(temporary, sheets); !fault.empty())
      SaveFailed(path, "the workbook was not written whole: " + fault);
  }, calls);
}

void XlsxApplication::Show(const Workbook& workbook) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) throw RuntimeError(err::PathNotFound, "Cannot make the folder " + folder_.string() + ": " + ec.message());
  std::filesystem::path path = folder_ / (workbook.Name() + ".xlsx");
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder_ / (workbook.Name() + " (" + std::to_string(n) + ").xlsx");
  SaveXlsx(workbook, path);
  shellOpen_(path);
}

}  // namespace rovindel::sheet
