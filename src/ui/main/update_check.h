// The check for a newer release: the version file is downloaded on a worker
// thread while the window's events go on, its product name and revision
// compared with this program's, and the notice window frmUpdateAvailable
// offers the download page.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The settings of the check, values of the program's key, and their
// defaults. The addresses are the project's own; a site of the maker's
// replaces them through the settings.
inline constexpr const char* kVersionAddressSetting = "Version File Address";
inline constexpr const char* kDownloadPageSetting = "Download Page Address";
inline constexpr const char* kVersionTimeoutSetting = "Version Check Timeout";
inline constexpr const char* kDefaultVersionAddress = "https://www.tessivane.example/rovindel/version.txt";
inline constexpr const char* kDefaultDownloadPage = "https://www.tessivane.example/rovindel/download.html";
inline constexpr std::chrono::seconds kDefaultVersionTimeout{5};

// This program's own revision, the third part of its version.
int16_t ProgramRevision();

// The fields of the version file the check uses.
struct VersionFile {
  std::string name;      // field 1, the product
  int16_t revision = 0;  // field 2, the latest revision
  std::string secondName;
  int16_t secondNumber = 0;
};

// Reads the first ten fields, separated by commas or line breaks, a text
// field perhaps in double quotes, blanks before a field skipped. Throws
// RuntimeError for fewer than ten fields, or a field 2 or 7 that is not an
// integer from -32768 to 32767.
VersionFile ReadVersionFile(const std::string& text);

// Downloads the version file and compares it. A newer revision sets the
// program's flag for the run and shows the notice modally; otherwise a
// manual check says the version is up to date. A failed check ends silently
// at start-up and with its reason when the designer asked for it. A check
// asked for while one runs is refused (with a message when asked by hand).
void CheckWebSite(Program& program, bool ManualCheck);

// Gives the notice window its load step and button handlers.
void AttachUpdateAvailableWindow(Program& program);

}  // namespace rovindel
