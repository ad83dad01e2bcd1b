/*
 * Refreshes the sprocket, timing belt, V-belt and worm pages and checks what Update_Form writes to
 * their fields and pictures. A test prepares the design record or the controls, selects the page,
 * runs the refresh and reads the controls back. Hub boxes and hub sizes must come from the page's
 * own mounting slot, and the worm page must fill its whole set of fields from a few stored values.
 * One test lets the refresh fail and checks what had been stored by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "main_window_fixture.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class WheelPagesRefreshTest : public MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }
  // The tab must be selected first, because the refresh works on the page that is showing.
  void ShowPage(int page) {
    window().SSTab1.SetTab(page);
    Update_Form(program());
  }
  MainWindowState& state() { return MainState(program()); }
};

// By the page's own part's first-side hub, whatever the mounting page's box
// shows (it shows the part it was last opened from).
TEST_F(WheelPagesRefreshTest, HubBoxesAreGreyWithoutAFirstSideHub) {
  MainWindowControls& w = window();
  MountingSlots& slots = design().mountingSlots;
  // A colour the refresh does not use, so a box that still has it was not painted.
  constexpr int32_t kUntouched = 123;
  struct Page {
    int page;
    forms::Control& diameter;
    forms::Control& projection;
    // True for the sprocket page alone: a greyed hub leaves its boxes unpainted, while the other
    // three pages paint them as for a ticked hub.
    bool greyedKeepsColour;
    MountingSlot& slot;
  } pages[] = {{2, w.dwgSprocketHubDiameter, w.dwgSprocketHubProjection, true, slots.Sprocket},
               {3, w.dwgGearBeltHubDiameter, w.dwgGearBeltHubProjection, false, slots.GearBelt},
               {4, w.dwgPulleyHubDiameter, w.dwgPulleyHubProjection, false, slots.BeltPulley},
               {5, w.dwgWormHubDiameter, w.dwgWormHubProjection, false, slots.WormGear}};
  for (Page& p : pages) {
    for (int hub : {forms::kUnchecked, forms::kChecked, forms::kGrayed}) {
      // Reset in each round, or the colour from the round before could pass for a fresh one.
      p.diameter.BackColor = kUntouched;
      p.projection.BackColor = kUntouched;
      p.slot.hub[1] = static_cast<int16_t>(hub);
      // The mounting page's box is set against the slot, so a refresh that read the box would
      // choose the wrong colour.
      w.chkHub(1).SetValue(hub == forms::kUnchecked ? forms::kChecked : forms::kUnchecked);
      ShowPage(p.page);
      const int32_t expected = hub == forms::kUnchecked                    ? forms::kColorHubOff
                               : hub == forms::kGrayed && p.greyedKeepsColour ? kUntouched
                                                                              : forms::kColorWindowBackground;
      EXPECT_EQ(p.diameter.BackColor.Get(), expected) << "page " << p.page << " hub " << hub;
      EXPECT_EQ(p.projection.BackColor.Get(), expected) << "page " << p.page << " hub " << hub;
    }
  }
}

TEST_F(WheelPagesRefreshTest, PicturesShowTheFirstSideHubOfTheirPart) {
  // Index 1 is the first side. The 9 on the second side would show up in the text if the wrong
  // side were read.
  design().mountingSlots.Sprocket.hubDiameter = {0, 1.5, 9};
  design().mountingSlots.Sprocket.hubProjection = {0, 0.75, 9};
  ShowPage(2);
  EXPECT_EQ(window().dwgSprocketHubDiameter.Text(), "1.5000in");
  EXPECT_EQ(window().dwgSprocketHubProjection.Text(), "0.7500in");
}

TEST_F(WheelPagesRefreshTest, TheBeltPictureShowsTheWidthUpToItsFirstBlank) {
  MainWindowControls& w = window();
  // The blank is looked for in the first ten characters only. "0.1250000in" has eleven, so the
  // picture keeps its old text, while a leading blank gives an empty text.
  struct Case {
    const char* width;
    const char* shown;
  } cases[] = {{"15mm Belt Width", "15mm"},
               {"0.125in Belt Width", "0.125in"},
               {"0.1250000in Belt Width", "before"},  // no blank in the first ten characters
               {" 15mm Belt Width", ""}};
  for (const Case& c : cases) {
    // Put back for each case, so that "before" afterwards means the refresh wrote nothing.
    w.dwgGearBelt(4).SetText("before");
    w.cmbGearBeltWidth.SetText(c.width);
    ShowPage(3);
    EXPECT_EQ(w.dwgGearBelt(4).Text(), c.shown) << "case: " << c.width;
  }
}

TEST_F(WheelPagesRefreshTest, TheVBeltPictureTakesThePageTexts) {
  ShowPage(4);
  EXPECT_EQ(window().dwgPulleyPitchDiameter.Text(), window().txtPulleyPitch.Text());
  EXPECT_EQ(window().dwgPulleyOD.Text(), window().txtPulleyOD.Text());
}

// A worm set of 20 diametral pitch, one thread, worm pitch diameter 1.143 in,
// gear of 28 teeth, coarse 20 degree proportions.
TEST_F(WheelPagesRefreshTest, TheWormPageShowsTheWholeSetFromItsPitch) {
  MainWindowControls& w = window();
  // The values agree with each other: 25.4 / 20 = 1.27 mm module and 28 / 20 = 1.4 in gear pitch
  // diameter. The worm's own 1.143 in comes from the design as opened.
  WormDesign& worm = design().worm;
  worm.intWormToothProportions = 4;
  worm.WormDiametralPitch = 20;
  worm.WormModularPitch = 1.27;
  worm.WormGearPitchDiameter = 1.4;
  ShowPage(5);

  const double P = 20, pi = 3.14159265359;
  // At 20 pitch the addendum is 0.05 in, the whole outside diameter of the worm 1.243 in and the
  // circular pitch 0.15708 in.
  const double addendum = 1 / P;
  EXPECT_EQ(w.txtWorm(5).Text(), "0.0500in");
  EXPECT_EQ(w.txtWorm(6).Text(), FormatNumber(1.25 / P, "#0.0000") + "in");
  EXPECT_EQ(w.txtWorm(11).Text(), FormatNumber(1.143 + 2 * addendum, "#0.0000") + "in");
  EXPECT_EQ(w.txtWorm(14).Text(), FormatNumber(pi / P, "##0.00000") + "in");
  EXPECT_EQ(w.txtWorm(13).Text(), FormatNumber(pi / P, "##0.00000") + "in");
  EXPECT_EQ(w.txtWormDiametralPitch.Text(), "20.0000");
  EXPECT_EQ(w.txtWormModularPitch.Text(), "1.27000");
  EXPECT_EQ(w.txtWorm(1).Text(), "20.0000deg");
  // The centre distance is half the sum of the two pitch diameters, here 1.2715 in.
  EXPECT_EQ(w.txtWorm(7).Text(), FormatNumber((1.143 + 1.4) / 2, "##0.0000") + "in");
  // The gear's throat diameter plus the rise of the throat radius over half
  // the usable face.
  const double r = 1.143 / 2 - addendum;
  // The smaller limit applies: 0.3688 from the radius against 0.15625 from the face.
  const double half = std::min(r * 0.707106781, 0.625 / 4);
  // Uses the centre distance the refresh has just stored, so it has to follow ShowPage: 2.543 -
  // 1.143 + 0.1 = 1.5 in.
  const double throat = 2 * worm.WormCenterDistance - 1.143 + 2 * addendum;
  // The rise is 0.5215 - 0.4975 = 0.0240 in, under the addendum that caps it, so the field shows
  // 1.5240in.
  const double od = throat + std::min(r - std::sqrt(r * r - half * half), addendum);
  EXPECT_EQ(w.txtWorm(3).Text(), FormatNumber(od, "#0.0000") + "in");
  EXPECT_EQ(w.dwgCenterDistance.Text(), w.txtWorm(7).Text());
  EXPECT_EQ(w.dwgWormGearPitchDiameter.Text(), "1.4000in");
}

TEST_F(WheelPagesRefreshTest, AWormWithoutPitchEndsTheRefreshAfterTheCentreDistance) {
  window().SSTab1.SetTab(5);
  design().worm.WormDiametralPitch = 0;
  design().worm.WormPitchDiameter = 2;
  EXPECT_THROW(Update_Form(program()), RuntimeError);
  // The centre distance needs no pitch and is stored before the division by zero throws, so a
  // failed refresh still leaves this new value in the record.
  EXPECT_NEAR(design().worm.WormCenterDistance, (2 + design().worm.WormGearPitchDiameter) / 2, 1e-12);
}

}  // namespace
}  // namespace rovindel
