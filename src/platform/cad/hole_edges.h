// Inside the CAD layer only: what the cuts of a set screw's hole across a
// hub share. The curves where the hole's surfaces (cones and cylinders
// turned about its line) meet the hub's cylinders, made from their closed
// form; pieces of seams; faces on a face's surface with other wires.
#pragma once

#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <numbers>
#include <optional>
#include <vector>

namespace rovindel::cad::hole {

constexpr double kTurn = 2 * std::numbers::pi;
// How far apart two lengths may be and still be the same (mm).
constexpr double kSame = 1e-7;
// How far the hole's faces must keep from the hub's faces they do not cut,
// and the chamfer from the ends of the hub's cylinder (mm).
constexpr double kClear = 1e-4;

double AlongAxis(const gp_Pnt& p, const gp_Ax1& axis);
double FromAxis(const gp_Pnt& p, const gp_Ax1& axis);
bool OnLine(const gp_Ax1& own, const gp_Ax1& line);
std::optional<gp_Circ> CircleOf(const TopoDS_Edge& edge);

// How near the axis and how far from it points come, and how far along it.
struct Spread {
  double nearest = 1e300, farthest = 0, lo = 1e300, hi = -1e300;
  void Add(const gp_Pnt& p, const gp_Ax1& axis, double pad = 0);
};

// A circle about a line squarely across the axis, centred on the line: its
// plane holds the axis's direction, so its points reach a radius either
// way along the axis, and come no nearer the axis than its centre.
Spread SpreadOf(const gp_Circ& circle, const gp_Ax1& axis);

// How far along the axis a face reaches, from its edges, where they are
// circles about the axis and lines: a face about the axis so bounded
// reaches no farther.
std::optional<Spread> AxialSpread(const TopoDS_Face& face, const gp_Ax1& axis);

// The curve where a cone or a cylinder (the hole's surface) meets a
// cylinder across it, by the hole surface's angle: along each of its lines
// the parameter at the cylinder's radius between `vLo` and `vHi`.
class Meeting {
 public:
  Meeting(const gp_Cone& cone, const gp_Cylinder& cylinder, double vLo, double vHi);
  Meeting(const gp_Cylinder& lines, const gp_Cylinder& cylinder, double vLo, double vHi);

  std::optional<double> V(double u) const;
  gp_Pnt Point(double u, double v) const;
  // The cylinder's parameters of the point.
  gp_Pnt2d OnCylinder(const gp_Pnt& p) const;

 private:
  std::optional<gp_Cone> cone_;
  gp_Cylinder lines_;
  gp_Cylinder cylinder_;
  double vLo_, vHi_;
};

// The angle on the cylinder about `middle`, within half a turn of it.
double Near(double angle, double middle);

// The curve between two of the hole surface's angles as an edge, with its
// curves on the hole's face (`lines`) and on the cylinder's, the
// cylinder's angles taken within half a turn of `middle`; its tolerance
// twice how far its fit strays.
std::optional<TopoDS_Edge> ArcEdge(const Meeting& m, double from, double to, double middle,
                                   const TopoDS_Vertex& start, const TopoDS_Vertex& end, const TopoDS_Face& lines,
                                   const TopoDS_Face& cylinder);

// A length of a seam edge between two of its points, with its curves on
// the surface on either side of the seam.
TopoDS_Edge SeamPiece(const TopoDS_Edge& seam, const TopoDS_Face& face, const TopoDS_Vertex& a, const TopoDS_Vertex& b);

// The seam edge of a face on a periodic surface, if it has one.
TopoDS_Edge SeamOf(const TopoDS_Face& face);

// Where along the seam's traversal the pcurve lies: its first u.
double SeamSide(const TopoDS_Edge& oriented, const TopoDS_Face& face);

// Which way along u the edge is traversed in the face.
double USense(const TopoDS_Edge& oriented, const TopoDS_Face& face);

// A face on the face's surface bounded by the wires, facing forward.
TopoDS_Face FaceLike(const TopoDS_Face& face, const std::vector<TopoDS_Wire>& wires);

TopoDS_Wire WireOf(const std::vector<TopoDS_Shape>& edges);

}  // namespace rovindel::cad::hole
