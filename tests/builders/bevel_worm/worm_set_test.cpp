// Create on the worm page, clicked as a designer clicks it, builds the worm,
// the worm gear or both in the test host. The solids are measured on their
// sections: the worm's axial section against the thread's trapezoid, the
// gear's mid-plane section against its tooth count and its axial section
// against the throat about the worm axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "builders/spur/spur_bench.h"
#include "core/worm_set.h"
#include "persistence/design_check.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "support/atomic_file.h"
#include "support/designer_input.h"
#include "support/every_copy_cut.h"
#include "support/one_thread.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kPi = std::numbers::pi;
constexpr double kMetresPerInch = 0.0254;
constexpr int kWormPage = 5;
constexpr int kMountingPage = 7;

struct Config {
  const char* name;
  int create;  // the create option: 0 both, 1 worm only, 2 gear only
  const char* hand;
  bool hub = false;  // a first-side hub with a set screw on the gear
  bool oneThread = false;  // built with everything on one thread
};

// A two-start worm of 8 diametral pitch and 1 inch pitch diameter on a
// 16-tooth gear, typed into the worm page, every gear tooth patterned.
void DesignWorm(SpurBench& t, const Config& c) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kWormPage);
  t.Choose(w.cmbDiametralModule, "Diametral pitches");
  t.Choose(w.cmbWormDiametralPitch, "8.0 Diametral Pitch");
  testing::Enter(w.txtWormThreads, "2");
  testing::Enter(w.txtWorm(0), "16");
  testing::Enter(w.txtWorm(9), "1");
  w.cmbHand.Locked = false;
  t.Choose(w.cmbHand, c.hand);
  w.optWormCreate(c.create).UserClicks();
  w.chkCreateCircularPattern(5).SetValue(forms::kChecked);
  w.txtTeethToDraw(5).SetText("16");
  if (c.hub) {
    // On the mounting page: a first-side hub, a half-inch bore with a square
    // keyway (which enables the set-screw box) and the set screw ticked.
    w.SSTab1.UserSelectsTab(kMountingPage);
    w.chkHub(1).UserClicks();
    t.Choose(w.cmbSettings, "Hub/c'bore 1st side");
    testing::Enter(w.txtHubDiameter, "1.25");
    testing::Enter(w.txtHubProjection, "0.5");
    testing::Enter(w.txtBore(2), "0.5");
    t.Choose(w.cmbKeySeat, "ANSI standard square keyway");
    w.chkSetScrew.UserClicks();
    w.SSTab1.UserSelectsTab(kWormPage);
  }
}

struct Built {
  WormDesign worm;
  std::vector<std::string> members;
  std::map<std::string, cad::Document*> parts;
  // Each member's check, made when first asked for: a check of the gear
  // costs as much as a section of it.
  mutable std::map<std::string, cad::SolidCheck> checks;
  const cad::SolidCheck& Check(const std::string& member) const {
    auto found = checks.find(member);
    if (found == checks.end()) found = checks.emplace(member, cad::CheckSolid(*parts.at(member))).first;
    return found->second;
  }
  std::string finished;
  std::unique_ptr<SpurBench> bench;
};

// Each configuration is built once for the whole program; the host and its
// parts are kept with it, so a test builds only the members it measures and
// each member serves every test that measures it.
const Built& Build(const Config& c) {
  static std::map<std::string, Built> parts;
  auto found = parts.find(c.name);
  if (found != parts.end()) return found->second;
  Built& b = parts[c.name];
  std::optional<testing::OnOneThread> oneThread;
  if (c.oneThread) oneThread.emplace();
  b.bench = std::make_unique<SpurBench>(" 3");
  SpurBench& t = *b.bench;
  DesignWorm(t, c);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  b.worm = t.program().design.worm;
  b.finished = t.window().lblWorking.Caption();
  for (const BuiltPart& part : t.program().builtParts) {
    const std::string member = part.member.empty() ? (c.create == 2 ? "gear" : "worm") : part.member;
    b.members.push_back(part.member);
    b.parts[member] = part.document;
  }
  return b;
}

const Config kBothRight{"both, right hand", 0, "Right Hand"};
// The worm is the first part of a set, built as when it is built alone.
const Config kWormRight{"worm only, right hand", 1, "Right Hand"};
const Config kWormLeft{"worm only, left hand", 1, "Left Hand"};
const Config kWormRightOnOneThread{"worm only, right hand, on one thread", 1, "Right Hand", false, true};
const Config kGearLeft{"gear only, left hand, hub", 2, "Left Hand", true};
// The teeth measured without the hub, whose cuts would leave the gear no
// longer the repeated sector a quick section serves.
const Config kGearLeftPlain{"gear only, left hand", 2, "Left Hand"};

double In(double inches) { return inches * kMetresPerInch; }

// The section of a part in the plane through the z axis at `angle` from the
// x axis, with the radial direction as the plane's first axis.
cad::PlanarSection AxialSection(const cad::Document& doc, double angle) {
  const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
  const cad::Frame plane{{0, 0, 0}, radial, {0, 0, 1}, {std::sin(angle), -std::cos(angle), 0}};
  return cad::SectionOfSolid(doc, plane, cad::Line3{{0, 0, 0}, {0, 0, 1}});
}

