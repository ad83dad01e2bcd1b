#include "platform/sheet/workbook.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "support/number_format.h"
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

const std::string& SharedText::str() const {
  static const std::string empty;
  return text_ ? *text_ : empty;
}

const CellValue& Worksheet::Cell(int row, int column) const {
  static const CellValue empty;
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? empty : found->second;
}

const std::string* Worksheet::Formula(int row, int column) const {
  const auto found = formulas_.find({row, column});
  return found == formulas_.end() ? nullptr : &found->second;
}

void Worksheet::SetFormula(int row, int column, std::string formula) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw RuntimeError(kApplicationDefinedError, "The cell lies outside the worksheet.");
  formulas_[{row, column}] = std::move(formula);
}

void Worksheet::SetCell(int row, int column, CellValue value) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw RuntimeError(kApplicationDefinedError, "The cell lies outside the worksheet.");
  // A value typed in takes the place of a formula.
  formulas_.erase({row, column});
  // An empty text leaves the cell empty, as the spreadsheet does.
  const SharedText* text = std::get_if<SharedText>(&value);
  if (std::holds_alternative<std::monostate>(value) || (text != nullptr && text->empty()))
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

const CellStyle& Worksheet::Style(int row, int column) const {
  static const CellStyle plain;
  const auto found = styles_.find({row, column});
  return found == styles_.end() ? plain : found->second;
}

template <typename Change>
void Worksheet::ChangeStyles(const RangeAddress& range, Change change) {
  for (int row = range.firstRow; row <= range.lastRow; ++row)
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      CellStyle& style = styles_[{row, column}];
      change(style, row, column);
      if (style == CellStyle{}) styles_.erase({row, column});
    }
}

void Worksheet::SetBold(std::string_view address) {
  ChangeStyles(ParseRange(address), [](CellStyle& s, int, int) { s.bold = true; });
}

void Worksheet::SetHorizontalAlignment(std::string_view address, HorizontalAlignment alignment) {
  ChangeStyles(ParseRange(address), [&](CellStyle& s, int, int) { s.alignment = alignment; });
}

void Worksheet::SetNumberFormat(std::string_view address, const std::string& format) {
  ChangeStyles(ParseRange(address), [&](CellStyle& s, int, int) { s.numberFormat = format; });
}

void Worksheet::SetBorder(std::string_view address, BorderEdge edge, BorderWeight weight) {
  const RangeAddress r = ParseRange(address);
  ChangeStyles(r, [&](CellStyle& s, int row, int column) {
    switch (edge) {
      case BorderEdge::Top:
        if (row == r.firstRow) s.top = weight;
        break;
      case BorderEdge::Bottom:
        if (row == r.lastRow) s.bottom = weight;
        break;
      case BorderEdge::Left:
        if (column == r.firstColumn) s.left = weight;
        break;
      case BorderEdge::Right:
        if (column == r.lastColumn) s.right = weight;
        break;
      case BorderEdge::InsideVertical:
        if (column > r.firstColumn) s.left = weight;
        if (column < r.lastColumn) s.right = weight;
        break;
      case BorderEdge::InsideHorizontal:
        if (row > r.firstRow) s.top = weight;
        if (row < r.lastRow) s.bottom = weight;
        break;
    }
  });
}

void Worksheet::Merge(std::string_view address) {
  const RangeAddress r = ParseRange(address);
  for (const RangeAddress& m : merged_) {
    const bool apart = r.lastRow < m.firstRow || m.lastRow < r.firstRow || r.lastColumn < m.firstColumn ||
                       m.lastColumn < r.firstColumn;
    if (!apart) throw RuntimeError(kApplicationDefinedError, "The range " + std::string(address) + " overlaps a merged range.");
  }
  merged_.push_back(r);
}

std::optional<double> Worksheet::ColumnWidth(int column) const {
  const auto found = widths_.find(column);
  if (found == widths_.end()) return std::nullopt;
  return found->second;
}

void Worksheet::SetColumnWidth(int firstColumn, int lastColumn, double width) {
  if (firstColumn < 1 || lastColumn > kMaxColumns || firstColumn > lastColumn || !(width >= 0 && width <= 255))
    throw RuntimeError(kApplicationDefinedError, "Unable to set the ColumnWidth property.");
  for (int column = firstColumn; column <= lastColumn; ++column) widths_[column] = width;
}

void Worksheet::AutoFitColumns(std::string_view address) {
  const RangeAddress r = ParseRange(address);
  for (int column = r.firstColumn; column <= r.lastColumn; ++column) {
    size_t longest = 0;
    for (auto it = cells_.lower_bound({r.firstRow, 0}); it != cells_.end() && it->first.first <= r.lastRow; ++it) {
      if (it->first.second != column) continue;
      const int row = it->first.first;
      const bool merged = std::any_of(merged_.begin(), merged_.end(), [&](const RangeAddress& m) {
        return m.Contains(row, column) && m.Columns() > 1;
      });
      // A merged title spreads over its columns and sets none of their widths.
      if (merged) continue;
      const CellStyle& style = Style(row, column);
      // Bold letters are wider; a tenth more is what they take.
      const std::string shown = DisplayText(it->second, style.numberFormat);
      // Characters, not the bytes of their UTF-8 form.
      size_t length = static_cast<size_t>(
          std::count_if(shown.begin(), shown.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
      if (style.bold) length += length / 10 + 1;
      longest = std::max(longest, length);
    }
    // The spreadsheet leaves a little room on either side of the text.
    if (longest > 0) widths_[column] = std::min(255.0, static_cast<double>(longest) + 1.0);
  }
}

std::string DisplayText(const CellValue& value, const std::string& numberFormat) {
  if (const SharedText* text = std::get_if<SharedText>(&value)) return text->str();
  if (const Boolean* truth = std::get_if<Boolean>(&value)) return truth->value ? "TRUE" : "FALSE";
  if (const ErrorValue* error = std::get_if<ErrorValue>(&value)) return error->code;
  const double* number = std::get_if<double>(&value);
  if (number == nullptr) return {};
  if (numberFormat == "0.0000" || numberFormat == "0,0000") {
    std::string shown = CharsOf(*number, std::chars_format::fixed, 4);
    if (numberFormat[1] == ',') std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
  }
  return CharsOf(*number, std::chars_format::general, 15);
}

Workbook::Workbook(std::string name) : name_(std::move(name)) {
  worksheets_.push_back(std::make_unique<Worksheet>("Sheet1"));
}

Worksheet& Workbook::AddWorksheet() {
  for (int n = 1;; ++n) {
    const std::string candidate = "Sheet" + std::to_string(n);
    const bool taken = std::any_of(worksheets_.begin(), worksheets_.end(),
                                   [&](const auto& sheet) { return sheet->Name() == candidate; });
    if (!taken) return AddWorksheet(candidate);
  }
}

Worksheet& Workbook::AddWorksheet(std::string sheetName) {
  const bool taken = std::any_of(worksheets_.begin(), worksheets_.end(),
                                 [&](const auto& sheet) { return sheet->Name() == sheetName; });
  if (sheetName.empty() || sheetName.size() > 31 || taken)
    throw RuntimeError(kApplicationDefinedError, "The worksheet name \"" + sheetName + "\" is refused.");
  worksheets_.push_back(std::make_unique<Worksheet>(std::move(sheetName)));
  active_ = worksheets_.size() - 1;
  return *worksheets_.back();
}

Worksheet& Workbook::Worksheets(std::string_view name) {
  for (const auto& sheet : worksheets_)
    if (sheet->Name() == name) return *sheet;
  throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
}

}  // namespace rovindel::sheet
