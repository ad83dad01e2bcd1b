// Create on the V-belt page, clicked as a designer clicks it after setting
// the bore on the mounting page, builds V-belt pulleys of one, several, deep
// and thirty grooves and J, L and M Poly-V pulleys. Each is built once and
// measured on an axial section of its solid: the grooves' count, included
// angle, top and bottom widths, depth and spacing, the outside diameter and
// the width over all; the bore on a section across the axis.
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "design_file_build.h"
#include "builders/wheels/pulley_body.h"
#include "core/v_belt_grooves.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/retrieve_gear_data.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/dimension.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::SpurBench;

struct Config {
  const char* name;
  const char* section;
  bool deep;
  int grooves;
  double pitch;  // inches
  double bore;   // inches
};

std::string PrintName(const ::testing::TestParamInfo<Config>& info) { return info.param.name; }

void Commit(forms::Control& box, const std::string& text) {
  box.UserMovesFocusHere();
  box.UserTypes(text);
  box.UserPressesKey(forms::kKeyReturn);
}

// The V-belt page set as a designer sets it, the bore on the mounting page,
// and Create clicked there.
void DesignAndCreate(SpurBench& t, const Config& c) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kVBeltPage);
  if (c.deep) w.chkDeepGroove.UserClicks();
  t.Choose(w.cmbVBeltPulleys, c.section);
  Commit(w.txtPulleyPitch, FormatNumber(c.pitch, "0.0###"));
  if (w.chkMultiGroove.Value() != forms::kChecked && c.grooves > 1) w.chkMultiGroove.UserClicks();
  if (c.grooves > 1) Commit(w.txtMultiGroove, std::to_string(c.grooves));
  w.SSTab1.UserSelectsTab(kMountingPage);
  Commit(w.txtBore(2), FormatNumber(c.bore, "0.0###"));
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
}

// The rim's outline in the axial section, x = 0: z along the axis, y out
// from it. The corners where the outline turns, for the upper half.
struct Corner {
  double z, y;
};
std::vector<Corner> RimCorners(const cad::Document& part) {
  const cad::PlanarSection axial =
      cad::SectionOfSolid(part, cad::Frame{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, cad::Line3{});
  std::vector<Corner> corners;
  for (const cad::SectionLoop& loop : axial.loops) {
    const auto& p = loop.points;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
      const cad::Vec3 &a = p[(i + n - 1) % n], &b = p[i], &c = p[(i + 1) % n];
      if (b.y <= 0) continue;
      const double cross = (b.z - a.z) * (c.y - b.y) - (b.y - a.y) * (c.z - b.z);
      const double lengths = std::hypot(b.z - a.z, b.y - a.y) * std::hypot(c.z - b.z, c.y - b.y);
      if (lengths > 0 && std::abs(cross) > 1e-6 * lengths) corners.push_back({b.z, b.y});
    }
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.z < b.z; });
  return corners;
}

std::vector<Corner> At(const std::vector<Corner>& corners, double y) {
  std::vector<Corner> on;
  for (const Corner& c : corners)
    if (std::abs(c.y - y) < 1e-8) on.push_back(c);
  return on;
}

struct Built {
  std::unique_ptr<SpurBench> bench;
  cad::Document* part = nullptr;
};

// Each pulley is built once for the whole program.
Built& Of(const Config& c) {
  static std::map<std::string, Built> built;
  Built& b = built[c.name];
  if (!b.bench) {
    b.bench = std::make_unique<SpurBench>(" 3");
    DesignAndCreate(*b.bench, c);
    b.part = b.bench->services().cad().ActiveDoc();
  }
  return b;
}

class PulleyBuild : public ::testing::TestWithParam<Config> {};

