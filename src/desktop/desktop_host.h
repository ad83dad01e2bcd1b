// The desktop program as a whole: a CAD session with its host window, the
// toolkit's services as real dialogs, the program over them, and the add-in
// loaded into the session as a CAD host loads it at start-up. Choosing the
// add-in's menu item loads the main window with its commands bound.
#pragma once

#include <memory>

#include "addin/class1.h"
#include "desktop/desktop_capture.h"
#include "desktop/desktop_windows.h"
#include "desktop/host_window.h"
#include "desktop/qt_services.h"
#include "platform/cad/application.h"
#include "platform/sheet/application.h"
#include "platform/system/http_download.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"

namespace rovindel::desktop {

class DesktopHost {
 public:
  // Needs a running QApplication; `settings` must outlive the host.
  explicit DesktopHost(SettingsStore& settings);
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;
  ~DesktopHost();

  void Show();

  cad::Application& Cad() { return cad_; }
  Program& program() { return program_; }
  DesktopWindows& Windows() { return *windows_; }
  HostWindow& Window() { return *window_; }

 private:
  void LoadMainWindow();
  bool Shutdown();

  cad::Application cad_;
  QtMessageBoxes messageBoxes_;
  QtCommonDialogs dialogs_;
  QtClipboard clipboard_;
  sheet::XlsxApplication spreadsheet_;
  std::unique_ptr<DesktopWindows> windows_;
  DesktopCapture capture_;
  QtPrinting printing_;
  sys::CurlDownload download_;
  Program program_;
  Class1 addin_;
  std::unique_ptr<HostWindow> window_;
};

}  // namespace rovindel::desktop
