#include "ui/main/bevel_preview.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_section.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview_controls.h"

namespace rovindel {

namespace {

using forms::PictureBox;

constexpr int kGearMeshView = 1;
constexpr int kGenericView = 2;
constexpr int16_t kInPlace = 2;

// Colour numbers of the palette.
constexpr int16_t kBlack = 0;
constexpr int16_t kDarkBlue = 1;
constexpr int16_t kDarkMagenta = 5;
constexpr int16_t kRed = 12;

constexpr double kApexMarkRadius = 50;
constexpr double kPointMarkRadius = 75;
// With no back end to fit, picture units per length unit before the margin.
constexpr double kUnscaled = 800;
// The member that needs more room reaches 1 / 2.5 of the picture from the apex.
constexpr double kMargin = 2.5;

// The data groups of the bevel page's information buttons that the section
// can show.
enum Group : int16_t {
  kPitchDiameter = 1,
  kFaceWidth = 13,
  kFaceAngle = 14,
  kRootAngle = 15,
  kPitchAngle = 17,
  kApexToHub = 18,
  kWebThickness = 19,
  kApexToBack = 20,
};

enum Visible { kShowGear = 0, kGearPitch, kGearFace, kGearRoot, kShowPinion, kPinionPitch, kPinionFace, kPinionRoot };

bool On(const MainWindowControls& w, int box) { return w.chkVisibles(box).Value() == forms::kChecked; }

void SetBevelHighlights(Program& program, int16_t Index) {
  MainWindowState& state = MainState(program);
  const MainWindowControls& w = program.main;
  auto& gear = state.GearHighlightColors;
  auto& pinion = state.PinionHighlightColors;
  gear.fill(kBlack);
  pinion.fill(kBlack);
  switch (Index) {
    case kFaceWidth:
      pinion[3] = kRed;
      gear[2] = kRed;
      gear[4] = kRed;
      break;
    case kApexToHub:
    case kApexToBack:
      if (On(w, kShowGear)) gear[0] = kRed;
      if (On(w, kShowPinion)) pinion[0] = kRed;
      if (Index == kApexToHub) {
        pinion[1] = kRed;
        gear[1] = kRed;
      }
      break;
    case kWebThickness:
      gear[1] = kRed;
      gear[6] = kRed;
      break;
    default: break;
  }
}

// Draws the section on the picture: scale, axes, cone lines, apex, pinion,
// gear, in that order.
class SectionDrawing {
 public:
  SectionDrawing(Program& program, int16_t group, const BevelSection& section)
      : program_(program), w_(program.main), pic_(program.main.picBevel), b_(program.design.bevel),
        state_(MainState(program)), group_(group), section_(section) {}

  void Draw() {
    SetScale();
    pic_.Cls();
    Axes();
    ConeLines();
    pic_.DrawStyle = forms::kDrawSolid;
    pic_.DrawWidth = 1;
    pic_.Circle(Wc_, Hc_, kApexMarkRadius, forms::RGB(255, 0, 0));
    pic_.DrawWidth = 2;
    if (On(w_, kShowPinion)) DrawPinion();
    pic_.DrawStyle = forms::kDrawSolid;
    pic_.DrawWidth = 2;
    if (On(w_, kShowGear)) DrawGear();
  }

 private:
  struct Xy {
    double x, y;
  };

  void SetScale() {
    W_ = pic_.Width.Get();
    H_ = pic_.Height.Get();
    Wc_ = W_ / 2;
    Hc_ = H_ / 2;
    const double K1 = b_.PitchApextoBack[1], K2 = b_.PitchApextoBack[2];
    double s;
    if (K1 / W_ < K2 / H_) s = K2 == 0 ? kUnscaled : H_ / K2;
    else s = K1 == 0 ? kUnscaled : W_ / K1;
    s_ = static_cast<float>(s / kMargin);
    state_.PreviewScale = 1 / s_;
  }

  Xy Pinion(const SectionPoint& p) const { return {Wc_ + s_ * p.x, Hc_ + s_ * p.y}; }
  Xy GearRight(const SectionPoint& p) const { return {Wc_ + s_ * p.x, Hc_ + s_ * (b_.MountingDistance[2] - p.y)}; }
  Xy GearLeft(const SectionPoint& p) const { return {Wc_ - s_ * p.x, Hc_ + s_ * (b_.MountingDistance[2] - p.y)}; }