TEST_P(PulleyBuild, TheSolidHasTheCataloguesGrooves) {
  const Config& c = GetParam();
  Built& b = Of(c);
  ASSERT_NE(b.part, nullptr);
  SpurBench& t = *b.bench;
  EXPECT_EQ(t.window().lblWorking.Caption(), "Finished....");
  const cad::SolidCheck check = cad::CheckSolid(*b.part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid && check.closed);
  EXPECT_NE(b.part->FeatureByName(PulleyBaseFeatureName(t.program())), nullptr);

  const VBeltPulley& p = t.program().design.vBelt;
  // The grooves chosen on the page survive the visit to the mounting page.
  EXPECT_EQ(p.NumberOfGrooves, c.grooves);
  const double m = 1 / t.program().design.units.UnitsPerMeter;
  const VBeltGroove& g = p.groove;
  const double od = p.PulleyOD * m, depth = g.GrooveDepth * m;
  EXPECT_NEAR(p.PulleyOD, c.pitch + 2 * g.VBeltPitchLineOffset, 1e-6);

  const std::vector<Corner> rim = RimCorners(*b.part);
  const std::vector<Corner> bottoms = At(rim, od / 2 - depth);
  const std::vector<Corner> tops = At(rim, od / 2);
  double width = 0;
  if (IsPolyVSection(c.section)) {
    const double pitch = g.GrooveEdgeDistance * m;
    // One V a rib, a rib pitch apart, reaching up to a crest on each side.
    ASSERT_EQ(bottoms.size(), static_cast<std::size_t>(c.grooves));
    for (std::size_t i = 0; i < bottoms.size(); ++i) {
      if (i > 0) {
        EXPECT_NEAR(bottoms[i].z - bottoms[i - 1].z, pitch, 1e-8);
      }
      int crests = 0;
      for (const Corner& top : tops) crests += std::abs(std::abs(top.z - bottoms[i].z) - pitch / 2) < 1e-8;
      EXPECT_EQ(crests, 2) << "rib " << i;
    }
    width = c.grooves * pitch + 2 * g.GrooveTopWidth * m;
  } else {
    const double angle = g.GrooveAngle * kRadiansPerDegree;
    const double topWidth = g.GrooveTopWidth * m, spacing = g.GrooveSpacing * m;
    // The trapezoid of the catalogue: its bottom is the top less twice the
    // depth times tan(half the angle).
    const double bottomWidth = topWidth - 2 * depth * std::tan(angle / 2);
    ASSERT_EQ(bottoms.size(), 2u * c.grooves);
    for (int i = 0; i < c.grooves; ++i) {
      SCOPED_TRACE("groove " + std::to_string(i + 1));
      const Corner& l = bottoms[2 * i];
      const Corner& r = bottoms[2 * i + 1];
      const double centre = (l.z + r.z) / 2;
      EXPECT_NEAR(r.z - l.z, bottomWidth, 1e-8);
      if (i > 0) {
        EXPECT_NEAR(centre - (bottoms[2 * i - 2].z + bottoms[2 * i - 1].z) / 2, spacing, 1e-8);
      }
      std::optional<double> leftTop, rightTop;
      for (const Corner& top : tops) {
        if (std::abs(top.z - (centre - topWidth / 2)) < 1e-8) leftTop = top.z;
        if (std::abs(top.z - (centre + topWidth / 2)) < 1e-8) rightTop = top.z;
      }
      ASSERT_TRUE(leftTop && rightTop);
      const double left = *leftTop, right = *rightTop;
      EXPECT_NEAR(right - left, topWidth, 1e-8);
      // The flank's slope gives the included angle.
      EXPECT_NEAR(2 * std::atan2(l.z - left, depth), angle, 1e-7);
      EXPECT_NEAR(2 * std::atan2(right - r.z, depth), angle, 1e-7);
    }
    width = 2 * g.GrooveEdgeDistance * m + (c.grooves - 1) * spacing;
  }
  EXPECT_NEAR(check.boxMax.y, od / 2, 1e-7);
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, width, 1e-8);
  EXPECT_NEAR(p.VBeltPulleyWidth * m, width, 1e-9);

  // The bore, across the axis halfway along the body.
  const cad::PlanarSection across =
      cad::SectionOfSolid(*b.part, cad::Frame{{0, 0, (check.boxMin.z + check.boxMax.z) / 2}}, cad::Line3{});
  double boreRadius = 1;
  for (const cad::SectionLoop& loop : across.loops) boreRadius = std::min(boreRadius, loop.minRadius);
  EXPECT_NEAR(boreRadius, c.bore / 2 * 0.0254, 1e-7);
}

constexpr Config kThreeNarrow{"ThreeNarrow", "3V Pulley", false, 3, 5, 1};
constexpr Config kThirtyGrooves{"ThirtyGrooves", "A Pulley", false, 30, 4, 1};

INSTANTIATE_TEST_SUITE_P(Sections, PulleyBuild,
                         ::testing::Values(Config{"OneGroove", "B Pulley", false, 1, 5, 1}, kThreeNarrow,
                                           Config{"DeepGrooves", "C Pulley", true, 2, 10, 1.5},
                                           kThirtyGrooves,
                                           Config{"PolyVJ", "J Poly-V Pulley", false, 6, 3, 0.5},
                                           Config{"PolyVL", "L Poly-V Pulley", false, 10, 4, 1},
                                           Config{"PolyVM", "M Poly-V Pulley", false, 6, 8, 1.5}),
                         PrintName);

