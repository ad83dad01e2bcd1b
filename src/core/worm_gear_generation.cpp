#include "core/worm_gear_generation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/angle_functions.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

// Sections across the face, the middle one on the mid-plane; between two
// of them the cut's faces run straight, which at this spacing strays from
// the generated flank by a small part of the backlash.
constexpr int kSections = 7;
// The sections reach this share of the face width past either face.
constexpr double kFaceOverrun = 0.02;
// Radii each flank is found at, the sketch's curve running smoothly between
// them; and points along each flank and across the tip of the thread's
// section.
constexpr int kRadii = 24;
constexpr int kFlankPoints = 120;
constexpr int kTipPoints = 24;
// Steps of the thread's travel to an axial pitch: between two steps the
// flank found strays from the one every position of the thread gives by a
// hundred-thousandth of the pitch or less.
constexpr double kStepsPerPitch = 240;
// The set's thickness allowance, inch over the diametral pitch; the gear's
// tooth is thinned by half of it, a quarter on each flank.
constexpr double kThicknessAllowance = 0.15;

// What every section of one design shares, in the design's unit.
struct Generation {
  double centreDistance = 0;
  double gearPitchRadius = 0;
  double wormPitchRadius = 0;
  double leadPerRadian = 0;  // signed: the thread's hand in the gear's frame
  double axialPitch = 0;
  double tanFlank = 0;
  double setBack = 0;
  double tipRadius = 0;   // of the thread taken a dedendum deep, about the worm's axis
  double baseRadius = 0;  // where its flanks are drawn down to, beneath the gear's outside
  double clearAbove = 0;  // how far past the gear's outside each flank is found
  WormGearBlankValues blank;
  double outsideRadius = 0;
  double faceWidth = 0;
  double halfLength = 0;  // of the worm, whose middle lies on the line of centres
};

Generation GenerationOf(const WormDesign& w, double unitsPerInch) {
  Generation g;
  g.centreDistance = w.WormCenterDistance;
  g.gearPitchRadius = w.WormGearPitchDiameter / 2;
  g.wormPitchRadius = w.WormPitchDiameter / 2;
  // A point turned about the worm's axis from the line of centres towards
  // the gear's positive axis moves along the worm's axis against a right
  // hand's lead.
  g.leadPerRadian = -w.iWormDirection * w.WormLead / kTwoPi;
  g.axialPitch = w.WormLead / w.iGearThread;
  g.tanFlank = std::tan(WormThread(w).profileAngle * kRadiansPerDegree);
  g.setBack = kThicknessAllowance * unitsPerInch / w.WormDiametralPitch / 4;
  g.tipRadius = g.wormPitchRadius + w.WormDedendum;
  g.blank = WormGearBlank(w);
  g.baseRadius = g.blank.throatRadius - w.WormDedendum;
  g.clearAbove = w.WormDedendum / 2;
  g.outsideRadius = w.WormGearOD / 2;
  g.faceWidth = w.WormGearFaceWidth;
  g.halfLength = w.WormLength / 2;
  return g;
}

// The gear's outside in the section `along` from its mid-plane: the throat
// about the worm's axis, or the outside cylinder beyond it.
double BlankRadius(const Generation& g, double along) {
  if (g.blank.throatArc && std::abs(along) < g.blank.throatReach) {
    const double rt = g.blank.throatRadius;
    return g.centreDistance - std::sqrt(rt * rt - along * along);
  }
  return g.outsideRadius;
}

// The circle the thread's tip rolls on in that section: the space's root.
double RootRadius(const Generation& g, double along) {
  return g.centreDistance - std::sqrt(g.tipRadius * g.tipRadius - along * along);
}

double OutermostSection(const Generation& g) { return g.faceWidth * (0.5 + kFaceOverrun); }

// Whether the thread's tip reaches into the gear's outside there.
bool Reaches(const Generation& g, double along) {
  return std::abs(along) < g.tipRadius && RootRadius(g, along) < BlankRadius(g, along);
}

