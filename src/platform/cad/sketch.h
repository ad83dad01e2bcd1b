// A sketch on a plane: points, lines, arcs, circles and splines in the
// sketch's own x and y (metres), with construction flags, relations and
// display dimensions. Entities are numbered per sketch (see default_names.h).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/default_names.h"
#include "platform/cad/dimension.h"
#include "platform/cad/entity.h"
#include "platform/cad/geometry.h"

namespace rovindel::cad {

class Feature;
class Sketch;

struct Point2 {
  double x = 0, y = 0;
};

class SketchPoint : public Entity {
 public:
  SketchPoint(Sketch& sketch, int id, std::string name, double x, double y);

  EntityKind Kind() const override { return EntityKind::SketchPoint; }
  std::string Name() const override { return name_; }
  std::string FullName() const override;

  Sketch& GetSketch() const { return sketch_; }
  double X() const { return x_; }
  double Y() const { return y_; }
  Point2 Position() const { return {x_, y_}; }
  void SetPosition(double x, double y) {
    x_ = x;
    y_ = y;
  }
  Vec3 ModelPosition() const;

 private:
  Sketch& sketch_;
  std::string name_;
  double x_, y_;
};

enum class SegmentType { Line, Arc, Circle, Spline };

class SketchSegment : public Entity {
 public:
  SketchSegment(Sketch& sketch, int id, SegmentType type, std::string name);

  EntityKind Kind() const override { return EntityKind::SketchSegment; }
  std::string Name() const override { return name_; }
  std::string FullName() const override;
  bool ConstructionGeometry() const override { return construction_; }
  void SetConstructionGeometry(bool construction) override { construction_ = construction; }

  Sketch& GetSketch() const { return sketch_; }
  SegmentType Type() const { return type_; }

  // Lines and arcs run from start to end; arcs and circles turn about centre.
  SketchPoint* start = nullptr;
  SketchPoint* end = nullptr;
  SketchPoint* centre = nullptr;
  bool clockwise = false;  // arcs: the way from start to end
  double circleRadius = 0;  // circles only; an arc's radius is its start's distance
  std::vector<SketchPoint*> fitPoints;  // splines, in order
  double tolerance = 0;                 // splines: the fit tolerance applied, 0 for none

  double Radius() const;
  // The arc's angles in radians, start and end, and its signed sweep.
  double StartAngle() const;
  double EndAngle() const;
  double Sweep() const;
  // Points along the segment in sketch coordinates, for distances and drawing.
  std::vector<Point2> Sample(int perSpan = 16) const;
  // Every point the segment is made of.
  std::vector<SketchPoint*> DefiningPoints() const;

 private:
  Sketch& sketch_;
  SegmentType type_;
  std::string name_;
  bool construction_ = false;
};

struct Relation {
  std::string type;  // "sgFIXED", "sgCONCENTRIC", ...
  std::vector<Entity*> entities;
};

class Sketch {
 public:
  Sketch(Feature& feature, const Frame& frame);

  Feature& GetFeature() const { return feature_; }
  std::string Name() const;
  void SetName(const std::string& name);
  const Frame& GetFrame() const { return frame_; }
  // A rebuild puts the sketch back on its plane after the plane has moved.
  void SetFrame(const Frame& frame) { frame_ = frame; }
  // The plane the sketch was opened on.
  Feature* Plane() const;

  const std::vector<std::unique_ptr<SketchPoint>>& Points() const { return points_; }
  const std::vector<std::unique_ptr<SketchSegment>>& Segments() const { return segments_; }
  const std::vector<Relation>& Relations() const { return relations_; }
  const std::vector<std::unique_ptr<Dimension>>& Dimensions() const { return dimensions_; }
  std::vector<SketchSegment*> GetSketchSegments() const;

  SketchPoint* PointByName(const std::string& name) const;
  SketchSegment* SegmentByName(const std::string& name) const;
  Dimension* DimensionByName(const std::string& name) const;

  // Building blocks for the document's sketch calls and for loading files;
  // each takes the next default name of its kind. Coordinates are the
  // sketch's own.
  SketchPoint& AddPoint(double x, double y);
  SketchSegment& AddLine(Point2 a, Point2 b);
  SketchSegment& AddCircle(Point2 centre, double radius);
  SketchSegment& AddArc(Point2 centre, Point2 start, Point2 end, bool clockwise);
  SketchSegment& AddSpline(const std::vector<Point2>& points);
  Dimension& AddDimension(DimensionKind kind, std::vector<Entity*> references, const Vec3& textPosition);
  void AddRelation(Relation relation) { relations_.push_back(std::move(relation)); }
  // Drops the relations that relate an entity `gone` answers true for.
  template <typename Gone>
  void RemoveRelationsOf(Gone gone) {
    std::erase_if(relations_, [&](const Relation& r) {
      for (const Entity* e : r.entities)
        if (gone(e)) return true;
      return false;
    });
  }
  // Takes the segments and points out of the sketch, with the relations and
  // dimensions that refer to any of them and the points only they defined.
  void Remove(const std::vector<Entity*>& entities);

  // Loading a file restores entities under their stored names and ids.
  SketchPoint& RestorePoint(int id, const std::string& name, double x, double y);
  SketchSegment& RestoreSegment(int id, SegmentType type, const std::string& name);
  Dimension& RestoreDimension(int id, const std::string& name, DimensionKind kind, std::vector<Entity*> references,
                              const Vec3& textPosition);
  std::map<std::string, int>& Counters() { return counters_; }
  const std::map<std::string, int>& Counters() const { return counters_; }

 private:
  std::string NextName(NameKind kind);

  Feature& feature_;
  Frame frame_;
  std::vector<std::unique_ptr<SketchPoint>> points_;
  std::vector<std::unique_ptr<SketchSegment>> segments_;
  std::vector<Relation> relations_;
  std::vector<std::unique_ptr<Dimension>> dimensions_;
  std::map<std::string, int> counters_;  // by stem
};

}  // namespace rovindel::cad
