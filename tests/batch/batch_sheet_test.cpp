// The batch data-sheet commands: a sheet whose value the page would refuse
// writes no design, and a sheet with an item it cannot read writes none
// either; both name the reason.
#include "batch/batch_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "reports/data_sheet_command.h"
#include "standards/data_table_labels.h"
#include "support/memory_spreadsheet.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

class BatchSheet : public ::testing::Test {
 protected:
  int Run(bool read, const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    return read ? RunReadSheet(args, out_, err_, services) : RunSheet(args, out_, err_, services);
  }
  // The example's sheet with the value of every row of `term` replaced.
  std::string SheetWith(const std::string& term, sheet::CellValue value) {
    const std::string path = (dir_ / "spur.xlsx").string();
    EXPECT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd", "--out", path}), 0) << err_.str();
    sheet::Workbook book = sheet::ReadXlsx(path);
    sheet::Worksheet& s = *book.AllWorksheets().front();
    for (int r = 1; r <= 70; ++r)
      if (s.Cell(r, 4) == sheet::CellValue(term)) s.SetCell(r, 2, value);
    const std::string changed = (dir_ / "changed.xlsx").string();
    sheet::SaveXlsx(book, changed);
    return changed;
  }

  testing::TempDir dir_;
  std::ostringstream out_, err_;
};

TEST_F(BatchSheet, ASheetThePageWouldRefuseWritesNoDesign) {
  const std::string sheet = SheetWith("Face Width", 1e7);
  const std::string design = (dir_ / "back.rvd").string();
  EXPECT_EQ(Run(true, {sheet, "--out", design}), 1);
  EXPECT_FALSE(std::filesystem::exists(design));
  EXPECT_FALSE(std::filesystem::exists(design + ".check"));
  // Named with the field and value, as Open would name them.
  EXPECT_NE(err_.str().find("\"GearFaceWidth\" = \"10000000.0000mm\""), std::string::npos) << err_.str();
}

TEST_F(BatchSheet, ASheetWithAnItemNotDeterminedWritesNoDesignAndListsIt) {
  const std::string sheet = SheetWith("Number of Teeth", std::string("many"));
  const std::string design = (dir_ / "back.rvd").string();
  EXPECT_EQ(Run(true, {sheet, "--out", design}), 1);
  EXPECT_FALSE(std::filesystem::exists(design));
  EXPECT_NE(err_.str().find("The following items could not be determined:\nNumber of Teeth"), std::string::npos)
      << err_.str();
}

TEST_F(BatchSheet, ASplineSheetIsReadOntoTheSplinePageAndSaved) {
  testing::TestProgram program;
  Program& p = *program;
  LoadDataTableLabels(p);
  SetUnitSystem(p, 3);
  p.main.cmbSplineDP.SetText("8/16 Diametral Pitch");
  p.main.cmbFit.SetListIndex(1);
  SplineData& s = p.design.spline;
  s.intSplineTeeth = 24;
  s.SplineDiametralPitch = 8;
  s.SplinePressureAngle = 30;
  s.intSplineClass = 5;
  s.intSplineFit = 1;
  s.SplineLengthInt = s.SplineLengthExt = 1;
  s.SplineOD = 4;
  CalculateSpline(p);
  p.main.SSTab1.SetTab(kSplinePage);
  testing::MemorySpreadsheet app;
  p.spreadsheet = &app;
  CreateExcelDataSheet(p, false);
  const std::string sheet = (dir_ / "spline.xlsx").string();
  sheet::SaveXlsx(*app.Workbooks().back(), sheet);

  const std::string design = (dir_ / "spline.rvd").string();
  ASSERT_EQ(Run(true, {sheet, "--out", design}), 0) << err_.str();
  // The design file keeps the kind; its spline values come with the spline
  // design's own fields in the file.
  std::ifstream saved(design);
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"ProductType\",\"Spline\""), std::string::npos) << text;
}

// The design replaces the file a link names, the link staying a link, and
// keeps the mode the designer gave the file it replaces.
TEST_F(BatchSheet, TheDesignReplacesTheFileALinkNamesAndKeepsItsMode) {
  const std::string sheet = (dir_ / "spur.xlsx").string();
  ASSERT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd", "--out", sheet}), 0) << err_.str();
  const std::filesystem::path kept = dir_ / "designs" / "gear.rvd";
  std::filesystem::create_directory(kept.parent_path());
  std::ofstream(kept) << "the designer's earlier design";
  std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::filesystem::path link = dir_ / "gear.rvd";
  std::filesystem::create_symlink("designs/gear.rvd", link);

  ASSERT_EQ(Run(true, {sheet, "--out", link.string()}), 0) << err_.str();
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::read_symlink(link), "designs/gear.rvd");
  std::ifstream saved(kept);
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(text.starts_with("\"InternalID\"")) << text;
  EXPECT_EQ(std::filesystem::status(kept).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept.parent_path()), std::filesystem::directory_iterator()),
            1);
}

// A design that cannot be saved is named, with the system's reason.
TEST_F(BatchSheet, ADesignThatCannotBeSavedIsNamedWithTheReason) {
  const std::string sheet = (dir_ / "spur.xlsx").string();
  ASSERT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd", "--out", sheet}), 0) << err_.str();
  const std::filesystem::path design = dir_ / "missing" / "gear.rvd";
  EXPECT_EQ(Run(true, {sheet, "--out", design.string()}), 1);
  EXPECT_NE(err_.str().find("Cannot write " + design.string() + ": creating the temporary failed: No such file or "
                            "directory"),
            std::string::npos)
      << err_.str();
  EXPECT_FALSE(std::filesystem::exists(design.parent_path()));
}

TEST_F(BatchSheet, ArgumentsItDoesNotTakeAreAUsageError) {
  EXPECT_EQ(Run(false, {"design.rvd"}), 2);
  EXPECT_EQ(Run(false, {"design.rvd", "--out", "x.xlsx", "--units", "ft"}), 2);
  EXPECT_EQ(Run(true, {"sheet.xlsx", "--out", "x.rvd", "--units", "mm"}), 2);
}

}  // namespace
}  // namespace rovindel
