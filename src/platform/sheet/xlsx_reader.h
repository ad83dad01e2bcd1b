// Reads the cells of an .xlsx file, by this program or any other: every
// worksheet with its values (shared and inline texts, rich-text runs joined,
// numbers, dates as their serial numbers, truth and error values, and the
// last computed value of a formula). Styles are not read.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/sheet/workbook.h"

namespace rovindel::sheet {

// Error 321 for a file that is not a whole, sound workbook, naming the
// fault; error 53 when there is no such file, 75 when it cannot be read.
inline constexpr int kDamagedWorkbook = 321;

// The workbook is named after the file's stem.
Workbook ReadXlsx(const std::filesystem::path& path);
// The same over the file's bytes, for a workbook held in memory.
Workbook ReadXlsxBytes(std::string_view bytes, std::string name);

}  // namespace rovindel::sheet
