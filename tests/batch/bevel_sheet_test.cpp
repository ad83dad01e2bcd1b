// A bevel design's data sheet and printout, from `rovindel sheet` and
// `rovindel build`: every value the two share is the same, both members'
// come from one calculation of the set, and the angles are those worked by
// hand from the bevel formulas of the gear design literature.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>

#include "batch/batch_build.h"
#include "batch/batch_sheet.h"
#include "core/number_entry.h"
#include "persistence/persistence_fixture.h"
#include "platform/sheet/xlsx_reader.h"
#include "support/temp_dir.h"
#include "ui/main/bevel_member_switch.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMm = 25.4;

std::string Example(const std::string& name) {
  std::ifstream in(fs::path(ROVINDEL_EXAMPLES) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each section's rows ("" for the set, then "PINION" and "GEAR") by term.
using SheetRows = std::map<std::string, std::map<std::string, double>>;

class BevelSheet : public ::testing::Test {
 protected:
  BatchServices Services() {
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    return services;
  }

  // The sheet in the unit of the design's lengths, as the printout gives them.
  SheetRows Sheet(const fs::path& design, const std::string& unit) {
    const fs::path book = dir_ / (design.stem().string() + ".xlsx");
    std::ostringstream out, err;
    EXPECT_EQ(RunSheet({design.string(), "--out", book.string(), "--units", unit}, out, err, Services()), 0)
        << err.str();
    const sheet::Workbook read = sheet::ReadXlsx(book);
    const sheet::Worksheet& s = *read.AllWorksheets().front();
    SheetRows rows;
    std::string section;
    for (int r = 2; r <= 70; ++r) {
      const auto* symbol = std::get_if<sheet::SharedText>(&s.Cell(r, 1));
      if (symbol && (symbol->str() == "PINION" || symbol->str() == "GEAR")) section = symbol->str();
      const auto* term = std::get_if<sheet::SharedText>(&s.Cell(r, 4));
      if (term == nullptr) continue;
      const sheet::CellValue& value = s.Cell(r, 2);
      if (const auto* number = std::get_if<double>(&value)) rows[section][term->str()] = *number;
      if (const auto* text = std::get_if<sheet::SharedText>(&value)) rows[section][term->str()] = LeadingNumber(text->str());
    }
    return rows;
  }

  // The printout's lines, by label, as numbers.
  std::map<std::string, double> Printout(const fs::path& design) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBuild({design.string(), "--out", (dir_ / design.stem()).string()}, out, err, Services()), 0)
        << err.str();
    std::map<std::string, double> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
      const size_t colon = line.find(':');
      if (colon == std::string::npos || !line.starts_with("  ")) continue;
      lines[line.substr(2, colon - 2)] = LeadingNumber(line.substr(colon + 1));
    }
    return lines;
  }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  testing::TempDir dir_;
};

// The straight gear example: 16 and 32 teeth, 5 diametral pitch, square
// shafts, inches. The straight bevel system gives the gear the addendum
// 0.54/5 + 0.46/(5 x 2^2) = 0.131 and the pinion 0.4 - 0.131 = 0.269, a
// whole depth of 2.188/5 + 0.002 = 0.4396, a working depth of 2.000/5, the
// two addenda, and a clearance of 0.188/5 + 0.002 under each tip; so
// the dedenda 0.1706 and 0.3086, the modifications -0.069 and +0.069 of
// coefficients -0.345 and +0.345, the cone distance sqrt(1.6^2 + 3.2^2) and
// the dedendum angles atan(b / A); the faces run at the pitch angle and the
// mate's dedendum angle, uniform clearance.
TEST_F(BevelSheet, EveryValueOfTheSheetIsTheDesignsOwn) {
  const fs::path design = Write("gear.rvd", Example("straight_bevel_gear.rvd"));
  SheetRows sheet = Sheet(design, "in");
  std::map<std::string, double> printed = Printout(design);
  const double A = std::hypot(1.6, 3.2), pinionPitch = std::atan(0.5) / kDegree;
  EXPECT_NEAR(sheet[""]["Shaft Angle"], printed["Shaft angle"], 5e-5);
  EXPECT_NEAR(sheet[""]["Pressure Angle"], printed["Pressure angle"], 5e-5);
  const struct Member {
    const char* section;
    const char* word;
    double pitch, addendum, dedendum, modification, coefficient;
  } members[] = {{"PINION", "Pinion", pinionPitch, 0.269, 0.1706, 0.069, 0.345},
                 {"GEAR", "Gear", 90 - pinionPitch, 0.131, 0.3086, -0.069, -0.345}};
  for (const Member& m : members) {
    SCOPED_TRACE(m.section);
    std::map<std::string, double>& s = sheet[m.section];
    const std::string word = m.word;
    EXPECT_NEAR(s["Pitch Diameter"], printed[word + " pitch diameter"], 5e-5);
    EXPECT_NEAR(s["Pitch Angle"], printed[word + " pitch angle"], 5e-5);
    EXPECT_NEAR(s["Outside Diameter"], printed[word + " outside diameter"], 5e-5);
    EXPECT_NEAR(s["Face Width"], printed[word + " face width"], 5e-5);
    EXPECT_NEAR(s["Root Angle"], printed[word + " root angle"], 5e-5);
    EXPECT_NEAR(s["Cone Distance"], printed["Cone distance"], 5e-5);
    EXPECT_NEAR(s["Cone Distance"], A, 5e-5);
    EXPECT_NEAR(s["Pitch Angle"], m.pitch, 5e-5);
    EXPECT_NEAR(s["Addendum"], m.addendum, 5e-5);
    EXPECT_NEAR(s["Dedendum"], m.dedendum, 5e-5);
    EXPECT_NEAR(s["Whole Depth"], 0.4396, 5e-5);
    EXPECT_NEAR(s["Working Depth"], 0.4, 5e-5);
    EXPECT_NEAR(s["Clearance"], 0.0396, 5e-5);
    // Each row agrees with the sheet's own others: the teeth reach into each
    // other by both addenda, and a tip clears the mate's root by the rest.
    const double mateAddendum = m.addendum == 0.269 ? 0.131 : 0.269;
    EXPECT_NEAR(s["Working Depth"], s["Addendum"] + mateAddendum, 1e-4);
    EXPECT_NEAR(s["Clearance"], s["Dedendum"] - mateAddendum, 1e-4);
    EXPECT_NEAR(s["Whole Depth"], s["Working Depth"] + s["Clearance"], 1e-4);
    EXPECT_NEAR(s["Addendum Modification"], m.modification, 5e-5);
    EXPECT_NEAR(s["Addendum Modification Coefficient"], m.coefficient, 5e-5);
    EXPECT_NEAR(s["Dedendum Angle"], std::atan(m.dedendum / A) / kDegree, 5e-5);
    const double mateDedendum = m.dedendum == 0.1706 ? 0.3086 : 0.1706;
    EXPECT_NEAR(s["Face Angle of Blank"], m.pitch + std::atan(mateDedendum / A) / kDegree, 5e-5);
    EXPECT_NEAR(s["Root Angle"], m.pitch - std::atan(m.dedendum / A) / kDegree, 5e-5);
  }
  // The two thicknesses share the circular pitch, pi / 5.
  EXPECT_NEAR(sheet["PINION"]["Tooth Thickness"] + sheet["GEAR"]["Tooth Thickness"], std::numbers::pi / 5, 1e-4);
}

