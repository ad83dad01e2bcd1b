// Create on the spur page with the real mounting builders, the mounting set
// on the mounting page as a designer sets it: each hub, bore, keyway, set
// screw and bushing bore is checked by the geometry of the sketch it was
// cut or revolved from, by its feature's parameters and by its name, and in
// sections through the built solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/mounting/keyway.h"
#include "builders/spur/spur_bench.h"
#include "mounted_design.h"
#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/sketch.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "support/closed_mesh.h"
#include "support/number_format.h"

namespace rovindel {
namespace {

using testing::KeywayArea;
using testing::SpurBench;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMm = 0.001;  // the bench works in millimetres; the part in metres
// Few teeth keep the sections through the solid quick.
constexpr int kGearTeeth = 16;
// Sixteen teeth of module 12: a root of 162 mm, inside which the bushings'
// bores and holes lie.
constexpr const char* kBushingModule = "12.0";

struct Hub {
  double diameter = 0, projection = 0, fillet = 0;
};

struct Mounting {
  double bore = 0;
  const char* style = "None";
  Hub first, second;
  bool setScrew = false;
  const char* bushing = "";
};

class MountedSpur : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Module("2.5");
    t.Teeth(kGearTeeth, 12);
    t.Method(1);
    t.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
    // The gear's keyway sits half a tooth off its top.
    p().optionValues.KeyOnToothSpace[0] = forms::kUnchecked;
    AttachCreateCommand(p(), AvailableCreateBuilders());
  }

  void Commit(forms::Control& box, double value) {
    box.UserMovesFocusHere();
    box.UserTypes(FormatNumber(value, "0.0###"));
    box.UserPressesKey(forms::kKeyReturn);
  }

  void SetSide(int side, const Hub& hub) {
    if (hub.diameter == 0) return;
    MainWindowControls& w = t.window();
    w.chkHub(side).UserClicks();
    t.Choose(w.cmbSettings, side == 1 ? "Hub/c'bore 1st side" : "Hub/c'bore 2nd side");
    Commit(w.txtHubDiameter, hub.diameter);
    Commit(w.txtHubProjection, hub.projection);
    Commit(w.txtFillet, hub.fillet);
  }

  // The designer opens the mounting page from the spur page, sets the
  // mounting and clicks Create.
  cad::Document& Create(const Mounting& m) {
    MainWindowControls& w = t.window();
    w.SSTab1.UserSelectsTab(0);
    w.SSTab1.UserSelectsTab(7);
    SetSide(1, m.first);
    SetSide(2, m.second);
    Commit(w.txtBore(2), m.bore);
    t.Choose(w.cmbKeySeat, m.style);
    if (m.setScrew) w.chkSetScrew.UserClicks();
    if (*m.bushing != '\0') t.Choose(w.cmbTaperBushing, m.bushing);
    w.cmdDraw.UserClicks();
    cad::Document* part = t.services().cad().ActiveDoc();
    if (part == nullptr) throw std::runtime_error("nothing built");
    for (const std::string& fault : cad::CheckDocument(*part)) ADD_FAILURE() << fault;
    for (const std::string& fault : cad::CheckPartSolid(*part)) ADD_FAILURE() << "solid: " << fault;
    const double deflection = cad::MeshDeflection(*part);
    const testing::MeshFaults mesh = testing::StlFaults(cad::BinaryStl(cad::MeshSolid(*part, deflection), ""));
    EXPECT_TRUE(mesh.None()) << "STL: " << mesh.degenerate << " degenerate triangles, " << mesh.openEdges
                             << " open edges, " << mesh.sameWayTwice << " edges used twice one way";
    EXPECT_LE(cad::MeshDeviation(*part, deflection), deflection) << "the STL strays from the solid";
    return *part;
  }

  const cad::Feature& Feature(const cad::Document& part, const std::string& name) {
    const cad::Feature* f = part.FeatureByName(name);
    if (f == nullptr) throw std::runtime_error("no feature " + name);
    return *f;
  }
  const cad::Sketch& ProfileOf(const cad::Document& part, const std::string& name) {
    const auto* sketch = dynamic_cast<const cad::Feature*>(Feature(part, name).Reference("profile"));
    if (sketch == nullptr || sketch->GetSpecificFeature() == nullptr) throw std::runtime_error("no profile");
    return *sketch->GetSpecificFeature();
  }

