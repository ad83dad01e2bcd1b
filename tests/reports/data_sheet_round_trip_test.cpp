// The data-sheet command on a designer's spur page, and the sheet read back
// into another designer's page: the workbook, the question, the reader's
// messages for damaged sheets and the faults it mends.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "persistence/spur_design_cases.h"
#include "platform/sheet/xlsx_reader.h"
#include "reports/data_sheet_command.h"
#include "reports/spur_data_sheet.h"
#include "reports/read_gear_data_sheet.h"
#include "records/main_window_page.h"
#include "records/part_kind.h"
#include "support/memory_spreadsheet.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

using namespace forms::msgbox;

// Runs the data-sheet command into memory and returns the newest sheet of the newest workbook. The
// sheet belongs to app, so the reference is good only while app lives. The first sheet of a run
// asks nothing; a later one on the same program asks about the workbook, and the answer must be
// queued beforehand.
const sheet::Worksheet& WriteSheet(Designer& d, MemorySpreadsheet& app) {
  d.program().spreadsheet = &app;
  d.program().optionValues.KeepPinValues = forms::kChecked;  // keep the pins the fixture gave
  CreateExcelDataSheet(d.program());
  return *app.Workbooks().back()->AllWorksheets().back();
}

// The same set, each length taken into the reader's unit.
void ExpectSameSet(Designer& a, Designer& b, const std::string& name) {
  const SpurDesign& x = a.spur();
  const SpurDesign& y = b.spur();
  // Turns a writer's length into the reader's unit: written in millimetres and read in inches, the
  // factor is 1 / 25.4. The tolerance is a billionth of an inch in the reader's unit, so 2.54e-8
  // for a reader in millimetres.
  const double scale = b.program().design.units.UnitsPerInch / a.program().design.units.UnitsPerInch;
  const double tol = 1e-9 * b.program().design.units.UnitsPerInch;
  EXPECT_EQ(y.NumberOfTeeth[1], x.NumberOfTeeth[1]) << name;
  EXPECT_EQ(y.NumberOfTeeth[2], x.NumberOfTeeth[2]) << name;
  EXPECT_EQ(y.GearType, x.GearType) << name;
  EXPECT_EQ(y.SpurPinionGearType, x.SpurPinionGearType) << name;
  EXPECT_EQ(y.SpurGearGearType, x.SpurGearGearType) << name;
  EXPECT_EQ(y.PitchOption, x.PitchOption) << name;
  EXPECT_EQ(y.intToothProportions, x.intToothProportions) << name;
  EXPECT_EQ(b.window().chkInternal.Value(), a.window().chkInternal.Value()) << name;
  // Diametral pitches and angles do not change with the page's length unit, so they are compared
  // without the factor.
  EXPECT_NEAR(y.NormalDiametralPitch, x.NormalDiametralPitch, 1e-9) << name;
  EXPECT_NEAR(y.DiametralPitch, x.DiametralPitch, 1e-9) << name;
  EXPECT_NEAR(y.NormalPressureAngle, x.NormalPressureAngle, 1e-9) << name;
  EXPECT_NEAR(y.HelixAngle, x.HelixAngle, 1e-9) << name;
  EXPECT_NEAR(y.CenterDistance, x.CenterDistance * scale, tol) << name;
  // Index 1 is the pinion and 2 the gear.
  for (int m = 1; m <= 2; ++m) {
    const std::string member = name + (m == 2 ? ", gear" : ", pinion");
    EXPECT_NEAR(y.PitchDiameter[m], x.PitchDiameter[m] * scale, tol) << member;
    EXPECT_NEAR(y.MajorDiameter[m], x.MajorDiameter[m] * scale, tol) << member;
    EXPECT_NEAR(y.MinorDiameter[m], x.MinorDiameter[m] * scale, tol) << member;
    EXPECT_NEAR(y.ToothThickness[m], x.ToothThickness[m] * scale, tol) << member;
    EXPECT_NEAR(y.FaceWidth[m], x.FaceWidth[m] * scale, tol) << member;
    EXPECT_NEAR(y.Backlash[m], x.Backlash[m] * scale, tol) << member;
  }
  EXPECT_NEAR(y.PinDiameter[0], x.PinDiameter[0] * scale, tol) << name;
}

