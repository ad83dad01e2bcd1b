// The File menu's Open and Save of design files, driven as a designer uses
// them: the dialogs answered, the questions answered, the files on disk.
#include "addin/design_file_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "persistence/persistence_fixture.h"
#include "support/designer_input.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::Choose;
using testing::Designer;
using testing::Enter;
using testing::kInches;
using testing::kMillimetres;

constexpr int16_t kOpen = 0;
constexpr int16_t kSave = 1;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What `rovindel build` prints for a design file, messages included.
std::string BatchPrintout(const std::filesystem::path& design, const std::filesystem::path& out) {
  const std::string command = std::string("\"") + ROVINDEL_EXECUTABLE + "\" build \"" + design.string() + "\" --out \"" +
                              out.string() + "\" 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return "";
  std::string printed;
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get()) != nullptr) printed += chunk.data();
  return printed;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class DesignFileCommandTest : public ::testing::Test {
 protected:
  void Save(Designer& d, const std::filesystem::path& path) {
    d.services().dialogs().ExpectSave(path.string());
    mnuOpenSave_Click(d.program(), kSave);
  }
  void Open(Designer& d, const std::filesystem::path& path) {
    d.services().dialogs().ExpectOpen(path.string());
    mnuOpenSave_Click(d.program(), kOpen);
  }
  testing::TempDir folder_;
};

// Where the designer keeps a design is where the worm set's files go: the
// document folder follows each design saved or opened, on the options page
// and in the settings; a design that fails to open leaves it.
TEST_F(DesignFileCommandTest, TheFolderOfADesignSavedOrOpenedBecomesTheDocumentFolder) {
  Designer a(kInches);
  const std::filesystem::path saved = folder_ / "saved", opened = folder_ / "opened";
  for (const std::filesystem::path& f : {saved, opened}) std::filesystem::create_directories(f);
  const auto expectFolder = [&a](const std::filesystem::path& folder) {
    EXPECT_EQ(a.services().cad().DocumentFolder(), folder);
    EXPECT_EQ(a.program().options.txtDocumentFolder.Text(), folder.string());
    EXPECT_EQ(SettingText(ReadSetting(a.program(), "Document Folder")), folder.string());
  };
  Save(a, saved / "gear.rvd");
  expectFolder(saved);
  std::filesystem::copy_file(saved / "gear.rvd", opened / "gear.rvd");
  Open(a, opened / "gear.rvd");
  expectFolder(opened);
  a.services().messageBoxes().Expect("Error 53 occurred reading the design file " + (saved / "none.rvd").string() +
                                     ": No such file or directory.");
  Open(a, saved / "none.rvd");
  expectFolder(opened);
}

TEST_F(DesignFileCommandTest, ASavedDesignOpensOnItsPageInAnotherProgram) {
  Designer a(kInches);
  a.spur().NumberOfTeeth[2] = 44;
  a.Recompute();
  Save(a, folder_ / "gear.rvd");
  const forms::FileDialogRequest& request = a.services().dialogs().Requests().back();
  EXPECT_EQ(request.filter, "Rovindel Files (*.rvd)|*.rvd");
  EXPECT_EQ(request.fileName, "*.rvd");
  EXPECT_EQ(FileText(folder_ / "gear.rvd").substr(0, 14), "\"InternalID\",\"");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "gear.rvd.tmp"));

  Designer b(kMillimetres);
  b.window().SSTab1.SetTab(1);
  Open(b, folder_ / "gear.rvd");
  EXPECT_EQ(b.window().SSTab1.Tab(), 0);
  EXPECT_EQ(b.spur().NumberOfTeeth[2], 44);
  EXPECT_EQ(b.window().txtGearFaceWidth.Text(), "25.4000mm");
  EXPECT_EQ(b.program().templateFile.TemplateFileNumber, 0);
  // The dialog starts from the file last opened.
  EXPECT_EQ(b.window().cdbOpenSave.FileName, (folder_ / "gear.rvd").string());
}

