// The Rovindel executable.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "controls/main_window_controls.h"
#include "desktop/desktop_windows.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Rovindel " << ROVINDEL_VERSION << ": gear, spline, sprocket and pulley design\n"
      << "usage: rovindel [--help] [--version] [--show main]\n";
}

// Opens the main window with its design-time controls, for a look at the
// front-end; the program ends when the window closes.
int ShowMainWindow(int argc, char** argv) {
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

}  // namespace

int main(int argc, char** argv) {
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