// The file keeps sixteen significant digits of a number.
void ExpectSameCells(const sheet::Worksheet& read, const sheet::Worksheet& written, const std::string& name) {
  // The loop below visits the written cells alone, so the equal count is what rules out extra
  // cells in the sheet read.
  ASSERT_EQ(read.Cells().size(), written.Cells().size()) << name;
  for (const auto& [at, value] : written.Cells()) {
    const sheet::CellValue& got = read.Cell(at.first, at.second);
    if (const double* number = std::get_if<double>(&value)) {
      // std::get throws on another alternative, so a number that came back as text has to end the
      // check here.
      ASSERT_TRUE(std::holds_alternative<double>(got)) << name << " row " << at.first;
      // Rounding to sixteen digits moves a number by at most 5e-16 of itself, which this relative
      // bound leaves room for. A zero has a bound of zero and must come back exactly.
      EXPECT_NEAR(std::get<double>(got), *number, 1e-15 * std::fabs(*number)) << name << " row " << at.first;
    } else {
      // Compares the whole variant, so a cell that changed its kind fails as well as one that
      // changed its text.
      EXPECT_EQ(got, value) << name << " row " << at.first << " column " << at.second;
    }
  }
}

struct TripCase {
  size_t spurCase;  // of kCases
  int readUnit;
  const char* readerPitch;  // the reader's page shows this pitch before reading
};

// Follows each set from the writer's page to a sheet, through a real file, and onto a reader's
// page. The cells are compared before the page reads them, so a loss in the file can be told from
// a fault in the reading.
TEST(DataSheetRoundTrip, ASetWrittenAndReadBackThroughAnXlsxFileIsTheSameSet) {
  const TripCase trips[] = {
      {0, kInches, "6.0 Diametral Pitch"},       // spur, a pitch other than the page's
      {2, kInches, "10.0 Diametral Pitch"},      // module, millimetres read under inches
      {3, kMillimetres, "10.0 Diametral Pitch"},  // helical right hand
      {5, kInches, "10.0 Diametral Pitch"},      // internal
  };
  for (const TripCase& trip : trips) {
    const SpurCase& c = kCases[trip.spurCase];
    Designer writer(c.unit);
    ShapeDesign(writer, c);
    MemorySpreadsheet app;
    const sheet::Worksheet& written = WriteSheet(writer, app);
    TempDir dir;
    sheet::SaveXlsx(*app.Workbooks().back(), dir / "sheet.xlsx");

    Designer reader(trip.readUnit);
    // The reader starts with its own counts of 30 and 12 teeth, so the writer's counts can reach
    // the page from the sheet alone.
    ShapeDesign(reader, SpurCase{"reader", trip.readUnit, 0, trip.readerPitch, 30, 12, 0, 0, false, true, false});
    const sheet::Workbook read = sheet::ReadXlsx(dir / "sheet.xlsx");
    ExpectSameCells(*read.AllWorksheets().front(), written, c.name);
    // Answering No means the set is read but the callback that would build it must not run, hence
    // the check on created.
    reader.services().messageBoxes().Expect(
        "The Excel sheet has been read successfully.\rWould you like to create the model now?", No);
    bool created = false;
    ReadGearDataSheet(reader.program(), ReadSheetWindow(*read.AllWorksheets().front()), [&] { created = true; });
    EXPECT_FALSE(created) << c.name;
    // The flag marks a reading in progress; it has to be cleared by the end.
    EXPECT_FALSE(reader.spur().blnReadingDataSheet) << c.name;
    ExpectSameSet(writer, reader, c.name);
  }
}

