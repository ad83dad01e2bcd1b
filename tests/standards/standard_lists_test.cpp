/*
 * Checks which drop-down lists LoadStandardLists fills for the page shown, what they hold and show
 * afterwards, and when a later call leaves them alone. A test builds its own program, sets design
 * options, picks a page and calls the loader, then reads the controls and the pitchLists flags.
 * Those flags are the state that carries over between calls: while one is set its list is not
 * refilled, so tests leave a distinctive choice in a list and look whether it survives. One large
 * table covers the contents; the tests after it cover order, refilling, failures and page changes.
 */
#include "standards/standard_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "records/part_kind.h"
#include "standards/data_table_labels.h"
#include "standards/pitch_series.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

using forms::Control;

// The numbers matter, since ShowPage stores them in PageShown as they are; reordering the names
// without their values would send the tests to other pages.
enum Page { kSpur = 0, kBevel = 1, kSprocket = 2, kTimingBelt = 3, kVBelt = 4, kWorm = 5, kSpline = 6, kMounting = 7 };

// Sets the page number and fills nothing by itself; a test has to call LoadStandardLists
// afterwards to see the effect.
void ShowPage(Program& program, int page) { program.mainState.PageShown = static_cast<int16_t>(page); }

// One row of the table: how to fill a list in a fresh program, and what the control must then hold
// and show.
struct ListCase {
  const char* name;
  // The reference returned points into the program passed in, so it may be used only while that
  // program lives.
  std::function<Control&(Program&)> load;  // fills one list, returns it
  int count;
  const char* first;  // "" when the list has no items
  const char* last;
  const char* shown;
  // The default of -1 means that text is shown with no item chosen. Rows that expect a choice give
  // its index, such as 0 for the single "Non-standard" item.
  int selected = -1;  // a shown text that names an item chooses it
};

// The design options are set before the load because the loader reads them to decide between
// diametral pitch, module and non-standard. The list is picked last, by a plain function, so one
// helper serves every page.
Control& OnPage(Program& program, int page, std::function<void(Program&)> set, Control& (*list)(Program&)) {
  set(program);
  ShowPage(program, page);
  LoadStandardLists(program);
  return list(program);
}

// The argument is pasted in as a member name of program.main. The unary plus turns the lambda,
// which captures nothing, into the plain function pointer that OnPage takes.
#define LIST(control) +[](Program& program) -> Control& { return program.main.control; }
// Calls a series loader directly on cmbGearDP, so neither the page nor the flags play a part. The
// lambda captures nothing, so loader and mode must be names or constants usable without a capture.
#define SERIES(loader, mode) \
  [](Program& program) -> Control& { loader(program.main.cmbGearDP, mode); return program.main.cmbGearDP; }

