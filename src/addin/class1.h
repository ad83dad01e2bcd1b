// The add-in object the CAD host creates and holds for its whole session.
// Connecting adds the maker's menu and the product's menu item for four
// document kinds; choosing the item loads the main window, which is the
// program's real start-up. Nothing else happens at connect time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/cad/application.h"

namespace rovindel {

class Program;

// The registry key of the maker's other add-in, whose title decides whether
// this add-in adds the shared top menu itself.
inline constexpr const char* kSiblingAddinKey = "software\\solidworks\\Addins\\{6F3A7C12-94B5-4E0D-A8C1-2D57B90E4F36}";

class Class1 : public cad::Addin {
 public:
  // `loadMainWindow` loads the main window: the menu item's whole work.
  Class1(Program& program, std::function<void()> loadMainWindow);

  bool SwAddin_ConnectToSW(cad::Application* ThisSW, int32_t Cookie);
  bool SwAddin_DisconnectFromSW();

  // The add-in's own members, which the host calls by name.
  void RovindelCallback();
  void ToolbarFunc() {}
  int32_t ToolbarFuncUpdate() { return 0; }

  // The property-manager page handlers. The program never opens such a
  // page; only the number box handler does anything: it asks for the
  // running host and lets go of it again.
  void OnClose() {}
  void AfterClose() {}
  bool OnHelp() { return false; }
  void OnGroupExpand() {}
  void OnGroupCheck() {}
  void OnCheckboxCheck() {}
  void OnOptionCheck() {}
  void OnButtonPress() {}
  void OnTextboxChanged(const std::string&) {}
  void OnNumberboxChanged();
  void OnComboboxSelectionChanged() {}
  void OnListboxSelectionChanged() {}
  void OnSelectionboxFocusChanged() {}
  void OnSelectionboxListChanged() {}

  // cad::Addin
  bool ConnectToSW(cad::Application* application, int32_t cookie) override {
    return SwAddin_ConnectToSW(application, cookie);
  }
  bool DisconnectFromSW() override { return SwAddin_DisconnectFromSW(); }
  void CallByName(const std::string& member) override;

  int32_t AddinCookie = 0;
  int32_t ToolbarID = 0;  // the add-in makes no toolbar, so it stays 0

 private:
  Program& program_;
  std::function<void()> loadMainWindow_;
  // The host that connected the add-in; disconnecting talks to it whatever
  // the commands did with the session's reference.
  cad::Application* connectedHost_ = nullptr;
};

}  // namespace rovindel
