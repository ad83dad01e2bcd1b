#include "core/v_belt_grooves.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "core/angle_functions.h"
#include "core/table_bound.h"

namespace rovindel {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A pitch-diameter band: above `above` and up to `upTo` inclusive.
struct GrooveBand {
  double above;
  double upTo;
  float angle;
  float topWidth;
};

struct SectionRow {
  std::string_view section;
  float pitchLineOffset;
  float depth;
  float spacing;
  float edgeDistance;
  std::array<GrooveBand, 4> bands;
  int bandCount;
};

// Classical (A to E) and narrow (3V, 5V, 8V) sheave grooves after the
// belt makers' standard sheave groove dimensions (RMA IP-20 for classical,
// IP-22 for narrow belts), with the maker's A-B combination groove; the
// narrow sections' bands are by outside diameter in the standard and taken
// here by pitch diameter, their pitch line lying close to the rim.
constexpr std::array<SectionRow, 9> kStandardGrooves = {{
    {"A Pulley", 0.125f, 0.49f, 0.625f, 0.41f, {{{0, 5.4, 34, 0.494f}, {5.4, kNoLimit, 38, 0.504f}}}, 2},
    {"B Pulley", 0.175f, 0.58f, 0.75f, 0.575f, {{{0, 7.0, 34, 0.637f}, {7.0, kNoLimit, 38, 0.65f}}}, 2},
    {"A-B Combo Pulley", 0.175f, 0.625f, 0.75f, 0.575f, {{{0, 6.8, 34, 0.612f}, {7.0, kNoLimit, 38, 0.625f}}}, 2},
    {"C Pulley",
     0.2f,
     0.78f,
     1,
     0.763f,
     {{{0, 7.99, 34, 0.879f}, {7.99, 12, 36, 0.887f}, {12, kNoLimit, 38, 0.895f}}},
     3},
    {"D Pulley",
     0.3f,
     1.05f,
     1.438f,
     1,
     {{{0, 12.99, 34, 1.259f}, {12.99, 17, 36, 1.271f}, {17, kNoLimit, 38, 1.283f}}},
     3},
    {"E Pulley", 0.4f, 1.3f, 1.75f, 1.248f, {{{0, 24, 36, 1.527f}, {24, kNoLimit, 38, 1.542f}}}, 2},
    {"3V Pulley",
     0.025f,
     0.35f,
     0.407f,
     0.344f,
     {{{0, 3.5, 36, 0.35f}, {3.5, 6, 38, 0.35f}, {6, 12, 40, 0.35f}, {12, kNoLimit, 42, 0.35f}}},
     4},
    {"5V Pulley", 0.05f, 0.6f, 0.688f, 0.5f, {{{0, 10, 38, 0.6f}, {10, 16, 40, 0.6f}, {16, kNoLimit, 42, 0.6f}}}, 3},
    {"8V Pulley", 0.1f, 1, 1.125f, 0.75f, {{{0, 16, 38, 1}, {16, 22.4, 40, 1}, {22.4, kNoLimit, 42, 1}}}, 3},
}};

// Deep grooves of the classical sections (RMA IP-20's deep-groove sheaves,
// for quarter-turn and jockey drives).
constexpr std::array<SectionRow, 5> kDeepGrooves = {{
    {"A Pulley", 0.28f, 0.645f, 0.75f, 0.4725f, {{{0, 5.4, 34, 0.589f}, {5.4, kNoLimit, 38, 0.611f}}}, 2},
    {"B Pulley", 0.355f, 0.76f, 0.875f, 0.6375f, {{{0, 7.0, 34, 0.747f}, {7.0, kNoLimit, 38, 0.774f}}}, 2},
    {"C Pulley",
     0.505f,
     1.085f,
     1.25f,
     0.8875f,
     {{{0, 7.99, 34, 1.066f}, {7.99, 12, 36, 1.085f}, {12, kNoLimit, 38, 1.105f}}},
     3},
    {"D Pulley",
     0.715f,
     1.465f,
     1.75f,
     1.1875f,
     {{{0, 12.99, 34, 1.513f}, {12.99, 17, 36, 1.541f}, {17, kNoLimit, 38, 1.569f}}},
     3},
    {"E Pulley", 0.845f, 1.745f, 2.0625f, 1.4375f, {{{0, 24, 36, 1.816f}, {24, kNoLimit, 38, 1.849f}}}, 2},
}};

// Poly-V ribbed pulleys (RMA IP-26, ISO 9982: rib pitch 2.34, 4.70 and
// 9.40 mm for J, L and M); the land is the face allowance less half a rib
// pitch, with the maker's wider lands for the L and M counts it lists.
struct PolyVRow {
  std::string_view section;
  float ribPitch;
  float depth;
  float faceAllowance;
};
constexpr std::array<PolyVRow, 3> kPolyVRibs = {{
    {"J Poly-V Pulley", 0.092126f, 0.087f, 0.07874f},
    {"L Poly-V Pulley", 0.185039f, 0.2011811f, 0.15748f},
    {"M Poly-V Pulley", 0.37007874f, 0.4019685f, 0.23622f},
}};

std::optional<VBeltGrooveRow> FindIn(std::span<const SectionRow> rows, std::string_view section, double pitch) {
  for (const SectionRow& row : rows) {
    if (row.section != section) continue;
    for (int i = 0; i < row.bandCount; ++i) {
      const GrooveBand& band = row.bands[static_cast<size_t>(i)];
      if (PastBound(pitch, band.above) && AtMostBound(pitch, band.upTo))
        return VBeltGrooveRow{row.pitchLineOffset, row.depth, row.spacing, row.edgeDistance, band.angle,
                              band.topWidth};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool IsPolyVSection(std::string_view section) { return section.size() >= 8 && section.substr(2, 6) == "Poly-V"; }

std::optional<VBeltGrooveRow> FindVBeltGroove(std::string_view section, bool deep, double pitchInches) {
  // A diameter of no size has no band; the first band starts above zero.
  return deep ? FindIn(kDeepGrooves, section, pitchInches) : FindIn(kStandardGrooves, section, pitchInches);
}

std::optional<PolyVRibRow> FindPolyVRibs(std::string_view section, int grooves) {
  for (const PolyVRow& row : kPolyVRibs) {
    if (row.section != section) continue;
    float land = row.faceAllowance - row.ribPitch / 2;
    if (section[0] == 'L' && grooves == 20) land = 0.25f;
    if (section[0] == 'M' && grooves == 6) land = 0.3125f;
    if (section[0] == 'M' && grooves == 20) land = 0.25f;
    return PolyVRibRow{row.ribPitch, row.depth, land};
  }
  return std::nullopt;
}

bool LoadGrooveValues(VBeltGroove& groove, std::string_view section, bool deep, double pitchDiameter,
                      double unitsPerInch, int grooves) {
  const auto scaled = [unitsPerInch](float inches) { return inches * unitsPerInch; };
  if (IsPolyVSection(section)) {
    const auto ribs = deep ? std::nullopt : FindPolyVRibs(section, grooves);
    if (!ribs) return false;
    groove.VBeltPitchLineOffset = 0;
    groove.GrooveTopWidth = scaled(ribs->land);
    groove.GrooveDepth = scaled(ribs->depth);
    groove.GrooveEdgeDistance = scaled(ribs->ribPitch);
    return true;
  }
  const auto row = FindVBeltGroove(section, deep, pitchDiameter / unitsPerInch);
  if (!row) return false;
  groove.VBeltPitchLineOffset = scaled(row->pitchLineOffset);
  groove.GrooveAngle = row->angle;
  groove.GrooveTopWidth = scaled(row->topWidth);
  groove.GrooveDepth = scaled(row->depth);
  groove.GrooveSpacing = scaled(row->spacing);
  groove.GrooveEdgeDistance = scaled(row->edgeDistance);
  groove.GrooveBottomWidth = GrooveBottomWidthOf(groove);
  return true;
}

double GrooveBottomWidthOf(const VBeltGroove& groove) {
  return groove.GrooveTopWidth - 2.0 * groove.GrooveDepth * std::tan(groove.GrooveAngle * kRadiansPerDegree / 2);
}

double VBeltWidthOf(const VBeltGroove& groove, int grooves) {
  return 2.0 * groove.GrooveEdgeDistance + (grooves - 1) * static_cast<double>(groove.GrooveSpacing);
}

double PolyVWidthOf(const VBeltGroove& groove, int grooves) {
  return grooves * static_cast<double>(groove.GrooveEdgeDistance) + 2.0 * groove.GrooveTopWidth;
}

}  // namespace rovindel
