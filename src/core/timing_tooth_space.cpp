#include "core/timing_tooth_space.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/units.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

// A DIN 7721 draw flange bends 0.38 mm above the outside diameter at 22.5
// degrees.
constexpr double kDinBendAboveOutsideMm = 0.38;
constexpr double kDinFlangeAngle = 22.5;

std::string Length(double value, const UnitSystem& units) {
  return FormatNumber(value, units.strNumberFormat.empty() ? "##0.0000" : units.strNumberFormat) + units.strUnit;
}

// The space's half angle at the outside circle must leave a tooth between
// two spaces.
bool LeavesATooth(const SpacePoint& tipEnd, int teeth) {
  return teeth > 0 && 2 * std::atan2(tipEnd.x, tipEnd.y) < kTwoPi / teeth;
}

std::string TooWide(const GearBeltPulley& g) {
  return "The tooth space is wider than the circular pitch at the outside circle of a " +
         std::to_string(g.GearBeltNumberOfTeeth) + "-tooth pulley: no tooth is left between two spaces.";
}

}  // namespace

std::optional<TrapezoidalHalf> TrapezoidalSpace(const GearBeltPulley& g, const UnitSystem& units,
                                                std::string& refusal) {
  refusal.clear();
  const double Ro = g.GearBeltOutsideDiameter / 2;
  const double hg = g.GearBeltGrooveDepth, bw = g.GearBeltGrooveBottomWidth, A = g.GearBeltGrooveAngle;
  const double rb = g.GearBeltBottomRadius, rt = g.GearBeltTipRadius;
  TrapezoidalHalf h;
  h.Rb = Ro - hg;
  if (!(h.Rb > 0)) {
    refusal = "The groove depth " + Length(hg, units) + " reaches the axis of a pulley of outside diameter " +
              Length(g.GearBeltOutsideDiameter, units) + ".";
    return std::nullopt;
  }
  if (!(A > 0 && A < 180) || bw < 0 || rb < 0 || rt < 0) {
    refusal = "The tooth space needs a groove angle between 0 and 180 degrees and no negative width or radius.";
    return std::nullopt;
  }
  const double s = std::sin(A / 2 * kRadiansPerDegree), c = std::cos(A / 2 * kRadiansPerDegree);
  h.T = rb * std::tan((90 - A / 2) / 2 * kRadiansPerDegree);
  const double Y0 = h.Rb - (bw / 2) / std::tan(A / 2 * kRadiansPerDegree);
  const double a = s * s + c * c;
  const double b = 2 * (rt * c) * s + 2 * (Y0 - rt * s) * c;
  const double q = (rt * c) * (rt * c) + (Y0 - rt * s) * (Y0 - rt * s) - (Ro - rt) * (Ro - rt);
  const double discriminant = b * b - 4 * a * q;
  if (discriminant < 0) {
    refusal = "The tooth space's flank never reaches the outside circle with its tip rounding of " +
              Length(rt, units) + ": the tip rounding cannot be drawn.";
    return std::nullopt;
  }
  const double k = (-b + std::sqrt(discriminant)) / (2 * a);
  h.tipCentre = {rt * c + k * s, Y0 - rt * s + k * c};
  const double phi = std::atan(h.tipCentre.x / h.tipCentre.y);
  h.filletCentre = {bw / 2 - h.T, h.Rb + rb};
  h.filletStart = {bw / 2 - h.T, h.Rb};
  h.filletEnd = {bw / 2 + h.T * s, h.Rb + h.T * c};
  h.tipStart = {h.tipCentre.x - rt * c, h.tipCentre.y + rt * s};
  h.tipEnd = {h.tipCentre.x + rt * std::sin(phi), h.tipCentre.y + rt * std::cos(phi)};
  // The flank runs out from the bottom fillet to the tip rounding; where the
  // two overlap the profile would cross itself.
  if (h.filletStart.x < 0 || h.tipStart.y < h.filletEnd.y || !(h.tipCentre.y > 0)) {
    refusal = "The tooth space's bottom fillet and tip rounding overlap: the groove is too shallow or too narrow "
              "for its radii.";
    return std::nullopt;
  }
  if (!LeavesATooth(h.tipEnd, g.GearBeltNumberOfTeeth)) {
    refusal = TooWide(g);
    return std::nullopt;
  }
  return h;
}

std::optional<CurvilinearHalf> CurvilinearSpace(const GearBeltPulley& g, const UnitSystem& units,
                                                std::string& refusal) {
  refusal.clear();
  CurvilinearHalf h;
  h.Ro = (g.GearBeltPitchDiameter + g.GearBeltPitchLineOffset) / 2;
  const double d = -g.GearBeltPitchLineOffset;
  h.R1 = 0.3 * g.GearBeltPitch;
  h.Yg = h.Ro + d - h.R1;
  if (!(h.Yg - h.R1 > 0)) {
    refusal = "The groove of the tooth space reaches the axis: its centre lies " + Length(h.Yg, units) +
              " from the axis and its radius is " + Length(h.R1, units) + ".";
    return std::nullopt;
  }
  h.X = (h.Ro * h.Ro - h.R1 * h.R1 - h.Yg * h.Yg) / (2 * (h.Ro + h.R1));
  if (!(h.X > 0)) {
    refusal = "The tooth space's tip fillet has no radius (" + Length(h.X, units) +
              "): the groove does not fit inside the outside circle.";
    return std::nullopt;
  }
  const double theta = std::atan((h.R1 + h.X) / h.Yg);
  h.tipEnd = {h.Ro * std::sin(theta), h.Ro * std::cos(theta)};
  if (!LeavesATooth(h.tipEnd, g.GearBeltNumberOfTeeth)) {
    refusal = TooWide(g);
    return std::nullopt;
  }
  return h;
}

