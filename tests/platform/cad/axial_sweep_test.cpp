// A profile drawn in a plane through a helix's axis and swept along the
// helix, as a worm's thread space is cut: the profile stays in the planes
// through the axis, so every axial section shows it again, one lead further
// per turn, and the volume it takes away is its area's first moment about the
// axis times the angle turned (Pappus' rule for a screw motion, whose
// axial part sweeps nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/every_copy_cut.h"
#include "support/one_thread.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;
// A blank of 20 mm radius from z = -30 mm to +30 mm.
constexpr double kRadius = 0.02, kLength = 0.06;
// The space: root 16 mm from the axis, 2 mm wide there, flanks at 20 degrees,
// drawn 2 mm past the blank; a lead of 10 mm over two turns, all of it
// inside the blank's length, so the cut is a closed helical channel.
constexpr double kRoot = 0.016, kTop = 0.022, kRootHalfWidth = 0.001, kFlank = 20 * kPi / 180;
constexpr double kLead = 0.01, kTurns = 2, kHelixRadius = 0.018;

// The helix the space follows, and whether the blank is turned about its
// axis from its half section, as a worm's is, rather than drawn round it.
struct Thread {
  double lead = kLead, turns = kTurns;
  bool revolvedBlank = false;
};

// The blank, the space and the helix about an axis along z through (cx, cy),
// which need not be the part's own axis (a worm gear's spaces turn about the
// worm's).
struct Swept {
  Application app;
  Document& doc;
  double cx, cy;
  Swept(bool clockwise, double centreX = 0, double centreY = 0, Thread thread = {})
      : doc(*app.NewPart()), cx(centreX), cy(centreY) {
    if (thread.revolvedBlank) {
      // The half section in the plane through the axis whose sketch x is
      // the model's x and sketch y the model's -z.
      doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
      doc.InsertSketch();
      doc.CreateCenterLine(cx, kLength, 0, cx, -kLength, 0);
      const double x[] = {cx, cx + kRadius, cx + kRadius, cx}, y[] = {kLength / 2, kLength / 2, -kLength / 2, -kLength / 2};
      for (int i = 0; i < 4; ++i) doc.CreateLine(x[i], y[i], 0, x[(i + 1) % 4], y[(i + 1) % 4], 0);
      doc.FeatureRevolve(2 * kPi, false, 0, 0);
    } else {
      doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
      doc.InsertSketch();
      doc.CreateCircle(cx, cy, 0, cx + kRadius, cy, 0);
      doc.FeatureExtrusion(true, false, false, 6, 0, kLength, 0, false, false, false, false, 0, 0, false, false);
    }

    // The space in the plane parallel to the top plane that holds the axis:
    // sketch x is the model's x (radial), sketch y the model's -z (axial).
    doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
    if (cy != 0) doc.CreatePlaneAtOffset(cy, true);
    doc.InsertSketch();
    const double topHalfWidth = kRootHalfWidth + (kTop - kRoot) * std::tan(kFlank);
    const double top = cx + kTop, root = cx + kRoot;
    doc.CreateLine(top, topHalfWidth, 0, top, -topHalfWidth, 0);
    doc.CreateLine(top, -topHalfWidth, 0, root, -kRootHalfWidth, 0);
    doc.CreateLine(root, -kRootHalfWidth, 0, root, kRootHalfWidth, 0);
    doc.CreateLine(root, kRootHalfWidth, 0, top, topHalfWidth, 0);
    doc.InsertSketch();
    doc.FeatureByPositionReverse(0)->SetName("Space");

    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    doc.CreateCircle(cx, cy, 0, cx + kHelixRadius, cy, 0);
    doc.InsertHelix(false, clockwise, false, true, 1, thread.lead * thread.turns, thread.lead, thread.turns, 0, 0);
    doc.ClearSelection2(true);
    doc.Extension().SelectByID2("Helix/Spiral1", "REFERENCECURVES", 0, 0, 0, false, 4);
    doc.Extension().SelectByID2("Space", "SKETCH", 0, 0, 0, true, 1);
    doc.GetFeatureManager().InsertCutSwept(
        {false, true, false, false, false, false, false, false, false, false, false, false, false, false, true, true});
  }
};

