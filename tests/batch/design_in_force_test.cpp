// A design builds one part whatever the window did before: the page in
// front, the options window closed with OK or Cancel, another page's lists,
// the design opened before. Each case is driven as a designer drives the
// window, in inches.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "batch/batch_sheet.h"
#include "desk.h"
#include "edited_example.h"
#include "platform/cad/document.h"
#include "records/main_window_page.h"
#include "reports/spur_data_sheet.h"
#include "support/control_writes.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::testing {
namespace {

constexpr const char* kInches = " 3";
constexpr const char* kMillimetres = " 0";

// What `rovindel build` prints for a design, with no settings of the user.
std::string BuildPrintout(const std::filesystem::path& design, const std::filesystem::path& folder) {
  BatchServices services;
  services.settings = folder / "no-settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", (folder / "parts").string()}, printed, messages, services), 0)
      << messages.str();
  return printed.str();
}

// The printout's line of a value, its gear's column first.
std::string PrintedLine(const std::string& printout, const std::string& label) {
  const size_t at = printout.find("  " + label + ":");
  if (at == std::string::npos) return "";
  return printout.substr(at, printout.find('\n', at) - at);
}

// The mounting page edits hubs and bores: the pin calculator measures
// nothing there and a change of options shapes no tooth, as on the bevel
// page. The pins of 10 diametral pitch are 1.728 / 10 in.
TEST(DesignInForce, TheMountingPageMeasuresNothingAndShapesNoTooth) {
  Desk d;
  Choose(d.w().cmbGearDP, "10.0 Diametral Pitch");
  d.Options(
      [&] {
        d.o().SSTab1.UserSelectsTab(8);
        d.o().cmdCalcPinDiameter.UserClicks();
        EXPECT_EQ(d.o().txtPinDiameter(0).Text(), "0.1728in");
      },
      Close::kCancel);
  Choose(d.w().cmbGearDP, "12.0 Diametral Pitch");
  d.Page(kMountingPage);
  d.Options(
      [&] {
        d.o().SSTab1.UserSelectsTab(8);
        d.o().txtPinDiameter(0).SetText("0.1728in");
        d.o().cmdCalcPinDiameter.UserClicks();
        EXPECT_EQ(d.o().txtPinDiameter(0).Text(), "0.1728in");
        EXPECT_EQ(d.o().txtGearMeasurementBetweenTeeth.Text(), "n/a");
        EXPECT_EQ(d.o().txtGearTeethBetween.Text(), "n/a");
      },
      Close::kCancel);
  // 1.728 / 12 in, rounded to four decimals of a millimetre.
  EXPECT_NEAR(d.spur().PinDiameter[0], 0.1728, 0.00005 / 25.4);

  EXPECT_EQ(d.w().cmbGearDP.Text(), "12.0 Diametral Pitch");
}

// A gear addendum of 0.5 in, the standard 0.1 in and a modification of
// 0.4 in typed by hand, stays through "Automatic only" chosen off the spur
// page, on the mounting page as on the bevel page: the option alone
// reshapes no tooth. A new manufacturing method chosen there is the set's
// and shapes its teeth as it does chosen on the spur page.
TEST(DesignInForce, OptionsChangedOffTheSpurPageShapeItsTeethAsOnItsPage) {
  std::map<int, std::vector<double>> shaped;
  for (int page : {kSpurPage, kMountingPage, kBevelPage}) {
    SCOPED_TRACE(page);
    Desk d;
    Choose(d.w().cmbGearDP, "10.0 Diametral Pitch");
    d.SpurGroup(7, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(0), "0.4"); });
    ASSERT_NEAR(d.spur().Addendum[2], 0.5, 1e-9);
    d.Page(page);
    d.Options([&] { Choose(d.o().cmbAllowModification, "Automatic only"); }, Close::kOk);
    EXPECT_NEAR(d.spur().Addendum[2], 0.5, 1e-9);
    EXPECT_NEAR(d.spur().AddendumModification[2], 0.4, 1e-9);
    d.Options([&] { d.o().optGearMFG(1).UserClicks(); }, Close::kOk);
    const SpurDesign& s = d.spur();
    shaped[page] = {s.Addendum[1], s.Addendum[2], s.Dedendum[1], s.Dedendum[2], s.AddendumModification[1],
                    s.AddendumModification[2], s.MinorDiameter[1], s.MajorDiameter[2]};
  }
  EXPECT_EQ(shaped[kMountingPage], shaped[kSpurPage]);
  EXPECT_EQ(shaped[kBevelPage], shaped[kSpurPage]);
}

