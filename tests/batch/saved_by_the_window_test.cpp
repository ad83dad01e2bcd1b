// What the window saves comes back as saved: opened in a fresh program, by
// `rovindel build` and through its data sheet, the design is the one the
// window held, and one the window could not build is taken back for Create
// to refuse, naming what to change. A file of the form an earlier version
// wrote opens as it was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "batch/batch_sheet.h"
#include "built_by_batch.h"
#include "desk.h"
#include "edited_example.h"
#include "persistence/write_custom_info.h"
#include "records/main_window_page.h"
#include "records/part_kind.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInches = " 3";

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

// The design `file` holds passes `expect` as Open reads it in a fresh
// program and as `rovindel build` reads it.
void ExpectOpenedAndBuiltAs(const fs::path& file, const fs::path& folder,
                            const std::function<void(Program&)>& expect) {
  {
    SCOPED_TRACE("Open in a fresh program");
    Desk e(kInches);
    e.Open(file);
    expect(e.p());
  }
  SCOPED_TRACE("rovindel build");
  const auto built = OpenedByTheBuild(file, folder, kInches);
  ASSERT_TRUE(built->opened) << built->err.str();
  expect(built->batch->program());
}

// A helical set the designer gives no helix: the page's box takes 0, and the
// set is a helical one whose transverse pitch is its normal one. Reopened,
// built from its file and read back from its data sheet it kept 0, where
// once it came back a gear of the page's default 16 degrees (20 diametral
// pitch read as 20 cos 16 = 19.2252, and a 28-tooth gear's 1.4 in pitch
// circle as 1.4564 in).
TEST(SavedByTheWindow, AHelicalSetOfNoHelixComesBackWithNone) {
  const TempDir folder;
  const fs::path file = folder / "helical.rvd";
  Desk d(kInches);
  d.Open(Example("helical_gear.rvd"));
  Enter(d.w().txtHelicalAngle, "0");
  Choose(d.w().cmbGearDP, "20.0 Diametral Pitch");
  Enter(d.w().txtGearNumberofTeeth, "28");
  ASSERT_EQ(d.spur().GearType, 1);
  ASSERT_EQ(d.spur().HelixAngle, 0);
  ASSERT_NEAR(d.spur().DiametralPitch, 20, 1e-12);
  ASSERT_NEAR(d.spur().PitchDiameter[2], 1.4, 1e-12);
  d.Save(file);

  const auto expectNoHelix = [](const DesignRecord& design) {
    EXPECT_EQ(design.spur.GearType, 1);
    EXPECT_EQ(design.spur.HelixAngle, 0);
    EXPECT_NEAR(design.spur.DiametralPitch, 20, 1e-12);
    EXPECT_NEAR(design.spur.PitchDiameter[2], 1.4, 1e-12);
  };
  ExpectOpenedAndBuiltAs(file, folder.path(), [&](Program& program) { expectNoHelix(program.design); });
  SCOPED_TRACE("rovindel sheet, then read-sheet");
  BatchServices services;
  services.settings = SettingsOf(folder.path(), kInches);
  std::ostringstream out, err;
  const fs::path sheet = folder / "helical.xlsx", back = folder / "back.rvd";
  ASSERT_EQ(RunSheet({file.string(), "--out", sheet.string()}, out, err, services), 0) << err.str();
  ASSERT_EQ(RunReadSheet({sheet.string(), "--out", back.string()}, out, err, services), 0) << err.str();
  const auto read = OpenedByTheBuild(back, folder.path(), kInches);
  ASSERT_TRUE(read->opened) << read->err.str();
  expectNoHelix(read->batch->program().design);
}

// A sprocket file of the form an earlier version wrote: no
// "CreateToothPattern", the pattern tick given again under "ToothPattern"
// after "Pointed Tooth". It opens in the window and for the build with the
// pattern's name its first value and the tick its second, where it was
// refused as a name given twice.
TEST(SavedByTheWindow, ASprocketFileWithItsPatternTickUnderThePatternsNameOpens) {
  const TempDir folder;
  const fs::path file = folder / "sprocket.rvd";
  for (const bool ticked : {true, false}) {
    const std::string tick = ticked ? "Yes" : "No";
    SCOPED_TRACE("\"ToothPattern\" given again as \"" + tick + "\"");
    std::string text = Without(ExampleWith("ansi_sprocket.rvd", {}), "CreateToothPattern");
    const size_t pointed = text.find("\"Pointed Tooth\"");
    text.insert(text.find("\r\n", pointed) + 2, "\"ToothPattern\",\"" + tick + "\"\r\n");
    std::ofstream(file, std::ios::binary) << text;

    Desk d(kInches);
    d.Open(file);
    const auto expectAsWritten = [ticked](const Program& program) {
      EXPECT_EQ(program.design.active.kind, PartKind::kSprocket);
      EXPECT_EQ(program.featureNames.ToothPattern, "Tooth Pattern, 21 / 21");
      EXPECT_EQ(program.design.chain.SprocketToothPattern.Create, ticked);
      EXPECT_EQ(program.design.chain.SprocketNumberOfTeeth, 21);
    };
    expectAsWritten(d.p());
    const auto built = OpenedByTheBuild(file, folder.path(), kInches);
    ASSERT_TRUE(built->opened) << built->err.str();
    expectAsWritten(built->batch->program());
  }
}

