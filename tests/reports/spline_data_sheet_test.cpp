// The inch and metric spline sheets: their rows against the published row
// lists, values against the standards' own formulas, and the file as an
// independent reader and the program's own reader see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/spline_model.h"
#include "core/spline_pitch.h"
#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "persistence/design_file.h"
#include "persistence/write_custom_info.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "reports/data_sheet_command.h"
#include "reports/read_spline_data_sheet.h"
#include "reports/spline_data_sheet.h"
#include "standards/data_table_labels.h"
#include "support/comma_locale.h"
#include "support/control_writes.h"
#include "support/memory_spreadsheet.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "ui/main/design_page.h"
#include "ui/main/page_option_handlers.h"

namespace rovindel {
namespace {

// "#" stands for the design's length unit.
struct Row {
  const char* symbol;
  const char* unit;
  const char* term;
};

// Counting from 0, entry i is expected at table row i + 1 and worksheet row i + 2, so the order
// counts as much as the text. The 65 entries put INTERNAL SPLINE at table row 17 (a18) and
// EXTERNAL SPLINE at 43 (a44). Terms such as Form Diameter stand in both member sections, so a
// lookup needs a start row to reach the external one.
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
    {"", "", "Spline Type"},
    {"", "", ""},
    {"INTERNAL SPLINE", "", ""},
    {"", "", "Standard"},
    {"Dri min", "#", "Major Diameter - Min"},
    {"Dri max", "#", "Major Diameter - Max"},
    {"DFi", "#", "Form Diameter"},
    {"Di min", "#", "Minor Diameter - Min"},
    {"Di max", "#", "Minor Diameter - Max"},
    {"OD", "#", "Outside Diameter"},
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

// The metric list has 62 entries, with titles at table rows 14 and 40 (a15 and a41). It adds the
// module, whose unit stays mm even when the lengths are in inches, and has one effective clearance
// where the inch sheet gives a maximum and a minimum, and one total profile variation where that
// gives a positive and a negative.
const Row kMetricRows[] = {
    {"N", "", "Number of Teeth"},
    {"P", "1/in", "Diametral Pitch"},
    {"Ps", "1/in", "Stub Pitch"},
    {"P/Ps", "1/in", "Spline Pitch"},
    {"M", "mm", "Module"},
    {"phiD", "deg", "Standard Pressure Angle"},
    {"", "", "Type of Fit"},
    {"D", "#", "Pitch Diameter"},
    {"Db", "#", "Base Diameter"},
    {"CV", "#", "Effective Clearance"},
    {"CF", "#", "Form Clearance"},
    {"", "", "Spline Type"},
    {"", "", ""},
    {"INTERNAL SPLINE", "", ""},
    {"", "", "Standard"},
    {"DEI min", "#", "Major Diameter - Min"},
    {"DEI max", "#", "Major Diameter - Max"},
    {"DFI", "#", "Form Diameter"},
    {"DII min", "#", "Minor Diameter - Min"},
    {"DII max", "#", "Minor Diameter - Max"},
    {"OD", "#", "Outside Diameter"},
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
  // The unit system has to be set before the lengths below, which are scaled by UnitsPerInch, and
  // the fit list filled before an entry of it is chosen.
  LoadDataTableLabels(p);
  SetUnitSystem(p, unitSystem);
  for (const char* name : {"Fillet root, side fit", "Flat root, side fit", "Flat root, major diameter fit"})
    p.main.cmbFit.AddItem(name);
  p.main.cmbFit.SetListIndex(fit);
  // The boxes and the design record are set separately, which lets a test make the page disagree
  // with the design.
  p.main.cmbSplineDP.SetText(inch ? "8/16 Diametral Pitch" : "2.00 Module (ANSI)");
  p.main.cmbClassFit.SetText("Class 5");
  SplineData& s = p.design.spline;
  s.intSplineTeeth = 24;
  s.SplinePressureAngle = 30;
  s.intSplineClass = 5;
  s.intSplineFit = fit;
  // The same field holds a diametral pitch or a module, and metric tells which: 8 per inch, or a
  // module of 2 mm.
  s.Pitch = {.metric = !inch, .value = inch ? 8 : 2.0};
  // Lengths are kept in the design's unit. In millimetres 1, 0.75 and 4 in become 25.4, 19.05 and
  // 101.6; the two spline lengths differ so that a sheet mixing up the members shows.
  const double perInch = p.design.units.UnitsPerInch;
  s.SplineLengthInt = 1 * perInch;
  s.SplineLengthExt = 0.75 * perInch;
  s.SplineOD = 4 * perInch;
  // Works out the diameters and limits from the inputs above, so it comes after them. A test that
  // changes an input later, such as the pitch, must call it again to get matching values.
  CalculateSpline(p);
  p.design.active.kind = PartKind::kSpline;
  p.mainState.PageShown = kSplinePage;
}

// The controls of the spline page, and the page's tab, among those written.
std::vector<std::string> OfTheSplinePage(const MainWindowControls& w, const std::vector<std::string>& written) {
  // The names come back in the order of Controls, and writes to other pages are dropped, so an
  // empty list means that this page and its tab were left alone.
  std::vector<std::string> page;
  for (const forms::Control* control : w.Controls())
    if ((control->Page() == kSplinePage || control == &w.SSTab1) &&
        std::find(written.begin(), written.end(), control->FullName()) != written.end())
      page.push_back(control->FullName());
  return page;
}

void ExpectRows(const DataSheetTable& t, std::span<const Row> expected, const std::string& unit, const std::string& name) {
  // A fatal check, which leaves the function: the loop below indexes both lists by the same i and
  // needs them equally long.
  ASSERT_EQ(t.rows.size(), expected.size()) << name;
  for (size_t i = 0; i < expected.size(); ++i) {
    const Row& e = expected[i];
    const SheetRow& got = t.rows[i];
    EXPECT_EQ(got.symbol, e.symbol) << name << " row " << i + 1;
    EXPECT_EQ(got.term, e.term) << name << " row " << i + 1;
    EXPECT_EQ(got.unit, std::string(e.unit) == "#" ? unit : e.unit) << name << " row " << i + 1;
    // Headings, titles and empty rows carry no value.
    if (std::string(e.unit).empty() && std::string(e.symbol).empty() && got.term != "Type of Fit" &&
        got.term != "Standard" && got.term != "Tolerance Class" && got.term != "Spline Type") {
      // The four terms named in the condition carry a text without having a symbol or a unit; a
      // new row of that sort has to join them.
      EXPECT_TRUE(std::holds_alternative<std::monostate>(got.value)) << name << " row " << i + 1;
    }
    // Every length the calculation defines is a number.
    if (std::string(e.unit) == "#") {
      // A limit the calculation could not define is an empty cell, so that is let through; a
      // length written as text is what fails here.
      EXPECT_TRUE(std::holds_alternative<double>(got.value) || std::holds_alternative<std::monostate>(got.value))
          << name << " row " << i + 1;
    }
  }
}

// Finds a term from the given table row on and returns its number. A missing row or a cell of
// another type is recorded as a failure and gives 0, so the test goes on and reports its other
// mismatches too.
double Value(const DataSheetTable& t, const std::string& term, int from = 1) {
  const SheetRow* row = t.Find(term, from);
  if (row == nullptr || !std::holds_alternative<double>(row->value)) {
    ADD_FAILURE() << "no number for " << term;
    return 0;
  }
  return std::get<double>(row->value);
}

// A term that is not found gives an empty text without a failure of its own; the caller's
// comparison with a non-empty text then fails.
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
  // The standard a spline follows and the unit its lengths are in are independent, so both
  // standards are run in both units.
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
    // One more than these is the last worksheet row, since row 1 holds the column headings: 66 for
    // the inch sheet and 63 for the metric one.
    const int rows = c.inch ? 65 : 62;
    EXPECT_EQ(t.rowCount, rows) << c.name;
    EXPECT_EQ(t.DataRange(), "a2:d" + std::to_string(rows + 1)) << c.name;
    EXPECT_EQ(t.TableRange(), "a1:d" + std::to_string(rows + 1)) << c.name;
    EXPECT_EQ(t.TitleRange(1), c.inch ? "a18:d18" : "a15:d15") << c.name;
    EXPECT_EQ(t.TitleRange(2), c.inch ? "a44:d44" : "a41:d41") << c.name;
    if (c.inch) {
      ExpectRows(t, kInchRows, c.unit, c.name);
    } else {
      ExpectRows(t, kMetricRows, c.unit, c.name);
    }

