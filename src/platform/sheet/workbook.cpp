#include "platform/sheet/workbook.h"

#include <cctype>

#include "support/runtime_error.h"

namespace rovindel::sheet {

namespace {

constexpr int kApplicationDefinedError = 1004;

[[noreturn]] void BadAddress(std::string_view address) {
  throw RuntimeError(kApplicationDefinedError, "Method 'Range' failed: \"" + std::string(address) + "\"");
}

// One cell "B200" into (row, column); false when the text is not one.
bool ParseCell(std::string_view text, int& row, int& column) {
  size_t i = 0;
  column = 0;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
    column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    if (column > kMaxColumns) return false;
    ++i;
  }
  if (i == 0 || i == text.size()) return false;
  row = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    row = row * 10 + (text[i] - '0');
    if (row > kMaxRows) return false;
  }
  return row >= 1;
}

}  // namespace

RangeAddress ParseRange(std::string_view address) {
  std::string_view first = address, last = address;
  if (const size_t colon = address.find(':'); colon != std::string_view::npos) {
    first = address.substr(0, colon);
    last = address.substr(colon + 1);
  } else if (const size_t dots = address.find(".."); dots != std::string_view::npos) {
    first = address.substr(0, dots);
    last = address.substr(dots + 2);
  }
  RangeAddress r;
  if (!ParseCell(first, r.firstRow, r.firstColumn) || !ParseCell(last, r.lastRow, r.lastColumn)) BadAddress(address);
  // Either corner may come first.
  if (r.firstRow > r.lastRow) std::swap(r.firstRow, r.lastRow);
  if (r.firstColumn > r.lastColumn) std::swap(r.firstColumn, r.lastColumn);
  return r;
}

const CellValue& Worksheet::Cell(int row, int column) const {
  static const CellValue empty;
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? empty : found->second;
}

void Worksheet::SetCell(int row, int column, CellValue value) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw RuntimeError(kApplicationDefinedError, "The cell lies outside the worksheet.");
  if (std::holds_alternative<std::monostate>(value))
    cells_.erase({row, column});
  else
    cells_[{row, column}] = std::move(value);
}

void Worksheet::SetRangeValues(std::string_view address, const std::vector<std::vector<CellValue>>& table) {
  const RangeAddress r = ParseRange(address);
  bool fills = static_cast<int>(table.size()) >= r.Rows();
  for (int i = 0; fills && i < r.Rows(); ++i) fills = static_cast<int>(table[i].size()) >= r.Columns();
  if (!fills) throw RuntimeError(kApplicationDefinedError, "The table is smaller than the range " + std::string(address) + ".");
  for (int i = 0; i < r.Rows(); ++i)
    for (int j = 0; j < r.Columns(); ++j) SetCell(r.firstRow + i, r.firstColumn + j, table[i][j]);
}

Workbook::Workbook(std::string name) : name_(std::move(name)) {
  worksheets_.push_back(std::make_unique<Worksheet>("Sheet1"));
}

Worksheet& Workbook::Worksheets(std::string_view name) {
  for (const auto& sheet : worksheets_)
    if (sheet->Name() == name) return *sheet;
  throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
}

}  // namespace rovindel::sheet
