/*
 * Keeps a CAD host's session in memory: settings, registered add-ins, menu entries and open
 * documents. A menu choice leads from the entry to its cookie and from the cookie to the add-in,
 * which is called by member name, so an add-in must be registered under that cookie before its
 * items can run. New and opened documents pass through one step that takes ownership and makes
 * them active. Add-ins are held by plain pointer, not owned, and must outlive their registration.
 */
#include "platform/cad/application.h"

#include <algorithm>
#include <cctype>

#include "platform/cad/document_json.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

Application::Application(ApplicationConfig config) : config_(std::move(config)) {}

Application::~Application() = default;

// "18.0.0" gives 18, while "18" without a point, ".5" and "18a.0" give 0.
int Application::MajorVersion() const {
  const std::string& r = config_.revisionNumber;
  const size_t point = r.find('.');
  if (point == 0 || point == std::string::npos) return 0;
  int v = 0;
  for (size_t i = 0; i < point; ++i) {
    if (r[i] < '0' || r[i] > '9') return 0;
    v = v * 10 + (r[i] - '0');
  }
  return v;
}

// Class names compare without regard to case, as automation class names do.
std::string Application::GetDataFolder(bool) const {
  if (config_.dataFolder.empty()) Fail(err::InvalidCall, "Invalid procedure call or argument");
  return config_.dataFolder.string();
}

