#include "builders/mounting/profile_sketch.h"

#include "builders/services/named_dimensions.h"
#include "builders/services/session_objects.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "support/int16.h"

namespace rovindel {

ProfileSketch::ProfileSketch(Program& program)
    : program_(program), document_(SessionDoc(program)), unitsPerMeter_(program.design.units.UnitsPerMeter) {}

void ProfileSketch::OpenOn(const std::string& plane) {
  document_.ClearSelection2(true);
  document_.SelectByID(plane, "PLANE", 0, 0, 0);
  document_.InsertSketch();
  program_.counters.SketchCount = CheckedAdd16(program_.counters.SketchCount, 1);
}

cad::Feature* ProfileSketch::OpenThroughAxis(const std::string& plane, double angle) {
  document_.ClearSelection2(true);
  document_.SelectByID(plane, "PLANE", 0, 0, 0);
  program_.session.AxisFeature->Select2(true, 0);
  cad::Feature* turned = document_.CreatePlaneAtAngle(angle, false);
  document_.InsertSketch();
  program_.counters.SketchCount = CheckedAdd16(program_.counters.SketchCount, 1);
  return turned;
}

cad::SketchSegment* ProfileSketch::Line(double x1, double y1, double x2, double y2) {
  const double m = unitsPerMeter_;
  return document_.CreateLine(x1 / m, y1 / m, 0, x2 / m, y2 / m, 0);
}

cad::SketchSegment* ProfileSketch::CentreLine(double x1, double y1, double x2, double y2) {
  const double m = unitsPerMeter_;
  return document_.CreateCenterLine(x1 / m, y1 / m, 0, x2 / m, y2 / m, 0);
}

cad::SketchSegment* ProfileSketch::Arc(double cx, double cy, double sx, double sy, double ex, double ey,
                                       int16_t direction) {
  const double m = unitsPerMeter_;
  return document_.CreateArc(cx / m, cy / m, 0, sx / m, sy / m, 0, ex / m, ey / m, 0, direction);
}

void ProfileSketch::Relate(const std::string& relation) { document_.SketchAddConstraints(relation); }

void ProfileSketch::Add(cad::SketchSegment* segment) { segment->Select2(true, 0); }

void ProfileSketch::AddOrigin() {
  document_.AndSelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
}

void ProfileSketch::SelectOrigin() {
  document_.SelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
}

void ProfileSketch::Clear() { document_.ClearSelection2(true); }

void ProfileSketch::Dimension(double x, double y, double z) { document_.AddDimension(x, y, z); }

void ProfileSketch::Dimension(const std::string& name, double x, double y, double z) {
  AddDimensionNamed(program_, document_, x, y, z, name);
}

void ProfileSketch::HorizontalDimension(const std::string& name, double x, double y, double z) {
  AddHorizontalDimensionNamed(program_, document_, x, y, z, name);
}

void ProfileSketch::VerticalDimension(const std::string& name, double x, double y, double z) {
  AddVerticalDimensionNamed(program_, document_, x, y, z, name);
}

void ProfileSketch::Points(int n) { program_.counters.SketchPointCount = CheckedAdd16(program_.counters.SketchPointCount, n); }

}  // namespace rovindel