// The half-width of the space at a distance r from the axis.
double HalfWidth(double r) { return kRootHalfWidth + (r - kRoot) * std::tan(kFlank); }

// The part of the space inside the blank, r from the root to the blank's
// radius: its first moment about the axis, integral of 2 w(r) r dr.
double SpaceMoment() {
  const double a = kRoot, b = kRadius, t = std::tan(kFlank), c = kRootHalfWidth - kRoot * t;
  return 2 * (c * (b * b - a * a) / 2 + t * (b * b * b - a * a * a) / 3);
}

// Either hand: the tool, which turns the other way about the axis, still
// faces outward, and so takes away the space, not all but the space.
TEST(AxialProfileSweep, TakesAwayThePappusVolumeOfTheProfileInsideTheBlank) {
  const double removed = SpaceMoment() * 2 * kPi * kTurns;
  const double blank = kPi * kRadius * kRadius * kLength;
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counterclockwise");
    Swept part(clockwise);
    const SolidCheck check = CheckSolid(part.doc);
    EXPECT_TRUE(check.valid);
    EXPECT_TRUE(check.closed);
    EXPECT_NEAR(blank - check.volume, removed, removed * 1e-3);
  }
}

// The root corners and the cut at the blank's surface as an axial section
// shows them, in the half plane at `angle` about the axis: the space's root
// width and its width at the blank's radius, and where its middle lies.
struct Notch {
  double middle, rootWidth, outerWidth;
};

std::vector<Notch> NotchesAt(const Swept& part, double angle) {
  const Vec3 radial{std::cos(angle), std::sin(angle), 0};
  const Vec3 centre{part.cx, part.cy, 0};
  const Frame plane{centre, radial, {0, 0, 1}, {std::sin(angle), -std::cos(angle), 0}};
  const PlanarSection section = SectionOfSolid(part.doc, plane, Line3{centre, {0, 0, 1}});
  // Points of the outline on the radial half line's side, by their radius.
  std::vector<double> root, outer;
  for (const SectionLoop& loop : section.loops)
    for (const Vec3& p : loop.points) {
      const double along = (p.x - part.cx) * radial.x + (p.y - part.cy) * radial.y;
      if (along <= 0) continue;
      if (std::abs(along - kRoot) < 1e-7) root.push_back(p.z);
      if (std::abs(along - kRadius) < 1e-7) outer.push_back(p.z);
    }
  std::sort(root.begin(), root.end());
  std::vector<Notch> notches;
  // Root points of one notch lie within its width; notches a lead apart.
  for (size_t i = 0; i < root.size();) {
    size_t j = i;
    while (j + 1 < root.size() && root[j + 1] - root[i] < kLead / 2) ++j;
    const double lo = root[i], hi = root[j], middle = (lo + hi) / 2;
    // The blank's surface is cut between the two flanks' ends nearest the
    // root's middle.
    double below = -1, above = 1;
    for (double z : outer) {
      if (z < middle && middle - z < kLead / 2) below = std::max(below, z);
      if (z > middle && z - middle < kLead / 2) above = std::min(above, z);
    }
    notches.push_back({middle, hi - lo, above - below});
    i = j + 1;
  }
  return notches;
}

TEST(AxialProfileSweep, EveryAxialSectionShowsTheProfileOneLeadApartTurnedWithTheHand) {
  struct Case {
    const char* name;
    bool clockwise;
    double cx, cy;
  };
  for (const Case& c : {Case{"right hand", false, 0, 0}, Case{"left hand", true, 0, 0},
                        Case{"right hand off the part's axis", false, 0.012, 0.035}}) {
    SCOPED_TRACE(c.name);
    const bool clockwise = c.clockwise;
    Swept part(clockwise, c.cx, c.cy);
    // A quarter turn on, the profile has risen a quarter lead (right hand) or
    // three quarters (left hand, which reaches that half plane last).
    for (const double quarter : {1.0, 2.0, 3.0}) {
      const double rise = (clockwise ? 4 - quarter : quarter) / 4 * kLead;
      const std::vector<Notch> notches = NotchesAt(part, quarter * kPi / 2);
      ASSERT_EQ(notches.size(), 2u) << quarter;  // two turns
      for (size_t k = 0; k < notches.size(); ++k) {
        EXPECT_NEAR(notches[k].middle, rise + k * kLead, 1e-6) << "quarter " << quarter << " notch " << k;
        EXPECT_NEAR(notches[k].rootWidth, 2 * kRootHalfWidth, 1e-6) << "quarter " << quarter << " notch " << k;
        EXPECT_NEAR(notches[k].outerWidth, 2 * HalfWidth(kRadius), 1e-6) << "quarter " << quarter << " notch " << k;
      }
    }
  }
}