bool Application::AnswersToClass(const std::string& className) const {
  auto lower = [](std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = lower(className);
  return std::any_of(config_.classNames.begin(), config_.classNames.end(),
                     [&](const std::string& name) { return lower(name) == wanted; });
}

// A toggle that was never set reads as off, and asking does not create an entry.
bool Application::GetUserPreferenceToggle(int toggle) const {
  const auto it = toggles_.find(toggle);
  return it != toggles_.end() && it->second;
}

void Application::SetUserPreferenceToggle(int toggle, bool on) { toggles_[toggle] = on; }

bool Application::LoadAddin(Addin& addin) {
  const int32_t cookie = nextCookie_++;
  // Registered before connecting, so the cookie already leads to the add-in while ConnectToSW
  // runs. A failed connect drops the registration, but its cookie number is not used again.
  addins_[cookie] = &addin;
  bool connected = false;
  if (IgnoreErrors([&] { connected = addin.ConnectToSW(this, cookie); }) && connected) return true;
  addins_.erase(cookie);
  return false;
}

bool Application::UnloadAddin(Addin& addin) {
  const auto it = std::find_if(addins_.begin(), addins_.end(), [&](const auto& a) { return a.second == &addin; });
  if (it == addins_.end()) return false;
  // Taken out before the disconnect call, so the add-in stays unregistered even when that call
  // fails; false can therefore mean either a failed disconnect or an add-in that was not found.
  // Its menu entries are not removed here.
  addins_.erase(it);
  bool disconnected = false;
  return IgnoreErrors([&] { disconnected = addin.DisconnectFromSW(); }) && disconnected;
}

// The cookie is only read: the add-in given here replaces whichever one was registered under it.
bool Application::SetAddinCallbackInfo(int64_t, Addin* addin, int32_t& cookie) {
  if (addin == nullptr) return false;
  addins_[cookie] = addin;
  return true;
}

namespace {

// The last "@" divides the name, so "Cut@Gear" belongs to "Gear"; a name without one gives an
// empty menu.
std::string MenuOfItem(const std::string& item) {
  const size_t at = item.rfind('@');
  return at == std::string::npos ? std::string() : item.substr(at + 1);
}

}  // namespace

// Asking again for a menu that exists returns its index and leaves its position as it was. The
// index is a place in menus_, so it shifts once RemoveMenu erases an earlier entry.
int32_t Application::AddMenu(int32_t documentKind, const std::string& menu, int16_t position) {
  for (size_t i = 0; i < menus_.size(); ++i)
    if (!menus_[i].isItem && menus_[i].documentKind == documentKind && menus_[i].text == menu)
      return static_cast<int32_t>(i);
  menus_.push_back({documentKind, menu, false, position, 0, {}, 0, {}, {}});
  return static_cast<int32_t>(menus_.size() - 1);
}

int32_t Application::AddMenuItem3(int32_t documentKind, int32_t& cookie, const std::string& item, int32_t position,
                                  const std::string& callback, int16_t option, const std::string& hint,
                                  const std::string& bitmap) {
  const std::string menu = MenuOfItem(item);
  if (menu.empty()) Fail(err::InvalidCall, "A menu item is named \"item@menu\": " + item);
  // Does nothing to a menu already there; otherwise the menu is added just ahead of its item, with
  // position -1.
  AddMenu(documentKind, menu, -1);
  menus_.push_back({documentKind, item, true, position, cookie, callback, option, hint, bitmap});
  return static_cast<int32_t>(menus_.size() - 1);
}

bool Application::RemoveMenu(int32_t documentKind, const std::string& menu, const std::string& callback) {
  const size_t before = menus_.size();
  auto matches = [&](const MenuEntry& e) {
    if (e.documentKind != documentKind || !e.isItem) return false;
    const bool named = e.text == menu || MenuOfItem(e.text) == menu;
    // An empty callback matches whatever the item calls.
    return named && (callback.empty() || e.callback == callback);
  };
  std::erase_if(menus_, matches);
  const bool itemsLeft = std::any_of(menus_.begin(), menus_.end(), [&](const MenuEntry& e) {
    return e.isItem && e.documentKind == documentKind && MenuOfItem(e.text) == menu;
  });
  // Items with another callback keep the menu in place. A menu that had no items to begin with is
  // removed too, and that counts as a change in the result.
  if (!itemsLeft)
    std::erase_if(menus_, [&](const MenuEntry& e) {
      return !e.isItem && e.documentKind == documentKind && e.text == menu;
    });
  return menus_.size() != before;
}

// Add-ins of this layer have no toolbars, so there is never one to remove.
bool Application::RemoveToolbar2(int32_t&, int32_t&) { return false; }

// The first entry with this text and document kind is the one run, and an error from its callback
// passes on to the caller. An item whose add-in is no longer registered fails as well.
void Application::RunMenuItem(int32_t documentKind, const std::string& item) {
  for (const MenuEntry& e : menus_) {
    if (!e.isItem || e.documentKind != documentKind || e.text != item) continue;
    const auto addin = addins_.find(e.cookie);
    if (addin == addins_.end()) Fail(err::InvalidCall, "No add-in answers the menu item " + item);
    addin->second->CallByName(e.callback);
    return;
  }
  Fail(err::InvalidCall, "No menu item " + item + " for document kind " + std::to_string(documentKind));
}

// The document lives on the heap, so the pointer handed out stays valid as documents_ grows, until
// CloseDoc destroys the document.
Document* Application::Adopt(std::unique_ptr<Document> document) {
  documents_.push_back(std::move(document));
  active_ = documents_.back().get();
  return active_;
}

Document* Application::NewPart() {
  std::unique_ptr<Document> part = partTemplate_ ? partTemplate_() : Document::NewPart(config_.language, MajorVersion());
  // When the template function gives nothing, the active document stays as it was.
  return part ? Adopt(std::move(part)) : nullptr;
}

Document* Application::NewAssembly() { return Adopt(Document::NewAssembly(config_.language, MajorVersion())); }

Document* Application::NewDrawing() {
  return Adopt(std::make_unique<Document>(DocumentType::Drawing, config_.language, MajorVersion()));
}

Document* Application::NewDocument(const std::string& templateName, int32_t, double, double) {
  auto document = LoadDocument(templateName);
  // A new document from a template is untitled until it is saved.
  document->SetPathName({});
  return Adopt(std::move(document));
}

// Loading comes before adopting, so a load that throws leaves the documents and the active one
// unchanged.
Document* Application::OpenDoc(const std::filesystem::path& path) { return Adopt(LoadDocument(path)); }

void Application::ActivateDoc(Document* document) {
  // Compares addresses only, so a pointer to a document already closed is refused without being
  // read.
  const bool open = std::any_of(documents_.begin(), documents_.end(),
                                [&](const std::unique_ptr<Document>& d) { return d.get() == document; });
  if (!open) Fail(err::InvalidCall, "The document is not open in this session.");
  active_ = document;
}

void Application::CloseDoc(Document* document) {
  std::erase_if(documents_, [&](const std::unique_ptr<Document>& d) { return d.get() == document; });
  // The pointer is only compared here, since the document it named is already destroyed. With A, B
  // and C open and C active, closing C activates B, while closing A leaves C active.
  if (active_ == document) active_ = documents_.empty() ? nullptr : documents_.back().get();
}

}  // namespace rovindel::cad
