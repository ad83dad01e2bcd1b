#include "platform/cad/cone_clearance.h"

#include <BOPDS_DS.hxx>
#include <BOPDS_Iterator.hxx>
#include <BOPDS_Tools.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <TopLoc_Location.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rovindel::cad {

namespace {

// Tangent planes tried across the patch's turn.
constexpr int kTangentPlanes = 16;
// Beyond the faces' tolerances and the boolean's own: a micrometre.
constexpr double kClearance = 1e-6;

// The iterator keeps its lists of pairs to itself; a class derived from it
// may name them, for the filler to weed them before it intersects.
struct Lists : BOPDS_Iterator {
  using BOPDS_Iterator::myLists;
};

// The values that part each span between two of `knots` evenly, so that
// there are `runs` parts at least.
std::vector<double> RunBounds(const std::vector<double>& knots, int runs) {
  const std::size_t spans = knots.size() - 1;
  const std::size_t parts = (static_cast<std::size_t>(runs) + spans - 1) / spans;
  std::vector<double> bounds;
  for (std::size_t k = 0; k < spans; ++k)
    for (std::size_t i = 1; i < parts; ++i) bounds.push_back(knots[k] + (knots[k + 1] - knots[k]) * i / parts);
  return bounds;
}

// Where a B-spline whose every inner knot is of full multiplicity passes
// through its poles, the row after the knots up to such a knot less the
// degree, from the first pole to the last: the spline between two of its
// knots lies in the hull of its poles from one such row to the next, which
// are the poles the spline cut there would have. Nothing where a knot is
// of another multiplicity.
std::optional<std::vector<int>> RowsAtKnots(const std::vector<int>& multiplicities, int degree, int poles) {
  std::vector<int> rows{1};
  int count = multiplicities.front();
  for (std::size_t k = 1; k + 1 < multiplicities.size(); ++k) {
    if (multiplicities[k] != degree) return std::nullopt;
    count += multiplicities[k];
    rows.push_back(count - degree);
  }
  rows.push_back(poles);
  return rows;
}

}  // namespace

std::optional<ConePatch> ConePatchOf(const TopoDS_Face& face) {
  const BRepAdaptor_Surface surface(face, Standard_False);
  if (surface.GetType() != GeomAbs_Cone) return std::nullopt;
  ConePatch patch;
  patch.cone = surface.Cone();
  BRepTools::UVBounds(face, patch.u0, patch.u1, patch.v0, patch.v1);
  return patch;
}

std::vector<std::vector<gp_Pnt>> PoleRunsOf(const TopoDS_Face& face, int runs) {
  const BRepAdaptor_Surface adaptor(face, Standard_False);
  if (adaptor.GetType() != GeomAbs_BSplineSurface) return {};
  try {
    const Handle(Geom_BSplineSurface) surface = adaptor.BSpline();
    if (surface->IsUPeriodic() || surface->IsVPeriodic()) return {};
    double u0, u1, v0, v1, su0, su1, sv0, sv1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    surface->Bounds(su0, su1, sv0, sv1);
    u0 = std::max(u0, su0), u1 = std::min(u1, su1), v0 = std::max(v0, sv0), v1 = std::min(v1, sv1);
    if (!(u0 < u1) || !(v0 < v1)) return {};
    const Handle(Geom_BSplineSurface) span = Handle(Geom_BSplineSurface)::DownCast(surface->Copy());
    span->Segment(u0, u1, v0, v1);
    // The runs' bounds are made knots of full multiplicity at once, without
    // copying the surface for each run.
    std::vector<double> knots;
    for (int k = 1; k <= span->NbVKnots(); ++k) knots.push_back(span->VKnot(k));
    const int degree = span->VDegree();
    const std::vector<double> bounds = RunBounds(knots, runs);
    if (!bounds.empty()) {
      TColStd_Array1OfReal values(1, static_cast<int>(bounds.size()));
      TColStd_Array1OfInteger multiplicities(1, static_cast<int>(bounds.size()));
      for (std::size_t i = 0; i < bounds.size(); ++i) values(static_cast<int>(i) + 1) = bounds[i];
      multiplicities.Init(degree);
      span->InsertVKnots(values, multiplicities, 0, Standard_False);
    }
    std::vector<int> multiplicities;
    for (int k = 1; k <= span->NbVKnots(); ++k) {
      if (k > 1 && k < span->NbVKnots() && span->VMultiplicity(k) < degree) span->IncreaseVMultiplicity(k, degree);
      multiplicities.push_back(span->VMultiplicity(k));
    }
    const std::optional<std::vector<int>> rows = RowsAtKnots(multiplicities, degree, span->NbVPoles());
    if (!rows) return {};
    std::vector<std::vector<gp_Pnt>> poles;
    for (std::size_t r = 0; r + 1 < rows->size(); ++r) {
      std::vector<gp_Pnt>& points = poles.emplace_back();
      for (int p = 1; p <= span->NbUPoles(); ++p)
        for (int q = (*rows)[r]; q <= (*rows)[r + 1]; ++q) points.push_back(span->Pole(p, q));
    }
    return poles;
  } catch (const Standard_Failure&) {
    return {};
  }
}

