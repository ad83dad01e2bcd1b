// The inch and metric spline sheets: their rows against the published row
// lists, values against the standards' own formulas, and the file as an
// independent reader and the program's own reader see it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <span>

#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "reports/data_sheet_command.h"
#include "reports/spline_data_sheet.h"
#include "standards/data_table_labels.h"
#include "support/memory_spreadsheet.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// "#" stands for the design's length unit.
struct Row {
  const char* symbol;
  const char* unit;
  const char* term;
};

const Row kInchRows[] = {
    {"N", "", "Number of Teeth"},
    {"P", "1/in", "Diametral Pitch"},
    {"Ps", "1/in", "Stub Pitch"},
    {"P/Ps", "1/in", "Spline Pitch"},
    {"phiD", "deg", "Standard Pressure Angle"},
    {"", "", "Type of Fit"},
    {"D", "#", "Pitch Diameter"},
    {"Db", "#", "Base Diameter"},
    {"cv max", "#", "Maximum Effective Clearance"},
    {"cv min", "#", "Minimum Effective Clearance"},
    {"", "", "Theoretical from Measured Teeth:"},
    {"cx", "#", "  Maximum Actual Clearance"},
    {"ci", "#", "  Minimum Actual Clearance"},
    {"cf", "#", "Form Clearance"},
    {"", "", ""},
    {"INTERNAL SPLINE", "", ""},
    {"", "", "Standard"},
    {"Dri min", "#", "Major Diameter - Min"},
    {"Dri max", "#", "Major Diameter - Max"},
    {"DFi", "#", "Form Diameter"},
    {"Di min", "#", "Minor Diameter - Min"},
    {"Di max", "#", "Minor Diameter - Max"},
    {"", "", "Tolerance Class"},
    {"m", "#", "Machining Tolerance"},
    {"Lambda", "#", "Effective Variation Allowance"},
    {"sv min", "#", "Effective Space Width - Min"},
    {"sv max", "#", "Effective Space Width - Max"},
    {"s min", "#", "Actual Space Width - Min"},
    {"s max", "#", "Actual Space Width - Max"},
    {"", "", "Size Between Pins"},
    {"di", "#", "  Pin Diameter"},
    {"Mi min", "#", "  Measurement Between Pins - Min"},
    {"Mi max", "#", "  Measurement Between Pins - Max"},
    {"", "", "Analytical Inspection"},
    {"FP", "#", "  Total Index Variation"},
    {"ProPI", "#", "  Profile Variation, Positive"},
    {"ProNI", "#", "  Profile Variation, Negative"},
    {"G", "#", "  Spline Length"},
    {"FB", "#", "  Lead Variation"},
    {"", "", ""},
    {"EXTERNAL SPLINE", "", ""},
    {"", "", "Standard"},
    {"Do max", "#", "Major Diameter - Max"},
    {"Do min", "#", "Major Diameter - Min"},
    {"DFe", "#", "Form Diameter"},
    {"Dre min", "#", "Minor Diameter - Min"},
    {"", "", "Tolerance Class"},
    {"m", "#", "Machining Tolerance"},
    {"Lambda", "#", "Effective Variation Allowance"},
    {"tv max", "#", "Effective Tooth Thickness - Max"},
    {"tv min", "#", "Effective Tooth Thickness - Min"},
    {"t max", "#", "Actual Tooth Thickness - Max"},
    {"t min", "#", "Actual Tooth Thickness - Min"},
    {"", "", "Size Over Pins"},
    {"de", "#", "  Pin Diameter"},
    {"Me min", "#", "  Measurement Over Pins - Min"},
    {"Me max", "#", "  Measurement Over Pins - Max"},
    {"", "", "Analytical Inspection"},
    {"FP", "#", "  Total Index Variation"},
    {"ProPI", "#", "  Profile Variation, Positive"},
    {"ProNI", "#", "  Profile Variation, Negative"},
    {"L", "#", "  External Spline Length"},
    {"FB", "#", "  Lead Variation"},
};

