// The checks that a body or its tools allow the quick ways: a section kept,
// a tool beyond its ends, a pattern turning within it.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/cad/document.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

// Whether every edge of the section is a circle about the helix's axis, so
// turning the section along the helix leaves the blank as it was.
bool Evaluator::TurnsIntoItself(const TopoDS_Shape& faces, const HelixTwist& h) {
  const gp_Lin axis(h.frame.Axis());
  for (TopExp_Explorer e(faces, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    if (curve.GetType() != GeomAbs_Circle || axis.Distance(curve.Circle().Location()) > kExtentTolerance ||
        !curve.Circle().Axis().IsParallel(h.frame.Axis(), 1e-12))
      return false;
  }
  return true;
}

// Whether the helix starts in the profile's plane at the body's lower end
// and runs at least to its upper end: then the body's section turns with
// the helix all the way.
bool Evaluator::HelixSpansSection(const SectionBody& s, const HelixTwist& h, const gp_Ax3& profilePlane) {
  const gp_Vec axis(h.frame.Direction());
  if (!profilePlane.Direction().IsParallel(h.frame.Direction(), 1e-12) || gp_Vec(s.plane.Direction()).Dot(axis) <= 0)
    return false;
  const auto span = InSectionCoordinates(s, h.frame, Interval{0, h.height});
  const double start = gp_Vec(h.frame.Location().XYZ()).Dot(axis);
  const double profileLevel = gp_Vec(profilePlane.Location().XYZ()).Dot(axis);
  return span && std::abs(span->lo - s.lo) <= kExtentTolerance && span->hi >= s.hi - kExtentTolerance &&
         std::abs(profileLevel - start) <= kExtentTolerance;
}

// Whether every tool lies beyond one end or the other of the section's
// length (touching an end at most), and across it within the section's
// outline, so it can meet nothing of the section's solid but the inner
// part of its end faces (a hub on a gear's face, within the teeth).
bool Evaluator::BeyondEnds(SectionBody& s, const TopTools_ListOfShape& tools) {
  const gp_Vec n(s.plane.Direction()), u(s.plane.XDirection()), v(s.plane.YDirection());
  auto inPlane = [&](const Bnd_Box& box, double (&lo)[3], double (&hi)[3]) {
    if (box.IsVoid()) return false;
    double x[2], y[2], z[2];
    box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
    for (int k = 0; k < 3; ++k) lo[k] = std::numeric_limits<double>::infinity(), hi[k] = -lo[k];
    for (const double cx : x)
      for (const double cy : y)
        for (const double cz : z) {
          const gp_Vec d(s.plane.Location(), gp_Pnt(cx, cy, cz));
          const double along[3] = {d.Dot(u), d.Dot(v), d.Dot(n)};
          for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], along[k]), hi[k] = std::max(hi[k], along[k]);
        }
    return true;
  };
  auto extents = [&](const TopoDS_Shape& shape, double (&lo)[3], double (&hi)[3], bool optimal) {
    Bnd_Box box;
    if (optimal) BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    else BRepBndLib::Add(shape, box, Standard_False);
    return inPlane(box, lo, hi);
  };
  // The outline's quick box is a shade larger than its exact one, which
  // lets a tool nearer the teeth through; the joining through the core
  // measures the hub against the outline itself and joins it the slow way
  // when it reaches the teeth.
  double outlineLo[3], outlineHi[3];
  if (!inPlane(OutlineBox(s), outlineLo, outlineHi)) return false;
  const double margin = 0.01 * std::max(outlineHi[0] - outlineLo[0], outlineHi[1] - outlineLo[1]);
  auto beyond = [&](const TopoDS_Shape& tool, bool optimal) {
    double lo[3], hi[3];
    if (!extents(tool, lo, hi, optimal)) return false;
    if (!(lo[2] >= s.hi - kExtentTolerance || hi[2] <= s.lo + kExtentTolerance)) return false;
    for (int k = 0; k < 2; ++k)
      if (lo[k] < outlineLo[k] + margin || hi[k] > outlineHi[k] - margin) return false;
    return true;
  };
  // A tool's quick box holds its exact one, so a tool it shows beyond the
  // ends is; only one it does not show so is measured exactly, which costs
  // many times more on a hub's rounds.
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next())
    if (!beyond(t.Value(), false) && !beyond(t.Value(), true)) return false;
  return true;
}

// Whether every face of the solid is a surface of revolution about the
// axis: planes square to it, and cones, cylinders, spheres, tori and swept
// surfaces turned about it.
bool Evaluator::RevolvedAbout(const TopoDS_Shape& solid, const gp_Ax1& axis) {
  const double tolerance = 1e3 * kExtentTolerance;
  auto onAxis = [&](const gp_Ax1& a) {
    return a.IsParallel(axis, 1e-9) && gp_Lin(axis).Distance(a.Location()) <= tolerance;
  };
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(e.Current()));
    switch (surface.GetType()) {
      case GeomAbs_Plane:
        if (!surface.Plane().Axis().IsParallel(axis, 1e-9)) return false;
        break;
      case GeomAbs_Cylinder:
        if (!onAxis(surface.Cylinder().Axis())) return false;
        break;
      case GeomAbs_Cone:
        if (!onAxis(surface.Cone().Axis())) return false;
        break;
      case GeomAbs_Sphere:
        if (gp_Lin(axis).Distance(surface.Sphere().Location()) > tolerance) return false;
        break;
      case GeomAbs_Torus:
        if (!onAxis(surface.Torus().Axis())) return false;
        break;
      case GeomAbs_SurfaceOfRevolution:
        if (!onAxis(surface.AxeOfRevolution())) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

// Whether moving a copy keeps it in the section: turning about an axis
// along the section's normal (about the helix's own axis once twisted), or
// sliding across the plane.
bool Evaluator::KeepsSection(const Feature& f, const SectionBody& s) {
  const gp_Dir n = s.plane.Direction();
  if (f.Type() == FeatureType::CircularPattern) {
    const auto axis = AxisOfEntity(f.Reference("axis"));
    const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
    if (!ax.IsParallel(gp_Ax1(s.plane.Location(), n), 1e-12)) return false;
    return !s.twist || gp_Lin(ax).Distance(s.twist->frame.Location()) <= kExtentTolerance;
  }
  const auto direction = AxisOfEntity(f.Reference("direction"));
  return !s.twist && std::abs(gp_Vec(ToDir(direction->direction)).Dot(gp_Vec(n))) < 1e-12;
}

}  // namespace rovindel::cad::evaluation