// The multi-groove pulley's property set, saved as a design file, passes
// the check and, opened in a fresh program and built, gives the same solid.
TEST(PulleyDesignFile, AMultiGroovePulleyBuildsAgainFromItsFile) {
  Built& first = Of(kThreeNarrow);
  ASSERT_NE(first.part, nullptr);
  const std::string text = testing::DesignText(first.bench->program());

  SpurBench b(" 3");
  cad::Document* again = testing::OpenAndBuild(b, text);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(b.program().design.vBelt.NumberOfGrooves, kThreeNarrow.grooves);
  const cad::SolidCheck x = cad::CheckSolid(*first.part), y = cad::CheckSolid(*again);
  EXPECT_NEAR(y.volume, x.volume, 1e-12);
  const std::vector<Corner> before = RimCorners(*first.part), after = RimCorners(*again);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i].z, before[i].z, 1e-9) << i;
    EXPECT_NEAR(after[i].y, before[i].y, 1e-9) << i;
  }
}

// A Poly-V section newly chosen brings six ribs; after that the count is the
// designer's. With the multi-groove box cleared the page shows one rib, and
// Create builds one rib and leaves the box clear: J ribs 0.092126 in apart,
// with a land of 0.07874 in less half a rib pitch at each face.
TEST(PolyVRibs, CreateBuildsTheRibsThePageShows) {
  SpurBench t(" 3");
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kVBeltPage);
  t.Choose(w.cmbVBeltPulleys, "J Poly-V Pulley");
  EXPECT_EQ(w.chkMultiGroove.Value(), forms::kChecked);
  EXPECT_EQ(w.txtMultiGroove.Text(), "6");
  Commit(w.txtMultiGroove, "10");
  w.chkMultiGroove.UserClicks();
  EXPECT_EQ(w.txtMultiGroove.Text(), "1");
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(w.chkMultiGroove.Value(), forms::kUnchecked);
  EXPECT_EQ(t.program().design.vBelt.NumberOfGrooves, 1);
  const double pitch = 0.092126, land = 0.07874 - pitch / 2;
  const cad::SolidCheck check = cad::CheckSolid(*part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_NEAR((check.boxMax.z - check.boxMin.z) / 0.0254, pitch + 2 * land, 1e-6);
  const double m = 1 / t.program().design.units.UnitsPerMeter;
  const VBeltPulley& p = t.program().design.vBelt;
  // One rib: one groove bottom in the axial section's upper half.
  EXPECT_EQ(At(RimCorners(*part), (p.PulleyOD / 2 - p.groove.GrooveDepth) * m).size(), 1u);
}

// Grooves that reach the axis are refused before the host is touched,
// naming the pitch diameter: a B pulley of 0.5 in has its pitch line 0.175
// in inside an outside diameter of 0.85 in and grooves 0.58 in deep.
TEST(PulleyCheck, GroovesThatReachTheAxisAreRefusedNamingThePitchDiameter) {
  SpurBench t(" 3");
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kVBeltPage);
  t.Choose(w.cmbVBeltPulleys, "B Pulley");
  Commit(w.txtPulleyPitch, "0.5");
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.services().messageBoxes().Expect("Pitch Diameter 0.5000in: the grooves reach the axis; their bottom diameter is " +
                                         FormatNumber(0.5 + 2 * 0.175 - 2 * 0.58, "#0.0000") + "in.",
                                     forms::msgbox::Critical, forms::msgbox::Ok);
  w.cmdDraw.UserClicks();
  t.services().messageBoxes().VerifyAllShown();
  EXPECT_EQ(t.services().cad().ActiveDoc(), nullptr);
}