// Options > OK keeps the spur design wherever it is pressed: its pitch and
// pitch diameter from any other page, its modifications on its own page.
TEST(DesignInForce, OptionsOkKeepsTheSpurPitchAndModifications) {
  for (int page : {kBevelPage, kSprocketPage, kWormPage, kSplinePage}) {
    SCOPED_TRACE(page);
    Desk d;
    Choose(d.w().cmbGearDP, "10.0 Diametral Pitch");
    ASSERT_NEAR(d.spur().PitchDiameter[2], 2.8, 1e-12);
    d.Page(page);
    d.Options(nullptr, Close::kOk);
    d.Page(kSpurPage);
    EXPECT_EQ(d.w().cmbGearDP.Text(), "10.0 Diametral Pitch");
    EXPECT_DOUBLE_EQ(d.spur().DiametralPitch, 10);
    EXPECT_NEAR(d.spur().PitchDiameter[2], 2.8, 1e-12);
    EXPECT_EQ(d.w().txtPitchDiameter(0).Text(), "2.8000in");
    EXPECT_NEAR(d.spur().Addendum[2], 0.1, 1e-12);
  }
  Desk d;
  Choose(d.w().cmbGearDP, "10.0 Diametral Pitch");
  d.SpurGroup(7, [](MoreSpurInformationControls& info) {
    Enter(info.txtMoreInfo(0), "0.02");
    Enter(info.txtMoreInfo(1), "-0.02");
  });
  d.Options(nullptr, Close::kOk);
  EXPECT_NEAR(d.spur().AddendumModification[2], 0.02, 1e-12);
  EXPECT_NEAR(d.spur().AddendumModification[1], -0.02, 1e-12);
  EXPECT_NEAR(d.spur().Addendum[2], 0.12, 1e-12);
  EXPECT_EQ(d.w().txtGearModification.Text(), "0.0200in");
}

// Open works the design out on its own page: a file whose addendum is not
// its standard's comes out the same from the mounting page as from the
// spur page.
TEST(DesignInForce, OpenFromTheMountingPageGivesTheDesignOpenedFromItsOwnPage) {
  const TempDir folder;
  const std::filesystem::path file = folder / "gear.rvd";
  {
    Desk a;
    Choose(a.w().cmbGearDP, "10.0 Diametral Pitch");
    a.Save(file);
  }
  const std::string edited = WithValues(FileText(file), {{"Addendum", "\"0.5000in\""}});
  std::ofstream(file, std::ios::binary) << edited;

  Desk spur, mounting;
  spur.Open(file);
  mounting.Page(kMountingPage);
  mounting.Open(file);
  EXPECT_EQ(mounting.w().SSTab1.Tab(), kSpurPage);
  EXPECT_NEAR(spur.spur().Addendum[2], 0.1, 1e-9);
  EXPECT_EQ(mounting.spur().Addendum[2], spur.spur().Addendum[2]);
  EXPECT_EQ(mounting.spur().Dedendum[2], spur.spur().Dedendum[2]);
  EXPECT_EQ(mounting.w().txtAddendum.Text(), spur.w().txtAddendum.Text());
}