const Row kMetricRows[] = {
    {"N", "", "Number of Teeth"},
    {"P", "1/in", "Diametral Pitch"},
    {"Ps", "1/in", "Stub Pitch"},
    {"P/Ps", "1/in", "Spline Pitch"},
    {"M", "", "Module"},
    {"phiD", "deg", "Standard Pressure Angle"},
    {"", "", "Type of Fit"},
    {"D", "#", "Pitch Diameter"},
    {"Db", "#", "Base Diameter"},
    {"CV", "#", "Effective Clearance"},
    {"CF", "#", "Form Clearance"},
    {"", "", ""},
    {"INTERNAL SPLINE", "", ""},
    {"", "", "Standard"},
    {"DEI min", "#", "Major Diameter - Min"},
    {"DEI max", "#", "Major Diameter - Max"},
    {"DFI", "#", "Form Diameter"},
    {"DII min", "#", "Minor Diameter - Min"},
    {"DII max", "#", "Minor Diameter - Max"},
    {"", "", "Tolerance Class"},
    {"T", "#", "Machining Tolerance"},
    {"Lambda", "#", "Effective Variation Allowance"},
    {"EV min", "#", "Effective Space Width - Min"},
    {"EV max", "#", "Effective Space Width - Max"},
    {"E min", "#", "Actual Space Width - Min"},
    {"E max", "#", "Actual Space Width - Max"},
    {"", "", "Size Between Pins"},
    {"DRI", "#", "  Pin Diameter"},
    {"MRI min", "#", "  Measurement Between Pins - Min"},
    {"MRI max", "#", "  Measurement Between Pins - Max"},
    {"", "", "Analytical Inspection"},
    {"FP", "#", "  Total Index Variation"},
    {"FF", "#", "  Total Profile Variation"},
    {"G", "#", "  Spline Length"},
    {"PF", "#", "  Tol Factor for Profile Variation"},
    {"FB", "#", "  Lead Variation"},
    {"", "", ""},
    {"EXTERNAL SPLINE", "", ""},
    {"", "", "Standard"},
    {"DEE max", "#", "Major Diameter - Max"},
    {"DEE min", "#", "Major Diameter - Min"},
    {"DFE", "#", "Form Diameter"},
    {"DIE min", "#", "Minor Diameter - Min"},
    {"", "", "Tolerance Class"},
    {"T", "#", "Machining Tolerance"},
    {"Lambda", "#", "Effective Variation Allowance"},
    {"SV max", "#", "Effective Tooth Thickness - Max"},
    {"SV min", "#", "Effective Tooth Thickness - Min"},
    {"S max", "#", "Actual Tooth Thickness - Max"},
    {"S min", "#", "Actual Tooth Thickness - Min"},
    {"", "", "Size Over Pins"},
    {"DRE", "#", "  Pin Diameter"},
    {"MRE min", "#", "  Measurement Over Pins - Min"},
    {"MRE max", "#", "  Measurement Over Pins - Max"},
    {"", "", "Analytical Inspection"},
    {"FP", "#", "  Total Index Variation"},
    {"FF", "#", "  Total Profile Variation"},
    {"G", "#", "  External Spline Length"},
    {"PF", "#", "  Tol Factor for Profile Variation"},
    {"FB", "#", "  Lead Variation"},
};

// A designer's spline page: 24 teeth, 30 degrees, flat root side fit, class 5,
// calculated in the unit given (3 inches, 0 millimetres).
void ShapeSpline(Program& p, bool inch, int unitSystem, int16_t fit = 1) {
  LoadDataTableLabels(p);
  SetUnitSystem(p, unitSystem);
  for (const char* name : {"Fillet root, side fit", "Flat root, side fit", "Flat root, major diameter fit"})
    p.main.cmbFit.AddItem(name);
  p.main.cmbFit.SetListIndex(fit);
  p.main.cmbSplineDP.SetText(inch ? "8/16 Diametral Pitch" : "2.00 Module (ANSI)");
  p.main.cmbClassFit.SetText("Class 5");
  SplineData& s = p.design.spline;
  s.intSplineTeeth = 24;
  s.SplinePressureAngle = 30;
  s.intSplineClass = 5;
  s.intSplineFit = fit;
  s.SplineModule = inch ? 25.4 / 8 : 2;
  s.SplineDiametralPitch = inch ? 8 : 25.4 / 2;
  const double perInch = p.design.units.UnitsPerInch;
  s.SplineLengthInt = 1 * perInch;
  s.SplineLengthExt = 0.75 * perInch;
  s.SplineOD = 4 * perInch;
  CalculateSpline(p);
  p.main.SSTab1.SetTab(kSplinePage);
}

