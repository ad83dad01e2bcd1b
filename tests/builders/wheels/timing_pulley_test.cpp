// Create on the timing-belt page, set as a designer sets it, builds an inch
// trapezoidal, a curvilinear and a DIN 7721 pulley with each flange choice.
// Each is built once and measured on its solid: across the axis at
// mid-width the tooth count, the outside circle, the groove depth, even
// spacing and every point of the outline on the tooth space of the
// formulas; along the axis through a tooth the flanges and the width.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "design_file_build.h"
#include "builders/wheels/timing_pulley.h"
#include "core/angle_functions.h"
#include "core/timing_tooth_space.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/retrieve_gear_data.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/dimension.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"
#include "support/every_copy_cut.h"

namespace rovindel {
namespace {

using testing::DesignText;
using testing::SpurBench;

struct Config {
  const char* name;
  const char* belt;
  const char* width;
  int teeth;
  const char* flange;
  double bore;  // inches
  const char* keyway = "None";
  // A counterbore this wide (inches) and this deep on both faces, when wide.
  double counterbore = 0, counterboreDepth = 0;
};

std::string PrintName(const ::testing::TestParamInfo<Config>& info) { return info.param.name; }

void Commit(forms::Control& box, const std::string& text) {
  box.UserMovesFocusHere();
  box.UserTypes(text);
  box.UserPressesKey(forms::kKeyReturn);
}

void DesignAndCreate(SpurBench& t, const Config& c) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kTimingBeltPage);
  t.Choose(w.cmbGearBeltLetter, c.belt);
  t.Choose(w.cmbGearBeltWidth, c.width);
  Commit(w.txtGearBeltNumberOfTeeth, std::to_string(c.teeth));
  t.Choose(w.cmbFlange, c.flange);
  if (w.chkCreateGearBeltCircularPattern.Value() != forms::kChecked) w.chkCreateGearBeltCircularPattern.UserClicks();
  w.SSTab1.UserSelectsTab(kMountingPage);
  for (const int side : {1, 2}) {
    if (c.counterbore == 0) break;
    w.chkHub(side).UserClicks();
    t.Choose(w.cmbSettings, side == 1 ? "Hub/c'bore 1st side" : "Hub/c'bore 2nd side");
    Commit(w.txtHubDiameter, FormatNumber(c.counterbore, "0.0###"));
    Commit(w.txtHubProjection, FormatNumber(-c.counterboreDepth, "0.0###"));
    Commit(w.txtFillet, "0");
  }
  Commit(w.txtBore(2), FormatNumber(c.bore, "0.0###"));
  t.Choose(w.cmbKeySeat, c.keyway);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
}

struct Built {
  std::unique_ptr<SpurBench> bench;
  cad::Document* part = nullptr;
};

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

double Hypot(double x, double y) { return std::hypot(x, y); }

// How far a point of the space's frame (x across, y out) lies from the
// tooth-space outline of the formulas, or from the outside circle.
double FromTrapezoid(const TrapezoidalHalf& h, double Ro, double rb, double rt, double x, double y) {
  x = std::abs(x);
  double best = std::abs(Hypot(x, y) - Ro);
  if (x <= h.filletStart.x) best = std::min(best, std::abs(y - h.Rb));
  best = std::min(best, std::abs(Hypot(x - h.filletCentre.x, y - h.filletCentre.y) - rb));
  best = std::min(best, std::abs(Hypot(x - h.tipCentre.x, y - h.tipCentre.y) - rt));
  // The flank, from the bottom fillet to the tip rounding.
  const double dx = h.tipStart.x - h.filletEnd.x, dy = h.tipStart.y - h.filletEnd.y, len = Hypot(dx, dy);
  const double along = ((x - h.filletEnd.x) * dx + (y - h.filletEnd.y) * dy) / len;
  if (along >= -1e-12 && along <= len + 1e-12)
    best = std::min(best, std::abs((x - h.filletEnd.x) * dy - (y - h.filletEnd.y) * dx) / len);
  return best;
}

double FromCurvilinear(const CurvilinearHalf& h, double x, double y) {
  x = std::abs(x);
  double best = std::abs(Hypot(x, y) - h.Ro);
  if (y <= h.Yg + 1e-12) best = std::min(best, std::abs(Hypot(x, y - h.Yg) - h.R1));
  best = std::min(best, std::abs(Hypot(x - (h.R1 + h.X), y - h.Yg) - h.X));
  return best;
}