// Every list and series the program offers, each with its length, its first
// and last items and the text it shows once filled.
TEST(StandardLists, CountsEndsAndShownTextOfEveryList) {
  // Each helper returns a setter that holds its own copy of the option, so the setter stays valid
  // after the helper has returned.
  const auto spurKind = [](int16_t kind) { return [kind](Program& p) { p.design.spur.PitchOption = kind; }; };
  const auto bevelKind = [](int16_t kind) { return [kind](Program& p) { p.design.bevel.BevelPitchOption = kind; }; };
  const auto wormKind = [](int16_t kind) { return [kind](Program& p) { p.design.worm.WormPitchOption = kind; }; };
  const auto splineStyle = [](int style) { return [style](Program& p) { p.design.spline.SplinePressureAngleStyle = static_cast<int16_t>(style); }; };
  // Leaves the design as a new program has it, for pages without an option to set and for the
  // spline page before a style is picked.
  const auto nothing = [](Program&) {};

  // The counts can be checked against each other. The full pitch series has 83 items: 49 coarse
  // and 35 fine, less the 20.0 that both contain. The general modules are 11 fine and 30 coarse,
  // 41 in all. A changed series therefore usually touches more than one row.
  const std::vector<ListCase> cases = {
      {"spur standards", [&](Program& p) -> Control& { return OnPage(p, kSpur, spurKind(0), LIST(cmbToothProportions)); },
       14, "Stub Involute 20 deg", "JIS B 1701 - 1973", "Coarse Pitch Involute 20 deg"},
      {"spur diametral pitch", [&](Program& p) -> Control& { return OnPage(p, kSpur, spurKind(0), LIST(cmbGearDP)); },
       49, "0.3142 Diametral Pitch", "20.0 Diametral Pitch", "20.0 Diametral Pitch"},
      {"spur module", [&](Program& p) -> Control& { return OnPage(p, kSpur, spurKind(1), LIST(cmbGearDP)); },
       30, "1.5 Module", "50.0 Module", "2.0 Module"},
      {"spur non-standard", [&](Program& p) -> Control& { return OnPage(p, kSpur, spurKind(2), LIST(cmbGearDP)); },
       1, "Non-standard", "Non-standard", "Non-standard", 0},
      {"spur company standard", [&](Program& p) -> Control& { return OnPage(p, kSpur, spurKind(5), LIST(cmbGearDP)); },
       1, "Non-standard", "Non-standard", "Non-standard", 0},

      {"coarse pitch", SERIES(LoadCoarsePitchSeries, 0), 49, "0.3142 Diametral Pitch", "20.0 Diametral Pitch",
       "20.0 Diametral Pitch"},
      {"coarse module", SERIES(LoadCoarsePitchSeries, 1), 30, "1.5 Module", "50.0 Module", "2.0 Module"},
      {"fine pitch", SERIES(LoadFinePitchSeries, 0), 35, "20.0 Diametral Pitch", "128.0 Diametral Pitch",
       "20.0 Diametral Pitch"},
      {"fine module", SERIES(LoadFinePitchSeries, 1), 11, "0.2 Module", "1.25 Module", "0.2 Module"},
      {"general pitch", SERIES(LoadGeneralPitchSeries, 0), 83, "0.3142 Diametral Pitch", "128.0 Diametral Pitch",
       "20 Diametral Pitch"},
      {"general module", SERIES(LoadGeneralPitchSeries, 1), 41, "0.2 Module", "50.0 Module", "2.54 Module"},
      {"DIN pitch", SERIES(LoadDinPitchSeries, 0), 52, "84.667 Diametral Pitch", "0.339 Diametral Pitch",
       "20 Diametral Pitch"},
      {"DIN module", SERIES(LoadDinPitchSeries, 1), 52, "0.3 Module", "75.0 Module", "2.54 Module"},
      {"British pitch", SERIES(LoadBritishPitchSeries, 0), 83, "0.3142 Diametral Pitch", "128.0 Diametral Pitch",
       "20 Diametral Pitch"},
      {"British module", SERIES(LoadBritishPitchSeries, 1), 35, "1.0 Module", "50.0 Module", "2.54 Module"},
      {"JIS pitch", SERIES(LoadJisPitchSeries, 0), 83, "0.3142 Diametral Pitch", "128.0 Diametral Pitch",
       "20 Diametral Pitch"},
      {"JIS module", SERIES(LoadJisPitchSeries, 1), 52, "0.1 Module", "50.0 Module", "2.54 Module"},

      {"bevel diametral pitch",
       [&](Program& p) -> Control& { return OnPage(p, kBevel, bevelKind(0), LIST(cmbBevelDiametralPitch)); }, 52,
       "0.50 Diametral Pitch", "128.0 Diametral Pitch", "5.0 Diametral Pitch"},
      {"bevel module",
       [&](Program& p) -> Control& { return OnPage(p, kBevel, bevelKind(1), LIST(cmbBevelDiametralPitch)); }, 41,
       "0.2 Module", "50.0 Module", "5.08 Module"},
      {"bevel non-standard",
       [&](Program& p) -> Control& {
         // The pitch has to be in the design before the load, because the text of a non-standard
         // bevel is made from it rather than taken from a list.
         p.design.bevel.BevelDiametralPitch = 7.25;
         return OnPage(p, kBevel, bevelKind(2), LIST(cmbBevelDiametralPitch));
       },
       0, "", "", "7.25 Diametral Pitch"},
      {"bevel non-standard, whole pitch",
       [&](Program& p) -> Control& {
         // A whole number is shown without a decimal point, unlike list items such as "20.0
         // Diametral Pitch".
         p.design.bevel.BevelDiametralPitch = 20;
         return OnPage(p, kBevel, bevelKind(2), LIST(cmbBevelDiametralPitch));
       },
       0, "", "", "20 Diametral Pitch"},
      {"bevel non-standard, rounded to four decimals",
       [&](Program& p) -> Control& {
         // 25.4 / 3 is 8.46666..., so the shown text must round up to 8.4667; cutting off after
         // four decimals would give 8.4666.
         p.design.bevel.BevelDiametralPitch = 25.4 / 3;
         return OnPage(p, kBevel, bevelKind(2), LIST(cmbBevelDiametralPitch));
       },
       0, "", "", "8.4667 Diametral Pitch"},

      {"worm standards",
       [&](Program& p) -> Control& { return OnPage(p, kWorm, wormKind(0), LIST(cmbWormToothProportions)); }, 7,
       "Stub Involute 20 deg", "DIN-867", "Coarse Pitch Involute 20 deg"},
      {"worm diametral pitch",
       [&](Program& p) -> Control& { return OnPage(p, kWorm, wormKind(0), LIST(cmbWormDiametralPitch)); }, 49,
       "0.3142 Diametral Pitch", "20.0 Diametral Pitch", "20.0 Diametral Pitch"},
      {"worm module",
       [&](Program& p) -> Control& { return OnPage(p, kWorm, wormKind(1), LIST(cmbWormDiametralPitch)); }, 30,
       "1.5 Module", "50.0 Module", "2.0 Module"},
      {"worm non-standard",
       [&](Program& p) -> Control& { return OnPage(p, kWorm, wormKind(2), LIST(cmbWormDiametralPitch)); }, 0, "",
       "", "Non-standard"},

      {"chain numbers", [&](Program& p) -> Control& { return OnPage(p, kSprocket, nothing, LIST(cmbChainNumber)); },
       49, "Special geometry (ASA)", "72B-1 DIN 8187-1", "60 (12A) ANSI (ISO) Chain Number"},

      {"spline 30 deg", [&](Program& p) -> Control& { return OnPage(p, kSpline, splineStyle(0), LIST(cmbSplineDP)); },
       28, "2.5/5 Diametral Pitch", "10.0 Module System (ANSI)", "5/10 Diametral Pitch", 3},
      {"spline 37.5 deg",
       [&](Program& p) -> Control& { return OnPage(p, kSpline, splineStyle(1), LIST(cmbSplineDP)); }, 28,
       "2.5/5 Diametral Pitch", "10.0 Module System (ANSI)", "5/10 Diametral Pitch", 3},
      {"spline 45 deg", [&](Program& p) -> Control& { return OnPage(p, kSpline, splineStyle(2), LIST(cmbSplineDP)); },
       20, "10/20 Diametral Pitch", "2.50 Module System (ANSI)", "20/40 Diametral Pitch", 3},
      {"spline non-standard",
       [&](Program& p) -> Control& { return OnPage(p, kSpline, splineStyle(3), LIST(cmbSplineDP)); }, 32,
       "2.5/5 Diametral Pitch", "10.0 Module System (ANSI)", "5/10 Diametral Pitch", 3},
      {"spline before any pressure angle is chosen",
       [&](Program& p) -> Control& { return OnPage(p, kSpline, nothing, LIST(cmbSplineDP)); }, 28,
       "2.5/5 Diametral Pitch", "10.0 Module System (ANSI)", "5/10 Diametral Pitch", 3},
  };
  for (const ListCase& c : cases) {
    // Every row gets a new program. With a shared one, a flag set by an earlier row could keep a
    // later row's list from being filled.
    testing::TestProgram program;
    const Control& list = c.load(*program);
    EXPECT_EQ(list.ListCount(), c.count) << "case: " << c.name;
    // An empty list has no first or last item to ask for, so those rows check only the count, the
    // text and the selection.
    if (c.count > 0) {
      EXPECT_EQ(list.List(0), c.first) << "case: " << c.name;
      EXPECT_EQ(list.List(list.ListCount() - 1), c.last) << "case: " << c.name;
    }
    EXPECT_EQ(list.Text(), c.shown) << "case: " << c.name;
    EXPECT_EQ(list.ListIndex(), c.selected) << "case: " << c.name;
  }
}

