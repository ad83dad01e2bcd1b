/*
 * Draws a few meshing teeth of a gear and a pinion into a picture box. UpdateToothPicture checks
 * the page and its boxes, packs its arguments into a MeshPair and hands that to a MeshPreview made
 * for the one drawing. Draw sets the scale, steps the rotation, draws the gear, then the pinion,
 * and last the circles. Scale, rotation and step count live in the main window's state, so they
 * last from one drawing to the next. Both members use the design's same point arrays, so the gear
 * must be drawn before the pinion's points are computed.
 */
#include "ui/main/mesh_preview.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/generated_fillet.h"
#include "core/involute_array.h"
#include "core/pgt_array.h"
#include "page_formulas/involute_array.h"
#include "page_formulas/pgt_array.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "ui/main/main_window_state.h"

namespace rovindel {

namespace {

// The pitch point of the pair lies this far below the picture's middle row.
constexpr float kPitchPointBelowMiddle = 250;
constexpr int32_t kGearColor = -1;
constexpr int32_t kPinionColor = forms::RGB(128, 0, 128);
constexpr int32_t kOperatingPitchColor = forms::RGB(255, 0, 255);
constexpr int32_t kPitchColor = forms::RGB(255, 0, 0);
constexpr int32_t kTipRootColor = forms::RGB(0, 0, 0);
constexpr int32_t kBaseColor = forms::RGB(0, 0, 255);
constexpr int32_t kTangentDotColor = forms::RGB(0, 255, 0);
constexpr int32_t kContactDotColor = forms::RGB(255, 255, 0);
constexpr double kDotRadius = 60;
// The gear's angles start at -6 pi/Ng and go up by 2 pi/Ng, so its fourth space lies at angle 0.
// The pinion's start at -7 pi/Np, which puts a tooth there, between its fourth and fifth spaces.
// The -6 and -7 are written out where the outlines are drawn and do not follow a change of these
// counts.
constexpr int kGearSpaces = 6;
constexpr int kPinionSpaces = 7;
// These are whole teeth, not spaces: a unit runs from the middle of one space to the middle of the
// next.
constexpr int kGeneratedPinionUnits = 6;

// UpdateToothPicture fills this by position, so the fields must keep the order of its initializer
// list; two swapped doubles would still compile.
struct MeshPair {
  int16_t Ng, Np;
  double pitch, Dg, Dp, tg, tp, Dbg, Dbp, phi, ag, bg, ap, bp, Bg, Bp, fg, fp, C, p, kg, kp;
  int16_t mfg;
  float meshAdvance;
};

struct XY {
  double x, y;
};

// Where a member's centre is drawn and which way its tooth frame points.
struct Placement {
  // The scale is length per picture unit, so lengths are divided by it. With `up` set the tooth
  // frame's y axis points to the top of the picture, whose rows count downward.
  float cx, cy, scale;
  bool up;
};

// Turns a tooth-frame point by t radians about the member's centre and scales it to the picture. A
// positive t carries the point (0, R) towards +x whether `up` is set or not. An external gear
// faces down and its pinion up, so equal signs of t move both the same way at the pitch point, as
// meshing teeth must go.
XY Place(const Placement& m, XY point, double t) {
  const double x = point.x * std::cos(t) + point.y * std::sin(t);
  const double y = point.y * std::cos(t) - point.x * std::sin(t);
  return {m.cx + x / m.scale, m.up ? m.cy - y / m.scale : m.cy + y / m.scale};
}

// One continuous outline: each point joined to the previous one.
class Outline {
 public:
  Outline(forms::PictureBox& picture, int32_t color) : picture_(picture), color_(color) {}
  // The first point only sets the start; nothing is drawn until the second.
  void To(XY p) {
    if (started_) picture_.Line(last_.x, last_.y, p.x, p.y, color_);
    last_ = p;
    started_ = true;
  }
  bool Started() const { return started_; }