class TimingPulleyBuild : public ::testing::TestWithParam<Config> {};

TEST_P(TimingPulleyBuild, MidWidthSectionShowsTheTeethOfTheFormulas) {
  const Config& c = GetParam();
  Built& b = Of(c);
  ASSERT_NE(b.part, nullptr);
  SpurBench& t = *b.bench;
  EXPECT_EQ(t.window().lblWorking.Caption(), "Finished....");
  const cad::SolidCheck check = cad::CheckSolid(*b.part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid && check.closed);
  EXPECT_NE(b.part->FeatureByName("Tooth Pattern, " + std::to_string(c.teeth)), nullptr);

  const GearBeltPulley& g = t.program().design.gearBelt;
  const UnitSystem& units = t.program().design.units;
  const double m = 1 / units.UnitsPerMeter;
  EXPECT_EQ(g.GearBeltNumberOfTeeth, c.teeth);
  const double Ro = g.GearBeltOutsideDiameter / 2;
  EXPECT_NEAR(g.GearBeltOutsideDiameter, g.GearBeltPitchDiameter + g.GearBeltPitchLineOffset, 1e-12);

  std::string refusal;
  const std::optional<double> root = TimingRootRadius(g, units, refusal);
  ASSERT_TRUE(root) << refusal;
  const bool curvilinear = g.Profile == GearBeltProfile::kCurvilinear;
  const std::optional<TrapezoidalHalf> trapezoid =
      curvilinear ? std::nullopt : TrapezoidalSpace(g, units, refusal);
  const std::optional<CurvilinearHalf> curve = curvilinear ? CurvilinearSpace(g, units, refusal) : std::nullopt;
  const CurvilinearHalf groove = curve.value_or(CurvilinearHalf{});
  // The groove depth of the record is the one cut.
  if (!curvilinear) {
    EXPECT_NEAR(Ro - *root, g.GearBeltGrooveDepth, 1e-6);
  }

  const cad::PlanarSection across = cad::SectionOfSolid(*b.part, cad::Frame{{0, 0, 0}}, cad::Line3{});
  const cad::SectionLoop* rim = nullptr;
  for (const cad::SectionLoop& loop : across.loops)
    if (rim == nullptr || loop.maxRadius > rim->maxRadius) rim = &loop;
  ASSERT_NE(rim, nullptr);
  EXPECT_NEAR(rim->maxRadius, Ro * m, 1e-9);
  EXPECT_NEAR(Ro - rim->minRadius / m, Ro - *root, 1e-6) << "groove depth";

  const int N = c.teeth;
  const double step = kTwoPi / N;
  std::set<int> bottoms;
  double worst = 0;
  for (const cad::Vec3& p : rim->points) {
    const double x = p.x / m, y = p.y / m;
    // Space k is centred at 90 degrees plus k steps.
    const double turn = std::atan2(y, x) - kPi / 2;
    const int k = static_cast<int>(std::lround(turn / step));
    const double a = -k * step;  // turn the point back to space 0
    const double sx = x * std::cos(a) - y * std::sin(a), sy = x * std::sin(a) + y * std::cos(a);
    const double off = curvilinear ? FromCurvilinear(groove, sx, sy)
                                   : FromTrapezoid(*trapezoid, Ro, g.GearBeltBottomRadius, g.GearBeltTipRadius, sx, sy);
    worst = std::max(worst, off);
    if (std::abs(Hypot(x, y) - *root) < 1e-7) bottoms.insert(((k % N) + N) % N);
  }
  EXPECT_LT(worst * m, 1e-7) << "outline off the formulas' tooth space";
  // Every space reaches its bottom, each at its own place one step apart.
  EXPECT_EQ(static_cast<int>(bottoms.size()), N);
}

