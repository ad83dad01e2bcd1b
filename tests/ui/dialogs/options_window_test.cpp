// The options window as the designer meets it: what a fresh store gives,
// what OK, Apply and Cancel keep, and how the pages react.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ui/dialogs/dialogs_fixture.h"
#include "platform/cad/application.h"
#include "persistence/custom_info_readers.h"
#include "platform/settings/settings_store.h"
#include "support/designer_input.h"
#include "support/failing_file_system.h"
#include "support/temp_dir.h"
#include "ui/dialogs/options_pages.h"

namespace rovindel::testing {
namespace {

using forms::Control;

// Every stored control's state, "name=value|list index|text".
std::vector<std::string> StoredState(const OptionsWindowControls& o) {
  // Not stored: the measurements page, the calculator, the bevel page's
  // modification and classes, the spline creation rule, the start-up list.
  static const std::set<std::string> kNotStored = {
      "txtPinDiameter", "txtPinMeasurement", "chkRecalculation", "txtCC",     "chkBevelModification",
      "cmbBevelClassGear", "cmbBevelClassPinion", "chkSplineSpaceAndTooth", "cmbStartupOption", "cmbCompany"};
  // The states are compared as whole vectors, so the order of Controls() counts as well as each
  // entry.
  std::vector<std::string> state;
  for (const Control* c : o.Controls()) {
    using enum forms::ControlKind;
    // The bare name is matched here and the full name written below, so the one entry "txtCC"
    // leaves out every box of the calculator.
    if (kNotStored.count(c->Name()) != 0) continue;
    if (c->Kind() != CheckBox && c->Kind() != ComboBox && c->Kind() != TextBox && c->Kind() != OptionButton) continue;
    // All three parts are written whatever the kind of control. A text box holding 40 gives
    // "txtInquire=0|-1|40", with 0 and -1 for the value and list index it does not use.
    state.push_back(c->FullName() + "=" + std::to_string(c->Value()) + "|" + std::to_string(c->ListIndex()) + "|" +
                    c->Text());
  }
  return state;
}

// The defaults are not uniform: within one page a row may start ticked and its neighbour clear, as
// worm rows 5 and 4 do. A changed default for a missing value shows up here first.
TEST_F(DialogsTest, AFreshStoreGivesTheDefaults) {
  Open();
  OptionsWindowControls& o = options();
  for (Control* box : {&o.chkFixInvoluteSketch, &o.chkHideSketch, &o.chkAuxiliarySketches, &o.chkPitchDiameter,
                       &o.chkAddendumDiameter, &o.chkDedendumDiameter, &o.chkBaseDiameter})
    EXPECT_EQ(box->Value(), forms::kUnchecked) << box->Name();
  EXPECT_EQ(o.chkNewVersion.Value(), forms::kChecked);
  EXPECT_EQ(o.chkKeyPos(0).Value(), forms::kChecked);
  EXPECT_EQ(o.chkSpur(1).Value(), forms::kUnchecked);
  EXPECT_EQ(o.chkSprocket(9).Value(), forms::kChecked);
  EXPECT_EQ(o.chkWorm(4).Value(), forms::kUnchecked);
  EXPECT_EQ(o.chkWorm(5).Value(), forms::kChecked);
  EXPECT_EQ(o.chkSplineInternal(18).Value(), forms::kChecked);
  EXPECT_EQ(o.chkSplineExternal(18).Value(), forms::kUnchecked);
  EXPECT_EQ(o.cmbSpline.Text(), "Spline");
  EXPECT_EQ(o.cmbPrecision.Text(), "Medium");
  // "Medium" is what a missing precision gives, and it must reach the design as 15 points, not
  // only the list as a text.
  EXPECT_EQ(design().arrays.intInvolutePrecision, 15);
  EXPECT_EQ(o.cmbInquire.ListIndex(), 0);
  // The limit's box is in use only with the list's last choice, item 2, so at item 0 it is
  // disabled and empty and the limit is 0.
  EXPECT_FALSE(o.txtInquire.Enabled.Get());
  EXPECT_EQ(o.txtInquire.Text(), "");
  EXPECT_EQ(program().optionValues.ToothPatternInquiry, 0);
  EXPECT_EQ(program().optionValues.MinimumInquiry, 0);
  EXPECT_EQ(o.cmbAllowModification.Text(), "Manual only");
  // A class the store does not hold is the lists' "None", not a class of no
  // name.
  EXPECT_EQ(o.cmbSpurClassGear.Text(), "None");
  // "None" and thirteen AGMA classes.
  EXPECT_EQ(o.cmbSpurClassGear.ListCount(), 14);
  EXPECT_EQ(o.cmbHelicalClassPinion.Text(), "None");
  EXPECT_EQ(o.optGearMFG(0).Value(), 1);
  EXPECT_EQ(design().spur.ManufacturingMethod, 0);
  EXPECT_EQ(program().optionValues.WormToothCreation, 0);
  EXPECT_EQ(o.cboExcelExtension.Text(), ".xlsx");
  EXPECT_EQ(o.cmbStartupOption.Text(), "Use CAD version from last session");
  EXPECT_EQ(o.Width.Get(), 7600);
  EXPECT_EQ(o.SSTab1.Tab(), 0);
  EXPECT_TRUE(o.cmdApply.Visible.Get());
  EXPECT_FALSE(o.cmdInsetAnnotation.Visible.Get());
}

// The readers differ from setting to setting, and each stored text here is picked to tell them
// apart. "NotTrue" ticks Hide Sketch, which looks for the word anywhere, but not the spur row,
// which looks for it at the start; "Truest" ticks the spur row.
TEST_F(DialogsTest, StoredTextsReadBackByTheirOwnTests) {
  Store("Hide Sketch", "NotTrue");
  Store("Draw Auxiliary Sketches", "true");
  Store("Gear Number of Teeth", "NotTrue", "Spur");
  Store("Pinion Number of Teeth", "Truest", "Spur");
  // "High" is looked for ahead of "Low", so this text gives 35 points and not 8.
  Store("InvolutePrecision", "Low or High");
  Store("Tooth Creation", "Spl", "Bevel");
  // The spur page takes a text it does not know for "Arcs", stored in the design as 2.
  Store("Tooth Creation", "Anything", "Spur");
  // The words are matched with their capitals, so this text falls back to the first method.
  Store("Manufacturing Method", "full involute", "Manufacturing");
  // "False" means automatic only, whereas a missing value means manual only, so the two must not
  // be read alike.
  Store("Allow Modification", "False", "Spur");
  Open();
  OptionsWindowControls& o = options();
  EXPECT_EQ(o.chkHideSketch.Value(), forms::kChecked);
  EXPECT_EQ(o.chkAuxiliarySketches.Value(), forms::kUnchecked);
  EXPECT_EQ(o.chkSpur(1).Value(), forms::kUnchecked);
  EXPECT_EQ(o.chkSpur(2).Value(), forms::kChecked);
  EXPECT_EQ(o.cmbPrecision.Text(), "High");
  EXPECT_EQ(design().arrays.intInvolutePrecision, 35);
  EXPECT_EQ(o.cmbBevelSplineArcs.Text(), "Spline");
  EXPECT_EQ(o.cmbSpline.Text(), "Arcs");
  EXPECT_EQ(design().spur.SpurToothCreation, 2);
  EXPECT_EQ(o.optGearMFG(0).Value(), 1);
  EXPECT_EQ(o.cmbAllowModification.Text(), "Automatic only");
}

// A change on every page, as the designer makes it; returns the stored
// controls' state that the store should give back at the next load.
std::vector<std::string> ChangeEveryPage(OptionsWindowControls& o) {
  // A click turns a box over from its loaded state, so chkNewVersion, ticked by default, ends up
  // clear here. The changes differ from the defaults only when the window starts from a fresh
  // store.
  o.chkFixInvoluteSketch.UserClicks();
  o.chkHideSketch.UserClicks();
  o.chkNewVersion.UserClicks();
  o.chkOverRide.UserClicks();
  testing::Choose(o.cmbPrecision, "Low");
  testing::Choose(o.cboExcelExtension, ".xlsx");
  // This choice comes before the typing because it is what enables the limit's box.
  testing::Choose(o.cmbInquire, "Inquire only when tooth number exceeds:");
  o.txtInquire.UserTypes("40");
  o.txtInquire.UserPressesKey(forms::kKeyReturn);
  o.txtTemplateName.UserTypes("/templates/gear part.prtdot");
  // The class is chosen before row 28 is clicked: a choice of class sets the inspection rows anew
  // and would wipe out a tick made by hand. The helical class and its row 31 follow the same
  // order.
  testing::Choose(o.cmbSpurClassGear, "AGMA 8");
  o.chkSpur(28).UserClicks();
  testing::Choose(o.cmbAllowModification, "Automatic only");
  testing::Choose(o.cmbSpline, "Arcs");
  o.chkKeyPos(1).UserClicks();
  testing::Choose(o.cmbHelicalClassPinion, "AGMA 6");
  o.chkHelical(31).UserClicks();
  o.chkBevel(4).UserClicks();
  testing::Choose(o.cmbBevelSplineArcs, "Arcs");
  o.chkSprocket(2).UserClicks();
  o.chkGearBelt(3).UserClicks();
  o.chkBeltPulley(5).UserClicks();
  o.chkWorm(4).UserClicks();
  testing::Choose(o.cmbWormSplineArcs, "Arcs");
  o.chkSplineInternal(18).UserClicks();
  o.chkSplineExternal(17).UserClicks();
  testing::Choose(o.cmbSplineSplineArcs, "Arcs");
  o.optGearMFG(2).UserClicks();
  o.txtCompany(0).UserTypes("Works standard");
  // The state is taken before anything is saved, so it records what the designer entered and not
  // what a save or a load made of it.
  std::vector<std::string> state = StoredState(o);
  // The limit comes back as stored, with its leading blank.
  std::replace(state.begin(), state.end(), std::string("txtInquire=0|-1|40"), std::string("txtInquire=0|-1| 40"));
  return state;
}

// Saves every page through OK and compares the next program's controls with the state recorded
// beforehand. The checks on the design and the option values matter too: a list may show the right
// text while the number behind it was never set.
TEST_F(DialogsTest, EveryPageSurvivesOkAndTheNextSession) {
  Open();
  OptionsWindowControls& o = options();
  std::vector<std::string> before = ChangeEveryPage(o);
  // "Arcs" is item 1 of its list but tooth creation 2, so the list index cannot be used as the
  // creation number.
  EXPECT_EQ(program().optionValues.WormToothCreation, 2);
  o.cmdOK.UserClicks();

  // OK leaves the window loaded, so its controls can still be read afterwards.
  EXPECT_TRUE(o.IsLoaded());
  EXPECT_EQ(design().spur.ManufacturingMethod, 2);
  // Numbers are stored with a leading blank for the sign, so 2 becomes " 2" and 40 becomes " 40".
  EXPECT_EQ(Stored("Tooth Pattern"), " 2");
  EXPECT_EQ(Stored("Minimum Inquiry"), " 40");
  EXPECT_EQ(Stored("1-0", "Company"), "Works standard");

  Program& next = NextSession();
  EXPECT_EQ(StoredState(next.options), before);
  EXPECT_EQ(next.design.arrays.intInvolutePrecision, 8);
  EXPECT_EQ(next.optionValues.ToothPatternInquiry, 2);
  EXPECT_EQ(next.optionValues.MinimumInquiry, 40);
  // The box shows the stored text with its blank, while the limit beside it is the plain number
  // 40.
  EXPECT_EQ(next.options.txtInquire.Text(), " 40");
  EXPECT_EQ(next.design.spur.ManufacturingMethod, 2);
  EXPECT_EQ(next.design.spline.intSplineToothCreation, 2);
  EXPECT_EQ(next.optionValues.WormToothCreation, 2);
  // The name typed on the options window is offered by the main window's list too, as its fourth
  // item.
  EXPECT_EQ(next.main.cmbDiametralPitch.List(3), "Works standard");
}

TEST_F(DialogsTest, EveryPageSurvivesTheSettingsFileAndTheWindowsNextLoad) {
  TempDir folder;
  const std::filesystem::path file = folder.path() / "settings.ini";
  // The lambda has the same name as the fixture's services(), so the fixture's function has to be
  // reached through this->.
  const auto services = [this](SettingsStore& store) {
    return ProgramServices{.settings = store,
                           .messageBoxes = &this->services().messageBoxes(),
                           .dialogs = &this->services().dialogs(),
                           .windows = &this->services().modal()};
  };
  // Declared outside the block because the first program and its store end with the block, while
  // the state must outlive them for the last comparison.
  std::vector<std::string> before;
  {
    FileSettingsStore store(file);
    Program first(services(store));
    Open(first);
    before = ChangeEveryPage(first.options);
    first.options.cmdOK.UserClicks();
    // Cancel loads the window again from the store, the override box with
    // the rest.
    first.options.cmdCancel.UserClicks();
    EXPECT_EQ(StoredState(first.options), before);
  }
  // A new store on the same file has none of the first one's memory, so a setting that never
  // reached the disk shows as a difference below.
  FileSettingsStore store(file);
  Program next(services(store));
  Open(next);
  EXPECT_EQ(StoredState(next.options), before);
}

// The counts add up over the whole test: 1 after the start-up, 2 after Apply, 3 after OK. A save
// that wrote the file once for each setting would run far past them.
TEST_F(DialogsTest, StartUpApplyAndOkEachWriteTheSettingsFileOnce) {
  TempDir folder;
  const testing::CountingFileSystem counting;
  // The store goes on calling the counting object for as long as it lives, so that object is
  // declared ahead of it and destroyed after it.
  FileSettingsStore store(folder.path() / "settings.ini", nullptr, counting);
  Program program(ProgramServices{.settings = store,
                                  .messageBoxes = &services().messageBoxes(),
                                  .dialogs = &services().dialogs(),
                                  .windows = &services().modal()});
  Open(program);
  EXPECT_EQ(counting.renames, 1) << "the start-up";
  // Changing the controls writes nothing by itself; if it did, the count after Apply would be more
  // than 2.
  ChangeEveryPage(program.options);
  program.options.cmdApply.UserClicks();
  EXPECT_EQ(counting.renames, 2) << "Apply";
  program.options.cmdOK.UserClicks();
  EXPECT_EQ(counting.renames, 3) << "OK";
  // Two syncs go with each rename, so the three saves make six.
  EXPECT_EQ(counting.fsyncs, 2 * counting.renames) << "the file and its folder, once a write";
}

TEST_F(DialogsTest, TheClassListsCarryTheirClassNumbers) {
  Open();
  OptionsWindowControls& o = options();
  for (Control* list : {&o.cmbSpurClassGear, &o.cmbSpurClassPinion, &o.cmbHelicalClassGear, &o.cmbHelicalClassPinion}) {
    ASSERT_EQ(list->ListCount(), 14) << list->Name();
    EXPECT_EQ(list->List(0), "None");
    EXPECT_EQ(list->ItemData(0), 0) << list->Name();
    // The loop starts at 1 because "None" carries the number 0 and has no AGMA name. For the
    // others the number is the class itself: item data 8 belongs to "AGMA 8".
    for (int i = 1; i < list->ListCount(); ++i)
      EXPECT_EQ("AGMA " + std::to_string(list->ItemData(i)), list->List(i)) << list->Name();
  }
  const Control& fit = program().main.cmbClassFit;
  ASSERT_EQ(fit.Items(), (std::vector<std::string>{"No Class", "Class 4", "Class 5", "Class 6", "Class 7"}));
  // Here the number is the position in the list and not the class: "Class 4" carries 1.
  for (int i = 0; i < fit.ListCount(); ++i) EXPECT_EQ(fit.ItemData(i), i) << fit.List(i);
}

// A row name with no box behind it stands for a box that cannot be read.
TEST_F(DialogsTest, AFailedSaveNamesItsTabAndLoopCountersAndStopsThere) {
  // The member pointer picks the list of row names that gets the extra row. The message gives the
  // tab and both loop counters, so the expected texts change when a page gains or loses a row.
  struct Case {
    const char* name;
    std::vector<std::string> DataTableLabels::*labels;
    int16_t page;
    const char* message;
    std::vector<std::pair<const char*, const char*>> written, unwritten;  // value name, subkey
  };
  // Values in the written list are saved ahead of the failing row, those in the unwritten list
  // after it. On the splines page the first loop has run to its end and left X at 19, and the
  // second fails at its own row 19; where X2 is 0 the second loop was not reached. With all pages,
  // the worm page's failure also keeps the splines and company settings from being written.
  const Case cases[] = {
      {"helical page",
       &DataTableLabels::HelicalDataLabels,
       options_page::kHelical,
       "An error occurred saving settings on tab 2 Error 340 occured. X = 36 X2 = 0",
       {{"Gear Ratio", "Helical"}},
       {{"Class, Gear", "Helical"}}},
      {"splines page, second loop",
       &DataTableLabels::SplineExternalDataLabels,
       options_page::kSplines,
       "An error occurred saving settings on tab 9 Error 340 occured. X = 19 X2 = 19",
       {{"Quality Class", "SplineInternal"}, {"Chamfer Height", "SplineExternal"}},
       {{"Tooth Creation", "SplineExternal"}}},
      {"all pages",
       &DataTableLabels::WormDataLabels,
       kAllPages,
       "An error occurred saving settings on tab 7 Error 340 occured. X = 21 X2 = 0",
       {{"Hide Sketch", ""}, {"Root Angle", "Bevel"}, {"Pulley OD", "BeltPulley"}, {"Worm gear lead", "Worm"}},
       {{"Tooth Creation", "Worm"}, {"Type of Fit", "SplineInternal"}, {"1-0", "Company"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own store, or a value written by one case could satisfy the check of
    // another.
    MemorySettingsStore store;
    Program p(ProgramServices{.settings = store,
                              .messageBoxes = &services().messageBoxes(),
                              .dialogs = &services().dialogs(),
                              .windows = &services().modal()});
    // The window is loaded before the extra row is added, so only the save meets the row without a
    // box.
    Open(p);
    (p.labels.*c.labels).push_back("Extra Row");
    services().messageBoxes().Expect(c.message, forms::msgbox::Critical, forms::msgbox::Ok);
    SaveTabSettings(p, c.page);
    // A read brings the closing NUL along, so a stored value is not empty and an empty result
    // means that nothing was stored under the name.
    for (const auto& [name, subkey] : c.written) EXPECT_TRUE(!ReadSetting(p, name, subkey).empty()) << name;
    for (const auto& [name, subkey] : c.unwritten) EXPECT_TRUE(ReadSetting(p, name, subkey).empty()) << name;
  }
}

// Unlike the pages above, the spur page goes on after a row it cannot read: no message is
// expected, and the settings that follow the rows are still written.
TEST_F(DialogsTest, TheSpurPageSkipsABoxThatCannotBeReadAndWritesTheRest) {
  Open();
  program().labels.SpurDataLabels.push_back("Extra Row");
  SaveTabSettings(program(), options_page::kSpur);
  EXPECT_FALSE(IsStored("Extra Row", "Spur"));
  for (const char* name : {"Gear Ratio", "Tooth Creation", "Class, Gear", "Allow Modification", "Key On Pinion Space"})
    EXPECT_TRUE(IsStored(name, "Spur")) << name;
}

// Apply goes by the tab that is shown, so the change on the General page is made first and the tab
// switched before the click.
TEST_F(DialogsTest, ApplyStoresTheShownPageOnly) {
  Open();
  OptionsWindowControls& o = options();
  o.chkHideSketch.UserClicks();
  Choose(o.cmbSpurClassPinion, "AGMA 10");
  o.SSTab1.UserSelectsTab(options_page::kSpur);
  o.cmdApply.UserClicks();
  EXPECT_EQ(Stored("Class, Pinion", "Spur"), "AGMA 10");
  // Row 1 was ticked by the choice of AGMA 10 and not by hand, so the rows a class sets are saved
  // with it.
  EXPECT_EQ(Stored("Gear Number of Teeth", "Spur"), "True");
  EXPECT_FALSE(IsStored("Hide Sketch"));
  EXPECT_FALSE(IsStored("Tooth Creation", "Bevel"));
  // The unsaved General page is still in force for the builders.
  EXPECT_EQ(o.chkHideSketch.Value(), forms::kChecked);
}

TEST_F(DialogsTest, TheMeasurementsPageHidesApplyAndWritesNothing) {
  Open();
  OptionsWindowControls& o = options();
  o.SSTab1.UserSelectsTab(options_page::kMeasurements);
  EXPECT_FALSE(o.cmdApply.Visible.Get());
  EXPECT_FALSE(o.cmdInsetAnnotation.Visible.Get());
  // Saving this page directly must write nothing; the two checks below would fail if its number
  // were taken for all pages or for a neighbour.
  SaveTabSettings(program(), options_page::kMeasurements);
  EXPECT_FALSE(IsStored("Hide Sketch"));
  EXPECT_FALSE(IsStored("Gear Number of Teeth", "Spur"));
  // Apply comes back as soon as another page is shown, but the annotation button stays hidden
  // until the splines page.
  o.SSTab1.UserSelectsTab(options_page::kManufacturing);
  EXPECT_TRUE(o.cmdApply.Visible.Get());
  EXPECT_FALSE(o.cmdInsetAnnotation.Visible.Get());
  o.SSTab1.UserSelectsTab(options_page::kSplines);
  EXPECT_TRUE(o.cmdInsetAnnotation.Visible.Get());
}

// The store says "High" while the design has since put "low" in force. The window was loaded
// before that change, so showing it has to bring the list up to date, or OK would save a precision
// the design does not use.
TEST_F(DialogsTest, TheWindowShowsThePrecisionADesignPutInForce) {
  Store("InvolutePrecision", "High");
  Open();
  PutInvolutePrecision(program(), "low");
  std::string shown;
  // The handler plays the designer while the modal Show below runs. It may hold shown by reference
  // because Show returns before this function ends.
  services().modal().OnModal("frmOptions", [&shown](forms::Form& f) {
    auto& w = static_cast<OptionsWindowControls&>(f);
    shown = w.cmbPrecision.Text();
    w.cmdOK.UserClicks();
  });
  options().Show(forms::ShowMode::Modal);
  EXPECT_EQ(shown, "Low");
  EXPECT_EQ(program().optionValues.InvolutePrecision, 2);
}

// Cancel undoes the changes by loading the window again from the store, so it has to bring back
// what the choices set by themselves as well as what was clicked.
TEST_F(DialogsTest, CancelStoresNothingAndTheControlsComeBackFromTheStore) {
  Store("InvolutePrecision", "High");
  Open();
  OptionsWindowControls& o = options();
  services().modal().OnModal("frmOptions", [this](forms::Form& f) {
    auto& w = static_cast<OptionsWindowControls&>(f);
    w.chkAuxiliarySketches.UserClicks();
    Choose(w.cmbPrecision, "Low");
    Choose(w.cmbSpurClassGear, "AGMA 5");
    w.cmdCancel.UserClicks();
  });
  o.Show(forms::ShowMode::Modal);
  // The window is hidden but loaded, since its controls are read while it is closed.
  EXPECT_TRUE(o.IsLoaded());
  EXPECT_FALSE(o.IsVisible());
  EXPECT_EQ(o.chkAuxiliarySketches.Value(), forms::kUnchecked);
  EXPECT_EQ(o.cmbPrecision.Text(), "High");
  EXPECT_EQ(o.cmbSpurClassGear.Text(), "None");
  // The choice of AGMA 5 had ticked this row, so a clear box shows that the dependent rows were
  // reloaded too.
  EXPECT_EQ(o.chkSpur(3).Value(), forms::kUnchecked);
  EXPECT_FALSE(IsStored("Draw Auxiliary Sketches"));
  EXPECT_EQ(Stored("InvolutePrecision"), "High");
  // The reloaded window has its handlers again.
  Choose(o.cmbSpurClassGear, "AGMA 5");
  EXPECT_EQ(o.chkSpur(15).Value(), forms::kChecked);
}

TEST_F(DialogsTest, ADiametralPitchOfZeroBecomesTenAtLoad) {
  // Attaching and loading are separate steps here, so that the pitch can be set to 0 between them.
  // The second round does the same with 12, which must be left alone.
  AttachOptionsWindow(program());
  design().spur.DiametralPitch = 0;
  options().Load();
  EXPECT_EQ(design().spur.DiametralPitch, 10);
  options().Unload();
  design().spur.DiametralPitch = 12;
  AttachOptionsWindow(program());
  options().Load();
  EXPECT_EQ(design().spur.DiametralPitch, 12);
}

TEST_F(DialogsTest, QualityClassesTickTheirInspectionRows) {
  struct Case {
    const char* name;
    bool spur;
    const char* item;
    std::set<int> ticked;
  };
  // These rows are common to the AGMA classes tried below; the higher classes add rows on top.
  // Helical gears have rows 16 and 17 in their base, so their additions start at 18 where the spur
  // ones start at 15.
  const std::set<int> spurBase = {1, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14};
  const std::set<int> helicalBase = {1, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17};
  // The base is taken by value, so adding rows for one case leaves the shared set as it was.
  const auto with = [](std::set<int> base, std::initializer_list<int> more) {
    base.insert(more);
    return base;
  };
  // The classes lie on both sides of the steps: spur AGMA 4 adds only row 15, AGMA 6 adds 16 and
  // AGMA 8 goes on to 19, while helical AGMA 4 adds none. All cases run on one window, so "None"
  // also has to clear what the case before it ticked.
  const Case cases[] = {
      {"spur AGMA 8", true, "AGMA 8", with(spurBase, {15, 16, 17, 18, 19})},
      {"spur AGMA 6", true, "AGMA 6", with(spurBase, {15, 16})},
      {"spur AGMA 4", true, "AGMA 4", with(spurBase, {15})},
      {"spur None", true, "None", {}},
      {"helical AGMA 6", false, "AGMA 6", with(helicalBase, {18})},
      {"helical AGMA 7", false, "AGMA 7", with(helicalBase, {18, 19})},
      {"helical AGMA 15", false, "AGMA 15", with(helicalBase, {18, 19, 20, 21, 22})},
      {"helical AGMA 4", false, "AGMA 4", helicalBase},
      {"helical None", false, "None", {}},
  };
  Open();
  OptionsWindowControls& o = options();
  for (const Case& c : cases) {
    forms::ControlArray& boxes = c.spur ? o.chkSpur : o.chkHelical;
    // Rows ticked by hand before are cleared by the choice.
    boxes(2).SetValue(forms::kChecked);
    // Rows 2 and 30, or 2 and 35, are in none of the expected sets, so a choice that only adds
    // ticks would fail.
    boxes(c.spur ? 30 : 35).SetValue(forms::kChecked);
    Choose(c.spur ? o.cmbSpurClassGear : o.cmbHelicalClassPinion, c.item);
    std::set<int> ticked;
    for (int k : boxes.Indices())
      if (boxes(k).Value() == forms::kChecked) ticked.insert(k);
    EXPECT_EQ(ticked, c.ticked) << c.name;
  }
}

// Row 10 depends on both 11 and 12: it is ticked after the click on 11, clear after the first on
// 12 and ticked again after the second. A rule that looked at one of the two would fail a step.
TEST_F(DialogsTest, TheHiddenSplineRowsFollowTheirTwoVisibleOnes) {
  Open();
  OptionsWindowControls& o = options();
  o.chkSplineInternal(11).UserClicks();
  EXPECT_EQ(o.chkSplineInternal(10).Value(), forms::kChecked);
  o.chkSplineInternal(12).UserClicks();
  EXPECT_EQ(o.chkSplineInternal(10).Value(), forms::kUnchecked);
  o.chkSplineInternal(12).UserClicks();
  EXPECT_EQ(o.chkSplineInternal(10).Value(), forms::kChecked);
  o.chkSplineExternal(11).UserClicks();
  o.chkSplineExternal(12).UserClicks();
  EXPECT_EQ(o.chkSplineExternal(10).Value(), forms::kUnchecked);
  EXPECT_FALSE(o.chkSplineExternal(10).Visible.Get());
}

TEST_F(DialogsTest, TheToothPatternLimitTakesWholeTeethAndRefusesTheRest) {
  Open();
  OptionsWindowControls& o = options();
  Choose(o.cmbInquire, "Inquire only when tooth number exceeds:");
  ASSERT_TRUE(o.txtInquire.Enabled.Get());
  // Half a tooth is not kept: 2.5 gives a limit of 2.
  Enter(o.txtInquire, "2.5");
  EXPECT_EQ(program().optionValues.MinimumInquiry, 2);
  services().messageBoxes().Expect("Number of Teeth must be greater than 0.");
  Enter(o.txtInquire, "0");
  // After a refused 0 the box goes back to the limit in force and takes the focus again.
  EXPECT_EQ(o.txtInquire.Text(), "2");
  EXPECT_TRUE(o.txtInquire.HasFocus());
  services().messageBoxes().Expect("Number of Teeth must be greater than 0.");
  // This entry is refused with the same message, but its text stays in the box; only the limit
  // behind it keeps its value of 2.
  Enter(o.txtInquire, "many");
  EXPECT_EQ(o.txtInquire.Text(), "many");
  EXPECT_EQ(program().optionValues.MinimumInquiry, 2);
  Enter(o.txtInquire, "3");
  Choose(o.cmbInquire, "Always inquire before creating tooth pattern");
  EXPECT_FALSE(o.txtInquire.Enabled.Get());
  EXPECT_EQ(program().optionValues.ToothPatternInquiry, 1);
}

// The pitch is teeth over diameter, 20 / 2 = 10. The addendum coefficient is 0.1 * 10 = 1, and the
// clearance is what the dedendum has beyond it, 0.125 * 10 - 1 = 0.25.
TEST_F(DialogsTest, TheCalculatorGivesTheCoefficientsOfAMeasuredGear) {
  Open();
  OptionsWindowControls& o = options();
  // 20 teeth on a 2 in pitch circle: P 10; a 0.1 and b 0.125 give 1 and 0.25.
  Enter(o.txtCC(0), "2");
  Enter(o.txtCC(1), "20");
  Enter(o.txtCC(2), "0.1");
  Enter(o.txtCC(3), "0.125");
  Enter(o.txtCC(4), "0");
  EXPECT_EQ(o.txtCC(0).Text(), "2.00000");
  EXPECT_EQ(o.txtCC(5).Text(), "10.000");
  EXPECT_EQ(o.txtCC(6).Text(), "1.000");
  EXPECT_EQ(o.txtCC(7).Text(), "0.250");
  // A diameter of 0 leaves the last results standing, whereas an entry that is no number empties
  // them.
  Enter(o.txtCC(0), "0");
  EXPECT_EQ(o.txtCC(5).Text(), "10.000");
  Enter(o.txtCC(2), "a lot");
  EXPECT_EQ(o.txtCC(5).Text(), "");
  EXPECT_EQ(o.txtCC(7).Text(), "");
}

TEST_F(DialogsTest, TheTemplateBrowserKeepsTheTextWhenCancelled) {
  services().cad().SetDataFolder("/data");
  Open();
  OptionsWindowControls& o = options();
  o.txtTemplateName.UserTypes("old.prtdot");
  // The cancelled answer comes first, while the box holds a text of its own that an empty result
  // would overwrite.
  services().dialogs().ExpectOpenCancelled();
  o.cmdBrowse.UserClicks();
  EXPECT_EQ(o.txtTemplateName.Text(), "old.prtdot");
  services().dialogs().ExpectOpen("/data/templates/gear part.prtdot");
  o.cmdBrowse.UserClicks();
  EXPECT_EQ(o.txtTemplateName.Text(), "/data/templates/gear part.prtdot");
}

// The document folder, where the worm set's files go, and the workbook
// folder start in the designer's documents; each takes the full path of an
// existing folder, is in force at once and is kept by OK for the next session.
TEST(OptionFolders, StartInTheDocumentsAndTakeAnExistingFolderKeptForTheNextSession) {
  TempDir dir;
  const std::filesystem::path documents = dir / "documents", projects = dir / "projects", sheets = dir / "sheets";
  for (const std::filesystem::path& f : {documents, projects, sheets}) std::filesystem::create_directories(f);
  // The folder is handed over before the program is built, because the defaults for both boxes
  // derive from it.
  TestProgram t([&](ProgramServices& s) { s.documentsFolder = documents; });
  AttachOptionsWindow(*t);
  LoadMainWindow(*t);
  OptionsWindowControls& o = t->options;
  EXPECT_EQ(o.txtDocumentFolder.Text(), documents.string());
  EXPECT_EQ(o.txtWorkbookFolder.Text(), (documents / "Rovindel").string());
  EXPECT_EQ(t.cad().DocumentFolder(), documents);
  // Left unchanged, the workbook folder is taken though it is made only
  // when first written to.
  o.txtWorkbookFolder.UserPressesKey(forms::kKeyReturn);

  // The second name exists as a folder under dir but is not a full path, so it is refused just
  // like the missing one.
  for (const std::string& refused : {(dir / "missing").string(), std::string("projects")}) {
    t.messageBoxes().Expect("The folder \"" + refused + "\" does not exist. Give the full path of a folder that does.",
                            forms::msgbox::Exclamation, forms::msgbox::Ok);
    testing::Enter(o.txtDocumentFolder, refused);
    t.messageBoxes().VerifyAllShown();
    EXPECT_EQ(o.txtDocumentFolder.Text(), documents.string()) << refused;
    EXPECT_EQ(t.cad().DocumentFolder(), documents) << refused;
  }
  testing::Enter(o.txtDocumentFolder, projects.string());
  testing::Enter(o.txtWorkbookFolder, sheets.string());
  // The host has the new folder before OK is clicked; OK only adds the storing.
  EXPECT_EQ(t.cad().DocumentFolder(), projects);
  o.cmdOK.UserClicks();
  EXPECT_EQ(SettingText(ReadSetting(*t, "Document Folder")), projects.string());
  EXPECT_EQ(SettingText(ReadSetting(*t, "Workbook Folder")), sheets.string());

  // A new host knows nothing of the folder chosen before, and the default handed over is still
  // documents, so projects can only come from the store.
  cad::Application nextHost;
  Program next(ProgramServices{.settings = t.settings(),
                               .cad = &nextHost,
                               .messageBoxes = &t.messageBoxes(),
                               .dialogs = &t.dialogs(),
                               .windows = &t.modal(),
                               .documentsFolder = documents});
  AttachOptionsWindow(next);
  LoadMainWindow(next);
  EXPECT_EQ(next.options.txtDocumentFolder.Text(), projects.string());
  EXPECT_EQ(next.options.txtWorkbookFolder.Text(), sheets.string());
  EXPECT_EQ(nextHost.DocumentFolder(), projects);
}

TEST_F(DialogsTest, TheWindowShowsTheStartupOptionAndOkSavesIt) {
  // Set before the window opens and not put in the store, so the text shown has to come from the
  // option value.
  program().optionValues.StartupOption = "Use CAD version 2009";
  Open();
  OptionsWindowControls& o = options();
  EXPECT_EQ(o.cmbStartupOption.Text(), "Use CAD version 2009");
  o.cmdOK.UserClicks();
  EXPECT_EQ(Stored("SolidWorks Startup Version"), "Use CAD version 2009");
  EXPECT_EQ(program().optionValues.StartupOption, "Use CAD version 2009");
}

TEST_F(DialogsTest, AfterCancelTheBuildersSeeTheStoredSettings) {
  Store("Fix_Involute_Sketch", "True");
  Open();
  OptionsWindowControls& o = options();
  // The click clears the stored tick in the window only; Cancel then has to bring it back, or the
  // builders would go on with a change the designer gave up.
  o.chkFixInvoluteSketch.UserClicks();
  o.cmdCancel.UserClicks();
  EXPECT_EQ(o.chkFixInvoluteSketch.Value(), forms::kChecked);
}

}  // namespace
}  // namespace rovindel::testing