 private:
  forms::PictureBox& picture_;
  int32_t color_;
  bool started_ = false;
  XY last_{0, 0};
};

// The result is in radians and equals the backlash divided by the radius: 0.01 on a diameter of 4
// gives 0.005.
double BacklashAngle(double backlash, double D) { return backlash / (D * kPi) * 360 * kRadiansPerDegree; }

// A value that cannot be computed keeps the one before.
void KeepIfComputed(double& value, double candidate) {
  if (std::isfinite(candidate)) value = candidate;
}

// The flank of InvolutePoints as Cartesian points, tip first, from row
// `first` on; gives the number of rows written.
int CopyFlank(ToothGeometryArrays& arrays, double rb, int first, int lastRow) {
  // Clearing first leaves zeros in the rows not written. FullInvolute depends on this to notice an
  // empty flank.
  arrays.ToothPoints = {};
  const int n = arrays.ToothPointCount - 1;
  int written = 0;
  // The source is read from row n down to row 1, which reverses its order. With a ToothPointCount
  // of 21 and `first` 1, source row 20 lands in row 1 and source row 1 in row 20, unless lastRow
  // ends the copy sooner.
  for (int i = 0; i < n && first + i <= lastRow; ++i) {
    const double L = arrays.InvolutePoints[n - i][1];
    const double theta = arrays.InvolutePoints[n - i][2];
    // This is the point (L, rb) turned by theta, so its distance from the centre depends on L and
    // rb alone: 4 and 3 give 5.
    arrays.ToothPoints[first + i][1] = L * std::cos(theta) - rb * std::sin(theta);
    arrays.ToothPoints[first + i][2] = L * std::sin(theta) + rb * std::cos(theta);
    ++written;
  }
  return written;
}

// The mirrored point belongs to the opposite flank of the same space.
XY Row(const ToothGeometryArrays& arrays, int row, bool mirrored = false) {
  const double x = arrays.ToothPoints[row][1];
  return {mirrored ? -x : x, arrays.ToothPoints[row][2]};
}

// Here x and y stand in columns 3 and 4, not in 1 and 2 as in ToothPoints.
XY FilletRow(const ToothGeometryArrays& arrays, int row, bool mirrored = false) {
  const double x = arrays.FilletPoints[row][3];
  return {mirrored ? -x : x, arrays.FilletPoints[row][4]};
}

// The root fillet circle of a full-involute space: its centre (X0, Y0) on
// radius r + f, tangent to the flank's last point direction.
struct RootFillet {
  double beta = 0, gamma = 0, X0 = 0, Y0 = 0;
};

// beta is the angle of the flank's last point from the y axis. gamma is the further angle at which
// a circle of radius f, standing on the root circle, just touches the radial line through that
// point. It is the arc sine of f / (r + f) written with atan: r 1.8 and f 0.2 give asin 0.1, about
// 0.1002. Where it cannot be computed gamma stays 0. A last point of (0, 0) would make beta NaN.
RootFillet FilletAtRoot(XY last, double r, double f) {
  RootFillet root;
  root.beta = std::atan(last.x / last.y);
  const double q = f / (r + f);
  KeepIfComputed(root.gamma, std::atan(q / std::sqrt(1 - q * q)));
  root.X0 = (r + f) * std::sin(root.gamma + root.beta);
  root.Y0 = (r + f) * std::cos(root.gamma + root.beta);
  return root;
}

class MeshPreview {
 public:
  MeshPreview(Program& program, forms::PictureBox& picture, const MeshPair& pair, bool bevel)
      : program_(program),
        picture_(picture),
        state_(MainState(program)),
        arrays_(program.design.arrays),
        pair_(pair),
        bevel_(bevel),
        internal_(!bevel && program.design.spur.Internal == 1),
        pgt_(!bevel && program.main.cmbToothProportions.Text().starts_with("PGT")) {}

  void Draw(int16_t Direction, int stepsPerTooth, float zoom) {
    const float halfH = static_cast<float>(static_cast<double>(picture_.Height) / 2);
    const float halfW = static_cast<float>(static_cast<double>(picture_.Width) / 2);
    const double upi = program_.design.units.UnitsPerInch;
    // Dividing by the pitch makes fine teeth come out as large as coarse ones. With halfH 3000,
    // pitch 10, zoom 2000000 and one unit per inch the scale is 0.00015, and a tooth 0.225 high
    // takes 1500 picture units. picTooth_MouseMove multiplies by the same value to turn a pointer
    // position back into lengths.
    state_.PreviewScale = static_cast<float>(halfH / (pair_.pitch * zoom / upi));
    Move(Direction, stepsPerTooth);
    arrays_.ToothPoints = {};
    // Except for a bevel pair, the pitch is worked out again from the gear's own teeth and
    // diameter, in teeth per inch.
    pitch_ = bevel_ ? static_cast<float>(pair_.pitch) : static_cast<float>(pair_.Ng / pair_.Dg * upi);
    // Half the circular pitch less the tooth thickness, with the sign reversed for a ring. A
    // diameter of 4 with 40 teeth has a half pitch of 0.15708, so a thickness of 0.15 gives
    // 0.00708, or -0.00708 for a ring.
    sg_ = internal_ ? pair_.tg - pair_.Dg * kPi / pair_.Ng / 2 : pair_.Dg * kPi / pair_.Ng / 2 - pair_.tg;
    sp_ = pair_.Dp * kPi / pair_.Np / 2 - pair_.tp;
    GearPoints();
    const float s = state_.PreviewScale;
    const float cx = halfW;
    // Either way the gear's pitch circle passes through the row kPitchPointBelowMiddle under the
    // middle. With halfH 3000, Dg 3 and a scale of 0.001, an external gear's centre is at 1750 and
    // its pitch circle reaches down to 3250. A ring's centre lies below that row instead, and its
    // pinion's centre is measured upward from it.
    const float yG = internal_ ? halfH + static_cast<float>(pair_.Dg / 2 / s) + kPitchPointBelowMiddle
                               : halfH - static_cast<float>(pair_.Dg / 2 / s) + kPitchPointBelowMiddle;
    const float yP = internal_ ? yG - static_cast<float>(pair_.C / s) : yG + static_cast<float>(pair_.C / s);
    gear_ = {cx, yG, s, internal_};
    pinion_ = {cx, yP, s, true};
    picture_.Cls();
    picture_.DrawWidth = 2;
    picture_.DrawStyle = forms::kDrawSolid;
    const bool drawn = pair_.mfg == 1 ? FullInvolute() : Generated();
    if (drawn) CirclesAndLineOfAction();
  }