    // Values against the standards' definitions: D = N / P, Db = D cos phi.
    const double perInch = p.design.units.UnitsPerInch;
    // The pitch stays per inch in either length unit. A module of 2 mm gives 25.4 / 2 = 12.7.
    const double P = c.inch ? 8 : 25.4 / 2;
    EXPECT_DOUBLE_EQ(Value(t, "Number of Teeth"), 24) << c.name;
    EXPECT_DOUBLE_EQ(Value(t, "Diametral Pitch"), P) << c.name;
    EXPECT_DOUBLE_EQ(Value(t, "Stub Pitch"), 2 * P) << c.name;
    EXPECT_EQ(Text(t, "Spline Pitch"), c.inch ? "8/16" : "12.7/25.4") << c.name;
    // For the inch spline 24 / 8 = 3 in, or 76.2 mm; for the metric one 24 / 12.7 in is N m = 48
    // mm. The tolerance is scaled as well, so the check is as strict in both units.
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
    // A module spline's classes are the metric standard's, "h" after the number.
    EXPECT_EQ(Text(t, "Tolerance Class", t.firstTitleRow), c.inch ? "Class 5" : "Class 5h") << c.name;
    EXPECT_EQ(Text(t, "Tolerance Class", t.secondTitleRow), c.inch ? "Class 5" : "Class 5h") << c.name;
    // What the design builds, which the sheet must give back.
    EXPECT_EQ(Text(t, "Spline Type"), "Both") << c.name;
    EXPECT_NEAR(Value(t, "Outside Diameter"), 4 * perInch, 1e-12) << c.name;
    // Each section its own length: the internal spline is longer.
    EXPECT_NEAR(Value(t, "  Spline Length"), perInch, 1e-12) << c.name;
    EXPECT_NEAR(Value(t, "  External Spline Length"), 0.75 * perInch, 1e-12) << c.name;
    // The inch side fit's external major diameter: (N + 1) / P.
    if (c.inch) {
      // (24 + 1) / 8 = 3.125 in, or 79.375 mm. The internal section has a row of this term too,
      // hence the search from the second title.
      EXPECT_NEAR(Value(t, "Major Diameter - Max", t.secondTitleRow), (24 + 1) / P * perInch, 1e-9 * perInch)
          << c.name;
    }
  }
}

TEST(SplineSheetRows, TheSizeTextChoosesTheSheetByItsExactEnding) {
  EXPECT_TRUE(IsInchSplineSheet("2.5/5 Diametral Pitch"));
  EXPECT_FALSE(IsInchSplineSheet("2.5/5 Diametral pitch"));
  EXPECT_FALSE(IsInchSplineSheet("2.00 Module (ANSI)"));
  // A text shorter than the ending it is compared with must give false and not read before its
  // start.
  EXPECT_FALSE(IsInchSplineSheet("itch"));
  // The pitch text takes the point and the fewest digits, whatever the language.
  EXPECT_EQ(SplinePitchText(2.5, 5), "2.5/5");
  EXPECT_EQ(SplinePitchText(12, 24), "12/24");
  EXPECT_EQ(SplinePitchText(5, 10), "5/10");
  EXPECT_EQ(SplinePitchText(100, 200), "100/200");
  // Every digit the pitch needs: read back it is the pitch the sheet was
  // written for.
  EXPECT_EQ(SplinePitchText(25.4 / 3, 2 * 25.4 / 3), "8.466666666666667/16.933333333333334");
}