#undef LIST
#undef SERIES

// Positions are checked as well as texts, so an item moved from one group of chains to another
// shows up even when the total stays at 49.
TEST(StandardLists, ChainListGroupsAndOrder) {
  testing::TestProgram program;
  ShowPage(*program, kSprocket);
  LoadStandardLists(*program);
  const Control& list = program->main.cmbChainNumber;
  // The default text names the sixth ANSI chain without choosing it.
  EXPECT_EQ(list.List(6), list.Text());
  EXPECT_EQ(list.List(3), "41 (085) ANSI (ISO) Chain Number");
  EXPECT_EQ(list.List(4), "40 (08A) ANSI (ISO) Chain Number");
  // The brackets stay in the text even when there is nothing to put between them.
  EXPECT_EQ(list.List(12), "180 () ANSI (ISO) Chain Number");
  EXPECT_EQ(list.List(15), "2040/C-2040 Double Pitch Chain");
  EXPECT_EQ(list.List(27), "03 DIN 8187-1");
  // The chain data are found from the text: DIN chains by their ending.
  int din = 0;
  for (const std::string& item : list.Items()) din += item.ends_with("87-1") ? 1 : 0;
  // The DIN group starts at item 27 and the list has 49 items, so 49 - 27 = 22 means that the
  // group runs unbroken to the end.
  EXPECT_EQ(din, 22);
}