 private:
  void Move(int16_t Direction, int stepsPerTooth) {
    // 32-bit on purpose: a large pinion at many steps per tooth outgrows 16 bits.
    const int32_t stepsPerTurn = static_cast<int32_t>(pair_.Np) * stepsPerTooth;
    // A pinion of 20 teeth at 60 steps per tooth has 1200 steps per turn, so a step is 0.3
    // degrees. Any other Direction keeps the position, which is how a redraw in place works.
    switch (Direction) {
      case -1:
        state_.PinionRotation += static_cast<float>(kTwoPi / stepsPerTurn);
        ++state_.StepCount;
        break;
      case 1:
        state_.PinionRotation -= static_cast<float>(kTwoPi / stepsPerTurn);
        --state_.StepCount;
        break;
      case 0:
        state_.PinionRotation = 0;
        state_.StepCount = 0;
        break;
      default: break;
    }
    // After one whole tooth the picture looks as it did at the start, so the rotation returns to 0
    // and rounding errors cannot pile up. Choosing fewer steps per tooth in mid-tooth can also end
    // up here: count 50 is past the limit of 30.
    if (std::abs(state_.StepCount) >= stepsPerTooth) {
      state_.PinionRotation = 0;
      state_.StepCount = 0;
    }
    // The gear's angle is derived afresh on each drawing. TurnGearForBacklash subtracts from it
    // later, and without this line those turns would add up.
    state_.GearRotation = static_cast<float>(pair_.Np) * state_.PinionRotation / static_cast<float>(pair_.Ng);
  }

  // Fills the shared arrays with the gear's flank. A ring hands over its dedendum where an
  // external gear hands over its addendum, because a ring's dedendum is the part outside the pitch
  // circle. The topping adjustment shortens the addendum only in the last, external case.
  void GearPoints() {
    const MeshPair& q = pair_;
    bool ok = false;
    if (pgt_) {
      if (internal_)
        CalcFilletArray(program_, pitch_, q.Dg, q.Dbg, q.phi, -q.Bg, q.bg, q.bg, q.fg, sg_, GearActive());
      else
        CalcFilletArray(program_, pitch_, q.Dg, q.Dbg, q.phi, q.Bg, q.ag, q.bg, q.fg, sg_, GearActive());
    } else if (bevel_) {
      CalcInvoluteArray(program_, pitch_, q.Dg, q.Dbg, q.phi, 0, q.ag, q.bg, q.fg, sg_, true, 0, ok);
    } else if (internal_) {
      CalcInvoluteArray(program_, pitch_, q.Dg, q.Dbg, q.phi, 0, q.bg, q.ag, q.fg, sg_, true, 0, ok);
    } else {
      CalcInvoluteArray(program_, pitch_, q.Dg, q.Dbg, q.phi, 0, q.ag - q.kg, q.bg, q.fg, sg_, true, 0, ok);
    }
  }

  void PinionPoints(bool fullInvolute) {
    const MeshPair& q = pair_;
    bool ok = false;
    if (bevel_) {
      CalcInvoluteArray(program_, static_cast<float>(q.pitch), q.Dp, q.Dbp, q.phi, 0, q.ap, q.bp, q.fp, sp_, true, 0,
                        ok);
    } else if (pgt_ && !fullInvolute) {
      if (internal_)
        CalcFilletArray(program_, pitch_, q.Dp, q.Dbp, q.phi, -q.Bp, q.bp, q.bp, q.fp, sp_, GearActive());
      else
        CalcFilletArray(program_, pitch_, q.Dp, q.Dbp, q.phi, q.Bp, q.ap, q.bp, q.fp, sp_, GearActive());
    } else {
      // Beside an external gear no backlash is passed here, as TurnGearForBacklash allows for both
      // members. Beside a ring the pinion's own is passed, doubled for a full-involute pair.
      const double B = internal_ ? (fullInvolute ? 2 * q.Bp : q.Bp) : 0;
      CalcInvoluteArray(program_, pitch_, q.Dp, q.Dbp, q.phi, B, q.ap - q.kp, q.bp, q.fp, sp_, false, 0, ok);
    }
  }

