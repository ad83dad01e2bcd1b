// The batch data-sheet commands: a sheet whose value the page would refuse
// writes no design, and a sheet with an item it cannot read writes none
// either; both name the reason.
#include "batch/batch_sheet.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_build.h"
#include "batch/output_folder.h"
#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/solid.h"
#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "reports/data_sheet_command.h"
#include "reports/sheet_window.h"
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
  // The example's millimetre sheet with the value of every row of `term`
  // replaced, or of the first below the section title `after` only.
  std::string SheetWith(const std::string& term, sheet::CellValue value, const std::string& example = "spur_gear",
                        const std::string& after = "", int column = 2) {
    const std::string path = (dir_ / (example + ".xlsx")).string();
    EXPECT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/" + example + ".rvd", "--out", path, "--units", "mm"}),
              0)
        << err_.str();
    sheet::Workbook book = sheet::ReadXlsx(path);
    sheet::Worksheet& s = *book.AllWorksheets().front();
    bool below = after.empty();
    for (int r = 1; r <= 70; ++r) {
      below = below || s.Cell(r, 1) == sheet::CellValue(after);
      if (below && s.Cell(r, 4) == sheet::CellValue(term)) {
        s.SetCell(r, column, value);
        if (!after.empty()) break;
      }
    }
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

// A row deleted from a section is listed with the rows it was sought in,
// which name the member.
TEST_F(BatchSheet, ASheetWithAnItemNotDeterminedWritesNoDesignAndListsIt) {
  const std::string sheet = SheetWith("Face Width", std::monostate{}, "spur_gear", "GEAR", 4);
  const std::string design = (dir_ / "back.rvd").string();
  EXPECT_EQ(Run(true, {sheet, "--out", design}), 1);
  EXPECT_FALSE(std::filesystem::exists(design));
  EXPECT_NE(err_.str().find("The following items could not be determined:\nFace Width, sought in the gear's rows "),
            std::string::npos)
      << err_.str();
}

