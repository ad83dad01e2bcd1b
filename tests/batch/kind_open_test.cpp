// A spur, bevel, worm or spline design is read into the design record
// alone: while its section is read no control of the main window is read or
// changed, whatever the window showed, and the design opened there after a
// history is the one a fresh program opens, to every number of the kind's
// records, and it saves alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desk.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_file.h"
#include "persistence/kind_sections.h"
#include "platform/forms/control.h"
#include "records/main_window_page.h"
#include "sheet_rows.h"
#include "support/design_record_members.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kFromFile = -1;

// A kind's examples and the edited designs of the golden corpus, the
// records whose numbers a design of it fills, and the designs a program
// opens before it.
struct KindOpen {
  PartKind kind;
  int page;
  std::vector<const char*> examples;
  std::vector<const char*> edited;
  std::vector<const char*> records;
  std::vector<const char*> history;
  // Values of the records that a design of another standard fills and a
  // design of this one neither holds nor shows.
  std::vector<const char*> otherStandards = {};
  // Designs that lack names whose values a read leaves as the program held
  // them: read touching no control, but not held to a fresh program's record.
  std::vector<const char*> lackingNames = {};
  // The page, once shown, offers to update a linked part.
  bool readyToUpdate = false;
};

std::vector<fs::path> DesignsOf(const KindOpen& k) {
  std::vector<fs::path> files;
  for (const char* name : k.examples) files.push_back(fs::path(ROVINDEL_EXAMPLES) / name);
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  EXPECT_NE(data, nullptr) << "ROVINDEL_TEST_DATA names the edited designs";
  if (data != nullptr)
    for (const char* name : k.edited) files.push_back(fs::path(data) / "golden" / name);
  return files;
}

fs::path EditedDesign(const char* name) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  return fs::path(data != nullptr ? data : "tests/data") / "golden" / name;
}

// A number not computed is none, the same in both designs.
std::vector<std::pair<std::string, std::optional<double>>> NumbersOf(DesignRecord& d, const KindOpen& k) {
  std::vector<std::pair<std::string, std::optional<double>>> numbers;
  for (const Member& m : AllMembers())
    for (const char* record : k.records)
      if (m.name.starts_with(std::string(record) + "::") &&
          std::none_of(k.otherStandards.begin(), k.otherStandards.end(),
                       [&](const char* name) { return m.name == std::string(record) + "::" + name; }))
        m.numbers(d, [&](double& v, bool) {
          numbers.emplace_back(m.name, std::isnan(v) ? std::nullopt : std::optional<double>(v));
        });
  return numbers;
}

std::set<std::string> ControlsChangedBy(MainWindowControls& w, const std::function<void()>& run) {
  std::set<std::string> changed;
  std::vector<std::pair<forms::Control*, int>> subscriptions;
  for (forms::Control* c : w.Controls())
    subscriptions.emplace_back(
        c, c->Subscribe([&changed](forms::Control& control, forms::Property) { changed.insert(control.FullName()); }));
  run();
  for (const auto& [control, subscription] : subscriptions) control->Unsubscribe(subscription);
  return changed;
}

// Every box of the kind's page shows a text no design gives, its handlers
// quiet.
void FillPageWithJunk(MainWindowControls& w, int page) {
  for (forms::Control* c : w.Controls()) {
    if (c->Page() != page || c->Kind() != forms::ControlKind::TextBox) continue;
    auto change = std::exchange(c->Change, nullptr);
    c->SetText("junk");
    c->Change = std::move(change);
  }
}

std::string WithoutIdentifier(std::string text) {
  const std::string head = "\"InternalID\",";
  if (const size_t at = text.find(head); at != std::string::npos) text.erase(at, text.find("\r\n", at) - at);
  return text;
}

void ExpectReadAloneAndOpenedAlike(const KindOpen& k) {
  const TempDir folder;
  for (const fs::path& file : DesignsOf(k)) {
    SCOPED_TRACE(file.filename().string());
    const std::string stem = file.stem().string();
    const fs::path fresh = folder.path() / (stem + "-fresh.rvd"), again = folder.path() / (stem + "-again.rvd");
    Desk first;
    first.Open(file);
    first.Save(fresh);

    Desk d;
    for (const char* before : k.history) d.Open(fs::path(ROVINDEL_EXAMPLES) / before);
    FillPageWithJunk(d.w(), k.page);
    d.Page(kMountingPage);
    Program& p = d.p();
    ReadDesignPairs(FileText(file), p.templateFile);
    const std::string build = DesignFileValue(p.templateFile, "Rovindel Build").value_or("");
    const KindSections* sections = FindKindRow(KindSectionsOf(p), k.kind);
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(ControlsChangedBy(d.w(),
                                [&] {
                                  forms::ControlAccessRefusal refusal;
                                  EXPECT_NO_THROW(sections->read(p, kFromFile, build));
                                }),
              std::set<std::string>{});

    if (std::find(k.lackingNames.begin(), k.lackingNames.end(), file.filename().string()) != k.lackingNames.end())
      continue;
    d.Open(file);
    EXPECT_EQ(d.w().SSTab1.Tab(), k.page);
    if (k.readyToUpdate) {
      EXPECT_TRUE(d.w().mnuUpdate.Enabled);
    }
    d.Save(again);
    EXPECT_EQ(NumbersOf(d.design(), k), NumbersOf(first.design(), k));
    EXPECT_EQ(WithoutIdentifier(FileText(again)), WithoutIdentifier(FileText(fresh)));
  }
}