std::vector<std::vector<gp_Pnt>> PoleRunsOf(const TopoDS_Edge& edge, int runs) {
  if (BRep_Tool::Degenerated(edge)) return {};
  try {
    TopLoc_Location at;
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, at, first, last);
    if (curve.IsNull() || !(first < last)) return {};
    if (curve->IsKind(STANDARD_TYPE(Geom_Line)))
      return {{curve->Value(first).Transformed(at.Transformation()), curve->Value(last).Transformed(at.Transformation())}};
    const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(curve);
    if (spline.IsNull() || spline->IsPeriodic()) return {};
    const Handle(Geom_BSplineCurve) span = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
    span->Segment(std::max(first, span->FirstParameter()), std::min(last, span->LastParameter()));
    span->Transform(at.Transformation());
    std::vector<double> knots;
    for (int k = 1; k <= span->NbKnots(); ++k) knots.push_back(span->Knot(k));
    const int degree = span->Degree();
    for (const double bound : RunBounds(knots, runs)) span->InsertKnot(bound, degree, 0, Standard_False);
    std::vector<int> multiplicities;
    for (int k = 1; k <= span->NbKnots(); ++k) {
      if (k > 1 && k < span->NbKnots() && span->Multiplicity(k) < degree) span->IncreaseMultiplicity(k, degree);
      multiplicities.push_back(span->Multiplicity(k));
    }
    const std::optional<std::vector<int>> rows = RowsAtKnots(multiplicities, degree, span->NbPoles());
    if (!rows) return {};
    std::vector<std::vector<gp_Pnt>> poles;
    for (std::size_t r = 0; r + 1 < rows->size(); ++r) {
      std::vector<gp_Pnt>& points = poles.emplace_back();
      for (int q = (*rows)[r]; q <= (*rows)[r + 1]; ++q) points.push_back(span->Pole(q));
    }
    return poles;
  } catch (const Standard_Failure&) {
    return {};
  }
}

bool KeepsClearOf(const ConePatch& patch, const std::vector<std::vector<gp_Pnt>>& runs, double margin) {
  if (runs.empty()) return false;
  const gp_Ax3& frame = patch.cone.Position();
  const gp_Pnt o = frame.Location();
  const gp_Vec x(frame.XDirection()), y(frame.YDirection()), z(frame.Direction());
  const double radius = patch.cone.RefRadius(), angle = patch.cone.SemiAngle();
  const double sine = std::sin(angle), cosine = std::cos(angle), slope = std::tan(angle);
  // The patch lies on one nappe, where the cone's radius is positive.
  if (!(radius + patch.v0 * sine > margin) || !(radius + patch.v1 * sine > margin)) return false;
  const double lo = std::min(patch.v0, patch.v1) * cosine, hi = std::max(patch.v0, patch.v1) * cosine;
  const bool wedge = patch.u1 - patch.u0 < std::numbers::pi;
  const gp_Vec lower = -std::sin(patch.u0) * x + std::cos(patch.u0) * y;
  const gp_Vec upper = -std::sin(patch.u1) * x + std::cos(patch.u1) * y;
  // Each tangent plane holds a generator, the solid cone on its inner side.
  struct Tangent {
    gp_Vec normal;
    double offset = 0;
  };
  std::vector<Tangent> tangents;
  for (int i = 0; i <= kTangentPlanes; ++i) {
    const double u = patch.u0 + (patch.u1 - patch.u0) * i / kTangentPlanes;
    const gp_Vec radial = std::cos(u) * x + std::sin(u) * y;
    const gp_Vec normal = cosine * radial - sine * z;
    tangents.push_back({normal, radius * radial.Dot(normal)});
  }
  for (const std::vector<gp_Pnt>& run : runs) {
    if (run.empty()) return false;
    bool below = true, above = true, beforeLower = wedge, pastUpper = wedge, inside = true;
    std::vector<bool> outside(tangents.size(), true);
    for (const gp_Pnt& p : run) {
      const gp_Vec d(o, p);
      const double along = d.Dot(z);
      below = below && along < lo - margin;
      above = above && along > hi + margin;
      beforeLower = beforeLower && d.Dot(lower) < -margin;
      pastUpper = pastUpper && d.Dot(upper) > margin;
      const double across = (d - along * z).Magnitude();
      inside = inside && (radius + along * slope - across) * cosine > margin;
      for (std::size_t t = 0; t < tangents.size(); ++t)
        outside[t] = outside[t] && d.Dot(tangents[t].normal) - tangents[t].offset > margin;
    }
    if (!(below || above || beforeLower || pastUpper || inside ||
          std::find(outside.begin(), outside.end(), true) != outside.end()))
      return false;
  }
  return true;
}