// A value the page would refuse, or could not hold, stops the read before
// it reaches the page: nothing is written, and the file, the cell and the
// value are named.
TEST_F(BatchSheet, ASheetValueThePageCannotTakeIsRefusedNamingTheFileCellAndValue) {
  struct Case {
    const char* name;
    const char* example;
    const char* term;
    sheet::CellValue value;
    const char* after;
    std::vector<std::string> says;
    int column = 2;
  };
  const Case cases[] = {
      {"a gear of 32767 teeth", "spur_gear", "Number of Teeth", 32767.0, "GEAR",
       {"\"Gear Number of Teeth\" = \"32767\"", "The pinion and the gear have 32767 teeth together at most."}},
      {"a decimal comma", "spur_gear", "Face Width", std::string("25,5"), "GEAR",
       {"of \"Face Width\" holds \"25,5\", which is no number as the sheet writes them"}},
      {"grouped digits", "spur_gear", "Pitch Diameter", std::string("1 000"), "PINION", {"holds \"1 000\""}},
      {"a number past any field", "spur_gear", "Major Diameter", 1e40, "PINION",
       {"holds 1e+40, more than the 1e+09 a field of the page holds."}},
      {"an inch spline's pitch of 1e40", "inch_spline", "Diametral Pitch", 1e40, "",
       {"of \"Diametral Pitch\" holds 1e+40"}},
      {"a spline minimum with a decimal comma", "inch_spline", "Major Diameter - Min", std::string("39,37"),
       "INTERNAL SPLINE", {"holds \"39,37\""}},
      {"a spline minimum above its maximum", "inch_spline", "Major Diameter - Min", 3937.0, "INTERNAL SPLINE",
       {"A minimum is above its maximum: \"Major Diameter - Min\" (cell B", "), 3937", ", is above \"Major Diameter - Max\""}},
      // Checked as a design file is: a count with a fraction (36.5 was read
      // as 36), a count the sheet's own values disagree with (40 and 20
      // teeth of module 2.5 stand (40 + 20) 2.5 / 2 = 75 mm apart, the sheet
      // says 70 mm, its 36 teeth's distance), a length
      // without its unit (taken as millimetres) and a value emptied (taken
      // as 0 and refused as "0.0000mm").
      {"a tooth count with a fraction", "spur_gear", "Number of Teeth", 36.5, "GEAR",
       {"of \"Number of Teeth\" holds 36.5: a tooth count is a whole number."}},
      {"a spline's tooth count with a fraction", "inch_spline", "Number of Teeth", 23.5, "",
       {"\"Number of Teeth\" = \"23.5\""}},
      {"a count its diameters disagree with", "spur_gear", "Number of Teeth", 40.0, "GEAR",
       {"of \"Center Distance\" holds 70.0000mm, but the tooth counts, pitch and proportions the sheet gives make it "
        "75.0000mm"}},
      {"a length without its unit", "spur_gear", "Face Width", std::monostate{}, "PINION",
       {"of \"Face Width\" is empty; a length carries its unit"}, 3},
      {"a value emptied", "spur_gear", "Face Width", std::monostate{}, "PINION",
       {"of \"Face Width\" is empty; the sheet gives no value there."}},
      // A hand-typed fault names its cell, its member and its text.
      {"a letter O for a nought", "spur_gear", "Number of Teeth", std::string("3O"), "GEAR",
       {"The gear's cell B", " of \"Number of Teeth\" holds \"3O\", which is no number."}},
      // A member the sheet names must be one: not another word, not one
      // with a blank, not an emptied cell (each built the gear before).
      {"a member of no set", "spur_gear", "Member Built", std::string("Rack"), "",
       {"The cell B", " of \"Member Built\" holds \"Rack\": the member built is \"Pinion\" or \"Gear\"."}},
      {"a member with a blank", "spur_gear", "Member Built", std::string("Pinion "), "",
       {"of \"Member Built\" holds \"Pinion \": the member built is"}},
      {"a member emptied", "spur_gear", "Member Built", std::monostate{}, "",
       {"of \"Member Built\" is empty: the member built is"}},
      // A metric spline's teeth edited alone: N m = 24 x 2 = 48 mm, 30 x 2 =
      // 60 mm and 36 x 2 = 72 mm across the pitch circle, where the sheet
      // still gives the 46 mm of its 23 teeth. Before, the first was read
      // with the 23 teeth's diameters and the others with a flank no build
      // could compute.
      {"a metric spline of 24 teeth", "metric_spline", "Number of Teeth", 24.0, "",
       {"of \"Pitch Diameter\" holds 46.0000mm, but the teeth and the module the sheet gives make it 48.0000mm"}},
      {"a metric spline of 30 teeth", "metric_spline", "Number of Teeth", 30.0, "",
       {"of \"Pitch Diameter\" holds 46.0000mm, but the teeth and the module the sheet gives make it 60.0000mm"}},
      {"a metric spline of 36 teeth", "metric_spline", "Number of Teeth", 36.0, "",
       {"of \"Pitch Diameter\" holds 46.0000mm, but the teeth and the module the sheet gives make it 72.0000mm"}},
      {"a spline's teeth emptied", "metric_spline", "Number of Teeth", std::monostate{}, "",
       {"of \"Number of Teeth\" is empty; the sheet gives no value there."}},
      {"a spline's length emptied", "metric_spline", "  External Spline Length", std::monostate{}, "EXTERNAL SPLINE",
       {"The external spline's cell B", " of \"  External Spline Length\" is empty; the sheet gives no value there."}},
  };
  for (const Case& c : cases) {
    const std::string sheet = SheetWith(c.term, c.value, c.example, c.after, c.column);
    const std::string design = (dir_ / "back.rvd").string();
    EXPECT_EQ(Run(true, {sheet, "--out", design}), 1) << c.name;
    EXPECT_FALSE(std::filesystem::exists(design)) << c.name;
    EXPECT_NE(err_.str().find(sheet + " was not read whole"), std::string::npos) << c.name << ": " << err_.str();
    for (const std::string& says : c.says)
      EXPECT_NE(err_.str().find(says), std::string::npos) << c.name << ": " << err_.str();
  }
}