// This list has 32 items against 28 for the 30 degree style. The four more are the pitches at 14
// to 16 and the 0.25 module at 17, which push the other modules down by four places.
TEST(StandardLists, NonStandardSplineListAddsTheFinePitchesAndTheQuarterModule) {
  testing::TestProgram program;
  program->design.spline.SplinePressureAngleStyle = 3;
  ShowPage(*program, kSpline);
  LoadStandardLists(*program);
  const Control& list = program->main.cmbSplineDP;
  EXPECT_EQ(list.List(13), "48/96 Diametral Pitch");
  EXPECT_EQ(list.List(14), "64/128 Diametral Pitch");
  EXPECT_EQ(list.List(16), "128/256 Diametral Pitch");
  // The first metric item. The 17 inch items fill positions 0 to 16, which is where the limit in
  // the loop below comes from.
  EXPECT_EQ(list.List(17), "0.25 Module System (ANSI)");
  EXPECT_EQ(list.List(18), "0.50 Module System (ANSI)");
  // Inch items end in "Pitch", metric ones do not: the spline calculation
  // tells them apart by that.
  for (int i = 0; i < list.ListCount(); ++i) EXPECT_EQ(list.List(i).ends_with("Pitch"), i < 17) << list.List(i);
}

TEST(StandardLists, EveryCallMakesTheModificationCoefficientReadOnly) {
  testing::TestProgram program;
  Program& p = *program;
  // One page that fills lists, one that fills none and the mounting page, to show that the
  // coefficient box does not depend on what else the page loads.
  for (int page : {kSpur, kTimingBelt, kMounting}) {
    // The box is opened again before each call; otherwise the state left by the previous page
    // would satisfy the checks.
    p.main.txtAddModCoef.Locked = false;
    p.main.txtAddModCoef.TabStop = true;
    ShowPage(p, page);
    LoadStandardLists(p);
    EXPECT_TRUE(p.main.txtAddModCoef.Locked) << "page " << page;
    EXPECT_FALSE(p.main.txtAddModCoef.TabStop) << "page " << page;
    EXPECT_EQ(p.main.txtAddModCoef.BackColor, forms::kColorReadOnly) << "page " << page;
  }
}