// Takes the three answers in turn, starting from one workbook with one sheet: Cancel changes
// nothing, No adds a second sheet to that workbook, and Yes starts a second workbook.
TEST(DataSheetCommand, TheSecondSheetOfARunAsksWhetherToJoinTheFirstWorkbook) {
  Designer d(kInches);
  ShapeDesign(d, kCases[0]);
  MemorySpreadsheet app;
  WriteSheet(d, app);
  ASSERT_EQ(app.Workbooks().size(), 1u);
  const sheet::Worksheet& sheet = *app.Workbooks()[0]->AllWorksheets()[0];
  EXPECT_EQ(sheet.Cell(1, 1), sheet::CellValue(std::string("SYMBOL")));
  EXPECT_TRUE(sheet.Style(1, 4).bold);
  EXPECT_EQ(sheet.Style(kSpurSheetRows + 1, 4).bottom, sheet::BorderWeight::Thick);
  EXPECT_EQ(sheet.Style(5, 2).numberFormat, "0.0000");
  EXPECT_EQ(sheet.MergedRanges().size(), 2u);

  auto& boxes = d.services().messageBoxes();
  // The first sheet was written without this question. From the second on it is asked each time,
  // so an answer is queued before every command.
  boxes.Expect(kNewWorkbookQuestion, Cancel);
  CreateExcelDataSheet(d.program());
  EXPECT_EQ(app.Workbooks().size(), 1u);
  EXPECT_EQ(app.Workbooks()[0]->AllWorksheets().size(), 1u);
  boxes.Expect(kNewWorkbookQuestion, No);
  CreateExcelDataSheet(d.program());
  EXPECT_EQ(app.Workbooks().size(), 1u);
  EXPECT_EQ(app.Workbooks()[0]->AllWorksheets().size(), 2u);
  boxes.Expect(kNewWorkbookQuestion, Yes);
  CreateExcelDataSheet(d.program());
  // Three showings: the first workbook, the same one after it was joined, and the new one. The
  // cancelled command shows nothing.
  EXPECT_EQ(app.Workbooks().size(), 2u);
  // The shown workbook that gained a sheet was shown again.
  EXPECT_EQ(app.Shown().size(), 3u);
}

// The mounting page keeps the kind of the part page it was opened from, and
// shows none of that part's values.
TEST(DataSheetCommand, TheMountingPageOverASpurSetGivesNoSheet) {
  Designer d(kInches);
  ShapeDesign(d, kCases[0]);
  d.program().optionValues.KeepPinValues = forms::kChecked;
  d.window().SSTab1.SetTab(kMountingPage);
  // The active kind still says spur here, so the kind alone cannot decide whether there is a sheet
  // to write.
  ASSERT_EQ(d.program().design.active.kind, PartKind::kSpurHelical);
  EXPECT_FALSE(BuildDataSheet(d.program()).has_value());
  // Back on the spur page the same design gives a sheet, which shows that the page was the reason
  // for the refusal and not the design.
  d.window().SSTab1.SetTab(kSpurPage);
  EXPECT_TRUE(BuildDataSheet(d.program()).has_value());
}

TEST(DataSheetCommand, AWorkbookThatCannotBeWrittenIsNamedWithTheReason) {
  Designer d(kInches);
  ShapeDesign(d, kCases[0]);
  TempDir dir;
  // A file where the folder should be: nothing can be saved there.
  std::ofstream(dir / "blocked") << "x";
  // The folder "sheets" would lie beneath a regular file, so making it fails with the system's
  // "Not a directory", which the message has to pass on after the path.
  sheet::XlsxApplication app(dir / "blocked" / "sheets");
  d.program().spreadsheet = &app;
  d.program().optionValues.KeepPinValues = forms::kChecked;
  d.services().messageBoxes().Expect("The data sheet could not be written.\rCannot make the folder " +
                                     (dir / "blocked" / "sheets").string() + ": Not a directory");
  CreateExcelDataSheet(d.program());
  // A failed save must not be counted among the files saved.
  EXPECT_TRUE(app.TakeSavedFiles().empty());
}

// Gives the sheet of the designer's set as a window that a test can alter cell by cell before it
// is read. The window is returned by value, while the workbook it was taken from ends with this
// function.
SheetWindow SpurWindow(Designer& d) {
  MemorySpreadsheet app;
  return ReadSheetWindow(WriteSheet(d, app));
}

// Column 4 holds the terms and column 2 the values. The pinion's and the gear's sections use the
// same terms and the pinion's comes first, so starting from row 1 finds the pinion's. FAIL leaves
// just this helper: the test that called it goes on, already marked as failed.
void SetTerm(SheetWindow& w, const std::string& term, sheet::CellValue value, int from = 1) {
  for (int r = from; r <= kSheetWindowRows; ++r)
    if (sheet::DisplayText(w[r][4], "") == term) {
      w[r][2] = std::move(value);
      return;
    }
  FAIL() << "no row " << term;
}

// Gives the first row whose cell shows the text, or 0 when there is none; 0 cannot be mistaken for
// a find, since the search begins at row 1.
int RowOf(const SheetWindow& w, int column, const std::string& text) {
  for (int r = 1; r <= kSheetWindowRows; ++r)
    if (sheet::DisplayText(w[r][column], "") == text) return r;
  return 0;
}