// Where the outline of a section crosses the radius r on the radial half
// line's side: the axial (z) positions, sorted.
std::vector<double> CrossingsAt(const cad::PlanarSection& s, double angle, double r) {
  const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
  std::vector<double> z;
  for (const cad::SectionLoop& loop : s.loops)
    for (size_t i = 0, j = loop.points.size() - 1; i < loop.points.size(); j = i++) {
      const cad::Vec3 &a = loop.points[j], &b = loop.points[i];
      const double ra = a.x * radial.x + a.y * radial.y, rb = b.x * radial.x + b.y * radial.y;
      if (ra <= 0 || rb <= 0 || (ra - r) * (rb - r) > 0 || ra == rb) continue;
      z.push_back(a.z + (b.z - a.z) * (r - ra) / (rb - ra));
    }
  std::sort(z.begin(), z.end());
  z.erase(std::unique(z.begin(), z.end(), [](double u, double v) { return std::abs(u - v) < 1e-9; }), z.end());
  return z;
}

// The nearest and farthest points of an axial section from the z axis on
// the radial half line's side, leaving out the axis itself (a part without
// a bore).
std::pair<double, double> RadialExtent(const cad::PlanarSection& s, double angle, double zLimit = 1e9) {
  const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
  double lo = 1e9, hi = 0;
  for (const cad::SectionLoop& loop : s.loops)
    for (const cad::Vec3& q : loop.points) {
      const double along = q.x * radial.x + q.y * radial.y;
      if (along <= 1e-9 || std::abs(q.z) > zLimit) continue;
      lo = std::min(lo, along);
      hi = std::max(hi, along);
    }
  return {lo, hi};
}

double DistanceToLoop(const cad::Vec3& p, const std::vector<cad::Vec3>& poly) {
  double best = 1e9;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const cad::Vec3 d = poly[i] - poly[j];
    const double len2 = d.x * d.x + d.y * d.y + d.z * d.z;
    double u = len2 > 0 ? ((p.x - poly[j].x) * d.x + (p.y - poly[j].y) * d.y + (p.z - poly[j].z) * d.z) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - poly[j].x - u * d.x, p.y - poly[j].y - u * d.y, p.z - poly[j].z - u * d.z));
  }
  return best;
}

double DistanceToSection(const cad::Vec3& p, const cad::PlanarSection& s) {
  double best = 1e9;
  for (const cad::SectionLoop& loop : s.loops) best = std::min(best, DistanceToLoop(p, loop.points));
  return best;
}

// The largest distance of a section's points from another section once
// each point is moved by `move`.
template <typename Move>
double Misfit(const cad::PlanarSection& from, const cad::PlanarSection& onto, Move move) {
  double worst = 0;
  for (const cad::SectionLoop& loop : from.loops)
    for (const cad::Vec3& p : loop.points) worst = std::max(worst, DistanceToSection(move(p), onto));
  return worst;
}

cad::Vec3 Turned(const cad::Vec3& p, double a) {
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}