  void Line(Xy a, Xy b, int16_t color) { pic_.Line(a.x, a.y, b.x, b.y, forms::QBColor(color)); }
  void Mark(Xy at) { pic_.Circle(at.x, at.y, kPointMarkRadius, forms::QBColor(kRed)); }

  void Axes() {
    pic_.DrawWidth = 1;
    pic_.DrawStyle = forms::kDrawDashDotDot;
    const double rise = Wc_ * std::tan(section_.turn);
    Line({0, Hc_ + rise}, {W_, Hc_ - rise}, state_.GearHighlightColors[0]);
    Line({Wc_, 0}, {Wc_, H_}, state_.PinionHighlightColors[0]);
  }

  // A pair of cone lines in red and solid when its group is shown, else dark
  // magenta and dash-dot-dot; only while its box is ticked.
  void ConePair(int box, int16_t group, Xy a1, Xy b1, Xy a2, Xy b2) {
    if (!On(w_, box)) return;
    const bool shown = group == group_;
    pic_.DrawStyle = shown ? forms::kDrawSolid : forms::kDrawDashDotDot;
    const int16_t color = shown ? kRed : kDarkMagenta;
    Line(a1, b1, color);
    Line(a2, b2, color);
  }

  // The ends of the pinion's two lines at angle `degrees` to its axis, one
  // cone distance from the apex.
  std::pair<Xy, Xy> PinionCone(double degrees) const {
    const double C = b_.ConeDistance, t = section_.turn, a = degrees * kRadiansPerDegree;
    return {{Wc_ + s_ * C * std::cos(a + t), Hc_ - s_ * C * std::sin(a + t)},
            {Wc_ + s_ * C * std::cos(a - t), Hc_ + s_ * C * std::sin(a - t)}};
  }
  std::pair<Xy, Xy> GearCone(double degrees) const {
    const double C = b_.ConeDistance, a = degrees * kRadiansPerDegree;
    return {{Wc_ - s_ * C * std::sin(a), Hc_ + s_ * C * std::cos(a)},
            {Wc_ + s_ * C * std::sin(a), Hc_ + s_ * C * std::cos(a)}};
  }

  void ConeLines() {
    pic_.DrawWidth = 1;
    const Xy apex{Wc_, Hc_};
    const auto [pp1, pp2] = PinionCone(b_.BevelPitchAngle[1]);
    ConePair(kPinionPitch, kPitchAngle, apex, pp1, apex, pp2);
    const auto [pr1, pr2] = PinionCone(b_.BevelRootAngle[1]);
    ConePair(kPinionRoot, kRootAngle, apex, pr1, apex, pr2);
    const auto [gp1, gp2] = GearCone(b_.BevelPitchAngle[2]);
    ConePair(kGearPitch, kPitchAngle, apex, gp1, apex, gp2);
    const double f = section_.pinionFaceApex, t = section_.turn;
    // A face angle of 0 makes the face a cylinder, whose lines meet nowhere.
    if (std::isfinite(f)) {
      const Xy pinionFaceApex{Wc_ + s_ * f * std::cos(t), Hc_ - s_ * f * std::sin(t)};
      ConePair(kPinionFace, kFaceAngle, Pinion(section_.P[4]), pinionFaceApex,
               Pinion(section_.P[4 + kPinionSectionCorners]), pinionFaceApex);
    }
    const auto [gr1, gr2] = GearCone(b_.BevelRootAngle[2]);
    ConePair(kGearRoot, kRootAngle, apex, gr1, apex, gr2);
    const SectionPoint& G4 = section_.G[4];
    const Xy right = GearRight(G4), left = GearLeft(G4);
    const Xy gearFaceApex{Wc_, right.y - s_ * G4.x * std::tan((90 - b_.BevelFaceAngle[2]) * kRadiansPerDegree)};
    ConePair(kGearFace, kFaceAngle, right, gearFaceApex, left, gearFaceApex);
  }

