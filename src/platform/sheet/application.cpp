#include "platform/sheet/application.h"

#include <fcntl.h>
#include <locale.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>

#include "platform/sheet/xlsx_check.h"
#include "support/atomic_file.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel::sheet {

Workbook& Application::AddWorkbook() {
  workbooks_.push_back(std::make_unique<Workbook>("Book" + std::to_string(workbooks_.size() + 1)));
  return *workbooks_.back();
}

Workbook* Application::LastWorkbookOf(const std::string& purpose) const {
  const auto found = lastOf_.find(purpose);
  return found == lastOf_.end() ? nullptr : found->second;
}

void Application::SetVisible(bool visible) {
  visible_ = visible;
  if (!visible) return;
  for (size_t i = 0; i < workbooks_.size(); ++i) {
    const size_t sheets = workbooks_[i]->AllWorksheets().size();
    if (i < shownSheets_.size() && shownSheets_[i] == sheets) continue;
    Show(*workbooks_[i]);
    if (i < shownSheets_.size())
      shownSheets_[i] = sheets;
    else
      shownSheets_.push_back(sheets);
  }
}

namespace {

// The library prints numbers with the C library, in the locale the window
// toolkit took from the designer's regional settings; a decimal comma there
// would make a file no reader takes. This thread writes in "C" while it
// writes a workbook; its other categories stay as they were.
class PointNumbers {
 public:
  PointNumbers() {
    const locale_t none = static_cast<locale_t>(nullptr);
    const locale_t current = duplocale(uselocale(none));
    if (current == none) return;
    c_ = newlocale(LC_NUMERIC_MASK, "C", current);
    if (c_ == none) {
      freelocale(current);
      return;
    }
    before_ = uselocale(c_);
  }
  ~PointNumbers() {
    if (c_ == static_cast<locale_t>(nullptr)) return;
    uselocale(before_);
    freelocale(c_);
  }
  PointNumbers(const PointNumbers&) = delete;
  PointNumbers& operator=(const PointNumbers&) = delete;

 private:
  locale_t c_ = static_cast<locale_t>(nullptr);
  locale_t before_ = LC_GLOBAL_LOCALE;
};

[[noreturn]] void SaveFailed(const std::filesystem::path& path, const std::string& why) {
  throw RuntimeError(err::PathFileAccess, "Cannot save " + path.string() + ": " + why);
}

lxw_format_borders Border(BorderWeight weight) {
  switch (weight) {
    case BorderWeight::Thin:
      return LXW_BORDER_THIN;
    case BorderWeight::Medium:
      return LXW_BORDER_MEDIUM;
    case BorderWeight::Thick:
      return LXW_BORDER_THICK;
    case BorderWeight::None:
      break;
  }
  return LXW_BORDER_NONE;
}

// One format of the library per distinct style; the library owns them.
class Formats {
 public:
  explicit Formats(lxw_workbook* book) : book_(book) {}
  lxw_format* For(const CellStyle& style) {
    if (style == CellStyle{}) return nullptr;
    const auto found = formats_.find(style);
    if (found != formats_.end()) return found->second;
    lxw_format* format = workbook_add_format(book_);
    if (format == nullptr) throw RuntimeError(err::PathFileAccess, "out of memory");
    if (style.bold) format_set_bold(format);
    switch (style.alignment) {
      case HorizontalAlignment::Left:
        format_set_align(format, LXW_ALIGN_LEFT);
        break;
      case HorizontalAlignment::Center:
        format_set_align(format, LXW_ALIGN_CENTER);
        break;
      case HorizontalAlignment::Right:
        format_set_align(format, LXW_ALIGN_RIGHT);
        break;
      case HorizontalAlignment::General:
        break;
    }
    format_set_top(format, Border(style.top));
    format_set_bottom(format, Border(style.bottom));
    format_set_left(format, Border(style.left));
    format_set_right(format, Border(style.right));
    if (!style.numberFormat.empty()) format_set_num_format(format, style.numberFormat.c_str());
    formats_.emplace(style, format);
    return format;
  }

