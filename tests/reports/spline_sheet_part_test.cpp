// A spline pair built by Create, its data sheet written and read through the
// File menu into another designer's page and built there: the second build
// makes the same two parts, section for section.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/window_commands.h"
#include "builders/spur/spline_point_export.h"
#include "builders/spur/spur_bench.h"
#include "platform/cad/solid.h"
#include "platform/sheet/application.h"
#include "support/temp_dir.h"
#include "support/written_file_message.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr const char* kSplinePoints = kSplinePointQuestion;

// One design per row, run through both a writer and a reader. The members are plain text because
// they are typed into text boxes or chosen as list items, so each must match the page's list text
// exactly.
struct Pair {
  const char* name;
  const char* unit;  // "RV Units" as stored
  const char* pitch;
  const char* fit;
  const char* tolerance;  // the class list's item
  const char* length;
  const char* outside;  // of the internal part's body
};

// The spline page as a designer fills it; `teeth` and `pitch` differ between
// the writer and the reader.
void DesignSpline(SpurBench& t, const Pair& c, const char* pitch, int teeth) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kSplinePage);
  t.Choose(w.cmbPressureAngle, "30.0 Pressure angle");
  t.Choose(w.cmbSplineDP, pitch);
  t.Choose(w.cmbFit, c.fit);
  t.Choose(w.cmbClassFit, c.tolerance);
  w.txtSplineNumberofTeeth.UserTypes(std::to_string(teeth));
  // Each typed value is followed by Return, for the tooth count here and for the lengths and the
  // diameter below.
  w.txtSplineNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  // Both parts get the same length, so the two builds differ in their sections and bodies only.
  for (forms::Control* length : {&w.txtSplineExtLength, &w.txtSplineIntLength}) {
    length->UserTypes(c.length);
    length->UserPressesKey(forms::kKeyReturn);
  }
  w.txtSplineOD.UserTypes(c.outside);
  w.txtSplineOD.UserPressesKey(forms::kKeyReturn);
  w.optSplineInternal(0).UserClicks();
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
}

// What is kept of one built part, so that two separately built documents can be compared by number
// instead of by identity.
struct Measured {
  double volume = 0;
  std::vector<double> radii;  // each loop's least and greatest radius
};

// Results follow the order of builtParts. The test relies on that order: index 0 is reported as
// the external part and index 1 as the internal one.
std::vector<Measured> MeasureBuild(Program& p) {
  std::vector<Measured> parts;
  for (const BuiltPart& part : p.builtParts) {
    Measured m;
    m.volume = cad::CheckSolid(*part.document).volume;
    for (const cad::SectionLoop& loop : cad::SectionOfSolid(*part.document, cad::Frame{}, cad::Line3{}).loops) {
      m.radii.push_back(loop.minRadius);
      m.radii.push_back(loop.maxRadius);
    }
    // Sorting makes the comparison independent of the order in which loops are found. Loops of 10
    // to 12 and 20 to 20 give 10, 12, 20, 20, whichever comes first.
    std::sort(m.radii.begin(), m.radii.end());
    parts.push_back(m);
  }
  return parts;
}

TEST(SplineSheetPart, TheDesignReadBackBuildsTheSameParts) {
  const Pair pairs[] = {
      {"inch, fillet root", " 3", "16/32 Diametral Pitch", "Fillet root, side fit", "Class 5", "0.25", "1.5"},
      {"metric, flat root side fit", " 0", "2.00 Module System (ANSI)", "Flat root, side fit", "Class 5h", "6", "40"},
  };
  for (const Pair& c : pairs) {
    SpurBench writer(c.unit);
    DesignSpline(writer, c, c.pitch, 12);
    // The answer is queued before the click, because the question comes up while the build runs.
    writer.services().messageBoxes().Expect(kSplinePoints, forms::msgbox::No);
    writer.window().cmdDraw.UserClicks();
    const std::vector<Measured> original = MeasureBuild(writer.program());
    // Both entries are indexed further down, so a wrong count has to stop the test here.
    ASSERT_EQ(original.size(), 2u) << c.name;

    testing::TempDir dir;
    sheet::XlsxApplication app(dir.path());
    AttachWindowCommands(writer.program());
    writer.program().spreadsheet = &app;
    const std::filesystem::path sheetFile = dir / "Book1.xlsx";
    writer.services().messageBoxes().Expect(testing::WrittenFileMessage(sheetFile, false), forms::msgbox::Information,
                                            forms::msgbox::Ok);
    writer.window().CreateExcelFile.FireClick();
    ASSERT_TRUE(std::filesystem::is_regular_file(sheetFile)) << c.name;

    // The reader's page shows another spline of the same kind and body.
    SpurBench reader(c.unit);
    // The reader starts from a design that would build differently: 20 teeth at 12/24 give a pitch
    // diameter of about 1.667, while the writer's 12 at 16/32 give 0.75. A value the sheet failed
    // to replace would therefore show in the measurements. Wrapping the literal in std::string
    // compares the text, not the pointers.
    DesignSpline(reader, c, c.unit == std::string(" 3") ? "12/24 Diametral Pitch" : "1.00 Module System (ANSI)", 20);
    AttachWindowCommands(reader.program());
    reader.services().dialogs().ExpectOpen(sheetFile.string());
    // Answering Yes starts the build within the same click, so the spline question is queued
    // behind this one and cmdDraw is never clicked on the reader.
    reader.services()
        .messageBoxes()
        .Expect("The Excel sheet has been read successfully.\rWould you like to create the model now?",
                forms::msgbox::Yes)
        .Expect(kSplinePoints, forms::msgbox::No);
    reader.window().ReadExcelSplineFile.FireClick();
    const std::vector<Measured> again = MeasureBuild(reader.program());
    ASSERT_EQ(again.size(), 2u) << c.name;
    for (size_t i = 0; i < 2; ++i) {
      const std::string part = std::string(c.name) + (i == 0 ? ", external" : ", internal");
      EXPECT_GT(original[i].volume, 0) << part;
      // The tolerance scales with the volume, so inch and metric parts are held to the same
      // relative precision.
      EXPECT_NEAR(again[i].volume, original[i].volume, 1e-9 * original[i].volume) << part;
      // Equal counts are needed before the radii are compared by index.
      ASSERT_EQ(again[i].radii.size(), original[i].radii.size()) << part;
      for (size_t r = 0; r < again[i].radii.size(); ++r)
        EXPECT_NEAR(again[i].radii[r], original[i].radii[r], 1e-9) << part << " radius " << r;
    }
  }
}

}  // namespace
}  // namespace rovindel
