// Create on the sprocket page, clicked as a designer clicks it, builds ANSI
// and DIN sprockets of one and three strands and odd and even counts in the
// test host. Each is measured on sections of the solid against the chain
// standards' geometry: the tooth spaces, the seating curve, the outside and
// bottom circles, the caliper across an odd count, and the strands along the
// axis with their chamfers and the shroud between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "builders/wheels/sprocket.h"
#include "builders/wheels/sprocket_body.h"
#include "core/bore_key_table.h"
#include "core/chain_catalogue.h"
#include "core/units.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/sprocket_geometry.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/every_copy_cut.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr int kDimensionPrompt = 10;
constexpr double kPi = std::numbers::pi;
constexpr double kMetre = 1000;  // the design is in millimetres

struct Config {
  const char* name;
  const char* chain;
  int teeth;
  int strands;
};

std::string PrintName(const ::testing::TestParamInfo<Config>& info) { return info.param.name; }

// The sprocket page set as a designer sets it.
void Design(SpurBench& t, const Config& c) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kSprocketPage);
  t.Choose(w.cmbChainNumber, c.chain);
  w.txtSprocketNumberofTeeth.UserTypes(std::to_string(c.teeth));
  w.txtSprocketNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  if (c.strands > 1) {
    w.chkMultiStrand.UserClicks();
    w.txtMultiStrand.UserTypes(std::to_string(c.strands));
    w.txtMultiStrand.UserPressesKey(forms::kKeyReturn);
  }
  w.chkCreateCircularPattern(2).SetValue(forms::kChecked);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
}

// And Create clicked.
void DesignAndCreate(SpurBench& t, const Config& c) {
  Design(t, c);
  t.window().cmdDraw.UserClicks();
}

cad::PlanarSection Across(const cad::Document& part, double zMetres) {
  return cad::SectionOfSolid(part, cad::Frame{{0, 0, zMetres}}, cad::Line3{});
}

double OuterRadius(const cad::PlanarSection& s) {
  double r = 0;
  for (const cad::SectionLoop& loop : s.loops) r = std::max(r, loop.maxRadius);
  return r;
}

const cad::SectionLoop& Outer(const cad::PlanarSection& s) {
  return *std::max_element(s.loops.begin(), s.loops.end(),
                           [](const auto& a, const auto& b) { return a.maxRadius < b.maxRadius; });
}

class SprocketBuild : public ::testing::TestWithParam<Config> {};

