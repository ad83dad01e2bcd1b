/*
 * Lets the mounting builders draw in the design's unit and in their own axes while the host gets
 * metres in the sketch's axes. Points pass through At, which applies the map set when a sketch is
 * opened on a plane turned about the part axis. Relations and dimensions act on the document's
 * current selection, so callers select first and then relate or measure. The sketch and point
 * counters of the program are advanced along the way.
 */
#include "builders/mounting/profile_sketch.h"

#include <cmath>

#include "builders/services/named_dimensions.h"
#include "builders/services/session_objects.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

ProfileSketch::ProfileSketch(Program& program)
    : program_(program), document_(SessionDoc(program)), unitsPerMeter_(program.design.units.UnitsPerMeter) {}

void ProfileSketch::OpenOn(const std::string& plane) {
  document_.ClearSelection2(true);
  // The plane has to be the selection when InsertSketch is called, as that call is not told where
  // to open.
  document_.SelectByID(plane, "PLANE", 0, 0, 0);
  document_.InsertSketch();
  program_.counters.SketchCount = CheckedAdd16(program_.counters.SketchCount, 1);
}

cad::Feature* ProfileSketch::OpenThroughAxis(const std::string& plane, double angle, Axes axes) {
  // The hubs are drawn on the third plane with x along the axis towards
  // the first side.
  const cad::Feature* third = document_.FeatureByName(program_.referenceNames.PlaneName3);
  const cad::Feature* base = document_.FeatureByName(plane);
  const auto axis = cad::AxisOfEntity(program_.session.AxisFeature);
  if (third == nullptr || !third->plane || base == nullptr || !base->plane || !axis)
    throw RuntimeError(err::InvalidCall, "The part's planes or axis are missing");
  // The third plane's u points to the first side, so this points away from it. A profile's
  // positions towards the first side are therefore negative along this direction.
  const cad::Vec3 along = -third->plane->u;
  const cad::Frame& from = *base->plane;
  // Takes whichever of the plane's two directions is not the part axis and turns it about the
  // axis, giving the outward direction in the new plane.
  const cad::Vec3 out = cad::Rotated(std::abs(cad::Dot(from.u, along)) < 0.5 ? from.u : from.v, along, angle);

  document_.ClearSelection2(true);
  document_.SelectByID(plane, "PLANE", 0, 0, 0);
  program_.session.AxisFeature->Select2(true, 0);
  // The flag is set when the axis entity points against along, so that the plane turns the same
  // way as the outward direction computed above.
  cad::Feature* turned = document_.CreatePlaneAtAngle(angle, cad::Dot(axis->direction, along) < 0);
  document_.InsertSketch();
  program_.counters.SketchCount = CheckedAdd16(program_.counters.SketchCount, 1);
  const cad::Frame& frame = *turned->plane;
  const cad::Vec3 x = axes == Axes::AlongThenOut ? along : out, y = axes == Axes::AlongThenOut ? out : along;
  // The new plane's own u and v may lie either way round, so the caller's x and y are stored by
  // their components on them. If x lies on v, xu is 0 and xv is 1.
  map_ = {cad::Dot(x, frame.u), cad::Dot(x, frame.v), cad::Dot(y, frame.u), cad::Dot(y, frame.v)};
  return turned;
}

cad::Vec3 ProfileSketch::At(double x, double y) const {
  const double m = unitsPerMeter_;
  // With 1000 units per metre and an unturned map, (25, 10) becomes (0.025, 0.01); with x on v and
  // y on u it becomes (0.01, 0.025).
  return {(x * map_.xu + y * map_.yu) / m, (x * map_.xv + y * map_.yv) / m, 0};
}

cad::SketchSegment* ProfileSketch::Line(double x1, double y1, double x2, double y2) {
  const cad::Vec3 a = At(x1, y1), b = At(x2, y2);
  return document_.CreateLine(a.x, a.y, 0, b.x, b.y, 0);
}