  // Half the face width: the first face's distance from the base plane.
  double F() { return t.spur().FaceWidth[2] / 2; }
  Program& p() { return t.program(); }
  SpurBench t;
};

// ---- Sections of the built solid ----
// The gear lies across the first plane, its axis the model's z axis; its
// first side, where the hubs are drawn along x of the third plane, towards
// -z. Radii and lengths here are millimetres.

constexpr double kExact = 1e-6;  // mm: the sections' radii come from exact surfaces
constexpr double kSingle = 1e-4;  // mm: sizes the builders hold in single precision

struct LoopSize {
  double minRadius, maxRadius;
};

struct Section {
  double area = 0;  // mm^2
  std::vector<LoopSize> loops;  // smallest minimum radius first

  const LoopSize& Innermost() const { return loops.front(); }
  const LoopSize& Outermost() const { return loops.back(); }
};

Section Measured(const cad::PlanarSection& cut) {
  Section s{cut.area / (kMm * kMm), {}};
  for (const cad::SectionLoop& l : cut.loops) s.loops.push_back({l.minRadius / kMm, l.maxRadius / kMm});
  std::sort(s.loops.begin(), s.loops.end(), [](const LoopSize& a, const LoopSize& b) { return a.minRadius < b.minRadius; });
  if (s.loops.empty()) throw std::runtime_error("the section is empty");
  return s;
}

// The section across the axis at z, radii about the axis or about a line
// along it through (x, y).
Section Across(const cad::Document& part, double z, double x = 0, double y = 0) {
  return Measured(cad::SectionOfSolid(part, cad::Frame{{0, 0, z * kMm}}, cad::Line3{{x * kMm, y * kMm, 0}}));
}

// The section across a radial line at `angle` from x, `r` from the axis, with
// radii about that line where it crosses the axis at z.
Section AcrossRadius(const cad::Document& part, double angle, double r, double z) {
  const cad::Vec3 out{std::cos(angle), std::sin(angle), 0};
  const cad::Frame plane{out * (r * kMm), {-out.y, out.x, 0}, {0, 0, 1}, out};
  return Measured(cad::SectionOfSolid(part, plane, cad::Line3{{0, 0, z * kMm}, out}));
}

double Annulus(double D, double B) { return std::numbers::pi * (D * D - B * B) / 4; }

// Lines of a sketch, in millimetres.
struct Segment {
  double x1, y1, x2, y2;
};
std::vector<Segment> LinesOf(const cad::Sketch& sketch) {
  std::vector<Segment> lines;
  for (const auto& s : sketch.Segments())
    if (s->Type() == cad::SegmentType::Line)
      lines.push_back({s->start->X() / kMm, s->start->Y() / kMm, s->end->X() / kMm, s->end->Y() / kMm});
  return lines;
}

bool HasLine(const cad::Sketch& sketch, double x1, double y1, double x2, double y2) {
  const double tol = 1e-5;  // mm
  for (const Segment& l : LinesOf(sketch)) {
    const bool forward = std::abs(l.x1 - x1) < tol && std::abs(l.y1 - y1) < tol && std::abs(l.x2 - x2) < tol &&
                         std::abs(l.y2 - y2) < tol;
    const bool backward = std::abs(l.x1 - x2) < tol && std::abs(l.y1 - y2) < tol && std::abs(l.x2 - x1) < tol &&
                          std::abs(l.y2 - y1) < tol;
    if (forward || backward) return true;
  }
  return false;
}

int CountOf(const cad::Document& part, cad::FeatureType type) {
  int n = 0;
  for (const auto& f : part.Features()) n += f->Type() == type;
  return n;
}

