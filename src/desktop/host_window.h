// The CAD host's own window: the File menu that opens and saves documents,
// the menus the add-ins registered with the CAD application (choosing an
// item runs its callback), one document window per document of the session,
// and a status line. The window follows the session: whenever the event
// loop runs dry it shows the documents that have no window yet, brings the
// others up to date and mirrors the menus of the active document's kind.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cad/application.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/message_boxes.h"

class QMainWindow;

namespace rovindel::desktop {

class DocumentView;

class HostWindow {
 public:
  // The session and the services must outlive the window.
  HostWindow(cad::Application& cad, forms::CommonDialogs& dialogs, forms::MessageBoxes& messages);
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow();

  QMainWindow& Window() const;
  void Show();

  // Brings the menus and the document windows up to date with the session.
  void Sync();

  // The open document windows, oldest first, and the active one.
  std::vector<DocumentView*> Documents() const;
  DocumentView* ActiveDocument() const;

  // The File menu's work. Failures are shown to the designer and answer
  // false; a save is written whole or not at all.
  bool OpenDocument(const std::filesystem::path& path);
  bool SaveDocument(DocumentView& view, const std::filesystem::path& path);

  // Asked when the designer closes the window; false keeps it open.
  std::function<bool()> CanClose;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rovindel::desktop