TEST_F(DesignFileCommandTest, CancellingEitherDialogChangesNothingAndSaysNothing) {
  Designer d(kInches);
  d.program().templateFile.TemplateNames = {"", "kept"};
  d.program().templateFile.TemplateValues = {"", "kept"};
  d.services().dialogs().ExpectOpenCancelled();
  mnuOpenSave_Click(d.program(), kOpen);
  EXPECT_EQ(d.program().templateFile.TemplateNames.size(), 2u);

  d.services().dialogs().ExpectSaveCancelled();
  mnuOpenSave_Click(d.program(), kSave);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(DesignFileCommandTest, AnExistingFileIsReplacedOnlyWhenTheDesignerAgrees) {
  Designer d(kInches);
  const std::filesystem::path path = folder_ / "gear.rvd";
  WriteText(path, "older design");
  auto& boxes = d.services().messageBoxes();
  const int question = forms::msgbox::OkCancel | forms::msgbox::Information;
  boxes.Expect("File already exists.  Select OK to overwrite.", question, forms::msgbox::Cancel);
  boxes.Expect("Template was not saved.", forms::msgbox::OkOnly, forms::msgbox::Ok);
  Save(d, path);
  EXPECT_EQ(FileText(path), "older design");

  boxes.Expect("File already exists.  Select OK to overwrite.", question, forms::msgbox::Ok);
  Save(d, path);
  EXPECT_NE(FileText(path).find("\"ProductType\",\"Spur/Helical\""), std::string::npos);
}

TEST_F(DesignFileCommandTest, SavedFromTheMountingPageTheFileDescribesThePartPageBeforeIt) {
  Designer d(kInches);
  d.program().design.mountingPage.PreviousTab = 0;
  d.window().SSTab1.SetTab(7);
  Save(d, folder_ / "gear.rvd");
  EXPECT_EQ(d.window().SSTab1.Tab(), 0);
  EXPECT_NE(FileText(folder_ / "gear.rvd").find("\"ProductType\",\"Spur/Helical\""), std::string::npos);
}

TEST_F(DesignFileCommandTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  Designer d(kInches);
  WriteText(folder_ / "not a folder", "");
  d.services().messageBoxes().Expect("Error 75 occured saving template.  The template will not be usable.",
                                     forms::msgbox::OkOnly, forms::msgbox::Ok);
  Save(d, folder_ / "not a folder" / "gear.rvd");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "not a folder" / "gear.rvd"));
  EXPECT_EQ(d.program().templateFile.TemplateFileNumber, 0);
}

// The set is gathered whole before the file is replaced: a writer that
// fails part-way leaves the older file as it was, and says so.
TEST_F(DesignFileCommandTest, AWriterThatFailsLeavesTheOlderFileWhole) {
  Designer d(kInches);
  const std::filesystem::path path = folder_ / "gear.rvd";
  WriteText(path, "older design");
  d.session().failFinish = true;
  auto& boxes = d.services().messageBoxes();
  boxes.Expect("File already exists.  Select OK to overwrite.", forms::msgbox::Ok);
  boxes.Expect("Error 91 occured saving template.  The template will not be usable.", forms::msgbox::OkOnly,
               forms::msgbox::Ok);
  d.services().dialogs().ExpectSave(path.string());
  mnuOpenSave_Click(d.program(), kSave);
  EXPECT_EQ(FileText(path), "older design");
  EXPECT_TRUE(d.program().templateFile.TemplateText.empty());
}

TEST_F(DesignFileCommandTest, AFileThatEndsInsideAPairIsReportedAndNothingIsRead) {
  Designer d(kInches);
  WriteText(folder_ / "cut.rvd", "\"ProductType\",\"Spur/Helical\"\r\n\"Gear Number of Teeth\", 60 \r\n\"Type\"\r\n");
  const SpurDesign before = d.spur();
  d.services().messageBoxes().Expect("Error 62 occurred reading the design file " + (folder_ / "cut.rvd").string() +
                                         ": It ends inside a name and value pair.",
                                     forms::msgbox::OkOnly, forms::msgbox::Ok);
  Open(d, folder_ / "cut.rvd");
  EXPECT_EQ(d.spur().NumberOfTeeth, before.NumberOfTeeth);
  EXPECT_EQ(d.program().templateFile.TemplateNames.back(), "Type");
  EXPECT_EQ(d.program().templateFile.TemplateFileNumber, 0);
}