TEST_P(SprocketBuild, TheSolidHasTheStandardsGeometry) {
  const Config& c = GetParam();
  SpurBench t;
  t.services().cad().SetUserPreferenceToggle(kDimensionPrompt, true);
  DesignAndCreate(t, c);
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(t.window().lblWorking.Caption(), "Finished....");
  EXPECT_TRUE(t.services().cad().GetUserPreferenceToggle(kDimensionPrompt));
  // One valid closed solid (the kernel's whole check, run once).
  const cad::SolidCheck check = cad::CheckSolid(*part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid && check.closed);
  EXPECT_GT(check.volume, 0);

  const ChainData& chain = t.program().design.chain;
  const bool din = IsDinChainText(c.chain);
  const double N = c.teeth;
  // Lengths of the standards' formulas, in metres.
  const double P = chain.ChainPitch / kMetre;
  const double roller = chain.RollerDiameter / kMetre;
  const double pd = din ? P / std::sin(kPi / N) : chain.ChainPitch / std::sin(kPi / N) / kMetre;
  const double seat = din ? 0.505 * roller : (1.005 * roller + 0.003 * 0.0254) / 2;
  const double seatCentre = din ? (pd - roller) / 2 + seat : pd / 2;
  const double od = (din ? 1.25 * P + pd - roller : P * (1 / std::tan(kPi / N) + 0.6));
  const double tw = chain.SprocketToothWidth[c.strands == 1 ? 1 : 2] / kMetre;
  const double T = chain.TransversePitch[0] / kMetre;
  const double h = chain.SprocketChamferDepth / kMetre, g = chain.SprocketChamferWidth / kMetre;
  const double shroud = chain.SprocketMaxHubDiameter / kMetre;
  const double w = tw / 2;

  // Along the axis: the strands' width over all, from the first face.
  EXPECT_NEAR(check.boxMin.z, -w, 1e-9);
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, tw + (c.strands - 1) * T, 1e-9);
  EXPECT_NEAR(chain.SprocketTotalWidth / kMetre, tw + (c.strands - 1) * T, 1e-12);
  for (int i = 0; i < c.strands; ++i) {
    const double mid = i * T;
    SCOPED_TRACE("strand " + std::to_string(i + 1));
    const cad::PlanarSection middle = Across(*part, mid);
    const cad::SectionLoop& rim = Outer(middle);
    // The outside circle and the bottom of the spaces (the seating curve's
    // deepest point, a seating radius inside the pitch circle).
    EXPECT_NEAR(rim.maxRadius, od / 2, 1e-7);
    EXPECT_NEAR(rim.minRadius, seatCentre - seat, 1e-7);
    // N spaces, 360/N apart: every point of the loop deep in a space lies on
    // the seating arc of radius R about a roller centre on the pitch circle,
    // and every centre's seat is reached.
    std::vector<int> seatPoints(c.teeth, 0);
    for (const cad::Vec3& p : rim.points) {
      if (std::hypot(p.x, p.y) > seatCentre - seat * 0.8) continue;
      const double angle = std::atan2(p.y, p.x) - kPi / 2;
      const int k = static_cast<int>(std::lround(angle / (2 * kPi / N)) + 2 * c.teeth) % c.teeth;
      const double a = kPi / 2 + k * 2 * kPi / N;
      const double d = std::hypot(p.x - seatCentre * std::cos(a), p.y - seatCentre * std::sin(a));
      EXPECT_NEAR(d, seat, 2e-6) << "space " << k;
      ++seatPoints[k];
    }
    for (int k = 0; k < c.teeth; ++k) EXPECT_GT(seatPoints[k], 0) << "space " << k;
    // The caliper across an odd count: from one space's bottom to the
    // bottoms nearest opposite, 2 rb cos(90/N).
    if (c.teeth % 2 == 1 && i == 0) {
      const double rb = seatCentre - seat;
      const cad::Vec3 bottom{0, rb, 0};
      double across = 0;
      for (const cad::Vec3& p : rim.points)
        if (std::hypot(p.x, p.y) < rb + 2e-5) across = std::max(across, cad::Distance(p, bottom));
      EXPECT_NEAR(across, 2 * rb * std::cos(kPi / 2 / N), 4e-5);
    }
    // The chamfers, a depth h down at the faces up to the tip circle g in:
    // the ANSI chamfer straight, the DIN one an arc of the chain pitch's
    // radius centred a pitch off the face.
    const auto chamfer = [&](double in) {
      return od / 2 - h + (din ? std::sqrt(P * P - (P - in) * (P - in)) : h * in / g);
    };
    for (double in : {1e-6, g / 2}) {
      EXPECT_NEAR(OuterRadius(Across(*part, mid - w + in)), chamfer(in), 1e-7) << in;
      EXPECT_NEAR(OuterRadius(Across(*part, mid + w - in)), chamfer(in), 1e-7) << in;
    }
    // Between strands the body drops to the shroud.
    if (i + 1 < c.strands) {
      EXPECT_NEAR(OuterRadius(Across(*part, mid + T / 2)), shroud / 2, 1e-7);
    }
  }

  // The names later commands find.
  const PartFeatureNames& names = t.program().featureNames;
  EXPECT_NE(part->FeatureByName(names.SprocketToothCutName), nullptr);
  EXPECT_EQ(names.ToothPattern,
            "Tooth Pattern, " + std::to_string(c.teeth) + " / " + t.window().txtTeethToDraw(2).Text());
  EXPECT_NE(part->FeatureByName(names.ToothPattern), nullptr);
  EXPECT_NE(part->FeatureByName(SprocketBaseFeatureName(t.program())), nullptr);
}

// The tooth spaces are one sector turned into every place: the same solid
// as every copy cut from the body.
TEST_P(SprocketBuild, TheSolidIsTheOneEveryCopyCutMakes) {
  SpurBench t;
  DesignAndCreate(t, GetParam());
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  testing::ExpectSameAsEveryCopyCut(*part, testing::PlanesThroughTheTeeth(*part));
}