TEST(BevelOpen, ReadsTheDesignAloneAndShowsIt) {
  ExpectReadAloneAndOpenedAlike(
      {.kind = PartKind::kBevel,
       .page = kBevelPage,
       .examples = {"straight_bevel_gear.rvd", "straight_bevel_pinion.rvd", "spiral_bevel_pinion.rvd"},
       .edited = {"spiral_bevel_pinion-left-hand.rvd", "straight_bevel_gear-bare-angles.rvd",
                  "straight_bevel_pinion-metric-keyway.rvd"},
       .records = {"BevelDesign", "BevelBlank"},
       .history = {"spiral_bevel_pinion.rvd", "worm_set.rvd"}});
}

// Every spur, helical, internal and rack design, opened after a bevel and a
// module spur set with the mounting page in front.
TEST(SpurOpen, ReadsEverySpurHelicalInternalAndRackAloneAndShowsIt) {
  ExpectReadAloneAndOpenedAlike(
      {.kind = PartKind::kSpurHelical,
       .page = kSpurPage,
       .examples = {"spur_gear.rvd", "helical_gear.rvd", "internal_gear.rvd", "rack.rvd"},
       .edited = {"helical-left-hand-pinion-mm.rvd", "helical_gear-internal.rvd", "helical_gear-keyed-hub.rvd",
                  "internal_gear-blank-clear-of-root.rvd", "spur-addendum-modified.rvd", "spur-din867-module-3.rvd",
                  "spur-fine-pitch-32dp.rvd", "spur_gear-41-teeth.rvd", "spur_gear-counterbore-set-screw.rvd",
                  "spur_gear-full-involute-agma.rvd", "spur_gear-keyed-hub-fillet.rvd",
                  "spur_gear-taper-bushing-hub.rvd"},
       .records = {"SpurDesign", "ToothProportionRack", "PinCalculator"},
       .history = {"spiral_bevel_pinion.rvd", "spur_gear.rvd"},
       // The span counts a helical set's calculator keeps, and the
       // measurement over pins an internal gear has none of.
       .otherStandards = {"GearMeasurementBetweenTeeth", "PinionMeasurementBetweenTeeth", "GearMeasurementOverPins"},
       // Written without the mating member's values.
       .lackingNames = {"helical-left-hand-pinion-mm.rvd", "spur-addendum-modified.rvd", "spur-din867-module-3.rvd",
                        "spur-fine-pitch-32dp.rvd"},
       .readyToUpdate = true});
}

TEST(WormAndSplineOpen, ReadTheDesignAloneAndShowIt) {
  ExpectReadAloneAndOpenedAlike({.kind = PartKind::kWorm,
                                 .page = kWormPage,
                                 .examples = {"worm_set.rvd"},
                                 .edited = {"worm_set-keyed-hub-set-screw.rvd", "worm_set-taper-bushing.rvd"},
                                 .records = {"WormDesign"},
                                 .history = {"metric_spline.rvd", "worm_set.rvd"}});
  // Each spline after one of the other standard, and after one of its own.
  for (const char* before : {"metric_spline.rvd", "inch_spline.rvd"})
    ExpectReadAloneAndOpenedAlike({.kind = PartKind::kSpline,
                                   .page = kSplinePage,
                                   .examples = {"inch_spline.rvd", "metric_spline.rvd"},
                                   .edited = {"inch_spline-class-7.rvd", "metric_spline-class-7h.rvd"},
                                   .records = {"SplineData"},
                                   .history = {"worm_set.rvd", before}});
}

// With the options keeping the pin values, the sheet of the inch example
// (its external member's pin 0.1200 in) gives that pin and none for the
// internal member its file does not carry, whatever spline was open before.
TEST(SplineOpen, TheSheetsKeptPinsAreTheOpenedDesignsOwn) {
  const fs::path inch = fs::path(ROVINDEL_EXAMPLES) / "inch_spline.rvd";
  for (const fs::path& before :
       {fs::path(), fs::path(ROVINDEL_EXAMPLES) / "metric_spline.rvd", EditedDesign("inch_spline-class-7.rvd")}) {
    SCOPED_TRACE(before.filename().string());
    Desk d;
    d.Options([&] { d.o().chkRecalculation.UserClicks(); }, Close::kOk);
    ASSERT_EQ(d.p().optionValues.KeepPinValues, forms::kChecked);
    if (!before.empty()) d.Open(before);
    d.Open(inch);
    // The internal member's row first.
    EXPECT_EQ(SheetValues(d, "  Pin Diameter"), (std::vector<sheet::CellValue>{{}, 0.12}));
  }
}

// A helical set's members are of opposite hands: the member a design names
// is of its file's hand and its mate of the other, whatever set was open
// before.
TEST(HelicalOpen, TheMateIsOfTheOtherHand) {
  const fs::path leftPinion = EditedDesign("helical-left-hand-pinion-mm.rvd");
  const fs::path rightGear = fs::path(ROVINDEL_EXAMPLES) / "helical_gear.rvd";
  // The pinion's row first.
  const std::vector<sheet::CellValue> leftPinionRightGear = {std::string("Left Hand"), std::string("Right Hand")};
  struct Case {
    std::vector<fs::path> before;
    fs::path design;
  };
  for (const Case& c : {Case{{}, leftPinion}, Case{{rightGear}, leftPinion}, Case{{}, rightGear},
                        Case{{leftPinion}, rightGear}}) {
    SCOPED_TRACE(c.design.filename().string() + (c.before.empty() ? "" : " after another"));
    Desk d;
    for (const fs::path& file : c.before) d.Open(file);
    d.Open(c.design);
    EXPECT_EQ(SheetValues(d, "Hand of Helix"), leftPinionRightGear);
  }
}

}  // namespace
}  // namespace rovindel::testing
