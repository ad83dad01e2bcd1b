// Inside the CAD layer only: what joining a hub to a body it stands on
// needs wherever it stands: its foot circle, and its faces taking the
// body's edges where its bore continues the body's.
#pragma once

#include <Geom_Curve.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>

#include <functional>
#include <optional>
#include <vector>

namespace rovindel::cad {

// How near two shapes of the body and the hub must lie to be taken for one
// (mm), beyond the edges' own tolerances.
inline constexpr double kSameShape = 1e-6;
// How near two points of a surface's parameters must lie to be one.
inline constexpr double kSameParameter = 1e-7;

TopoDS_Edge ForwardEdge(const TopoDS_Shape& edge);
std::optional<gp_Pln> PlaneSquareTo(const TopoDS_Shape& face, const gp_Ax1& axis);
// The normal of a face's plane as its surface has it: a plane's frame may
// be left-handed, its normal then against the frame's axis.
gp_Dir SurfaceNormal(const TopoDS_Face& face);
// The plane's normal out of the solid the face bounds.
gp_Dir OutwardNormal(const TopoDS_Face& face);

// The foot's outer wire, its edges (arcs of one circle about the axis) and
// that circle.
struct FootCircle {
  TopoDS_Wire wire;
  gp_Circ circle;
  std::vector<TopoDS_Edge> edges;
};
std::optional<FootCircle> CircleOfFoot(const TopoDS_Face& foot, const gp_Ax1& axis);

// The hub's faces with runs of edges in place of some of theirs (the
// body's along the bore, say) and the body's corners in place of the
// hub's that lie on them.
class HubTakingEdges {
 public:
  TopTools_DataMapOfShapeShape corners;  // the hub's corner: the body's
  // The forward edge of the hub and the edges, each turned to run along it,
  // that take its place; `onFace` gives each a curve on the face.
  struct Run {
    std::vector<TopoDS_Edge> edges;
    std::function<bool(const TopoDS_Face&)> onFace;
  };
  NCollection_DataMap<TopoDS_Shape, Run, TopTools_ShapeMapHasher> runs;

  // The face rebuilt where one of its edges or corners changes; nothing
  // where an edge cannot be given a curve on its surface.
  std::optional<TopoDS_Shape> Face(const TopoDS_Face& face);

 private:
  TopoDS_Edge Moved(const TopoDS_Edge& forward);

  TopTools_DataMapOfShapeShape rebuilt_;
};

// Each inner edge of the foot (all but `circleWire`'s) gives way to the run
// of the body's `bore` edges along it, whose corners take the place of the
// foot's; false where an edge has no such run or an edge of `bore` is left
// over.
bool HubBoreOnto(const TopoDS_Face& foot, const TopoDS_Wire& circleWire, const std::vector<TopoDS_Edge>& bore,
                 HubTakingEdges& onto);

}  // namespace rovindel::cad
