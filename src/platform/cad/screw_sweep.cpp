/*
 * Tells whether a point lies in a screwed profile by undoing the motion. Of finds the transform
 * that lays the profile in the xz half plane and keeps it, with the face made there; StateOf takes
 * each point through the same transform, then tests it in that plane once for each rise that could
 * have carried the profile to it.
 */
#include "platform/cad/screw_sweep.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <numbers>

namespace rovindel::cad {

std::optional<ScrewSweep> ScrewSweep::Of(const TopoDS_Wire& profile, const gp_Ax3& axis, double height,
                                         double turnPerRise) {
  // Written as negations so that a NaN is turned away too.
  if (!(height > 0) || !(std::abs(turnPerRise) > 0)) return std::nullopt;
  ScrewSweep s;
  s.toFrame_.SetTransformation(axis);
  s.height_ = height;
  s.turnPerRise_ = turnPerRise;
  const TopoDS_Wire inFrame = TopoDS::Wire(BRepBuilderAPI_Transform(profile, s.toFrame_, Standard_True).Shape());
  Bnd_Box box;
  BRepBndLib::AddOptimal(inFrame, box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  // Turned about the axis so that its half plane is the xz plane's x > 0.
  gp_Trsf level;
  // A profile in one half plane through the axis has its box's middle in that half plane, so the
  // middle's angle is the profile's.
  level.SetRotation(gp::OZ(), -std::atan2((y0 + y1) / 2, (x0 + x1) / 2));
  s.toFrame_ = level * s.toFrame_;
  s.profile_ = TopoDS::Wire(BRepBuilderAPI_Transform(profile, s.toFrame_, Standard_True).Shape());
  Bnd_Box turned;
  BRepBndLib::AddOptimal(s.profile_, turned, Standard_False, Standard_False);
  turned.Get(x0, y0, z0, x1, y1, z1);
  constexpr double kInPlane = 1e-7;
  if (!(x0 > kMargin) || std::abs(y0) > kInPlane || std::abs(y1) > kInPlane) return std::nullopt;
  BRepBuilderAPI_MakeFace face(gp_Pln(gp::ZOX()), s.profile_, Standard_True);
  if (!face.IsDone()) return std::nullopt;
  s.face_ = face.Face();
  s.nearest_ = x0;
  return s;
}

std::optional<TopAbs_State> ScrewSweep::StateOf(const gp_Pnt& point) const {
  const gp_Pnt p = point.Transformed(toFrame_);
  const double r = std::hypot(p.X(), p.Y());
  if (r < nearest_ - kMargin) return TopAbs_OUT;
  if (r < kMargin) return std::nullopt;
  // The rises that bring the point's half plane round to the profile's,
  // one a lead apart.
  const double lead = 2 * std::numbers::pi / std::abs(turnPerRise_);
  const double first = std::atan2(p.Y(), p.X()) / turnPerRise_;
  bool inside = false;
  // Starts at or below -kMargin, so no rise of the sweep is missed. With a lead of 20, a height of
  // 30 and first = 5, it starts at -15, which is skipped, then tries 5 and 25.
  for (double rise = first - lead * std::ceil((first + kMargin) / lead); rise <= height_ + kMargin; rise += lead) {
    if (rise < -kMargin) continue;
    const gp_Pnt down(r, 0, p.Z() - rise);
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(down).Vertex(), profile_);
    if (!distance.IsDone()) return std::nullopt;
    if (distance.Value() < kMargin) return std::nullopt;
    BRepClass_FaceClassifier classifier(face_, down, kMargin / 10);
    if (classifier.State() != TopAbs_IN) continue;
    // Landing in the profile beside an end of the sweep, the point lies
    // near that end's face.
    if (rise < kMargin || rise > height_ - kMargin) return std::nullopt;
    // No early return: a later rise may still land near the outline and leave the point undecided.
    inside = true;
  }
  return inside ? TopAbs_IN : TopAbs_OUT;
}

}  // namespace rovindel::cad