cad::SketchSegment* ProfileSketch::CentreLine(double x1, double y1, double x2, double y2) {
  const cad::Vec3 a = At(x1, y1), b = At(x2, y2);
  return document_.CreateCenterLine(a.x, a.y, 0, b.x, b.y, 0);
}

cad::SketchSegment* ProfileSketch::Arc(double cx, double cy, double sx, double sy, double ex, double ey,
                                       int16_t direction) {
  // A direction of 1 means counterclockwise in the caller's axes. With x on v and y on u the
  // determinant is 0 * 0 - 1 * 1 = -1, so 1 is passed on as -1.
  const cad::Vec3 c = At(cx, cy), s = At(sx, sy), e = At(ex, ey);
  // A mirrored drawing turns the other way.
  const bool mirrored = map_.xu * map_.yv - map_.xv * map_.yu < 0;
  return document_.CreateArc(c.x, c.y, 0, s.x, s.y, 0, e.x, e.y, 0,
                             static_cast<int16_t>(mirrored ? -direction : direction));
}

void ProfileSketch::Relate(const std::string& relation) {
  // Where the caller's x runs along the sketch's y, its lines across turn
  // into lines along.
  const bool turned = std::abs(map_.xu) < 0.5;
  // Relations such as tangent or concentric do not depend on the sketch's axes and pass through
  // unchanged.
  if (turned && relation == "sgHORIZONTAL") document_.SketchAddConstraints("sgVERTICAL");
  else if (turned && relation == "sgVERTICAL") document_.SketchAddConstraints("sgHORIZONTAL");
  else document_.SketchAddConstraints(relation);
}

void ProfileSketch::Add(cad::SketchSegment* segment) { segment->Select2(true, 0); }

// Keeps the present selection and adds the origin, whereas SelectOrigin drops it and starts anew.
void ProfileSketch::AddOrigin() {
  document_.AndSelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
}

void ProfileSketch::SelectOrigin() {
  document_.SelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
}

void ProfileSketch::Clear() { document_.ClearSelection2(true); }

// Compares the sketch's dimension count before and after the call, so a dimension the host quietly
// declined stops the build here. Without an active sketch it throws as well. An empty name changes
// only the wording of the message.
void ProfileSketch::Added(const std::string& name, const std::function<void()>& add) {
  const cad::Sketch* sketch = document_.GetActiveSketch();
  const size_t before = sketch != nullptr ? sketch->Dimensions().size() : 0;
  add();
  if (sketch == nullptr || sketch->Dimensions().size() == before)
    throw RuntimeError(err::InvalidCall, "The dimension " + (name.empty() ? std::string("of a radius or diameter")
                                                                          : "\"" + name + "\"") +
                                             " could not be added to the sketch of the mounting feature.");
}

// The coordinates place the dimension's text and go to the host as given, without the conversion
// in At.
void ProfileSketch::Dimension(double x, double y, double z) {
  Added("", [&] { document_.AddDimension(x, y, z); });
}

void ProfileSketch::Dimension(const std::string& name, double x, double y, double z) {
  Added(name, [&] { AddDimensionNamed(program_, document_, x, y, z, name); });
}

void ProfileSketch::DiameterDimension(double x, double y, double z) {
  Added("", [&] { document_.AddDiameterDimension(x, y, z); });
}

void ProfileSketch::HorizontalDimension(const std::string& name, double x, double y, double z) {
  Added(name, [&] { AddHorizontalDimensionNamed(program_, document_, x, y, z, name); });
}

void ProfileSketch::VerticalDimension(const std::string& name, double x, double y, double z) {
  Added(name, [&] { AddVerticalDimensionNamed(program_, document_, x, y, z, name); });
}

// Draws nothing; it only adds to the program's count of sketch points.
void ProfileSketch::Points(int n) { program_.counters.SketchPointCount = CheckedAdd16(program_.counters.SketchPointCount, n); }

}  // namespace rovindel