TEST_P(TimingPulleyBuild, AxialSectionShowsFlangesAndWidth) {
  const Config& c = GetParam();
  Built& b = Of(c);
  ASSERT_NE(b.part, nullptr);
  const GearBeltPulley& g = b.bench->program().design.gearBelt;
  const double m = 1 / b.bench->program().design.units.UnitsPerMeter;
  const cad::SolidCheck check = cad::CheckSolid(*b.part);
  const double ro = (g.GearBeltPitchDiameter + g.GearBeltFlangeOD) / 2;
  const double ri = (g.GearBeltPitchDiameter - g.GearBeltFlangeID) / 2;
  const double rod = g.GearBeltOutsideDiameter / 2;
  const double w = g.GearBeltPulleyWidth / 2, s = g.GearBeltShoulderWidth, t = g.GearBeltFlangeThickness;

  // Through the middle of a tooth.
  const double at = kPi / 2 + kPi / c.teeth;
  const cad::Vec3 radial{std::cos(at), std::sin(at), 0};
  const cad::PlanarSection axial =
      cad::SectionOfSolid(*b.part, cad::Frame{{0, 0, 0}, {0, 0, 1}, radial, {radial.y, -radial.x, 0}}, cad::Line3{});
  // The section's points in (z, r), r out along the tooth.
  double outer = 0, zMin = 1e9, zMax = -1e9;
  std::vector<std::pair<double, double>> points;
  for (const cad::SectionLoop& loop : axial.loops)
    for (const cad::Vec3& p : loop.points) {
      const double r = (p.x * radial.x + p.y * radial.y) / m;
      if (r <= 0) continue;
      points.push_back({p.z / m, r});
      outer = std::max(outer, r);
      zMin = std::min(zMin, p.z / m);
      zMax = std::max(zMax, p.z / m);
    }
  const auto has = [&](double z, double r) {
    for (const auto& [pz, pr] : points)
      if (std::abs(pz - z) < 1e-6 && std::abs(pr - r) < 1e-6) return true;
    return false;
  };
  // A draw flange leans out from its root; where its shoulder is narrow its
  // rim stands past the face.
  double halfWidth = w;
  if (g.FlangeType == kDrawFlange) {
    const bool din = g.Profile == GearBeltProfile::kDin7721;
    const double db = din ? g.GearBeltOutsideDiameter + 0.38 / 25.4 : g.GearBeltPitchDiameter;
    const double a = din ? 22.5 * kRadiansPerDegree : std::atan(t / (ro - db / 2));
    const double xs = (ro - db / 2) * std::tan(a) + w - s - t;
    halfWidth = std::max(w, xs + t * std::cos(a));
  }
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, 2 * halfWidth * m, 1e-7);
  EXPECT_NEAR(zMax - zMin, 2 * halfWidth, 1e-5);
  switch (g.FlangeType) {
    case kNoFlange:
      EXPECT_NEAR(outer, rod, 1e-6);
      break;
    case kDrawFlange: {
      EXPECT_NEAR(outer, ro, 1e-6);
      // The flange ID shoulder on both faces, the plate bent up from the
      // toothed face: its outer flank runs from the bend to the flange OD.
      for (double side : {-1.0, 1.0}) {
        EXPECT_TRUE(has(side * w, ri)) << "face at the flange ID, side " << side;
        EXPECT_TRUE(has(side * (w - s), ri)) << "shoulder end, side " << side;
        EXPECT_TRUE(has(side * (w - s - t), rod)) << "toothed face meets the flange, side " << side;
      }
      break;
    }
    case kCastFlange:
      EXPECT_NEAR(outer, ro, 1e-6);
      for (double side : {-1.0, 1.0}) {
        EXPECT_TRUE(has(side * w, ro)) << "flange OD at the face, side " << side;
        EXPECT_TRUE(has(side * (w - t), rod)) << "flange thickness, side " << side;
      }
      break;
    case kSingleCastFlange: {
      EXPECT_NEAR(outer, ro, 1e-6);
      const double side = has(w, ro) ? 1 : -1;
      EXPECT_TRUE(has(side * w, ro));
      EXPECT_TRUE(has(side * (w - t), rod));
      EXPECT_TRUE(has(-side * w, ri)) << "second side: a shoulder at the flange ID";
      EXPECT_TRUE(has(-side * (w - s), ri));
      break;
    }
  }
}

