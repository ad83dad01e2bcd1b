// Drawing a mounting feature's profile in the open sketch: points in the
// current unit, sent to the host in metres; a new segment is the selection,
// and relations and dimensions apply to the selection, as everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "program/program.h"

namespace rovindel {

namespace cad {
class Document;
class Feature;
class SketchSegment;
}  // namespace cad

// The status panel's text, which lives above the builders.
using StatusText = std::function<void(Program&, const std::string&)>;

class ProfileSketch {
 public:
  explicit ProfileSketch(Program& program);

  cad::Document& Document() const { return document_; }

  // Clears the selection and opens a sketch on the named plane.
  void OpenOn(const std::string& plane);
  // Opens a sketch on a new plane through the part's axis, turned by the
  // angle (radians) from the named plane; gives the new plane.
  cad::Feature* OpenThroughAxis(const std::string& plane, double angle);
  cad::SketchSegment* Line(double x1, double y1, double x2, double y2);
  cad::SketchSegment* CentreLine(double x1, double y1, double x2, double y2);
  // direction 1 counter-clockwise from start to end, -1 clockwise.
  cad::SketchSegment* Arc(double cx, double cy, double sx, double sy, double ex, double ey, int16_t direction);

  void Relate(const std::string& relation);
  void Add(cad::SketchSegment* segment);
  void AddOrigin();
  void SelectOrigin();
  void Clear();
  // The host's default name; no name given.
  void Dimension(double x, double y, double z);
  void Dimension(const std::string& name, double x, double y, double z);
  void HorizontalDimension(const std::string& name, double x, double y, double z);
  void VerticalDimension(const std::string& name, double x, double y, double z);
  // Counts sketch points as the host numbers them.
  void Points(int n);

 private:
  Program& program_;
  cad::Document& document_;
  double unitsPerMeter_;
};

}  // namespace rovindel
