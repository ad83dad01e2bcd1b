// The data sheet the window's data-sheet command would write for the design
// in force, read row by row as a designer reads it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "desk.h"
#include "reports/data_sheet_command.h"

namespace rovindel::testing {

// The values of the data sheet's rows of one term, top to bottom.
inline std::vector<sheet::CellValue> SheetValues(Desk& d, const std::string& term) {
  std::vector<sheet::CellValue> values;
  const std::optional<DataSheetTable> table = BuildDataSheet(d.p());
  if (!table) ADD_FAILURE() << "no sheet";
  else
    for (const SheetRow& row : table->rows)
      if (row.term == term) values.push_back(row.value);
  return values;
}

}  // namespace rovindel::testing