  bool GearActive() const { return program_.design.active.blnGearActive; }

  // The gear turned back into its mesh by the backlash. A ring's points
  // already carry its own backlash in its thickness, so only the pinion's
  // is left; both halves of every space turn alike.
  void TurnGearForBacklash() {
    const MeshPair& q = pair_;
    // For an external pair with 0.004 on each member and Dg 4, the gear turns by 0.002 radians. It
    // must run after Move and once per drawing.
    state_.GearRotation -= static_cast<float>(internal_ ? BacklashAngle(q.Bp / 2, q.Dg)
                                                        : BacklashAngle((q.Bg + q.Bp) / 2, q.Dg));
  }

  // ---- Full involute ----------------------------------------------------

  bool FullInvolute() {
    const MeshPair& q = pair_;
    const SpurDesign& spur = program_.design.spur;
    // Starting at row 1 makes n both the number of rows and the last row. The loops below begin at
    // row 2, so the outermost point is not drawn.
    int n = CopyFlank(arrays_, q.Dbg / 2, 1, ToothGeometryArrays::kLastFlankRow);
    Outline gear(picture_, kGearColor);
    TurnGearForBacklash();
    const double turn = state_.GearRotation;
    const double r = spur.NormalMinorDiameter[2] / 2;
    for (int k = 0; k < kGearSpaces; ++k) {
      const double a = -6 * kPi / q.Ng + k * kTwoPi / q.Ng;
      if (internal_) {
        for (int i = n; i >= 2; --i) gear.To(Place(gear_, Row(arrays_, i, true), a + turn));
        for (int i = 2; i <= n; ++i) gear.To(Place(gear_, Row(arrays_, i), a + turn));
        continue;
      }
      for (int i = 2; i <= n; ++i) gear.To(Place(gear_, Row(arrays_, i), a + turn));
      // An empty flank leaves n at 0, and row 0 was cleared. No root can be joined to such a
      // point, so the drawing ends without pinion or circles.
      if (Row(arrays_, n).y == 0) return false;
      GearRoot(gear, Row(arrays_, n), r, q.fg, a + turn);
      for (int i = n; i >= 2; --i) gear.To(Place(gear_, Row(arrays_, i, true), a + turn));
    }

    PinionPoints(true);
    n = CopyFlank(arrays_, q.Dbp / 2, 1, ToothGeometryArrays::kLastFlankRow);
    Outline pinion(picture_, kPinionColor);
    const double rp = spur.NormalMinorDiameter[1] / 2;
    for (int k = 0; k < kPinionSpaces; ++k) {
      const double t = -7 * kPi / q.Np + k * kTwoPi / q.Np + state_.PinionRotation;
      for (int i = 2; i <= n; ++i) {
        const XY point = Place(pinion_, Row(arrays_, i), t);
        // Outline draws nothing for its first point, so that point is set by itself.
        if (!pinion.Started()) picture_.PSet(point.x, point.y, kPinionColor);
        pinion.To(point);
      }
      const RootFillet root = FilletAtRoot(Row(arrays_, n), rp, q.fp);
      // The angle a is counted from the direction straight down from the fillet's centre, so the
      // arc comes down from its side and the next loop climbs the mirrored side. Steps of 0.25 are
      // exact in binary, so the loops do reach 0.25 and 1.5.
      for (double a = 1.5; a >= 0.25; a -= 0.25)
        pinion.To(Place(pinion_, {root.X0 - q.fp * std::sin(a), root.Y0 - q.fp * std::cos(a)}, t));
      for (double a = 0; a <= 1.5; a += 0.25)
        pinion.To(Place(pinion_, {-root.X0 + q.fp * std::sin(a), root.Y0 - q.fp * std::cos(a)}, t));
      for (int i = n; i >= 2; --i) pinion.To(Place(pinion_, Row(arrays_, i, true), t));
    }
    return true;
  }