TEST(SplineSheetRows, EveryFitNamesItselfAndAnUnknownFitStopsTheSheet) {
  const char* names[] = {"FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT", "FLAT ROOT MAJOR DIAMETER FIT"};
  for (int16_t fit = 0; fit < 3; ++fit) {
    testing::TestProgram program;
    ShapeSpline(*program, true, 3, fit);
    // Changing the class after the calculation leaves the computed limits in the record; the text
    // No Class comes from this 0 alone.
    program->design.spline.intSplineClass = 0;
    const DataSheetTable t =
        BuildSplineSheet(program->design.spline, program->design.units, SplineSheetInputsOf(*program));
    EXPECT_EQ(t.rows.size(), static_cast<size_t>(kInchSplineSheetRows));
    EXPECT_EQ(Text(t, "Type of Fit"), names[fit]);
    EXPECT_EQ(Text(t, "Tolerance Class", t.secondTitleRow), "No Class");
  }
  testing::TestProgram program;
  ShapeSpline(*program, true, 3);
  // Fits run from 0 to 2, so 3 is the first number without a name.
  program->design.spline.intSplineFit = 3;
  EXPECT_THROW(BuildSplineSheet(program->design.spline, program->design.units, SplineSheetInputsOf(*program)),
               RuntimeError);
}

TEST(SplineSheetRows, AValueTheCalculationLeftUndefinedIsAnEmptyCell) {
  testing::TestProgram program;
  ShapeSpline(*program, true, 3);
  // kSplineNotComputed marks a value the calculation gives none for. It is planted here after the
  // calculation, and the sheet must turn it into an empty cell and not print the marker as a
  // length.
  program->design.spline.SplineFormDiameterExt = kSplineNotComputed;
  const DataSheetTable t =
      BuildSplineSheet(program->design.spline, program->design.units, SplineSheetInputsOf(*program));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t.Find("Form Diameter", t.secondTitleRow)->value));
}

// The sheet is written by the command, saved, and read back twice: by the program's reader, cell
// against cell, and by a Python script using openpyxl, which shares no code with the writer and so
// catches an error both sides of the program would make alike.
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
        // The tolerance is relative, one part in 10^15, so a 0 in the sheet must come back as
        // exactly 0.
        EXPECT_NEAR(std::get<double>(got), *number, 1e-15 * std::fabs(*number)) << "row " << at.first;
      } else {
        EXPECT_EQ(got, value) << "row " << at.first << " column " << at.second;
      }
    }

    const auto script = dir / "check.py";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before Python runs it. Its first argument is the workbook and its second the kind of
    // sheet. Its row numbers are worksheet rows, one more than the table's: the pitch diameter,
    // table row 7 or 8, is looked for at row 8 or 9.
    std::ofstream(script) << R"(import sys, openpyxl, math
ws = openpyxl.load_workbook(sys.argv[1]).active
inch = sys.argv[2] == "inch"
last = 66 if inch else 63
title1, title2 = (18, 44) if inch else (15, 41)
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
    assert ws["D6"].value == "Module" and ws["B6"].value == 2 and ws["C6"].value == "mm"
assert ws.cell(last, 4).value == "  Lead Variation"
)";
    // A failed assert ends Python with a nonzero status, which is what this compares with 0. The
    // quotes keep a path with spaces in one piece.
    EXPECT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + path.string() + "' " +
                           (inch ? "inch" : "metric"))
                              .c_str()),
              0)
        << (inch ? "inch" : "metric");
  }
}

// The lengths the sheet carries, each as the reader should give it back.
constexpr double SplineData::*kCarriedLengths[] = {
    &SplineData::SplinePitchDiameter,         &SplineData::SplineBaseDiameter,
    &SplineData::SplineFormClearance,         &SplineData::SplineMajorDiaIntMin,
    &SplineData::SplineMajorDiaIntMax,        &SplineData::SplineFormDiameterInt,
    &SplineData::SplineMinorDiaIntMin,        &SplineData::SplineMinorDiaIntMax,
    &SplineData::SplineMachiningToleranceInt, &SplineData::SplineEffVariationInt,
    &SplineData::SplineSpaceWidthEffMin,      &SplineData::SplineSpaceWidthEffMax,
    &SplineData::SplineSpaceWidthActMin,      &SplineData::SplineSpaceWidthActMax,
    &SplineData::SplinePinDiameterInt,        &SplineData::SplineBetweenPinsMin,
    &SplineData::SplineBetweenPinsMax,        &SplineData::SplineLengthInt,
    &SplineData::SplineMajorDiaExtMax,        &SplineData::SplineMajorDiaExtMin,
    &SplineData::SplineFormDiameterExt,       &SplineData::SplineMinorDiaExtMin,
    &SplineData::SplineMachiningToleranceExt, &SplineData::SplineEffVariationExt,
    &SplineData::SplineToothThicknessEffMax,  &SplineData::SplineToothThicknessEffMin,
    &SplineData::SplineToothThicknessActMax,  &SplineData::SplineToothThicknessActMin,
    &SplineData::SplinePinDiameterExt,        &SplineData::SplineOverPinsMin,
    &SplineData::SplineOverPinsMax,           &SplineData::SplineLengthExt,
};