void ExpectRows(const DataSheetTable& t, std::span<const Row> expected, const std::string& unit, const std::string& name) {
  ASSERT_EQ(t.rows.size(), expected.size()) << name;
  for (size_t i = 0; i < expected.size(); ++i) {
    const Row& e = expected[i];
    const SheetRow& got = t.rows[i];
    EXPECT_EQ(got.symbol, e.symbol) << name << " row " << i + 1;
    EXPECT_EQ(got.term, e.term) << name << " row " << i + 1;
    EXPECT_EQ(got.unit, std::string(e.unit) == "#" ? unit : e.unit) << name << " row " << i + 1;
    // Headings, titles and empty rows carry no value.
    if (std::string(e.unit).empty() && std::string(e.symbol).empty() && got.term != "Type of Fit" &&
        got.term != "Standard" && got.term != "Tolerance Class") {
      EXPECT_TRUE(std::holds_alternative<std::monostate>(got.value)) << name << " row " << i + 1;
    }
    // Every length the calculation defines is a number.
    if (std::string(e.unit) == "#") {
      EXPECT_TRUE(std::holds_alternative<double>(got.value) || std::holds_alternative<std::monostate>(got.value))
          << name << " row " << i + 1;
    }
  }
}

double Value(const DataSheetTable& t, const std::string& term, int from = 1) {
  const SheetRow* row = t.Find(term, from);
  if (row == nullptr || !std::holds_alternative<double>(row->value)) {
    ADD_FAILURE() << "no number for " << term;
    return 0;
  }
  return std::get<double>(row->value);
}

std::string Text(const DataSheetTable& t, const std::string& term, int from = 1) {
  const SheetRow* row = t.Find(term, from);
  return row == nullptr ? "" : sheet::DisplayText(row->value, "");
}