// The body sketch holds the dimensions a designer edits the pulley by, each
// measuring the design's length: half widths from the mid-plane, radii from
// the axis (the sketch is the half section revolved).
TEST_P(TimingPulleyBuild, TheBodySketchNamesItsDimensionsWithTheDesignsValues) {
  const Config& c = GetParam();
  Built& b = Of(c);
  ASSERT_NE(b.part, nullptr);
  const GearBeltPulley& g = b.bench->program().design.gearBelt;
  const double m = 1 / b.bench->program().design.units.UnitsPerMeter;
  const double w = g.GearBeltPulleyWidth / 2, s = g.GearBeltShoulderWidth, t = g.GearBeltFlangeThickness;
  const double rod = g.GearBeltOutsideDiameter / 2;
  const double ro = (g.GearBeltPitchDiameter + g.GearBeltFlangeOD) / 2;
  const double ri = (g.GearBeltPitchDiameter - g.GearBeltFlangeID) / 2;
  std::vector<std::pair<const char*, double>> expected = {{"Bore", c.bore / 2}, {"Mounting Surface", w}};
  switch (g.FlangeType) {
    case kNoFlange:
      expected.insert(expected.end(), {{"OD", rod}});
      break;
    case kDrawFlange: {
      const bool din = g.Profile == GearBeltProfile::kDin7721;
      const double db = din ? g.GearBeltOutsideDiameter + 0.38 / 25.4 : g.GearBeltPitchDiameter;
      const double a = din ? 22.5 * kRadiansPerDegree : std::atan(t / (ro - db / 2));
      // The plate bends about the bend circle, its inner side a
      // thickness times tan(a/2) below it.
      expected.insert(expected.end(), {{"Flange ID", ri},
                                       {"Flange Surface", w - s},
                                       {"Flange Height(1)", db / 2 - t * std::tan(a / 2) - ri},
                                       {"Flange Thickness", t},
                                       {"Flange Height(2)", ro - db / 2},
                                       {"Biegedurchmesser", std::abs(db / 2 - rod)},
                                       {"Flange Angle", a},
                                       {"OD", rod}});
      break;
    }
    case kCastFlange:
      // A cast pulley is the tooth width between two flanges.
      EXPECT_NEAR(w, t + g.GearBeltToothWidth / 2, 1e-12);
      expected.insert(expected.end(), {{"Flange OD", ro}, {"Flange Thickness", g.GearBeltToothWidth / 2}, {"OD", rod}});
      break;
    case kSingleCastFlange:
      expected.insert(expected.end(), {{"Flange OD", ro},
                                       {"Flange1", g.GearBeltToothWidth / 2},
                                       {"OD", rod},
                                       {"Flange2", g.GearBeltToothWidth / 2},
                                       {"Flange ID", ri},
                                       {"Surface2", w}});
      break;
  }
  const cad::Feature* feature = b.part->FeatureByName("GearBelt-BaseSketch");
  ASSERT_NE(feature, nullptr);
  const cad::Sketch* sketch = feature->GetSpecificFeature();
  ASSERT_NE(sketch, nullptr);
  for (const auto& [name, value] : expected) {
    const cad::Dimension* dimension = sketch->DimensionByName(name);
    ASSERT_NE(dimension, nullptr) << name;
    EXPECT_NEAR(dimension->SystemValue(), std::string(name) == "Flange Angle" ? value : value * m, 1e-8) << name;
  }
  EXPECT_EQ(sketch->Dimensions().size(), expected.size());
}

// The tooth spaces are one sector turned into every place: the same solid
// as every copy cut from the body.
TEST_P(TimingPulleyBuild, TheSolidIsTheOneEveryCopyCutMakes) {
  Built& b = Of(GetParam());
  ASSERT_NE(b.part, nullptr);
  testing::ExpectSameAsEveryCopyCut(*b.part, testing::PlanesThroughTheTeeth(*b.part));
}

// A bore with its keyway, cut once the teeth are in every place, takes the
// same material as when every tooth space was cut on its own first.
TEST(TimingPulleyBuildWithKeyway, TheSolidIsTheOneEveryCopyCutMakes) {
  Built& b = Of(Config{"XlKeyed", "0.200in Pitch 'XL'", "0.250in Belt Width", 20, "Draw flange", 0.75,
                       "ANSI standard square keyway"});
  ASSERT_NE(b.part, nullptr);
  ASSERT_NE(b.part->FeatureByName("0.7500in Bore, 0.1875in Key"), nullptr);
  testing::ExpectSameAsEveryCopyCut(*b.part, testing::PlanesThroughTheTeeth(*b.part));
}