TEST_F(DesignFileCommandTest, AFileThatCannotBeReadIsNamedWithTheReason) {
  Designer d(kInches);
  d.services().messageBoxes().Expect(
      "Error 53 occurred reading the design file " + (folder_ / "none.rvd").string() + ": No such file or directory.",
      forms::msgbox::OkOnly, forms::msgbox::Ok);
  Open(d, folder_ / "none.rvd");
  std::filesystem::create_directory(folder_ / "folder.rvd");
  d.services().messageBoxes().Expect(
      "Error 75 occurred reading the design file " + (folder_ / "folder.rvd").string() + ": It is not a file.",
      forms::msgbox::OkOnly, forms::msgbox::Ok);
  Open(d, folder_ / "folder.rvd");

  const SpurDesign before = d.spur();
  for (const char* text : {"", "\r\n", "\x89PNG\r\n\x1a\n\"ProductType\",\"Spur/Helical\"\r\n"}) {
    WriteText(folder_ / "other.rvd", text);
    d.services().messageBoxes().Expect(
        "Error 321 occurred reading the design file " + (folder_ / "other.rvd").string() + ": It is not a design file.",
        forms::msgbox::OkOnly, forms::msgbox::Ok);
    Open(d, folder_ / "other.rvd");
  }
  EXPECT_EQ(d.spur().NumberOfTeeth, before.NumberOfTeeth);
}

// Files of older systems hold Windows-1252 text; values read as valid
// UTF-8 either way, so the part built from them can be saved.
TEST_F(DesignFileCommandTest, ValuesThatAreNotUtf8AreReadAsWindows1252) {
  Designer a(kMillimetres);
  Save(a, folder_ / "gear.rvd");
  WriteText(folder_ / "old.rvd", FileText(folder_ / "gear.rvd") + "\"Material\",\"Acier tremp\xE9\"\r\n");
  Designer b(kMillimetres);
  Open(b, folder_ / "old.rvd");
  EXPECT_EQ(b.program().templateFile.TemplateValues.back(), "Acier tremp\xC3\xA9");
  EXPECT_EQ(b.spur().NumberOfTeeth, a.spur().NumberOfTeeth);
}

// A length past what a field holds is refused as typed into the field
// would be: the face width keeps its value instead of becoming infinite.
TEST_F(DesignFileCommandTest, AValueNoFieldCanHoldIsNotTaken) {
  Designer a(kMillimetres);
  Save(a, folder_ / "gear.rvd");
  std::string text = FileText(folder_ / "gear.rvd");
  const std::string width = "\"GearFaceWidth\",\"";
  const size_t at = text.find(width) + width.size();
  text.replace(at, text.find('"', at) - at, "1e308in");
  WriteText(folder_ / "huge.rvd", text);
  Designer b(kMillimetres);
  const double before = b.spur().FaceWidth[2];
  b.services().messageBoxes().Expect(
      "\"GearFaceWidth\" = \"1e308in\": The face width is too large; the largest part Rovindel models is 10 m "
      "(393.701 in).",
                                     forms::msgbox::Exclamation, forms::msgbox::Ok);
  Open(b, folder_ / "huge.rvd");
  EXPECT_EQ(b.spur().FaceWidth[2], before);
  EXPECT_TRUE(std::isfinite(b.spur().FaceWidth[1]));
  EXPECT_EQ(b.window().txtGearFaceWidth.Text().find("inf"), std::string::npos);
}

// The whole file is checked before any of it reaches the page: a count the
// page would refuse leaves every value of the design as it was, those read
// before the count included.
TEST_F(DesignFileCommandTest, OpenRefusesAValueThePageWouldRefuseAndKeepsTheDesign) {
  Designer a(kMillimetres);
  Save(a, folder_ / "gear.rvd");
  std::string text = FileText(folder_ / "gear.rvd");
  const std::string pinion = "\"Pinion Number of Teeth\",";
  const size_t at = text.find(pinion) + pinion.size();
  text.replace(at, text.find('\r', at) - at, " 1 ");
  WriteText(folder_ / "bad.rvd", text);
  Designer b(kMillimetres);
  const SpurDesign before = b.spur();
  b.services().messageBoxes().Expect(
      "\"Pinion Number of Teeth\" = \"1\": Invalid number of teeth entered. The pinion takes 2 teeth or more, no "
      "more than the gear.",
      forms::msgbox::Exclamation, forms::msgbox::Ok);
  Open(b, folder_ / "bad.rvd");
  EXPECT_EQ(b.spur().NumberOfTeeth, before.NumberOfTeeth);
  EXPECT_EQ(b.spur().FaceWidth, before.FaceWidth);
  EXPECT_EQ(b.spur().NormalDiametralPitch, before.NormalDiametralPitch);
}