// The body's sketch carries the named dimensions a designer edits, each
// measuring what its name says. B section at 5 in: 34 degrees, top width
// 0.637 in, depth 0.58 in, edge distance 0.575 in, outside 5.35 in; 3V: a
// land of 0.407 - 0.35 in between grooves.
TEST(PulleySketch, NamedDimensionsMeasureTheCataloguesGroove) {
  constexpr double kInch = 0.0254;
  const auto profile = [](const Built& b) -> const cad::Sketch& {
    const auto* feature = b.part->FeatureByName(PulleyBaseFeatureName(b.bench->program()));
    if (feature == nullptr) throw std::runtime_error("no revolve");
    const auto* sketch = dynamic_cast<const cad::Feature*>(feature->Reference("profile"));
    if (sketch == nullptr || sketch->GetSpecificFeature() == nullptr) throw std::runtime_error("no profile");
    return *sketch->GetSpecificFeature();
  };
  const Built& one = Of(Config{"OneGroove", "B Pulley", false, 1, 5, 1});
  ASSERT_NE(one.part, nullptr);
  const cad::Sketch& sketch = profile(one);
  const double half = 17 * kRadiansPerDegree;
  const double bottom = 0.637 - 2 * 0.58 * std::tan(half);
  const struct {
    const char* name;
    double value;  // metres or radians
  } lengths[] = {{"HubSurface", 0.575 * kInch}, {"ODStart", (0.575 - 0.637 / 2) * kInch},
                 {"OD", 5.35 / 2 * kInch},      {"Groove ID", (5.35 / 2 - 0.58) * kInch},
                 {"Groove Width", bottom * kInch}, {"Pulley Width", 1.15 * kInch},
                 {"Bore", 0.5 * kInch}};
  for (const auto& l : lengths) {
    const cad::Dimension* d = sketch.DimensionByName(l.name);
    ASSERT_NE(d, nullptr) << l.name;
    EXPECT_NEAR(d->SystemValue(), l.value, 1e-7) << l.name;
  }
  // Angles between lines, either way round: the first flank against the
  // face half the groove angle, the two flanks the whole.
  for (const auto& [name, angle] : {std::pair{"Groove", half}, std::pair{"Groove1", 2 * half}}) {
    const cad::Dimension* d = sketch.DimensionByName(name);
    ASSERT_NE(d, nullptr) << name;
    EXPECT_NEAR(std::min(d->SystemValue(), kPi - d->SystemValue()), angle, 1e-7) << name;
  }
  EXPECT_EQ(sketch.DimensionByName("OD Land"), nullptr);

  const Built& three = Of(kThreeNarrow);
  ASSERT_NE(three.part, nullptr);
  const cad::Dimension* land = profile(three).DimensionByName("OD Land");
  ASSERT_NE(land, nullptr);
  EXPECT_NEAR(land->SystemValue(), (0.407 - 0.35) * kInch, 1e-7);
}

// Hubs on both faces of a two-groove pulley stand out from the faces the
// body's width puts them at: the part is the width and both projections
// long, and just past either face it is the hub's diameter across.
TEST(PulleyHubs, HubsStartAtTheFaces) {
  SpurBench t(" 3");
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kVBeltPage);
  t.Choose(w.cmbVBeltPulleys, "B Pulley");
  w.chkMultiGroove.UserClicks();
  Commit(w.txtMultiGroove, "2");
  w.SSTab1.UserSelectsTab(kMountingPage);
  Commit(w.txtBore(2), "1");
  for (int side : {1, 2}) {
    w.chkHub(side).UserClicks();
    t.Choose(w.cmbSettings, side == 1 ? "Hub/c'bore 1st side" : "Hub/c'bore 2nd side");
    Commit(w.txtHubDiameter, "3");
    Commit(w.txtHubProjection, "0.5");
    Commit(w.txtFillet, "0");
  }
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  const cad::SolidCheck check = cad::CheckSolid(*part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  constexpr double kInch = 0.0254;
  // B: edge distance 0.575 in, spacing 0.75 in.
  const double width = (2 * 0.575 + 0.75) * kInch, projection = 0.5 * kInch;
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, width + 2 * projection, 1e-7);
  for (double z : {check.boxMin.z + projection / 2, check.boxMax.z - projection / 2}) {
    const cad::PlanarSection hub = cad::SectionOfSolid(*part, cad::Frame{{0, 0, z}}, cad::Line3{});
    double outer = 0;
    for (const cad::SectionLoop& loop : hub.loops) outer = std::max(outer, loop.maxRadius);
    EXPECT_NEAR(outer, 1.5 * kInch, 1e-7) << z;
  }
}

// The thirty-groove pulley's STEP file reads back, in the kernel's own
// reader, as one valid solid of the same volume (the file is in millimetres).
TEST(PulleyStep, ThirtyGroovesReadBackAsOneSolidOfTheSameVolume) {
  Built& b = Of(kThirtyGrooves);
  ASSERT_NE(b.part, nullptr);
  testing::TempDir dir;
  const auto step = dir / "pulley.step";
  cad::SaveStep(*b.part, step, "Pulley");
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  const TopoDS_Shape shape = reader.OneShape();
  int solids = 0;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++solids;
  EXPECT_EQ(solids, 1);
  EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  const double volume = cad::CheckSolid(*b.part).volume;
  EXPECT_NEAR(props.Mass() * 1e-9, volume, volume * 1e-6);
}

}  // namespace
}  // namespace rovindel