TEST_F(MountedSpur, HubsOnBothSidesAreRevolvedFromTheirProfiles) {
  const double B = 20, D1 = 40, P1 = 10, r1 = 1, D2 = 36, P2 = 8;
  const cad::Document& part = Create({B, "None", {D1, P1, r1}, {D2, P2, 0}});
  const double F = this->F();
  const cad::Sketch& first = ProfileOf(part, "Hub-Revolve1");
  // Up the face, along the hub at its diameter, down its end, back along the bore.
  EXPECT_TRUE(HasLine(first, F, B / 2, F, D1 / 2 + r1));
  EXPECT_TRUE(HasLine(first, F + r1, D1 / 2, F + P1 - r1, D1 / 2));
  EXPECT_TRUE(HasLine(first, F + P1 - r1, D1 / 2, F + P1, D1 / 2 - r1));  // the 45-degree chamfer
  EXPECT_TRUE(HasLine(first, F + P1, B / 2, F, B / 2));
  const cad::Sketch& second = ProfileOf(part, "Hub-Revolve2");
  EXPECT_TRUE(HasLine(second, -F, B / 2, -F, D2 / 2));
  EXPECT_TRUE(HasLine(second, -F, D2 / 2, -(F + P2), D2 / 2));
  EXPECT_TRUE(HasLine(second, -(F + P2), B / 2, -F, B / 2));
  for (const char* name : {"Hub-Revolve1", "Hub-Revolve2"})
    EXPECT_NEAR(Feature(part, name).Parameter("Angle"), 2 * std::numbers::pi, 1e-9) << name;
  // No key style: the tooth is the only extruded cut.
  EXPECT_EQ(CountOf(part, cad::FeatureType::CutExtrusion), 1);

  // In the solid each hub stands out its projection, round at its diameter
  // about the bore, and the bore runs through the gear.
  const cad::SolidCheck solid = cad::CheckSolid(part);
  EXPECT_NEAR(solid.boxMin.z / kMm, -(F + P1), kExact);
  EXPECT_NEAR(solid.boxMax.z / kMm, F + P2, kExact);
  for (const auto& [z, D] : {std::pair{-(F + P1 / 2), D1}, std::pair{F + P2 / 2, D2}}) {
    const Section hub = Across(part, z);
    ASSERT_EQ(hub.loops.size(), 2u) << z;
    EXPECT_NEAR(hub.Outermost().minRadius, D / 2, kExact) << z;
    EXPECT_NEAR(hub.Outermost().maxRadius, D / 2, kExact) << z;
    EXPECT_NEAR(hub.Innermost().minRadius, B / 2, kExact) << z;
    EXPECT_NEAR(hub.Innermost().maxRadius, B / 2, kExact) << z;
    EXPECT_NEAR(hub.area, Annulus(D, B), 1e-6 * hub.area) << z;
  }
  EXPECT_NEAR(Across(part, 0).Innermost().maxRadius, B / 2, kExact);
}

TEST_F(MountedSpur, AHubLargerThanTheGearGetsAReliefGrooveAndACounterboreIsCut) {
  const double F = this->F();
  const double B = 20, D1 = 80, P1 = 10, D2 = 30, P2 = -0.6 * F;
  const cad::Document& part = Create({B, "None", {D1, P1, 0}, {D2, P2, 0}});
  // The groove at the gear's outside diameter, an eighth of an inch wide.
  const double R = t.spur().MajorDiameter[2], C = 3.175;
  const cad::Sketch& relief = ProfileOf(part, "Hub-Revolve1");
  EXPECT_TRUE(HasLine(relief, F, R / 2, F + C, R / 2));
  EXPECT_TRUE(HasLine(relief, F + C, R / 2, F + C, D1 / 2));
  EXPECT_TRUE(HasLine(relief, F + C, D1 / 2, F + P1, D1 / 2));
  const cad::Sketch& counterbore = ProfileOf(part, "Hub-RevolveCut2");
  EXPECT_TRUE(HasLine(counterbore, -F, D2 / 2, -(F + P2), D2 / 2));
  EXPECT_TRUE(HasLine(counterbore, -(F + P2), D2 / 2, -(F + P2), B / 2));

  // In the solid: the hub beyond the groove at its diameter, the counterbore
  // at its diameter to its depth and the bore beyond it.
  const cad::SolidCheck solid = cad::CheckSolid(part);
  EXPECT_NEAR(solid.boxMin.z / kMm, -(F + P1), kExact);
  EXPECT_NEAR(solid.boxMax.z / kMm, F, kExact);
  EXPECT_NEAR(Across(part, -(F + (C + P1) / 2)).Outermost().maxRadius, D1 / 2, kExact);
  EXPECT_NEAR(Across(part, -(F + C / 2)).Outermost().maxRadius, R / 2, kExact);
  EXPECT_NEAR(Across(part, F + P2 / 2).Innermost().minRadius, D2 / 2, kExact);
  EXPECT_NEAR(Across(part, F + 2 * P2).Innermost().minRadius, B / 2, kExact);
}

