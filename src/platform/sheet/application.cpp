#include "platform/sheet/application.h"

#include <fcntl.h>
#include <locale.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <cerrno>
#include <map>
#include <string_view>
#include <utility>
#include <vector>
#include <string>
#include <system_error>

#include "platform/sheet/xlsx_check.h"
#include "support/atomic_file.h"
#include "support/number_format.h"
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

// The cell a reference such as "B3" names: its row and column, from 1.
std::pair<int, int> CellOfReference(std::string_view reference) {
  int column = 0, row = 0;
  size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) column = column * 26 + (reference[i] - 'A' + 1);
  for (; i < reference.size() && reference[i] >= '0' && reference[i] <= '9'; ++i) row = row * 10 + (reference[i] - '0');
  return {row, column};
}

// A worksheet's text with each number cell's value written as the shortest
// text that reads back as the number the worksheet holds: the library
// prints 16 significant digits, which need not (19.049999999999997 is
// printed 19.05), and a data sheet read back must give back the design it
// was written from.
std::string WithWholeNumbers(const std::string& xml, const Worksheet& sheet) {
  constexpr std::string_view kCell = "<c r=\"", kValue = "<v>", kValueEnd = "</v>";
  std::string out;
  out.reserve(xml.size() + xml.size() / 8);
  size_t at = 0;
  for (size_t cell; (cell = xml.find(kCell, at)) != std::string::npos;) {
    const size_t reference = cell + kCell.size();
    const size_t tagEnd = xml.find('>', reference);
    if (tagEnd == std::string::npos) break;
    out.append(xml, at, tagEnd + 1 - at);
    at = tagEnd + 1;
    const std::string_view tag(xml.data() + cell, tagEnd - cell);
    // A number cell is one of no type holding a value.
    if (tag.find(" t=\"") != std::string_view::npos || xml.compare(at, kValue.size(), kValue) != 0) continue;
    const size_t valueEnd = xml.find(kValueEnd, at);
    const auto [row, column] = CellOfReference(tag.substr(kCell.size(), tag.find('"', kCell.size()) - kCell.size()));
    const double* number = std::get_if<double>(&sheet.Cell(row, column));
    if (valueEnd == std::string::npos || number == nullptr) continue;
    out.append(kValue).append(CharsOf(*number)).append(kValueEnd);
    at = valueEnd + kValueEnd.size();
  }
  out.append(xml, at);
  return out;
}

// Gives every number cell of the workbook the library wrote at `file` its
// whole number (WithWholeNumbers).
void WriteWholeNumbers(const std::filesystem::path& file, const Workbook& workbook, const std::filesystem::path& path) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), 0, &error);
  if (archive == nullptr) SaveFailed(path, "the workbook written cannot be opened again");
  ScopeGuard discard([&] { zip_discard(archive); });
  // Each new part stays in memory until the archive is written.
  std::vector<std::string> parts;
  parts.reserve(workbook.AllWorksheets().size());
  for (size_t k = 0; k < workbook.AllWorksheets().size(); ++k) {
    const std::string name = "xl/worksheets/sheet" + std::to_string(k + 1) + ".xml";
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
      SaveFailed(path, "its worksheet " + name + " was not written");
    std::string xml(static_cast<size_t>(stat.size), '\0');
    zip_file_t* part = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    const bool read = part != nullptr && zip_fread(part, xml.data(), xml.size()) == static_cast<zip_int64_t>(xml.size());
    if (part != nullptr) zip_fclose(part);
    if (!read) SaveFailed(path, "its worksheet " + name + " cannot be read again");
    parts.push_back(WithWholeNumbers(xml, *workbook.AllWorksheets()[k]));
    zip_source_t* source = zip_source_buffer(archive, parts.back().data(), parts.back().size(), 0);
    if (source == nullptr || zip_file_replace(archive, static_cast<zip_uint64_t>(index), source, 0) != 0) {
      if (source != nullptr) zip_source_free(source);
      SaveFailed(path, std::string("its worksheet ") + name + " cannot be written again: " + zip_strerror(archive));
    }
  }
  discard.dismiss();
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    SaveFailed(path, "the workbook cannot be written again: " + why);
  }
}

}  // namespace

void WriteXlsx(const Workbook& workbook, StagedFile& file) {
  const std::filesystem::path& path = file.Target();
  // The library writes the file by name: it writes one of the writer's
  // own, which is checked to read back whole before its content is staged.
  // The library's own temporaries go beside it too, so that a killed run
  // leaves nothing in the system's temporary folder and a folder the file
  // fits in serves them as well.
  file.WriteBy([&](const std::filesystem::path& written) {
    const PointNumbers numbers;
    std::string folder = written.parent_path().empty() ? std::string(".") : written.parent_path().string();
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    lxw_workbook* book = workbook_new_opt(written.c_str(), &options);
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
    WriteWholeNumbers(written, workbook, path);
    const auto sheets = static_cast<int>(workbook.AllWorksheets().size());
    if (const std::string fault = XlsxFault(written, sheets); !fault.empty())
      SaveFailed(path, "the workbook was not written whole: " + fault);
  });
}

void SaveXlsx(const Workbook& workbook, const std::filesystem::path& path, const FileSystemCalls& calls) {
  StagedFile file(path, calls);
  WriteXlsx(workbook, file);
  file.PutInPlace();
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