TEST(StandardLists, TimingBeltPageFillsNothing) {
  testing::TestProgram program;
  Program& p = *program;
  ShowPage(p, kTimingBelt);
  LoadStandardLists(p);
  // All six lists are looked at, so a page number that falls through to another page's branch
  // would be noticed.
  for (const Control* list : {&p.main.cmbGearDP, &p.main.cmbToothProportions, &p.main.cmbBevelDiametralPitch,
                              &p.main.cmbChainNumber, &p.main.cmbWormDiametralPitch, &p.main.cmbSplineDP}) {
    EXPECT_EQ(list->ListCount(), 0) << list->Name();
  }
  EXPECT_EQ(p.design.pitchLists.blnSpurDPListLoaded, false);
  EXPECT_EQ(p.design.pitchLists.blnChainListLoaded, false);
}

// While its flag is set a list keeps what the designer chose in it.
TEST(StandardLists, SpurListsFillOnlyWhileTheirFlagIsClear) {
  testing::TestProgram program;
  Program& p = *program;
  // A reference, so that the checks below see what each later call does to the flags; a copy would
  // keep the values from before the first load.
  auto& flags = p.design.pitchLists;
  ShowPage(p, kSpur);
  p.design.spur.PitchOption = 0;
  // The value differs from the 20.0 the list will show, so a fill that wrote its default back into
  // the design would be caught.
  p.design.spur.NormalDiametralPitch = 8;
  LoadStandardLists(p);
  EXPECT_TRUE(flags.blnSpurDPListLoaded);
  EXPECT_FALSE(flags.blnSpurModuleListLoaded);
  EXPECT_EQ(p.design.spur.NormalDiametralPitch, 8) << "filling changes no design value";

  // These two choices differ from what a fill leaves, so finding them after the second call proves
  // that neither list was filled again.
  p.main.cmbGearDP.SetListIndex(10);
  p.main.cmbToothProportions.SetListIndex(4);
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbGearDP.ListIndex(), 10);
  // Item 10 is pi / 5 = 0.6283, the diametral pitch for a circular pitch of 10 - 0.5 * 10 = 5 in.
  EXPECT_EQ(p.main.cmbGearDP.Text(), "0.6283 Diametral Pitch");
  EXPECT_EQ(p.main.cmbToothProportions.Text(), "Fine Pitch Involute 20 deg");

  // Another standard's series put in by its handler stays too.
  LoadFinePitchSeries(p.main.cmbGearDP, 0);
  // The flag records that the list was filled, not with which series. The fine series was loaded
  // without touching it, so its 35 items stay instead of the 49 coarse ones.
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbGearDP.ListCount(), 35);

  // Module, then diametral pitch again: each kind change fills afresh.
  p.design.spur.PitchOption = 1;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbGearDP.Text(), "2.0 Module");
  EXPECT_EQ(p.main.cmbToothProportions.Text(), "Coarse Pitch Involute 20 deg");
  EXPECT_TRUE(flags.blnSpurModuleListLoaded);
  // The two spur flags exclude each other. If this one stayed set, the return to diametral pitch
  // below would leave the modules in the list.
  EXPECT_FALSE(flags.blnSpurDPListLoaded);
  p.design.spur.PitchOption = 0;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbGearDP.Text(), "20.0 Diametral Pitch");
  EXPECT_EQ(p.main.cmbGearDP.ListCount(), 49);
  // The refill shows its default standard as text only, so the earlier choice of item 4 is gone
  // and no item counts as chosen.
  EXPECT_EQ(p.main.cmbToothProportions.ListIndex(), -1);
}