// Every sheet kind the command reads comes back as a design that builds,
// a company standard's with the warning that its pitch kind is read as a
// diametral pitch, and refused for the teeth of no standard it states.
TEST_F(BatchSheet, EverySheetKindGoesFromSheetToReadSheetToBuild) {
  std::ifstream spur(std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd");
  std::string company((std::istreambuf_iterator<char>(spur)), std::istreambuf_iterator<char>());
  const size_t option = company.find("\"PitchOption\", 1");
  ASSERT_NE(option, std::string::npos);
  company.replace(option, 17, "\"PitchOption\", 3");
  std::ofstream(dir_ / "company_standard.rvd") << company;
  for (const std::string& design : {std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd",
                                   std::string(ROVINDEL_EXAMPLES) + "/helical_gear.rvd",
                                   std::string(ROVINDEL_EXAMPLES) + "/inch_spline.rvd",
                                   std::string(ROVINDEL_EXAMPLES) + "/metric_spline.rvd",
                                   (dir_ / "company_standard.rvd").string()}) {
    const std::string stem = std::filesystem::path(design).stem().string();
    const std::string sheet = (dir_ / (stem + ".xlsx")).string();
    const std::string back = (dir_ / (stem + ".rvd")).string();
    ASSERT_EQ(Run(false, {design, "--out", sheet}), 0) << stem << ": " << err_.str();
    if (stem == "company_standard") {
      // Its teeth are of no standard the reader knows: the one it takes in
      // their place makes other teeth than the sheet states, so the sheet is
      // refused, naming the first value that differs, and nothing is written.
      EXPECT_EQ(Run(true, {sheet, "--out", back}), 1);
      EXPECT_NE(err_.str().find("Unable to determine the type of pitch in the Excel data sheet."), std::string::npos);
      EXPECT_NE(err_.str().find("of \"Major Diameter\" holds 55.0000mm, but the tooth counts, pitch and "
                                "proportions the sheet gives make it 54.0000mm"),
                std::string::npos)
          << err_.str();
      std::ifstream kept(back);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), company);
      continue;
    }
    ASSERT_EQ(Run(true, {sheet, "--out", back}), 0) << stem << ": " << err_.str();
    std::ostringstream printed, messages;
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    EXPECT_EQ(RunBuild({back, "--out", (dir_ / ("built " + stem)).string()}, printed, messages, services), 0)
        << stem << ": " << messages.str();
  }
}

// A sheet of the old form, each value to the four decimals it shows, reads
// as it always has: its derived values agree with its design to those
// decimals, and it writes the design.
TEST_F(BatchSheet, ASheetOfValuesToFourDecimalsIsReadAsBefore) {
  for (const char* example : {"spur_gear", "helical_gear", "internal_gear"}) {
    SCOPED_TRACE(example);
    const std::string path = (dir_ / "whole.xlsx").string();
    ASSERT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/" + example + ".rvd", "--out", path}), 0) << err_.str();
    sheet::Workbook book = sheet::ReadXlsx(path);
    sheet::Worksheet& s = *book.AllWorksheets().front();
    for (int r = 1; r <= kSheetWindowRows; ++r)
      if (const double* value = std::get_if<double>(&s.Cell(r, 2)))
        s.SetCell(r, 2, std::round(*value * 1e4) / 1e4);
    const std::string rounded = (dir_ / "rounded.xlsx").string();
    sheet::SaveXlsx(book, rounded);
    EXPECT_EQ(Run(true, {rounded, "--out", (dir_ / "back.rvd").string()}), 0) << err_.str();
  }
}

// A pinion's sheet names the member it was written for, and read back it
// builds the pinion the design builds: the spur example's 20-tooth pinion,
// some 48,000 mm3, not its 36-tooth gear, 157,262.6 mm3. A sheet that names
// no member, as an older one, is read as before, for the gear.
TEST_F(BatchSheet, APinionsSheetReadBackBuildsThePinion) {
  std::string design = testing::Example("spur_gear.rvd");
  design = testing::WithValue(design, "Type", "\"Pinion\"");
  design = testing::WithValue(design, "TeethToDraw", "\"20\"");
  const std::filesystem::path pinion = dir_ / "pinion.rvd";
  testing::WriteText(pinion, design);
  const std::string path = (dir_ / "pinion.xlsx").string();
  ASSERT_EQ(Run(false, {pinion.string(), "--out", path}), 0) << err_.str();
  sheet::Workbook book = sheet::ReadXlsx(path);
  sheet::Worksheet& s = *book.AllWorksheets().front();
  int memberRow = 0;
  for (int r = 1; r <= kSheetWindowRows && memberRow == 0; ++r)
    if (s.Cell(r, 4) == sheet::CellValue(std::string("Member Built"))) memberRow = r;
  ASSERT_NE(memberRow, 0);
  EXPECT_EQ(s.Cell(memberRow, 2), sheet::CellValue(std::string("Pinion")));

  const std::filesystem::path back = dir_ / "back.rvd";
  ASSERT_EQ(Run(true, {path, "--out", back.string()}), 0) << err_.str();
  EXPECT_NE(testing::ReadText(back).find("\"Type\",\"Pinion\""), std::string::npos);
  double volumes[2] = {};
  for (const auto& file : {pinion, back}) {
    std::ostringstream printed, messages;
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    const std::filesystem::path built = dir_ / ("built " + file.stem().string());
    ASSERT_EQ(RunBuild({file.string(), "--out", built.string()}, printed, messages, services), 0) << messages.str();
    EXPECT_NE(printed.str().find("pinion built"), std::string::npos) << printed.str();
    volumes[file == back] = cad::CheckSolid(*cad::LoadDocument(built / (file.stem().string() + ".json"))).volume * 1e9;
  }
  EXPECT_NEAR(volumes[1], volumes[0], 1e-9 * volumes[0]);
  EXPECT_LT(volumes[1], 60000);

  // The same sheet without the row.
  s.SetCell(memberRow, 4, std::string());
  s.SetCell(memberRow, 2, std::string());
  const std::string older = (dir_ / "older.xlsx").string();
  sheet::SaveXlsx(book, older);
  ASSERT_EQ(Run(true, {older, "--out", back.string()}), 0) << err_.str();
  EXPECT_NE(testing::ReadText(back).find("\"Type\",\"Gear\""), std::string::npos);
}

