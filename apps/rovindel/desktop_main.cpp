// The desktop program: the CAD host's window with the add-in, the main
// window alone, and the batch build with what needs the window toolkit's
// painter. `rovindel` starts it with its own arguments.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <clocale>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "addin/settings_sections.h"
#include "batch/batch_build.h"
#include "controls/main_window_controls.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_windows.h"
#include "desktop/display_check.h"
#include "desktop/solid_picture.h"
#include "platform/cad/solid.h"
#include "platform/settings/settings_store.h"
#include "usage.h"

namespace {

// The toolkit takes the C library's locale from the designer's regional
// settings; numbers are read and written with a point everywhere in this
// program, so the numeric part goes back to "C".
void KeepPointNumbers() { std::setlocale(LC_NUMERIC, "C"); }

// Opens the main window with its design-time controls, for a look at the
// front-end; the program ends when the window closes.
int ShowMainWindow(int argc, char** argv) {
  if (const auto missing = rovindel::desktop::MissingDisplay()) {
    std::cerr << "rovindel: " << *missing << "\n";
    return 2;
  }
  QApplication app(argc, argv);
  KeepPointNumbers();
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
  KeepPointNumbers();
  rovindel::FileSettingsStore settings(rovindel::DefaultSettingsPath(), &std::cerr, rovindel::RealFileSystem(),
                                        rovindel::ProgramSettingsSections());
  rovindel::desktop::DesktopHost host(settings);
  host.Show();
  return app.exec();
}

// An isometric shaded picture of the solid, written whole or not at all.
void SavePicture(const rovindel::cad::Document& part, const std::filesystem::path& path,
                 const rovindel::FileSystemCalls& calls) {
  namespace cad = rovindel::cad;
  constexpr int kSize = 800;
  const cad::SolidMesh mesh = cad::MeshSolid(part, cad::MeshDeflection(part));
  const QImage image = rovindel::desktop::PaintSolid(mesh, rovindel::desktop::kIsometric, kSize, kSize);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot make the picture " + path.string());
  rovindel::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), calls);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "gui") return RunDesktop(argc, argv);
  if (args[0] == "build") {
    rovindel::BatchServices services;
    services.settings = rovindel::DefaultSettingsPath();
    services.savePicture = SavePicture;
    return rovindel::app::RunBuildCommand(std::vector<std::string>(args.begin() + 1, args.end()), services);
  }
  if (args[0] == "--show") {
    if (args.size() > 1 && args[1] == "main") return ShowMainWindow(argc, argv);
    std::cerr << "rovindel: --show takes the window to open: main\n";
    rovindel::app::PrintUsage(std::cerr);
    return 2;
  }
  return rovindel::app::RunSmallCommand(args);
}