// The design file's text with the line of `name` put as `line`.
std::string WithLine(std::string text, const std::string& name, const std::string& line) {
  const size_t at = text.find("\"" + name + "\"");
  return text.replace(at, text.find('\r', at) - at, line);
}

// A name the design needs, misspelt, is no value left to the one in force:
// Open names the misspelling and the name it meant, and the design opened
// before stays, its tooth count included (whose absence fails the reading
// itself).
TEST_F(DesignFileCommandTest, OpenRefusesAMisspeltNameTheDesignNeedsAndKeepsTheDesign) {
  Designer a(kMillimetres);
  Save(a, folder_ / "gear.rvd");
  const std::string saved = FileText(folder_ / "gear.rvd");
  WriteText(folder_ / "held.rvd", WithLine(WithLine(saved, "GearFaceWidth", "\"GearFaceWidth\",\"40.0000mm\""),
                                           "Gear Number of Teeth", "\"Gear Number of Teeth\", 45 "));
  const struct {
    const char* name;
    const char* misspelt;
    const char* line;
  } cases[] = {{"GearFaceWidth", "\"GearFaceWidht\"", "\"GearFaceWidht\",\"30.0000mm\""},
               {"Gear Number of Teeth", "\"Gear Number of Teth\"", "\"Gear Number of Teth\", 60 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteText(folder_ / "misspelt.rvd", WithLine(saved, c.name, c.line));
    Designer b(kMillimetres);
    Open(b, folder_ / "held.rvd");
    ASSERT_EQ(b.spur().NumberOfTeeth[2], 45);
    const SpurDesign before = b.spur();
    b.services().messageBoxes().ExpectStartingWith(std::string(c.misspelt) + " = \"");
    Open(b, folder_ / "misspelt.rvd");
    b.services().messageBoxes().VerifyAllShown();
    const std::string shown = b.services().messageBoxes().Shown().back().prompt;
    EXPECT_NE(shown.find("\"" + std::string(c.name) + "\", which the file lacks"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Overflow"), std::string::npos) << shown;
    EXPECT_EQ(b.spur().FaceWidth, before.FaceWidth);
    EXPECT_EQ(b.spur().NumberOfTeeth, before.NumberOfTeeth);
    EXPECT_EQ(b.spur().PitchDiameter, before.PitchDiameter);
    EXPECT_EQ(b.window().txtGearFaceWidth.Text(), "40.0000mm");
  }
}

TEST_F(DesignFileCommandTest, TheMenuItemsRunTheCommand) {
  Designer d(kInches);
  AttachDesignFileCommand(d.program());
  d.services().dialogs().ExpectSaveCancelled();
  d.window().mnuOpenSave(1).UserClicks();
  d.services().dialogs().ExpectOpenCancelled();
  d.window().mnuOpenSave(0).UserClicks();
}

// A helical internal pair shaped on the spur page carries the textbook's
// centre distance, base circle and contact ratio through the page refresh,
// into the design file that Save writes, and into the printout of the batch
// build of that file: 20 teeth in 60, normal diametral pitch 10, 20 degrees normal, 30 degrees
// of helix, standard addenda of 0.1 in, no backlash (a tight mesh), in a
// ring blank of 8 in. By hand:
//   transverse angle at = atan(tan 20 / cos 30) = 22.7958772589 deg
//   transverse module mt = 0.1 / cos 30 = 0.1154700538 in
//   centre distance a = (60 - 20) mt / 2 = 2.3094010768 in = 58.6588 mm,
//     its normal projection a cos 30 = 2.0 in
//   the ring's base circle 60 mt cos(at) = 6.3870484331 in = 162.2310 mm
//   tips 1.2547005384 / 3.3641016151, base radii 1.0645080722 / 3.1935242165,
//   base pitch pi mt cos(at) = 0.3344250739:
//   ea = (sqrt(ra1^2 - rb1^2) - sqrt(ra2^2 - rb2^2) + a sin(at)) / pb = 1.4989772652
// With the normal angle in the cosine ratio the centre distance read
// 2.3540 in (58.7916 mm), 2 % wide.
TEST_F(DesignFileCommandTest, ACorrectedHelicalInternalPairReachesTheFileAndTheBatchPrintout) {
  Designer d(kInches);
  MainWindowControls& w = d.window();
  d.spur().Backlash = {0, 0, 0};
  Choose(w.cmbGearDP, "10.0 Diametral Pitch");
  Enter(w.txtGearNumberofTeeth, "60");
  Enter(w.txtPinionNumberofTeeth, "20");
  w.chkInternal.UserClicks();
  Enter(w.txtOutsideDiameter2, "8");
  Choose(w.cmbGearType, "Helical R.H.");
  SetControlEditable(w.txtHelicalAngle, -1, true);
  Enter(w.txtHelicalAngle, "30");
  Update_Form(d.program());

  EXPECT_EQ(w.txtCenterDistance(0).Text(), "2.3094in");
  EXPECT_EQ(w.txtBaseCircle.Text(), "6.3870in");
  EXPECT_NEAR(d.spur().CenterDistance, 2.3094010768, 2e-7);
  EXPECT_NEAR(d.spur().OperatingPressureAngle, 22.7958772589, 2e-5);
  // The page takes the circular pitch from the pitch list's four decimals
  // (8.6603 for 8.6602540), a few parts in a million.
  EXPECT_NEAR(d.spur().SpurContactRatio, 1.4989772652, 1e-5);

  const std::filesystem::path design = folder_ / "ring.rvd";
  Save(d, design);
  const std::string file = FileText(design);
  EXPECT_NE(file.find("\"Center distance\",\"2.3094in\"\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\"Normal center distance\",\"2.000000in\"\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\"Base Diameter - Ref\",\"6.3870in\"\r\n"), std::string::npos) << file;

  // The printout keeps the design's inches and gives both members.
  const std::string printed = BatchPrintout(design, folder_ / "parts");
  EXPECT_NE(printed.find("  Center distance:              2.3094 in\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("  Base diameter:                6.3870 in     "), std::string::npos) << printed;
}

// A spline or worm design is read into the design whatever the window held
// before: opened after another kind's design, whose values the pages still
// show, it gives the file that opening it first gives, but for its random
// identifier.
TEST_F(DesignFileCommandTest, ASplineOrWormDesignOpensTheSameWhateverThePagesHeldBefore) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  ASSERT_NE(data, nullptr);
  const std::filesystem::path tests = data, examples = tests.parent_path().parent_path() / "examples";
  const auto withoutId = [](const std::filesystem::path& path) {
    const std::string text = FileText(path);
    return text.substr(text.find('\n'));
  };
  const std::filesystem::path designs[] = {
      examples / "inch_spline.rvd", examples / "metric_spline.rvd", tests / "golden" / "inch_spline-class-7.rvd",
      tests / "golden" / "metric_spline-class-7h.rvd", examples / "worm_set.rvd",
      tests / "golden" / "worm_set-keyed-hub-set-screw.rvd", tests / "golden" / "worm_set-taper-bushing.rvd"};
  int saved = 0;
  for (const std::filesystem::path& design : designs) {
    SCOPED_TRACE(design.filename().string());
    const bool spline = design.filename().string().find("spline") != std::string::npos;
    Designer fresh(kInches);
    Open(fresh, design);
    const std::filesystem::path first = folder_ / (std::to_string(++saved) + ".rvd");
    Save(fresh, first);

    Designer after(kInches);
    Open(after, spline ? examples / "worm_set.rvd" : examples / "metric_spline.rvd");
    Open(after, design);
    const std::filesystem::path second = folder_ / (std::to_string(++saved) + ".rvd");
    Save(after, second);
    EXPECT_EQ(withoutId(first), withoutId(second));
  }
}

}  // namespace
}  // namespace rovindel
