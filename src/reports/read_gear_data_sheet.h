// Reading a spur or helical data sheet back into the spur page: the pitch
// system, the standard, the section titles, the hands and the values found
// by their terms in the sheet's first 70 rows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/sheet/workbook.h"

namespace rovindel {

class Program;

inline constexpr int kSheetWindowRows = 70;
inline constexpr const char* kNotDeterminedHeading = "The following items could not be determined:\r";

// The cells A1:D70 of a sheet, [row][column] from 1.
using SheetWindow = std::array<std::array<sheet::CellValue, 5>, kSheetWindowRows + 1>;
SheetWindow ReadSheetWindow(const sheet::Worksheet& sheet);

// Asks for the .xlsx file of a data sheet and gives its first worksheet's
// window. A file that cannot be read is named with the reason and gives none.
std::optional<SheetWindow> AskForSheetWindow(Program& program);

// The end of reading a sheet: the list of the items that could not be
// determined, or else the question whether to build the part, whose Yes runs
// `create`.
void EndSheetRead(Program& program, const std::string& missing, const std::function<void()>& create);

// Sets the page and the design from the sheet. Ends with the list of items
// that could not be determined, or with the question whether to build the
// part, whose Yes runs `create`.
void ReadGearDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create);

// The menu command "Read a Data Sheet (Excel format)" on the spur page: asks
// for the .xlsx file and reads its first worksheet. A file that cannot be
// read is named with the reason and changes nothing.
void ReadGearDataSheetFile(Program& program, const std::function<void()>& create);

}  // namespace rovindel
