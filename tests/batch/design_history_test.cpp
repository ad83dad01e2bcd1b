// One design, one part: a design opened and built in a fresh program is the
// part it builds after a long history in one program (a design of every
// kind opened, the unit changed and back, the options closed with OK and
// with Cancel, every page and list visited, the bevel pitch kind changed,
// the backlash and information windows opened and cancelled); and saved,
// opened in a fresh program and saved again, it is the same file but for
// its identifier. Every example and a few designs edited on the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desk.h"
#include "persistence/design_file.h"
#include "persistence/design_file_unit.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

// A window opened by its button and closed with Cancel; nothing where the
// page offers no such window now.
void OpenAndCancel(Desk& d, forms::Control& button, forms::Form& window, forms::Control& cancel) {
  if (!button.Enabled.Get()) return;
  d.services().modal().OnModal(window.Name(), [&cancel](forms::Form&) { cancel.UserClicks(); });
  button.UserClicks();
}

// Every list of every page opened and left without a choice.
void VisitEveryPageAndList(Desk& d) {
  MainWindowControls& w = d.w();
  for (int page = kSpurPage; page <= kMountingPage; ++page) {
    d.Page(page);
    for (forms::Control* list : w.Controls()) {
      if (list->Page() != page || list->Kind() != forms::ControlKind::ComboBox || !list->Enabled.Get()) continue;
      list->SetFocus();
      list->UserOpensList();
    }
    w.SSTab1.SetFocus();
  }
}

void History(Desk& d) {
  for (const char* other : {"spur_gear.rvd", "straight_bevel_pinion.rvd", "ansi_sprocket.rvd", "timing_pulley.rvd",
                            "poly_v_pulley.rvd", "worm_set.rvd", "inch_spline.rvd", "v_belt_pulley.rvd"})
    d.Open(Example(other));
  d.Units(kMillimetresUnit);
  d.Units(kInchesUnit);
  d.Options(nullptr, Close::kOk);
  d.Options(nullptr, Close::kCancel);
  VisitEveryPageAndList(d);
  MainWindowControls& w = d.w();
  Program& p = d.p();
  d.Page(kBevelPage);
  forms::Control& kind = w.cmbBevelDiametralModule;
  Choose(kind, kind.List(kind.ListIndex() == 1 ? 0 : 1));
  OpenAndCancel(d, w.cmdBevelBacklash, p.backlash, p.backlash.cmdCancel);
  OpenAndCancel(d, w.cmdBevel(1), p.moreBevelInfo, p.moreBevelInfo.cmdCancel);
  d.Page(kSpurPage);
  OpenAndCancel(d, w.cmdGearBacklash, p.backlash, p.backlash.cmdCancel);
  OpenAndCancel(d, w.cmdSpur(1), p.moreSpurInfo, p.moreSpurInfo.cmdCancel);
  d.Page(kSplinePage);
  OpenAndCancel(d, w.cmdSpline(0), p.moreInfo, p.moreInfo.cmdCancel);
}

// A design file and the part a fresh program builds from it.
struct Design {
  fs::path file;
  PartOutline fresh;
};

PartOutline FreshBuild(const fs::path& file) {
  Desk d;
  d.Open(file);
  return OutlineOf(d.Build());
}

// Saved from a fresh program, opened in another and saved again: the same
// file but for its identifier. Each program works in the file's unit, which
// the file writes its lengths in to the digits it keeps.
void ExpectSavedAlike(const fs::path& file, const fs::path& folder) {
  const std::string stem = file.stem().string();
  const fs::path first = folder / (stem + "-saved.rvd"), second = folder / (stem + "-saved-again.rvd");
  DesignTemplateFile read;
  ReadDesignFile(file.string(), read);
  const char* unit = DesignFileLengthUnit(read, Desk().p().partKinds) == kMillimetresUnit ? " 0" : " 3";
  {
    Desk d(unit);
    d.Open(file);
    d.Save(first);
  }
  {
    Desk d(unit);
    d.Open(first);
    d.Save(second);
  }
  const auto withoutIdentifier = [](std::string text) {
    const std::string head = "\"InternalID\",";
    const size_t at = text.find(head);
    if (at != std::string::npos) text.erase(at, text.find("\r\n", at) - at);
    return text;
  };
  EXPECT_EQ(withoutIdentifier(FileText(second)), withoutIdentifier(FileText(first)));
}