// A set screw is cut only through a hub that projects: asked for with a
// counterbore on the first side, it is cut in the second side's hub alone,
// through that hub's middle, and the mounting page says why.
TEST_F(MountedSpur, ASetScrewIsNotCutInACounterboreAndThePageSaysSo) {
  const double F = this->F();
  const double B = 15, P1 = -F * 0.8, P2 = 8;
  const cad::Document& part = Create({B, "ANSI standard square keyway", {30, P1, 0}, {40, P2, 0}, true});
  EXPECT_EQ(t.window().lblBushingHubNote.Caption(),
            "A set screw is cut only through a hub that projects; hub 1 is a counterbore and gets none.");
  // The revolved cuts: the counterbore and one set screw.
  int holes = 0;
  for (const auto& f : part.Features())
    holes += f->Type() == cad::FeatureType::CutRevolution && f->Name() != "Hub-RevolveCut1";
  EXPECT_EQ(holes, 1);
  // Across the second hub's middle the hole opens its wall to the bore; in
  // the web beyond the counterbore's floor the bore stays apart from the
  // teeth.
  EXPECT_EQ(Across(part, F + P2 / 2).loops.size(), 1u);
  EXPECT_EQ(Across(part, (F - (F + P1)) / 2).loops.size(), 2u);
}

// The keyway's outline: drawn at the keyway angle and mirrored about its
// centre line, the key sides meeting the bore a key width apart, its outer
// edge at the depth the style measures.
struct KeywayCase {
  const char* style;
  double width, height;  // mm, from the key tables for a 1 in bore
};

class MountedSpurKeyway : public MountedSpur, public ::testing::WithParamInterface<KeywayCase> {};