// Sections across a solid's axis are each taken once for the program: the
// parts are built once and never change, and the tests share heights.
const cad::PlanarSection& Across(const cad::Document& doc, double z) {
  static std::map<std::pair<const cad::Document*, double>, cad::PlanarSection> taken;
  auto found = taken.find({&doc, z});
  if (found == taken.end())
    found = taken
                .emplace(std::pair{&doc, z}, cad::SectionOfSolid(doc, cad::Frame{{0, 0, z}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                                                 cad::Line3{{0, 0, 0}, {0, 0, 1}}))
                .first;
  return found->second;
}

// Just inside a gear face: a plane on the face itself would cut the face.
double NearFace(const WormDesign& w) { return In(w.WormGearFaceWidth) / 2 * 0.98; }

TEST(WormSetBuild, BothMembersLeaveTwoPartsEachOneSolid) {
  const Built& b = Build(kBothRight);
  EXPECT_EQ(b.finished, "Finished....");
  EXPECT_EQ(b.members, (std::vector<std::string>{"worm", "gear"}));
  for (const char* name : {"worm", "gear"}) {
    SCOPED_TRACE(name);
    const cad::SolidCheck& check = b.Check(name);
    EXPECT_EQ(check.solids, 1);
    EXPECT_TRUE(check.valid && check.closed);
  }
  // The worm part carries the set the driver wrote, the gear the set Create wrote.
  for (const char* member : {"worm", "gear"})
    EXPECT_EQ(b.parts.at(member)->CustomInfo2("", "ProductType"), "Worm") << member;
}

// The worm's axial section: at the pitch radius the spaces and threads are
// each half an axial pitch wide; at any other radius r in the flank the
// space is p/2 + 2 (r - d/2) tan(phi) wide, phi the pressure angle over the
// cosine of the lead angle, and the thread the rest of the axial pitch.
TEST(WormSetBuild, WormAxialSectionShowsTheThreadOneAxialPitchApartWithStraightFlanks) {
  for (const Config& c : {kWormRight, kWormLeft}) {
    SCOPED_TRACE(c.name);
    const Built& b = Build(c);
    const WormDesign& w = b.worm;
    const double p = In(w.WormLead / w.iGearThread);
    const double lambda = std::atan(w.WormLead / (kPi * w.WormPitchDiameter));
    const double t = std::tan(w.WormPressureAngle * kPi / 180 / std::cos(lambda));
    const double d = In(w.WormPitchDiameter);
    // A half plane off the thread's start for the left hand.
    for (const double angle : {std::string(c.hand) == "Right Hand" ? 0.0 : 1.0}) {
      const cad::PlanarSection s = AxialSection(*b.parts.at("worm"), angle);
      // The root and outside circles.
      const auto [root, outside] = RadialExtent(s, angle, In(w.WormLength) / 2 - p / 4);
      EXPECT_NEAR(root, d / 2 - In(w.WormDedendum), 1e-7);
      EXPECT_NEAR(outside, In(w.WormOD) / 2, 1e-7);
      for (const double dr : {0.0, -In(w.WormAddendum) / 2, In(w.WormAddendum) / 2}) {
        SCOPED_TRACE(dr);
        // The crossings clear of the faces and chamfers.
        std::vector<double> z;
        for (const double at : CrossingsAt(s, angle, d / 2 + dr))
          if (std::abs(at) < In(w.WormLength) / 2 - p / 4) z.push_back(at);
        ASSERT_GE(z.size(), 5u);
        const double space = p / 2 + 2 * dr * t;
        for (size_t i = 0; i + 2 < z.size(); ++i) {
          const double gap = z[i + 1] - z[i], next = z[i + 2] - z[i + 1];
          EXPECT_NEAR(gap + next, p, 1e-6) << i;
          EXPECT_NEAR(std::min(std::abs(gap - space), std::abs(gap - (p - space))), 0, 1e-6) << i;
        }
      }
    }
  }
}

TEST(WormSetBuild, WormIsSymmetricForItsStartsAndLeftHandMirrorsRightHand) {
  const Built& right = Build(kWormRight);
  const Built& left = Build(kWormLeft);
  const cad::Document& rh = *right.parts.at("worm");
  const cad::Document& lh = *left.parts.at("worm");
  const int n = right.worm.iGearThread;
  // One section across each hand's axis, off the mid-plane, serves both
  // the symmetry and the mirror.
  const cad::PlanarSection leftAcross = Across(lh, In(0.1));
  const cad::PlanarSection rightAcross = Across(rh, In(0.1));
  EXPECT_LT(Misfit(rightAcross, rightAcross, [&](const cad::Vec3& q) { return Turned(q, 2 * kPi / n); }), 1e-6);
  // A quarter of the way round is no symmetry of a two-start thread.
  EXPECT_GT(Misfit(rightAcross, rightAcross, [&](const cad::Vec3& q) { return Turned(q, kPi / n / 2); }), 1e-4);
  EXPECT_NEAR(right.Check("worm").volume, left.Check("worm").volume, right.Check("worm").volume * 1e-4);
  // The mirror in the plane y = 0: the left hand's section across the axis
  // is the right hand's reflected.
  EXPECT_LT(Misfit(leftAcross, rightAcross, [](const cad::Vec3& q) { return cad::Vec3{q.x, -q.y, q.z}; }), 1e-6);
  EXPECT_GT(Misfit(leftAcross, rightAcross, [](const cad::Vec3& q) { return q; }), 1e-4);
}

// The worm's first start splits the blank's faces by its thread, and the
// further start only the faces of the blank it meets, keeping those the
// first start cut: the same solid as the first start's boolean and every
// further start cut in one more.
TEST(WormSetBuild, WormIsTheSolidEveryCopyCutMakes) {
  const Built& b = Build(kWormRight);
  const cad::Document& worm = *b.parts.at("worm");
  const std::vector<cad::Frame> planes = testing::PlanesThroughTheTeeth(worm);
  testing::ExpectSameAsEveryCopyCut(worm, {planes[1], planes[3]});
}

// The kernel builds its projectors onto the worm's helical faces on
// threads ahead of the split's steps that would build them one by one: the
// worm is, face for face and in the same order, the worm built on one
// thread.
TEST(WormSetBuild, WormBuiltOnThreadsIsTheWormBuiltOnOneThread) {
  testing::ExpectSameFaces(*Build(kWormRight).parts.at("worm"), *Build(kWormRightOnOneThread).parts.at("worm"));
}

// The gear's section at its mid-plane: N spaces 360/N apart, the root
// circle of the gear's pitch diameter less two dedendums, the throat of
// the pitch diameter plus two addendums (D + 2a).
TEST(WormSetBuild, GearMidPlaneShowsItsTeethAndThroat) {
  // The left hand is the right hand's mirror in the mid-plane (below).
  for (const Config& c : {kBothRight}) {
    SCOPED_TRACE(c.name);
    const Built& b = Build(c);
    const WormDesign& w = b.worm;
    const int N = w.WormGearNumberOfTeeth;
    const cad::PlanarSection mid = Across(*b.parts.at("gear"), 0);
    EXPECT_LT(Misfit(mid, mid, [&](const cad::Vec3& q) { return Turned(q, 2 * kPi / N); }), 1e-6);
    EXPECT_GT(Misfit(mid, mid, [&](const cad::Vec3& q) { return Turned(q, kPi / N); }), 1e-4);
    double minR = 1e9, maxR = 0;
    for (const auto& loop : mid.loops)
      if (loop.maxRadius > In(w.WormGearPitchDiameter) / 4)
        minR = std::min(minR, loop.minRadius), maxR = std::max(maxR, loop.maxRadius);
    EXPECT_NEAR(maxR, In(w.WormGearPitchDiameter + 2 * w.WormAddendum) / 2, 1e-6);
    EXPECT_NEAR(minR, In(w.WormGearPitchDiameter - 2 * w.WormDedendum) / 2, In(0.005));
  }
}

// Through the gear's axis, on a tooth: the throat is an arc of radius
// r_t = d/2 - a about the worm's axis at the centre distance, reaching
// x_c = sqrt(r_t^2 - (C - R_o)^2) each way to the outside cylinder of the
// gear's outside diameter, and the faces are a face width apart.
// The gear's tooth spaces are one sector turned into every place: the same
// solid as every copy cut from the blank.
TEST(WormSetBuild, GearIsTheSolidEveryCopyCutMakes) {
  const Built& b = Build(kGearLeftPlain);
  const cad::Document& gear = *b.parts.at("gear");
  // One plane across the axis and one along it: every section through the
  // swept spaces costs as much as a build.
  const std::vector<cad::Frame> planes = testing::PlanesThroughTheTeeth(gear);
  testing::ExpectSameAsEveryCopyCut(gear, {planes[1], planes[3]}, 1e-3);
}

TEST(WormSetBuild, GearAxialSectionShowsTheThroatAboutTheWormAxis) {
  const Built& b = Build(kBothRight);
  const WormDesign& w = b.worm;
  const double rt = In(w.WormPitchDiameter / 2 - w.WormAddendum), cd = In(w.WormCenterDistance);
  const double Ro = In(w.WormGearOD) / 2, xc = std::sqrt(rt * rt - (cd - Ro) * (cd - Ro));
  // The spaces are centred where the worm's axis lies (the y axis), the
  // teeth half a pitch round.
  const double angle = kPi / 2 + kPi / w.WormGearNumberOfTeeth;
  const cad::PlanarSection s = AxialSection(*b.parts.at("gear"), angle);
  EXPECT_LE(RadialExtent(s, angle).second, Ro + 1e-7);
  // The faces, a face width apart, close the section at either end.
  double zLo = 1e9, zHi = -1e9;
  for (const auto& loop : s.loops)
    for (const cad::Vec3& q : loop.points) zLo = std::min(zLo, q.z), zHi = std::max(zHi, q.z);
  EXPECT_NEAR(zHi - zLo, In(w.WormGearFaceWidth), 1e-9);
  const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
  int onThroat = 0;
  for (const auto& loop : s.loops)
    for (const cad::Vec3& q : loop.points) {
      const double rho = q.x * radial.x + q.y * radial.y;
      if (rho < cd - rt - 1e-7) continue;
      // Nothing of the gear stands inside the throat; across its middle the
      // tooth's tip lies on it. Towards the throat's ends the tooth twists
      // away from the plane by the lead angle and the thread, turning past,
      // has taken its tip's corner.
      const double fromWormAxis = std::hypot(cd - rho, q.z);
      EXPECT_GT(fromWormAxis, rt - 1e-7) << q.z;
      const bool onArc = std::abs(fromWormAxis - rt) < 1e-7;
      if (std::abs(q.z) < xc / 2) {
        EXPECT_TRUE(onArc) << q.z;
      }
      if (onArc) ++onThroat;
    }
  EXPECT_GE(onThroat, 5);
}

// Where the outline of a section across the z axis crosses the circle of
// radius r: the polar angles, sorted.
std::vector<double> AnglesAt(const cad::PlanarSection& s, double r) {
  std::vector<double> at;
  for (const cad::SectionLoop& loop : s.loops)
    for (size_t i = 0, j = loop.points.size() - 1; i < loop.points.size(); j = i++) {
      const cad::Vec3 &a = loop.points[j], &b = loop.points[i];
      const double ra = std::hypot(a.x, a.y), rb = std::hypot(b.x, b.y);
      if ((ra - r) * (rb - r) > 0 || ra == rb) continue;
      const double u = (r - ra) / (rb - ra);
      at.push_back(std::atan2(a.y + u * (b.y - a.y), a.x + u * (b.x - a.x)));
    }
  std::sort(at.begin(), at.end());
  return at;
}

// The middle of the gap between the crossings either side of `near`.
double MiddleAround(const std::vector<double>& at, double near) {
  const auto after = std::upper_bound(at.begin(), at.end(), near);
  if (after == at.begin() || after == at.end()) return 1e9;
  return (*(after - 1) + *after) / 2;
}

// The gear's spaces are the worm's thread, a helix about the worm's axis,
// cut into the gear. The worm's axis runs along x at y = C, z = 0 (C the
// centre distance), the space at the mid-plane centred on the y axis. A
// point of the gear's pitch circle (radius R) at height z, turned by alpha
// from the y axis, is (-R sin alpha, R cos alpha, z): it sits at the angle
// phi = atan2(z, C - R cos alpha) about the worm's axis, and the thread's
// middle has moved phi L / 2 pi along that axis (L the lead). The space's
// middle is where R sin alpha = phi L / 2 pi. Near the mid-plane that is
// alpha = z tan(lambda) / R, the helix of the lead angle lambda on the
// gear's pitch cylinder (tan lambda = L / pi d, C - R = d / 2); towards the
// faces the helix about the worm's axis turns less. A right-hand gear turns
// one way, the left hand the other.
double SpaceTurnAt(const WormDesign& w, double z) {
  const double R = In(w.WormGearPitchDiameter) / 2, C = In(w.WormCenterDistance), L = In(w.WormLead);
  double alpha = 0;
  for (int i = 0; i < 50; ++i) alpha = std::asin(std::atan2(z, C - R * std::cos(alpha)) * L / (2 * kPi) / R);
  return alpha;
}

TEST(WormSetBuild, GearFacesShowTheSpaceTurnedByTheLeadAngle) {
  double turned[2] = {0, 0};
  for (const Config& c : {kBothRight, kGearLeftPlain}) {
    SCOPED_TRACE(c.name);
    const Built& b = Build(c);
    const WormDesign& w = b.worm;
    const double lambda = std::atan(w.WormLead / (kPi * w.WormPitchDiameter));
    const double R = In(w.WormGearPitchDiameter) / 2;
    const double z = NearFace(w);
    const double turn = SpaceTurnAt(w, z);
    // The helix of the lead angle is the same turn to first order.
    EXPECT_NEAR(SpaceTurnAt(w, z / 100) * 100, z * std::tan(lambda) / R, 1e-4 * turn);
    double sense[2] = {0, 0};
    // The left hand at its second face only: the first mirrors the right's.
    for (const int face : {-1, 1}) {
      if (c.create == kGearLeftPlain.create && face < 0) continue;
      SCOPED_TRACE(face);
      const std::vector<double> at = AnglesAt(Across(*b.parts.at("gear"), face * z), R);
      ASSERT_GE(at.size(), 2u * w.WormGearNumberOfTeeth);
      // One of the two turns centres a space there; the other lands on a tooth
      // a quarter pitch or more from its middle.
      const double plus = MiddleAround(at, kPi / 2 + turn) - (kPi / 2 + turn);
      const double minus = MiddleAround(at, kPi / 2 - turn) - (kPi / 2 - turn);
      EXPECT_LT(std::min(std::abs(plus), std::abs(minus)), 2e-3) << plus << " " << minus;
      EXPECT_GT(std::max(std::abs(plus), std::abs(minus)), 1e-2) << plus << " " << minus;
      sense[face > 0] = std::abs(plus) < std::abs(minus) ? 1 : -1;
    }
    // The two faces turn opposite ways from the mid-plane.
    if (c.create == kBothRight.create) {
      EXPECT_EQ(sense[0], -sense[1]);
    }
    turned[std::string(c.hand) == "Left Hand"] = sense[1];
  }
  EXPECT_EQ(turned[0], -turned[1]);
}

// The left-hand gear is the right hand's mirror in the mid-plane.
TEST(WormSetBuild, LeftHandGearMirrorsRightHand) {
  const Built& right = Build(kBothRight);
  const Built& left = Build(kGearLeftPlain);
  // The heights the face test takes.
  const double z = NearFace(right.worm);
  const cad::PlanarSection& l = Across(*left.parts.at("gear"), z);
  const cad::PlanarSection& r = Across(*right.parts.at("gear"), -z);
  EXPECT_LT(Misfit(l, r, [](const cad::Vec3& q) { return cad::Vec3{q.x, q.y, -q.z}; }), 1e-6);
  EXPECT_GT(Misfit(l, r, [&](const cad::Vec3& q) { return cad::Vec3{-q.x, q.y, -q.z}; }), 1e-5);
}

TEST(WormSetBuild, WormOnlyAndGearOnlyBuildOnePartAndTheGearTakesItsHub) {
  const Built& worm = Build(kWormLeft);
  EXPECT_EQ(worm.members, (std::vector<std::string>{""}));
  EXPECT_EQ(worm.worm.WormCreate, 1);
  const Built& gear = Build(kGearLeft);
  EXPECT_EQ(gear.members, (std::vector<std::string>{""}));
  EXPECT_EQ(gear.worm.WormCreate, 2);
  const cad::SolidCheck& check = gear.Check("gear");
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid && check.closed);
  // The hub stands half an inch off the first face.
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, In(gear.worm.WormGearFaceWidth + 0.5), 1e-6);
}