// Each design's file and fresh part, then each opened and built after the
// history in one program, which goes on from one design to the next.
void ExpectOnePartEach(const std::vector<fs::path>& files, const fs::path& folder) {
  std::vector<Design> designs;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    designs.push_back({file, FreshBuild(file)});
    ExpectSavedAlike(file, folder);
  }
  Desk d;
  for (const Design& design : designs) {
    SCOPED_TRACE(design.file.filename().string() + " after a history");
    History(d);
    d.Open(design.file);
    ExpectSamePart(design.fresh, OutlineOf(d.Build()));
  }
}

TEST(DesignHistory, EveryExampleBuildsOnePart) {
  const TempDir folder;
  std::vector<fs::path> files;
  for (const char* example :
       {"spur_gear.rvd", "helical_gear.rvd", "internal_gear.rvd", "straight_bevel_gear.rvd",
        "straight_bevel_pinion.rvd", "spiral_bevel_pinion.rvd", "worm_set.rvd", "ansi_sprocket.rvd",
        "din_sprocket.rvd", "timing_pulley.rvd", "timing_pulley_htd.rvd", "v_belt_pulley.rvd", "poly_v_pulley.rvd",
        "inch_spline.rvd", "metric_spline.rvd"})
    files.push_back(Example(example));
  ExpectOnePartEach(files, folder.path());
}

// Designs edited on the pages as a designer edits them, each small, and
// saved: other pitches and standards, a modification, a mounting, a count
// of teeth to draw, another duty, belt and member.
TEST(DesignHistory, EditedDesignsBuildOnePart) {
  const TempDir folder;
  std::vector<fs::path> files;
  const auto saved = [&](const std::string& name, const std::function<void(Desk&)>& edit) {
    Desk d(" 0");
    edit(d);
    files.push_back(folder / (name + ".rvd"));
    d.Save(files.back());
  };
  saved("module-gear", [](Desk& d) {
    MainWindowControls& w = d.w();
    Choose(w.cmbDiametralPitch, "Module pitches");
    Choose(w.cmbToothProportions, "DIN-867");
    Choose(w.cmbGearDP, "3.0 Module");
    Enter(w.txtPinionNumberofTeeth, "12");
    Enter(w.txtGearNumberofTeeth, "15");
    d.SpurGroup(7, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(0), "0.5"); });
    Tick(w.chkCreateCircularPattern(0));
    Enter(w.txtTeethToDraw(0), "5");
    d.Page(kMountingPage);
    Enter(w.txtBore(2), "12");
    w.chkHub(1).UserClicks();
    Enter(w.txtHubDiameter, "30");
    Enter(w.txtHubProjection, "8");
    Choose(w.cmbKeySeat, w.cmbKeySeat.List(3));
    d.Page(kSpurPage);
  });
  saved("module-bevel", [](Desk& d) {
    MainWindowControls& w = d.w();
    d.Page(kBevelPage);
    Choose(w.cmbBevelDiametralModule, "Module pitches");
    Tick(w.chkCreateCircularPattern(1));
    Enter(w.txtTeethToDraw(1), "4");
  });
  saved("single-duty-sprocket", [](Desk& d) {
    MainWindowControls& w = d.w();
    d.Page(kSprocketPage);
    Choose(w.cmbChainNumber, "2040/C-2040 Double Pitch Chain");
    Enter(w.txtSprocketNumberofTeeth, "12");
    w.chkDoublePitchSingleDuty.UserClicks();
    Tick(w.chkCreateCircularPattern(2));
    Enter(w.txtTeethToDraw(2), "3");
  });
  saved("unflanged-pulley", [](Desk& d) {
    MainWindowControls& w = d.w();
    d.Page(kTimingBeltPage);
    Choose(w.cmbGearBeltLetter, "0.375in Pitch 'L'");
    Choose(w.cmbGearBeltWidth, "1.000in Belt Width");
    Choose(w.cmbFlange, "No flange");
  });
  saved("internal-spline", [](Desk& d) {
    MainWindowControls& w = d.w();
    d.Page(kSplinePage);
    w.optSplineInternal(2).UserClicks();
  });
  ExpectOnePartEach(files, folder.path());
}

}  // namespace
}  // namespace rovindel::testing
