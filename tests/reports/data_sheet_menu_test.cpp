// The File menu's data-sheet items as the desktop runs them: the sheet saved
// into the workbook folder and named, then read back on a page that showed
// another pitch, and the part built from it the same part.
#include <gtest/gtest.h>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/window_commands.h"
#include "builders/spur/spline_point_export.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/write_custom_info.h"
#include "persistence/spur_design_cases.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "platform/sheet/xlsx_reader.h"
#include "reports/sheet_window.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "support/written_file_message.h"

namespace rovindel::testing {
namespace {

using namespace forms::msgbox;

constexpr const char* kSplinePoints = kSplinePointQuestion;

// The designer reads the sheet through the menu and has the part made at once.
void ReadAndCreate(Designer& reader, const std::filesystem::path& sheetFile) {
  AttachWindowCommands(reader.program());
  reader.services().dialogs().ExpectOpen(sheetFile.string());
  reader.services()
      .messageBoxes()
      .Expect("The Excel sheet has been read successfully.\rWould you like to create the model now?", Yes)
      .Expect(kSplinePoints, No);
  reader.window().ReadExcelSplineFile.FireClick();
}

double BuiltVolume(Designer& d) {
  const cad::Document* part = d.services().cad().ActiveDoc();
  if (part == nullptr) return 0;
  return cad::CheckSolid(*part).volume;
}

TEST(DataSheetMenu, ASheetWrittenByTheMenuReadsBackIntoTheSamePart) {
  TempDir dir;
  sheet::XlsxApplication app(dir / "workbooks");
  const std::filesystem::path sheetFile = dir / "workbooks" / "Book1.xlsx";

  Designer writer(kInches);
  ShapeDesign(writer, kCases[0]);  // spur, 10 diametral pitch, gear shown, no hubs
  AttachWindowCommands(writer.program());
  writer.program().spreadsheet = &app;
  writer.services().messageBoxes().Expect(WrittenFileMessage(sheetFile, false), Information, Ok);
  writer.window().CreateExcelFile.FireClick();
  ASSERT_TRUE(std::filesystem::is_regular_file(sheetFile));
  writer.services().messageBoxes().Expect(kSplinePoints, No);
  cmdDraw_Click(writer.program(), AvailableCreateBuilders());
  const double volume = BuiltVolume(writer);
  ASSERT_GT(volume, 0);

  Designer reader(kInches);
  ShapeDesign(reader, SpurCase{"reader", kInches, 0, "6.0 Diametral Pitch", 30, 12, 0, 0, false, true, false});
  ReadAndCreate(reader, sheetFile);
  EXPECT_NEAR(BuiltVolume(reader), volume, 1e-9 * volume);
  // What the page shows of the part, which its property set keeps.
  EXPECT_EQ(reader.window().txtGearToothThickness.Text(), writer.window().txtGearToothThickness.Text());
  EXPECT_EQ(reader.window().txtPitchDiameter(0).Text(), writer.window().txtPitchDiameter(0).Text());
  EXPECT_NEAR(reader.spur().NormalDiametralPitch, 10, 1e-12);
  EXPECT_EQ(reader.spur().PitchOption, 0);
}

// A sheet puts its tooth standard in force, rack and all, as Open puts a
// design file's. A fine-pitch 20 degree gear of 40 teeth at 32 diametral
// pitch has a dedendum of 1.2 / 32 + 0.002 = 0.0395 in; read on a page that
// showed coarse pitch, whose rack gives 1.25 / 32 = 0.0391 in, it is built
// with the fine-pitch one, and the next entry keeps it.
TEST(DataSheetMenu, ASheetPutsItsToothStandardInForceRackAndAll) {
  TempDir dir;
  sheet::XlsxApplication app(dir / "workbooks");
  const std::filesystem::path sheetFile = dir / "workbooks" / "Book1.xlsx";
  constexpr double kFineDedendum = 1.2 / 32 + 0.002;
  Designer writer(kInches);
  Choose(writer.window().cmbToothProportions, "Fine Pitch Involute 20 deg");
  Choose(writer.window().cmbGearDP, "32.0 Diametral Pitch");
  Enter(writer.window().txtGearNumberofTeeth, "40");
  // The fine-pitch allowance is held in single precision.
  ASSERT_NEAR(writer.spur().Dedendum[2], kFineDedendum, 1e-8);
  AttachWindowCommands(writer.program());
  writer.program().spreadsheet = &app;
  writer.services().messageBoxes().Expect(WrittenFileMessage(sheetFile, false), Information, Ok);
  writer.window().CreateExcelFile.FireClick();

  Designer reader(kInches);
  ASSERT_EQ(reader.window().cmbToothProportions.Text(), "Coarse Pitch Involute 20 deg");
  ReadAndCreate(reader, sheetFile);
  ASSERT_NE(reader.services().cad().ActiveDoc(), nullptr);
  EXPECT_EQ(reader.window().cmbToothProportions.Text(), "Fine Pitch Involute 20 deg");
  EXPECT_NEAR(reader.spur().Dedendum[2], kFineDedendum, 1e-8);
  std::string built;
  for (const cad::CustomProperty& property : reader.services().cad().ActiveDoc()->CustomProperties().at(""))
    if (property.name == "Dedendum") built = property.value;
  EXPECT_EQ(built, "0.0395in");
  Enter(reader.window().txtGearNumberofTeeth, "40");
  EXPECT_NEAR(reader.spur().Dedendum[2], kFineDedendum, 1e-8);
}

// Read then built: a design the check of a design file refuses never
// reaches the builder, whether the sheet's own value is refused as it is
// read or the design it makes with the page is refused before Create.
TEST(DataSheetMenu, ReadThenCreateChecksTheDesignBeforeAnyPartIsMade) {
  TempDir dir;
  sheet::XlsxApplication app(dir / "workbooks");
  const std::filesystem::path sheetFile = dir / "workbooks" / "Book1.xlsx";
  Designer writer(kInches);
  // A small gear: its root circle, 0.675 in, lies inside the reader's 0.75 in bore.
  ShapeDesign(writer, SpurCase{"small", kInches, 0, "20.0 Diametral Pitch", 16, 12, 0, 0, false, true, false});
  AttachWindowCommands(writer.program());
  writer.program().spreadsheet = &app;
  writer.services().messageBoxes().Expect(WrittenFileMessage(sheetFile, false), Information, Ok);
  writer.window().CreateExcelFile.FireClick();
  ASSERT_TRUE(std::filesystem::is_regular_file(sheetFile));
  const std::string read = "The Excel sheet has been read successfully.\rWould you like to create the model now?";

  Designer reader(kInches);
  ShapeDesign(reader, kCases[0]);
  AttachWindowCommands(reader.program());
  // A gear of two teeth is refused as the sheet is read.
  sheet::Workbook book = sheet::ReadXlsx(sheetFile);
  sheet::Worksheet& twoTeeth = *book.AllWorksheets().front();
  int gearTeeth = 0;
  for (int r = 1; r <= kSheetWindowRows; ++r)
    if (twoTeeth.Cell(r, 4) == sheet::CellValue(std::string("Number of Teeth"))) gearTeeth = r;
  twoTeeth.SetCell(gearTeeth, 2, 2.0);
  sheet::SaveXlsx(book, dir / "two teeth.xlsx");
  reader.services().dialogs().ExpectOpen((dir / "two teeth.xlsx").string());
  reader.services().messageBoxes().Expect(
      "The gear's cell B" + std::to_string(gearTeeth) +
          " of \"Number of Teeth\": \"Gear Number of Teeth\" = \"2\": " + reader.program().messages.strMsgInvalidTeeth +
          " The gear takes 12 to 32767 teeth, no fewer than the pinion.",
      Exclamation, Ok);
  reader.window().ReadExcelSplineFile.FireClick();
  EXPECT_EQ(reader.services().cad().ActiveDoc(), nullptr);
  EXPECT_EQ(reader.spur().NumberOfTeeth[2], kCases[0].gearTeeth) << "nothing of the sheet reached the page";

  // The sheet's own values pass, but the page's bore does not fit the gear.
  Designer bored(kInches);
  ShapeDesign(bored, SpurCase{"bored", kInches, 0, "10.0 Diametral Pitch", 40, 18, 0, 0, false, true, true});
  AttachWindowCommands(bored.program());
  bored.services().dialogs().ExpectOpen(sheetFile.string());
  bored.services().messageBoxes().Expect(read, No);
  bored.window().ReadExcelSplineFile.FireClick();
  DesignTemplateFile design;
  ReadDesignPairs(DesignFileText(bored.program()), design);
  const std::optional<std::string> refusal = CheckDesignValues(design, bored.program().messages);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->find("The bore must be smaller than the root diameter"), std::string::npos) << *refusal;
  bored.services().dialogs().ExpectOpen(sheetFile.string());
  bored.services().messageBoxes().Expect(read, Yes).Expect(*refusal, Exclamation, Ok);
  bored.window().ReadExcelSplineFile.FireClick();
  EXPECT_EQ(bored.services().cad().ActiveDoc(), nullptr);
}

// Each page that reads no sheet back says so in its own words: the bevel
// page writes one, so it says why its own is not read.
TEST(DataSheetMenu, OtherPagesAreAnsweredWithAMessage) {
  Designer d(kInches);
  AttachWindowCommands(d.program());
  const std::string reads = ". It reads the data sheets of spur and helical gears and of splines.";
  d.window().SSTab1.SetTab(kSprocketPage);
  d.services()
      .messageBoxes()
      .Expect("Reading a data sheet is not available for Sprockets" + reads, Information, Ok)
      .Expect("Sorry, this feature is only available for spur/helical, bevel gears and splines.", Information, Ok);
  d.window().ReadExcelSplineFile.FireClick();
  d.window().CreateExcelFile.FireClick();
  d.window().SSTab1.SetTab(kBevelPage);
  d.services().messageBoxes().Expect(
      "Reading a data sheet is not available for bevel gears: their data sheets are written, not read back" + reads,
      Information, Ok);
  d.window().ReadExcelSplineFile.FireClick();
  d.services().messageBoxes().VerifyAllShown();
}

}  // namespace
}  // namespace rovindel::testing