// Writes the design's sheet into a memory spreadsheet and returns the cells as a SheetWindow, the
// form the reader takes. The window is indexed by worksheet row and column from 1: symbol, value,
// unit, term. The pointer is cleared because app ends with this function, and p would otherwise
// keep the address of a dead object.
SheetWindow SheetOf(Program& p) {
  testing::MemorySpreadsheet app;
  p.spreadsheet = &app;
  // Keeps the pins the design has. Left unticked, the command works out new ones and writes them
  // into the design, as the last part of the page test below shows.
  p.optionValues.KeepPinValues = forms::kChecked;
  CreateExcelDataSheet(p, false);
  p.spreadsheet = nullptr;
  return ReadSheetWindow(*app.Workbooks().back()->AllWorksheets().front());
}

// The sheet and the design file take the spline from the design: the page
// is neither read, though its class box shows another class, nor written.
TEST(SplineSheetRows, TheSheetAndTheDesignFileTakeTheDesignAndLeaveThePage) {
  testing::TestProgram program;
  Program& p = *program;
  ShapeSpline(p, true, 3);
  // From here the page says 7 and the design 5, so a sheet or a file taken from the page would
  // give itself away.
  p.main.cmbClassFit.SetText("Class 7");
  std::vector<std::string> written;
  SheetWindow window;
  DesignTemplateFile file;
  {
    // Records the names of the controls written while it lives; the list is copied out before the
    // block ends. ShapeSpline's own writes came earlier and are not in it.
    const testing::ControlWrites writes({&p.main});
    window = SheetOf(p);
    ReadDesignPairs(DesignFileText(p), file);
    written = writes.Written();
  }
  EXPECT_EQ(OfTheSplinePage(p.main, written), std::vector<std::string>{});
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    if (window[r][4] == sheet::CellValue(std::string("Tolerance Class"))) {
      EXPECT_EQ(window[r][2], sheet::CellValue(std::string("Class 5"))) << "row " << r;
    }
  }
  // Names and values are parallel lists, so the position of the name picks the value; the fatal
  // check below stops the test before an end position is used as an index.
  const auto quality = std::find(file.TemplateNames.begin(), file.TemplateNames.end(), "Quality Class");
  ASSERT_NE(quality, file.TemplateNames.end());
  EXPECT_EQ(file.TemplateValues[static_cast<size_t>(quality - file.TemplateNames.begin())], "Class 5");

  // Pins worked out afresh for the sheet leave the options window's
  // calculator as it is too.
  p.optionValues.KeepPinValues = forms::kUnchecked;
  // Starting from 0 lets the last check, above 0, show that the command did work out pins, the
  // step that could have touched the calculator.
  p.design.spline.SplinePinDiameterExt = 0;
  {
    const testing::ControlWrites options({&p.options});
    testing::MemorySpreadsheet app;
    p.spreadsheet = &app;
    CreateExcelDataSheet(p, false);
    p.spreadsheet = nullptr;
    EXPECT_EQ(options.Written(), std::vector<std::string>{});
  }
  EXPECT_GT(p.design.spline.SplinePinDiameterExt, 0);
}

// A sheet read well ends in this question. The tests answer No, which must leave the build
// callback uncalled.
constexpr const char* kReadWell = "The Excel sheet has been read successfully.\rWould you like to create the model now?";