TEST(StandardLists, NonStandardSpurKindsClearBothFlagsSoAStandardKindRefills) {
  // Kinds 2 to 5 must all behave alike here, each starting from a program whose spur lists have
  // already been filled.
  for (int16_t kind : {int16_t{2}, int16_t{3}, int16_t{4}, int16_t{5}}) {
    testing::TestProgram program;
    Program& p = *program;
    ShowPage(p, kSpur);
    LoadStandardLists(p);
    p.design.spur.PitchOption = kind;
    LoadStandardLists(p);
    EXPECT_EQ(p.main.cmbGearDP.Items(), std::vector<std::string>{"Non-standard"}) << "kind " << kind;
    EXPECT_EQ(p.main.cmbToothProportions.Text(), "Non-standard") << "kind " << kind;
    EXPECT_EQ(p.main.cmbToothProportions.ListCount(), 14) << "the standards stay listed";
    EXPECT_FALSE(p.design.pitchLists.blnSpurDPListLoaded);
    EXPECT_FALSE(p.design.pitchLists.blnSpurModuleListLoaded);

    // With both flags clear the standard kind counts as not yet loaded, so the single
    // "Non-standard" item gives way to the 49 pitches.
    p.design.spur.PitchOption = 0;
    LoadStandardLists(p);
    EXPECT_EQ(p.main.cmbGearDP.ListCount(), 49) << "kind " << kind;
    EXPECT_EQ(p.main.cmbToothProportions.Text(), "Coarse Pitch Involute 20 deg");
  }
}

TEST(StandardLists, UnknownSpurKindLeavesListsAndFlags) {
  testing::TestProgram program;
  Program& p = *program;
  ShowPage(p, kSpur);
  LoadStandardLists(p);
  p.main.cmbGearDP.SetListIndex(2);
  // One past the last kind handled. Unlike kinds 2 to 5 it must not clear the flags, and the
  // choice of item 2 shows that nothing was refilled.
  p.design.spur.PitchOption = 6;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbGearDP.ListCount(), 49);
  EXPECT_EQ(p.main.cmbGearDP.ListIndex(), 2);
  EXPECT_TRUE(p.design.pitchLists.blnSpurDPListLoaded);
}

// A non-standard bevel pitch follows the design on every call and clears the
// bevel flags only; the spur lists keep their content.
TEST(StandardLists, BevelNonStandardFollowsThePitchAndLeavesTheSpurFlags) {
  testing::TestProgram program;
  Program& p = *program;
  ShowPage(p, kSpur);
  LoadStandardLists(p);
  ShowPage(p, kBevel);
  LoadStandardLists(p);
  EXPECT_TRUE(p.design.pitchLists.blnBevelDPListLoaded);

  p.design.bevel.BevelPitchOption = 2;
  p.design.bevel.BevelDiametralPitch = 5.08;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbBevelDiametralPitch.Text(), "5.08 Diametral Pitch");
  // No flag holds back the non-standard text: the second call, with the option unchanged, must
  // already show the new pitch.
  p.design.bevel.BevelDiametralPitch = 12;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbBevelDiametralPitch.Text(), "12 Diametral Pitch");
  EXPECT_EQ(p.main.cmbBevelDiametralPitch.ListCount(), 0);
  EXPECT_FALSE(p.design.pitchLists.blnBevelDPListLoaded);
  EXPECT_FALSE(p.design.pitchLists.blnBevelModuleListLoaded);
  EXPECT_TRUE(p.design.pitchLists.blnSpurDPListLoaded);

  // Marks the spur list before going back to its page; a refill would lose this choice.
  p.main.cmbGearDP.SetListIndex(7);
  ShowPage(p, kSpur);
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbGearDP.ListIndex(), 7) << "going back to the spur page does not refill it";

  ShowPage(p, kBevel);
  // The non-standard calls cleared the bevel flags, so the standard kind fills the emptied list
  // again with its 52 pitches.
  p.design.bevel.BevelPitchOption = 0;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbBevelDiametralPitch.ListCount(), 52);
}