  // The external gear's root between two flanks: the tangent point, the
  // fillet arc, the root point and the mirrored arc.
  void GearRoot(Outline& gear, XY last, double r, double f, double t) {
    const RootFillet root = FilletAtRoot(last, r, f);
    double tangent = 0;
    // Distance from the gear's centre to where the radial line at beta touches the fillet circle:
    // r 1.8 and f 0.2 give about 1.990.
    KeepIfComputed(tangent, std::sqrt((r + f) * (r + f) - f * f));
    gear.To(Place(gear_, {tangent * std::sin(root.beta), tangent * std::cos(root.beta)}, t));
    XY arcEnd{0, 0};
    // Unlike the pinion's arc, a is counted here from the side of the fillet, so it grows towards
    // the root.
    for (double a = 0.25; a <= 1.5; a += 0.25) {
      arcEnd = {root.X0 - f * std::cos(a), root.Y0 - f * std::sin(a)};
      gear.To(Place(gear_, arcEnd, t));
    }
    double betaEnd = 0;
    KeepIfComputed(betaEnd, std::atan(arcEnd.x / arcEnd.y));
    XY rootPoint{0, 0};
    KeepIfComputed(rootPoint.x, r * std::sin(root.gamma + betaEnd));
    KeepIfComputed(rootPoint.y, r * std::cos(root.gamma + betaEnd));
    gear.To(Place(gear_, rootPoint, t));
    for (double a = 1.5; a >= 0.25; a -= 0.25)
      gear.To(Place(gear_, {-(root.X0 - f * std::cos(a)), root.Y0 - f * std::sin(a)}, t));
  }

  // ---- Generated -----------------------------------------------------------

  struct GeneratedRows {
    int flank = 0;
    int fillet = 0;
  };

  // The last flank row above the form diameter (or, for an internal gear,
  // above its tip circle) and the fillet row that joins it.
  GeneratedRows GeneratedJoin(double D, double tooth, double f, double b, int16_t N, double R, double pitch,
                              std::optional<double> flankEndDiameter) {
    const MeshPair& q = pair_;
    double xT = 0, yT = 0;
    // The space width, circular pitch less tooth thickness, is what goes in here. The flank must
    // already be in ToothPoints, because the join below is read from there.
    CalcTipOffset(D, q.p - tooth, f, b, q.phi, xT, yT);
    int16_t filletRows = 0;
    CalcGeneratedFillet(program_.design, xT, yT, D, f, filletRows, N, R, q.phi);
    double dF = FormDiameter(program_.design, q.phi, N, b, f, pitch);
    double X = 0, Y = 0;
    int16_t i = 0, j = 0;
    bool found = false;
    FindCurveIntersection(program_.design, X, Y, i, j, found, filletRows);
    // A crossing that was found takes the place of the computed form diameter: one at (0.3, 1.9)
    // gives about 3.847.
    if (found) dF = 2 * std::sqrt(X * X + Y * Y);
    GeneratedRows rows;
    // A given flankEndDiameter overrides dF. The fillet row is then looked up at the radius of the
    // flank row chosen here, so the two curves meet.
    rows.flank = FindPointOutsideDiameter(arrays_, flankEndDiameter.value_or(dF));
    const XY join = Row(arrays_, rows.flank);
    rows.fillet = FindFilletIndex(arrays_, std::sqrt(join.x * join.x + join.y * join.y), static_cast<int16_t>(rows.flank));
    return rows;
  }

  bool Generated() {
    const MeshPair& q = pair_;
    // Starting at row 0 puts the outermost point there, and the loops from row 1 leave it out, as
    // the loops from row 2 do in FullInvolute.
    CopyFlank(arrays_, q.Dbg / 2, 0, ToothGeometryArrays::kLastFlankRow);
    const GeneratedRows g =
        GeneratedJoin(q.Dg, q.tg, q.fg, q.bg, q.Ng, q.Dg / 2 + program_.design.spur.AddendumModification[2], q.pitch,
                      internal_ ? std::optional<double>(q.Dg - 2 * q.ag) : std::nullopt);
    TurnGearForBacklash();
    Outline gear(picture_, kGearColor);
    for (int k = 0; k < kGearSpaces; ++k) {
      // meshAdvance is added for the gear alone, so it shifts the gear against the pinion.
      const double t = -6 * kPi / q.Ng + q.meshAdvance + k * kTwoPi / q.Ng + state_.GearRotation;
      if (internal_) {
        // Only the very first ring space starts one row further along the flank; later ones are
        // joined to the space before.
        if (!gear.Started()) gear.To(Place(gear_, Row(arrays_, g.flank + 1, true), t));
        for (int i = g.flank; i >= 1; --i) gear.To(Place(gear_, Row(arrays_, i, true), t));
        for (int i = 1; i <= g.flank; ++i) gear.To(Place(gear_, Row(arrays_, i), t));
        continue;
      }
      for (int i = 1; i <= g.flank; ++i) gear.To(Place(gear_, Row(arrays_, i), t));
      for (int i = g.fillet; i >= 1; --i) gear.To(Place(gear_, FilletRow(arrays_, i), t));
      for (int i = 1; i <= g.fillet; ++i) gear.To(Place(gear_, FilletRow(arrays_, i, true), t));
      for (int i = g.flank; i >= 1; --i) gear.To(Place(gear_, Row(arrays_, i, true), t));
    }

    // The pinion's points need the pitch from its own teeth and diameter; until here pitch_ holds
    // the gear's. A bevel pair keeps its given pitch.
    if (!bevel_) pitch_ = static_cast<float>(q.Np / q.Dp * program_.design.units.UnitsPerInch);
    arrays_.ToothPoints = {};
    PinionPoints(false);
    CopyFlank(arrays_, q.Dbp / 2, 0, ToothGeometryArrays::kLastFlankRow);
    const GeneratedRows p = GeneratedJoin(q.Dp, q.tp, q.fp, q.bp, q.Np, q.Dp / 2, q.pitch, std::nullopt);
    Outline pinion(picture_, kPinionColor);
    double t = -7 * kPi / q.Np + state_.PinionRotation;
    for (int k = 0; k < kGeneratedPinionUnits; ++k) {
      // From the second unit on row 1 is left out, since the unit before has just ended on the
      // fillet's row 1 at the same t.
      for (int i = k == 0 ? 1 : 2; i <= p.fillet; ++i) pinion.To(Place(pinion_, FilletRow(arrays_, i, true), t));
      for (int i = p.flank; i >= 1; --i) pinion.To(Place(pinion_, Row(arrays_, i, true), t));
      // Moving on by one tooth between the two flanks makes the stretch from one to the other the
      // tooth's tip.
      t += kTwoPi / q.Np;
      for (int i = 1; i <= p.flank; ++i) pinion.To(Place(pinion_, Row(arrays_, i), t));
      for (int i = p.fillet; i >= 1; --i) pinion.To(Place(pinion_, FilletRow(arrays_, i), t));
    }
    return true;
  }

