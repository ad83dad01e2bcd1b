// Reads the cells of an .xlsx file, by this program or any other: its
// worksheets with their values (shared and inline texts, rich-text runs
// joined, numbers, dates as their serial numbers, truth and error values,
// and the last computed value of a formula). Styles are not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/sheet/workbook.h"

namespace rovindel::sheet {

// Error 321 for a file that is not a whole, sound workbook, or one past a
// limit below, naming the fault; error 53 when there is no such file, 75
// when it cannot be read.
inline constexpr int kDamagedWorkbook = 321;

// What the reader takes, far above a data sheet's few hundred cells and far
// below what would cost the machine: a file past a limit is refused, naming
// it, and a part past its size is refused before it is unpacked.
inline constexpr std::uintmax_t kLargestWorkbookFile = 8u << 20;  // bytes of the file
inline constexpr std::size_t kLargestPart = 2u << 20;            // bytes of a part unpacked
inline constexpr int kMostWorksheets = 32;                        // worksheets read
inline constexpr int kMostRows = 65536;                           // rows read, every worksheet together
inline constexpr int kMostCells = 65536;                          // cells read, every worksheet together
inline constexpr std::size_t kLongestText = 32767;               // characters of a cell's text, as the spreadsheet holds

// Every worksheet, or only the first, which is the one a data sheet is.
enum class WorksheetsRead { All, First };

// The workbook is named after the file's stem. Each part is read once: a
// part the workbook lists twice is refused.
Workbook ReadXlsx(const std::filesystem::path& path, WorksheetsRead which = WorksheetsRead::All);
// The same over the file's bytes, for a workbook held in memory.
Workbook ReadXlsxBytes(std::string_view bytes, std::string name, WorksheetsRead which = WorksheetsRead::All);

}  // namespace rovindel::sheet