ConesClearFiller::ConesClearFiller(const TopTools_ListOfShape& shapes) {
  // Runs along each B-spline face: the hull of a long span reaches far past
  // its face.
  constexpr int kRuns = 24;
  std::vector<TopoDS_Face> curved;
  for (TopTools_ListOfShape::Iterator s(shapes); s.More(); s.Next())
    for (TopExp_Explorer e(s.Value(), TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      if (cones_.IsBound(face) || runs_.IsBound(face)) continue;
      if (const std::optional<ConePatch> patch = ConePatchOf(face)) cones_.Bind(face, *patch);
      else if (BRepAdaptor_Surface(face, Standard_False).GetType() == GeomAbs_BSplineSurface) {
        runs_.Bind(face, {});
        curved.push_back(face);
      }
    }
  if (cones_.IsEmpty()) return;
  // And each edge of those faces.
  std::vector<TopoDS_Edge> edges;
  for (const TopoDS_Face& face : curved)
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
      if (!runs_.IsBound(e.Current())) {
        runs_.Bind(e.Current(), {});
        edges.push_back(TopoDS::Edge(e.Current()));
      }
  std::vector<std::vector<std::vector<gp_Pnt>>> runs(curved.size() + edges.size());
  OSD_Parallel::For(0, static_cast<int>(runs.size()), [&](int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    runs[k] = k < curved.size() ? PoleRunsOf(curved[k], kRuns) : PoleRunsOf(edges[k - curved.size()], kRuns);
  });
  for (std::size_t k = 0; k < runs.size(); ++k)
    runs_.ChangeFind(k < curved.size() ? TopoDS_Shape(curved[k]) : TopoDS_Shape(edges[k - curved.size()])) =
        std::move(runs[k]);
}

void ConesClearFiller::Init(const Message_ProgressRange& range) {
  BOPAlgo_PaveFiller::Init(range);
  if (HasErrors() || myIterator == nullptr || cones_.IsEmpty()) return;
  for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE}) {
    BOPDS_VectorOfPair& pairs = (myIterator->*(&Lists::myLists))(BOPDS_Tools::TypeToInteger(type, TopAbs_FACE));
    // Each pair is weighed on a thread of its own; those kept stay in their
    // order.
    std::vector<char> clear(pairs.Length(), 0);
    OSD_Parallel::For(0, pairs.Length(), [&](int k) {
      Standard_Integer i, j;
      pairs(k).Indices(i, j);
      const TopoDS_Shape* a = &myDS->Shape(i);
      const TopoDS_Shape* b = &myDS->Shape(j);
      if (!cones_.IsBound(*a)) std::swap(a, b);
      const ConePatch* patch = cones_.Seek(*a);
      const std::vector<std::vector<gp_Pnt>>* runs = runs_.Seek(*b);
      if (patch == nullptr || runs == nullptr) return;
      const double tolerance = b->ShapeType() == TopAbs_EDGE ? BRep_Tool::Tolerance(TopoDS::Edge(*b))
                                                             : BRep_Tool::Tolerance(TopoDS::Face(*b));
      clear[k] = KeepsClearOf(*patch, *runs, kClearance + myFuzzyValue + BRep_Tool::Tolerance(TopoDS::Face(*a)) + tolerance);
    });
    BOPDS_VectorOfPair kept(pairs.Length() > 0 ? pairs.Length() : 1);
    for (int k = 0; k < pairs.Length(); ++k)
      if (clear[k]) ++leftOut_;
      else kept.Append(pairs(k));
    pairs = kept;
  }
}

}  // namespace rovindel::cad