// The set screw is a radial hole through the middle of the hub's length:
// across the gear's axis there the hole opens the hub's wall from its
// outside to the bore, so the hub's section is one loop; clear of the hole,
// near the hub's end, it is the outside circle and the keyed bore apart.
TEST(WormSetBuild, GearHubTakesItsSetScrewHole) {
  const Built& gear = Build(kGearLeft);
  EXPECT_EQ(gear.finished, "Finished....");
  const cad::SolidCheck& check = gear.Check("gear");
  const double face = In(gear.worm.WormGearFaceWidth) / 2;
  // The hub stands off whichever face the box reaches past.
  const double side = check.boxMax.z > face + In(0.25) ? 1.0 : -1.0;
  const cad::Document& doc = *gear.parts.at("gear");
  const cad::PlanarSection clear = Across(doc, side * (face + In(0.45)));
  const cad::PlanarSection hole = Across(doc, side * (face + In(0.25)));
  ASSERT_EQ(clear.loops.size(), 2u);
  EXPECT_EQ(hole.loops.size(), 1u);
  for (const cad::PlanarSection* s : {&clear, &hole}) {
    double outer = 0;
    for (const cad::SectionLoop& loop : s->loops) outer = std::max(outer, loop.maxRadius);
    EXPECT_NEAR(outer, In(1.25) / 2, 1e-7);
  }
  EXPECT_LT(hole.area, clear.area);
}