// Further starts on a blank of revolution: the space patterned about the
// blank's axis. The space reaches 6.4 mm along the axis at its top, so on a
// lead of 16 mm two starts keep 8 mm apart and are cut with the first in
// one go, while on the lead of 10 mm they would overlap beyond the blank and
// are cut the ordinary way. A bore cut between the first start and the
// pattern asks for the body the first start leaves.
struct Starts {
  const char* name;
  int count;
  Thread thread;
  bool boreFirst;
};
constexpr Thread kApart{0.016, 1.5, true}, kOverlapping{kLead, kTurns, true};
constexpr Starts kStarts[] = {
    {"one start", 1, kOverlapping, false},
    {"two starts apart", 2, kApart, false},
    {"two starts overlapping beyond the blank", 2, kOverlapping, false},
    {"two starts apart, a bore between", 2, kApart, true},
};
constexpr double kBore = 0.005;

class AxialProfileStarts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const Starts& c : kStarts) parts_[c.name] = Make(c);
    // The same part built on one thread, its body made there.
    const testing::OnOneThread serial;
    onOneThread_ = Make(kStarts[1]);
    CheckSolid(onOneThread_->doc);
  }
  static void TearDownTestSuite() {
    parts_.clear();
    onOneThread_.reset();
  }

  static std::unique_ptr<Swept> Make(const Starts& c) {
    auto part = std::make_unique<Swept>(false, 0, 0, c.thread);
    Document& doc = part->doc;
    const std::string space = doc.FeatureByPositionReverse(0)->Name();
    if (c.boreFirst) {
      doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
      doc.InsertSketch();
      doc.CreateCircle(0, 0, 0, kBore, 0, 0);
      doc.InsertSketch();
      doc.FeatureCut(false, false, false, 1, 1, 0.1, 0.1, false, false, false, false, 0, 0, false, false);
    }
    if (c.count > 1) {
      doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
      doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
      EXPECT_TRUE(doc.InsertAxis());
      doc.ClearSelection2(true);
      doc.SelectByID(space, "BODYFEATURE", 0, 0, 0);
      doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
      EXPECT_NE(doc.GetFeatureManager().FeatureCircularPattern(c.count, 2 * kPi / c.count, false, "NULL", true),
                nullptr);
    }
    return part;
  }

  static inline std::map<std::string, std::unique_ptr<Swept>> parts_;
  static inline std::unique_ptr<Swept> onOneThread_;
};

// Each start takes away the Pappus volume of the space inside the blank
// (the starts keep apart inside it), and the part is the one the boolean of
// the first start and of every copy makes, through the spaces and the
// threads between them.
TEST_F(AxialProfileStarts, EachStartTakesItsPappusVolumeAndThePartIsEveryCopyCut) {
  for (const Starts& c : kStarts) {
    SCOPED_TRACE(c.name);
    const Document& doc = parts_.at(c.name)->doc;
    const double removed = c.count * SpaceMoment() * 2 * kPi * c.thread.turns;
    const double bore = c.boreFirst ? kPi * kBore * kBore * kLength : 0;
    const double left = kPi * kRadius * kRadius * kLength - bore - removed;
    EXPECT_NEAR(CheckSolid(doc).volume, left, removed * 1e-3);
    testing::ExpectSameAsEveryCopyCut(doc, testing::PlanesThroughTheTeeth(doc));
  }
}

// The starts split the blank's faces in one go, whose pieces are weighed
// on threads, each thread with the kernel's tools of its own: the part is,
// face for face and in the same order, the part built on one thread.
TEST_F(AxialProfileStarts, BuiltOnThreadsIsThePartBuiltOnOneThread) {
  testing::ExpectSameFaces(parts_.at(kStarts[1].name)->doc, onOneThread_->doc);
}

}  // namespace
}  // namespace rovindel::cad