// Three strands of chain 40 switched to the special chain: the chain keeps
// the strand spacing (0.566 in) and the hub clearance of the chain chosen
// before, which the window builds with. The saved file keeps them, so
// reopened and built from the file the sprocket is the window's, where
// once they were refused ("strands are 0.0000in apart").
TEST(SavedByTheWindow, ASpecialChainKeepsTheStrandSpacingItIsBuiltWith) {
  const TempDir folder;
  const fs::path file = folder / "sprocket.rvd";
  Desk d(kInches);
  d.Open(Example("ansi_sprocket.rvd"));
  Tick(d.w().chkMultiStrand);
  Enter(d.w().txtMultiStrand, "3");
  Choose(d.w().cmbChainNumber, "Special geometry (ASA)");
  d.w().txtSprocket(0).UserMovesFocusHere();
  const ChainData chain = d.design().chain;
  ASSERT_EQ(chain.ChainName, "Special geometry (ASA)");
  ASSERT_EQ(chain.NumberOfStrands, 3);
  ASSERT_NEAR(chain.TransversePitch[0], 0.566, 1e-12);
  ASSERT_TRUE(CreateAccepts(d.p(), DesktopCreateBuilders()));
  d.Save(file);

  const auto expectTheWindowsChain = [&chain](Program& program) {
    const ChainData& c = program.design.chain;
    EXPECT_EQ(c.ChainName, "Special geometry (ASA)");
    EXPECT_EQ(c.NumberOfStrands, 3);
    EXPECT_EQ(c.TransversePitch, chain.TransversePitch);
    EXPECT_EQ(c.SprocketHubClearance, chain.SprocketHubClearance);
    EXPECT_TRUE(CreateAccepts(program, AvailableCreateBuilders()));
  };
  ExpectOpenedAndBuiltAs(file, folder.path(), expectTheWindowsChain);
  // A special chain's file of an earlier version keeps neither: opened
  // after the window's design, it has no spacing of the design before.
  Desk e(kInches);
  e.Open(Example("ansi_sprocket.rvd"));
  Tick(e.w().chkMultiStrand);
  Enter(e.w().txtMultiStrand, "3");
  std::string earlier = FileText(file);
  for (const char* name : {"Transverse Pitch", "Heavy Transverse Pitch", "Hub Clearance"}) earlier = Without(earlier, name);
  std::ofstream(file, std::ios::binary) << earlier;
  e.Open(file);
  EXPECT_EQ(e.design().chain.TransversePitch[0], 0);
  EXPECT_EQ(e.design().chain.SprocketHubClearance, 0);
}

// The design file's text but for its identifier, which each Save draws anew.
std::string WithoutIdentifier(std::string text) { return Without(text, "InternalID"); }

// Designs the window reaches by changing one value after another but cannot
// build: an internal gear typed up to 90 teeth inside its 8 in blank (its
// root 90 / 10 + 2 x 0.125 = 9.25 in), the helical example ticked internal
// inside its 6 in blank (its root 6.29 in), a V-belt pulley typed down to a
// 1 in pitch diameter round its 1 in bore (the B groove's bottom 1 + 2 x
// 0.175 - 2 x 0.58 = 0.19 in across). The window saves each; Open in a fresh
// program takes it back as saved, where it once refused it, and Create
// there refuses it as the window's Create does; `rovindel build` refuses it
// in one line naming the field, and writes nothing. A gear's data sheet is
// written of it, and `rovindel read-sheet` reads it back into a design Open
// takes, where read-sheet once refused what the sheet held.
TEST(SavedByTheWindow, ADesignTheWindowCannotBuildIsTakenBackForCreateToRefuse) {
  const TempDir folder;
  const struct {
    const char* example;
    std::function<void(Desk&)> edit;
    std::string create;  // Create's message in the window
    std::string build;   // how the build's line begins, after the file's name
    bool sheet = true;   // whether its kind has a data sheet
  } cases[] = {
      {"internal_gear.rvd", [](Desk& d) { Enter(d.w().txtGearNumberofTeeth, "90"); },
       "Outside diameter of the internal gear is to small.",
       "\"InternalOD\" = \"8in\": The outside diameter of an internal gear must be greater than its root diameter, "
       "9.25 in"},
      {"helical_gear.rvd", [](Desk& d) { Tick(d.w().chkInternal); },
       "Outside diameter of the internal gear is to small.",
       "\"InternalOD\" = \"6in\": The outside diameter of an internal gear must be greater than its root diameter, "
       "6.29"},
      {"v_belt_pulley.rvd",
       [](Desk& d) {
         d.Page(kMountingPage);
         Enter(d.w().txtBore(2), "1");
         d.Page(kVBeltPage);
         Enter(d.w().txtPulleyPitch, "1");
       },
       "Bore 1.0000in: the bore must be smaller than the groove bottom diameter (0.1900in).",
       "\"Bore\" = \"1in\": The bore must be smaller than the groove bottom diameter (0.1900in).", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    const fs::path file = folder / "design.rvd";
    fs::remove(file);
    Desk d(kInches);
    d.Open(Example(c.example));
    c.edit(d);
    d.services().messageBoxes().Expect(c.create);
    EXPECT_FALSE(CreateAccepts(d.p(), DesktopCreateBuilders()));
    d.services().messageBoxes().VerifyAllShown();
    d.Save(file);

    Desk e(kInches);
    e.Open(file);
    EXPECT_EQ(WithoutIdentifier(DesignFileText(e.p())), WithoutIdentifier(DesignFileText(d.p())));
    e.services().messageBoxes().Expect(c.create);
    EXPECT_FALSE(CreateAccepts(e.p(), DesktopCreateBuilders()));
    e.services().messageBoxes().VerifyAllShown();

    BatchServices services;
    services.settings = SettingsOf(folder.path(), kInches);
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({file.string(), "--out", (folder / "out").string()}, printed, messages, services), 1);
    EXPECT_EQ(messages.str().rfind("rovindel: " + file.string() + ": " + c.build, 0), 0u) << messages.str();
    EXPECT_FALSE(fs::exists(folder / "out"));

    if (!c.sheet) continue;
    SCOPED_TRACE("rovindel sheet, then read-sheet");
    const fs::path sheet = folder / "design.xlsx", back = folder / "back.rvd";
    fs::remove(sheet);
    fs::remove(back);
    std::ostringstream sheetMessages;
    ASSERT_EQ(RunSheet({file.string(), "--out", sheet.string()}, printed, sheetMessages, services), 0)
        << sheetMessages.str();
    ASSERT_EQ(RunReadSheet({sheet.string(), "--out", back.string()}, printed, sheetMessages, services), 0)
        << sheetMessages.str();
    Desk f(kInches);
    f.Open(back);
    EXPECT_EQ(f.design().spur.NumberOfTeeth[2], e.design().spur.NumberOfTeeth[2]);
    EXPECT_EQ(f.design().spur.InternalOD, e.design().spur.InternalOD);
  }
}

