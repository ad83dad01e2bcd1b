// Numbers a designer cuts metal from, held to hand calculations: the true
// involute form diameter of a shifted member, as the information window and
// the saved design give it, and a helical set's circular pitch, as its data
// sheet gives it with the contact ratio worked from it. Each design is
// opened as a designer opens it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <variant>

#include "core/number_entry.h"
#include "desk.h"
#include "sheet_rows.h"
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

double Number(const sheet::CellValue& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  ADD_FAILURE() << "not a number";
  return 0;
}

double SheetNumber(Desk& d, const std::string& term, size_t row = 0) {
  const std::vector<sheet::CellValue> values = SheetValues(d, term);
  if (values.size() <= row) {
    ADD_FAILURE() << "no row " << row << " of " << term;
    return 0;
  }
  return Number(values[row]);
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

// The helical example, 8 normal diametral pitch at 20 degrees, in inches:
// its circular pitch is pi over its transverse pitch, 8 cos 20, not over
// the list's 7.5175; the normal pitch times the normal diametral pitch is
// pi; the contact ratio is the textbook one, the paths of both tips along
// the line of action over the base pitch.
TEST(HandWorkedValues, AHelicalSetsCircularPitchIsPiOverItsTransversePitch) {
  const double Pn = 8, psi = 20 * kDeg;
  const double P = Pn * std::cos(psi);
  Desk d;
  d.Open(Example("helical_gear.rvd"));
  const double p = SheetNumber(d, "Circular Pitch");
  // To the program's pi, 3.14159265359, which is pi to a part in 10^13.
  EXPECT_NEAR(p, kPi / P, 1e-12);
  EXPECT_NEAR(p, 0.41790163401548, 1e-12);
  EXPECT_NEAR(SheetNumber(d, "Circular Pitch, Normal") * SheetNumber(d, "Normal Diametral Pitch"), kPi, 1e-12);

  const double phi = std::atan(std::tan(20 * kDeg) / std::cos(psi));  // transverse
  const double C = SheetNumber(d, "Center Distance");
  const double Rb1 = 15 / P / 2 * std::cos(phi), Rb2 = 45 / P / 2 * std::cos(phi);
  const double Ro1 = (15 / P + 2 / Pn) / 2, Ro2 = (45 / P + 2 / Pn) / 2;
  const double phiw = std::acos((Rb1 + Rb2) / C);
  const double path = std::sqrt(Ro1 * Ro1 - Rb1 * Rb1) + std::sqrt(Ro2 * Ro2 - Rb2 * Rb2) - C * std::sin(phiw);
  const double ratio = path / (kPi / P * std::cos(phi));
  EXPECT_NEAR(ratio, 1.4811130, 5e-8);
  EXPECT_NEAR(SheetNumber(d, "Contact Ratio"), ratio, 1e-11);
}

}  // namespace
}  // namespace rovindel::testing
