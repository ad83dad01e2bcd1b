// The CAD host application: its revision number and build date code, its
// user preference toggles, the add-ins it loads with their menus and
// callbacks, and its documents. Configured at construction; by default a
// current host that the add-in accepts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/default_names.h"
#include "platform/cad/document.h"

namespace rovindel::cad {

class Application;

// What the host knows of an add-in: it connects and disconnects it, and
// calls the members the add-in registered for its menu items by name.
class Addin {
 public:
  virtual ~Addin() = default;
  virtual bool ConnectToSW(Application* application, int32_t cookie) = 0;
  virtual bool DisconnectFromSW() = 0;
  // Fails with error 438 for a member the add-in does not have.
  virtual void CallByName(const std::string& member) = 0;
};

struct ApplicationConfig {
  std::string revisionNumber = "18.0.0";
  int32_t dateCode = 2009250;  // year x 1000 + day of the year
  Language language = Language::English;
  // The automation class names under which the host can be obtained: the
  // plain one and the one of its version.
  std::vector<std::string> classNames = {"SldWorks.Application", "SldWorks.Application.18"};
  // The host's data folder, which holds its "templates" folder; empty: none.
  std::filesystem::path dataFolder{};
  // Where the session keeps the documents a command saves for the designer
  // without asking where; empty: none.
  std::filesystem::path documentFolder{};
};

// Document kinds of the menu calls: 0 no document open, 1 part, 2 assembly, 3 drawing.
struct MenuEntry {
  int32_t documentKind = 0;
  std::string text;     // a top menu's name, or "item@menu"
  bool isItem = false;  // a menu item rather than a top menu
  int32_t position = 0;
  int32_t cookie = 0;
  std::string callback;
  int16_t option = 0;
  std::string hint;
  std::string bitmap;
};

class Application {
 public:
  explicit Application(ApplicationConfig config = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Identity.
  const std::string& RevisionNumber() const { return config_.revisionNumber; }
  void SetRevisionNumber(std::string revision) { config_.revisionNumber = std::move(revision); }
  int32_t DateCode() const { return config_.dateCode; }
  void SetDateCode(int32_t dateCode) { config_.dateCode = dateCode; }
  Language HostLanguage() const { return config_.language; }
  void SetHostLanguage(Language language) { config_.language = language; }
  // The number before the first point of the revision; 0 when there is none.
  int MajorVersion() const;
  bool AnswersToClass(const std::string& className) const;
  // The data folder; fails (error 5) when the host has none. `create` is
  // the host's wish to make the folder, which ours never needs.
  std::string GetDataFolder(bool create) const;
  void SetDataFolder(std::filesystem::path folder) { config_.dataFolder = std::move(folder); }
  const std::filesystem::path& DocumentFolder() const { return config_.documentFolder; }
  void SetDocumentFolder(std::filesystem::path folder) { config_.documentFolder = std::move(folder); }

  bool Visible = false;
  bool UserControl = false;
  // A message the host shows the designer in its own window.
  void SendMsgToUser(const std::string& message) { userMessages_.push_back(message); }
  const std::vector<std::string>& UserMessages() const { return userMessages_; }
  bool GetUserPreferenceToggle(int toggle) const;
  void SetUserPreferenceToggle(int toggle, bool on);

  // Add-ins. Loading gives the add-in a cookie and connects it; a connect
  // that fails (returns False or throws) counts as not loaded, and what it
  // added so far stays, as the host left it.
  bool LoadAddin(Addin& addin);
  bool UnloadAddin(Addin& addin);
  bool SetAddinCallbackInfo(int64_t moduleHandle, Addin* addin, int32_t& cookie);

  // Menus per document kind. A menu item "item@menu" whose menu is missing
  // brings the menu with it. RemoveMenu takes away the items of `menu` that
  // call `callback` (or the item of that text) and the menu once it is empty.
  int32_t AddMenu(int32_t documentKind, const std::string& menu, int16_t position);
  int32_t AddMenuItem3(int32_t documentKind, int32_t& cookie, const std::string& item, int32_t position,
                       const std::string& callback, int16_t option, const std::string& hint, const std::string& bitmap);
  bool RemoveMenu(int32_t documentKind, const std::string& menu, const std::string& callback);
  bool RemoveToolbar2(int32_t& cookie, int32_t& toolbarId);
  const std::vector<MenuEntry>& Menus() const { return menus_; }
  // The designer chooses a menu item: its add-in's callback runs. Fails with
  // error 5 when no such item is offered for the document kind.
  void RunMenuItem(int32_t documentKind, const std::string& item);

  // Documents. A new part comes from the layer's default template or from a
  // template file (a document file); the new or opened document is active.
  Document* NewPart();
  // Each new part made from `make` in place of the layer's default template,
  // as by a host whose part template is the designer's own; an empty
  // function gives the default back. No part when `make` gives none.
  void SetPartTemplate(std::function<std::unique_ptr<Document>()> make) { partTemplate_ = std::move(make); }
  // A new assembly with its own planes and no components.
  Document* NewAssembly();
  // An empty drawing: one sheet, no views, for notes.
  Document* NewDrawing();
  Document* NewDocument(const std::string& templateName, int32_t paperSize, double width, double height);
  Document* OpenDoc(const std::filesystem::path& path);
  Document* ActiveDoc() const { return active_; }
  // Makes an open document of the session the active one (error 5 for any
  // other), as choosing its window in the host does.
  void ActivateDoc(Document* document);
  // Closes the document without saving; the newest one left becomes active.
  void CloseDoc(Document* document);
  const std::vector<std::unique_ptr<Document>>& Documents() const { return documents_; }

 private:
  Document* Adopt(std::unique_ptr<Document> document);

  ApplicationConfig config_;
  std::function<std::unique_ptr<Document>()> partTemplate_;
  std::map<int, bool> toggles_;
  std::map<int32_t, Addin*> addins_;  // by cookie
  int32_t nextCookie_ = 1;
  std::vector<MenuEntry> menus_;
  std::vector<std::unique_ptr<Document>> documents_;
  Document* active_ = nullptr;
  std::vector<std::string> userMessages_;
};

}  // namespace rovindel::cad
