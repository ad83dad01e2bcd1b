// The spreadsheet session's data: workbooks holding named worksheets, and
// worksheets holding cells that are empty, a number or a text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rovindel::sheet {

using CellValue = std::variant<std::monostate, double, std::string>;

// A rectangle of cells, rows and columns counted from 1.
struct RangeAddress {
  int firstRow = 1;
  int firstColumn = 1;
  int lastRow = 1;
  int lastColumn = 1;
  int Rows() const { return lastRow - firstRow + 1; }
  int Columns() const { return lastColumn - firstColumn + 1; }
  bool operator==(const RangeAddress&) const = default;
};

// "A1:B200", one cell "C3", or the older "a1..b200"; letters in either
// case. Anything else, or a cell past the sheet's last row or column, is
// error 1004.
RangeAddress ParseRange(std::string_view address);

// The sheet's limits, as the saved file format allows.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

class Worksheet {
 public:
  explicit Worksheet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const CellValue& Cell(int row, int column) const;
  void SetCell(int row, int column, CellValue value);

  // The table's rows fill the range's rows from the top; a table larger
  // than the range leaves its excess out, one smaller than the range is
  // refused before any cell changes.
  void SetRangeValues(std::string_view address, const std::vector<std::vector<CellValue>>& table);

  // The cells that hold a value, by (row, column).
  const std::map<std::pair<int, int>, CellValue>& Cells() const { return cells_; }

 private:
  std::string name_;
  std::map<std::pair<int, int>, CellValue> cells_;
};

class Workbook {
 public:
  // A new workbook holds one empty worksheet, "Sheet1".
  explicit Workbook(std::string name);

  const std::string& Name() const { return name_; }
  // Error 9 when the workbook has no worksheet of that name.
  Worksheet& Worksheets(std::string_view name);
  const std::vector<std::unique_ptr<Worksheet>>& AllWorksheets() const { return worksheets_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<Worksheet>> worksheets_;
};

}  // namespace rovindel::sheet
