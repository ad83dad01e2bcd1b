// Numbers a designer cuts metal from, held to hand calculations: the true
// involute form diameter of a shifted member, as the information window and
// the saved design give it. Each design is opened as a designer opens it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "core/number_entry.h"
#include "desk.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

fs::path GoldenDesign(const char* name) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  return fs::path(data != nullptr ? data : "tests/data") / "golden" / name;
}

// The generating rack stands out of the rolling (pitch) line by the
// member's dedendum, 1.25 m less the shift x m, and its tip round of 0.3 m
// meets its straight flank rf (1 - sin phi) above the round's bottom. That
// point of the rack generates the involute's first point on the line of
// action, depth / sin phi inside the pitch point: the form circle passes
// through it.
double FormDiameterByHand(int teeth, double m, double x, double phiDegrees) {
  const double phi = phiDegrees * kDeg;
  const double r = teeth * m / 2;
  const double dedendum = 1.25 * m - x * m;
  const double tipRound = 0.3 * m;
  const double depth = dedendum - tipRound * (1 - std::sin(phi));
  const double roll = r * std::sin(phi) - depth / std::sin(phi);
  return 2 * std::hypot(r * std::cos(phi), roll);
}

// The spur example in millimetres, modified by hand 0.25 on the gear and 0.4
// on the pinion: each member's form circle is its own shifted rack's (86.691
// mm for the gear, not the unshifted 85.962 mm), in the information window,
// the record and the property set the saved design holds.
TEST(HandWorkedValues, AShiftedMembersFormDiameterFollowsItsOwnDedendum) {
  const double gear = FormDiameterByHand(36, 2.5, 0.25, 20);
  const double pinion = FormDiameterByHand(20, 2.5, 0.4, 20);
  ASSERT_NEAR(gear, 86.691, 0.0005);
  Desk d(" 0");
  d.Options([&] { Choose(d.o().cmbAllowModification, "Manual only"); }, Close::kOk);
  d.Open(Example("spur_gear.rvd"));
  d.SpurGroup(6, [](MoreSpurInformationControls& info) {
    Enter(info.txtMoreInfo(0), "0.25");
    Enter(info.txtMoreInfo(1), "0.4");
  });
  ASSERT_NEAR(d.spur().AddendumModification[2], 0.25 * 2.5, 1e-12);
  EXPECT_NEAR(d.spur().SpurFormDiameter[2], gear, 1e-9);
  EXPECT_NEAR(d.spur().SpurFormDiameter[1], pinion, 1e-9);
  d.SpurGroup(3, [&](MoreSpurInformationControls& info) {
    EXPECT_NEAR(ParseDecimal(info.txtMoreInfo(2).Text()), gear, 0.00005) << info.txtMoreInfo(2).Text();
    EXPECT_NEAR(ParseDecimal(info.txtMoreInfo(3).Text()), pinion, 0.00005) << info.txtMoreInfo(3).Text();
  });
  const TempDir folder;
  d.Save(folder / "shifted.rvd");
  EXPECT_EQ(FileValue(FileText(folder / "shifted.rvd"), "Form Diameter"), "\"86.691mm\"");
}

// 40 teeth of 10 diametral pitch shifted by -0.1: 3.8223 in, not 3.833 in.
TEST(HandWorkedValues, ANegativelyShiftedGearsFormDiameterIsWrittenAsItsOwn) {
  const double byHand = FormDiameterByHand(40, 0.1, -0.1, 20);
  ASSERT_NEAR(byHand, 3.8223, 0.00005);
  Desk d;
  d.Open(GoldenDesign("spur-addendum-modified.rvd"));
  EXPECT_NEAR(d.spur().SpurFormDiameter[2], byHand, 1e-12);
  const TempDir folder;
  d.Save(folder / "saved.rvd");
  EXPECT_EQ(FileValue(FileText(folder / "saved.rvd"), "Form Diameter"), "\"3.822in\"");
}

}  // namespace
}  // namespace rovindel::testing
