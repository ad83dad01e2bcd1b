// The spreadsheet session's data: workbooks holding named worksheets, and
// worksheets holding cells (empty, a number, a text, a truth value or an
// error value), their styles, merged ranges and column widths.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rovindel::sheet {

// A truth value and an error value ("#DIV/0!") as another program's sheet
// may hold them; they are kinds of their own so that a text never turns
// into one by accident.
struct Boolean {
  bool value = false;
  bool operator==(const Boolean&) const = default;
};
struct ErrorValue {
  std::string code;
  bool operator==(const ErrorValue&) const = default;
};

// A cell's text. Copies share one string, so a text that a workbook's
// shared-string table names from many cells is held once, however long.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}

  const std::string& str() const;
  operator const std::string&() const { return str(); }
  bool empty() const { return str().empty(); }
  bool operator==(const SharedText& other) const { return str() == other.str(); }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << '"' << text.str() << '"'; }

 private:
  std::shared_ptr<const std::string> text_;
};

using CellValue = std::variant<std::monostate, double, SharedText, Boolean, ErrorValue>;

// A rectangle of cells, rows and columns counted from 1.
struct RangeAddress {
  int firstRow = 1;
  int firstColumn = 1;
  int lastRow = 1;
  int lastColumn = 1;
  int Rows() const { return lastRow - firstRow + 1; }
  int Columns() const { return lastColumn - firstColumn + 1; }
  bool Contains(int row, int column) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
  bool operator==(const RangeAddress&) const = default;
};

// "A1:B200", one cell "C3", or the older "a1..b200"; letters in either
// case. Anything else, or a cell past the sheet's last row or column, is
// error 1004.
RangeAddress ParseRange(std::string_view address);

// The sheet's limits, as the saved file format allows.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

enum class HorizontalAlignment { General, Left, Center, Right };
enum class BorderWeight { None, Thin, Medium, Thick };

// The edges of a range a border is set on: its four outer edges and the
// lines between its cells.
enum class BorderEdge { Top, Bottom, Left, Right, InsideVertical, InsideHorizontal };

struct CellStyle {
  bool bold = false;
  HorizontalAlignment alignment = HorizontalAlignment::General;
  BorderWeight top = BorderWeight::None;
  BorderWeight bottom = BorderWeight::None;
  BorderWeight left = BorderWeight::None;
  BorderWeight right = BorderWeight::None;
  std::string numberFormat;  // empty: the general format
  bool operator==(const CellStyle&) const = default;
  auto operator<=>(const CellStyle&) const = default;
};

class Worksheet {
 public:
  explicit Worksheet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const CellValue& Cell(int row, int column) const;
  // An empty text empties the cell, as the spreadsheet does.
  void SetCell(int row, int column, CellValue value);

  // The table's rows fill the range's rows from the top; a table larger
  // than the range leaves its excess out, one smaller than the range is
  // refused before any cell changes.
  void SetRangeValues(std::string_view address, const std::vector<std::vector<CellValue>>& table);

  // The cells that hold a value, by (row, column).
  const std::map<std::pair<int, int>, CellValue>& Cells() const { return cells_; }

  // The formula of a cell read from a file, as the file writes it (without
  // its "="); none for a cell that holds a value typed in. A formula's value
  // is the one the file last kept for it, if any.
  const std::string* Formula(int row, int column) const;
  void SetFormula(int row, int column, std::string formula);

  const CellStyle& Style(int row, int column) const;
  const std::map<std::pair<int, int>, CellStyle>& Styles() const { return styles_; }
  void SetBold(std::string_view address);
  void SetHorizontalAlignment(std::string_view address, HorizontalAlignment alignment);
  void SetNumberFormat(std::string_view address, const std::string& format);
  // A border on one edge of the range: an outer edge styles only the cells
  // along it, an inside edge every line between two cells of the range.
  void SetBorder(std::string_view address, BorderEdge edge, BorderWeight weight);

  // A merged range shows its top left cell across the whole range; one that
  // overlaps a range merged before is error 1004.
  void Merge(std::string_view address);
  const std::vector<RangeAddress>& MergedRanges() const { return merged_; }

  std::optional<double> ColumnWidth(int column) const;
  const std::map<int, double>& ColumnWidths() const { return widths_; }
  // Width in characters of the default font, as the spreadsheet counts it.
  void SetColumnWidth(int firstColumn, int lastColumn, double width);
  // Each column of the range as wide as the longest text its cells in the
  // range show, numbers in their number format; a column with nothing to
  // show keeps its width.
  void AutoFitColumns(std::string_view address);

 private:
  template <typename Change>
  void ChangeStyles(const RangeAddress& range, Change change);

  std::string name_;
  std::map<std::pair<int, int>, CellValue> cells_;
  std::map<std::pair<int, int>, std::string> formulas_;
  std::map<std::pair<int, int>, CellStyle> styles_;
  std::vector<RangeAddress> merged_;
  std::map<int, double> widths_;
};

// The text a cell shows: a number in its format ("0.0000" or "0,0000" give
// four decimals behind a point or a comma; the general format up to 15
// significant digits), a text as it is, a truth value as TRUE or FALSE.
std::string DisplayText(const CellValue& value, const std::string& numberFormat);

class Workbook {
 public:
  // A new workbook holds one empty worksheet, "Sheet1".
  explicit Workbook(std::string name);

  const std::string& Name() const { return name_; }
  // Error 9 when the workbook has no worksheet of that name.
  Worksheet& Worksheets(std::string_view name);
  const std::vector<std::unique_ptr<Worksheet>>& AllWorksheets() const { return worksheets_; }

  // A new worksheet after the others, named "SheetN" with the first N no
  // sheet of the workbook has; it becomes the active sheet.
  Worksheet& AddWorksheet();
  Worksheet& ActiveSheet() { return *worksheets_[active_]; }

  // An empty workbook, for a reader that names its own sheets.
  struct Empty {};
  Workbook(std::string name, Empty) : name_(std::move(name)) {}
  // A sheet of the given name; error 1004 when the name is empty, longer
  // than 31 characters or taken.
  Worksheet& AddWorksheet(std::string sheetName);

 private:
  std::string name_;
  std::vector<std::unique_ptr<Worksheet>> worksheets_;
  size_t active_ = 0;
};

}  // namespace rovindel::sheet