  // ---- Circles, centre line, line of action ---------------------------------

  void DrawCircle(const Placement& m, double diameter, int32_t color) {
    const double radius = diameter / 2 / m.scale;
    // A diameter that could not be computed, or a negative one, costs only its own circle.
    if (!std::isfinite(radius) || radius < 0) return;
    picture_.Circle(m.cx, m.cy, radius, color);
  }

  void Dot(XY at, int32_t color) {
    picture_.FillStyle = forms::kFillSolid;
    picture_.FillColor = color;
    picture_.Circle(at.x, at.y, kDotRadius, kBaseColor);
    picture_.FillStyle = forms::kFillTransparent;
  }

  void CirclesAndLineOfAction() {
    const MeshPair& q = pair_;
    const double C = q.C;
    picture_.DrawWidth = 1;
    picture_.DrawStyle = forms::kDrawDashDot;
    // The operating circle is drawn only where it differs from the pitch circle. With 40 and 20
    // teeth, C 3 gives 4, the pitch diameter at pitch 10, while C 3.03 gives 4.04.
    if (!internal_ && 2 * C * q.Ng / (q.Ng + q.Np) != q.Dg) DrawCircle(gear_, 2 * C * q.Ng / (q.Ng + q.Np), kOperatingPitchColor);
    DrawCircle(gear_, q.Dg, kPitchColor);
    DrawCircle(gear_, internal_ ? q.Dg - 2 * q.ag : q.Dg + 2 * (q.ag - q.kg), kTipRootColor);
    DrawCircle(gear_, internal_ ? q.Dg + 2 * q.bg : q.Dg - 2 * q.bg, kTipRootColor);
    DrawCircle(gear_, q.Dbg, kBaseColor);
    // An internal pinion works on C Np / (Ng - Np), where the ring's pitch
    // circle less the centre distance leaves it.
    const double pinionOperating = internal_ ? 2 * C * q.Np / (q.Ng - q.Np) : 2 * C * q.Np / (q.Ng + q.Np);
    if (pinionOperating != q.Dp) DrawCircle(pinion_, pinionOperating, kOperatingPitchColor);
    DrawCircle(pinion_, q.Dp, kPitchColor);
    DrawCircle(pinion_, q.Dp + 2 * (q.ap - q.kp), kTipRootColor);
    DrawCircle(pinion_, q.Dp - 2 * q.bp, kTipRootColor);
    DrawCircle(pinion_, q.Dbp, kBaseColor);
    picture_.FillStyle = forms::kFillTransparent;
    // A ring and its pinion have their centres on the same side of the mesh, so the line runs on
    // to the top edge, row 0, in order to cross it.
    picture_.Line(gear_.cx, gear_.cy, gear_.cx, internal_ ? 0 : pinion_.cy, kBaseColor);

    const int tab = program_.main.SSTab1.Tab();
    if (program_.main.chkLineOfAction(tab).Value() != forms::kChecked) return;
    if (internal_) InternalLineOfAction();
    else ExternalLineOfAction();
  }

