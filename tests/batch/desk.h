// A designer at the desktop program: the main window as the add-in's menu
// item opens it, with the add-in's commands, over the test services; and
// what a designer does there, each through the menu item or button used
// (a page chosen, a design opened or saved, the unit changed, the options
// window closed with OK or Cancel, Create pressed).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "program/program.h"
#include "support/test_program.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {

enum class Close { kOk, kCancel };

class Desk {
 public:
  // `unit` as the settings store keeps "RV Units": " 3" inches, " 0"
  // millimetres; `store` fills the store further before the window opens.
  explicit Desk(const char* unit = " 3", const std::function<void(Program&)>& store = {}) {
    SaveSetting(*t_, "RV Units", unit);
    if (store) store(*t_);
    Load();
  }
  // The designer's next program, over the settings file an earlier one left
  // (`SettingsText`).
  explicit Desk(const std::filesystem::path& settings) {
    if (!t_.settings().Load(settings)) ADD_FAILURE() << settings << " is no settings file";
    Load();
  }
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  Program& p() { return *t_; }
  MainWindowControls& w() { return t_->main; }
  OptionsWindowControls& o() { return t_->options; }
  DesignRecord& design() { return t_->design; }
  SpurDesign& spur() { return t_->design.spur; }
  TestProgram& services() { return t_; }
  // The settings the program holds, as a settings file gives them.
  std::string SettingsText() { return t_.settings().FileText(); }

  void Page(int page) { w().SSTab1.UserSelectsTab(page); }
  // The Units menu's item.
  void Units(int item) { w().mnuUnit(item).UserClicks(); }

  // Options, `inside` while the window shows, then OK or Cancel.
  void Options(const std::function<void()>& inside, Close close) {
    t_.modal().OnModal("frmOptions", [this, inside, close](forms::Form&) {
      if (inside) inside();
      (close == Close::kOk ? o().cmdOK : o().cmdCancel).UserClicks();
    });
    w().Options.UserClicks();
  }

  // The spur information window's group, `inside` while it shows, then OK.
  void SpurGroup(int group, const std::function<void(MoreSpurInformationControls&)>& inside) {
    t_.modal().OnModal("frmMoreSpurInformation", [this, inside](forms::Form&) {
      inside(t_->moreSpurInfo);
      t_->moreSpurInfo.cmdOK(0).UserClicks();
    });
    w().cmdSpur(group).UserClicks();
  }

  // Into a file that is not there yet.
  void Save(const std::filesystem::path& file) {
    t_.dialogs().ExpectSave(file.string());
    w().mnuOpenSave(1).UserClicks();
  }
  void Open(const std::filesystem::path& file) {
    t_.dialogs().ExpectOpen(file.string());
    w().mnuOpenSave(0).UserClicks();
  }

  // Create as the page stands: the part it left open, the last it built.
  cad::Document& Build() {
    w().cmdDraw.UserClicks();
    if (t_->builtParts.empty() || t_->builtParts.back().document == nullptr)
      throw std::runtime_error("Create built no part");
    return *t_->builtParts.back().document;
  }

  // Create, without the tooth pattern: the main set of the part it built.
  std::map<std::string, std::string> Create() {
    w().chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
    w().cmdDraw.UserClicks();
    std::map<std::string, std::string> properties;
    if (t_->builtParts.empty()) {
      ADD_FAILURE() << "nothing built";
      return properties;
    }
    for (const cad::CustomProperty& property : t_->builtParts.back().document->CustomProperties().at(""))
      properties[property.name] = property.value;
    return properties;
  }

 private:
  void Load() {
    LoadMainWindowWithCommands(*t_);
    // The designer wants no workbook of tooth points from any build.
    t_.messageBoxes().AlwaysAnswer("Would you like to create an excel sheet with spline point data?",
                                   forms::msgbox::No);
  }

  TestProgram t_;
};

// What tells two builds of a design apart: the solid's volume and extents,
// the features by name and the part's property set but for its identifier.
struct PartOutline {
  cad::SolidCheck solid;
  std::vector<std::string> features;
  std::map<std::string, std::string> properties;
};

inline std::map<std::string, std::string> PropertiesOf(const cad::Document& part) {
  std::map<std::string, std::string> properties;
  const auto set = part.CustomProperties().find("");
  if (set == part.CustomProperties().end()) return properties;
  for (const cad::CustomProperty& property : set->second) properties[property.name] = property.value;
  properties.erase("InternalID");
  return properties;
}

inline PartOutline OutlineOf(const cad::Document& part) {
  PartOutline outline{cad::CheckSolid(part), {}, PropertiesOf(part)};
  for (const auto& feature : part.Features()) outline.features.push_back(feature->Name());
  return outline;
}

// `b` is the part `a` is: the same features and properties, and the same
// solid to a millionth of its volume and a micrometre of its extents.
inline void ExpectSamePart(const PartOutline& a, const PartOutline& b) {
  EXPECT_EQ(b.features, a.features);
  EXPECT_EQ(b.properties, a.properties);
  EXPECT_EQ(b.solid.solids, 1);
  EXPECT_NEAR(b.solid.volume, a.solid.volume, 1e-6 * a.solid.volume);
  for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
    EXPECT_NEAR(b.solid.boxMax.*axis - b.solid.boxMin.*axis, a.solid.boxMax.*axis - a.solid.boxMin.*axis, 1e-6);
}

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value a design file gives a name, as written; "" when it has none.
inline std::string FileValue(const std::string& file, const std::string& name) {
  const std::string head = "\"" + name + "\",";
  const size_t at = file.find(head);
  if (at == std::string::npos) return "";
  return file.substr(at + head.size(), file.find("\r\n", at) - at - head.size());
}

// The lines of a design file but its identifier.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find("\r\n", at), text.size());
    std::string line = text.substr(at, end - at);
    if (!line.starts_with("\"InternalID\",")) lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

// What differs between two files, line by line: "" when they are the same
// file but for their identifiers.
inline std::string FileDifference(const std::string& want, const std::string& have) {
  const std::vector<std::string> a = Lines(want), b = Lines(have);
  std::string text;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) text += "\n  " + x + " became " + y;
  }
  return text;
}

}  // namespace rovindel::testing
