// The data sheet as a table of rows (symbol, value, unit, term) with the
// row count its kind reserves and its two section titles, and the range
// texts the workbook step formats. The rows are built from the design
// record and the page's values alone, so a test reads them without a file.
#pragma once

#include <string>
#include <vector>

#include "platform/sheet/workbook.h"

namespace rovindel {

struct SheetRow {
  std::string symbol;
  sheet::CellValue value;
  std::string unit;
  std::string term;
  bool operator==(const SheetRow&) const = default;
};

// The pressure-angle symbol ø (UTF-8), written as text.
inline constexpr const char* kAngleSymbol = "\xC3\xB8";
// The heading row's symbol: the row names the tooth standard the set is
// cut to, under the term of its pitch kind.
inline constexpr const char* kToothStandardSymbol = "Std";

struct DataSheetTable {
  int rowCount = 0;  // the table rows the sheet kind reserves
  std::vector<SheetRow> rows;
  // Table rows (from 1) of the two section titles; 0 until written.
  int firstTitleRow = 0;
  int secondTitleRow = 0;

  // Adds a row; a title row is kept as the next section title.
  void Add(SheetRow row);
  void AddTitle(const std::string& title);

  // "a2:d70": the data rows; "a1:d70": with the header row.
  std::string DataRange() const;
  std::string TableRange() const;
  // "a11:d11": the sheet row of a section title (1 or 2).
  std::string TitleRange(int section) const;
  // The row whose term is `term`, searched from table row `from` (1-based);
  // nullptr when there is none.
  const SheetRow* Find(const std::string& term, int from = 1) const;
};

// The quality number of a class text: the number its last two characters
// form ("AGMA 8" 8, "AGMA 15" 15), 0 when they form none ("None").
int QualityNumber(const std::string& classText);

}  // namespace rovindel
