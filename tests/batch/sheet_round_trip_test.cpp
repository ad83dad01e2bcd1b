// A data sheet read back is the design it was written from: for every kind
// with a data sheet that is read back (spur, helical, internal, rack, inch
// and metric splines), each member and each unit, the sheet `sheet` writes,
// read as `read-sheet` reads it, puts in force the design it was written
// from: the same member, the same values (a spline's class computed again,
// to its last few digits), the same property set; the design file
// `read-sheet` writes is the one Save writes of that design, so `build`
// makes of it what it makes of the design; and once a kind, the same part.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "batch/batch_design_open.h"
#include "batch/batch_sheet.h"
#include "built_by_batch.h"
#include "edited_example.h"
#include "persistence/design_file.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "reports/read_gear_data_sheet.h"
#include "reports/read_spline_data_sheet.h"
#include "reports/sheet_window.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

using PropertySet = std::vector<std::pair<std::string, std::string>>;

// A program of the batch in a session of the unit given.
std::unique_ptr<BatchProgram> SessionIn(const std::string& unit, const testing::TempDir& dir, std::ostream& err) {
  const fs::path settings = dir / "settings.ini";
  std::ofstream(settings) << "[Rovindel]\n\"RV Units\"=\"" << (unit == "in" ? " 3" : " 0") << "\"\n";
  BatchServices services;
  services.settings = settings;
  auto batch = std::make_unique<BatchProgram>(services, err, nullptr);
  EXPECT_TRUE(batch->Connect());
  return batch;
}

// The design file opened as a build opens it.
void Open(BatchProgram& batch, const fs::path& design, std::ostream& err) {
  DesignTemplateFile read;
  EXPECT_TRUE(ReadDesignForBatch(design, read, err) &&
              OpenDesignForBatch(batch.program(), read, design.string(), batch.messages(), err));
}

// The sheet read into the design as `read-sheet` reads it.
void ReadSheetInto(BatchProgram& batch, const fs::path& sheet) {
  const sheet::Workbook book = sheet::ReadXlsx(sheet, sheet::WorksheetsRead::First);
  const SheetWindow window = ReadSheetWindow(*book.AllWorksheets().front());
  Program& program = batch.program();
  const bool spline = IsSplineSheet(window);
  program.design.active.kind = spline ? PartKind::kSpline : PartKind::kSpurHelical;
  const SheetRead read = spline ? ReadSplineDataSheetIntoDesign(program, window, [] {})
                                : ReadGearDataSheetIntoDesign(program, window, [] {});
  EXPECT_EQ(read, SheetRead::Whole);
}

// The property set a design file holds, but its identifier.
PropertySet PropertySetOf(const std::string& designFile) {
  DesignTemplateFile saved;
  ReadDesignPairs(designFile, saved);
  PropertySet set;
  for (size_t k = 1; k < saved.TemplateNames.size(); ++k)
    if (saved.TemplateNames[k] != "InternalID") set.emplace_back(saved.TemplateNames[k], saved.TemplateValues[k]);
  return set;
}

// The values the part is made of, as the record holds them.
std::vector<std::pair<std::string, double>> PartValues(const DesignRecord& d) {
  std::vector<std::pair<std::string, double>> values = {{"gear active", d.active.blnGearActive ? 1.0 : 0.0}};
  if (d.active.kind == PartKind::kSpline) {
    const SplineData& s = d.spline;
    for (const auto& [name, value] :
         {std::pair{"teeth", double(s.intSplineTeeth)}, {"pitch", s.Pitch.value}, {"angle", s.SplinePressureAngle},
          {"internal length", s.SplineLengthInt}, {"external length", s.SplineLengthExt}, {"OD", s.SplineOD},
          {"major int min", s.SplineMajorDiaIntMin}, {"minor int min", s.SplineMinorDiaIntMin},
          {"major ext max", s.SplineMajorDiaExtMax}, {"minor ext min", s.SplineMinorDiaExtMin},
          {"space width", s.SplineModelSpaceWidth}, {"tooth thickness", s.SplineModelToothThickness}})
      values.emplace_back(name, value);
    return values;
  }
  const SpurDesign& s = d.spur;
  values.insert(values.end(), {{"pitch", s.NormalDiametralPitch},
                               {"pressure angle", s.NormalPressureAngle},
                               {"helix angle", s.HelixAngle},
                               {"gear type", double(s.GearType)},
                               {"centre distance", s.CenterDistance},
                               {"internal OD", s.Internal ? s.InternalOD : 0.0}});
  for (int m = 1; m <= 2; ++m)
    for (const auto& [name, value] :
         {std::pair{"teeth", double(s.NumberOfTeeth[m])}, {"face width", s.FaceWidth[m]}, {"backlash", s.Backlash[m]},
          {"addendum", s.Addendum[m]}, {"dedendum", s.Dedendum[m]}, {"modification", s.AddendumModification[m]},
          {"fillet", s.FilletRadius[m]}, {"tooth thickness", s.ToothThickness[m]}, {"major", s.MajorDiameter[m]},
          {"minor", s.MinorDiameter[m]}})
      values.emplace_back(std::string(name) + (m == 1 ? " (pinion)" : " (gear)"), value);
  return values;
}