struct Point {
  double x = 0;
  double y = 0;
};

// The thread's section in the plane `along` from the gear's mid-plane, as
// the set stands: x along the worm's axis, y from the gear's axis. Each
// flank lies on the helicoid of the thread's axial profile, whose half
// thickness at radius rho about the worm's axis is a quarter pitch at the
// pitch radius, less (rho - r) tan(flank angle), plus the set-back.
std::vector<Point> ThreadOutline(const Generation& g, double along) {
  const double inner = std::max(g.baseRadius, std::abs(along) * (1 + 1e-9) + 1e-9 * g.axialPitch);
  const auto flank = [&](double rho, int side) {
    const double v = std::sqrt(rho * rho - along * along);
    const double middle = g.leadPerRadian * std::atan2(along, v);
    const double half = g.axialPitch / 4 + g.setBack - (rho - g.wormPitchRadius) * g.tanFlank;
    return Point{middle + side * half, g.centreDistance - v};
  };
  std::vector<Point> outline;
  for (int i = 0; i <= kFlankPoints; ++i)
    outline.push_back(flank(inner + (g.tipRadius - inner) * i / kFlankPoints, -1));
  const Point left = outline.back(), right = flank(g.tipRadius, 1);
  for (int i = 1; i < kTipPoints; ++i)
    outline.push_back({left.x + (right.x - left.x) * i / kTipPoints, left.y});
  for (int i = kFlankPoints; i >= 0; --i) outline.push_back(flank(inner + (g.tipRadius - inner) * i / kFlankPoints, 1));
  return outline;
}

// The section carried `s` along the worm's axis, as much of it as lies
// within the worm's length: the thread ends in the worm's end faces.
std::vector<Point> WithinWorm(const std::vector<Point>& outline, double s, double halfLength) {
  std::vector<Point> in;
  in.reserve(outline.size() + 4);
  for (const Point& p : outline) in.push_back({p.x + s, p.y});
  for (const double side : {1.0, -1.0}) {
    const double end = side * halfLength;
    std::vector<Point> kept;
    kept.reserve(in.size() + 2);
    for (size_t i = 0; i < in.size(); ++i) {
      const Point &a = in[i], &b = in[(i + 1) % in.size()];
      const bool aIn = side * a.x <= halfLength, bIn = side * b.x <= halfLength;
      if (aIn) kept.push_back(a);
      if (aIn != bIn) kept.push_back({end, a.y + (end - a.x) / (b.x - a.x) * (b.y - a.y)});
    }
    in = std::move(kept);
  }
  return in;
}

