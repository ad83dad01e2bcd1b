// The File menu's data-sheet items as the desktop runs them: the sheet saved
// into the workbook folder and opened, then read back on a page that showed
// another pitch, and the part built from it the same part.
#include <gtest/gtest.h>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/window_commands.h"
#include "builders/spur/spline_point_export.h"
#include "persistence/spur_design_cases.h"
#include "platform/cad/solid.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

using namespace forms::msgbox;

constexpr const char* kSplinePoints = kSplinePointQuestion;

double BuiltVolume(Designer& d) {
  const cad::Document* part = d.services().cad().ActiveDoc();
  if (part == nullptr) return 0;
  return cad::CheckSolid(*part).volume;
}

TEST(DataSheetMenu, ASheetWrittenByTheMenuReadsBackIntoTheSamePart) {
  TempDir dir;
  std::vector<std::filesystem::path> opened;
  sheet::XlsxApplication app(dir / "workbooks", [&](const std::filesystem::path& p) { opened.push_back(p); });

  Designer writer(kInches);
  ShapeDesign(writer, kCases[0]);  // spur, 10 diametral pitch, gear shown, no hubs
  AttachWindowCommands(writer.program());
  writer.program().spreadsheet = &app;
  writer.window().CreateExcelFile.FireClick();
  ASSERT_EQ(opened.size(), 1u);
  writer.services().messageBoxes().Expect(kSplinePoints, No);
  cmdDraw_Click(writer.program(), AvailableCreateBuilders());
  const double volume = BuiltVolume(writer);
  ASSERT_GT(volume, 0);

  Designer reader(kInches);
  ShapeDesign(reader, SpurCase{"reader", kInches, 0, "6.0 Diametral Pitch", 30, 12, 0, 0, false, true, false});
  AttachWindowCommands(reader.program());
  reader.services().dialogs().ExpectOpen(opened[0].string());
  reader.services()
      .messageBoxes()
      .Expect("The Excel sheet has been read successfully.\rWould you like to create the model now?", Yes)
      .Expect(kSplinePoints, No);
  reader.window().ReadExcelSplineFile.FireClick();
  EXPECT_NEAR(BuiltVolume(reader), volume, 1e-9 * volume);
  // What the page shows of the part, which its property set keeps.
  EXPECT_EQ(reader.window().txtGearToothThickness.Text(), writer.window().txtGearToothThickness.Text());
  EXPECT_EQ(reader.window().txtPitchDiameter(0).Text(), writer.window().txtPitchDiameter(0).Text());
  EXPECT_NEAR(reader.spur().NormalDiametralPitch, 10, 1e-12);
  EXPECT_EQ(reader.spur().PitchOption, 0);
}

TEST(DataSheetMenu, OtherPagesAreAnsweredWithAMessage) {
  Designer d(kInches);
  AttachWindowCommands(d.program());
  d.window().SSTab1.SetTab(kSprocketPage);
  d.services()
      .messageBoxes()
      .Expect("This feature is only available for spur/helical gears and splines.", Information, Ok)
      .Expect("Sorry, this feature is only available for spur/helical, bevel gears and splines.", Information, Ok);
  d.window().ReadExcelSplineFile.FireClick();
  d.window().CreateExcelFile.FireClick();
}

}  // namespace
}  // namespace rovindel::testing
