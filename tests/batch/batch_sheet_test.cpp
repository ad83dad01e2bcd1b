// The batch data-sheet commands: a sheet whose value the page would refuse
// writes no design, and a sheet with an item it cannot read writes none
// either; both name the reason.
#include "batch/batch_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The sheet is in the unit build prints in: the unit the design's lengths
// carry in its file, not the settings' (millimetres where there are none),
// unless --units asks for another. The helical example's gear is 1.25 in
// wide.
TEST_F(BatchSheet, ASheetIsInTheUnitOfTheDesignsFileUnlessAnotherIsAsked) {
  const struct {
    std::vector<std::string> units;
    double width;
    const char* unit;
  } cases[] = {{{}, 1.25, "in"}, {{"--units", "mm"}, 31.75, "mm"}, {{"--units", "in"}, 1.25, "in"}};
  for (const auto& c : cases) {
    const std::string path = (dir_ / "helical.xlsx").string();
    std::vector<std::string> args = {std::string(ROVINDEL_EXAMPLES) + "/helical_gear.rvd", "--out", path};
    args.insert(args.end(), c.units.begin(), c.units.end());
    ASSERT_EQ(Run(false, args), 0) << err_.str();
    sheet::Workbook book = sheet::ReadXlsx(path);
    const sheet::Worksheet& sheet = *book.AllWorksheets().front();
    // The pinion's section and the gear's: the gear is the member built.
    std::vector<double> widths;
    for (int r = 1; r <= 70; ++r) {
      if (sheet.Cell(r, 4) != sheet::CellValue(std::string("Face Width"))) continue;
      EXPECT_EQ(sheet.Cell(r, 3), sheet::CellValue(std::string(c.unit))) << c.unit;
      const auto* width = std::get_if<double>(&sheet.Cell(r, 2));
      ASSERT_NE(width, nullptr) << c.unit;
      widths.push_back(*width);
    }
    EXPECT_TRUE(std::any_of(widths.begin(), widths.end(), [&c](double w) { return std::abs(w - c.width) < 1e-4; }))
        << c.unit;
  }
}

TEST_F(BatchSheet, ArgumentsItDoesNotTakeAreAUsageError) {
  EXPECT_EQ(Run(false, {"design.rvd"}), 2);
  EXPECT_EQ(Run(false, {"design.rvd", "--out", "x.xlsx", "--units", "ft"}), 2);
  EXPECT_EQ(Run(true, {"sheet.xlsx", "--out", "x.rvd", "--units", "mm"}), 2);
}

}  // namespace
}  // namespace rovindel