TEST(ReadGearDataSheet, DamagedSheetsGetTheirMessagesAndLists) {
  struct Case {
    const char* name;
    std::function<void(SheetWindow&)> damage;
    // In the order they are to be shown. A list that ends with the success question means the
    // reader reported the fault and read on; the others end with the refusal.
    std::vector<std::string> messages;
  };
  const std::string notForSpur = "The standard information has been changed or missing or the data sheet is not for spur gears.";
  const std::string success = "The Excel sheet has been read successfully.\rWould you like to create the model now?";
  // The cell names in the messages follow from the sheet's layout: the gear's title is on row 43,
  // so its tooth count, one row below, is B44, while the pinion's count is B14.
  const Case cases[] = {
      {"no pitch kind", [](SheetWindow& w) { w[2][4] = std::string("Standard-Company"); },
       {"Unable to determine the type of pitch in the Excel data sheet.\r" + notForSpur, success}},
      // The standard taken in its place makes another tooth than the sheet
      // gives: the sheet is refused, naming the first value that differs.
      {"no standard", [](SheetWindow& w) { w[2][2] = std::string("Involute 21 deg"); },
       {"Unable to determine the standard type in the Excel data sheet.\r" + notForSpur,
        "The pinion's cell B16 of \"Major Diameter\" holds 2.0200in, but the tooth counts, pitch and proportions the sheet "
        "gives make it 1.9800in; a value the set derives must agree with them to the fourth decimal the sheet shows, within "
        "two units."}},
      {"no pinion title", [](SheetWindow& w) { w[RowOf(w, 1, "PINION")][1] = std::string("PINON"); },
       {"Unable to locate the start of the Pinion data in the Excel data sheet."}},
      {"gear title on row 1", [](SheetWindow& w) {
         // The title is moved, not copied: with the one on its own row left in place, the search
         // could still find the gear's section.
         w[RowOf(w, 1, "GEAR")][1] = std::monostate{};
         w[1][1] = std::string("GEAR");
       },
       {"Unable to locate the start of the Gear data in the Excel data sheet."}},
      // A hand-typed fault names its cell, the member whose section it lies
      // in and what it holds; before, each was only listed by its term.
      {"a tooth count that is no number", [](SheetWindow& w) { SetTerm(w, "Number of Teeth", std::string("eighteen")); },
       {"The pinion's cell B14 of \"Number of Teeth\" holds \"eighteen\", which is no number."}},
      {"a pin text with a blank", [](SheetWindow& w) { SetTerm(w, "  Pin Diameter", std::string("0.17 in")); },
       {"The pinion's cell B30 of \"  Pin Diameter\" holds \"0.17 in\", which is no number."}},
      {"a tooth count as a formula", [](SheetWindow& w) { w.formulas[RowOf(w, 1, "GEAR") + 1] = "B13*2"; },
       {"The gear's cell B44 of \"Number of Teeth\" holds a formula, =B13*2: a value is read as it is typed in the "
        "sheet, never worked out from a formula."}},
      {"a missing face width", [](SheetWindow& w) { w[RowOf(w, 4, "Face Width")][4] = std::string("Width"); },
       {std::string(kNotDeterminedHeading) + "Face Width, sought in the pinion's rows 13 to 43\r"}},
  };
  for (const Case& c : cases) {
    // A designer and a sheet of its own for each case, so that one damage cannot reach the next.
    Designer d(kInches);
    ShapeDesign(d, kCases[0]);
    SheetWindow w = SpurWindow(d);
    c.damage(w);
    // Just the success question offers to build, and No declines it. The callback below fails the
    // test if it runs at all, so a refused sheet must not lead to a part either.
    for (const std::string& message : c.messages) d.services().messageBoxes().Expect(message, message == success ? No : Ok);
    ReadGearDataSheet(d.program(), w, [] { ADD_FAILURE() << "built"; });
    // The flag must be cleared after a refusal too, not just after a full reading.
    EXPECT_FALSE(d.spur().blnReadingDataSheet) << c.name;
  }
}