// The blanks carry the lengths they are drawn from as named dimensions of
// their base sketches, and each drives what it names: the worm's length L,
// its outside radius and its chamfers (a hundredth of the outside diameter),
// the end face's distance from the middle (L/2); the gear's face (W/2), its
// chamfers (5.56 % of the face width), outside radius, the throat's radius
// d/2 - a about the worm axis and that axis's distance from the gear's, the
// centre distance.
TEST(WormSetBuild, TheBlanksNamedDimensionsMeasureAndDriveWhatTheyName) {
  const Built& b = Build(kBothRight);
  const WormDesign& w = b.worm;
  const double c = 0.01 * w.WormOD, cg = 0.0556 * w.WormGearFaceWidth;
  const struct {
    const char* member;
    const char* sketch;
    std::vector<std::pair<const char*, double>> named;
  } blanks[] = {
      {"worm",
       "Worm-BaseSketch",
       {{"Hub Surface", w.WormLength / 2},
        {"Chamfer (1)", c},
        {"Chamfer (2)", c},
        {"OD", w.WormOD / 2},
        {"Chamfer (3)", c},
        {"Chamfer (4)", c},
        {"Worm Length", w.WormLength}}},
      {"gear",
       "WormGear-BaseSketch",
       {{"Hub Surface", w.WormGearFaceWidth / 2},
        {"Chamfer (1)", cg},
        {"Chamfer (2)", cg},
        {"OD", w.WormGearOD / 2},
        {"Clearance Radius", w.WormPitchDiameter / 2 - w.WormAddendum},
        {"Clearance Radius Y", w.WormCenterDistance}}},
  };
  for (const auto& blank : blanks) {
    const cad::Document& doc = *b.parts.at(blank.member);
    for (const auto& [name, inches] : blank.named) {
      const cad::Dimension* dimension = doc.Parameter(std::string(name) + "@" + blank.sketch);
      ASSERT_NE(dimension, nullptr) << blank.member << " " << name;
      EXPECT_NEAR(dimension->SystemValue(), In(inches), 1e-9) << blank.member << " " << name;
    }
    // Without a bore there is no bore to name.
    EXPECT_EQ(doc.Parameter(std::string("Bore@") + blank.sketch), nullptr) << blank.member;
  }

  // Each member built again, one of its lengths changed through its name,
  // and the rebuilt solid measured.
  SpurBench t(" 3");
  DesignWorm(t, {"", 0, "Right Hand"});
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  ASSERT_EQ(t.program().builtParts.size(), 2u);
  cad::Document& worm = *t.program().builtParts[0].document;
  cad::Document& gear = *t.program().builtParts[1].document;
  // Less thin than a chamfer, so that the chamfers, whose ends follow the
  // outside line, still fall towards the faces.
  const double longer = In(w.WormLength + 0.25), thinner = In(w.WormOD / 2 - c / 2);
  worm.Parameter("Worm Length@Worm-BaseSketch")->SetSystemValue(longer);
  worm.Parameter("OD@Worm-BaseSketch")->SetSystemValue(thinner);
  worm.EditRebuild();
  const cad::SolidCheck wormCheck = cad::CheckSolid(worm);
  EXPECT_EQ(wormCheck.solids, 1);
  EXPECT_TRUE(wormCheck.valid && wormCheck.closed);
  EXPECT_NEAR(wormCheck.boxMax.z - wormCheck.boxMin.z, longer, 1e-7);
  EXPECT_NEAR(RadialExtent(AxialSection(worm, 0), 0, In(w.WormLength / 2 - 2 * c)).second, thinner, 1e-7);

  // A throat of a smaller radius about the worm axis leaves the teeth's tips
  // at the mid-plane farther out: at the centre distance less that radius.
  const double throat = In(w.WormPitchDiameter / 2 - w.WormAddendum - 0.01);
  gear.Parameter("Clearance Radius@WormGear-BaseSketch")->SetSystemValue(throat);
  gear.EditRebuild();
  double tips = 0;
  for (const cad::SectionLoop& loop : Across(gear, 0).loops) tips = std::max(tips, loop.maxRadius);
  EXPECT_NEAR(tips, In(w.WormCenterDistance) - throat, 1e-6);
}