// A sheet lists what the set is: a standard set's centre distance extension
// is 0, not the rounding of an inverse involute; both members' quality
// classes read "None" where the settings hold none; and the heading row,
// the tooth standard, has its symbol as every row of a quantity has.
TEST_F(BatchSheet, AStandardSetsSheetHoldsNoNoise) {
  const std::string path = (dir_ / "spur.xlsx").string();
  ASSERT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd", "--out", path, "--units", "mm"}), 0)
      << err_.str();
  sheet::Workbook book = sheet::ReadXlsx(path);
  const sheet::Worksheet& s = *book.AllWorksheets().front();
  int classes = 0;
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    const sheet::CellValue term = s.Cell(r, 4);
    if (term == sheet::CellValue(std::string("Center Distance Extension")))
      EXPECT_EQ(s.Cell(r, 2), sheet::CellValue(0.0));
    if (term == sheet::CellValue(std::string("AGMA Quality Class"))) {
      EXPECT_EQ(s.Cell(r, 2), sheet::CellValue(std::string("None"))) << "row " << r;
      ++classes;
    }
    if (term == sheet::CellValue(std::string("Standard-Module")))
      EXPECT_EQ(s.Cell(r, 1), sheet::CellValue(std::string("Std")));
  }
  EXPECT_EQ(classes, 2);
}

// A mounted gear's sheet lists its teeth: read back, the design has no
// mounting, and read-sheet says so rather than leave the designer to find
// the bore, hub and key gone from the part.
TEST_F(BatchSheet, ReadingASheetSaysTheMountingIsNotReadBack) {
  const std::filesystem::path mounted = dir_ / "mounted.rvd";
  std::string design = testing::Example("spur_gear.rvd");
  for (const auto& [name, value] : {std::pair<const char*, const char*>{"MountingStyle", " 3 "},
                                    {"Bore", "\"25mm\""},
                                    {"HubSide1", "\"Yes\""},
                                    {"HubDiameter1", "\"50mm\""},
                                    {"HubProjection1", "\"15mm\""},
                                    {"SetScrew", "\"Yes\""}})
    design = testing::WithValue(design, name, value);
  testing::WriteText(mounted, design);
  const std::string path = (dir_ / "mounted.xlsx").string();
  ASSERT_EQ(Run(false, {mounted.string(), "--out", path}), 0) << err_.str();
  const std::filesystem::path back = dir_ / "back.rvd";
  ASSERT_EQ(Run(true, {path, "--out", back.string()}), 0) << err_.str();
  EXPECT_NE(err_.str().find(path + ": a data sheet holds the teeth, not the mounting: the design written has no bore, "
                                   "keyway, hub, set screw or bushing"),
            std::string::npos)
      << err_.str();
  EXPECT_NE(testing::ReadText(back).find("\"MountingStyle\", 0"), std::string::npos);
}