TEST(StandardLists, WormListsFollowTheWormPitchKind) {
  testing::TestProgram program;
  Program& p = *program;
  ShowPage(p, kWorm);
  LoadStandardLists(p);
  p.main.cmbWormDiametralPitch.SetListIndex(5);
  p.main.cmbWormToothProportions.SetListIndex(6);
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbWormDiametralPitch.ListIndex(), 5);
  EXPECT_EQ(p.main.cmbWormToothProportions.Text(), "DIN-867");

  p.design.worm.WormPitchOption = 2;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbWormDiametralPitch.Text(), "Non-standard");
  // Here the worm page differs from the spur page: "Non-standard" is only shown as text and the
  // pitch list is left empty, where the spur list holds it as a chosen item.
  EXPECT_EQ(p.main.cmbWormDiametralPitch.ListCount(), 0);
  EXPECT_EQ(p.main.cmbWormToothProportions.Text(), "Non-standard");
  // Only the shown text of the standards changes; the seven entries remain so that the designer
  // can still pick one.
  EXPECT_EQ(p.main.cmbWormToothProportions.ListCount(), 7);
  EXPECT_FALSE(p.design.pitchLists.blnWormDPListLoaded);

  p.design.worm.WormPitchOption = 1;
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbWormDiametralPitch.Text(), "2.0 Module");
  EXPECT_TRUE(p.design.pitchLists.blnWormModuleListLoaded);
  EXPECT_FALSE(p.design.pitchLists.blnWormDPListLoaded);
}

TEST(StandardLists, ChainListFillsOncePerWindowLoad) {
  testing::TestProgram program;
  Program& p = *program;
  ShowPage(p, kSprocket);
  LoadStandardLists(p);
  // A choice other than the default text, to tell a list left alone from one filled again.
  p.main.cmbChainNumber.SetListIndex(20);
  LoadStandardLists(p);
  EXPECT_EQ(p.main.cmbChainNumber.ListIndex(), 20);

  LoadDataTableLabels(p);  // the window is loaded anew
  LoadStandardLists(p);
  // The choice is gone, so the list really was filled anew, and the count of 49 shows that the old
  // items were cleared first.
  EXPECT_EQ(p.main.cmbChainNumber.ListIndex(), -1);
  EXPECT_EQ(p.main.cmbChainNumber.ListCount(), 49);
}

// Filling the spline list chooses a pitch as the designer would, so the
// list's choice handling runs; a change of pressure angle chooses again.
TEST(StandardLists, SplineListChoosesItsFourthPitchOncePerStyle) {
  testing::TestProgram program;
  Program& p = *program;
  int choices = 0;
  // Counts every run of the choice handler, whether the loader or the test itself makes the
  // choice.
  p.main.cmbSplineDP.Click = [&] { ++choices; };
  p.design.spline.SplinePressureAngleStyle = 0;
  ShowPage(p, kSpline);
  LoadStandardLists(p);
  EXPECT_EQ(choices, 1);
  EXPECT_TRUE(p.design.pitchLists.blnSpline30ListLoaded);

  p.main.cmbSplineDP.SetListIndex(8);
  // The test's own choice counts too, so the total must stay at 2 through the next load and reach
  // 3 only when the style changes.
  EXPECT_EQ(choices, 2);
  LoadStandardLists(p);
  EXPECT_EQ(choices, 2) << "the same style fills and chooses once";
  EXPECT_EQ(p.main.cmbSplineDP.ListIndex(), 8);

  p.design.spline.SplinePressureAngleStyle = 1;
  LoadStandardLists(p);
  EXPECT_EQ(choices, 3);
  EXPECT_EQ(p.main.cmbSplineDP.ListIndex(), 3) << "a new style discards the designer's pitch";
  EXPECT_EQ(p.main.cmbSplineDP.Text(), "5/10 Diametral Pitch");
  EXPECT_TRUE(p.design.pitchLists.blnSpline375ListLoaded);
  // Only the current style's flag stays set. Were the old one kept, going back to 30 degrees would
  // not fill the list again.
  EXPECT_FALSE(p.design.pitchLists.blnSpline30ListLoaded);
}