const cad::Sketch& SketchOf(const cad::Document& doc, const std::string& name) {
  const cad::Feature* feature = doc.FeatureByName(name);
  if (feature == nullptr || feature->GetSpecificFeature() == nullptr) throw std::runtime_error("no sketch " + name);
  return *feature->GetSpecificFeature();
}

size_t RelationsOn(const cad::Sketch& sketch, const std::string& type, const cad::Entity* entity) {
  return std::count_if(sketch.Relations().begin(), sketch.Relations().end(), [&](const cad::Relation& r) {
    return r.type == type && std::find(r.entities.begin(), r.entities.end(), entity) != r.entities.end();
  });
}

// What holds each sketch in place: the worm's pitch circle concentric with
// the origin; the thread space's top edge vertical (along the axis) and
// every edge fixed. The gear's tooth space in its mid-plane is its two
// flanks, each the other's mirror across the line of centres, closed by its
// root and its top.
TEST(WormSetBuild, TheSketchesHoldTheirRelationsAndTheGearsMidPlaneSpaceIsSymmetric) {
  const Built& b = Build(kBothRight);
  const cad::Document& worm = *b.parts.at("worm");
  const cad::Feature* helix = nullptr;
  for (const auto& f : worm.Features())
    if (f->Type() == cad::FeatureType::Helix) helix = f.get();
  ASSERT_NE(helix, nullptr);
  const auto* helixSketch = dynamic_cast<const cad::Feature*>(helix->Reference("profile"));
  ASSERT_NE(helixSketch, nullptr);
  const cad::Sketch& circle = *helixSketch->GetSpecificFeature();
  ASSERT_EQ(circle.Segments().size(), 1u);
  EXPECT_EQ(RelationsOn(circle, "sgCONCENTRIC", circle.Segments()[0].get()), 1u);

  const cad::Sketch& thread = SketchOf(worm, "Tooth-Sketch");
  std::vector<const cad::SketchSegment*> edges;
  for (const auto& segment : thread.Segments())
    if (segment->Type() == cad::SegmentType::Line) edges.push_back(segment.get());
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_NEAR(edges[0]->start->X(), edges[0]->end->X(), 1e-12);
  EXPECT_EQ(RelationsOn(thread, "sgVERTICAL", edges[0]), 1u);
  for (const cad::SketchSegment* edge : edges) EXPECT_EQ(RelationsOn(thread, "sgFIXED", edge), 1u) << edge->Name();

  // The gear's space in the mid-plane: the thread's section there is a rack
  // symmetric about the line of centres, so the space is too.
  const cad::Sketch& space = SketchOf(*b.parts.at("gear"), "Tooth-Sketch");
  std::vector<const cad::SketchSegment*> flanks;
  size_t lines = 0;
  for (const auto& segment : space.Segments()) {
    EXPECT_FALSE(segment->ConstructionGeometry());
    if (segment->Type() == cad::SegmentType::Spline) flanks.push_back(segment.get());
    if (segment->Type() == cad::SegmentType::Line) ++lines;
  }
  ASSERT_EQ(flanks.size(), 2u);
  EXPECT_EQ(lines, 2u) << "the root and the top close the space";
  const std::vector<cad::SketchPoint*> one = flanks[0]->DefiningPoints(), other = flanks[1]->DefiningPoints();
  ASSERT_EQ(one.size(), other.size());
  ASSERT_GE(one.size(), 10u);
  for (size_t k = 0; k < one.size(); ++k) {
    const cad::Point2 p = one[k]->Position(), q = other[other.size() - 1 - k]->Position();
    EXPECT_NEAR(p.x, -q.x, 1e-12) << k;
    EXPECT_NEAR(p.y, q.y, 1e-12) << k;
  }
}

