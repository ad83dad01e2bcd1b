// Inside the CAD layer only: the face/face pairs of a boolean that cannot
// meet, shown from the control points of a B-spline face against a face on
// a cone.
#pragma once

#include <BOPAlgo_PaveFiller.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Cone.hxx>
#include <gp_Pnt.hxx>

#include <optional>
#include <vector>

namespace rovindel::cad {

// A face on a cone lies in the cone's patch over the face's parameters:
// from u0 to u1 round the cone's axis, from v0 to v1 along its generators.
struct ConePatch {
  gp_Cone cone;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

// Nothing for a face on another surface.
std::optional<ConePatch> ConePatchOf(const TopoDS_Face& face);

// The control points of a B-spline face's surface over the span the face
// covers, in runs along the surface's second parameter, each span between
// two knots parted evenly so that there are `runs` at least: the face's
// part over each run lies in the hull of that run's points. Nothing for a
// face on another surface or a periodic one.
std::vector<std::vector<gp_Pnt>> PoleRunsOf(const TopoDS_Face& face, int runs);
// The same of an edge's curve over the edge's span, a line's being its two
// ends; nothing for another curve or a periodic one.
std::vector<std::vector<gp_Pnt>> PoleRunsOf(const TopoDS_Edge& edge, int runs);

// Whether the hull of every run lies farther than `margin` from the patch:
// wholly beyond one of its ends along the axis, beyond one side of the
// wedge about the axis it turns through (less than a half turn), inside the
// solid cone or outside one of its tangent planes. Never for no runs, nor
// for a patch that reaches the cone's apex.
bool KeepsClearOf(const ConePatch& patch, const std::vector<std::vector<gp_Pnt>>& runs, double margin);

// A boolean's intersection that leaves out each pair of a face on a cone and
// a B-spline face, or one of its edges, whose runs keep clear of it. The kernel weighs pairs by
// their boxes alone: a lofted tooth space's long side reaches over a
// blank's cone faces and is intersected with each over its whole length,
// most of them to find nothing. The runs of the shapes' B-spline faces are
// taken side by side when it is made; the faces' pairs it leaves out are
// counted.
class ConesClearFiller : public BOPAlgo_PaveFiller {
 public:
  explicit ConesClearFiller(const TopTools_ListOfShape& shapes);
  int LeftOut() const { return leftOut_; }

 protected:
  void Init(const Message_ProgressRange& range) override;

 private:
  NCollection_DataMap<TopoDS_Shape, ConePatch, TopTools_ShapeMapHasher> cones_;
  NCollection_DataMap<TopoDS_Shape, std::vector<std::vector<gp_Pnt>>, TopTools_ShapeMapHasher> runs_;
  int leftOut_ = 0;
};

}  // namespace rovindel::cad
