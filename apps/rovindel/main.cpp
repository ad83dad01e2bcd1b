// The Rovindel command: the batch commands run here without the window
// toolkit; the desktop, and whatever needs its painter, runs in the desktop
// program beside this one, which takes the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/settings/settings_store.h"
#include "usage.h"

namespace {

bool DisplayPresent() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

bool NeedsDesktop(const std::vector<std::string>& args) {
  if (args.empty()) return DisplayPresent();
  if (args[0] == "gui" || args[0] == "--show") return true;
  return args[0] == "build" && std::find(args.begin(), args.end(), "--png") != args.end();
}

// Replaces this process by the desktop program, so its exit status and its
// messages are the command's own.
int RunDesktopProgram(char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path desktop = (ec ? std::filesystem::path(argv[0]) : self).parent_path() / "rovindel-desktop";
  execv(desktop.c_str(), argv);
  std::cerr << "rovindel: the desktop program " << desktop.string()
            << " cannot be started: " << std::generic_category().message(errno) << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (NeedsDesktop(args)) return RunDesktopProgram(argv);
  if (!args.empty() && (args[0] == "build" || args[0] == "sheet" || args[0] == "read-sheet")) {
    rovindel::BatchServices services;
    services.settings = rovindel::DefaultSettingsPath();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    return args[0] == "build" ? rovindel::app::RunBuildCommand(rest, services)
                              : rovindel::app::RunSheetCommand(args[0], rest, services);
  }
  return rovindel::app::RunSmallCommand(args);
}