// A set of a pitch, hand, threads and tooth form other than the page's
// first ones, saved, opened in a fresh program and built again: the same
// worm, named after the same pitch, of the same volume, with the same
// property set, which the check of a design file lets in when read back.
TEST(WormSetBuild, ASavedSetOpenedInAFreshProgramBuildsTheSamePart) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.path() / "worm.rvd";
  auto build = [](SpurBench& t) -> cad::Document& {
    t.window().optWormCreate(1).UserClicks();
    AttachCreateCommand(t.program(), AvailableCreateBuilders());
    t.window().cmdDraw.UserClicks();
    EXPECT_EQ(t.window().lblWorking.Caption(), "Finished....");
    EXPECT_EQ(t.program().builtParts.size(), 1u);
    return *t.program().builtParts.at(0).document;
  };
  SpurBench a(" 3");
  MainWindowControls& w = a.window();
  w.SSTab1.UserSelectsTab(kWormPage);
  a.Choose(w.cmbDiametralModule, "Diametral pitches");
  a.Choose(w.cmbWormToothProportions, "Coarse Pitch Involute 25 deg");
  a.Choose(w.cmbWormDiametralPitch, "12.0 Diametral Pitch");
  testing::Enter(w.txtWormThreads, "3");
  testing::Enter(w.txtWorm(0), "36");
  testing::Enter(w.txtWorm(9), "1.5");
  testing::Enter(w.txtWorm(10), "2");
  w.cmbHand.Locked = false;
  a.Choose(w.cmbHand, "Left Hand");
  WriteFileAtomically(file, DesignFileText(a.program()));
  const cad::Document& first = build(a);

  SpurBench b(" 3");
  b.services().dialogs().ExpectOpen(file.string());
  mnuOpenSave_Click(b.program(), 0);
  const cad::Document& again = build(b);

  const std::string name = "12.0 Diametral Pitch, Coarse Pitch Involute 25 deg";
  EXPECT_NE(first.FeatureByName(name), nullptr);
  EXPECT_NE(again.FeatureByName(name), nullptr);
  const cad::SolidCheck before = cad::CheckSolid(first), after = cad::CheckSolid(again);
  EXPECT_EQ(after.solids, 1);
  EXPECT_NEAR(after.volume, before.volume, before.volume * 1e-9);
  // Every property but the identifier each write draws afresh.
  const std::vector<std::string> names = first.GetCustomInfoNames2("");
  EXPECT_EQ(again.GetCustomInfoNames2(""), names);
  DesignTemplateFile readBack;
  for (const std::string& property : names) {
    if (property != "InternalID") {
      EXPECT_EQ(again.CustomInfo(property), first.CustomInfo(property)) << property;
    }
    readBack.TemplateNames.push_back(property);
    readBack.TemplateValues.push_back(again.CustomInfo(property));
  }
  EXPECT_EQ(again.CustomInfo("PitchData"), "12.0 Diametral Pitch");
  EXPECT_EQ(CheckDesignValues(readBack, b.program().messages), std::nullopt);
}