  void InternalLineOfAction() {
    const MeshPair& q = pair_;
    const double s = state_.PreviewScale;
    const double phi = q.phi * kRadiansPerDegree;
    const double Rbp = q.Dbp / 2;
    const double Ro = (program_.design.spur.MajorDiameter[1] - 2 * q.kp) / 2;
    const XY T{pinion_.cx - Rbp * std::sin(phi) / s, pinion_.cy - Rbp * std::cos(phi) / s};
    double u = 0;
    // Distance along the line from the pinion's base tangent point to its tip circle: Ro 1.1 and
    // Rbp 0.94 give about 0.571. If the tip lies inside the base circle u stays 0 and E falls on
    // T.
    KeepIfComputed(u, std::sqrt(Ro * Ro - Rbp * Rbp));
    const XY E{pinion_.cx + (-Rbp * std::sin(phi) + u * std::cos(phi)) / s,
               pinion_.cy + (-Rbp * std::cos(phi) - u * std::sin(phi)) / s};
    picture_.DrawWidth = 2;
    picture_.DrawStyle = forms::kDrawSolid;
    picture_.Line(T.x, T.y, E.x, E.y, forms::RGB(205, 0, 0));
    picture_.DrawWidth = 1;
    Dot(T, kTangentDotColor);
    Dot(E, kContactDotColor);
    picture_.DrawStyle = forms::kDrawDashDot;
  }

  // Where the line of action, from the base tangent point of one member,
  // meets the other member's tip circle: the distance along the line.
  static double ContactLength(double Rb, double alpha, double C, double Ro) {
    // Solves the triangle of the tangent point, the other member's centre and the contact point.
    // gamma is the angle at that centre between the centre line and the tangent point, omega the
    // angle at the tangent point, d the side between the two.
    const double gamma = std::atan(Rb * std::sin(alpha) / (C - Rb * std::cos(alpha)));
    const double omega = 1.570796326795 - gamma - alpha;
    const double d = std::hypot(Rb * std::sin(alpha), C - Rb * std::cos(alpha));
    // The sine rule gives beta, and the contact angle used is its supplement, so mu comes to beta
    // - omega. With Rb 1.879, alpha 20 degrees, C 3 and Ro 1.1, omega is about 42.5 degrees, beta
    // 58.7 and mu 16.2, and the length is 0.454.
    const double beta = ArcSin(std::sin(omega) / Ro * d);
    const double mu = kPi - (omega + kPi - beta);
    return Ro / std::sin(omega) * std::sin(mu);
  }

  void ExternalLineOfAction() {
    const MeshPair& q = pair_;
    const double s = state_.PreviewScale;
    const double C = q.C;
    const double Rbg = q.Dbg / 2, Rbp = q.Dbp / 2;
    double alpha = 0;
    // This is the operating pressure angle, taken from the actual centre distance and not from
    // phi. Base radii of 1.879 and 0.940 give 20 degrees at C 3 and about 21.5 at C 3.03.
    KeepIfComputed(alpha, ArcCos((q.Dbg + q.Dbp) / 2 / C));
    const XY Tg{gear_.cx + Rbg * std::sin(alpha) / s, gear_.cy + Rbg * std::cos(alpha) / s};
    const XY Tp{pinion_.cx - Rbp * std::sin(alpha) / s, pinion_.cy - Rbp * std::cos(alpha) / s};
    picture_.Line(gear_.cx, gear_.cy, Tg.x, Tg.y, kBaseColor);
    picture_.Line(Tp.x, Tp.y, pinion_.cx, pinion_.cy, kBaseColor);
    picture_.Line(Tg.x, Tg.y, Tp.x, Tp.y, kBaseColor);
    Dot(Tg, kTangentDotColor);
    Dot(Tp, kTangentDotColor);
    // The pinion's tip circle limits contact at A, measured from the gear's tangent point; the
    // gear's limits it at B, measured from the pinion's. The heavy line between them is the path
    // of contact.
    const double L = ContactLength(Rbg, alpha, C, q.Dp / 2 + q.ap - q.kp);
    const XY A{gear_.cx + (Rbg * std::sin(alpha) - L * std::cos(alpha)) / s,
               gear_.cy + (Rbg * std::cos(alpha) + L * std::sin(alpha)) / s};
    const double L2 = ContactLength(Rbp, alpha, C, q.Dg / 2 + q.ag - q.kg);
    const XY B{pinion_.cx - (Rbp * std::sin(alpha) - L2 * std::cos(alpha)) / s,
               pinion_.cy - (Rbp * std::cos(alpha) + L2 * std::sin(alpha)) / s};
    picture_.DrawWidth = 2;
    picture_.DrawStyle = forms::kDrawSolid;
    picture_.Line(A.x, A.y, B.x, B.y, forms::RGB(200, 0, 0));
    picture_.DrawWidth = 1;
    Dot(A, kContactDotColor);
    Dot(B, kContactDotColor);
    picture_.DrawStyle = forms::kDrawDashDot;
  }