TEST(ReadGearDataSheet, TextsReadWithAPointAndTheSheetDecidesTheHelicalKeys) {
  Designer writer(kInches);
  ShapeDesign(writer, kCases[3]);  // helical
  SheetWindow w = SpurWindow(writer);
  // A value typed as text with a point reads whatever the designer's locale.
  SetTerm(w, "Face Width", std::string("1.375"), RowOf(w, 1, "PINION"));
  Designer reader(kInches);
  ShapeDesign(reader, kCases[0]);  // the page shows spur
  // Ticked before the reading, so that finding it clear afterwards shows the sheet's title was
  // applied and not a default left standing.
  reader.window().chkEnlargedPinion.SetValue(forms::kChecked);
  reader.services().messageBoxes().Expect(
      "The Excel sheet has been read successfully.\rWould you like to create the model now?", No);
  ReadGearDataSheet(reader.program(), w, [] {});
  EXPECT_DOUBLE_EQ(reader.spur().FaceWidth[1], 1.375);
  // The writer's helical set must replace the spur values on the page: its normal pitch and angle
  // arrive, and GearType leaves 0.
  EXPECT_NEAR(reader.spur().NormalDiametralPitch, writer.spur().NormalDiametralPitch, 1e-12);
  EXPECT_NEAR(reader.spur().NormalPressureAngle, writer.spur().NormalPressureAngle, 1e-12);
  EXPECT_NE(reader.spur().GearType, 0);
  // A plain pinion title is a standard pinion.
  EXPECT_EQ(reader.window().chkEnlargedPinion.Value(), forms::kUnchecked);
}

// A text cell is a number only as the sheets write one: "." the decimal
// point and no grouping. One that reads only with a decimal comma or grouped
// digits is refused naming the cell, its text and its term, before anything
// reaches the page; a number cell is read as it is.
TEST(ReadGearDataSheet, ATextCellIsANumberOnlyWithAPointAndNoGrouping) {
  struct Case {
    sheet::CellValue value;
    std::optional<double> read;  // none: refused
  };
  // Blanks around a number are accepted, blanks inside it are not. "1,375" could mean 1.375 or
  // 1375 depending on the locale, so it is refused, not guessed at.
  const Case cases[] = {
      {std::string("1.375"), 1.375}, {std::string(" 1.375 "), 1.375}, {std::string("1.375e0"), 1.375},
      {1.375, 1.375},                {std::string("1,375"), std::nullopt}, {std::string("1 375"), std::nullopt},
      {std::string("1.000,5"), std::nullopt},
  };
  Designer writer(kInches);
  ShapeDesign(writer, kCases[0]);
  for (const Case& c : cases) {
    // The text serves twice: to find the altered row again for the message, and to be quoted in
    // it.
    const std::string text = sheet::DisplayText(c.value, "");
    SheetWindow w = SpurWindow(writer);
    SetTerm(w, "Face Width", c.value, RowOf(w, 1, "PINION"));
    Designer reader(kInches);
    ShapeDesign(reader, kCases[0]);
    // Taken before the reading, as the value a refused cell must leave in place; value_or(before)
    // below chooses between this and the number read.
    const double before = reader.spur().FaceWidth[1];
    if (c.read)
      reader.services().messageBoxes().Expect(
          "The Excel sheet has been read successfully.\rWould you like to create the model now?", No);
    else
      reader.services().messageBoxes().Expect(
          "The pinion's cell B" + std::to_string(RowOf(w, 2, text)) + " of \"Face Width\" holds \"" + text +
              "\", which is no number as the sheet writes them: \".\" is the decimal point and digits are not grouped.",
          Exclamation, Ok);
    ReadGearDataSheet(reader.program(), w, [] {});
    EXPECT_DOUBLE_EQ(reader.spur().FaceWidth[1], c.read.value_or(before)) << text;
  }
}

TEST(ReadGearDataSheet, AFileThatIsNoWorkbookIsNamedWithTheReasonAndChangesNothing) {
  Designer d(kInches);
  ShapeDesign(d, kCases[0]);
  TempDir dir;
  // Plain text under a workbook's name: it opens as a file, but it is not the zip archive that an
  // .xlsx has to be.
  std::ofstream(dir / "cut.xlsx", std::ios::binary) << "SYMBOL,VALUE\n";
  // A copy of the whole design, so the comparison below is with the values as they stood before
  // the command.
  const SpurDesign before = d.spur();
  d.services().dialogs().ExpectOpen((dir / "cut.xlsx").string());
  d.services().messageBoxes().Expect(
      "Error 321 occured reading Excel file.\rcut.xlsx: The file is not a readable workbook: it is no sound zip "
      "archive (Not a zip archive).");
  // The file is chosen in the dialog answered above. The callback would build the part, so
  // reaching it counts as a failure.
  ReadGearDataSheetFile(d.program(), [] { ADD_FAILURE(); });
  EXPECT_EQ(d.spur().NumberOfTeeth, before.NumberOfTeeth);
  EXPECT_EQ(d.spur().PitchDiameter, before.PitchDiameter);
}

}  // namespace
}  // namespace rovindel::testing
