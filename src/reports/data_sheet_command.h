// The data-sheet command: the design of the spur/helical or bevel page as a
// framed four-column worksheet (symbol, value, unit, term), in a new
// workbook or added to the workbook of the last data sheet of this run.
#pragma once

#include <optional>
#include <string>

#include "platform/sheet/workbook.h"
#include "reports/data_sheet_table.h"

namespace rovindel {

class Program;

// What Application::LastWorkbookOf knows the data sheets' workbook by.
inline constexpr const char* kDataSheetPurpose = "data sheet";
inline constexpr const char* kNewWorkbookQuestion =
    "Would you like to create a new Excel Workbook?\rOr select No to add a sheet to the existing workbork.";

// The rows of the sheet of the kind the design builds, shown on its page;
// the spur and spline pin measurements are computed again first unless the
// options keep them. Nothing for a kind without a data sheet, or on the
// mounting page.
std::optional<DataSheetTable> BuildDataSheet(Program& program);

// The table on a worksheet with its header, frame, bold merged titles,
// number format and fitted columns.
void WriteDataSheet(const DataSheetTable& table, sheet::Worksheet& sheet);

// The menu command "Create a Data Sheet (Excel format)". With `askToJoin`
// false a new workbook is made without the question.
void CreateExcelDataSheet(Program& program, bool askToJoin = true);

}  // namespace rovindel