std::optional<double> TimingRootRadius(const GearBeltPulley& g, const UnitSystem& units, std::string& refusal) {
  if (g.Profile == GearBeltProfile::kCurvilinear) {
    const auto h = CurvilinearSpace(g, units, refusal);
    if (!h) return std::nullopt;
    return h->Yg - h->R1;
  }
  const auto h = TrapezoidalSpace(g, units, refusal);
  if (!h) return std::nullopt;
  return h->Rb;
}

GearBeltPulley AsBuilt(const GearBeltPulley& design) {
  GearBeltPulley g = design;
  g.GearBeltOutsideDiameter = g.GearBeltPitchDiameter + g.GearBeltPitchLineOffset;
  if (g.FlangeType == kCastFlange || g.FlangeType == kSingleCastFlange) {
    g.GearBeltPulleyWidth = 2 * g.GearBeltFlangeThickness + g.GearBeltToothWidth;
    g.GearBeltShoulderWidth = g.GearBeltFlangeThickness;
  }
  return g;
}

std::string TimingPulleyRefusal(const GearBeltPulley& design, double boreDiameter, const UnitSystem& units) {
  const GearBeltPulley g = AsBuilt(design);
  std::string refusal;
  const std::optional<double> root = TimingRootRadius(g, units, refusal);
  if (!root) return refusal;
  if (!(boreDiameter < 2 * *root))
    return "Bore " + Length(boreDiameter, units) + ": the bore must be smaller than the root diameter (" +
           Length(2 * *root, units) + ").";
  if (g.FlangeType == kNoFlange) return "";
  const double ro = (g.GearBeltPitchDiameter + g.GearBeltFlangeOD) / 2;
  const double ri = (g.GearBeltPitchDiameter - g.GearBeltFlangeID) / 2;
  if (!(ro > g.GearBeltOutsideDiameter / 2) ||
      (g.FlangeType == kDrawFlange && g.Profile != GearBeltProfile::kDin7721 && !(ro > g.GearBeltPitchDiameter / 2)))
    return "Flange OD " + Length(2 * ro, units) + ": the flange must stand above the pitch diameter (" +
           Length(g.GearBeltPitchDiameter, units) + ").";
  const bool insideUsed = g.FlangeType == kDrawFlange || g.FlangeType == kSingleCastFlange;
  if (insideUsed && !(ri > boreDiameter / 2 && ri < g.GearBeltOutsideDiameter / 2))
    return "Flange ID " + Length(2 * ri, units) + ": the flange's inside diameter must lie between the bore (" +
           Length(boreDiameter, units) + ") and the outside diameter (" + Length(g.GearBeltOutsideDiameter, units) +
           ").";
  const double t = g.GearBeltFlangeThickness;
  if (!(t > 0)) return "Flange Thickness " + Length(t, units) + ": the flange must be thicker than 0.";
  if (!(g.GearBeltToothWidth > 0 && g.GearBeltToothWidth <= g.GearBeltPulleyWidth))
    return "Tooth Width " + Length(g.GearBeltToothWidth, units) +
           ": the tooth width must be greater than 0 and no more than the pulley width (" +
           Length(g.GearBeltPulleyWidth, units) + ").";
  if (g.GearBeltShoulderWidth < 0)
    return "Pulley Width " + Length(g.GearBeltPulleyWidth, units) + ": the pulley must be as wide as its teeth and " +
           "two flanges (" + Length(g.GearBeltToothWidth + 2 * t, units) + ").";
  if (g.FlangeType == kDrawFlange) {
    const DrawFlangeBend bend =
        DrawFlangeBendOf(g, g.GearBeltPulleyWidth / 2, g.GearBeltShoulderWidth, t, ro, units.UnitsPerInch);
    if (!(bend.root > ri) || !(bend.innerY > bend.root))
      return "Flange Thickness " + Length(t, units) + ": a draw flange this thick does not bend out between its " +
             "inside diameter (" + Length(2 * ri, units) + ") and its outside diameter (" + Length(2 * ro, units) +
             ").";
  }
  return "";
}

DrawFlangeBend DrawFlangeBendOf(const GearBeltPulley& g, double w, double s, double t, double ro, double upi) {
  DrawFlangeBend b;
  const bool din = g.Profile == GearBeltProfile::kDin7721;
  b.db = din ? g.GearBeltOutsideDiameter + kDinBendAboveOutsideMm / kMillimetresPerInch * upi
             : g.GearBeltPitchDiameter;
  b.a = din ? kDinFlangeAngle * kRadiansPerDegree : std::atan(t / (ro - b.db / 2));
  b.xs = (ro - b.db / 2) * std::tan(b.a) + w - s - t;
  b.root = b.db / 2 - t * std::tan(b.a / 2);
  b.innerX = b.xs + t * std::cos(b.a);
  b.innerY = ro - t * std::sin(b.a);
  return b;
}

}  // namespace rovindel