// A bore with its keyway, cut once the teeth are in every place, takes the
// same material as when every tooth space was cut on its own first.
TEST(SprocketBuildWithKeyway, TheSolidIsTheOneEveryCopyCutMakes) {
  SpurBench t;
  Design(t, Config{"AnsiKeyed", "40 (08A) ANSI (ISO) Chain Number", 16, 1});
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kMountingPage);
  w.txtBore(2).UserMovesFocusHere();
  w.txtBore(2).UserTypes("30");
  w.txtBore(2).UserPressesKey(forms::kKeyReturn);
  t.Choose(w.cmbKeySeat, "British standard (metric) keyway");
  w.cmdDraw.UserClicks();
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  ASSERT_NE(part->FeatureByName("30.0000mm Bore, 8.0000mm Key"), nullptr);
  testing::ExpectSameAsEveryCopyCut(*part, testing::PlanesThroughTheTeeth(*part));
}

INSTANTIATE_TEST_SUITE_P(
    Chains, SprocketBuild,
    ::testing::Values(Config{"AnsiSingleOdd", "40 (08A) ANSI (ISO) Chain Number", 9, 1},
                      Config{"AnsiTripleEven", "60 (12A) ANSI (ISO) Chain Number", 8, 3},
                      Config{"DinSingleOdd", "08B-1 DIN 8187-1", 9, 1},
                      Config{"DinTripleEven", "08B-1 DIN 8187-1", 8, 3}),
    PrintName);

// The host's prompt for dimension values is given back when the body fails
// halfway (here strands that overlap, which the revolve refuses).
TEST(SprocketBody, TheDimensionPromptComesBackAfterAnError) {
  SpurBench t;
  t.window().SSTab1.UserSelectsTab(kSprocketPage);
  t.Choose(t.window().cmbChainNumber, "40 (08A) ANSI (ISO) Chain Number");
  t.NewPart();
  t.services().cad().SetUserPreferenceToggle(kDimensionPrompt, true);
  Program& p = t.program();
  LoadChainData(p);
  CalcSprocketGeometry(p);
  ChainData& chain = p.design.chain;
  chain.NumberOfStrands = 2;
  chain.StrandWidthClass = 2;
  chain.TransversePitch[0] = chain.SprocketToothWidth[2] / 3;
  double halfWidth = 0;
  EXPECT_THROW(DrawSprocketBase(p, halfWidth), RuntimeError);
  EXPECT_TRUE(t.services().cad().GetUserPreferenceToggle(kDimensionPrompt));
}

// Without a pattern, one tooth space is cut.
TEST(SprocketBuilder, WithoutAPatternOneToothSpaceIsCut) {
  SpurBench t;
  t.window().SSTab1.UserSelectsTab(kSprocketPage);
  t.Choose(t.window().cmbChainNumber, "40 (08A) ANSI (ISO) Chain Number");
  t.window().chkCreateCircularPattern(2).SetValue(forms::kUnchecked);
  t.NewPart();
  PartBuild part;
  CreateSprocket(t.program(), part);
  int cuts = 0;
  for (const auto& f : t.part().Features()) cuts += f->Type() == cad::FeatureType::CutExtrusion;
  EXPECT_EQ(cuts, 1);
  EXPECT_TRUE(t.program().featureNames.ToothPattern.empty());
}

// The mounting page limits the first hub by the largest hub the geometry
// gives and keeps the chain's own clearance beside the rim.
TEST(SprocketBuilder, TheHubLimitAndClearanceComeFromTheChain) {
  SpurBench t(" 3");
  t.window().SSTab1.UserSelectsTab(kSprocketPage);
  t.Choose(t.window().cmbChainNumber, "40 (08A) ANSI (ISO) Chain Number");
  Program& p = t.program();
  p.design.mounting.HubFillet[1] = 0;
  // Chain 40, 20 teeth: 0.5 (cot 9 deg - 1) - 0.03 in; clearance 0.38 - 0.3125/2 + 1/16 in.
  const auto limit = Get_Max_Hub_Size(p);
  ASSERT_TRUE(limit.has_value());
  EXPECT_NEAR(*limit, 0.5 * (1 / std::tan(9 * kPi / 180) - 1) - 0.03, 1e-6);
  EXPECT_NEAR(Get_Hub_Clearance(p), 0.38 - 0.3125 / 2 + 0.0625, 1e-6);
}