// Takes a design to a sheet and back into another program, over both standards, the three fits and
// reads in another unit than the sheet's. The reader starts from a different spline, so a value
// that was not taken from the sheet stands out.
TEST(ReadSplineDataSheet, EachSheetReadsBackAsTheSameSplineInEitherUnit) {
  struct Case {
    const char* name;
    bool inch;
    int writeUnit, readUnit;
    int16_t fit;
  };
  const Case cases[] = {
      {"inch, fillet root", true, 3, 3, 0},
      {"inch, flat root side fit", true, 3, 3, 1},
      {"inch, major diameter fit, read in millimetres", true, 3, 0, 2},
      {"metric, flat root side fit", false, 0, 0, 1},
      {"metric written in millimetres, read in inches", false, 0, 3, 1},
  };
  for (const Case& c : cases) {
    testing::TestProgram writer;
    ShapeSpline(*writer, c.inch, c.writeUnit, c.fit);
    const SheetWindow window = SheetOf(*writer);
    const SplineData& x = writer->design.spline;

    testing::TestProgram reader;
    // The reader's page shows another spline in another unit.
    ShapeSpline(*reader, !c.inch, c.readUnit, 0);
    reader->design.spline.intSplineTeeth = 40;
    reader.messageBoxes().Expect(kReadWell, forms::msgbox::No);
    bool built = false;
    ReadSplineDataSheet(*reader, window, [&] { built = true; });
    EXPECT_FALSE(built) << c.name;
    const SplineData& y = reader->design.spline;
    // Lengths are compared after this factor: a sheet written in inches and read in millimetres
    // gives 25.4, the other way 1 / 25.4. Pitches, teeth and angles do not depend on the unit and
    // are compared as they are.
    const double scale = reader->design.units.UnitsPerInch / writer->design.units.UnitsPerInch;
    EXPECT_EQ(y.intSplineTeeth, 24) << c.name;
    EXPECT_EQ(y.intSplineFit, c.fit) << c.name;
    EXPECT_EQ(reader->main.cmbFit.ListIndex(), c.fit) << c.name;
    EXPECT_DOUBLE_EQ(SplineDiametralPitch(y.Pitch), SplineDiametralPitch(x.Pitch)) << c.name;
    EXPECT_DOUBLE_EQ(SplineStubPitch(y.Pitch), SplineStubPitch(x.Pitch)) << c.name;
    EXPECT_DOUBLE_EQ(y.SplinePressureAngle, 30) << c.name;
    EXPECT_EQ(y.SplineStandard, x.SplineStandard) << c.name;
    // A pitch of the list shows as the list shows it.
    EXPECT_EQ(reader->main.cmbSplineDP.Text(), c.inch ? "8/16 Diametral Pitch" : "2.00 Module System (ANSI)")
        << c.name;
    if (!c.inch) {
      EXPECT_DOUBLE_EQ(SplineModule(y.Pitch), 2) << c.name;
    }
    // Compares one field through its member pointer, so the lists of shared, inch-only and
    // metric-only fields can run through one check. What the writer left undefined is passed over,
    // since the sheet has an empty cell for it.
    const auto same = [&](double SplineData::*field, const std::string& what) {
      // The writer measured no pins (its sheet holds 0); the design read
      // back has them.
      if (!SplineComputed(x.*field) || x.*field == 0) return;
      EXPECT_NEAR(y.*field, x.*field * scale, 1e-9 * reader->design.units.UnitsPerInch) << c.name << ": " << what;
    };
    for (size_t i = 0; i < std::size(kCarriedLengths); ++i) same(kCarriedLengths[i], "length " + std::to_string(i));
    // The two standards have values of their own, and those of the other standard are not on the
    // sheet, so the list must go with the sheet's kind.
    if (c.inch) {
      for (size_t i = 0; i < kInchOnlySplineValues.size(); ++i) same(kInchOnlySplineValues[i], "inch " + std::to_string(i));
    } else {
      for (size_t i = 0; i < kMetricOnlySplineValues.size(); ++i)
        same(kMetricOnlySplineValues[i], "metric " + std::to_string(i));
    }
    // The sheet has no row for the circular pitch, which follows from the pitch read: pi / 8 =
    // 0.3927 in, or pi x 2 = 6.2832 mm.
    EXPECT_NEAR(y.SplineCircularPitch, M_PI / SplineDiametralPitch(x.Pitch) * reader->design.units.UnitsPerInch,
                1e-9 * reader->design.units.UnitsPerInch)
        << c.name;
    // What the part needs and the sheet has no row for comes back too.
    same(&SplineData::SplineMinorDiaExtMax, "external root circle");
    same(&SplineData::SplineFilletRadius, "root fillet");
    same(&SplineData::SplineToothClearance, "tooth clearance");
    // A sheet whose limits are its class's is that class's design, the page
    // open to change it as after Open.
    EXPECT_TRUE(reader->main.cmbSplineDP.Enabled) << c.name;
    EXPECT_TRUE(reader->main.udSpline.Enabled) << c.name;
    EXPECT_EQ(reader->main.cmbClassFit.Text(), c.inch ? "Class 5" : "Class 5h") << c.name;
    EXPECT_EQ(y.intSplineClass, 5) << c.name;
    // The options' box, ticked as it starts, models the narrowest space and
    // the thickest tooth, and the page's tips say so.
    EXPECT_EQ(y.SplineModelSpaceWidth, y.SplineSpaceWidthActMin) << c.name;
    EXPECT_EQ(y.SplineModelToothThickness, y.SplineToothThicknessActMax) << c.name;
    EXPECT_EQ(reader->main.txtSpaceWidthInternal.ToolTipText, "Minimum actual space width.") << c.name;
    EXPECT_EQ(reader->main.txtToothThicknessExternal.ToolTipText, "Maximum actual tooth thickness.") << c.name;
  }
}

// A sheet of no class read back leaves the spline with no class, which
// defines no actual limit: the build takes the sheet's own until a class is
// chosen, and the class's from then on.
TEST(ReadSplineDataSheet, TheSheetsLimitsAreBuiltUntilAClassIsChosen) {
  testing::TestProgram writer;
  ShapeSpline(*writer, true, 3);
  // A copy, taken before the sheet command runs on the design. Its name does not hide the
  // namespace in sheet::CellValue, since a lookup before :: passes over variables.
  const SplineData sheet = writer->design.spline;
  SheetWindow window = SheetOf(*writer);
  for (int r = 1; r <= kSheetWindowRows; ++r)
    if (window[r][4] == sheet::CellValue(std::string("Tolerance Class"))) window[r][2] = std::string("No Class");
  testing::TestProgram reader;
  ShapeSpline(*reader, true, 3);
  reader.messageBoxes().Expect(kReadWell, forms::msgbox::No);
  ReadSplineDataSheet(*reader, window, [] {});
  const SplineData& y = reader->design.spline;
  ASSERT_EQ(y.intSplineClass, 0);
  // Shows that calculating with no class gives no actual space width, so the limit checked after
  // the build must have come from the sheet.
  ASSERT_FALSE(SplineComputed(SplineAsComputed(*reader).SplineSpaceWidthActMin));
  EXPECT_EQ(ComputeSplineForBuild(*reader), SplineOutcome::kComputed);
  EXPECT_NEAR(y.SplineSpaceWidthActMin, sheet.SplineSpaceWidthActMin, 1e-12);
  EXPECT_NEAR(y.SplineToothThicknessActMax, sheet.SplineToothThicknessActMax, 1e-12);

  // Class 7 chosen on the reader's page builds what a page computing the
  // same spline at class 7 gives, whatever the record held.
  testing::TestProgram classSeven;
  ShapeSpline(*classSeven, true, 3);
  classSeven->design.spline.intSplineClass = 7;
  CalculateSpline(*classSeven);
  // The box is set first and its handler called after, as the handler is to act on the new text.
  reader->main.cmbClassFit.SetText("Class 7");
  cmbClassFit_Click(*reader);
  // Puts the class 5 limit back into the record, which the build must pass over now that a class
  // is chosen.
  reader->design.spline.SplineSpaceWidthActMin = sheet.SplineSpaceWidthActMin;
  EXPECT_EQ(ComputeSplineForBuild(*reader), SplineOutcome::kComputed);
  EXPECT_NEAR(y.SplineSpaceWidthActMin, classSeven->design.spline.SplineSpaceWidthActMin, 1e-12);
  // Without this, the check above would also pass if classes 5 and 7 had the same limit.
  EXPECT_NE(y.SplineSpaceWidthActMin, sheet.SplineSpaceWidthActMin);
}