// The choice the fill makes is the one step whose failure is ignored: the
// list stays filled and marked.
TEST(StandardLists, AFailingSplineChoiceIsIgnored) {
  testing::TestProgram program;
  Program& p = *program;
  // The handler throws on every choice, so the one made during the fill is certain to fail.
  p.main.cmbSplineDP.Click = [] { throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument"); };
  ShowPage(p, kSpline);
  EXPECT_NO_THROW(LoadStandardLists(p));
  EXPECT_EQ(p.main.cmbSplineDP.ListCount(), 28);
  EXPECT_TRUE(p.design.pitchLists.blnSpline30ListLoaded);
}

// A failing control operation ends the routine. A pitch list's flag is set
// after its fill, so the next call fills again; the spline flag is set
// before, so a broken spline fill stays until the style changes.
TEST(StandardLists, AFailedFillIsRetriedOnlyWhereTheFlagComesAfterIt) {
  testing::TestProgram program;
  Program& p = *program;
  bool fail = true;
  // Disarms itself before throwing, so the first operation fails and the retry goes through. It
  // refers to the shared variable, which lets the test arm it again for the spline list.
  const auto failOnce = [&] {
    if (fail) {
      fail = false;
      throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
    }
  };
  p.main.cmbGearDP.Change = failOnce;
  ShowPage(p, kSpur);
  // The error reaches the caller, unlike one thrown while the spline choice is made.
  EXPECT_THROW(LoadStandardLists(p), RuntimeError);
  EXPECT_FALSE(p.design.pitchLists.blnSpurDPListLoaded);
  LoadStandardLists(p);
  EXPECT_TRUE(p.design.pitchLists.blnSpurDPListLoaded);
  EXPECT_EQ(p.main.cmbGearDP.ListCount(), 49);

  fail = true;
  p.main.cmbSplineDP.Change = failOnce;
  ShowPage(p, kSpline);
  EXPECT_THROW(LoadStandardLists(p), RuntimeError);
  EXPECT_TRUE(p.design.pitchLists.blnSpline30ListLoaded);
  LoadStandardLists(p);
  // The handler no longer fails by now, so the list is empty only because its flag was already set
  // and the second call skipped the fill.
  EXPECT_EQ(p.main.cmbSplineDP.ListCount(), 0);
}

TEST(StandardLists, MountingBoxesBecomeReadOnlyOnTheFirstVisitOnly) {
  testing::TestProgram program;
  Program& p = *program;
  ShowPage(p, kMounting);
  LoadStandardLists(p);
  for (const Control* box : {&p.main.txtHubDiameter, &p.main.txtHubProjection, &p.main.txtFillet}) {
    EXPECT_TRUE(box->Locked) << box->Name();
    EXPECT_FALSE(box->TabStop) << box->Name();
    EXPECT_EQ(box->BackColor, forms::kColorReadOnly) << box->Name();
  }
  EXPECT_TRUE(p.design.pitchLists.blnMountingPageLoaded);

  // Unlocks one box as another handler might, so that a second locking would be seen.
  p.main.txtHubDiameter.Locked = false;
  // The visit to the spur page makes the next one a true return to the mounting page, not just a
  // repeated call on the same page.
  ShowPage(p, kSpur);
  LoadStandardLists(p);
  ShowPage(p, kMounting);
  LoadStandardLists(p);
  EXPECT_FALSE(p.main.txtHubDiameter.Locked) << "later visits leave the boxes as other handlers set them";
}

// The lists are those of the page shown, whatever kind the design builds:
// the mounting page keeps the kind of the page it was opened from, and Open
// sets the file's kind before it moves to the kind's page.
TEST(StandardLists, ThePageShownNotTheDesignsKindChoosesTheLists) {
  testing::TestProgram program;
  Program& p = *program;
  // The kind points to splines while the page does not, so a loader that went by the kind would
  // fill the spline list and fail the checks below.
  p.design.active.kind = PartKind::kSpline;
  ShowPage(p, kMounting);
  LoadStandardLists(p);
  EXPECT_TRUE(p.design.pitchLists.blnMountingPageLoaded);
  EXPECT_EQ(p.main.cmbSplineDP.ListCount(), 0);

  ShowPage(p, kSpur);
  p.design.active.kind = PartKind::kSpline;
  LoadStandardLists(p);
  EXPECT_GT(p.main.cmbGearDP.ListCount(), 0);
  EXPECT_EQ(p.main.cmbSplineDP.ListCount(), 0);
}

}  // namespace
}  // namespace rovindel