// A first-side hub wider than the chain leaves room for is built with a
// relief groove under the chain: the groove at the largest hub diameter of
// the sprocket's geometry, as wide as the chain's hub clearance, and the hub
// at its own diameter beyond it.
TEST(SprocketBuilder, AHubWiderThanTheChainAllowsGetsAReliefAtTheLargestHub) {
  SpurBench t;
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kSprocketPage);
  t.Choose(w.cmbChainNumber, "40 (08A) ANSI (ISO) Chain Number");
  w.txtSprocketNumberofTeeth.UserTypes("9");
  w.txtSprocketNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  w.chkCreateCircularPattern(2).SetValue(forms::kUnchecked);
  const ChainData& chain = t.program().design.chain;
  // Chain 40, 9 teeth: 0.5 (cot 20 deg - 1) - 0.03 in under the chain, and
  // 0.38 - 0.3125 / 2 + 1/16 in beside the rim (the chain's plate height,
  // half its roller width and a sixteenth).
  const double M = (0.5 * (1 / std::tan(20 * kPi / 180) - 1) - 0.03) * kMillimetresPerInch;
  const double C = (0.38 - 0.3125 / 2 + 0.0625) * kMillimetresPerInch;
  ASSERT_NEAR(chain.SprocketMaxHubDiameter, M, 1e-4);
  const double D = M + 10, P = 12, B = 10;
  auto commit = [&](forms::Control& box, double value) {
    box.UserMovesFocusHere();
    box.UserTypes(std::to_string(value));
    box.UserPressesKey(forms::kKeyReturn);
  };
  w.SSTab1.UserSelectsTab(kMountingPage);
  w.chkHub(1).UserClicks();
  t.Choose(w.cmbSettings, "Hub/c'bore 1st side");
  commit(w.txtHubDiameter, D);
  commit(w.txtHubProjection, P);
  commit(w.txtFillet, 0);
  commit(w.txtBore(2), B);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  w.cmdDraw.UserClicks();
  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(cad::CheckPartSolid(*part).empty());
  const double F = chain.SprocketToothWidth[1] / 2 / kMetre;
  const cad::SolidCheck check = cad::CheckSolid(*part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_NEAR(check.boxMin.z, -(F + P / kMetre), 1e-9);
  EXPECT_NEAR(OuterRadius(Across(*part, -(F + C / 2 / kMetre))), M / 2 / kMetre, 1e-7);
  EXPECT_NEAR(OuterRadius(Across(*part, -(F + (C + P) / 2 / kMetre))), D / 2 / kMetre, 1e-7);
}

// A bore the sprocket cannot hold is refused before the host is touched,
// naming the bore and the limit, as the design file's check refuses it:
// past chain 40's seats on 21 teeth (a pitch circle 0.5 / sin(180/21) in, a
// seat 1.005 x 0.312 + 0.003 in across), and past the shroud between three
// strands of DIN 08B-1 on 19 teeth (12.7 cot(180/19) - 1.05 x 11.8 - 2 x 0.6
// - 1 mm).
TEST(SprocketBuilder, ABoreThroughTheSeatsOrTheShroudIsRefusedBeforeTheBuild) {
  const double root = (0.5 / std::sin(kPi / 21) - (1.005 * 0.312 + 0.003)) * kMillimetresPerInch;
  const double shroud = 12.7 / std::tan(kPi / 19) - 1.05 * 11.8 - 2 * 0.6 - 1;
  const struct {
    const char* chain;
    int teeth, strands;
    double bore;  // mm
    std::string limit;
  } cases[] = {
      {"40 (08A) ANSI (ISO) Chain Number", 21, 1, 82, "root diameter (" + FormatNumber(root, "##0.0000") + "mm)."},
      {"08B-1 DIN 8187-1", 19, 3, 65,
       "shroud diameter between the strands (" + FormatNumber(shroud, "##0.0000") + "mm)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chain);
    SpurBench t;
    MainWindowControls& w = t.window();
    Design(t, Config{"", c.chain, c.teeth, c.strands});
    w.SSTab1.UserSelectsTab(kMountingPage);
    w.txtBore(2).UserMovesFocusHere();
    w.txtBore(2).UserTypes(FormatNumber(c.bore, "0.0###"));
    w.txtBore(2).UserPressesKey(forms::kKeyReturn);
    t.services().messageBoxes().Expect("Bore " + FormatNumber(c.bore, "##0.0000") +
                                           "mm: the bore must be smaller than the " + c.limit,
                                       forms::msgbox::Critical, forms::msgbox::Ok);
    w.cmdDraw.UserClicks();
    t.services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(t.services().cad().ActiveDoc(), nullptr);
  }
}

}  // namespace
}  // namespace rovindel