TEST_P(MountedSpurKeyway, IsCutAtTheKeywayAngleWithTheTablesKey) {
  const KeywayCase& c = GetParam();
  const double B = 25.4, D1 = 40, P1 = 12;
  const cad::Document& part = Create({B, c.style, {D1, P1, 0}, {D1, P1, 0}, true});
  const std::string name =
      t.window().txtBore(2).Text() + " Bore, " + FormatNumber(c.width, "#0.0000") + "mm Key";
  const cad::Sketch& keyway = ProfileOf(part, name);
  const double A = (90 - 180.0 / kGearTeeth) * kDegree;
  const bool metric = std::string(c.style).starts_with("British");
  const double chord = std::sqrt(B * B - c.width * c.width) / 2;
  const double outer = metric ? B / 2 + c.height / 2 : chord + c.height / 2;
  const double ux = std::cos(A), uy = std::sin(A);  // along the keyway
  const double nx = std::sin(A), ny = -std::cos(A);  // across it
  const double w = c.width / 2;
  for (double side : {1.0, -1.0}) {
    EXPECT_TRUE(HasLine(keyway, chord * ux + side * w * nx, chord * uy + side * w * ny, outer * ux + side * w * nx,
                        outer * uy + side * w * ny))
        << "key side " << side;
    EXPECT_TRUE(HasLine(keyway, outer * ux + side * w * nx, outer * uy + side * w * ny, outer * ux, outer * uy))
        << "outer edge " << side;
  }
  const cad::Feature& cut = Feature(part, name);
  EXPECT_EQ(cut.OptionsOf<cad::ExtrusionOptions>().endCondition1, 1);
  EXPECT_EQ(cut.OptionsOf<cad::ExtrusionOptions>().endCondition2, 1);

  // The set screw of that bore, through the hub's middle, in a plane at the
  // keyway's angle; the screw's diameter runs from the hub surface to just
  // beyond the keyway.
  KeyRecord key;
  LookUpBoreKey(key, B, metric ? 3 : 1, 25.4);
  const double S = key.SetScrewDiameter;
  const int16_t style = metric ? mounting_style::kBritishMetric
                        : c.width == c.height ? mounting_style::kAnsiSquare
                                              : mounting_style::kAnsiRectangular;
  // The depth the set screw reaches for is the keyway's floor as cut.
  EXPECT_NEAR(KeyseatDepth(B, c.width / 25.4, c.height / 25.4, style, 25.4), outer, 1e-9);
  const double K = KeyseatDepth(B, c.width / 25.4, c.height / 25.4, style, 25.4) + 0.001;
  // The second hub's screw is numbered after the first.
  for (const char* n : {" (1)", " (2)"}) EXPECT_NE(part.FeatureByName(key.SetScrewTap + n), nullptr) << n;
  bool planeAtKeyway = false;
  for (const auto& f : part.Features())
    if (f->Type() == cad::FeatureType::RefPlane && f->Reference("axis") != nullptr)
      planeAtKeyway = planeAtKeyway || std::abs(f->Parameter("Angle") - A) < 1e-9;
  EXPECT_TRUE(planeAtKeyway);

  // In the solid, across the first hub clear of its set screw and across
  // the gear: the bore, and the keyway reaching out to its corners; the
  // hub's area less the keyway's gives the key width and depth together.
  const Section hub = Across(part, -(F() + 1.5));
  ASSERT_EQ(hub.loops.size(), 2u);
  EXPECT_NEAR(hub.Outermost().maxRadius, D1 / 2, kExact);
  EXPECT_NEAR(hub.area, Annulus(D1, B) - KeywayArea(B / 2, c.width, outer), 1e-5 * hub.area);
  for (const Section& s : {hub, Across(part, 0)}) {
    EXPECT_NEAR(s.Innermost().minRadius, B / 2, kExact);
    EXPECT_NEAR(s.Innermost().maxRadius, std::hypot(outer, w), kExact);
  }
  // Every face names the feature that made it: the keyway's walls in both
  // hubs and through the gear between them.
  const cad::SolidMesh mesh = cad::MeshSolid(part, cad::MeshDeflection(part));
  bool keywayIn[3] = {false, false, false};
  for (size_t i = 0; i < mesh.triangles.size(); ++i) {
    ASSERT_NE(mesh.triangleFeature[i], 0) << "triangle " << i;
    if (mesh.triangleFeature[i] != cut.Id()) continue;
    const double z = (mesh.vertices[mesh.triangles[i][0]].z + mesh.vertices[mesh.triangles[i][1]].z +
                      mesh.vertices[mesh.triangles[i][2]].z) / 3 / kMm;
    keywayIn[z < -F() ? 0 : z > F() ? 2 : 1] = true;
  }
  EXPECT_TRUE(keywayIn[0] && keywayIn[1] && keywayIn[2]);
  // Each hub's set-screw hole lies on the keyway's radial line through the
  // hub's middle: across that line, between the keyway and the hub's
  // surface, the hole is round about it at the screw's diameter.
  const double r = (K + D1 / 2 - 0.02 * 25.4) / 2;
  for (const double z : {F() + P1 / 2, -(F() + P1 / 2)}) {
    const Section across = AcrossRadius(part, A, r, z);
    EXPECT_TRUE(std::any_of(across.loops.begin(), across.loops.end(), [&](const LoopSize& l) {
      return std::abs(l.minRadius - S / 2) < kExact && std::abs(l.maxRadius - S / 2) < kExact;
    })) << "no set-screw hole at " << z;
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, MountedSpurKeyway,
                         ::testing::Values(KeywayCase{"ANSI standard square keyway", 6.35, 6.35},
                                           KeywayCase{"ANSI standard rectangular keyway", 6.35, 0.1875 * 25.4},
                                           KeywayCase{"British standard (metric) keyway", 8, 6.6}));

// The split taper bushing bore in each hole layout: the bore opens in the
// hub's face with the bushing's large-end diameter and narrows at the
// taper's half angle; the tapped holes sit on the hole circle, copied round
// as the layout says; the numbered series adds its removal holes.
struct BushingCase {
  const char* bushing;
  double bore, holeCircle, screw, taper;  // inches, degrees
  const char* tapped;
  std::vector<std::pair<int, double>> copies;  // pattern count and spacing, degrees
  double removalAngle;  // 0: none
  bool keyway;
};

class MountedSpurBushing : public MountedSpur, public ::testing::WithParamInterface<BushingCase> {};

TEST_P(MountedSpurBushing, BoresTheHubForTheBushing) {
  const BushingCase& c = GetParam();
  // A gear large enough to carry the largest of the bushings.
  t.Module(kBushingModule);
  BushingData row;
  ASSERT_TRUE(LookUpBushing(row, c.bushing, 25.4));
  const double D1 = row.BushingHubDiameter + 1, P1 = 15;
  // The layouts are drawn on a gear 1 mm wide, the hub's bushing bore
  // reaching through it.
  t.spur().FaceWidth[1] = t.spur().FaceWidth[2] = 1;
  const cad::Document& part = Create({0, "Split tapered bushing", {D1, P1, 0}, {}, false, c.bushing});
  const double A = F() + P1;

  // The hub was made for the bushing; one larger than the gear stands
  // behind a relief groove.
  const cad::Sketch& hub = ProfileOf(part, "Hub-Revolve1");
  const double hubFrom = D1 < t.spur().MajorDiameter[2] ? F() : F() + 3.175;
  EXPECT_TRUE(HasLine(hub, hubFrom, D1 / 2, F() + P1, D1 / 2));
  const cad::Feature& bore = Feature(part, std::string("Bore for ") + c.bushing);
  EXPECT_NEAR(bore.Parameter("DraftAngle1"), c.taper * kDegree, 1e-7);
  EXPECT_EQ(bore.OptionsOf<cad::ExtrusionOptions>().endCondition1, 1);
  const cad::Sketch& large = ProfileOf(part, std::string("Bore for ") + c.bushing);
  ASSERT_EQ(large.Segments().size(), 1u);
  EXPECT_NEAR(large.Segments()[0]->Radius(), c.bore * 25.4 / 2 * kMm, 1e-7);
  const auto* face = dynamic_cast<const cad::Feature*>(large.GetFeature().Reference("plane"));
  ASSERT_NE(face, nullptr);
  EXPECT_NEAR(face->Parameter("Distance"), A * kMm, 1e-9);

  // The tapped hole: the thread at the screw's diameter on the hole circle.
  const cad::Sketch& tapped = ProfileOf(part, c.tapped);
  const double R = c.holeCircle * 25.4, S = c.screw * 25.4;
  const double thread = std::min<double>(row.BushingThreadDepth, P1 + t.spur().FaceWidth[2]);
  EXPECT_TRUE(HasLine(tapped, A - 0.75 * (S - row.BushingTapDrill), (R + S) / 2, A - thread, (R + S) / 2));
  std::vector<std::pair<int, double>> copies;
  for (const auto& f : part.Features())
    if (f->Type() == cad::FeatureType::CircularPattern && f->Reference("seed") == &Feature(part, c.tapped))
      copies.emplace_back(static_cast<int>(f->Parameter("Count")), f->Parameter("Spacing") / kDegree);
  ASSERT_EQ(copies.size(), c.copies.size());
  for (size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(copies[i].first, c.copies[i].first) << i;
    EXPECT_NEAR(copies[i].second, c.copies[i].second, 1e-6) << i;
  }

  const cad::Feature* removal = part.FeatureByName("Removal Hole (1)");
  EXPECT_EQ(removal != nullptr, c.removalAngle != 0);
  if (removal != nullptr) {
    const auto* sketch = dynamic_cast<const cad::Feature*>(removal->Reference("profile"));
    const auto* plane = dynamic_cast<const cad::Feature*>(sketch->GetSpecificFeature()->GetFeature().Reference("plane"));
    EXPECT_NEAR(plane->Parameter("Angle"), c.removalAngle * kDegree, 1e-9);
  }
  EXPECT_EQ(part.FeatureByName("Bushing Keyway") != nullptr, c.keyway);

  // In the solid, across the hub near its face and deeper in: the hub at its
  // diameter, and the bore narrowing from its large end in the face at the
  // taper's half angle.
  const double D = row.BushingBoreDiameter, taper = row.BushingTaperAngle * kDegree;
  const Section nearFace = Across(part, -(A - 2)), deeper = Across(part, -(A - 9));
  EXPECT_NEAR(nearFace.Outermost().maxRadius, D1 / 2, kSingle);
  EXPECT_NEAR(nearFace.Innermost().minRadius, D / 2 - 2 * std::tan(taper), kExact);
  EXPECT_NEAR(deeper.Innermost().minRadius, D / 2 - 9 * std::tan(taper), kExact);
  EXPECT_NEAR(std::atan((nearFace.Innermost().minRadius - deeper.Innermost().minRadius) / 7), c.taper * kDegree,
              1e-7);
  // The first tapped hole, on the hole circle in the third plane (out along
  // y), is round at the screw's diameter along its thread; the first
  // removal hole, turned by its angle from it, round at its own diameter.
  // Both open into the bore, so their sides are nearest their own axes.
  const double circle = row.BushingHoleCircle / 2, k = 0.75 * (S - row.BushingTapDrill);
  EXPECT_NEAR(Across(part, -(A - (k + thread) / 2), 0, circle).Innermost().minRadius, S / 2, kSingle);
  if (c.removalAngle != 0) {
    const double turn = c.removalAngle * kDegree;
    // Within the hub: a large bushing's bore leaves nothing of a small gear.
    const double depth = std::min<double>(row.BushingRemovalHoleDepth / 2, 5);
    const Section removalSection = Across(part, -(A - depth), -circle * std::sin(turn), circle * std::cos(turn));
    EXPECT_NEAR(removalSection.Innermost().minRadius, row.BushingRemovalHoleDiameter / 2, kSingle);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MountedSpurBushing,
    ::testing::Values(
        BushingCase{"1008 Bushing 0.500 to 1.000 Bore", 1.390625, 1.328125, 0.25, 4, "1_4-20 UNC (0)", {{2, 190}}, 95,
                    false},
        BushingCase{"3535 Bushing 1.188 to 3.500 Bore", 5, 4.83, 0.5, 4, "1_2-13 UNC (0)", {{2, 128}, {2, 240}}, 88,
                    false},
        BushingCase{"B Bushing 0.500 to 1.938 Bore", 2.623, 3.125, 0.3125, 1.7899106, "5_16-18 UNC (0)", {{3, 120}},
                    0, true},
        BushingCase{"E Bushing 0.875 to 3.500 Bore", 3.834, 5, 0.5, 1.7899106, "1_2-13 UNC (0)", {{3, 120}}, 0,
                    false}));

// A design file ticks the first hub without the page's click: the bushing's
// tapered bore still opens in that hub's face and runs through the hub, and
// a hub typed smaller than the bushing needs is made the bushing's size.
TEST_F(MountedSpur, ABushingOfAHubTickedByADesignFileIsBoredThroughTheHub) {
  const char* bushing = "B Bushing 0.500 to 1.938 Bore";
  BushingData row;
  ASSERT_TRUE(LookUpBushing(row, bushing, 25.4));
  const double P1 = 20;
  t.Module(kBushingModule);
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kSpurPage);
  w.SSTab1.UserSelectsTab(kMountingPage);
  Commit(w.txtBore(2), 0);
  t.Choose(w.cmbKeySeat, "Split tapered bushing");
  t.Choose(w.cmbTaperBushing, bushing);
  SetSide(1, {row.BushingHubDiameter - 5, P1, 0});
  // What reading a design file leaves: the box ticked, the page's own note
  // of a first-side hub not made.
  p().design.mounting.FirstSideHub = 0;
  w.cmdDraw.UserClicks();
  const cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);

  // Across the hub's middle: the hub at the bushing's diameter, bored at
  // the taper's radius that far from the hub's face.
  const double taper = row.BushingTaperAngle * kDegree, depth = P1 / 2;
  const Section hub = Across(*part, -(F() + P1 - depth));
  ASSERT_GE(hub.loops.size(), 2u);  // and the tapped holes
  EXPECT_NEAR(hub.Outermost().maxRadius, row.BushingHubDiameter / 2, kSingle);
  EXPECT_NEAR(hub.Innermost().minRadius, row.BushingBoreDiameter / 2 - depth * std::tan(taper), kExact);
}

// A 1 in bore with a quarter-inch key: the inch styles measure the keyway
// from the chord where the key meets the bore, the metric style from the
// bore's surface on the keyway's centre line.
TEST(KeywayCorners, TheOuterEdgeLiesAtTheStylesDepth) {
  const KeywayOutline inch = KeywayCorners(1, 0.25, 0.25, 1, 0);
  EXPECT_NEAR(inch.p5x, std::sqrt(0.25 - 0.015625) + 0.125, 1e-12);
  EXPECT_NEAR(inch.p5x, 0.61, 0.001);
  EXPECT_NEAR(KeywayCorners(1, 0.25, 0.25, 3, 0).p5x, 0.625, 1e-12);
  // Turned, every corner keeps its distance from the axis.
  const KeywayOutline turned = KeywayCorners(1, 0.25, 0.25, 1, 1.0);
  EXPECT_NEAR(std::hypot(turned.p3x, turned.p3y), std::hypot(inch.p3x, inch.p3y), 1e-12);
  EXPECT_NEAR(std::hypot(turned.p1x, turned.p1y), 0.5, 1e-12);
  EXPECT_NEAR(std::hypot(turned.qx, turned.qy), 0.5, 1e-12);
}

}  // namespace
}  // namespace rovindel
