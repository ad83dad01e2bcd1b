// The page formulas work on the kind of part the design builds, whichever
// part page the window shows: Open sets the file's kind first and moves to
// the kind's page only later in the read. The mounting page, shown over a
// part, edits its hubs and bores only: there the formulas of the part's
// teeth change nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "page_formulas/gear_measurements.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/spur_formulas.h"
#include "platform/forms/control.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "tooth_proportion_fixture.h"

namespace rovindel {
namespace {

constexpr double kPiRef = std::numbers::pi;

// What the window shows against what the design builds.
struct Shown {
  const char* name;
  int page;
  PartKind kind;
};

void Show(Program& program, const Shown& shown) {
  program.mainState.PageShown = static_cast<int16_t>(shown.page);
  program.design.active.kind = shown.kind;
}

// The mounting page opened over a part keeps that part's kind.
void ShowMountingPageOver(Program& program, PartKind kind) {
  Show(program, {"", kMountingPage, kind});
}

double Inv(double x) { return std::tan(x) - x; }

double InverseInv(double v) {
  double x = 0.5;
  for (int i = 0; i < 60; ++i) x -= (Inv(x) - v) / (std::tan(x) * std::tan(x));
  return x;
}

// Over two pins of an external spur gear of an even count: inv(phi) = t/D +
// d/Db + inv(alpha) - pi/N, M = Db/cos(phi) + d.
double OverPins(double alphaDeg, int N, double D, double pin, double thickness) {
  const double alpha = alphaDeg * kPiRef / 180, Db = D * std::cos(alpha);
  return Db / std::cos(InverseInv(thickness / D + pin / Db + Inv(alpha) - kPiRef / N)) + pin;
}

class DesignKindTest : public testing::ToothProportionTest {
 protected:
  DesignKindTest() { SetTeeth(18, 30); }
};

TEST_F(DesignKindTest, TheToothProportionsShapeASpurSetOffTheMountingPage) {
  Apply("Coarse Pitch Involute 20 deg");
  const std::array<double, 3> addendum = spur.Addendum, dedendum = spur.Dedendum, fillet = spur.FilletRadius;
  ASSERT_GT(addendum[2], 0);
  struct Case {
    Shown shown;
    bool shapes;
  };
  const Case cases[] = {
      {{"the spur page", kSpurPage, PartKind::kSpurHelical}, true},
      {{"Open of a spur set from the bevel page", kBevelPage, PartKind::kSpurHelical}, true},
      {{"the mounting page over a spur set", kMountingPage, PartKind::kSpurHelical}, false},
      {{"Open of a bevel set from the spur page", kSpurPage, PartKind::kBevel}, false},
  };
  for (const Case& c : cases) {
    Show(program, c.shown);
    spur.Addendum = {0, 1, 2};
    spur.Dedendum = {0, 3, 4};
    spur.FilletRadius = {0, 5, 6};
    Apply("Coarse Pitch Involute 20 deg");
    if (c.shapes) {
      EXPECT_EQ(spur.Addendum, addendum) << c.shown.name;
      EXPECT_EQ(spur.Dedendum, dedendum) << c.shown.name;
      EXPECT_EQ(spur.FilletRadius, fillet) << c.shown.name;
    } else {
      EXPECT_EQ(spur.Addendum, (std::array<double, 3>{0, 1, 2})) << c.shown.name;
      EXPECT_EQ(spur.FilletRadius, (std::array<double, 3>{0, 5, 6})) << c.shown.name;
    }
  }
}

// Half the last of the four decimals of a millimetre a pin is rounded to,
// in inches.
constexpr double kPinRounding = 0.00005 / 25.4;

// The pin calculator: 1.728 / P pins over an external spur gear, 1.92 / P
// over and 1.728 / P between the teeth of an inch spline pair.
TEST_F(DesignKindTest, ThePinCalculatorMeasuresTheKindTheDesignBuilds) {
  spur.GearType = 0;
  spur.PitchDiameter = {0, 1.8, 3};
  spur.ToothThickness = {0, kPiRef / 20, kPiRef / 20};
  program.design.spline.Pitch = {.metric = false, .value = 8};
  OptionsWindowControls& o = program.options;

  Show(program, {"", kBevelPage, PartKind::kSpurHelical});
  cmdCalcPinDiameter_Click(program);
  // Rounded to four decimals of a millimetre (4.3891 mm) in every unit.
  EXPECT_NEAR(spur.PinDiameter[0], 0.1728, kPinRounding);
  EXPECT_NEAR(spur.PinDiameter[1], 0.1728, kPinRounding);
  // To the calculator's few millionths of an inch.
  EXPECT_NEAR(spur.GearMeasurementOverPins, OverPins(20, 30, 3, 0.1728, kPiRef / 20), 3e-6);
  EXPECT_NE(o.txtGearTeethBetween.Text(), "n/a");

  Show(program, {"", kSplinePage, PartKind::kSpline});
  cmdCalcPinDiameter_Click(program);
  EXPECT_DOUBLE_EQ(program.design.spline.SplinePinDiameterExt, 0.24);
  EXPECT_DOUBLE_EQ(program.design.spline.SplinePinDiameterInt, 0.216);
  EXPECT_EQ(o.txtPinDiameter(0).Text(), "0.2400in");

  // A bevel set opened from the spur page, and the mounting page over a
  // spur set, have no pins and no spans.
  const auto measuresNothing = [&](const char* name) {
    spur.PinDiameter = {7, 7};
    o.txtPinDiameter(0).SetText("kept");
    cmdCalcPinDiameter_Click(program);
    EXPECT_EQ(spur.PinDiameter[0], 7) << name;
    EXPECT_EQ(o.txtPinDiameter(0).Text(), "kept") << name;
    EXPECT_EQ(o.txtGearTeethBetween.Text(), "n/a") << name;
    EXPECT_EQ(GetMeasurementOverPins(program, 20, 30, 3, 0.1728, kPiRef / 20, true), 0) << name;
  };
  Show(program, {"", kSpurPage, PartKind::kBevel});
  measuresNothing("a bevel set");
  ShowMountingPageOver(program, PartKind::kSpurHelical);
  measuresNothing("the mounting page");
}

// What a property set writes is computed on the design alone: the pins of
// an external gear (1.728 / P) and of an internal one (1.44 / P, measured
// between them), as the button then shows them, with no box of either
// window read or written on the way.
TEST_F(DesignKindTest, ThePinsAPropertySetWritesAreComputedTouchingNoControl) {
  spur.GearType = 0;
  spur.PitchDiameter = {0, 1.8, 3};
  spur.ToothThickness = {0, kPiRef / 20, kPiRef / 20};
  OptionsWindowControls& o = program.options;
  Show(program, {"", kSpurPage, PartKind::kSpurHelical});
  struct Case {
    int16_t internal;
    double gearPin;
    const char* gearPinText;
  };
  for (const Case& c : {Case{0, 0.1728, "0.1728in"}, Case{1, 0.144, "0.1440in"}}) {
    spur.Internal = c.internal;
    program.main.chkInternal.SetValue(c.internal);
    o.txtPinDiameter(0).SetText("kept");
    {
      forms::ControlAccessRefusal refusal;
      CalcPinDiameters(program);
    }
    EXPECT_EQ(o.txtPinDiameter(0).Text(), "kept");
    EXPECT_NEAR(spur.PinDiameter[0], c.gearPin, kPinRounding);
    EXPECT_NEAR(spur.PinDiameter[1], 0.1728, kPinRounding);
    const double gear = c.internal != 0 ? spur.GearMeasurementBetweenPins : spur.GearMeasurementOverPins;
    if (c.internal == 0) {
      EXPECT_NEAR(gear, OverPins(20, 30, 3, 0.1728, kPiRef / 20), 3e-6);
    }
    EXPECT_NEAR(spur.PinionMeasurementOverPins, OverPins(20, 18, 1.8, 0.1728, kPiRef / 20), 3e-6);
    EXPECT_DOUBLE_EQ(program.design.pins.Measurement[0].value, gear);
    ShowPinDiameters(program);
    EXPECT_EQ(o.txtPinDiameter(0).Text(), c.gearPinText);
    EXPECT_EQ(o.txtPinMeasurement(0).Text(), FormatNumber(gear, "##0.00000") + "in");
    EXPECT_EQ(o.txtPinMeasurement(1).Text(), "n/a");
  }
}

TEST_F(DesignKindTest, TheRatioIsShownOnThePageOfTheSetTheDesignBuilds) {
  MainWindowControls& w = program.main;
  program.design.bevel.BevelNumberOfTeeth = {0, 15, 45};
  ShowMountingPageOver(program, PartKind::kSpurHelical);
  ShowRatio(program);
  EXPECT_EQ(w.txtGearNumberofTeeth.Text(), "30");
  EXPECT_EQ(w.txtRatio(0).Text(), "1.6667");

  Show(program, {"", kSpurPage, PartKind::kBevel});
  w.txtGearNumberofTeeth.SetText("untouched");
  ShowRatio(program);
  EXPECT_EQ(w.txtGearNumberofTeeth.Text(), "untouched");
  EXPECT_EQ(w.txtBevelNumberofTeeth.Text(), "45");
  EXPECT_EQ(w.txtRatio(1).Text(), "3.0000");
}

// Hubs are sized for the design's part on a part page, and for none while
// the mounting page is shown, whatever the kind.
TEST_F(DesignKindTest, NoHubIsSizedWhileTheMountingPageIsShown) {
  DesignRecord& d = program.design;
  d.mounting.HubFillet[1] = 0.1;
  d.worm.WormGearOD = 6;
  d.worm.WormOD = 2;
  ShowMountingPageOver(program, PartKind::kWorm);
  EXPECT_FALSE(Get_Max_Hub_Size(program).has_value());
  // Open of a worm set from the spur page sizes the worm gear's hub.
  Show(program, {"", kSpurPage, PartKind::kWorm});
  EXPECT_NEAR(*Get_Max_Hub_Size(program), 5, 1e-12);
}

}  // namespace
}  // namespace rovindel