  Program& program_;
  forms::PictureBox& picture_;
  MainWindowState& state_;
  ToothGeometryArrays& arrays_;
  MeshPair pair_;
  bool bevel_;
  bool internal_;
  bool pgt_;
  float pitch_ = 0;
  double sg_ = 0, sp_ = 0;
  Placement gear_{}, pinion_{};
};

int StepsPerTooth(const std::string& speed) {
  if (speed == "Slow") return 100;
  if (speed == "Fast") return 30;
  return 60;
}

// A larger number makes PreviewScale smaller and so the teeth larger. Any text other than the two
// named gives the middle size.
float Zoom(const std::string& size) {
  if (size == "Small") return 1000000;
  if (size == "Large") return 2500000;
  return 2000000;
}

std::string MethodCaption(const SpurDesign& spur) {
  switch (spur.ManufacturingMethod) {
    case 0: return "Hobbing, Standard Rack";
    case 1: return "Full Involute";
    case 2: return "Hobbing, Full Fillet Radius";
    default: return "";
  }
}

}  // namespace

void UpdateToothPicture(Program& program, forms::PictureBox& picObject, int16_t Direction, int16_t myGearTeeth,
                        int16_t myPinionTeeth, double myNormalPitch, double myNormalGearPitchDiameter,
                        double myNormalPinionPitchDiameter, double myNormalGearToothThickness,
                        double myNormalPinionToothThickness, double myNormalGearBaseDiameter,
                        double myNormalPinionBaseDiameter, double myNormalPressureAngle, double mySpurGearAddendum,
                        double mySpurGearDedendum, double mySpurPinionAddendum, double mySpurPinionDedendum,
                        double myGearBacklash, double myPinionBacklash, double myGearFillet, double myPinionFillet,
                        double myNormalSpurCenterDistance, double myNormalCirclePitch,
                        double myGearToppingAdjustment, double myPinionToppingAdjustment, int16_t myGearMFG,
                        float myMeshAdvance) {
  MainWindowControls& w = program.main;
  const int tab = w.SSTab1.Tab();
  // Returning before Draw leaves rotation and step count alone, so a call from another page or
  // before the form is loaded does not move the mesh.
  if (tab > kBevelPage || !MainState(program).blnFormLoaded) return;
  const bool bevel = tab == kBevelPage;
  int steps = 60;
  float zoom = 2000000;
  if (bevel) {
    w.lblPicMFG.SetCaption("");
    w.Label1(19).SetCaption("GEAR");
    w.Label1(0).SetCaption("PINION");
  } else {
    // A hidden mesh is not stepped either, so it comes back at the position it had.
    if (w.chkShowPicture.Value() == forms::kUnchecked || w.chkShowMesh.Value() != forms::kChecked) return;
    const SpurDesign& s = program.design.spur;
    const bool helical = s.SpurGearGearType != 0;
    w.Label1(20).SetCaption(helical ? "GEAR (normal)" : "GEAR");
    w.Label1(46).SetCaption(helical ? "PINION (normal)" : "PINION");
    // The lengths carry their unit: the page may be in either.
    const std::string& unit = program.design.units.strUnit;
    w.lblPicMFG.SetCaption(MethodCaption(s) + "\rApproach Length: " + FormatNumber(s.ApproachLength, "#0.000") +
                           unit + "\rRecess Length: " + FormatNumber(s.RecessLength, "#0.000") + unit +
                           "\rContact Ratio: " + FormatNumber(s.SpurContactRatio, "#0.000"));
    steps = StepsPerTooth(w.cmbScale(1).Text());
    zoom = Zoom(w.cmbScale(0).Text());
  }
  // The order must match MeshPair's fields. A bevel pair gets method 0 and so takes the generated
  // outlines. The typed int16_t{0} keeps the choice an int16_t; a plain 0 would make it an int,
  // which braces refuse to narrow.
  const MeshPair pair{myGearTeeth,
                      myPinionTeeth,
                      myNormalPitch,
                      myNormalGearPitchDiameter,
                      myNormalPinionPitchDiameter,
                      myNormalGearToothThickness,
                      myNormalPinionToothThickness,
                      myNormalGearBaseDiameter,
                      myNormalPinionBaseDiameter,
                      myNormalPressureAngle,
                      mySpurGearAddendum,
                      mySpurGearDedendum,
                      mySpurPinionAddendum,
                      mySpurPinionDedendum,
                      myGearBacklash,
                      myPinionBacklash,
                      myGearFillet,
                      myPinionFillet,
                      myNormalSpurCenterDistance,
                      myNormalCirclePitch,
                      myGearToppingAdjustment,
                      myPinionToppingAdjustment,
                      bevel ? int16_t{0} : myGearMFG,
                      bevel ? 0.0f : myMeshAdvance};
  MeshPreview(program, picObject, pair, bevel).Draw(Direction, steps, zoom);
}

}  // namespace rovindel
