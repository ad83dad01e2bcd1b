// Spline designs opened, built and saved as a designer does it: a metric or
// an inch spline is the same part whatever the unit in force or chosen on
// the page; the class a design file names is the class computed and built;
// and a spline saved and opened in a fresh program builds the same part
// with the same property set.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "batch/batch_build.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "persistence/persistence_fixture.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/number_format.h"
#include "support/temp_dir.h"
#include "ui/dialogs/more_information.h"
#include "ui/main/units_menu.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;
using testing::Designer;
using testing::kInches;
using testing::kMillimetres;

constexpr double kPiRef = 3.14159265358979323846;

struct BuiltSplinePart {
  std::string member;
  cad::SolidCheck check;
  std::map<std::string, std::string> properties;
};

// Create as the designer clicks it, the flanks of arcs so that no question
// about spline points is asked.
std::vector<BuiltSplinePart> Create(Designer& d) {
  d.program().optionValues.OverrideCurves = forms::kChecked;
  AttachCreateCommand(d.program(), AvailableCreateBuilders());
  d.window().cmdDraw.UserClicks();
  EXPECT_EQ(d.window().lblWorking.Caption(), "Finished....");
  std::vector<BuiltSplinePart> parts;
  for (const BuiltPart& part : d.program().builtParts) {
    BuiltSplinePart built{part.member, cad::CheckSolid(*part.document), {}};
    for (const cad::CustomProperty& property : part.document->CustomProperties().at(""))
      built.properties[property.name] = property.value;
    parts.push_back(std::move(built));
  }
  return parts;
}

void Open(Designer& d, const fs::path& design) {
  d.services().dialogs().ExpectOpen(design.string());
  mnuOpenSave_Click(d.program(), 0);
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An example with one value replaced, given as the file writes it.
fs::path ExampleWith(const fs::path& folder, const char* example, const std::string& name, const std::string& value) {
  std::string text = ReadText(fs::path(ROVINDEL_EXAMPLES) / example);
  const std::string head = "\"" + name + "\",";
  const size_t at = text.find(head);
  EXPECT_NE(at, std::string::npos) << name;
  text.replace(at + head.size(), text.find("\r\n", at) - at - head.size(), value);
  const fs::path design = folder / example;
  std::ofstream(design, std::ios::binary) << text;
  return design;
}

// The volume and the box of two builds of one part agree to the kernel's
// tolerance.
void ExpectSameParts(const std::vector<BuiltSplinePart>& want, const std::vector<BuiltSplinePart>& got,
                     const std::string& name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t k = 0; k < want.size(); ++k) {
    const cad::SolidCheck &a = want[k].check, &b = got[k].check;
    EXPECT_EQ(got[k].member, want[k].member) << name;
    EXPECT_TRUE(b.valid && b.closed && b.solids == 1) << name;
    EXPECT_NEAR(b.volume, a.volume, 1e-6 * a.volume) << name << " " << want[k].member;
    for (const auto& [p, q] : {std::pair{a.boxMin, b.boxMin}, std::pair{a.boxMax, b.boxMax}}) {
      EXPECT_NEAR(q.x, p.x, 1e-7) << name << " " << want[k].member;
      EXPECT_NEAR(q.y, p.y, 1e-7) << name << " " << want[k].member;
      EXPECT_NEAR(q.z, p.z, 1e-7) << name << " " << want[k].member;
    }
  }
}

// What the spline page shows of each length, read back into inches.
std::map<std::string, double> PageLengthsInInches(Program& p) {
  MainWindowControls& w = p.main;
  std::vector<std::pair<std::string, forms::Control*>> boxes = {
      {"outside diameter", &w.txtSplineOD},       {"external length", &w.txtSplineExtLength},
      {"internal length", &w.txtSplineIntLength}, {"model space", &w.txtSpaceWidthInternal},
      {"model tooth", &w.txtToothThicknessExternal}};
  for (int k : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) boxes.push_back({"box " + std::to_string(k), &w.txtSpline(k)});
  std::map<std::string, double> inches;
  for (const auto& [name, box] : boxes)
    inches[name] = ReadNumberEntry(box->Text(), UnitSystemForIndex(kInches), NumberLocale{}).value.value_or(-1);
  return inches;
}