// Finds the worksheet row whose cell in a column reads the given text, 0 when there is none.
// Column 1 holds the section titles, column 4 the terms. Nested calls reach a member's own row:
// the title's row becomes the start for the term.
int RowOf(const SheetWindow& w, int column, const std::string& text, int from = 1) {
  for (int r = from; r <= kSheetWindowRows; ++r)
    if (sheet::DisplayText(w[r][column], "") == text) return r;
  return 0;
}

// Each case damages a sheet and gives the message it should bring. changes tells the two outcomes
// apart: a sheet refused leaves the design and the page's class as they were, while the others are
// still read, a lost external row being listed.
TEST(ReadSplineDataSheet, DamagedSheetsGetTheirMessagesAndLists) {
  const std::string notForSplines =
      "The standard information has been changed or missing or the data sheet is not for splines.";
  const std::string list = "The following items could not be determined:\r";
  struct Case {
    const char* name;
    bool inch;
    std::function<void(SheetWindow&)> damage;
    std::string message;
    bool changes;  // the page takes the sheet's values
  };
  const Case cases[] = {
      {"a standard of no spline", true, [](SheetWindow& w) { w[RowOf(w, 4, "Standard")][2] = std::string("DIN 5480"); },
       "Unable to determine the type of spline in the Excel data sheet.\rThe standard information has been changed or "
       "is missing.",
       false},
      {"no standard row: read as metric", false, [](SheetWindow& w) {
         // The same statement takes effect twice: the first renames the internal section's row,
         // after which the search finds the external one and the second renames that.
         w[RowOf(w, 4, "Standard")][4] = std::string("Norm");
         w[RowOf(w, 4, "Standard")][4] = std::string("Norm");
       },
       kReadWell, true},
      {"no internal title", true, [](SheetWindow& w) { w[RowOf(w, 1, "INTERNAL SPLINE")][1] = std::string("INTERNAL"); },
       "Unable to locate the start of the internal data in the Excel data sheet.\r" + notForSplines, false},
      {"no external title", true, [](SheetWindow& w) { w[RowOf(w, 1, "EXTERNAL SPLINE")][1] = std::monostate{}; },
       "Unable to locate the start of the external data in the Excel data sheet.\r" + notForSplines, false},
      {"pitch 0", true, [](SheetWindow& w) { w[RowOf(w, 4, "Diametral Pitch")][2] = 0.0; },
       list + "Diametral Pitch\r", false},
      // An empty count, pitch or angle is no 0, and a cell that holds no
      // number, a fit of no list and a lost row are named with their cells
      // and members, or the rows they were sought in; before, each was only
      // listed by its term, or passed over.
      {"pitch empty", false, [](SheetWindow& w) { w[RowOf(w, 4, "Diametral Pitch")][2] = std::monostate{}; },
       "The cell B3 of \"Diametral Pitch\" is empty; the sheet gives no value there.", false},
      {"a module that is no number", false, [](SheetWindow& w) { w[RowOf(w, 4, "Module")][2] = std::string("two"); },
       "The cell B6 of \"Module\" holds \"two\", which is no number.", false},
      {"teeth that are no number", true, [](SheetWindow& w) {
         w[RowOf(w, 4, "Number of Teeth")][2] = std::string("many");
       },
       "The cell B2 of \"Number of Teeth\" holds \"many\", which is no number.", false},
      {"a text length", true, [](SheetWindow& w) {
         // Starting at the internal title picks that member's row, table row 21, which under the
         // heading row is worksheet row 22: the B22 of the message.
         w[RowOf(w, 4, "Form Diameter", RowOf(w, 1, "INTERNAL SPLINE"))][2] = std::string("wide");
       },
       "The internal spline's cell B22 of \"Form Diameter\" holds \"wide\", which is no number.", false},
      {"an unknown fit", true, [](SheetWindow& w) { w[RowOf(w, 4, "Type of Fit")][2] = std::string("Press fit"); },
       "The cell B7 of \"Type of Fit\" holds \"Press fit\": the fit is \"FILLET ROOT SIDE FIT\", \"FLAT ROOT SIDE "
       "FIT\" or \"FLAT ROOT MAJOR DIAMETER FIT\".",
       false},
      {"a lost external row", true, [](SheetWindow& w) {
         // Dropping the two leading spaces is enough to lose the row, as terms are matched with
         // their indent. Worksheet row 44, where the message's range starts, is the external
         // title.
         w[RowOf(w, 4, "  Lead Variation", RowOf(w, 1, "EXTERNAL SPLINE"))][4] = std::string("Lead Variation");
       },
       list + "  Lead Variation, sought in the external spline's rows 44 to 81\r", true},
      {"a heading and an internal row lost, not listed", true, [](SheetWindow& w) {
         w[RowOf(w, 4, "Base Diameter")][4] = std::monostate{};
         w[RowOf(w, 4, "  Spline Length")][4] = std::monostate{};
       },
       kReadWell, true},
  };
  for (const Case& c : cases) {
    testing::TestProgram writer;
    ShapeSpline(*writer, c.inch, 3);
    SheetWindow w = SheetOf(*writer);
    c.damage(w);
    testing::TestProgram reader;
    ShapeSpline(*reader, true, 3);
    reader->main.txtSplineNumberofTeeth.SetText("24");
    const SplineData before = reader->design.spline;
    reader.messageBoxes().Expect(c.message, c.message == kReadWell ? forms::msgbox::No : forms::msgbox::Ok);
    ReadSplineDataSheet(*reader, w, [] { ADD_FAILURE() << "built"; });
    // A sheet read whole is its class's design, which the page is open to
    // change; one read in part stays of no class, its inputs locked.
    EXPECT_EQ(reader->main.cmbSplineDP.Enabled, !c.changes || c.message == kReadWell) << c.name;
    if (!c.changes) {
      EXPECT_EQ(reader->design.spline.SplineMajorDiaExtMax, before.SplineMajorDiaExtMax) << c.name;
      EXPECT_EQ(reader->main.cmbClassFit.Text(), "Class 5") << c.name;
    }
  }
}

