// The File menu's Open and Save of design files, driven as a designer uses
// them: the dialogs answered, the questions answered, the files on disk.
#include "addin/design_file_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persistence/persistence_fixture.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::Designer;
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

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class DesignFileCommandTest : public ::testing::Test {
 protected:
  void Save(Designer& d, const std::filesystem::path& path) {
    d.services().dialogs().ExpectSave(path.string());
    mnuOpenSave_Click(d.program(), d.session().Services(), kSave);
  }
  void Open(Designer& d, const std::filesystem::path& path) {
    d.services().dialogs().ExpectOpen(path.string());
    mnuOpenSave_Click(d.program(), d.session().Services(), kOpen);
  }
  testing::TempDir folder_;
};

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
  mnuOpenSave_Click(d.program(), d.session().Services(), kOpen);
  EXPECT_EQ(d.program().templateFile.TemplateNames.size(), 2u);

  d.services().dialogs().ExpectSaveCancelled();
  mnuOpenSave_Click(d.program(), d.session().Services(), kSave);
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
  SessionServices failing = d.session().Services();
  failing.FinishGearAVI = [](Program&) { throw RuntimeError(91, "Object variable or With block variable not set"); };
  auto& boxes = d.services().messageBoxes();
  boxes.Expect("File already exists.  Select OK to overwrite.", forms::msgbox::Ok);
  boxes.Expect("Error 91 occured saving template.  The template will not be usable.", forms::msgbox::OkOnly,
               forms::msgbox::Ok);
  d.services().dialogs().ExpectSave(path.string());
  mnuOpenSave_Click(d.program(), failing, kSave);
  EXPECT_EQ(FileText(path), "older design");
  EXPECT_TRUE(d.program().templateFile.TemplateText.empty());
}

TEST_F(DesignFileCommandTest, AFileThatEndsInsideAPairIsReportedAndNothingIsRead) {
  Designer d(kInches);
  WriteText(folder_ / "cut.rvd", "\"ProductType\",\"Spur/Helical\"\r\n\"Gear Number of Teeth\", 60 \r\n\"Type\"\r\n");
  const SpurDesign before = d.spur();
  d.services().messageBoxes().Expect("Error 62 occurred reading the template file.", forms::msgbox::OkOnly,
                                     forms::msgbox::Ok);
  Open(d, folder_ / "cut.rvd");
  EXPECT_EQ(d.spur().NumberOfTeeth, before.NumberOfTeeth);
  EXPECT_EQ(d.program().templateFile.TemplateNames.back(), "Type");
  EXPECT_EQ(d.program().templateFile.TemplateFileNumber, 0);
}

TEST_F(DesignFileCommandTest, AFileThatCannotBeReadIsNamedWithTheReasonAndAnEmptyOneReadsAsNoDesign) {
  Designer d(kInches);
  d.services().messageBoxes().Expect(
      "Error 53 occurred reading the template file " + (folder_ / "none.rvd").string() + ": File not found.",
      forms::msgbox::OkOnly, forms::msgbox::Ok);
  Open(d, folder_ / "none.rvd");
  std::filesystem::create_directory(folder_ / "folder.rvd");
  d.services().messageBoxes().Expect(
      "Error 75 occurred reading the template file " + (folder_ / "folder.rvd").string() + ": It is not a file.",
      forms::msgbox::OkOnly, forms::msgbox::Ok);
  Open(d, folder_ / "folder.rvd");

  WriteText(folder_ / "empty.rvd", "");
  const SpurDesign before = d.spur();
  Open(d, folder_ / "empty.rvd");
  EXPECT_EQ(d.program().templateFile.TemplateNames, std::vector<std::string>{""});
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
  Open(b, folder_ / "huge.rvd");
  EXPECT_EQ(b.spur().FaceWidth[2], before);
  EXPECT_TRUE(std::isfinite(b.spur().FaceWidth[1]));
  EXPECT_EQ(b.window().txtGearFaceWidth.Text().find("inf"), std::string::npos);
}

TEST_F(DesignFileCommandTest, TheMenuItemsRunTheCommand) {
  Designer d(kInches);
  AttachDesignFileCommand(d.program());
  d.services().dialogs().ExpectSaveCancelled();
  d.window().mnuOpenSave(1).UserClicks();
  d.services().dialogs().ExpectOpenCancelled();
  d.window().mnuOpenSave(0).UserClicks();
}

}  // namespace
}  // namespace rovindel