// The space in one section: at each radius about the gear's axis, the
// polar angles the thread's section reaches as it runs past, the gear
// turning under it, at their least and greatest.
std::optional<WormGearSpaceSection> SpaceSection(const Generation& g, double along) {
  if (!(std::max(g.baseRadius, std::abs(along)) < g.tipRadius)) return std::nullopt;
  const double root = RootRadius(g, along), top = BlankRadius(g, along) + g.clearAbove;
  const double firstRadius = root + 1e-6 * g.axialPitch;
  if (!(firstRadius < top)) return std::nullopt;
  std::vector<double> radii(kRadii + 1);
  for (int j = 0; j <= kRadii; ++j) radii[j] = firstRadius + (top - firstRadius) * j / kRadii;
  std::vector<double> least(radii.size(), std::numeric_limits<double>::infinity());
  std::vector<double> most(radii.size(), -std::numeric_limits<double>::infinity());

  const std::vector<Point> outline = ThreadOutline(g, along);
  double widest = 0;
  for (const Point& p : outline) widest = std::max(widest, std::abs(p.x));
  // No point of the section lies nearer the gear's axis than the root, nor
  // past the worm's ends: past this travel none is inside the top circle.
  const double travel = std::min(std::sqrt(top * top - root * root), g.halfLength) + widest + g.axialPitch;
  const double step = g.axialPitch / kStepsPerPitch;
  const auto steps = static_cast<int>(std::ceil(travel / step));
  std::vector<Point> at;
  std::vector<double> radius;
  for (int k = -steps; k <= steps; ++k) {
    const double s = k * step;
    // The gear has turned by s over its pitch radius; its own frame turns
    // the point back by as much.
    const double turned = s / g.gearPitchRadius;
    at = WithinWorm(outline, s, g.halfLength);
    radius.resize(at.size());
    for (size_t i = 0; i < at.size(); ++i) radius[i] = std::hypot(at[i].x, at[i].y);
    for (size_t i = 0; i < at.size(); ++i) {
      const size_t next = (i + 1) % at.size();
      const double ra = radius[i], rb = radius[next];
      if (ra == rb) continue;
      const auto lo = std::lower_bound(radii.begin(), radii.end(), std::min(ra, rb));
      const auto hi = std::upper_bound(radii.begin(), radii.end(), std::max(ra, rb));
      for (auto r = lo; r < hi; ++r) {
        const double t = (*r - ra) / (rb - ra);
        const double x = at[i].x + t * (at[next].x - at[i].x), y = at[i].y + t * (at[next].y - at[i].y);
        const double angle = std::atan2(x, y) - turned;
        const auto j = static_cast<size_t>(r - radii.begin());
        least[j] = std::min(least[j], angle);
        most[j] = std::max(most[j], angle);
      }
    }
  }
  WormGearSpaceSection section;
  section.along = along;
  for (size_t j = 0; j < radii.size(); ++j) {
    if (!std::isfinite(least[j]) || !(most[j] > least[j])) return std::nullopt;
    section.flanks[0].push_back({radii[j] * std::sin(least[j]), radii[j] * std::cos(least[j])});
    section.flanks[1].push_back({radii[j] * std::sin(most[j]), radii[j] * std::cos(most[j])});
  }
  return section;
}

}  // namespace

std::optional<std::string> WormGearSpaceFault(const WormDesign& w, double unitsPerInch) {
  if (const std::optional<std::string> thread = WormThreadFault(w)) return thread;
  if (!(w.WormGearPitchDiameter > 0) || !(w.WormDiametralPitch > 0) || !(w.WormGearFaceWidth > 0) ||
      !(w.WormLength > 0))
    return "The worm gear's pitch diameter, diametral pitch and face width and the worm's length must be greater "
           "than 0.";
  const Generation g = GenerationOf(w, unitsPerInch);
  if (Reaches(g, g.faceWidth / 2)) return std::nullopt;
  // Past the throat the outside is the cylinder: the thread's tip, a
  // dedendum below the worm's pitch circle, meets it this far either side.
  const double under = g.centreDistance - g.outsideRadius;
  const double reach = 2 * std::sqrt(std::max(0.0, g.tipRadius * g.tipRadius - under * under));
  return "Gear face width " + FormatNumber(w.WormGearFaceWidth, "##0.0000") +
         ": the worm's thread reaches the gear only " + FormatNumber(reach, "##0.0000") +
         " across its face, so it would cut no teeth at the faces. Make the face narrower.";
}

std::optional<std::vector<WormGearSpaceSection>> WormGearSpaceSections(const WormDesign& w, double unitsPerInch) {
  if (WormGearSpaceFault(w, unitsPerInch)) return std::nullopt;
  const Generation g = GenerationOf(w, unitsPerInch);
  const double outermost = OutermostSection(g);
  std::vector<WormGearSpaceSection> sections;
  for (int i = 0; i < kSections; ++i) {
    const int from = i - kSections / 2;
    std::optional<WormGearSpaceSection> section = SpaceSection(g, outermost * from / (kSections / 2));
    if (!section) return std::nullopt;
    sections.push_back(std::move(*section));
  }
  return sections;
}

}  // namespace rovindel