TEST(ReadSplineDataSheet, AMetricSheetFillsTheMetricVariationsAndNumbersAsTextReadWithAPoint) {
  testing::TestProgram writer;
  ShapeSpline(*writer, false, 0);
  // ShapeSpline gives writer and reader the same 19.05 mm, so 30 is set here to show that the
  // length read comes from the sheet.
  writer->design.spline.SplineLengthExt = 30;
  SheetWindow w = SheetOf(*writer);
  // Each member's lead variation, a value typed as text with a point, and the
  // pitch as the size list's text: a sheet edited, which keeps its values.
  w[RowOf(w, 4, "  Lead Variation", RowOf(w, 1, "INTERNAL SPLINE"))][2] = 0.011;
  w[RowOf(w, 4, "  Lead Variation", RowOf(w, 1, "EXTERNAL SPLINE"))][2] = 0.013;
  // N m = 24 x 2 = 48 mm, which the text gives to its fourth decimal.
  w[RowOf(w, 4, "Pitch Diameter")][2] = std::string("48.0001");
  testing::TestProgram reader;
  ShapeSpline(*reader, true, 0);
  // Stands for the inch spline the reader had before: the read must clear it and not leave 7
  // beside the metric values.
  reader->design.spline.SplineLeadVariationInt = 7;
  reader.messageBoxes().Expect(kReadWell, forms::msgbox::No);
  ReadSplineDataSheet(*reader, w, [] {});
  const SplineData& y = reader->design.spline;
  EXPECT_DOUBLE_EQ(y.SplineLeadVariationIntMetric, 0.011);
  EXPECT_DOUBLE_EQ(y.SplineLeadVariationExtMetric, 0.013);
  // The inch standard's variation of the spline read before is none of a
  // metric spline's.
  EXPECT_FALSE(SplineComputed(y.SplineLeadVariationInt));
  EXPECT_DOUBLE_EQ(y.SplineLengthExt, 30);
  EXPECT_DOUBLE_EQ(y.SplinePitchDiameter, 48.0001);
}

// Where the designer's regional settings write a decimal comma, the sheet
// still holds numbers and a pitch text with a point, the file is the same as
// anywhere else, and it reads back as the same spline: m = 2 gives
// P = 25.4 / 2 = 12.7, Ps = 2 P and D = N m = 48 mm.
TEST(ReadSplineDataSheet, ADecimalCommaLocaleChangesNeitherTheSheetNorItsReading) {
  testing::TempDir dir;
  const auto path = dir / "spline.xlsx";
  {
    // The comma locale holds while this object lives, so the writing, saving and first reading in
    // the block run under it and the reading after the block does not. Where the locale cannot be
    // built, the test is skipped.
    testing::CommaNumbers comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale compiler (localedef) or character maps";
    testing::TestProgram writer;
    ShapeSpline(*writer, false, 0);
    const DataSheetTable t =
        BuildSplineSheet(writer->design.spline, writer->design.units, SplineSheetInputsOf(*writer));
    EXPECT_EQ(Text(t, "Spline Pitch"), "12.7/25.4");
    testing::MemorySpreadsheet app;
    writer->spreadsheet = &app;
    CreateExcelDataSheet(*writer, false);
    ASSERT_EQ(app.Shown().size(), 1u);
    sheet::SaveXlsx(*app.Workbooks().back(), path);
    const sheet::Workbook read = sheet::ReadXlsx(path);
    const SheetWindow window = ReadSheetWindow(*read.AllWorksheets().front());
    EXPECT_EQ(window[RowOf(window, 4, "Spline Pitch")][2], sheet::CellValue(std::string("12.7/25.4")));
    // The cell must hold the number 12.7 and not a text that looks like it: a text is another type
    // of CellValue and compares unequal.
    EXPECT_EQ(window[RowOf(window, 4, "Diametral Pitch")][2], sheet::CellValue(12.7));

    testing::TestProgram reader;
    ShapeSpline(*reader, true, 0);
    reader.messageBoxes().Expect(kReadWell, forms::msgbox::No);
    ReadSplineDataSheet(*reader, window, [] {});
    const SplineData& y = reader->design.spline;
    EXPECT_DOUBLE_EQ(SplineDiametralPitch(y.Pitch), 12.7);
    EXPECT_DOUBLE_EQ(SplineStubPitch(y.Pitch), 25.4);
    EXPECT_DOUBLE_EQ(SplineModule(y.Pitch), 2);
    EXPECT_NEAR(y.SplinePitchDiameter, 48, 1e-12);
    EXPECT_EQ(reader->main.cmbSplineDP.Text(), "2.00 Module System (ANSI)");
    EXPECT_EQ(FormatNumber(y.SplinePitchDiameter, "##0.0000"), "48.0000");
    EXPECT_EQ(FormatNumber(12.7, "##0.0###"), "12.7");
  }
  // The file written there reads the same where numbers take a point.
  const sheet::Workbook read = sheet::ReadXlsx(path);
  const SheetWindow window = ReadSheetWindow(*read.AllWorksheets().front());
  EXPECT_EQ(window[RowOf(window, 4, "Diametral Pitch")][2], sheet::CellValue(12.7));
  EXPECT_EQ(window[RowOf(window, 4, "Pitch Diameter")][2], sheet::CellValue(48.0));
}

