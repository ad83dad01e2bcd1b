#include "platform/cad/revolved_clearance.h"

#include <BOPDS_DS.hxx>
#include <BOPDS_Iterator.hxx>
#include <BOPDS_Tools.hxx>
#include <BOPDS_VectorOfVectorOfPair.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_OBB.hxx>
#include <BRepAdaptor_Curve.hxx>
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
#include <vector>

namespace rovindel::cad {

namespace {

// Tangent planes tried across the patch's turn.
constexpr int kTangentPlanes = 16;
// Beyond the faces' and edges' tolerances and the boolean's own, a
// micrometre (millimetres): far more than the kernel's intersections
// reach past them.
constexpr double kClearance = 1e-3;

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

std::optional<RevolvedPiece> RevolvedPieceOf(const TopoDS_Face& face) try {
  const BRepAdaptor_Surface surface(face, Standard_False);
  if (surface.GetType() != GeomAbs_Cone) return std::nullopt;
  const gp_Cone cone = surface.Cone();
  RevolvedPiece piece;
  piece.frame = cone.Position();
  double v0 = 0, v1 = 0;
  BRepTools::UVBounds(face, piece.u0, piece.u1, v0, v1);
  const double radius = cone.RefRadius(), angle = cone.SemiAngle();
  piece.r0 = radius + v0 * std::sin(angle), piece.z0 = v0 * std::cos(angle);
  piece.r1 = radius + v1 * std::sin(angle), piece.z1 = v1 * std::cos(angle);
  // Past the apex the patch would run on the cone's other nappe.
  if (!(piece.r0 > 0) || !(piece.r1 > 0)) return std::nullopt;
  return piece;
} catch (const Standard_Failure&) {
  return std::nullopt;
}

std::optional<RevolvedPiece> RevolvedPieceOf(const TopoDS_Edge& edge, const gp_Ax1& axis) try {
  if (BRep_Tool::Degenerated(edge)) return std::nullopt;
  const BRepAdaptor_Curve curve(edge);
  RevolvedPiece piece;
  if (curve.GetType() == GeomAbs_Circle) {
    const gp_Circ circle = curve.Circle();
    piece.frame = gp_Ax3(circle.Position());
    piece.u0 = curve.FirstParameter(), piece.u1 = curve.LastParameter();
    piece.r0 = piece.r1 = circle.Radius();
    return piece;
  }
  if (curve.GetType() != GeomAbs_Line) return std::nullopt;
  // The segment's ends, and its middle, in one half plane through the axis.
  constexpr double kSameAngle = 1e-9;
  piece.frame = gp_Ax3(axis.Location(), axis.Direction());
  const gp_Vec x(piece.frame.XDirection()), y(piece.frame.YDirection()), z(piece.frame.Direction());
  std::optional<double> turn;
  double r[2] = {0, 0}, h[2] = {0, 0};
  const double ends[3] = {curve.FirstParameter(), curve.LastParameter(),
                          (curve.FirstParameter() + curve.LastParameter()) / 2};
  for (int k = 0; k < 3; ++k) {
    const gp_Vec d(axis.Location(), curve.Value(ends[k]));
    const double along = d.Dot(z), across = (d - along * z).Magnitude();
    if (k < 2) r[k] = across, h[k] = along;
    if (across <= kSameAngle) continue;
    const double a = std::atan2(d.Dot(y), d.Dot(x));
    if (!turn) turn = a;
    else if (std::abs(std::remainder(a - *turn, 2 * std::numbers::pi)) > kSameAngle) return std::nullopt;
  }
  if (!turn) return std::nullopt;
  piece.u0 = piece.u1 = *turn;
  piece.r0 = r[0], piece.z0 = h[0], piece.r1 = r[1], piece.z1 = h[1];
  return piece;
} catch (const Standard_Failure&) {
  return std::nullopt;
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

bool KeepsClearOf(const RevolvedPiece& piece, const std::vector<std::vector<gp_Pnt>>& runs, double margin) {
  if (runs.empty()) return false;
  const gp_Pnt o = piece.frame.Location();
  const gp_Vec x(piece.frame.XDirection()), y(piece.frame.YDirection()), z(piece.frame.Direction());
  const double lo = std::min(piece.z0, piece.z1), hi = std::max(piece.z0, piece.z1);
  const double nearest = std::min(piece.r0, piece.r1), farthest = std::max(piece.r0, piece.r1);
  const bool wedge = piece.u1 - piece.u0 < std::numbers::pi;
  auto radial = [&](double u) { return std::cos(u) * x + std::sin(u) * y; };
  const gp_Vec lower = radial(piece.u0 + std::numbers::pi / 2), upper = radial(piece.u1 + std::numbers::pi / 2);
  const gp_Vec middle = radial((piece.u0 + piece.u1) / 2);
  // The segment's line, r = a + b z, where it is not square to the axis:
  // it turns out a solid cone or cylinder, on the inner side of each of its
  // tangent planes.
  const bool slanted = std::abs(piece.z1 - piece.z0) > margin;
  const double b = slanted ? (piece.r1 - piece.r0) / (piece.z1 - piece.z0) : 0, a = piece.r0 - b * piece.z0;
  const double across = std::sqrt(1 + b * b);
  // Planes each holding the line turned to a direction from the axis
  // within the wedge, or square to that direction beyond the farthest
  // point, the piece on their inner sides.
  struct Plane {
    gp_Vec normal;
    double offset = 0;
  };
  std::vector<Plane> planes;
  for (int i = 0; i <= kTangentPlanes; ++i) {
    const double u = piece.u0 + (piece.u1 - piece.u0) * i / kTangentPlanes;
    planes.push_back({radial(u), farthest});
    if (slanted) planes.push_back({(radial(u) - b * z) / across, a / across});
    if (piece.u1 == piece.u0) break;
  }
  for (const std::vector<gp_Pnt>& run : runs) {
    if (run.empty()) return false;
    bool below = true, above = true, beforeLower = wedge, pastUpper = wedge, behind = wedge, near = nearest > margin,
         inside = slanted;
    std::vector<bool> outside(planes.size(), true);
    for (const gp_Pnt& p : run) {
      const gp_Vec d(o, p);
      const double along = d.Dot(z);
      const double from = (d - along * z).Magnitude();
      below = below && along < lo - margin;
      above = above && along > hi + margin;
      beforeLower = beforeLower && d.Dot(lower) < -margin;
      pastUpper = pastUpper && d.Dot(upper) > margin;
      behind = behind && d.Dot(middle) < -margin;
      near = near && from < nearest - margin;
      inside = inside && (a + b * along - from) / across > margin;
      for (std::size_t t = 0; t < planes.size(); ++t)
        outside[t] = outside[t] && d.Dot(planes[t].normal) - planes[t].offset > margin;
    }
    if (!(below || above || beforeLower || pastUpper || behind || near || inside ||
          std::find(outside.begin(), outside.end(), true) != outside.end()))
      return false;
  }
  return true;
}

ClearPairsFiller::ClearPairsFiller(const TopTools_ListOfShape& shapes, const gp_Ax1& axis) {
  // Runs along each B-spline face or edge: the hull of a long span reaches
  // far past its face.
  constexpr int kRuns = 24;
  std::vector<TopoDS_Shape> curved;
  auto add = [&](const TopoDS_Shape& shape, std::optional<RevolvedPiece> piece, bool spline) {
    if (pieces_.IsBound(shape) || runs_.IsBound(shape)) return;
    if (piece) {
      pieces_.Bind(shape, *piece);
    } else if (spline) {
      runs_.Bind(shape, {});
      curved.push_back(shape);
    }
  };
  for (TopTools_ListOfShape::Iterator s(shapes); s.More(); s.Next())
    for (TopExp_Explorer e(s.Value(), TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      const bool spline = BRepAdaptor_Surface(face, Standard_False).GetType() == GeomAbs_BSplineSurface;
      add(face, spline ? std::nullopt : RevolvedPieceOf(face), spline);
      for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
        add(edge.Current(), spline ? std::nullopt : RevolvedPieceOf(TopoDS::Edge(edge.Current()), axis), spline);
    }
  if (pieces_.IsEmpty()) return;
  std::vector<std::vector<std::vector<gp_Pnt>>> runs(curved.size());
  OSD_Parallel::For(0, static_cast<int>(curved.size()), [&](int k) {
    runs[k] = curved[k].ShapeType() == TopAbs_FACE ? PoleRunsOf(TopoDS::Face(curved[k]), kRuns)
                                                   : PoleRunsOf(TopoDS::Edge(curved[k]), kRuns);
  });
  for (std::size_t k = 0; k < runs.size(); ++k) runs_.ChangeFind(curved[k]) = std::move(runs[k]);
}

// The kernel weighs the oriented boxes of each pair whose boxes meet as it
// lists them, making each box the first time a pair asks for it, one after
// the other: seven tenths of listing the pairs of a spiral bevel pinion's
// sector cut, all on one thread. Here the pairs are listed by their boxes
// alone, each shape's oriented box is made as the kernel makes it, on a
// thread of its own, and the pairs whose oriented boxes keep apart are left
// out of the lists where they stand: the lists the kernel would make. Its
// test of two boxes may tell apart what their order, which the lists do not
// keep, would decide: where it would, the kernel lists the pairs itself.
bool ClearPairsFiller::LeaveOutApartBoxes() {
  BOPDS_VectorOfVectorOfPair& lists = myIterator->*(&Lists::myLists);
  std::vector<int> slot(myDS->NbSourceShapes(), -1);
  std::vector<int> shapes;
  for (int l = 0; l < lists.Length(); ++l)
    for (int k = 0; k < lists(l).Length(); ++k) {
      Standard_Integer i, j;
      lists(l)(k).Indices(i, j);
      for (const int n : {i, j})
        if (slot[n] < 0) {
          slot[n] = static_cast<int>(shapes.size());
          shapes.push_back(n);
        }
    }
  std::vector<Bnd_OBB> boxes(shapes.size());
  OSD_Parallel::For(0, static_cast<int>(shapes.size()), [&](int k) {
    BRepBndLib::AddOBB(myDS->Shape(shapes[k]), boxes[k]);
    boxes[k].Enlarge(myFuzzyValue);
  });
  std::vector<std::vector<char>> apart(lists.Length());
  for (int l = 0; l < lists.Length(); ++l) {
    apart[l].resize(lists(l).Length());
    for (int k = 0; k < lists(l).Length(); ++k) {
      Standard_Integer i, j;
      lists(l)(k).Indices(i, j);
      const Bnd_OBB &a = boxes[slot[i]], &b = boxes[slot[j]];
      apart[l][k] = a.IsOut(b);
      if (b.IsOut(a) != static_cast<bool>(apart[l][k])) return false;
    }
  }
  for (int l = 0; l < lists.Length(); ++l) {
    BOPDS_VectorOfPair kept(lists(l).Length() > 0 ? lists(l).Length() : 1);
    for (int k = 0; k < lists(l).Length(); ++k)
      if (!apart[l][k]) kept.Append(lists(l)(k));
    lists(l) = kept;
  }
  return true;
}

void ClearPairsFiller::Init(const Message_ProgressRange& range) {
  const Standard_Boolean oriented = myUseOBB;
  myUseOBB = Standard_False;
  BOPAlgo_PaveFiller::Init(range);
  myUseOBB = oriented;
  if (oriented && !HasErrors() && myIterator != nullptr && !LeaveOutApartBoxes()) BOPAlgo_PaveFiller::Init(range);
  if (HasErrors() || myIterator == nullptr || pieces_.IsEmpty()) return;
  auto tolerance = [](const TopoDS_Shape& shape) {
    return shape.ShapeType() == TopAbs_EDGE ? BRep_Tool::Tolerance(TopoDS::Edge(shape))
                                            : BRep_Tool::Tolerance(TopoDS::Face(shape));
  };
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
      if (!pieces_.IsBound(*a)) std::swap(a, b);
      const RevolvedPiece* piece = pieces_.Seek(*a);
      const std::vector<std::vector<gp_Pnt>>* runs = runs_.Seek(*b);
      if (piece == nullptr || runs == nullptr) return;
      clear[k] = KeepsClearOf(*piece, *runs, kClearance + myFuzzyValue + tolerance(*a) + tolerance(*b));
    });
    BOPDS_VectorOfPair kept(pairs.Length() > 0 ? pairs.Length() : 1);
    for (int k = 0; k < pairs.Length(); ++k)
      if (clear[k]) ++leftOut_;
      else kept.Append(pairs(k));
    pairs = kept;
  }
}

}  // namespace rovindel::cad
