// The Rovindel executable.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "batch_build.h"
#include "controls/main_window_controls.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_windows.h"
#include "desktop/display_check.h"
#include "platform/settings/settings_store.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Rovindel " << ROVINDEL_VERSION << ": gear, spline, sprocket and pulley design\n"
      << "usage: rovindel [--help] [--version] [--show main] [gui]\n"
      << "       rovindel build DESIGN.rvd [--out DIR] [--stl] [--png]\n";
}

// Opens the main window with its design-time controls, for a look at the
// front-end; the program ends when the window closes.
int ShowMainWindow(int argc, char** argv) {
  if (const auto missing = rovindel::desktop::MissingDisplay()) {
    std::cerr << "rovindel: " << *missing << "\n";
    return 2;
  }
  QApplication app(argc, argv);
  rovindel::MainWindowControls form;
  rovindel::desktop::DesktopWindows windows;
  form.AttachWindowSystem(windows);
  windows.ViewOf(form);
  const int subscription = form.Subscribe([](rovindel::forms::Form& shown, rovindel::forms::Property what) {
    if (what == rovindel::forms::Property::Loaded && !shown.IsLoaded()) QCoreApplication::quit();
  });
  form.Show();
  const int status = app.exec();
  form.Unsubscribe(subscription);
  return status;
}

// The desktop program: the CAD host's window with the add-in loaded; the
// program ends when the host window closes.
int RunDesktop(int argc, char** argv) {
  if (const auto missing = rovindel::desktop::MissingDisplay()) {
    std::cerr << "rovindel: " << *missing << "\n";
    return 2;
  }
  QApplication app(argc, argv);
  rovindel::FileSettingsStore settings(rovindel::DefaultSettingsPath(), &std::cerr);
  rovindel::desktop::DesktopHost host(settings);
  host.Show();
  return app.exec();
}

bool DisplayPresent() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc > 1 && std::strcmp(argv[1], "gui") == 0) || (argc == 1 && DisplayPresent())) return RunDesktop(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "build") == 0)
    return rovindel::RunBuild(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "Rovindel " << ROVINDEL_VERSION << "\n";
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--show") == 0) {
    if (argc > 2 && std::strcmp(argv[2], "main") == 0) return ShowMainWindow(argc, argv);
    std::cerr << "rovindel: --show takes the window to open: main\n";
    PrintUsage(std::cerr);
    return 2;
  }
  if (argc > 1 && std::strcmp(argv[1], "--help") != 0) {
    std::cerr << "rovindel: unknown argument '" << argv[1] << "'\n";
    PrintUsage(std::cerr);
    return 2;
  }
  PrintUsage(std::cout);
  return 0;
}