// Both examples, opened in millimetres and in inches and switched on the
// page from each to the other: the same parts, and the page shows the same
// lengths, each to the decimals it shows.
TEST(SplineDesign, TheSameSplineInEveryUnitOpenedOrChosen) {
  struct Way {
    const char* name;
    int session;
    int16_t switchTo;  // -1: none
  } ways[] = {{"opened in millimetres", kMillimetres, -1},
              {"opened in inches", kInches, -1},
              {"switched to inches", kMillimetres, kInches},
              {"switched to millimetres", kInches, kMillimetres}};
  for (const char* example : {"metric_spline.rvd", "inch_spline.rvd"}) {
    std::vector<BuiltSplinePart> first;
    std::map<std::string, double> firstPage;
    for (const Way& way : ways) {
      const std::string name = std::string(example) + ", " + way.name;
      Designer d(way.session);
      Open(d, fs::path(ROVINDEL_EXAMPLES) / example);
      if (way.switchTo >= 0) mnuUnit_Click(d.program(), way.switchTo);
      const std::vector<BuiltSplinePart> parts = Create(d);
      const std::map<std::string, double> page = PageLengthsInInches(d.program());
      if (first.empty()) {
        first = parts;
        firstPage = page;
        ASSERT_FALSE(first.empty()) << name;
        continue;
      }
      ExpectSameParts(first, parts, name);
      for (const auto& [box, inches] : firstPage) EXPECT_NEAR(page.at(box), inches, 6e-5) << name << ": " << box;
    }
  }
}

// `rovindel build` with the settings' unit inches or millimetres builds
// each example, and prints the same spline in the unit of the file.
TEST(SplineDesign, TheCommandLineBuildsEitherExampleInEitherUnit) {
  testing::TempDir dir;
  for (const char* example : {"metric_spline.rvd", "inch_spline.rvd"}) {
    std::vector<std::string> printouts;
    for (const char* unit : {" 0", " 3"}) {
      const fs::path settings = dir / (std::string("settings") + unit[1] + ".ini");
      std::ofstream(settings) << "[Rovindel]\n\"RV Units\"=\"" << unit << "\"\n";
      BatchServices services;
      services.settings = settings;
      std::ostringstream printed, messages;
      EXPECT_EQ(RunBuild({(fs::path(ROVINDEL_EXAMPLES) / example).string(), "--out", (dir / "out").string()}, printed,
                         messages, services),
                0)
          << example << unit << ": " << messages.str();
      EXPECT_EQ(messages.str().find("settings file"), std::string::npos) << messages.str();
      printouts.push_back(printed.str().substr(0, printed.str().find("Files written:")));
    }
    EXPECT_EQ(printouts[0], printouts[1]) << example;
  }
}

// The inch example (N 23, P 16, fillet root side fit) with each class: its
// actual tooth thicknesses by ANSI B92.1, class 5 machining tolerance m =
// 0.000007 N + 0.0011 and effective variation lambda = 0.000012 N + 0.0013
// for 12 < P <= 20, times 0.71, 1.4 or 2 for classes 4, 6 and 7: t min =
// pi / 2P - f (m + lambda), t max = pi / 2P - f lambda.
TEST(SplineDesign, TheClassTheFileNamesIsTheClassBuilt) {
  testing::TempDir dir;
  const double m = 0.000007 * 23 + 0.0011, lambda = 0.000012 * 23 + 0.0013, basic = kPiRef / 32;
  for (const auto& [text, cls, factor] : {std::tuple{"Class 4", 4, 0.71}, {"Class 7", 7, 2.0}}) {
    Designer d(kInches);
    Open(d, ExampleWith(dir.path(), "inch_spline.rvd", "Quality Class", std::string("\"") + text + "\""));
    EXPECT_EQ(d.program().design.spline.intSplineClass, cls) << text;
    const std::vector<BuiltSplinePart> parts = Create(d);
    ASSERT_EQ(parts.size(), 2u) << text;
    const auto& external = parts[0].properties;
    EXPECT_EQ(external.at("Quality Class"), text);
    EXPECT_NEAR(LeadingNumber(external.at("-Min Actual")), basic - factor * (m + lambda), 1e-9) << text;
    EXPECT_NEAR(LeadingNumber(external.at("-Max Actual")), basic - factor * lambda, 1e-9) << text;
    EXPECT_EQ(parts[1].properties.at("Quality Class"), text);
  }
  // A metric spline of class 7h (D 46 mm, E = pi mm): t min = E - (T +
  // lambda), T + lambda = 40 i* + 160 i** micrometres, i* = 0.45 D^(1/3) +
  // 0.001 D, i** = 0.45 E^(1/3) + 0.001 E (ANSI B92.2M).
  {
    Designer d(kMillimetres);
    Open(d, ExampleWith(dir.path(), "metric_spline.rvd", "Quality Class", "\"Class 7h\""));
    EXPECT_EQ(d.program().design.spline.intSplineClass, 7);
    const std::vector<BuiltSplinePart> parts = Create(d);
    ASSERT_EQ(parts.size(), 1u);
    const double iStar = 0.45 * std::cbrt(46.0) + 0.046, iStar2 = 0.45 * std::cbrt(kPiRef) + 0.001 * kPiRef;
    EXPECT_EQ(parts[0].properties.at("Quality Class"), "Class 7h");
    EXPECT_NEAR(LeadingNumber(parts[0].properties.at("-Min Actual")), kPiRef - (40 * iStar + 160 * iStar2) / 1000,
                1e-9);
  }
  // No class: the external limits the file carries are the ones built; the
  // internal spline has none and is built to the basic width, which Create
  // says.
  {
    Designer d(kInches);
    Open(d, ExampleWith(dir.path(), "inch_spline.rvd", "Quality Class", "\"No Class\""));
    EXPECT_EQ(d.program().design.spline.intSplineClass, 0);
    d.services().messageBoxes().Expect(
        "Quality Class \"No Class\": no actual limits are set, so this builds the internal spline to the basic "
        "space width, 0.0982in. Set the limits in the spline information window to build to them.",
        forms::msgbox::Information, forms::msgbox::Ok);
    const std::vector<BuiltSplinePart> parts = Create(d);
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& [name, value] : {std::pair{"Quality Class", "No Class"}, {"-Min Actual", "0.0953in"},
                                      {"-Max Actual", "0.0966in"}, {"Major Diameter", "1.5/1.495in"}})
      EXPECT_EQ(parts[0].properties.at(name), value) << name;
    EXPECT_NEAR(d.program().design.spline.SplineModelToothThickness, 0.0966, 1e-12);
  }
}

