#include "builders/mounting/set_screw.h"

#include <string>

#include "builders/mounting/profile_sketch.h"
#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/bore_key_table.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

void CutSetScrew(Program& program, double& position, int16_t& side, double& angle) {
  CurrentMounting& m = program.design.mounting;
  if (m.SetScrewDiameter == 0) return;
  if (side < 1 || side > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  NameCounters& counters = program.counters;
  counters.CutRevolveCount = CheckedAdd16(counters.CutRevolveCount, 1);
  // The gear of an internal set has no hub to hold a screw.
  if (const PartKindRow* kind = DesignPartKind(program); kind != nullptr && !kind->takesSetScrew(program.design))
    return;

  const UnitSystem& units = program.design.units;
  const double t = kSetScrewChamferInches * units.UnitsPerInch;
  m.KeyseatDepth = KeyseatDepth(m.BoreDiameter, m.KeyWidth, m.KeyHeight, m.MountingStyle, units.UnitsPerInch);
  // The screw's part ends just beyond the top of the keyway.
  const double K = m.KeyseatDepth + kSetScrewStepBeyondKeywayMetres * units.UnitsPerMeter;
  const double S = m.SetScrewDiameter, Dt = m.SetScrewTapDrill, D = m.HubDiameter[side];
  // Drawn in the current unit about x = -position, the hole's axis.
  const double x0 = -position * units.UnitsPerMeter;

  ProfileSketch s(program);
  cad::Document& document = s.Document();
  s.OpenThroughAxis(program.referenceNames.PlaneName2, angle * kRadiansPerDegree, ProfileSketch::Axes::AlongThenOut);
  const struct {
    double x1, y1, x2, y2;
    const char* relation;
  } profile[] = {
      {x0, 0, x0, D / 2, "sgVERTICAL"},
      {x0, D / 2, x0 - S / 2 - t, D / 2, "sgHORIZONTAL"},
      {x0 - S / 2 - t, D / 2, x0 - S / 2, D / 2 - t, nullptr},
      {x0 - S / 2, D / 2 - t, x0 - S / 2, K, "sgVERTICAL"},
      {x0 - S / 2, K, x0 - Dt / 2, K, "sgHORIZONTAL"},
      {x0 - Dt / 2, K, x0 - Dt / 2, 0, "sgVERTICAL"},
      {x0 - Dt / 2, 0, x0, 0, "sgHORIZONTAL"},
  };
  s.CentreLine(x0, 0, x0, D / 1.5);
  s.Relate("sgVERTICAL");
  s.Points(2);
  for (const auto& segment : profile) {
    s.Line(segment.x1, segment.y1, segment.x2, segment.y2);
    if (segment.relation != nullptr) s.Relate(segment.relation);
    s.Points(2);
  }
  // The cut itself, not the one the host's default name would find: a
  // counterbore cut before it takes one of those names too.
  cad::Feature* cut = document.FeatureRevolveCut(kTwoPi, false, kRevolveSecondAngle, 0);
  const std::string count = std::to_string(counters.CutRevolveCount);
  if (cut != nullptr) IgnoreErrors([&] { cut->SetName(m.SetScrewTap + " (" + count + ")"); });
}

}  // namespace rovindel
