// Inside the CAD layer only: the pairs of a boolean that cannot meet, shown
// from the control points of a B-spline face or edge against a piece of a
// surface of revolution: a face on a cone, an arc, a line in a plane
// through an axis.
#pragma once

#include <BOPAlgo_PaveFiller.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>

#include <optional>
#include <vector>

namespace rovindel::cad {

// What a segment in a half plane through an axis sweeps turning about it:
// from u0 to u1 round `frame`'s axis (from its x direction towards its y
// direction), the segment from r0 out from the axis and z0 along it to r1
// and z1. A cone's face lies in the piece its patch over the face's
// parameters sweeps; an arc is a point's piece, a line in such a half
// plane a piece that does not turn.
struct RevolvedPiece {
  gp_Ax3 frame;
  double u0 = 0, u1 = 0;
  double r0 = 0, z0 = 0, r1 = 0, z1 = 0;
};

// A face on a cone; nothing for a face on another surface, or one that
// reaches the cone's apex.
std::optional<RevolvedPiece> RevolvedPieceOf(const TopoDS_Face& face);
// An arc, about its own centre, or a line segment in a half plane through
// `axis`; nothing for another edge.
std::optional<RevolvedPiece> RevolvedPieceOf(const TopoDS_Edge& edge, const gp_Ax1& axis);

// The control points of a B-spline face's surface over the span the face
// covers, in runs along the surface's second parameter, each span between
// two knots parted evenly so that there are `runs` at least: the face's
// part over each run lies in the hull of that run's points. Nothing for a
// face on another surface or a periodic one.
std::vector<std::vector<gp_Pnt>> PoleRunsOf(const TopoDS_Face& face, int runs);
// The same of an edge's curve over the edge's span, a line's being its two
// ends; nothing for another curve or a periodic one.
std::vector<std::vector<gp_Pnt>> PoleRunsOf(const TopoDS_Edge& edge, int runs);

// Whether the hull of every run lies farther than `margin` from the piece:
// wholly beyond one of its ends along the axis, beyond a side of the wedge
// about the axis it turns through (less than a half turn), nearer the axis
// than its nearest point or outside a plane square to a direction from the
// axis farther than its farthest, or inside the solid cone or cylinder its
// segment's line turns out or outside one of that surface's tangent
// planes. Never for no runs.
bool KeepsClearOf(const RevolvedPiece& piece, const std::vector<std::vector<gp_Pnt>>& runs, double margin);

// A boolean's intersection that leaves out each pair of a piece of
// revolution (a face on a cone, an arc, a line in a half plane through
// `axis`) and a B-spline face or one of its edges whose runs keep clear of
// it. The kernel weighs pairs by their boxes alone: a lofted tooth space's
// long side reaches over a blank's cones and the circles and lines that
// bound them, and is intersected with each over its whole length, often to
// find nothing. The pieces and runs of the shapes' faces and edges are
// taken side by side when it is made; the pairs it leaves out are counted.
class ClearPairsFiller : public BOPAlgo_PaveFiller {
 public:
  ClearPairsFiller(const TopTools_ListOfShape& shapes, const gp_Ax1& axis);
  int LeftOut() const { return leftOut_; }

 protected:
  void Init(const Message_ProgressRange& range) override;

 private:
  // Leaves out of the iterator's lists, listed by boxes alone, the pairs
  // whose oriented boxes keep apart; false where the boxes' order matters.
  bool LeaveOutApartBoxes();

  NCollection_DataMap<TopoDS_Shape, RevolvedPiece, TopTools_ShapeMapHasher> pieces_;
  NCollection_DataMap<TopoDS_Shape, std::vector<std::vector<gp_Pnt>>, TopTools_ShapeMapHasher> runs_;
  int leftOut_ = 0;
};

}  // namespace rovindel::cad
