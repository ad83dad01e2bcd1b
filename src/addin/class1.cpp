/*
 * Ties the add-in to the CAD host: connecting stores the host and cookie, registers this object
 * for callbacks and puts up the menus. A chosen menu item comes back as a member name, which is
 * dispatched to the function that loads the main window. The host is kept twice, in the session
 * for the commands and in the object for disconnecting, so clearing the session's copy doesn't
 * block the clean-up.
 */
#include "addin/class1.h"

#include <array>
#include <cctype>

#include "platform/settings/registry.h"
#include "program/program.h"
#include "session/cad_session.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kMenu = "Tessivane";
constexpr const char* kMenuItem = "Rovindel@Tessivane";
// Must stay identical to the name CallByName compares, or choosing the menu item ends in error
// 438.
constexpr const char* kCallback = "RovindelCallback";
constexpr const char* kSiblingTitlePrefix = "VESTARO";

// Document kinds in the order the menus go in, with the top menu's position.
struct MenuPlace {
  int32_t kind;
  int16_t position;
};
// Kind 0 gets its menu at position 3, the other three at position 5.
constexpr std::array<MenuPlace, 4> kMenuPlaces = {{{0, 3}, {2, 5}, {1, 5}, {3, 5}}};

// This process has no module handle of its own to give the host.
constexpr int64_t kModuleHandle = 0;
constexpr int kObjectNotSet = 91;

// Compares the first seven characters in upper case, so the prefix must be seven capitals; a
// shorter title never matches.
bool SiblingOwnsTheMenu(const std::string& title) {
  if (title.size() < 7) return false;
  std::string head = title.substr(0, 7);
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return head == kSiblingTitlePrefix;
}

}  // namespace

Class1::Class1(Program& program, std::function<void()> loadMainWindow)
    : program_(program), loadMainWindow_(std::move(loadMainWindow)) {}

// A null host throws before any state changes. The cookie is stored first because the calls below
// pass it on.
bool Class1::SwAddin_ConnectToSW(cad::Application* ThisSW, int32_t Cookie) {
  if (ThisSW == nullptr) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
  program_.session.SWApp = ThisSW;
  connectedHost_ = ThisSW;
  AddinCookie = Cookie;
  cad::Application& host = *ThisSW;
  host.SetAddinCallbackInfo(kModuleHandle, this, AddinCookie);

  int32_t valueType = 0;
  const std::string title =
      sdaGetRegEntry(program_.settings, "HKEY_LOCAL_MACHINE", kSiblingAddinKey, "Title", valueType,
                     [&](const std::string& text, const std::string& caption) {
                       program_.messageBoxes.MsgBox(text, forms::msgbox::Critical, caption);
                     });
  if (!SiblingOwnsTheMenu(title))
    for (const MenuPlace& place : kMenuPlaces) host.AddMenu(place.kind, kMenu, place.position);
  // Items are added even when the top menu was not added here.
  for (const MenuPlace& place : kMenuPlaces)
    host.AddMenuItem3(place.kind, AddinCookie, kMenuItem, -1, kCallback, 1, "", "");
  return true;
}

bool Class1::SwAddin_DisconnectFromSW() {
  if (connectedHost_ == nullptr) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
  cad::Application& host = *connectedHost_;
  for (const MenuPlace& place : kMenuPlaces) host.RemoveMenu(place.kind, kMenu, kCallback);
  host.RemoveToolbar2(AddinCookie, ToolbarID);
  program_.session.SWApp = nullptr;
  return true;
}

void Class1::RovindelCallback() { loadMainWindow_(); }

// Reaching the running host is all it does: the session ends detached.
void Class1::OnNumberboxChanged() {
  program_.session.SWApp = CreateHostObject(program_, "Sldworks.application");
  program_.session.SWApp = nullptr;
}

// Matching is exact, including case.
void Class1::CallByName(const std::string& member) {
  if (member == "RovindelCallback") return RovindelCallback();
  if (member == "ToolbarFunc") return ToolbarFunc();
  if (member == "ToolbarFuncUpdate") {
    ToolbarFuncUpdate();
    return;
  }
  throw RuntimeError(438, "Object doesn't support this property or method: " + member);
}

}  // namespace rovindel
