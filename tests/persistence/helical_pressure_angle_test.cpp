// The normal and transverse pressure angles of a helical design belong
// together, tan(normal) = tan(transverse) cos(helix), and the base circle is
// the pitch circle times cos(transverse): on the page, in the saved file and
// after the file is opened again (whatever tooth standard the program held
// before), and in the helical example we ship.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "persistence_fixture.h"
#include "support/designer_input.h"

namespace rovindel {
namespace {

using testing::Choose;
using testing::Designer;
using testing::Enter;


// The number of each "name", number or "name","number unit" line of a design file.
std::map<std::string, double> StoredNumbers(const std::string& text) {
  std::map<std::string, double> numbers;
  const std::regex line("^\"([^\"]+)\", ?\"? *(-?[0-9.]+)");
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    if (std::regex_search(l, m, line)) numbers[m[1]] = std::stod(m[2]);
  }
  return numbers;
}

// The transverse angle the normal angle and the helix give, in degrees.
double Transverse(double normal, double helix) {
  return std::atan(std::tan(normal * kRadiansPerDegree) / std::cos(helix * kRadiansPerDegree)) / kRadiansPerDegree;
}

void ExpectConsistentAngles(const SpurDesign& s, double normal, double helix, const std::string& name) {
  EXPECT_NEAR(s.HelixAngle, helix, 1e-9) << name;
  EXPECT_NEAR(s.NormalPressureAngle, normal, 1e-12) << name;
  EXPECT_NEAR(s.PressureAngle, Transverse(normal, helix), 1e-9) << name;
  for (int m : {1, 2})
    EXPECT_NEAR(s.BaseDiameter[m], s.PitchDiameter[m] * std::cos(s.PressureAngle * kRadiansPerDegree), 1e-9) << name;
}

TEST(HelicalPressureAngles, KeepTogetherOnThePageInTheFileAndAfterOpen) {
  struct Case {
    const char* name;
    int unit;
    int16_t standard;  // the tooth standard gives the normal pressure angle
    double normal;
    const char* hand;
    double helix;
  } cases[] = {
      {"20 deg, 20 deg helix, inches", testing::kInches, 4, 20, "Helical R.H.", 20},
      {"25 deg, 30 deg helix, inches", testing::kInches, 5, 25, "Helical L.H.", 30},
      {"14.5 deg, 12.5 deg helix, millimetres", testing::kMillimetres, 6, 14.5, "Helical R.H.", 12.5},
      {"25 deg spur, millimetres", testing::kMillimetres, 5, 25, "Spur", 0},
  };
  for (const Case& c : cases) {
    Designer a(c.unit);
    MainWindowControls& w = a.window();
    // The tooth standard's own list choice comes with a later issue; the
    // record holds the standard as that choice leaves it.
    a.spur().intToothProportions = c.standard;
    Choose(w.cmbGearDP, "8.0 Diametral Pitch");
    Enter(w.txtGearNumberofTeeth, "45");
    Enter(w.txtPinionNumberofTeeth, "15");
    Choose(w.cmbGearType, c.hand);
    SetControlEditable(w.txtHelicalAngle, -1, true);
    Enter(w.txtHelicalAngle, std::to_string(c.helix));
    ExpectConsistentAngles(a.spur(), c.normal, c.helix, std::string(c.name) + ", page");

    const std::string text = a.SaveText();
    const auto stored = StoredNumbers(text);
    EXPECT_NEAR(stored.at("Normal Pressure Angle"), c.normal, 1e-12) << c.name;
    EXPECT_NEAR(stored.at("Pressure Angle"), Transverse(c.normal, c.helix), 1e-9) << c.name;

    Designer b(c.unit);
    b.OpenText(text);
    ExpectConsistentAngles(b.spur(), c.normal, c.helix, std::string(c.name) + ", opened");
    EXPECT_EQ(b.window().txtBaseCircle.Text(), w.txtBaseCircle.Text()) << c.name;
  }
}

TEST(HelicalPressureAngles, TheHelicalExampleStoresConsistentAngles) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  std::ifstream in(std::string(data ? data : "tests/data") + "/../../examples/helical_gear.rvd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto stored = StoredNumbers(text.str());
  ASSERT_TRUE(stored.contains("Helical Angle - Ref"));
  const double helix = stored.at("Helical Angle - Ref");
  const double transverse = stored.at("Pressure Angle");
  EXPECT_GT(helix, 0);
  EXPECT_NEAR(std::tan(stored.at("Normal Pressure Angle") * kRadiansPerDegree),
              std::tan(transverse * kRadiansPerDegree) * std::cos(helix * kRadiansPerDegree), 1e-12);
  // The diameters are stored to four decimals.
  EXPECT_NEAR(stored.at("Base Diameter - Ref"),
              stored.at("Pitch Diameter - Ref") * std::cos(transverse * kRadiansPerDegree), 1e-4);
}

}  // namespace
}  // namespace rovindel