TEST(SplineSheetRows, InchAndMetricSheetsHoldTheirRowsInOrderInEitherUnit) {
  struct Case {
    const char* name;
    bool inch;
    int unitSystem;
    const char* unit;
  };
  const Case cases[] = {
      {"inch sheet in inches", true, 3, "in"},
      {"inch sheet in millimetres", true, 0, "mm"},
      {"metric sheet in millimetres", false, 0, "mm"},
      {"metric sheet in inches", false, 3, "in"},
  };
  for (const Case& c : cases) {
    testing::TestProgram program;
    Program& p = *program;
    ShapeSpline(p, c.inch, c.unitSystem);
    const DataSheetTable t = BuildSplineSheet(p.design.spline, p.design.units, SplineSheetInputsOf(p));
    const int rows = c.inch ? 63 : 60;
    EXPECT_EQ(t.rowCount, rows) << c.name;
    EXPECT_EQ(t.DataRange(), "a2:d" + std::to_string(rows + 1)) << c.name;
    EXPECT_EQ(t.TableRange(), "a1:d" + std::to_string(rows + 1)) << c.name;
    EXPECT_EQ(t.TitleRange(1), c.inch ? "a17:d17" : "a14:d14") << c.name;
    EXPECT_EQ(t.TitleRange(2), c.inch ? "a42:d42" : "a39:d39") << c.name;
    if (c.inch) {
      ExpectRows(t, kInchRows, c.unit, c.name);
    } else {
      ExpectRows(t, kMetricRows, c.unit, c.name);
    }

    // Values against the standards' definitions: D = N / P, Db = D cos phi.
    const double perInch = p.design.units.UnitsPerInch;
    const double P = c.inch ? 8 : 25.4 / 2;
    EXPECT_DOUBLE_EQ(Value(t, "Number of Teeth"), 24) << c.name;
    EXPECT_DOUBLE_EQ(Value(t, "Diametral Pitch"), P) << c.name;
    EXPECT_DOUBLE_EQ(Value(t, "Stub Pitch"), 2 * P) << c.name;
    EXPECT_EQ(Text(t, "Spline Pitch"), c.inch ? "8/16" : "12.7/25.4") << c.name;
    EXPECT_NEAR(Value(t, "Pitch Diameter"), 24 / P * perInch, 1e-9 * perInch) << c.name;
    EXPECT_NEAR(Value(t, "Base Diameter"), 24 / P * std::cos(M_PI / 6) * perInch, 1e-9 * perInch) << c.name;
    EXPECT_DOUBLE_EQ(Value(t, "Standard Pressure Angle"), 30) << c.name;
    if (!c.inch) {
      EXPECT_DOUBLE_EQ(Value(t, "Module"), 2) << c.name;
    }
    EXPECT_EQ(Text(t, "Type of Fit"), "FLAT ROOT SIDE FIT") << c.name;
    const char* standard = c.inch ? "ANSI B92.1-1996" : "ANSI B92.2M-1980 (R1989)";
    EXPECT_EQ(Text(t, "Standard", t.firstTitleRow), standard) << c.name;
    EXPECT_EQ(Text(t, "Standard", t.secondTitleRow), standard) << c.name;
    EXPECT_EQ(Text(t, "Tolerance Class", t.firstTitleRow), "Class 5") << c.name;
    EXPECT_EQ(Text(t, "Tolerance Class", t.secondTitleRow), "Class 5") << c.name;
    // Each section its own length: the internal spline is longer.
    EXPECT_NEAR(Value(t, "  Spline Length"), perInch, 1e-12) << c.name;
    EXPECT_NEAR(Value(t, "  External Spline Length"), 0.75 * perInch, 1e-12) << c.name;
    // The inch side fit's external major diameter: (N + 1) / P.
    if (c.inch) {
      EXPECT_NEAR(Value(t, "Major Diameter - Max", t.secondTitleRow), (24 + 1) / P * perInch, 1e-9 * perInch)
          << c.name;
    }
  }
}

TEST(SplineSheetRows, TheSizeTextChoosesTheSheetByItsExactEnding) {
  EXPECT_TRUE(IsInchSplineSheet("2.5/5 Diametral Pitch"));
  EXPECT_FALSE(IsInchSplineSheet("2.5/5 Diametral pitch"));
  EXPECT_FALSE(IsInchSplineSheet("2.00 Module (ANSI)"));
  EXPECT_FALSE(IsInchSplineSheet("itch"));
  // The pitch text takes the point and the fewest digits, whatever the language.
  EXPECT_EQ(SplinePitchText(2.5, 5), "2.5/5");
  EXPECT_EQ(SplinePitchText(12, 24), "12/24");
  EXPECT_EQ(SplinePitchText(25.4 / 3, 2 * 25.4 / 3), "8.46666666666667/16.9333333333333");
}

TEST(SplineSheetRows, EveryFitNamesItselfAndAnUnknownFitStopsTheSheet) {
  const char* names[] = {"FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT", "FLAT ROOT MAJOR DIAMETER FIT"};
  for (int16_t fit = 0; fit < 3; ++fit) {
    testing::TestProgram program;
    ShapeSpline(*program, true, 3, fit);
    program->main.cmbClassFit.SetText("No Class");
    const DataSheetTable t =
        BuildSplineSheet(program->design.spline, program->design.units, SplineSheetInputsOf(*program));
    EXPECT_EQ(t.rows.size(), 63u);
    EXPECT_EQ(Text(t, "Type of Fit"), names[fit]);
    EXPECT_EQ(Text(t, "Tolerance Class", t.secondTitleRow), "No Class");
  }
  testing::TestProgram program;
  ShapeSpline(*program, true, 3);
  program->design.spline.intSplineFit = 3;
  EXPECT_THROW(BuildSplineSheet(program->design.spline, program->design.units, SplineSheetInputsOf(*program)),
               RuntimeError);
}