// A counterbore in each face, then the keyway: each cut near the axis takes
// from what the cuts before it left of the body there.
TEST(TimingPulleyBuildWithCounterbores, TheSolidIsTheOneEveryCopyCutMakes) {
  Built& b = Of(Config{"XlCounterbored", "0.200in Pitch 'XL'", "0.250in Belt Width", 20, "Draw flange", 0.75,
                       "ANSI standard square keyway", 0.9, 0.1});
  ASSERT_NE(b.part, nullptr);
  for (const char* cut : {"Hub-RevolveCut1", "Hub-RevolveCut2", "0.7500in Bore, 0.1875in Key"})
    EXPECT_NE(b.part->FeatureByName(cut), nullptr) << cut;
  testing::ExpectSameAsEveryCopyCut(*b.part, testing::PlanesThroughTheTeeth(*b.part));
}

// Without a bore the body's profile runs along the axis, which bounds every
// sector: turned into its place from that profile, the sector still gives
// the solid every copy cut makes.
TEST(TimingPulleyBuildWithoutBore, TheSolidIsTheOneEveryCopyCutMakes) {
  Built& b = Of(Config{"XlPlain", "0.200in Pitch 'XL'", "0.250in Belt Width", 20, "Draw flange", 0});
  ASSERT_NE(b.part, nullptr);
  testing::ExpectSameAsEveryCopyCut(*b.part, testing::PlanesThroughTheTeeth(*b.part));
}

INSTANTIATE_TEST_SUITE_P(
    Belts, TimingPulleyBuild,
    ::testing::Values(Config{"XlDrawn", "0.200in Pitch 'XL'", "0.250in Belt Width", 12, "Draw flange", 0.25},
                      Config{"LBare", "0.375in Pitch 'L'", "0.500in Belt Width", 11, "No flange", 0.5},
                      Config{"MxlCast", "0.080in Pitch 'MXL'", "0.125in Belt Width", 16, "Cast flange", 0.125},
                      Config{"XxlSingleCast", "0.0816in Pitch 'XXL'", "0.250in Belt Width", 15,
                             "Single cast flange", 0.125},
                      Config{"Htd5Drawn", "HTD 5mm", "15mm Belt Width", 14, "Draw flange", 0.25},
                      Config{"T5Bare", "T 5 Form SE DIN 7721", "10mm Belt Width", 12, "No flange", 0.25},
                      Config{"T10Drawn", "T 10 Form N DIN 7721", "16mm Belt Width", 13, "Draw flange", 0.5}),
    PrintName);

// The property set of a built pulley as a design file's text.
// The line of the name in a design file's text, without its line end.
std::string Line(const std::string& text, const std::string& name) {
  const auto at = text.find("\"" + name + "\",");
  if (at == std::string::npos) throw std::runtime_error("no " + name);
  return text.substr(at, text.find("\r\n", at) - at);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("no " + from);
  return text.replace(at, from.size(), to);
}

// Each built pulley's property set, saved as a design file, passes the
// check and, opened in a fresh program and built, gives the same solid.
TEST_P(TimingPulleyBuild, BuildsAgainFromItsDesignFile) {
  const Config& c = GetParam();
  Built& first = Of(c);
  ASSERT_NE(first.part, nullptr);
  const std::string text = DesignText(first.bench->program());

  SpurBench b(" 3");
  cad::Document* again = testing::OpenAndBuild(b, text);
  ASSERT_NE(again, nullptr);
  const cad::SolidCheck x = cad::CheckSolid(*first.part), y = cad::CheckSolid(*again);
  EXPECT_NEAR(y.volume, x.volume, x.volume * 1e-9);
  EXPECT_NEAR(y.boxMax.z - y.boxMin.z, x.boxMax.z - x.boxMin.z, 1e-12);
  const auto across = [](const cad::Document& part) { return cad::SectionOfSolid(part, cad::Frame{}, cad::Line3{}); };
  EXPECT_NEAR(across(*again).area, across(*first.part).area, 1e-12);
}