// A worm of no length, or one whose pitch diameter leaves its thread no
// root, reaching Create (the page refuses both when typed) is refused before
// the host is touched, in the page's words after the field's label.
TEST(WormSetBuild, CreateRefusesAWormLengthOrPitchDiameterOutsideThePagesRangeBeforeAnyPart) {
  const struct {
    double length, pitchDiameter;
    std::string message;
  } cases[] = {
      {0, 1, "Worm length: Please enter a number greater than 0."},
      {-1, 1, "Worm length: Please enter a number greater than 0."},
      // Twice the dedendum at 8 diametral pitch: 2 x 1.25 / 8 in.
      {1, 0.3, "Worm pitch dia.: The worm pitch diameter must be greater than twice the dedendum, 0.3125in, so "
               "that the thread has a root."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    SpurBench t(" 3");
    DesignWorm(t, {"", 1, "Right Hand"});
    t.program().design.worm.WormLength = c.length;
    t.program().design.worm.WormPitchDiameter = c.pitchDiameter;
    t.window().txtWorm(10).SetText(std::to_string(c.length));
    t.window().txtWorm(9).SetText(std::to_string(c.pitchDiameter));
    t.services().messageBoxes().Expect(c.message, forms::msgbox::Exclamation | forms::msgbox::SystemModal,
                                       forms::msgbox::Ok);
    AttachCreateCommand(t.program(), AvailableCreateBuilders());
    t.window().cmdDraw.UserClicks();
    t.services().messageBoxes().VerifyAllShown();
    EXPECT_TRUE(t.program().builtParts.empty());
    EXPECT_TRUE(t.services().cad().Documents().empty());
  }
}

// The worm gear's part opens from the options' template, as the worm's does.
TEST(WormSetBuild, TheGearsPartOpensFromThePartTemplateAsTheWormsDoes) {
  testing::TempDir dir;
  SpurBench t(" 3");
  const std::filesystem::path shopTemplate = dir.path() / "shop.prtdot";
  {
    cad::Document& part = *t.services().cad().NewPart();
    part.AddCustomInfo2("Shop", cad::kPropertyText, "Tessa");
    part.SaveAs(shopTemplate);
    t.services().cad().CloseDoc(&part);
  }
  t.program().optionValues.TemplateName = shopTemplate.string();
  DesignWorm(t, {"", 0, "Right Hand"});
  // One tooth space is enough to show where the part came from.
  t.window().chkCreateCircularPattern(5).SetValue(forms::kUnchecked);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  ASSERT_EQ(t.program().builtParts.size(), 2u);
  for (const BuiltPart& part : t.program().builtParts) EXPECT_EQ(part.document->CustomInfo("Shop"), "Tessa") << part.member;
}

TEST(WormSetBuild, CancelOnTheArcsQuestionBuildsNoGear) {
  const std::string question =
      "You have the option check box to over ride the creation of 2d splines with arcs.\r"
      "Worms gears cannot be created with arcs on this release.\r"
      "If your installation crashes during the creation 2dsplines then select cancel.";
  for (const int create : {0, 2}) {
    SCOPED_TRACE(create);
    SpurBench t(" 3");
    DesignWorm(t, {"", create, "Right Hand"});
    t.ArcFlanks();
    t.services().messageBoxes().Expect(question, forms::msgbox::Cancel);
    AttachCreateCommand(t.program(), AvailableCreateBuilders());
    t.window().cmdDraw.UserClicks();
    const BuiltParts& parts = t.program().builtParts;
    if (create == 2) {
      EXPECT_TRUE(parts.empty());
      continue;
    }
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(t.program().design.worm.WormCreate, 1);
    EXPECT_EQ(cad::CheckSolid(*parts[0].document).solids, 1);
  }
}

// The gear's new part comes with no planes to read (a template without
// them): the designer is told, the command ends with the worm built and
// recorded, and nothing of the gear is drawn into the empty part.
TEST(WormSetBuild, AGearPartWithoutPlanesEndsTheCommand) {
  SpurBench t(" 3");
  DesignWorm(t, {"", 0, "Right Hand"});
  cad::Application& host = t.services().cad();
  host.SetPartTemplate([&]() {
    if (t.program().builtParts.empty()) return cad::Document::NewPart(host.HostLanguage(), host.MajorVersion());
    return std::make_unique<cad::Document>(cad::DocumentType::Part, host.HostLanguage(), host.MajorVersion());
  });
  t.services().messageBoxes().Expect("The planes of the new part for the worm gear could not be read. The build stops.");
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  t.services().messageBoxes().VerifyAllShown();
  // The worm was finished, but a command that ended early built no part.
  EXPECT_TRUE(t.program().builtParts.empty());
  // The gear's build never began.
  EXPECT_EQ(t.program().design.worm.WormCreate, 1);
  ASSERT_EQ(host.Documents().size(), 2u);
  EXPECT_EQ(cad::CheckSolid(*host.Documents().front()).solids, 1);
  EXPECT_TRUE(host.Documents().back()->Features().empty());
}

// One member built with the box ticked: nothing is saved or assembled, and
// the designer is told the assembly needs both.
TEST(WormSetBuild, ATickedAssemblyBoxAfterOneMemberBuildsThePartAndNoAssembly) {
  SpurBench t(" 3");
  testing::TempDir folder;
  t.services().cad().SetDocumentFolder(folder.path());
  DesignWorm(t, {"", 1, "Right Hand"});
  t.window().chkCreateAssembly(5).SetValue(forms::kChecked);
  t.services().messageBoxes().Expect(
      "The worm set assembly needs the worm and the worm gear built together in this run. Choose \"Worm w/Gear\" "
      "and Create again; no assembly was made.");
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  t.services().messageBoxes().VerifyAllShown();
  ASSERT_EQ(t.program().builtParts.size(), 1u);
  EXPECT_EQ(cad::CheckSolid(*t.program().builtParts[0].document).solids, 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_NE(t.services().cad().ActiveDoc()->GetType(), static_cast<int>(cad::DocumentType::Assembly));
}

}  // namespace
}  // namespace rovindel