// A part's document as a build saved it, line by line, but for the value of
// the identifier each build draws afresh.
// `ring`: whether the ring's outside diameter is compared, which a sheet
// holds only of an internal set.
std::vector<std::string> DocumentLines(const std::filesystem::path& document, bool ring = true) {
  std::ifstream in(document);
  std::vector<std::string> lines;
  bool skipped = false;
  for (std::string line; std::getline(in, line);) {
    skipped = skipped || line.find("\"InternalID\"") != std::string::npos ||
              (!ring && line.find("\"InternalOD\"") != std::string::npos);
    if (skipped && line.find("\"value\"") != std::string::npos) {
      skipped = false;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// The first line where two documents part, or "" when they are the same.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
    if (x != y) return "line " + std::to_string(i + 1) + ": " + x + " | " + y;
  }
  return "";
}

// Each kind's sheet read back is the design it was written from: the
// design read back builds the same parts, with the same property sets, and
// prints them in the same unit, the unit of the design's file.
TEST_F(BatchSheet, EachKindsSheetReadBackBuildsThePartsItsDesignBuilds) {
  for (const char* example : {"spur_gear", "helical_gear", "internal_gear", "rack", "inch_spline", "metric_spline"}) {
    SCOPED_TRACE(example);
    const std::string design = std::string(ROVINDEL_EXAMPLES) + "/" + example + ".rvd";
    const std::filesystem::path sheet = dir_ / (std::string(example) + ".xlsx");
    const std::filesystem::path back = dir_ / (std::string(example) + ".rvd");
    ASSERT_EQ(Run(false, {design, "--out", sheet.string()}), 0) << err_.str();
    ASSERT_EQ(Run(true, {sheet.string(), "--out", back.string()}), 0) << err_.str();
    std::string printed[2];
    const std::filesystem::path folders[2] = {dir_ / example / "from the design", dir_ / example / "from the sheet"};
    for (int k = 0; k < 2; ++k) {
      std::ostringstream out, messages;
      BatchServices services;
      services.settings = dir_ / "settings.ini";
      ASSERT_EQ(RunBuild({k == 0 ? design : back.string(), "--out", folders[k].string()}, out, messages, services), 0)
          << messages.str();
      printed[k] = out.str().substr(0, out.str().find("Files written:"));
    }
    EXPECT_EQ(printed[1], printed[0]);
    int parts = 0;
    for (const auto& file : std::filesystem::directory_iterator(folders[0])) {
      if (file.path().extension() != ".json") continue;
      ++parts;
      // An external set's sheet holds no ring: the one read back is the
      // default's.
      const bool ring = std::string(example) == "internal_gear";
      EXPECT_EQ(FirstDifference(DocumentLines(file.path(), ring), DocumentLines(folders[1] / file.path().filename(), ring)),
                "")
          << file.path().filename();
    }
    EXPECT_GT(parts, 0);
  }
}

// A spline's limit emptied is one the spline does not define, as the sheet
// writes one, never 0: the design keeps it undefined ("N/A"), and the
// standard gives it when the part is built. Before, the 0 it was read as
// refused the design.
TEST_F(BatchSheet, ASplineLimitEmptiedIsOneTheSplineDoesNotDefineNeverZero) {
  const std::string sheet =
      SheetWith("Actual Tooth Thickness - Min", std::monostate{}, "metric_spline", "EXTERNAL SPLINE");
  const std::string design = (dir_ / "back.rvd").string();
  ASSERT_EQ(Run(true, {sheet, "--out", design}), 0) << err_.str();
  std::ifstream in(design);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"-Min Actual\",\"N/A\""), std::string::npos) << text;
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
  s.Pitch = {.metric = false, .value = 8};
  s.SplinePressureAngle = 30;
  s.intSplineClass = 5;
  s.intSplineFit = 1;
  s.SplineLengthInt = s.SplineLengthExt = 1;
  s.SplineOD = 4;
  CalculateSpline(p);
  p.main.SSTab1.SetTab(kSplinePage);
  p.design.active.kind = PartKind::kSpline;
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
  EXPECT_NE(err_.str().find("Cannot write " + design.string() + ": finding its folder " +
                            design.parent_path().string() + " failed: No such file or directory"),
            std::string::npos)
      << err_.str();
  EXPECT_FALSE(std::filesystem::exists(design.parent_path()));
}