// A file the check refuses names the field, its value and the rule.
TEST(TimingPulleyDesignCheck, RefusesWhatThePageWouldNot) {
  Built& b = Of(Config{"XlDrawn", "0.200in Pitch 'XL'", "0.250in Belt Width", 12, "Draw flange", 0.25});
  ASSERT_NE(b.part, nullptr);
  Program& program = b.bench->program();
  const std::string text = DesignText(program);
  const struct {
    const char* name;
    std::string from, to;
    std::string expected;  // the start of the refusal
  } cases[] = {
      {"belt", "\"0.200in Pitch 'XL'\"", "\"0.300in Pitch 'XL'\"", "\"Belt Pitch\" = \"0.300in Pitch 'XL'\""},
      {"width", "\"0.250in Belt Width\"", "\"0.500in Belt Width\"", "\"Belt Width\" = \"0.500in Belt Width\""},
      {"teeth", "\"Number of Teeth\", 12", "\"Number of Teeth\", 6", "\"Number of Teeth\" = \"6\""},
      {"flange", "\"Draw Flange\"", "\"Drawn Flange\"", "\"Flanged\" = \"Drawn Flange\""},
      {"flange OD", Line(text, "Flange OD"), "\"Flange OD\",\"" + program.main.txtGearBelt(0).Text() + "\"",
       "\"Flange OD\" = "},
      {"tooth width", Line(text, "Tooth Width"), "\"Tooth Width\",\"0.9in\"", "\"Tooth Width\" = \"0.9in\""},
      {"bore", "\"Bore\",\"0.25in\"", "\"Bore\",\"0.7in\"", "\"Bore\" = \"0.7in\""},
  };
  for (const auto& c : cases) {
    DesignTemplateFile file;
    ReadDesignPairs(Replaced(text, c.from, c.to), file);
    const std::optional<std::string> refusal = CheckDesignValues(file, program.messages);
    ASSERT_TRUE(refusal.has_value()) << "case: " << c.name;
    EXPECT_NE(refusal->find(c.expected), std::string::npos) << "case: " << c.name << ": " << *refusal;
  }
}

constexpr int kDimensionPrompt = 10;

// A 12-tooth XL pulley: pitch diameter 12 x 0.200 in / pi = 0.7639 in, the
// outside 0.020 in less, the grooves 0.065 in deep, so the root diameter is
// 0.6139 in and a 0.7 in bore cuts through the groove bottoms. Create says
// so before the host is asked for a part, and leaves the host's dimension
// prompt as the designer had it.
TEST(TimingPulleyCreate, ABoreThroughTheGroovesIsRefusedBeforeAnyPart) {
  for (const bool prompt : {true, false}) {
    SCOPED_TRACE(prompt);
    SpurBench t(" 3");
    t.services().cad().SetUserPreferenceToggle(kDimensionPrompt, prompt);
    t.services().messageBoxes().Expect(
        "Bore 0.7000in: the bore must be smaller than the root diameter (0.6139in).", forms::msgbox::Critical,
        forms::msgbox::Ok);
    DesignAndCreate(t, Config{"XlThroughBore", "0.200in Pitch 'XL'", "0.250in Belt Width", 12, "Draw flange", 0.7});
    t.services().messageBoxes().VerifyAllShown();
    EXPECT_TRUE(t.services().cad().Documents().empty());
    EXPECT_EQ(t.services().cad().GetUserPreferenceToggle(kDimensionPrompt), prompt);
  }
}