 private:
  lxw_workbook* book_;
  std::map<CellStyle, lxw_format*> formats_;
};

void Check(lxw_error result) {
  if (result != LXW_NO_ERROR) throw RuntimeError(err::PathFileAccess, lxw_strerror(result));
}

void WriteCell(lxw_worksheet* sheet, int row, int column, const CellValue& value, lxw_format* format) {
  const auto r = static_cast<lxw_row_t>(row - 1);
  const auto c = static_cast<lxw_col_t>(column - 1);
  if (const double* number = std::get_if<double>(&value))
    Check(worksheet_write_number(sheet, r, c, *number, format));
  else if (const SharedText* text = std::get_if<SharedText>(&value))
    Check(worksheet_write_string(sheet, r, c, text->str().c_str(), format));
  else if (const Boolean* truth = std::get_if<Boolean>(&value))
    Check(worksheet_write_boolean(sheet, r, c, truth->value ? 1 : 0, format));
  else if (const ErrorValue* error = std::get_if<ErrorValue>(&value))
    Check(worksheet_write_string(sheet, r, c, error->code.c_str(), format));
  else if (format != nullptr)
    Check(worksheet_write_blank(sheet, r, c, format));
}

void WriteSheet(lxw_worksheet* out, const Worksheet& sheet, Formats& formats) {
  for (const auto& [column, width] : sheet.ColumnWidths()) {
    const auto c = static_cast<lxw_col_t>(column - 1);
    Check(worksheet_set_column(out, c, c, width, nullptr));
  }
  // A merge writes its own cells, so it goes first and the cells' values and
  // styles then land on top of it.
  for (const RangeAddress& m : sheet.MergedRanges())
    Check(worksheet_merge_range(out, static_cast<lxw_row_t>(m.firstRow - 1), static_cast<lxw_col_t>(m.firstColumn - 1),
                                static_cast<lxw_row_t>(m.lastRow - 1), static_cast<lxw_col_t>(m.lastColumn - 1), "",
                                formats.For(sheet.Style(m.firstRow, m.firstColumn))));
  for (const auto& [at, style] : sheet.Styles())
    if (std::holds_alternative<std::monostate>(sheet.Cell(at.first, at.second)))
      WriteCell(out, at.first, at.second, CellValue{}, formats.For(style));
  for (const auto& [at, value] : sheet.Cells())
    WriteCell(out, at.first, at.second, value, formats.For(sheet.Style(at.first, at.second)));
}

}  // namespace

void SaveXlsx(const Workbook& workbook, const std::filesystem::path& path, const FileSystemCalls& calls) {
  // The library writes the file by name: it writes the temporary, which the
  // one writer of the program then puts in place once it reads back whole.
  // The library's own temporaries go beside it too, so that a killed run
  // leaves nothing in the system's temporary folder and a folder the file
  // fits in serves them as well.
  ReplaceFile(path, [&](const std::filesystem::path& temporary) {
    // The temporary is made here, so that what keeps it from being made is
    // said in the system's words, not the library's guess.
    const int made = calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (made < 0) SaveFailed(path, "creating " + temporary.string() + " failed: " + std::generic_category().message(errno));
    calls.Close(made);
    const PointNumbers numbers;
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
        Formats formats(book);
        for (const auto& sheet : workbook.AllWorksheets()) {
          lxw_worksheet* out = workbook_add_worksheet(book, sheet->Name().c_str());
          if (out == nullptr)
            throw RuntimeError(err::PathFileAccess, "the worksheet name " + sheet->Name() + " is refused");
          WriteSheet(out, *sheet, formats);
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
  std::filesystem::path path;
  if (const auto saved = files_.find(&workbook); saved != files_.end()) {
    path = saved->second;
  } else {
    const std::filesystem::path folder = folder_();
    if (folder.empty())
      throw RuntimeError(err::PathNotFound, "There is no folder to save the workbook " + workbook.Name() + " in.");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw RuntimeError(err::PathNotFound, "Cannot make the folder " + folder.string() + ": " + ec.message());
    path = UnusedFilePath(folder, workbook.Name(), ".xlsx");
  }
  SaveXlsx(workbook, path);
  files_[&workbook] = path;
  SavedAs(path);
}

}  // namespace rovindel::sheet