// A company standard's design carries its own standard. Saved where the
// settings hold "Works A" as standard 1 (addendum 0.8, clearance 0.3, fillet
// 0.25, 22.5 degrees), and opened where standard 1 is the fresh store's
// "Company Standard #1" (1, 0.25, 0.3, 20 degrees), it keeps its title and
// coefficients: opened, built from its file, and after an Options > OK with
// nothing changed, the set is the one saved, where once it took the
// settings' standard (its teeth 29,180 mm3 became 29,737 mm3).
TEST(SavedByTheWindow, ACompanyStandardsDesignCarriesItsOwnStandard) {
  const TempDir folder;
  const fs::path file = folder / "company.rvd";
  Desk d(kInches, [](Program& program) {
    for (const auto& [field, text] : {std::pair{"1-0", "Works A"}, std::pair{"1-1", "0.8000"},
                                      std::pair{"1-2", "0.3000"}, std::pair{"1-3", "0.2500"},
                                      std::pair{"1-4", "22.5000"}})
      SaveSetting(program, field, text, "Company");
  });
  d.Open(Example("spur_gear.rvd"));
  Choose(d.w().cmbDiametralPitch, "Works A");
  const SpurDesign& s = d.spur();
  ASSERT_EQ(s.AddendumCoef[2], 0.8);
  ASSERT_EQ(s.NormalPressureAngle, 22.5);
  // The addendum of the standard: its coefficient over the normal pitch.
  ASSERT_NEAR(s.StandardAddendum, 0.8 / s.NormalDiametralPitch, 1e-15);
  d.Save(file);
  const std::string saved = WithoutIdentifier(FileText(file));
  EXPECT_EQ(FileValue(saved, "CompanyStandard"), "\"Works A\"");

  const auto expectAsSaved = [&saved](Program& program) {
    const SpurDesign& own = program.design.spur;
    EXPECT_EQ(own.CompanyStandardTitle, "Works A");
    for (int m : {1, 2}) {
      EXPECT_EQ(own.AddendumCoef[m], 0.8);
      EXPECT_EQ(own.ClearanceCoef[m], 0.3);
      EXPECT_EQ(own.FilletCoeff[m], 0.25);
    }
    EXPECT_EQ(own.NormalPressureAngle, 22.5);
    EXPECT_EQ(WithoutIdentifier(DesignFileText(program)), saved);
  };
  Desk e(kInches);
  e.Open(file);
  {
    SCOPED_TRACE("Open where the settings hold another standard 1");
    expectAsSaved(e.p());
  }
  e.Options({}, Close::kOk);
  {
    SCOPED_TRACE("Options > OK with nothing changed");
    expectAsSaved(e.p());
  }
  SCOPED_TRACE("rovindel build");
  const auto built = OpenedByTheBuild(file, folder.path(), kInches);
  ASSERT_TRUE(built->opened) << built->err.str();
  expectAsSaved(built->batch->program());
}

}  // namespace
}  // namespace rovindel::testing
