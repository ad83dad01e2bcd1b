// The hands of a helical pair: the members of an external pair mesh with
// opposite hands, an internal ring and its pinion with the same hand; the
// page, the design file, the data sheet and the solids built agree on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "built_by_batch.h"
#include "core/angle_functions.h"
#include "desk.h"
#include "edited_example.h"
#include "platform/cad/solid.h"
#include "sheet_rows.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

fs::path GoldenDesign(const char* name) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  return fs::path(data != nullptr ? data : "tests/data") / "golden" / name;
}

// Gear types of the pinion and of the gear.
using Types = std::pair<int16_t, int16_t>;
const Types kRightGearLeftPinion(2, 1), kLeftGearRightPinion(1, 2), kBothRight(1, 1);

Types Hands(Desk& d) { return {d.spur().SpurPinionGearType, d.spur().SpurGearGearType}; }

void ChooseMember(Desk& d, bool gear) {
  if (d.design().active.blnGearActive != gear) d.w().cmdGearActive.UserClicks();
}

// The distance of `q` from the nearest side of the loops.
double DistanceToLoops(const cad::Vec3& q, const std::vector<cad::SectionLoop>& loops) {
  double nearest = 1;
  for (const cad::SectionLoop& loop : loops)
    for (size_t k = 0; k < loop.points.size(); ++k) {
      const cad::Vec3& a = loop.points[k];
      const cad::Vec3& b = loop.points[(k + 1) % loop.points.size()];
      const cad::Vec3 ab = b - a;
      const double along = std::clamp(cad::Dot(q - a, ab) / std::max(cad::Dot(ab, ab), 1e-30), 0.0, 1.0);
      nearest = std::min(nearest, cad::Distance(q, a + ab * along));
    }
  return nearest;
}

// The hand the teeth of a helical part twist with, read off its solid:
// sections a quarter of the face apart about the middle, the upper being the
// lower turned about the axis by tan(beta) dz / r of the pitch radius. A
// right-hand helix climbs as it turns counter-clockwise seen from above, a
// left-hand one as it turns clockwise; "" when neither turn fits the other
// by far.
std::string HandOfTwist(const cad::Document& part, double helixDegrees, double pitchRadius) {
  const cad::SolidCheck box = cad::CheckSolid(part);
  const double dz = (box.boxMax.z - box.boxMin.z) / 4, zMid = (box.boxMin.z + box.boxMax.z) / 2;
  const double turn = std::tan(helixDegrees * kRadiansPerDegree) * dz / pitchRadius;
  const cad::PlanarSection low = cad::SectionOfSolid(part, cad::Frame{{0, 0, zMid - dz / 2}}, cad::Line3{});
  const cad::PlanarSection high = cad::SectionOfSolid(part, cad::Frame{{0, 0, zMid + dz / 2}}, cad::Line3{});
  if (low.loops.empty() || high.loops.empty()) return "";
  // The farthest a point of the lower section turned one way or the other
  // lies from the upper section.
  const auto worst = [&](double sense) {
    const double c = std::cos(sense * turn), s = std::sin(sense * turn);
    double far = 0;
    for (const cad::SectionLoop& loop : low.loops)
      for (const cad::Vec3& p : loop.points)
        far = std::max(far, DistanceToLoops({p.x * c - p.y * s, p.x * s + p.y * c, zMid + dz / 2}, high.loops));
    return far;
  };
  const double right = worst(1), left = worst(-1);
  if (right < 0.01 * left) return "Right Hand";
  if (left < 0.01 * right) return "Left Hand";
  return "";
}

std::string HandOfTwist(Desk& d, const cad::Document& part) {
  const int m = d.design().active.blnGearActive ? 2 : 1;
  return HandOfTwist(part, d.spur().HelixAngle, d.spur().PitchDiameter[m] / 2 / d.design().units.UnitsPerMeter);
}

// Whichever member a hand is chosen for, its mate takes the other, and the
// file saved keeps both.
TEST(HelicalHands, AnExternalPairMeshesWithOppositeHands) {
  const TempDir folder;
  Desk d;
  Choose(d.w().cmbGearType, "Helical R.H.");
  Choose(d.w().cmbGearType, "Helical L.H.");
  EXPECT_EQ(Hands(d), kLeftGearRightPinion);
  ChooseMember(d, false);
  EXPECT_EQ(d.w().cmbGearType.Text(), "Helical R.H.");
  Choose(d.w().cmbGearType, "Helical L.H.");
  EXPECT_EQ(Hands(d), kRightGearLeftPinion);
  d.Save(folder / "left-pinion.rvd");
  for (bool gear : {false, true}) {
    Desk fresh;
    fresh.Open(folder / "left-pinion.rvd");
    ChooseMember(fresh, gear);
    EXPECT_EQ(Hands(fresh), kRightGearLeftPinion) << gear;
    EXPECT_EQ(fresh.w().cmbGearType.Text(), gear ? "Helical R.H." : "Helical L.H.");
  }
}

// The internal helical ring of the golden designs, right hand: its pinion
// is right hand on the page, in the data sheet, in a file naming the pinion
// and in the solids the desktop and `rovindel build` make, each twisting as
// a right-hand helix does.
TEST(HelicalHands, AnInternalRingAndItsPinionMeshWithTheSameHand) {
  const TempDir folder;
  const fs::path ring = GoldenDesign("helical_gear-internal.rvd");
  Desk d(" 0");
  d.Open(ring);
  EXPECT_EQ(Hands(d), kBothRight);
  EXPECT_EQ(SheetValues(d, "Hand of Helix"),
            (std::vector<sheet::CellValue>{std::string("Right Hand"), std::string("Right Hand")}));
  // One tooth space twists as the whole ring does.
  if (d.w().chkCreateCircularPattern(0).Value() == forms::kChecked) d.w().chkCreateCircularPattern(0).UserClicks();
  EXPECT_EQ(HandOfTwist(d, d.Build()), "Right Hand");

  ChooseMember(d, false);
  EXPECT_EQ(d.w().cmbGearType.Text(), "Helical R.H.");
  EXPECT_EQ(Hands(d), kBothRight);
  const cad::Document& pinion = d.Build();
  EXPECT_EQ(HandOfTwist(d, pinion), "Right Hand");
  const PartOutline desktop = OutlineOf(pinion);
  const fs::path pinionFile = folder / "pinion.rvd";
  d.Save(pinionFile);
  std::string batchHand;
  PartOutline batch;
  BuildByBatch(pinionFile, folder / "built", [&](const cad::Document& part) {
    batch = OutlineOf(part);
    batchHand = HandOfTwist(d, part);
  });
  EXPECT_EQ(batchHand, "Right Hand");
  ExpectSamePart(desktop, batch);

  // The ring's own file naming its pinion opens with both right hand.
  const fs::path named = folder / "named-pinion.rvd";
  std::ofstream(named, std::ios::binary) << WithValues(FileText(ring), {{"Type", "\"Pinion\""}, {"TeethToDraw", "\"15\""}});
  Desk fresh(" 0");
  fresh.Open(named);
  EXPECT_EQ(Hands(fresh), kBothRight);
}

}  // namespace
}  // namespace rovindel::testing
