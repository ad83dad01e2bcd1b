// Worm pairs typed into the worm page as a designer would, checked against
// values worked by hand from the worm-gear relations of the gear-design
// literature (AGMA's fine- and coarse-pitch worm gearing and the textbooks
// that follow it, e.g. Shigley's worm-gear chapter):
//   axial pitch     p_x = pi / P          (inch)   or  pi m   (metric)
//   lead            L   = n p_x           for n starts
//   lead angle      tan(lambda) = L / (pi d)
//   gear pitch dia. D   = N p_x / pi      = N / P  or  N m
//   addendum        a   = 1 / P           or  m    (full-depth 20 degree teeth)
//   worm outside    d_o = d + 2 a
//   gear throat     D_t = D + 2 a
//   centre distance C   = (d + D) / 2
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/number_entry.h"
#include "core/worm_set.h"
#include "main_window_fixture.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

constexpr int kWormPage = 5;

struct Reference {
  const char* name;
  bool metric;
  const char* pitchKind;  // the pitch-kind list's item
  const char* pitch;      // the pitch list's item
  const char* threads;
  const char* teeth;
  const char* wormDiameter;
  const char* hand;
  // Expected, in the page's unit.
  double axialPitch, lead, leadAngle, gearDiameter, wormOutside, throat, centreDistance;
};

// Each row worked by hand from the relations above.
const Reference kRows[] = {
    // P = 8, n = 1, d = 1.5 in, N = 40: p_x = 0.392699, tan(lambda) = 0.392699 / 4.712389 = 1/12,
    // D = 5, a = 0.125.
    {"inch, single start, right hand", false, "Diametral pitches", "8.0 Diametral Pitch", "1", "40", "1.5",
     "Right Hand", 0.392699, 0.392699, 4.763642, 5.0, 1.75, 5.25, 3.25},
    // P = 10, n = 2, d = 1.25 in, N = 30: L = 0.628319, tan(lambda) = 0.628319 / 3.926991 = 0.16,
    // D = 3, a = 0.1.
    {"inch, two starts, left hand", false, "Diametral pitches", "10.0 Diametral Pitch", "2", "30", "1.25",
     "Left Hand", 0.314159, 0.628319, 9.090277, 3.0, 1.45, 3.2, 2.125},
    // m = 2, n = 4, d = 40 mm, N = 50: p_x = 6.283185, L = 25.132741, tan(lambda) = 0.2,
    // D = 100, a = 2.
    {"metric, four starts, right hand", true, "Module pitches", "2.0 Module", "4", "50", "40", "Right Hand",
     6.283185, 25.132741, 11.309932, 100.0, 44.0, 104.0, 70.0},
    // m = 3, n = 1, d = 36 mm, N = 30: p_x = 9.424778, tan(lambda) = 9.424778 / 113.097336 = 1/12,
    // D = 90, a = 3.
    {"metric, single start, left hand", true, "Module pitches", "3.0 Module", "1", "30", "36", "Left Hand",
     9.424778, 9.424778, 4.763642, 90.0, 42.0, 96.0, 63.0},
};

class WormReferenceTest : public MainWindowTest, public ::testing::WithParamInterface<Reference> {};

double Shown(const forms::Control& box) { return ParseDecimal(box.Text()); }

TEST_P(WormReferenceTest, PageShowsTheHandWorkedPair) {
  const Reference& r = GetParam();
  Store("RV Units", r.metric ? " 0" : " 3");
  Open();
  MainWindowControls& w = window();
  w.SSTab1.UserSelectsTab(kWormPage);
  Choose(w.cmbDiametralModule, r.pitchKind);
  Choose(w.cmbWormDiametralPitch, r.pitch);
  testing::Enter(w.txtWormThreads, r.threads);
  testing::Enter(w.txtWorm(0), r.teeth);
  testing::Enter(w.txtWorm(9), r.wormDiameter);
  w.cmbHand.Locked = false;
  Choose(w.cmbHand, r.hand);

  // The boxes show four or five decimals of the page's unit.
  const double box = r.metric ? 1e-3 : 6e-5;
  EXPECT_NEAR(Shown(w.txtWorm(14)), r.axialPitch, box) << w.txtWorm(14).Text();
  EXPECT_NEAR(Shown(w.txtWorm(13)), r.lead, box) << w.txtWorm(13).Text();
  EXPECT_NEAR(Shown(w.txtWorm(12)), r.leadAngle, 6e-5) << w.txtWorm(12).Text();
  EXPECT_NEAR(Shown(w.txtWorm(2)), r.gearDiameter, box) << w.txtWorm(2).Text();
  EXPECT_NEAR(Shown(w.txtWorm(9)), std::stod(r.wormDiameter), box) << w.txtWorm(9).Text();
  EXPECT_NEAR(Shown(w.txtWorm(11)), r.wormOutside, box) << w.txtWorm(11).Text();
  EXPECT_NEAR(Shown(w.txtWorm(7)), r.centreDistance, box) << w.txtWorm(7).Text();
  // The throat the gear blank is cut to: twice the centre distance less the
  // throat radius about the worm axis.
  const WormDesign& worm = design().worm;
  EXPECT_NEAR(2 * (worm.WormCenterDistance - WormGearBlank(worm).throatRadius), r.throat, 1e-6);
  EXPECT_EQ(worm.iWormDirection, std::string(r.hand) == "Left Hand" ? -1 : 1);
  // The page's set builds a thread whose flanks clear the root.
  EXPECT_FALSE(WormThreadFault(worm)) << *WormThreadFault(worm);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, WormReferenceTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Reference>& row) {
                           std::string name = row.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace rovindel