// The same value: the same text, or the same number and unit to the
// precision the first is written (half its last decimal).
bool SameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto number = [](const std::string& text, double& value, std::string& rest, int& decimals) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const char* begin = text.data() + first;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc()) return false;
    const std::string digits(begin, end);
    const size_t point = digits.find('.');
    decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    rest = std::string(end, text.data() + text.size());
    return true;
  };
  double x = 0, y = 0;
  std::string unitA, unitB;
  int decimalsA = 0, decimalsB = 0;
  if (!number(a, x, unitA, decimalsA) || !number(b, y, unitB, decimalsB) || unitA != unitB) return false;
  const double step = 0.5 * std::pow(10.0, -std::min(decimalsA, decimalsB));
  return std::abs(x - y) <= step * (1 + 1e-9) + 1e-9 * std::abs(x);
}

// The pinion's tooth count the example gives.
std::string PinionTeeth(const char* example) {
  std::ifstream in(fs::path(ROVINDEL_EXAMPLES) / (std::string(example) + ".rvd"), std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("\"Pinion Number of Teeth\",")) {
      const size_t first = line.find_first_of("0123456789");
      return line.substr(first, line.find_first_not_of("0123456789", first) - first);
    }
  ADD_FAILURE() << example << " names no pinion teeth";
  return "";
}

struct Kind {
  const char* example;
  const char* memberName;
  const char* members[2];
  const char* otherUnit;  // of the case whose part is built
};

constexpr Kind kKinds[] = {
    {"spur_gear", "Type", {"Gear", "Pinion"}, "in"},
    {"helical_gear", "Type", {"Gear", "Pinion"}, "mm"},
    {"internal_gear", "Type", {"Gear", "Pinion"}, "mm"},
    {"rack", "Type", {"Gear", "Pinion"}, "mm"},
    {"inch_spline", "SplineType", {"External", "Internal"}, "mm"},
    {"metric_spline", "SplineType", {"External", "Internal"}, "in"},
};

// The part Create makes of the design in force.
cad::SolidCheck Created(Program& program) {
  program.builtParts.clear();
  CreateDesignPart(program, AvailableCreateBuilders(), {});
  EXPECT_FALSE(program.builtParts.empty());
  if (program.builtParts.empty()) return {};
  return cad::CheckSolid(*program.builtParts.back().document);
}

