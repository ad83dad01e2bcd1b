// Programs whose main window is open as a designer sees it, with its status
// panel recorded, and the steps the persistence tests share:
// shaping a spur design on the page, writing its property set as a design
// file's text, and reading such a text back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_functions.h"
#include "core/spur_formulas.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/spur_formulas.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_file.h"
#include "persistence/kind_sections.h"
#include "persistence/retrieve_gear_data.h"
#include "ui/main/design_page.h"
#include "ui/main/spur_member_switch.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/settings/registry.h"
#include "support/runtime_error.h"
#include "support/test_program.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {

inline constexpr int kMillimetres = 0;
inline constexpr int kInches = 3;

// The status panel as a test sees it: the working texts shown and the times
// the work finished. With failFinish set, the panel fails as the work
// finishes, as a panel whose document cannot repaint would.
struct RecordedSession {
  std::vector<std::string> shown;
  int finished = 0;
  bool failFinish = false;

  void Record(forms::Control& label) {
    label.Subscribe([this](forms::Control& c, forms::Property what) {
      if (what != forms::Property::Text) return;
      if (c.Caption() != "Finished....") {
        shown.push_back(c.Caption());
        return;
      }
      ++finished;
      if (failFinish) throw RuntimeError(91, "Object variable or With block variable not set");
    });
  }
};

// One designer's program with its main window open in a length unit.
class Designer {
 public:
  explicit Designer(int unit) {
    SaveSetting(program(), "RV Units", unit == kInches ? " 3" : " 0");
    FreshStoreOptions(program());
    LoadMainWindow(program());
    // The pins and measurements as the options window's calculator shows them.
    PinCalculator& pins = program().design.pins;
    const bool inches = unit == kInches;
    pins.PinDiameter[0] = pins.PinDiameter[1] = PinLength(inches ? 0.1728 : 4.3891, "##0.0000");
    pins.Measurement[0] = PinLength(inches ? 4.2016 : 106.7206, "##0.0000");
    pins.Measurement[1].shown = PinCalculatorLength::Shown::kNotApplicable;
    pins.Measurement[2] = PinLength(inches ? 2.0316 : 51.6026, "##0.0000");
    ShowPinCalculator(program());
    session_.Record(window().lblWorking);
  }
  Designer(const Designer&) = delete;
  Designer& operator=(const Designer&) = delete;

  Program& program() { return *t_; }
  TestProgram& services() { return t_; }
  MainWindowControls& window() { return t_->main; }
  SpurDesign& spur() { return t_->design.spur; }
  RecordedSession& session() { return session_; }

  // The property set written in mode "save", as the lines of a design file.
  std::string SaveText() {
    DesignTemplateFile& file = program().templateFile;
    file.TemplateFileNumber = 1;
    file.TemplateText.clear();
    std::string prefix;
    WriteCustomInfo(program(), prefix, "save");
    file.TemplateFileNumber = 0;
    return file.TemplateText;
  }

  // Loads a design file's text and reads it as the Open command does.
  void OpenText(const std::string& text) {
    ReadDesignPairs(text, program().templateFile);
    if (RetrieveGearData(program(), -1)) ShowDesignPage(program());
    CalcToothThickness(program());
    Update_Form(program());
  }

  // Recomputes the spur set as an accepted input does, and refreshes the page.
  void Recompute() {
    CalcPitchDiameters(program());
    PitchFromDiameter(program());
    CalcSpurGearSet(program());
    CalcToothThickness(program());
    CalcCenterDistance(program(), 0);
    Update_Form(program());
  }

 private:
  // The panel's recorder outlives the program whose label reports to it.
  RecordedSession session_;
  TestProgram t_;
};

// A design file of the examples or of the golden corpus, as its bytes stand.
inline std::string DesignOnDisk(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::filesystem::path GoldenDesign(const std::string& name) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  return std::filesystem::path(data ? data : "tests/data") / "golden" / name;
}

// A saved set less the identifier every save draws afresh.
inline std::string SetWithoutIdentifier(const std::string& set) {
  return std::regex_replace(set, std::regex("\"InternalID\",\"[^\"]*\"\r\n"), "");
}

// Reads a design file's text as Open does, short of showing it; gives the
// controls of `page` that the reading of the kind's own section changed.
// The mounting the set keeps is read after it and not looked at.
// The controls of the main window's page `page` (and its tab strip, if
// `withTab`) that `step` changes in any way, named as the window names them,
// and how many were watched.
struct PageChanges {
  size_t watched = 0;
  std::vector<std::string> changed;
};
inline PageChanges PageControlsChangedBy(MainWindowControls& w, int page, bool withTab,
                                         const std::function<void()>& step) {
  std::vector<std::string> changed;
  std::vector<std::pair<forms::Control*, int>> subscriptions;
  for (forms::Control* control : w.Controls())
    if (control->Page() == page || (withTab && control == &w.SSTab1))
      subscriptions.emplace_back(control, control->Subscribe([&changed](forms::Control& c, forms::Property) {
                                   changed.push_back(c.FullName());
                                 }));
  step();
  for (auto [control, subscription] : subscriptions) control->Unsubscribe(subscription);
  return {subscriptions.size(), changed};
}

inline std::vector<std::string> ReadTellingPageChanges(Designer& d, const std::string& text, int page) {
  Program& program = d.program();
  ReadDesignPairs(text, program.templateFile);
  const PartKindRow* kind = PartKindOfProductType(
      program.partKinds, DesignFileValue(program.templateFile, "ProductType").value_or(""));
  const KindSections* sections = kind != nullptr ? FindKindRow(KindSectionsOf(program), kind->kind) : nullptr;
  std::vector<std::string> changed;
  if (sections == nullptr) {
    ADD_FAILURE() << "no section of its own";
    return changed;
  }
  changed = PageControlsChangedBy(d.window(), page, false, [&] { sections->read(program, -1, ""); }).changed;
  EXPECT_TRUE(RetrieveGearData(program, -1));
  return changed;
}

// A blank on the part's first plane: the base sketch "Base Sketch", whose D1
// is the circle's diameter, extruded into "Gear Blank", whose D1 is its
// depth; metres.
inline void AddBlank(cad::Document& part, double diameter, double depth) {
  part.SelectByID("Plane1", "PLANE", 0, 0, 0);
  part.InsertSketch();
  part.CreateCircle(0, 0, 0, diameter / 2, 0, 0);
  part.AddDiameterDimension2(0, 0, 0);
  part.InsertSketch();
  part.FeatureByPositionReverse(0)->SetName("Base Sketch");
  part.SelectByID("Base Sketch", "SKETCH", 0, 0, 0);
  part.FeatureExtrusion(true, false, false, 0, 0, depth, 0, false, false, false, false, 0, 0, false, false)
      ->SetName("Gear Blank");
}

// The display texts of the spur page, by control name.
inline std::map<std::string, std::string> SpurPageTexts(MainWindowControls& w) {
  std::map<std::string, std::string> texts;
  for (forms::Control* c : w.Controls()) {
    if (c->Page() != 0) continue;
    if (c->Kind() != forms::ControlKind::TextBox && c->Kind() != forms::ControlKind::ComboBox) continue;
    texts[c->FullName()] = c->Text();
  }
  return texts;
}

}  // namespace rovindel::testing