// The bevel page's pitch kind is the bevel set's own: choosing it leaves
// the spur design's tooth standard on the spur page, in its next entry and
// in its file. A fine-pitch 20 degree gear of 40 teeth at 32 diametral
// pitch has a dedendum of 1.2 / 32 + 0.002 in; DIN 867 at module 3 a root
// fillet of 0.375 m.
TEST(DesignInForce, TheBevelPitchKindLeavesTheSpurToothStandard) {
  const TempDir folder;
  struct Case {
    const char* name;
    const char* unit;
    const char* kind;
    const char* standard;
    const char* pitch;
    std::array<double, 3> SpurDesign::*value;
    double expected;
  };
  const Case cases[] = {
      {"fine pitch", kInches, "Diametral pitches", "Fine Pitch Involute 20 deg", "32.0 Diametral Pitch",
       &SpurDesign::Dedendum, 1.2 / 32 + 0.002},
      {"DIN 867", kMillimetres, "Module pitches", "DIN-867", "3.0 Module", &SpurDesign::FilletRadius,
       0.375 * 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Desk d(c.unit);
    Choose(d.w().cmbDiametralPitch, c.kind);
    Choose(d.w().cmbToothProportions, c.standard);
    Choose(d.w().cmbGearDP, c.pitch);
    Enter(d.w().txtGearNumberofTeeth, "40");
    // The fine-pitch allowance is held in single precision.
    ASSERT_NEAR((d.spur().*c.value)[2], c.expected, 1e-8);
    d.Page(kBevelPage);
    Choose(d.w().cmbBevelDiametralModule, "Module pitches");
    d.Page(kSpurPage);
    EXPECT_EQ(d.w().cmbToothProportions.Text(), c.standard);
    EXPECT_EQ(d.w().cmbGearDP.Text(), c.pitch);
    Enter(d.w().txtGearNumberofTeeth, "40");
    EXPECT_NEAR((d.spur().*c.value)[2], c.expected, 1e-8);
    const std::filesystem::path file = folder / (std::string(c.name) + ".rvd");
    d.Save(file);
    EXPECT_EQ(FileValue(FileText(file), "ToothProportions"), "\"" + std::string(c.standard) + "\"");
  }
}

// Open puts the file's tooth standard in force, rack and all, whatever the
// window showed before and whichever page was in front: the design opened
// is the design saved, at once and after the next entry. A fine-pitch 20
// degree gear of 40 teeth at 32 diametral pitch has a dedendum of
// 1.2 / 32 + 0.002 = 0.0395 in and a minor diameter of 1.25 - 2 x 0.0395 =
// 1.1710 in, which `rovindel build` of its file prints too.
TEST(DesignInForce, OpenPutsTheFilesToothStandardInForce) {
  const TempDir folder;
  struct Case {
    const char* name;
    const char* unit;
    const char* kind;
    const char* standard;
    const char* pitch;
    const char* shownBefore;
    int pageBefore;
  };
  const Case cases[] = {
      {"fine pitch after coarse", kInches, "Diametral pitches", "Fine Pitch Involute 20 deg", "32.0 Diametral Pitch",
       "Coarse Pitch Involute 20 deg", kSpurPage},
      {"coarse pitch after fine", kInches, "Diametral pitches", "Coarse Pitch Involute 20 deg",
       "10.0 Diametral Pitch", "Fine Pitch Involute 20 deg", kSpurPage},
      {"stub from the mounting page", kInches, "Diametral pitches", "Stub Involute 20 deg", "10.0 Diametral Pitch",
       "Coarse Pitch Involute 20 deg", kMountingPage},
      {"DIN 867 module from the bevel page", kMillimetres, "Module pitches", "DIN-867", "3.0 Module",
       "Coarse Pitch Involute 20 deg", kBevelPage},
  };
  using Pair = std::array<double, 3> SpurDesign::*;
  const std::pair<const char*, Pair> values[] = {{"addendum", &SpurDesign::Addendum},
                                                 {"dedendum", &SpurDesign::Dedendum},
                                                 {"fillet", &SpurDesign::FilletRadius},
                                                 {"minor diameter", &SpurDesign::MinorDiameter},
                                                 {"form diameter", &SpurDesign::SpurFormDiameter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder / (std::string(c.name) + ".rvd");
    Desk saved(c.unit);
    Choose(saved.w().cmbDiametralPitch, c.kind);
    Choose(saved.w().cmbToothProportions, c.standard);
    Choose(saved.w().cmbGearDP, c.pitch);
    Enter(saved.w().txtGearNumberofTeeth, "40");
    saved.Save(file);

    Desk opened(c.unit);
    Choose(opened.w().cmbToothProportions, c.shownBefore);
    opened.Page(c.pageBefore);
    opened.Open(file);
    EXPECT_EQ(opened.w().cmbToothProportions.Text(), c.standard);
    EXPECT_EQ(opened.w().cmbGearDP.Text(), c.pitch);
    for (bool entered : {false, true}) {
      if (entered) Enter(opened.w().txtGearNumberofTeeth, "40");
      for (const auto& [name, value] : values)
        EXPECT_NEAR((opened.spur().*value)[2], (saved.spur().*value)[2], 1e-9) << name << (entered ? ", entered" : "");
    }
  }

  // Its data sheet read back is the same design: reading a sheet puts the
  // sheet's standard in force as Open puts the file's.
  const std::filesystem::path fine = folder / "fine pitch after coarse.rvd", sheet = folder / "fine pitch.xlsx",
                              back = folder / "fine pitch read back.rvd";
  BatchServices services;
  services.settings = folder / "no-settings.ini";
  std::ostringstream out, messages;
  ASSERT_EQ(RunSheet({fine.string(), "--out", sheet.string()}, out, messages, services), 0) << messages.str();
  ASSERT_EQ(RunReadSheet({sheet.string(), "--out", back.string()}, out, messages, services), 0) << messages.str();
  for (const std::filesystem::path& design : {fine, back}) {
    SCOPED_TRACE(design.filename().string());
    const std::string printout = BuildPrintout(design, folder / design.stem());
    EXPECT_NE(PrintedLine(printout, "Dedendum").find("0.0395 in"), std::string::npos) << printout;
    EXPECT_NE(PrintedLine(printout, "Minor diameter").find("1.1710 in"), std::string::npos) << printout;
  }
}

// An option the file does not keep leaves the file's values: under
// "Automatic only" the helical example opens with its own gear addendum of
// 0.1250 in and major diameter of 6.2360 in, and Options > OK changing
// nothing keeps them.
TEST(DesignInForce, AutomaticModificationsLeaveAnOpenedDesignItsOwn) {
  Desk d(kInches, [](Program& p) { SaveSetting(p, "Allow Modification", "False", "Spur"); });
  ASSERT_EQ(d.o().cmbAllowModification.Text(), "Automatic only");
  d.Open(std::filesystem::path(ROVINDEL_EXAMPLES) / "helical_gear.rvd");
  for (const char* after : {"Open", "Options > OK"}) {
    if (std::string(after) != "Open") d.Options(nullptr, Close::kOk);
    EXPECT_NEAR(d.spur().Addendum[2], 0.125, 1e-9) << after;
    EXPECT_EQ(d.spur().AddendumModification[2], 0) << after;
    EXPECT_EQ(d.w().txtAddendum.Text(), "0.1250in") << after;
    EXPECT_EQ(d.w().txtSpurMajorDiameter.Text(), "6.2360in") << after;
  }
}

// Options > Cancel brings the stored settings back but leaves an opened
// design its own options: a full-involute gear drawn with arcs to the high
// precision and AGMA class 8 builds as it builds without the Cancel, and a
// stored "Over Ride Splines" stays ticked.
TEST(DesignInForce, OptionsCancelLeavesAnOpenedDesignItsOwnOptions) {
  const TempDir folder;
  const std::filesystem::path file = folder / "gear.rvd";
  std::ofstream(file, std::ios::binary) << SpurGearWithItsOwnOptions();
  const auto overRide = [](Program& p) { SaveSetting(p, "Over Ride Splines", "True"); };
  Desk cancelled(kInches, overRide), plain(kInches, overRide);
  ASSERT_EQ(cancelled.o().chkOverRide.Value(), forms::kChecked);
  cancelled.Open(file);
  cancelled.Options(nullptr, Close::kCancel);
  EXPECT_EQ(cancelled.spur().ManufacturingMethod, 1);
  EXPECT_EQ(cancelled.p().design.arrays.intInvolutePrecision, 35);
  EXPECT_EQ(cancelled.o().cmbSpline.Text(), "Arcs");
  EXPECT_EQ(cancelled.o().cmbSpurClassGear.Text(), "AGMA 8");
  EXPECT_EQ(cancelled.o().chkOverRide.Value(), forms::kChecked);

  plain.Open(file);
  std::map<std::string, std::string> built = cancelled.Create(), expected = plain.Create();
  EXPECT_EQ(expected["ManufacturingMethod"], "1");
  EXPECT_EQ(expected["ToothCreation"], "1");
  EXPECT_EQ(expected["Involute Precision"], "High");
  EXPECT_EQ(expected["AGMA Quality Class"], "AGMA 8");
  built.erase("InternalID");
  expected.erase("InternalID");
  EXPECT_EQ(built, expected);
}

// Open puts a design's flank curves, manufacturing method and quality class
// in force and leaves the options window as the stored settings filled it;
// the window shows the design's own when it opens and after Cancel, and the
// design is then saved as a fresh Open saves it.
TEST(DesignInForce, OpenLeavesTheOptionsWindowWhichShowsTheDesignsOwnOptionsWhenItOpens) {
  struct Case {
    const char* example;
    forms::Control OptionsWindowControls::*classList;
  };
  for (const Case& c : {Case{"spur_gear.rvd", &OptionsWindowControls::cmbSpurClassGear},
                        Case{"helical_gear.rvd", &OptionsWindowControls::cmbHelicalClassGear}}) {
    SCOPED_TRACE(c.example);
    const TempDir folder;
    const std::filesystem::path file = folder / "gear.rvd", fresh = folder / "fresh.rvd", again = folder / "again.rvd";
    std::ofstream(file, std::ios::binary) << ExampleWith(c.example, {{"ManufacturingMethod", " 1 "},
                                                                     {"ToothCreation", " 1 "},
                                                                     {"AGMA Quality Class", "\"AGMA 8\""}});
    Desk plain, d;
    plain.Open(file);
    plain.Save(fresh);

    std::vector<std::string> changed;
    {
      const ControlWrites writes({&d.o()});
      d.Open(file);
      changed = writes.Written();
    }
    // The File menu's dialog keeps the folder it opened from.
    std::erase(changed, "txtDocumentFolder");
    EXPECT_EQ(changed, std::vector<std::string>{});
    const auto shown = [&] {
      return std::vector<std::string>{d.o().cmbSpline.Text(), (d.o().*c.classList).Text(),
                                      std::to_string(d.o().optGearMFG(1).Value())};
    };
    const std::vector<std::string> designs = {"Arcs", "AGMA 8", "1"};
    std::vector<std::string> whileShown;
    d.Options([&] { whileShown = shown(); }, Close::kCancel);
    EXPECT_EQ(whileShown, designs);
    EXPECT_EQ(shown(), designs);
    d.Save(again);
    const std::string saved = FileText(again);
    EXPECT_EQ(FileValue(saved, "ToothCreation"), " 1 ");
    EXPECT_EQ(FileValue(saved, "ManufacturingMethod"), " 1 ");
    EXPECT_EQ(FileValue(saved, "AGMA Quality Class"), "\"AGMA 8\"");
    const auto withoutIdentifier = [](const std::string& text) {
      return std::regex_replace(text, std::regex("\"InternalID\",[^\r]*\r\n"), "");
    };
    EXPECT_EQ(withoutIdentifier(saved), withoutIdentifier(FileText(fresh)));
  }
}


// A design file keeps no enlarged pinion and says whether its set is
// internal: opened after a set the designer had ticked otherwise, each
// example shows and builds as a fresh Open gives it, and its data sheet
// names the pinion and the gear as the file's set has them. The designer's
// tick then enlarges the pinion the sheet names.
TEST(DesignInForce, AnOpenedSpurSetTakesNoTickOfTheSetBefore) {
  struct Case {
    const char* example;
    forms::Control MainWindowControls::*tickedBefore;
  };
  for (const Case& c : {Case{"spur_gear.rvd", &MainWindowControls::chkEnlargedPinion},
                        Case{"spur_gear.rvd", &MainWindowControls::chkInternal},
                        Case{"internal_gear.rvd", &MainWindowControls::chkEnlargedPinion}}) {
    SCOPED_TRACE(c.example);
    const std::filesystem::path file = std::filesystem::path(ROVINDEL_EXAMPLES) / c.example;
    Desk ticked, fresh;
    (ticked.w().*c.tickedBefore).UserClicks();
    ASSERT_EQ((ticked.w().*c.tickedBefore).Value(), forms::kChecked);
    ticked.Open(file);
    fresh.Open(file);
    for (forms::Control MainWindowControls::*tick : {&MainWindowControls::chkEnlargedPinion,
                                                      &MainWindowControls::chkInternal})
      EXPECT_EQ((ticked.w().*tick).Value(), (fresh.w().*tick).Value()) << (ticked.w().*tick).Name();
    const SpurSheetInputs sheet = SpurSheetInputsOf(ticked.p());
    EXPECT_FALSE(sheet.enlarged);
    EXPECT_EQ(sheet.internalBox, SpurSheetInputsOf(fresh.p()).internalBox);
    std::map<std::string, std::string> built = ticked.Create(), expected = fresh.Create();
    built.erase("InternalID");
    expected.erase("InternalID");
    EXPECT_EQ(built, expected);
  }
  Desk d;
  d.Open(std::filesystem::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd");
  d.w().chkEnlargedPinion.UserClicks();
  EXPECT_TRUE(SpurSheetInputsOf(d.p()).enlarged);
}

}  // namespace
}  // namespace rovindel::testing
