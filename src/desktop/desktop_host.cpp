#include "desktop/desktop_host.h"

#include <QCoreApplication>

#include <exception>
#include <filesystem>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "persistence/write_custom_info.h"
#include "session/written_files.h"
#include "ui/main/main_window_handlers.h"

namespace rovindel::desktop {

DesktopHost::DesktopHost(SettingsStore& settings)
    : spreadsheet_([this] { return WorkbookFolder(program_); }),
      windows_(std::make_unique<DesktopWindows>()),
      capture_(*windows_),
      program_(ProgramServices{.settings = settings,
                               .cad = &cad_,
                               .messageBoxes = &messageBoxes_,
                               .dialogs = &dialogs_,
                               .clipboard = &clipboard_,
                               .windows = windows_.get(),
                               .spreadsheet = &spreadsheet_,
                               .programFolder = QCoreApplication::applicationDirPath().toStdString(),
                               .documentsFolder = DocumentsFolder(),
                               .shellOpen = OpenAddress,
                               .capture = &capture_,
                               .printing = &printing_,
                               .download = &download_}),
      addin_(program_, [this] { LoadMainWindow(); }) {
  // The main window is modeless, so its Qt window must exist before the
  // form shows itself; the modal forms get theirs when they run.
  windows_->ViewOf(program_.main);
  window_ = std::make_unique<HostWindow>(cad_, dialogs_, messageBoxes_);
  window_->CanClose = [this] { return Shutdown(); };
  // A connect that fails leaves the host without the add-in's menu, as a
  // CAD host would run on without it.
  cad_.LoadAddin(addin_);
  window_->Sync();
}

DesktopHost::~DesktopHost() {
  cad_.UnloadAddin(addin_);
  window_.reset();
  // The views follow the forms the program owns, so they go first; nothing
  // reaches the window system while the program is taken apart.
  windows_.reset();
}

void DesktopHost::Show() { window_->Show(); }

void DesktopHost::LoadMainWindow() { LoadMainWindowWithCommands(program_); }

// Closing the host closes the add-in's window with it, which may refuse.
// An error that ends the window's unload step is shown and keeps the host.
bool DesktopHost::Shutdown() {
  try {
    if (program_.main.IsLoaded()) program_.main.Unload();
  } catch (const std::exception& error) {
    messageBoxes_.MsgBox(error.what(), forms::msgbox::Critical);
  }
  return !program_.main.IsLoaded();
}

}  // namespace rovindel::desktop