TEST(SheetRoundTrip, EveryKindEachMemberAndUnitGivesBackItsDesign) {
  const testing::TempDir dir;
  for (const Kind& kind : kKinds) {
    for (const char* member : kind.members) {
      for (const std::string unit : {"mm", "in"}) {
        SCOPED_TRACE(std::string(kind.example) + ", " + member + ", sheet in " + unit);
        std::vector<std::pair<std::string, std::string>> edits = {{kind.memberName, "\"" + std::string(member) + "\""}};
        // A pinion's pattern draws its own teeth.
        if (std::string(member) == "Pinion") edits.push_back({"TeethToDraw", "\"" + PinionTeeth(kind.example) + "\""});
        std::string text = testing::ExampleWith((std::string(kind.example) + ".rvd").c_str(), edits);
        // An internal spline's set keeps its own length only.
        if (std::string(member) == "Internal") {
          text = testing::Without(text, "Internal Spline Length");
          text.replace(text.find("\"External Spline Length\""), 24, "\"Internal Spline Length\"");
        }
        const fs::path design = dir / (std::string(kind.example) + ".rvd");
        std::ofstream(design, std::ios::binary) << text;
        const fs::path sheet = dir / "sheet.xlsx";
        BatchServices services;
        services.settings = dir / "no settings.ini";
        std::ostringstream out, err;
        ASSERT_EQ(RunSheet({design.string(), "--out", sheet.string(), "--units", unit}, out, err, services), 0)
            << err.str();
        const fs::path readBack = dir / "back.rvd";
        ASSERT_EQ(RunReadSheet({sheet.string(), "--out", readBack.string()}, out, err, services), 0) << err.str();
        // Its one word: the mounting is not on the sheet.
        ASSERT_EQ(err.str().find("rovindel: "), err.str().rfind("rovindel: ")) << err.str();
        ASSERT_NE(err.str().find("a data sheet holds the teeth, not the mounting"), std::string::npos);
        err.str("");

        const std::unique_ptr<BatchProgram> written = SessionIn(unit, dir, err);
        Open(*written, design, err);
        const std::unique_ptr<BatchProgram> read = SessionIn(unit, dir, err);
        ReadSheetInto(*read, sheet);
        ASSERT_EQ(err.str(), "");

        const auto given = PartValues(written->program().design), taken = PartValues(read->program().design);
        ASSERT_EQ(taken.size(), given.size());
        for (size_t k = 0; k < given.size(); ++k)
          EXPECT_NEAR(taken[k].second, given[k].second, 1e-9 * std::abs(given[k].second)) << given[k].first;
        // The property set of the design read, and of the file `read-sheet`
        // wrote, are those Save writes of the design.
        const PropertySet set = PropertySetOf(DesignFileText(written->program()));
        std::ifstream saved(readBack, std::ios::binary);
        for (const PropertySet& again :
             {PropertySetOf(DesignFileText(read->program())),
              PropertySetOf(std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()))}) {
          ASSERT_EQ(again.size(), set.size());
          for (size_t k = 0; k < set.size(); ++k) {
            EXPECT_EQ(again[k].first, set[k].first);
            EXPECT_TRUE(SameValue(again[k].second, set[k].second))
                << set[k].first << ": \"" << again[k].second << "\" read back for \"" << set[k].second << "\"";
          }
        }

        if (member != kind.members[1] || unit != kind.otherUnit) continue;
        const cad::SolidCheck original = Created(written->program()), back = Created(read->program());
        EXPECT_EQ(back.solids, 1);
        EXPECT_NEAR(back.volume, original.volume, 1e-9 * original.volume);
        for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
          EXPECT_NEAR(back.boxMax.*axis - back.boxMin.*axis, original.boxMax.*axis - original.boxMin.*axis, 1e-9);
      }
    }
  }
}

// The spur example's 25 mm face width is 0.98425...in and its 0.1 mm
// backlash 0.003937in: a sheet in inches that gave them back to its four
// decimals built a gear 25.0012 mm wide with 1 % less backlash. Read back and
// built, the sheet gives the gear the design gives.
TEST(SheetRoundTrip, AMillimetreDesignsSheetInInchesBuildsItsGear) {
  const testing::TempDir dir;
  const fs::path design = fs::path(ROVINDEL_EXAMPLES) / "spur_gear.rvd";
  const fs::path sheet = dir / "sheet.xlsx", back = dir / "back.rvd";
  BatchServices services;
  services.settings = dir / "no settings.ini";
  std::ostringstream out, err;
  ASSERT_EQ(RunSheet({design.string(), "--out", sheet.string(), "--units", "in"}, out, err, services), 0) << err.str();
  ASSERT_EQ(RunReadSheet({sheet.string(), "--out", back.string()}, out, err, services), 0) << err.str();

  const std::string file = testing::FileText(back);
  const auto millimetres = [&file](const char* name) {
    std::string text = testing::FileValue(file, name);
    if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc()) << name << " = " << text;
    const std::string unit = text.substr(static_cast<size_t>(end - text.data()));
    return unit == "in" ? value * 25.4 : unit == "mm" ? value : -1.0;
  };
  EXPECT_NEAR(millimetres("GearFaceWidth"), 25.0, 1e-9);
  EXPECT_NEAR(millimetres("Back Lash"), 0.1, 1e-12);

  const testing::PartOutline original = testing::BatchOutline(design, dir / "original");
  const testing::PartOutline read = testing::BatchOutline(back, dir / "read");
  EXPECT_EQ(read.features, original.features);
  EXPECT_EQ(read.solid.solids, 1);
  EXPECT_NEAR(read.solid.volume, original.solid.volume, 1e-9 * original.solid.volume);
  for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
    EXPECT_NEAR(read.solid.boxMax.*axis - read.solid.boxMin.*axis,
                original.solid.boxMax.*axis - original.solid.boxMin.*axis, 1e-9);
}

}  // namespace
}  // namespace rovindel
