// Whether an .xlsx file the spreadsheet library wrote is whole: the library
// reports success even when its own temporaries could not be written, and
// then packs empty or cut parts.
#pragma once

#include <filesystem>
#include <string>

namespace rovindel::sheet {

// What is wrong with the workbook of `worksheets` sheets at `file`: a part
// missing, unreadable or not well-formed XML; "" when it is whole.
std::string XlsxFault(const std::filesystem::path& file, int worksheets);

}  // namespace rovindel::sheet