// A hub on the second side of a cast-flanged pulley, in a millimetre
// session: 30 MXL teeth for the 0.250 in belt, so the cast flanges make the
// pulley 2 x 0.02 + 0.285 in = 8.255 mm wide; a 12 mm hub 4 mm long on the
// second face, bored 3 mm, with 0.5 mm fillets. The hub stands on the far
// end of the pulley: the part reaches 4.1275 mm one way and 8.1275 mm the
// other, and the hub is joined to the face it stands on.
TEST(TimingPulleyCreate, ASecondSideHubStandsOnTheFarEndOfACastFlangedPulley) {
  constexpr double kMm = 0.001, kWidth = 2 * 0.02 * 25.4 + 0.285 * 25.4, kHub = 4;
  for (const auto& [belt, flange] : {std::pair{"0.080in Pitch 'MXL'", "Cast flange"},
                                     std::pair{"0.0816in Pitch 'XXL'", "Single cast flange"}}) {
    SCOPED_TRACE(flange);
    SpurBench t;
    MainWindowControls& w = t.window();
    w.SSTab1.UserSelectsTab(kTimingBeltPage);
    t.Choose(w.cmbGearBeltLetter, belt);
    t.Choose(w.cmbGearBeltWidth, "0.250in Belt Width");
    Commit(w.txtGearBeltNumberOfTeeth, "30");
    t.Choose(w.cmbFlange, flange);
    w.SSTab1.UserSelectsTab(kMountingPage);
    w.chkHub(2).UserClicks();
    t.Choose(w.cmbSettings, "Hub/c'bore 2nd side");
    Commit(w.txtHubDiameter, "12");
    Commit(w.txtHubProjection, "4");
    Commit(w.txtFillet, "0.5");
    Commit(w.txtBore(2), "3");
    w.SSTab1.UserSelectsTab(kTimingBeltPage);
    AttachCreateCommand(t.program(), AvailableCreateBuilders());
    w.cmdDraw.UserClicks();
    ASSERT_EQ(t.program().builtParts.size(), 1u);
    const cad::Document& part = *t.program().builtParts.back().document;
    const cad::SolidCheck check = cad::CheckSolid(part);
    EXPECT_EQ(check.solids, 1);
    const double near = std::min(-check.boxMin.z, check.boxMax.z), far = std::max(-check.boxMin.z, check.boxMax.z);
    EXPECT_NEAR(near, kWidth / 2 * kMm, 1e-9);
    EXPECT_NEAR(far, (kWidth / 2 + kHub) * kMm, 1e-9);
    // Across the hub's wall: just off the pulley's face, and half way out.
    const double side = check.boxMax.z > -check.boxMin.z ? 1 : -1;
    const double wall = (1.5 + 6) / 2;
    EXPECT_EQ(cad::InsideBody(part, {cad::Vec3{wall * kMm, 0, side * (kWidth / 2 + 0.05) * kMm},
                                     cad::Vec3{0, wall * kMm, side * (kWidth / 2 + kHub / 2) * kMm}}),
              (std::vector<bool>{true, true}));
  }
}

// A draw-flanged MXL pulley for the 0.250 in belt, 30 teeth, its flange
// thickness typed as 0.03 in: the toothed face stays the belt's 0.285 in
// wide, so the tooth spaces run to 0.1425 in each side of the mid-plane,
// where the flange begins; the shoulder gives way to the thicker flange.
// Built from the page, and again from the design file it saves.
TEST(TimingPulleyCreate, ATypedFlangeThicknessKeepsTheToothedFaceWide) {
  constexpr double kInch = 0.0254, kHalfFace = 0.285 / 2, kOutside = (30 * 0.080 / kPi - 0.02) / 2;
  // In the space on the part's y axis, just inside its outside circle, a
  // little way inside the toothed face's end and a little way beyond it.
  const auto toothedFaceEnds = [&](const cad::Document& part) {
    const double r = (kOutside - 0.005) * kInch;
    return cad::InsideBody(part, {cad::Vec3{0, r, (kHalfFace - 0.004) * kInch}, cad::Vec3{0, r, -(kHalfFace - 0.004) * kInch},
                                  cad::Vec3{0, r, (kHalfFace + 0.004) * kInch}, cad::Vec3{0, r, -(kHalfFace + 0.004) * kInch}});
  };
  const std::vector<bool> expected{false, false, true, true};
  SpurBench t(" 3");
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kTimingBeltPage);
  t.Choose(w.cmbGearBeltLetter, "0.080in Pitch 'MXL'");
  t.Choose(w.cmbGearBeltWidth, "0.250in Belt Width");
  Commit(w.txtGearBeltNumberOfTeeth, "30");
  t.Choose(w.cmbFlange, "Draw flange");
  Commit(w.txtGearBelt(1), "0.03");
  EXPECT_EQ(w.txtGearBelt(4).Text(), "0.2850in");
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
  ASSERT_EQ(t.program().builtParts.size(), 1u);
  EXPECT_EQ(toothedFaceEnds(*t.program().builtParts.back().document), expected);

  const std::string text = DesignText(t.program());
  ASSERT_NE(text.find("\"Flange Thickness\",\"0.03"), std::string::npos) << text;
  SpurBench again(" 3");
  const cad::Document* reopened = testing::OpenAndBuild(again, text);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(toothedFaceEnds(*reopened), expected);
}

}  // namespace
}  // namespace rovindel