  void DrawPinion() {
    const auto& P = section_.P;
    const auto& Q = section_.Q;
    const auto& c = state_.PinionHighlightColors;
    const double B1 = program_.design.mountingSlots.BevelPinion.bore;
    // Back face, back cone, face, then the toe cone and the front face in
    // one colour, and the bore.
    for (int half : {0, kPinionSectionCorners}) {
      const int hub = half == 0 ? 0 : kPinionHubCorners;
      Line(Pinion(Q[6 + hub]), Pinion(P[2 + half]), c[1]);
      for (int k = 2; k <= 5; ++k) Line(Pinion(P[k + half]), Pinion(P[k + 1 + half]), c[std::min(k, 4)]);
      if (B1 > 0) Line(Pinion(P[6 + half]), Pinion(P[7 + half]), c[5]);
    }
    const CurrentMounting& m = program_.design.mounting;
    if (m.BevelPinionHubDiameter[1] != 0 && program_.design.mountingSlots.BevelPinion.hub[1] == 1) {
      for (int half : {0, kPinionHubCorners})
        for (int k = 1; k <= 5; ++k) Line(Pinion(Q[k + half]), Pinion(Q[k + 1 + half]), kDarkBlue);
    }
    if (group_ == kPitchDiameter) {
      const auto [heel1, heel2] = PinionCone(b_.BevelPitchAngle[1]);
      Mark(heel1);
      Mark(heel2);
    } else if (group_ == kApexToBack) {
      Mark(Pinion(P[3]));
      Mark(Pinion(P[3 + kPinionSectionCorners]));
    }
  }

  void DrawGear() {
    const auto& G = section_.G;
    const auto& S = section_.S;
    const auto& c = state_.GearHighlightColors;
    const double B2 = program_.design.mountingSlots.BevelGear.bore;
    for (auto side : {&SectionDrawing::GearRight, &SectionDrawing::GearLeft}) {
      auto at = [this, side](const SectionPoint& p) { return (this->*side)(p); };
      Line(at(S[6]), at(G[2]), c[1]);
      for (int k = 2; k <= 6; ++k) Line(at(G[k]), at(G[k + 1]), c[k]);
      if (B2 != 0) Line(at(G[7]), at(G[8]), c[7]);
    }
    const CurrentMounting& m = program_.design.mounting;
    if (m.BevelGearHubDiameter[1] != 0 && program_.design.mountingSlots.BevelGear.hub[1] == 1) {
      for (auto side : {&SectionDrawing::GearRight, &SectionDrawing::GearLeft})
        for (int k = 1; k <= 5; ++k) Line((this->*side)(S[k]), (this->*side)(S[k + 1]), kBlack);
    }
    if (group_ == kPitchDiameter) {
      const auto [heel1, heel2] = GearCone(b_.BevelPitchAngle[2]);
      Mark(heel1);
      Mark(heel2);
    } else if (group_ == kApexToBack) {
      Mark(GearRight(G[3]));
      Mark(GearLeft(G[3]));
    }
  }

  Program& program_;
  const MainWindowControls& w_;
  PictureBox& pic_;
  const BevelDesign& b_;
  MainWindowState& state_;
  const int16_t group_;
  const BevelSection& section_;
  double W_ = 0, H_ = 0, Wc_ = 0, Hc_ = 0;
  float s_ = 1;
};

void HideMeshLabels(MainWindowControls& w) {
  w.Label1(19).Visible = false;
  w.Label1(0).Visible = false;
}

}  // namespace

void UpdateBevelPicture(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  if (w.chkShowPicture.Value() != forms::kChecked) return;
  const int view = w.cmbBevelVisibles.ListIndex();
  if (view == kGearMeshView) {
    DrawBevelMesh(program, kInPlace);
    return;
  }
  HideMeshLabels(w);
  if (view == kGenericView) return;
  SetBevelHighlights(program, Index);
  const BevelDesign& b = program.design.bevel;
  // A pair without a cone (pitch angle 0 or 90 degrees, no teeth) or a
  // picture without room has no section to draw.
  if (!HasBevelSection(b) || !(w.picBevel.Width.Get() > 0) || !(w.picBevel.Height.Get() > 0)) {
    w.picBevel.Cls();
    return;
  }
  const CurrentMounting& m = program.design.mounting;
  const MountingSlots& slots = program.design.mountingSlots;
  const BevelSectionMounting mounting{.pinionBore = slots.BevelPinion.bore,
                                      .gearBore = slots.BevelGear.bore,
                                      .pinionHubDiameter = m.BevelPinionHubDiameter[1],
                                      .gearHubDiameter = m.BevelGearHubDiameter[1],
                                      .pinionHubFillet = m.BevelPinionHubFillet[1],
                                      .gearHubFillet = m.BevelGearHubFillet[1]};
  const BevelSection section = ComputeBevelSection(b, mounting);
  SectionDrawing(program, Index, section).Draw();
}

}  // namespace rovindel