TEST(SplineSheetRows, AValueTheCalculationLeftUndefinedIsAnEmptyCell) {
  testing::TestProgram program;
  ShapeSpline(*program, true, 3);
  program->design.spline.SplineFormDiameterExt = kSplineNotComputed;
  const DataSheetTable t =
      BuildSplineSheet(program->design.spline, program->design.units, SplineSheetInputsOf(*program));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t.Find("Form Diameter", t.secondTitleRow)->value));
}

TEST(SplineSheetFile, AnIndependentReaderAndTheProgramsOwnSeeTheSheetAsWritten) {
  if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no python3-openpyxl (Debian's python3)";
  for (bool inch : {true, false}) {
    testing::TestProgram program;
    Program& p = *program;
    ShapeSpline(p, inch, inch ? 3 : 0);
    testing::MemorySpreadsheet app;
    p.spreadsheet = &app;
    CreateExcelDataSheet(p, false);
    ASSERT_EQ(app.Shown().size(), 1u);
    testing::TempDir dir;
    const auto path = dir / "spline.xlsx";
    sheet::SaveXlsx(*app.Workbooks().back(), path);

    const sheet::Worksheet& written = *app.Workbooks().back()->AllWorksheets().front();
    const sheet::Workbook read = sheet::ReadXlsx(path);
    const sheet::Worksheet& back = *read.AllWorksheets().front();
    EXPECT_EQ(back.Cells().size(), written.Cells().size());
    // The file keeps sixteen significant digits of a number.
    for (const auto& [at, value] : written.Cells()) {
      const sheet::CellValue& got = back.Cell(at.first, at.second);
      if (const double* number = std::get_if<double>(&value)) {
        ASSERT_TRUE(std::holds_alternative<double>(got)) << "row " << at.first;
        EXPECT_NEAR(std::get<double>(got), *number, 1e-15 * std::fabs(*number)) << "row " << at.first;
      } else {
        EXPECT_EQ(got, value) << "row " << at.first << " column " << at.second;
      }
    }

    const auto script = dir / "check.py";
    std::ofstream(script) << R"(import sys, openpyxl, math
ws = openpyxl.load_workbook(sys.argv[1]).active
inch = sys.argv[2] == "inch"
last = 64 if inch else 61
title1, title2 = (17, 42) if inch else (14, 39)
assert [ws.cell(1, c).value for c in range(1, 5)] == ["SYMBOL", "VALUE", "UNIT", "TERM"]
assert sorted(str(r) for r in ws.merged_cells.ranges) == sorted(["A%d:D%d" % (title1, title1), "A%d:D%d" % (title2, title2)])
assert ws.cell(title1, 1).value == "INTERNAL SPLINE" and ws.cell(title1, 1).font.b
assert ws.cell(title2, 1).value == "EXTERNAL SPLINE" and ws.cell(title2, 1).font.b
assert ws.cell(last, 4).border.bottom.style == "thick" and ws.cell(last + 1, 4).value is None
P = 8 if inch else 12.7
assert ws["B2"].value == 24 and ws["B3"].value == P and ws["B4"].value == 2 * P
assert ws["B5"].data_type == "s" and ws["B5"].value == ("8/16" if inch else "12.7/25.4"), ws["B5"].value
assert ws["C3"].value == "1/in" and ws["C5"].value == "1/in"
D = 24 / P * (1 if inch else 25.4)
row = 8 if inch else 9
assert ws.cell(row, 4).value == "Pitch Diameter" and abs(ws.cell(row, 2).value - D) < 1e-9, ws.cell(row, 2).value
assert ws.cell(row, 3).value == ("in" if inch else "mm")
if not inch:
    assert ws["D6"].value == "Module" and ws["B6"].value == 2 and ws["C6"].value is None
assert ws.cell(last, 4).value == "  Lead Variation"
)";
    EXPECT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + path.string() + "' " +
                           (inch ? "inch" : "metric"))
                              .c_str()),
              0)
        << (inch ? "inch" : "metric");
  }
}

}  // namespace
}  // namespace rovindel
