#include "builders/bevel_worm/bevel_tooth_planes.h"

#include <cmath>

#include "builders/spur/sketch_support.h"
#include "core/angle_functions.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/host_version.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// From this host version the planes made by angle and by offset are
// returned and named.
constexpr int kNamedPlanesFrom = 8;

// What a millimetre session has always drawn.
constexpr double kToothPlaneClearanceMetres = 1e-8;

// The angle the tooth plane is turned from the second main plane, and
// whether it is turned the other way: the same rule for a new part and a
// revised one, so a pitch angle past a right angle turns the plane by the
// size of the angle either time.
struct PlaneTurn {
  double angle = 0;  // degrees
  bool flip = false;
};
PlaneTurn ToothPlaneTurn(double pitchAngle) {
  const double a = 90 - pitchAngle;
  return a > 0 ? PlaneTurn{a, true} : PlaneTurn{std::abs(a), false};
}

}  // namespace

double ToothPlaneDistance(double pitchDiameter, double pitchAngle, double unitsPerMeter) {
  return pitchDiameter / 2 / std::sin(pitchAngle * kRadiansPerDegree) + kToothPlaneClearanceMetres * unitsPerMeter;
}

void MakeToothPlanes(Program& program, cad::Document& doc, double pitchAngle, double planeDistance) {
  NameCounters& counters = program.counters;
  const ReferenceGeometryNames& planes = program.referenceNames;
  const bool named = GetHostMajorVersion(program) >= kNamedPlanesFrom;
  Advance(counters.PlaneCount, 1);
  Advance(counters.SketchCount, 1);
  doc.ClearSelection2(true);
  doc.SelectByID(planes.PlaneName1, "PLANE", 0, 0, 0);
  doc.AndSelectByID(planes.PlaneName2, "PLANE", 0, 0, 0);
  doc.InsertAxis();
  program.session.ToothAxisFeature = doc.FeatureByPositionReverse(0);
  doc.ClearSelection2(true);
  doc.SelectEntity(*program.session.ToothAxisFeature, false, 0);
  doc.AndSelectByID(planes.PlaneName2, "PLANE", 0, 0, 0);
  const PlaneTurn turn = ToothPlaneTurn(pitchAngle);
  cad::Feature* angled = doc.CreatePlaneAtAngle(turn.angle * kRadiansPerDegree, turn.flip);
  if (angled == nullptr) throw RuntimeError(err::InvalidCall, "The tooth plane could not be made.");
  if (named) {
    angled->SetName("PlaneAtAngle");
    doc.SelectEntity(*angled, true, 0);
  }
  // The blank lies below the apex, along the part's axis towards -z: the
  // sketch plane is offset to that side of the angle plane, whichever way
  // the axis it turned about points, so it passes through a pitch point.
  const bool towardsNormal = angled->plane && angled->plane->n.z < 0;
  cad::Feature* offset =
      doc.CreatePlaneAtOffset(planeDistance / program.design.units.UnitsPerMeter, towardsNormal);
  if (offset == nullptr) throw RuntimeError(err::InvalidCall, "The tooth plane could not be made.");
  if (named) {
    offset->SetName("PlaneAtOffset");
    doc.SelectEntity(*offset, true, 0);
  }
  Advance(counters.PlaneCount, 1);
  doc.InsertSketch();
}

void ReviseToothPlanes(Program& program, cad::Document& doc, double pitchAngle, double planeDistance) {
  const PlaneTurn turn = ToothPlaneTurn(pitchAngle);
  IgnoreErrors([&] {
    if (cad::Feature* angled = doc.FeatureByName("PlaneAtAngle")) angled->OptionsOf<cad::PlaneOptions>().flip = turn.flip;
    if (cad::Dimension* d = doc.Parameter("D1@PlaneAtAngle")) d->SetSystemValue(turn.angle * kRadiansPerDegree);
  });
  IgnoreErrors([&] {
    if (cad::Dimension* d = doc.Parameter("D1@PlaneAtOffset"))
      d->SetSystemValue(planeDistance / program.design.units.UnitsPerMeter);
  });
}

}  // namespace rovindel
