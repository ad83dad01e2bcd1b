// The files a command writes for the designer without asking where: they go
// to the workbook folder of the options, and each one written is named to
// the designer with its folder and handed to the desktop's program for it;
// where no program takes it, the message says so and where the file is.
#pragma once

#include <filesystem>

namespace rovindel {

class Program;

// The workbook folder the options hold, made when missing. Without one, or
// when it cannot be made, error 76 naming it.
std::filesystem::path WorkbookFolder(const Program& program);

// Opens a file the command wrote with the desktop's program for it, and
// names it in a message.
void ShowWrittenFile(Program& program, const std::filesystem::path& file);

// Makes the spreadsheet application visible and shows each workbook file it
// saved. A failure to save passes on, once the files saved before it are shown.
void ShowWorkbooks(Program& program);

}  // namespace rovindel
