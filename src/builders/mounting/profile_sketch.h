// Drawing a mounting feature's profile in the open sketch: points in the
// current unit, sent to the host in metres; a new segment is the selection,
// and relations and dimensions apply to the selection, as everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/cad/geometry.h"

namespace rovindel {

class Program;

namespace cad {
class Document;
class Feature;
class SketchSegment;
}  // namespace cad

class ProfileSketch {
 public:
  explicit ProfileSketch(Program& program);

  cad::Document& Document() const { return document_; }

  // Clears the selection and opens a sketch on the named plane.
  void OpenOn(const std::string& plane);
  // Opens a sketch on a new plane through the part's axis, turned by the
  // angle (radians) about the axis from the named plane, counter-clockwise
  // seen from the second side; gives the new plane. Points drawn in it are
  // then given along the axis (positive towards the second side, 0 in the
  // first plane) and out from the axis in the new plane's direction, in the
  // order `axes` says; relations follow.
  enum class Axes { AlongThenOut, OutThenAlong };
  cad::Feature* OpenThroughAxis(const std::string& plane, double angle, Axes axes);
  cad::SketchSegment* Line(double x1, double y1, double x2, double y2);
  cad::SketchSegment* CentreLine(double x1, double y1, double x2, double y2);
  // direction 1 counter-clockwise from start to end, -1 clockwise.
  cad::SketchSegment* Arc(double cx, double cy, double sx, double sy, double ex, double ey, int16_t direction);

  void Relate(const std::string& relation);
  void Add(cad::SketchSegment* segment);
  void AddOrigin();
  void SelectOrigin();
  void Clear();
  // Each dimension the profile asks for is added or the build ends: a
  // refusal is error 5 naming the dimension. Without a name the host's
  // default name.
  void Dimension(double x, double y, double z);
  void Dimension(const std::string& name, double x, double y, double z);
  void DiameterDimension(double x, double y, double z);
  void HorizontalDimension(const std::string& name, double x, double y, double z);
  void VerticalDimension(const std::string& name, double x, double y, double z);
  // Counts sketch points as the host numbers them.
  void Points(int n);

 private:
  // Runs the call that adds a dimension to the open sketch.
  void Added(const std::string& name, const std::function<void()>& add);
  // The open sketch's coordinates of a point given as the caller draws.
  cad::Vec3 At(double x, double y) const;

  Program& program_;
  cad::Document& document_;
  double unitsPerMeter_;
  // For a sketch through the axis: where the caller's x and y point, in the
  // sketch's own coordinates.
  struct ThroughAxis {
    double xu = 1, xv = 0, yu = 0, yv = 1;
  };
  ThroughAxis map_;
};

}  // namespace rovindel
