// The about box, the tip window and the splash window: the product, its
// version and a tip at a time, without engineering content.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/program_version.h"

namespace rovindel {

class Program;

// "Build: 2.5.17" for the about box; "Version 2.5.17" for the splash window.
std::string AboutVersionLine(const ProgramVersion& v);
std::string SplashVersionLine(const ProgramVersion& v);

// The tips file of the program folder.
inline constexpr const char* kTipsFile = "TIPOFDAY.TXT";
// Where the per-user setting "Show Tips at Startup" lives.
inline constexpr const char* kTipSettingsKey = "Software\\Rovindel\\rovindel\\Options";

// The main window's Help commands: the about box (the main window leaves the
// top-most layer while it shows and returns to it afterwards when it is kept
// on top) and the tip of the day.
void About_Click(Program& program);
void TipoftheDay_Click(Program& program);

// The tip window's public procedures.
bool LoadTips(Program& program, const std::filesystem::path& sFile);
void DisplayCurrentTip(Program& program);
void cmdNextTip_Click(Program& program);

// Gives the splash window its load step; the main window's load step unloads it.
void AttachSplashWindow(Program& program);

}  // namespace rovindel