// A spline of each kind with values other than those the page starts with,
// built, saved, opened in a fresh program and built again: the same part,
// and the same property set.
TEST(SplineDesign, SavedAndOpenedInAFreshProgramItBuildsTheSamePart) {
  struct Case {
    const char* name;
    int unit;
    const char* angle;
    const char* pitch;
    const char* cls;
    const char* fit;
    int member;  // of optSplineInternal: 1 external, 2 internal
    const char* teeth;
    const char* length;
    const char* outside;
    std::vector<const char*> spaceWidths;  // typed in the information window, for a spline of no class
  } cases[] = {
      {"inch, 37.5 deg, class 4, external", kInches, "37.5 Pressure angle", "12/24 Diametral Pitch", "Class 4",
       "Fillet root, side fit", 1, "20", "0.6", "2.5", {}},
      {"metric, 30 deg, class 7h, internal major diameter fit", kMillimetres, "30.0 Pressure angle",
       "1.50 Module System (ANSI)", "Class 7h", "Flat root, major diameter fit", 2, "30", "15", "70", {}},
      {"inch, 45 deg, no class, internal to typed widths", kInches, "45.0 Pressure angle", "20/40 Diametral Pitch",
       "No Class", "Fillet root, side fit", 2, "24", "0.5", "2", {"0.0890", "0.0920", "0.0900", "0.0930"}},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    Designer a(c.unit);
    MainWindowControls& w = a.window();
    w.SSTab1.UserSelectsTab(kSplinePage);
    testing::Choose(w.cmbPressureAngle, c.angle);
    testing::Choose(w.cmbSplineDP, c.pitch);
    testing::Choose(w.cmbClassFit, c.cls);
    testing::Choose(w.cmbFit, c.fit);
    testing::Enter(w.txtSplineNumberofTeeth, c.teeth);
    // The file holds the member's own length; the other one's is the
    // length a fresh page starts with.
    testing::Enter(c.member == 1 ? w.txtSplineExtLength : w.txtSplineIntLength, c.length);
    testing::Enter(w.txtSplineOD, c.outside);
    w.optSplineInternal(c.member).UserClicks();
    if (!c.spaceWidths.empty()) {
      a.services().modal().OnModal("frmMoreInformation", [&](forms::Form&) {
        for (size_t row = 0; row < c.spaceWidths.size(); ++row)
          testing::Enter(a.program().moreInfo.txtMoreInfo(static_cast<int>(row)), c.spaceWidths[row]);
        a.program().moreInfo.cmdOK.UserClicks();
      });
      cmdSpline_Click(a.program(), 15);
      ASSERT_DOUBLE_EQ(a.program().design.spline.SplineModelSpaceWidth, 0.09) << c.name;
    }
    const std::vector<BuiltSplinePart> built = Create(a);
    const fs::path design = dir.path() / (std::to_string(&c - cases) + ".rvd");
    a.services().dialogs().ExpectSave(design.string());
    mnuOpenSave_Click(a.program(), 1);

    Designer b(c.unit);
    Open(b, design);
    const std::vector<BuiltSplinePart> again = Create(b);
    ExpectSameParts(built, again, c.name);
    ASSERT_EQ(again.size(), built.size());
    // Every part is given an identity of its own.
    std::map<std::string, std::string> want = built.back().properties, got = again.back().properties;
    want.erase("InternalID");
    got.erase("InternalID");
    EXPECT_EQ(got.size(), want.size()) << c.name;
    for (const auto& [name, value] : want) EXPECT_EQ(got[name], value) << c.name << ": " << name;
    EXPECT_EQ(again.back().properties.at("Quality Class"), c.cls) << c.name;
  }
}

}  // namespace
}  // namespace rovindel