// A bevel set's teeth at a standard pitch are cut to the pitch list's pitch:
// a design that lacks the list, or misspells its name, is refused by both
// commands naming the file and "PitchData", never divided by a pitch of 0.
TEST_F(BatchSheet, ABevelDesignWithoutItsPitchListIsRefusedNamingTheFileAndTheField) {
  for (const char* example : {"straight_bevel_gear", "straight_bevel_pinion", "spiral_bevel_pinion"}) {
    for (const char* instead : {"", "\"PitchDta\",\"5.0 Diametral Pitch\"\r\n"}) {
      SCOPED_TRACE(std::string(example) + " " + instead);
      std::string text = testing::ReadText(std::filesystem::path(ROVINDEL_EXAMPLES) / (std::string(example) + ".rvd"));
      const size_t at = text.find("\"PitchData\"");
      ASSERT_NE(at, std::string::npos);
      text.replace(at, text.find("\r\n", at) + 2 - at, instead);
      const std::filesystem::path design = dir_ / "bevel.rvd";
      testing::WriteText(design, text);
      const std::filesystem::path book = dir_ / "bevel.xlsx";
      EXPECT_EQ(Run(false, {design.string(), "--out", book.string()}), 1);
      const std::string head = "rovindel: " + design.string() + ": \"";
      EXPECT_EQ(err_.str().rfind(head, 0), 0u) << err_.str();
      EXPECT_NE(err_.str().find("\"PitchData\""), std::string::npos) << err_.str();
      EXPECT_FALSE(std::filesystem::exists(book));

      std::ostringstream printed, said;
      BatchServices services;
      services.settings = dir_ / "settings.ini";
      EXPECT_EQ(RunBuild({design.string(), "--out", (dir_ / "out").string()}, printed, said, services), 1);
      EXPECT_EQ(said.str().rfind(head, 0), 0u) << said.str();
      EXPECT_NE(said.str().find("\"PitchData\""), std::string::npos) << said.str();
      EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
    }
  }
}

// Refuses the temporary beside every file, as a read-only file system does.
class ReadOnlyFileSystem : public FileSystemCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) const override {
    if ((flags & O_CREAT) != 0) {
      errno = EROFS;
      return -1;
    }
    return FileSystemCalls::Open(path, flags, mode);
  }
  int Unlink(const char*) const override {
    errno = EROFS;
    return -1;
  }
};

// A sheet that cannot be written says why in the system's words, naming the
// folder that is not there or the file system that takes no writes, and
// ends with 1, leaving nothing behind.
TEST_F(BatchSheet, ASheetThatCannotBeWrittenNamesTheRealCause) {
  const std::string design = std::string(ROVINDEL_EXAMPLES) + "/spur_gear.rvd";
  const std::filesystem::path missing = dir_ / "no such folder";
  EXPECT_EQ(Run(false, {design, "--out", (missing / "gear.xlsx").string()}), 1);
  EXPECT_NE(err_.str().find("finding its folder " + missing.string() + " failed: No such file or directory"),
            std::string::npos)
      << err_.str();
  EXPECT_EQ(err_.str().find("permissions"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(missing));

  const ReadOnlyFileSystem readOnly;
  BatchServices services;
  services.settings = dir_ / "settings.ini";
  services.files = &readOnly;
  std::ostringstream printed, said;
  const std::filesystem::path book = dir_ / "gear.xlsx";
  EXPECT_EQ(RunSheet({design, "--out", book.string()}, printed, said, services), 1);
  EXPECT_NE(said.str().find("Read-only file system"), std::string::npos) << said.str();
  EXPECT_EQ(said.str().find("earlier write"), std::string::npos) << said.str();
  EXPECT_EQ(said.str().find("permissions"), std::string::npos) << said.str();
  EXPECT_FALSE(std::filesystem::exists(book));
}

// A bevel set's sheet is named for what it is, not taken for a spur sheet
// gone wrong, and no design is written.
TEST_F(BatchSheet, ABevelSheetGivenToReadSheetIsNamedForItsKind) {
  const std::string book = (dir_ / "bevel.xlsx").string();
  ASSERT_EQ(Run(false, {std::string(ROVINDEL_EXAMPLES) + "/straight_bevel_gear.rvd", "--out", book}), 0) << err_.str();
  const std::filesystem::path design = dir_ / "bevel.rvd";
  EXPECT_EQ(Run(true, {book, "--out", design.string()}), 1);
  EXPECT_NE(err_.str().find("This is the data sheet of a bevel gear set."), std::string::npos) << err_.str();
  EXPECT_EQ(err_.str().find("not for spur gears"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(design));
}

TEST_F(BatchSheet, ArgumentsItDoesNotTakeAreAUsageError) {
  EXPECT_EQ(Run(false, {"design.rvd"}), 2);
  EXPECT_EQ(Run(false, {"design.rvd", "--out", "x.xlsx", "--units", "ft"}), 2);
  EXPECT_EQ(Run(true, {"sheet.xlsx", "--out", "x.rvd", "--units", "mm"}), 2);
}

}  // namespace
}  // namespace rovindel