// The spiral pinion example, and the same design with the gear shown: the
// spiral bevel system gives the gear the addendum (0.46 + 0.39 (16/32)^2) / 5
// = 0.1115 in and the pinion 1.7/5 - 0.1115 = 0.2285 in, a whole depth of
// 1.888/5 and a working depth of 1.7/5; the cone distance is 90.8738 mm.
// Whichever member the file shows, both members' values printed are these,
// and so is the sheet's.
TEST_F(BevelSheet, ASpiralSetGivesBothMembersFromOneCalculation) {
  const fs::path pinionFile = Write("spiral pinion.rvd", Example("spiral_bevel_pinion.rvd"));
  testing::Designer d(testing::kMillimetres);
  d.OpenText(Example("spiral_bevel_pinion.rvd"));
  cmdBevelGearActive_Click(d.program());
  const fs::path gearFile = Write("spiral gear.rvd", d.SaveText());

  const double A = 162.56 / 2 / std::sin(std::atan(2.0));
  const double pinionPitch = std::atan(0.5) / kDegree;
  const double gearAddendum = (0.46 + 0.39 / 4) / 5 * kMm, pinionAddendum = 1.7 / 5 * kMm - gearAddendum;
  const double wholeDepth = 1.888 / 5 * kMm;
  const double dedendum[] = {0, wholeDepth - pinionAddendum, wholeDepth - gearAddendum};
  const double root[] = {0, pinionPitch - std::atan(dedendum[1] / A) / kDegree,
                         90 - pinionPitch - std::atan(dedendum[2] / A) / kDegree};
  const double face[] = {0, 90 - root[2], 90 - root[1]};
  const double outside[] = {0, 81.28 + 2 * pinionAddendum * std::cos(pinionPitch * kDegree),
                            162.56 + 2 * gearAddendum * std::cos((90 - pinionPitch) * kDegree)};
  for (const fs::path& design : {pinionFile, gearFile}) {
    SCOPED_TRACE(design.string());
    std::map<std::string, double> printed = Printout(design);
    EXPECT_NEAR(printed["Cone distance"], A, 5e-5);
    for (int k : {1, 2}) {
      const std::string word = k == 1 ? "Pinion" : "Gear";
      EXPECT_NEAR(printed[word + " outside diameter"], outside[k], 5e-5) << word;
      EXPECT_NEAR(printed[word + " face angle"], face[k], 5e-5) << word;
      EXPECT_NEAR(printed[word + " root angle"], root[k], 5e-5) << word;
    }
    SheetRows sheet = Sheet(design, "mm");
    for (int k : {1, 2}) {
      std::map<std::string, double>& s = sheet[k == 1 ? "PINION" : "GEAR"];
      EXPECT_NEAR(s["Addendum"], k == 1 ? pinionAddendum : gearAddendum, 5e-5) << k;
      EXPECT_NEAR(s["Dedendum"], dedendum[k], 5e-5) << k;
      EXPECT_NEAR(s["Whole Depth"], wholeDepth, 5e-5) << k;
      EXPECT_NEAR(s["Working Depth"], 1.7 / 5 * kMm, 5e-5) << k;
      EXPECT_NEAR(s["Outside Diameter"], outside[k], 5e-5) << k;
      EXPECT_NEAR(s["Face Angle of Blank"], face[k], 5e-5) << k;
    }
  }
}

}  // namespace
}  // namespace rovindel