// A sheet is read into the design alone, writing no control of the page,
// which then shows the design: a sheet of its class as that class's design,
// open to change; one of no class with its pitch as the sheet gives it and
// the inputs that would compute its limits again held.
TEST(ReadSplineDataSheet, TheReadWritesNoControlOfThePageWhichThenShowsTheDesign) {
  // Both runs read the same metric sheet into a reader showing an inch spline; the second has its
  // classes replaced by No Class before the read.
  for (const bool classed : {true, false}) {
    testing::TestProgram writer;
    ShapeSpline(*writer, false, 0);
    SheetWindow window = SheetOf(*writer);
    if (!classed)
      for (int r = 1; r <= kSheetWindowRows; ++r)
        if (window[r][4] == sheet::CellValue(std::string("Tolerance Class"))) window[r][2] = std::string("No Class");
    testing::TestProgram reader;
    ShapeSpline(*reader, true, 3);
    MainWindowControls& w = reader->main;
    reader.messageBoxes().Expect(kReadWell, forms::msgbox::No);
    std::vector<std::string> written;
    {
      // Watches the read alone: ShapeSpline wrote its controls before, and ShowDesignPage is
      // called after the list is taken.
      const testing::ControlWrites writes({&w});
      EXPECT_EQ(ReadSplineDataSheetIntoDesign(*reader, window, [] {}), SheetRead::Whole) << classed;
      written = writes.Written();
    }
    EXPECT_EQ(OfTheSplinePage(w, written), std::vector<std::string>{}) << classed;
    // Still enabled in the classless run as well, since the page has not been shown yet; the lock
    // appears after ShowDesignPage.
    EXPECT_TRUE(w.cmbSplineDP.Enabled) << classed;
    EXPECT_EQ(reader->design.spline.intSplineClass, classed ? 5 : 0);
    // With no class to compute limits from, the design holds the sheet's own and marks them as
    // held.
    EXPECT_EQ(reader->design.spline.SplineSheetLimitsHeld, !classed);

    ShowDesignPage(*reader);
    EXPECT_EQ(w.cmbClassFit.Text(), classed ? "Class 5h" : "No Class");
    // With a class the pitch shows as the list's own entry; with none it is the bare module, 2, as
    // read from the sheet.
    EXPECT_EQ(w.cmbSplineDP.Text(), classed ? "2.00 Module System (ANSI)" : "2 Module");
    EXPECT_EQ(w.cmbFit.ListIndex(), 1) << classed;
    EXPECT_EQ(w.txtSplineNumberofTeeth.Text(), "24") << classed;
    EXPECT_EQ(w.cmbSplineDP.Enabled, classed);
    EXPECT_EQ(w.udSpline.Enabled, classed);
    EXPECT_EQ(w.txtToothThicknessExternal.ToolTipText, "Maximum actual tooth thickness.") << classed;
  }
}

// The sheet of a spline of each pitch, its class named "No Class" as a
// sheet edited is read: the pitch list shows its pitch. A module no list
// offers (0.8) gives a design a design file could not hold, and is refused
// naming the cell.
TEST(ReadSplineDataSheet, ThePitchListShowsThePitchesRoundedToThreeDecimals) {
  struct Case {
    bool inch;
    // pitch and stub are per inch whatever the standard: module 1.25 gives 25.4 / 1.25 = 20.32 and
    // 40.64, module 0.8 gives 31.75 and 63.5. module is 0 for the inch cases, where it is not
    // used.
    double pitch, stub, module;
    const char* text;  // none: refused
  };
  const Case cases[] = {
      {true, 2.5, 5, 0, "2.5/5 Diametral Pitch"},
      {true, 12, 24, 0, "12/24 Diametral Pitch"},
      {false, 25.4 / 1.25, 2 * 25.4 / 1.25, 1.25, "1.25 Module"},
      {false, 25.4 / 0.8, 2 * 25.4 / 0.8, 0.8, nullptr},
  };
  for (const Case& c : cases) {
    testing::TestProgram writer;
    ShapeSpline(*writer, c.inch, 3);
    // The sheet of a spline of the pitch, whose diameters are of it.
    writer->design.spline.Pitch = {.metric = !c.inch, .value = c.inch ? c.pitch : c.module};
    // ShapeSpline calculated with its own pitch, 8 or module 2; without this second run the sheet
    // would give diameters that do not belong to the pitch beside them.
    CalculateSpline(*writer);
    SheetWindow w = SheetOf(*writer);
    EXPECT_DOUBLE_EQ(std::get<double>(w[RowOf(w, 4, "Diametral Pitch")][2]), c.pitch);
    EXPECT_DOUBLE_EQ(std::get<double>(w[RowOf(w, 4, "Stub Pitch")][2]), c.stub);
    for (int r = 1; r <= kSheetWindowRows; ++r)
      if (w[r][4] == sheet::CellValue(std::string("Tolerance Class"))) w[r][2] = std::string("No Class");
    testing::TestProgram reader;
    ShapeSpline(*reader, true, 3);
    // Kept for the refused sheet, after which the box must still show what it did before.
    const std::string text = reader->main.cmbSplineDP.Text();
    // The expected message is set before the read that brings it up. For the refused module the
    // start is compared, with the cell's row taken from the sheet itself.
    if (c.text)
      reader.messageBoxes().Expect(kReadWell, forms::msgbox::No);
    else
      reader.messageBoxes().ExpectStartingWith("The cell B" + std::to_string(RowOf(w, 4, "Module")) +
                                               " of \"Module\": \"PitchOption\" = \"0\"");
    ReadSplineDataSheet(*reader, w, [] {});
    EXPECT_EQ(reader->main.cmbSplineDP.Text(), c.text ? c.text : text);
  }
}

}  // namespace
}  // namespace rovindel
