#include "platform/cad/step_writer.h"

#include <BRep_Tool.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rovindel::cad {

namespace {

// Thrown on the way when the shape holds what this printer does not write.
struct Unwritable {};

// The entities every part's file begins with, before the body's: the
// application, the product and its definition, the representation with its
// origin, the solid, the context of millimetres, radians and the kernel's
// confusion distance, and the product's category. The solid's shell is
// entity kShell, and the body's own entities follow it.
constexpr int kShell = 22;
constexpr const char* kProductLines[] = {
    "#1=APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#2);\n",
    "#2=APPLICATION_CONTEXT('core data for automotive mechanical design processes');\n",
    "#3=SHAPE_DEFINITION_REPRESENTATION(#4,#10);\n",
    "#4=PRODUCT_DEFINITION_SHAPE('','',#5);\n",
    "#5=PRODUCT_DEFINITION('design','',#6,#9);\n",
    "#6=PRODUCT_DEFINITION_FORMATION('','',#7);\n",
};
// The part's lines an assembly's file shares, in three runs: between them
// a part's file has its representation (#10), its solid (#15) and its
// category (#21), which an assembly's words otherwise.
constexpr const char* kDefinitionContextLines[] = {
    "#8=PRODUCT_CONTEXT('',#2,'mechanical');\n",
    "#9=PRODUCT_DEFINITION_CONTEXT('part definition',#2,'design');\n",
};
constexpr const char* kOriginLines[] = {
    "#11=AXIS2_PLACEMENT_3D('',#12,#13,#14);\n",
    "#12=CARTESIAN_POINT('',(0.,0.,0.));\n",
    "#13=DIRECTION('',(0.,0.,1.));\n",
    "#14=DIRECTION('',(1.,0.,0.));\n",
};
constexpr const char* kUnitLines[] = {
    "#16=(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#20)) "
    "GLOBAL_UNIT_ASSIGNED_CONTEXT((#17,#18,#19)) "
    "REPRESENTATION_CONTEXT('Context #1','3D Context with UNIT and UNCERTAINTY'));\n",
    "#17=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.));\n",
    "#18=(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.));\n",
    "#19=(NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT());\n",
    "#20=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#17,'distance_accuracy_value','confusion accuracy');\n",
};

// A piece of geometry as placed: the same curve or surface under another
// location (a patterned copy's) is another entity.
struct PlacedGeometry {
  const Standard_Transient* geometry;
  TopLoc_Location location;
  bool operator==(const PlacedGeometry& other) const {
    return geometry == other.geometry && location.IsEqual(other.location);
  }
};
struct PlacedGeometryHash {
  std::size_t operator()(const PlacedGeometry& p) const {
    return std::hash<const void*>()(p.geometry) ^ static_cast<std::size_t>(p.location.HashCode(INT_MAX));
  }
};

struct WrittenSurface {
  int id = 0;
  // Written right-handed, as STEP places every surface, where the kernel's
  // placement was left-handed: the written surface's normal is the
  // opposite of the kernel's.
  bool flipped = false;
};

class BodyPrinter {
 public:
  explicit BodyPrinter(int firstId) : next_(firstId) {}

  std::string text;

  // The id the next entity takes.
  int NextId() const { return next_; }

  // The frame a placement puts a part on: its origin and its z and x axes.
  // A frame carries no mirroring and no scale.
  int Frame(const gp_Trsf& placement) {
    if (placement.IsNegative() || std::abs(placement.ScaleFactor() - 1) > 1e-12) throw Unwritable{};
    return Placement(gp::Origin().Transformed(placement), gp::DZ().Transformed(placement),
                     gp::DX().Transformed(placement));
  }

  int Face(const TopoDS_Face& face) {
    const TopAbs_Orientation orientation = face.Orientation();
    if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) throw Unwritable{};
    TopLoc_Location location;
    const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
    if (surface.IsNull()) throw Unwritable{};
    const WrittenSurface written = Surface(surface, location);
    // Each loop as the forward face holds it, turned where the face is
    // reversed: the file's loops run round the face's own side.
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    const bool reversed = orientation == TopAbs_REVERSED;
    std::vector<int> bounds;
    for (TopoDS_Iterator w(forward); w.More(); w.Next()) {
      if (w.Value().ShapeType() != TopAbs_WIRE) throw Unwritable{};
      const int loop = Loop(TopoDS::Wire(w.Value()), forward);
      const int bound = Open();
      text += "FACE_BOUND('',";
      Ref(loop);
      text += reversed ? ",.F.)" : ",.T.)";
      Close();
      bounds.push_back(bound);
    }
    if (bounds.empty()) throw Unwritable{};
    const int id = Open();
    text += "ADVANCED_FACE('',";
    RefList(bounds);
    text += ',';
    Ref(written.id);
    text += reversed == written.flipped ? ",.T.)" : ",.F.)";
    Close();
    return id;
  }

 private:
  int next_;
  NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> vertices_, edges_;
  std::unordered_map<PlacedGeometry, WrittenSurface, PlacedGeometryHash> surfaces_;
  std::unordered_map<PlacedGeometry, int, PlacedGeometryHash> curves_;

  int Open() {
    const int id = next_++;
    text += '#';
    Int(id);
    text += '=';
    return id;
  }
  void Close() { text += ";\n"; }

  void Int(long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
  }

  // The shortest digits that read back as the very number, in STEP's form
  // of a real: a point always, and an exponent as "E".
  void Real(double value) {
    if (!std::isfinite(value)) throw Unwritable{};
    char buffer[32];
    const char* const digits = buffer;
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const char* const exponent = std::find(digits, end, 'e');
    text.append(digits, exponent);
    if (std::find(digits, exponent, '.') == exponent) text += '.';
    if (exponent != end) {
      text += 'E';
      text.append(exponent + 1, end);
    }
  }

  void Ref(int id) {
    text += '#';
    Int(id);
  }
  void RefList(const std::vector<int>& ids) {
    text += '(';
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) text += ',';
      Ref(ids[i]);
    }
    text += ')';
  }
  // A point or a direction: its three coordinates.
  int Triple(const char* entity, const gp_XYZ& xyz) {
    const int id = Open();
    text += entity;
    text += "('',(";
    Real(xyz.X());
    text += ',';
    Real(xyz.Y());
    text += ',';
    Real(xyz.Z());
    text += "))";
    Close();
    return id;
  }
  int Point(const gp_Pnt& p) { return Triple("CARTESIAN_POINT", p.XYZ()); }
  int Direction(const gp_Dir& d) { return Triple("DIRECTION", d.XYZ()); }
  // An entity of the entities it refers to, and what `tail` adds.
  int OfEntities(const char* entity, std::initializer_list<int> ids, const char* tail = "") {
    const int id = Open();
    text += entity;
    text += "(''";
    for (const int each : ids) {
      text += ',';
      Ref(each);
    }
    text += tail;
    text += ')';
    Close();
    return id;
  }
  int Placement(const gp_Pnt& origin, const gp_Dir& axis, const gp_Dir& reference) {
    const int o = Point(origin), z = Direction(axis), x = Direction(reference);
    return OfEntities("AXIS2_PLACEMENT_3D", {o, z, x});
  }
  int Vector(const gp_Dir& d) { return OfEntities("VECTOR", {Direction(d)}, ",1."); }

  static gp_Trsf Transformation(const TopLoc_Location& location) {
    const gp_Trsf t = location.Transformation();
    // A mirroring placement turns the surfaces' sides over as well.
    if (t.IsNegative()) throw Unwritable{};
    return t;
  }

  // Each piece of geometry written once where it is placed.
  template <typename Value, typename Write>
  static Value Once(std::unordered_map<PlacedGeometry, Value, PlacedGeometryHash>& written,
                    const PlacedGeometry& key, Write write) {
    if (const auto found = written.find(key); found != written.end()) return found->second;
    return written.emplace(key, write()).first->second;
  }

  WrittenSurface Surface(const Handle(Geom_Surface)& surface, const TopLoc_Location& location) {
    return Once(surfaces_, {surface.get(), location}, [&] { return SurfaceOf(surface, Transformation(location)); });
  }

  // An elementary surface's placement, right-handed: the kernel's own may
  // be left-handed, which turns its normal over.
  int ElementaryPlacement(const gp_Ax3& position, bool axisReversed, WrittenSurface& written) {
    written.flipped = !position.Direct();
    const gp_Dir axis = axisReversed ? position.Direction().Reversed() : position.Direction();
    return Placement(position.Location(), axis, position.XDirection());
  }

  // An entity of a placement and lengths: an elementary surface or a conic.
  int Placed(const char* entity, int placement, std::initializer_list<double> lengths) {
    const int id = Open();
    text += entity;
    text += "('',";
    Ref(placement);
    for (const double length : lengths) {
      text += ',';
      Real(length);
    }
    text += ')';
    Close();
    return id;
  }

  WrittenSurface SurfaceOf(Handle(Geom_Surface) surface, const gp_Trsf& t) {
    while (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface)) surface = trimmed->BasisSurface();
    const double scale = std::abs(t.ScaleFactor());
    const Handle(Standard_Type)& type = surface->DynamicType();
    WrittenSurface written;
    auto elementary = [&](const char* entity, const gp_Ax3& position, std::initializer_list<double> lengths,
                          bool axisReversed = false) {
      written.id = Placed(entity, ElementaryPlacement(position.Transformed(t), axisReversed, written), lengths);
    };
    if (type == STANDARD_TYPE(Geom_Plane)) {
      elementary("PLANE", Handle(Geom_Plane)::DownCast(surface)->Position(), {});
    } else if (type == STANDARD_TYPE(Geom_CylindricalSurface)) {
      const auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface);
      elementary("CYLINDRICAL_SURFACE", cylinder->Position(), {cylinder->Radius() * scale});
    } else if (type == STANDARD_TYPE(Geom_ConicalSurface)) {
      // STEP's half-angle is positive: a cone narrowing along its axis is
      // the same cone about the reversed axis, its normal still outward.
      const auto cone = Handle(Geom_ConicalSurface)::DownCast(surface);
      const double angle = cone->SemiAngle();
      elementary("CONICAL_SURFACE", cone->Position(), {cone->RefRadius() * scale, std::abs(angle)}, angle < 0);
    } else if (type == STANDARD_TYPE(Geom_SphericalSurface)) {
      const auto sphere = Handle(Geom_SphericalSurface)::DownCast(surface);
      elementary("SPHERICAL_SURFACE", sphere->Position(), {sphere->Radius() * scale});
    } else if (type == STANDARD_TYPE(Geom_ToroidalSurface)) {
      const auto torus = Handle(Geom_ToroidalSurface)::DownCast(surface);
      elementary("TOROIDAL_SURFACE", torus->Position(), {torus->MajorRadius() * scale, torus->MinorRadius() * scale});
    } else if (type == STANDARD_TYPE(Geom_BSplineSurface)) {
      written.id = BSplineSurface(*Handle(Geom_BSplineSurface)::DownCast(surface), t);
    } else if (type == STANDARD_TYPE(Geom_SurfaceOfRevolution)) {
      const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(surface);
      const int curve = CurveOf(revolution->BasisCurve(), t);
      const gp_Ax1 axis = revolution->Axis().Transformed(t);
      const int origin = Point(axis.Location()), direction = Direction(axis.Direction());
      written.id = OfEntities("SURFACE_OF_REVOLUTION", {curve, OfEntities("AXIS1_PLACEMENT", {origin, direction})});
    } else if (type == STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion)) {
      const auto extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(surface);
      const int curve = CurveOf(extrusion->BasisCurve(), t);
      const int vector = Vector(extrusion->Direction().Transformed(t));
      written.id = OfEntities("SURFACE_OF_LINEAR_EXTRUSION", {curve, vector});
    } else {
      throw Unwritable{};
    }
    return written;
  }

  int BSplineSurface(const Geom_BSplineSurface& s, const gp_Trsf& t) {
    // A periodic one's loops may run across its seam, which a bounded
    // surface read back cannot hold.
    if (s.IsUPeriodic() || s.IsVPeriodic()) throw Unwritable{};
    const int nu = s.NbUPoles(), nv = s.NbVPoles();
    std::vector<int> poles;
    poles.reserve(static_cast<std::size_t>(nu) * nv);
    for (int i = 1; i <= nu; ++i)
      for (int j = 1; j <= nv; ++j) poles.push_back(Point(s.Pole(i, j).Transformed(t)));
    const bool rational = s.IsURational() || s.IsVRational();
    const int id = Open();
    text += rational ? "(BOUNDED_SURFACE() B_SPLINE_SURFACE(" : "B_SPLINE_SURFACE_WITH_KNOTS('',";
    Int(s.UDegree());
    text += ',';
    Int(s.VDegree());
    text += ",(";
    for (int i = 0; i < nu; ++i) {
      if (i > 0) text += ',';
      RefList(std::vector<int>(poles.begin() + static_cast<long>(i) * nv, poles.begin() + static_cast<long>(i + 1) * nv));
    }
    text += "),.UNSPECIFIED.,";
    text += s.IsUClosed() ? ".T.," : ".F.,";
    text += s.IsVClosed() ? ".T.,.F." : ".F.,.F.";
    text += rational ? ") B_SPLINE_SURFACE_WITH_KNOTS(" : ",";
    KnotsAndMultiplicities(s.NbUKnots(), [&](int i) { return s.UMultiplicity(i); }, s.NbVKnots(),
                           [&](int i) { return s.VMultiplicity(i); });
    text += ',';
    KnotsAndMultiplicities(s.NbUKnots(), [&](int i) { return s.UKnot(i); }, s.NbVKnots(),
                           [&](int i) { return s.VKnot(i); });
    text += ",.UNSPECIFIED.";
    if (rational) {
      text += ") GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_SURFACE((";
      for (int i = 1; i <= nu; ++i) {
        if (i > 1) text += ',';
        text += '(';
        for (int j = 1; j <= nv; ++j) {
          if (j > 1) text += ',';
          Real(s.Weight(i, j));
        }
        text += ')';
      }
      text += ")) REPRESENTATION_ITEM('') SURFACE()";
    }
    text += ')';
    Close();
    return id;
  }

  // The u and the v lists of one attribute: "(u1,u2,...),(v1,v2,...)".
  template <typename U, typename V>
  void KnotsAndMultiplicities(int nu, U u, int nv, V v) {
    auto put = [&](int n, auto value) {
      text += '(';
      for (int i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        if constexpr (std::is_integral_v<decltype(value(i))>) Int(value(i));
        else Real(value(i));
      }
      text += ')';
    };
    put(nu, u);
    text += ',';
    put(nv, v);
  }

  int EdgeCurve(const TopoDS_Edge& edge) {
    if (const int* found = edges_.Seek(edge)) return *found;
    if (BRep_Tool::Degenerated(edge)) throw Unwritable{};
    TopLoc_Location location;
    double first = 0, last = 0;
    const Handle(Geom_Curve)& curve = BRep_Tool::Curve(edge, location, first, last);
    if (curve.IsNull()) throw Unwritable{};
    TopoDS_Vertex start, end;
    TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), start, end);
    if (start.IsNull() || end.IsNull()) throw Unwritable{};
    const int from = Vertex(start), to = Vertex(end);
    const int geometry = Curve(curve, location);
    const int id = OfEntities("EDGE_CURVE", {from, to, geometry}, ",.T.");
    edges_.Bind(edge, id);
    return id;
  }

  int Vertex(const TopoDS_Vertex& vertex) {
    if (const int* found = vertices_.Seek(vertex)) return *found;
    const int id = OfEntities("VERTEX_POINT", {Point(BRep_Tool::Pnt(vertex))});
    vertices_.Bind(vertex, id);
    return id;
  }

  int Curve(const Handle(Geom_Curve)& curve, const TopLoc_Location& location) {
    return Once(curves_, {curve.get(), location}, [&] { return CurveOf(curve, Transformation(location)); });
  }

  // A trimmed curve is written as its basis: the edge's vertices bound it.
  int CurveOf(Handle(Geom_Curve) curve, const gp_Trsf& t) {
    while (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) curve = trimmed->BasisCurve();
    const double scale = std::abs(t.ScaleFactor());
    const Handle(Standard_Type)& type = curve->DynamicType();
    auto conic = [&](const char* entity, const gp_Ax2& local, std::initializer_list<double> lengths) {
      const gp_Ax2 position = local.Transformed(t);
      return Placed(entity, Placement(position.Location(), position.Direction(), position.XDirection()), lengths);
    };
    if (type == STANDARD_TYPE(Geom_Line)) {
      const gp_Ax1 axis = Handle(Geom_Line)::DownCast(curve)->Position().Transformed(t);
      const int origin = Point(axis.Location()), vector = Vector(axis.Direction());
      return OfEntities("LINE", {origin, vector});
    }
    if (type == STANDARD_TYPE(Geom_Circle)) {
      const auto circle = Handle(Geom_Circle)::DownCast(curve);
      return conic("CIRCLE", circle->Position(), {circle->Radius() * scale});
    }
    if (type == STANDARD_TYPE(Geom_Ellipse)) {
      const auto ellipse = Handle(Geom_Ellipse)::DownCast(curve);
      return conic("ELLIPSE", ellipse->Position(), {ellipse->MajorRadius() * scale, ellipse->MinorRadius() * scale});
    }
    if (type == STANDARD_TYPE(Geom_Hyperbola)) {
      // A chamfer's cone cut by a plane along its axis.
      const auto hyperbola = Handle(Geom_Hyperbola)::DownCast(curve);
      return conic("HYPERBOLA", hyperbola->Position(),
                   {hyperbola->MajorRadius() * scale, hyperbola->MinorRadius() * scale});
    }
    if (type == STANDARD_TYPE(Geom_Parabola)) {
      const auto parabola = Handle(Geom_Parabola)::DownCast(curve);
      return conic("PARABOLA", parabola->Position(), {parabola->Focal() * scale});
    }
    if (type == STANDARD_TYPE(Geom_BSplineCurve)) return BSplineCurve(*Handle(Geom_BSplineCurve)::DownCast(curve), t);
    throw Unwritable{};
  }

  int BSplineCurve(const Geom_BSplineCurve& c, const gp_Trsf& t) {
    // An edge may run across a periodic curve's seam, which a bounded
    // curve read back cannot hold.
    if (c.IsPeriodic()) throw Unwritable{};
    std::vector<int> poles;
    poles.reserve(c.NbPoles());
    for (int i = 1; i <= c.NbPoles(); ++i) poles.push_back(Point(c.Pole(i).Transformed(t)));
    const bool rational = c.IsRational();
    const int id = Open();
    text += rational ? "(BOUNDED_CURVE() B_SPLINE_CURVE(" : "B_SPLINE_CURVE_WITH_KNOTS('',";
    Int(c.Degree());
    text += ',';
    RefList(poles);
    text += ",.UNSPECIFIED.,";
    text += c.IsClosed() ? ".T.,.F." : ".F.,.F.";
    text += rational ? ") B_SPLINE_CURVE_WITH_KNOTS((" : ",(";
    for (int i = 1; i <= c.NbKnots(); ++i) {
      if (i > 1) text += ',';
      Int(c.Multiplicity(i));
    }
    text += "),(";
    for (int i = 1; i <= c.NbKnots(); ++i) {
      if (i > 1) text += ',';
      Real(c.Knot(i));
    }
    text += "),.UNSPECIFIED.";
    if (rational) {
      text += ") CURVE() GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_CURVE((";
      for (int i = 1; i <= c.NbPoles(); ++i) {
        if (i > 1) text += ',';
        Real(c.Weight(i));
      }
      text += ")) REPRESENTATION_ITEM('')";
    }
    text += ')';
    Close();
    return id;
  }

  // The loop's edges in the order they run, each end on the next one's
  // start: as the wire holds them where it does, else chained by their
  // corners, else, where a corner starts more than one of them, as the
  // explorer finds them round the face (which weighs each edge on the face,
  // and so costs more than all the rest of the loop).
  int Loop(const TopoDS_Wire& wire, const TopoDS_Face& face) {
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator e(wire); e.More(); e.Next()) {
      if (e.Value().ShapeType() != TopAbs_EDGE) throw Unwritable{};
      edges.push_back(TopoDS::Edge(e.Value()));
    }
    if (wire.Orientation() == TopAbs_REVERSED) std::reverse(edges.begin(), edges.end());
    if (!Chain(edges)) {
      std::vector<TopoDS_Edge> explored;
      for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next()) explored.push_back(e.Current());
      if (explored.size() != edges.size() || !Chain(explored)) throw Unwritable{};
      edges = std::move(explored);
    }
    std::vector<int> oriented;
    oriented.reserve(edges.size());
    for (const TopoDS_Edge& edge : edges) {
      const TopAbs_Orientation orientation = edge.Orientation();
      if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) throw Unwritable{};
      const int curve = EdgeCurve(edge);
      const int id = Open();
      text += "ORIENTED_EDGE('',*,*,";
      Ref(curve);
      text += orientation == TopAbs_FORWARD ? ",.T.)" : ",.F.)";
      Close();
      oriented.push_back(id);
    }
    const int id = Open();
    text += "EDGE_LOOP('',";
    RefList(oriented);
    text += ')';
    Close();
    return id;
  }

  // Puts the edges in the order they run from the first, each starting
  // where the one before ends and the last ending where the first starts;
  // false where that order is not the one way round.
  static bool Chain(std::vector<TopoDS_Edge>& edges) {
    const std::size_t n = edges.size();
    if (n == 0) return false;
    std::vector<TopoDS_Vertex> starts(n), ends(n);
    bool inOrder = true;
    for (std::size_t i = 0; i < n; ++i) {
      starts[i] = TopExp::FirstVertex(edges[i], Standard_True);
      ends[i] = TopExp::LastVertex(edges[i], Standard_True);
      if (starts[i].IsNull() || ends[i].IsNull()) return false;
      inOrder = inOrder && (i == 0 || ends[i - 1].IsSame(starts[i]));
    }
    if (inOrder) return ends[n - 1].IsSame(starts[0]);
    std::vector<TopoDS_Edge> ordered{edges[0]};
    std::vector<bool> taken(n, false);
    taken[0] = true;
    std::size_t at = 0;
    for (std::size_t k = 1; k < n; ++k) {
      std::size_t next = n;
      for (std::size_t i = 0; i < n; ++i) {
        if (taken[i] || !starts[i].IsSame(ends[at])) continue;
        if (next != n) return false;
        next = i;
      }
      if (next == n) return false;
      taken[next] = true;
      ordered.push_back(edges[next]);
      at = next;
    }
    if (!ends[at].IsSame(starts[0])) return false;
    edges = std::move(ordered);
    return true;
  }
};

// A STEP string holds printable ASCII as it stands, a quote doubled and a
// backslash doubled; anything else would need the standard's escapes.
std::optional<std::string> Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E) return std::nullopt;
    if (c == '\'' || c == '\\') quoted += c;
    quoted += c;
  }
  return quoted + "'";
}

// The shape's one solid of one shell, or a null shape.
TopoDS_Shape OneSolid(const TopoDS_Shape& shape) {
  TopExp_Explorer solids(shape, TopAbs_SOLID);
  if (!solids.More()) return {};
  const TopoDS_Shape solid = solids.Current();
  solids.Next();
  if (solids.More() || TopExp_Explorer(shape, TopAbs_FACE, TopAbs_SOLID).More() ||
      TopExp_Explorer(shape, TopAbs_EDGE, TopAbs_FACE).More())
    return {};
  int shells = 0;
  for (TopoDS_Iterator s(solid); s.More(); s.Next()) {
    if (s.Value().ShapeType() != TopAbs_SHELL) return {};
    ++shells;
  }
  return shells == 1 ? solid : TopoDS_Shape();
}

}  // namespace

std::optional<std::string> DirectStepText(const TopoDS_Shape& shape, const std::string& productName,
                                          const std::string& timeStamp) {
  const std::optional<std::string> name = Quoted(productName);
  const std::optional<std::string> stamp = Quoted(timeStamp);
  const TopoDS_Shape solid = OneSolid(shape);
  if (!name || !stamp || solid.IsNull()) return std::nullopt;
  BodyPrinter body(kShell + 1);
  std::vector<int> faces;
  try {
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) faces.push_back(body.Face(TopoDS::Face(f.Current())));
  } catch (const Unwritable&) {
    return std::nullopt;
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
  if (faces.empty()) return std::nullopt;
  std::string text;
  text.reserve(body.text.size() + 12 * faces.size() + 4096);
  text += "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('Rovindel part'),'2;1');\n";
  text += "FILE_NAME(" + *name + ',' + *stamp + ",(''),(''),'Rovindel','Rovindel','');\n";
  text += "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
  for (const char* line : kProductLines) text += line;
  text += "#7=PRODUCT(" + *name + ',' + *name + ",'',(#8));\n";
  for (const char* line : kDefinitionContextLines) text += line;
  text += "#10=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#11,#15),#16);\n";
  for (const char* line : kOriginLines) text += line;
  text += "#15=MANIFOLD_SOLID_BREP('',#22);\n";
  for (const char* line : kUnitLines) text += line;
  text += "#21=PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(#7));\n";
  text += "#" + std::to_string(kShell) + "=CLOSED_SHELL('',(";
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (i > 0) text += ',';
    text += '#';
    text += std::to_string(faces[i]);
  }
  text += "));\n";
  text += body.text;
  text += "ENDSEC;\nEND-ISO-10303-21;\n";
  return text;
}

namespace {

// The first id after an assembly's own entities, #1 to #20.
constexpr int kFirstPartId = 21;

std::string Id(int id) { return '#' + std::to_string(id); }

}  // namespace

std::optional<std::string> DirectAssemblyStepText(const std::vector<StepPart>& parts,
                                                  const std::vector<StepOccurrence>& occurrences,
                                                  const std::string& assemblyName, const std::string& timeStamp) {
  const std::optional<std::string> name = Quoted(assemblyName);
  const std::optional<std::string> stamp = Quoted(timeStamp);
  if (!name || !stamp || parts.empty()) return std::nullopt;
  // Each part's product, its solid's representation and its body, the
  // entities of the product before the body's: its definition's id and its
  // representation's, for the placements to refer to.
  std::string body;
  std::vector<std::pair<int, int>> definitionAndRepresentation;
  std::vector<int> frames;
  int next = kFirstPartId;
  try {
    for (const StepPart& part : parts) {
      const std::optional<std::string> partName = Quoted(part.name);
      const TopoDS_Shape solid = OneSolid(part.solid);
      if (!partName || solid.IsNull()) return std::nullopt;
      const int n = next;
      BodyPrinter printer(n + 9);
      std::vector<int> faces;
      for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next())
        faces.push_back(printer.Face(TopoDS::Face(f.Current())));
      if (faces.empty()) return std::nullopt;
      body += Id(n) + "=SHAPE_DEFINITION_REPRESENTATION(" + Id(n + 1) + ',' + Id(n + 7) + ");\n";
      body += Id(n + 1) + "=PRODUCT_DEFINITION_SHAPE('',''," + Id(n + 2) + ");\n";
      body += Id(n + 2) + "=PRODUCT_DEFINITION('design',''," + Id(n + 3) + ",#9);\n";
      body += Id(n + 3) + "=PRODUCT_DEFINITION_FORMATION('',''," + Id(n + 4) + ");\n";
      body += Id(n + 4) + "=PRODUCT(" + *partName + ',' + *partName + ",'',(#8));\n";
      body += Id(n + 5) + "=PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(" + Id(n + 4) + "));\n";
      body += Id(n + 6) + "=MANIFOLD_SOLID_BREP(''," + Id(n + 8) + ");\n";
      body += Id(n + 7) + "=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#11," + Id(n + 6) + "),#16);\n";
      body += Id(n + 8) + "=CLOSED_SHELL('',(";
      for (std::size_t i = 0; i < faces.size(); ++i) body += (i > 0 ? "," : "") + Id(faces[i]);
      body += "));\n";
      body += printer.text;
      definitionAndRepresentation.emplace_back(n + 2, n + 7);
      next = printer.NextId();
    }
    // Each occurrence: its frame, and the relation that puts the part's
    // representation on it in the assembly's.
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
      const StepOccurrence& occurrence = occurrences[k];
      if (occurrence.part >= parts.size()) return std::nullopt;
      BodyPrinter printer(next);
      const int frame = printer.Frame(occurrence.placement);
      const int n = printer.NextId();
      const auto [definition, representation] = definitionAndRepresentation[occurrence.part];
      body += printer.text;
      body += Id(n) + "=CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + Id(n + 1) + ',' + Id(n + 3) + ");\n";
      body += Id(n + 1) + "=(REPRESENTATION_RELATIONSHIP('',''," + Id(representation) +
              ",#10) REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + Id(n + 2) +
              ") SHAPE_REPRESENTATION_RELATIONSHIP());\n";
      body += Id(n + 2) + "=ITEM_DEFINED_TRANSFORMATION('','',#11," + Id(frame) + ");\n";
      body += Id(n + 3) + "=PRODUCT_DEFINITION_SHAPE('Placement','Placement of an item'," + Id(n + 4) + ");\n";
      body += Id(n + 4) + "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string(k + 1) + "','','',#5," +
              Id(definition) + ",$);\n";
      frames.push_back(frame);
      next = n + 5;
    }
  } catch (const Unwritable&) {
    return std::nullopt;
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
  std::string text;
  text.reserve(body.size() + 4096);
  text += "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('Rovindel assembly'),'2;1');\n";
  text += "FILE_NAME(" + *name + ',' + *stamp + ",(''),(''),'Rovindel','Rovindel','');\n";
  text += "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
  // The assembly's own entities are the part file's, but for its
  // representation, which holds the origin and every placement, and no solid.
  for (const char* line : kProductLines) text += line;
  text += "#7=PRODUCT(" + *name + ',' + *name + ",'',(#8));\n";
  for (const char* line : kDefinitionContextLines) text += line;
  text += "#10=SHAPE_REPRESENTATION('',(#11";
  for (const int frame : frames) text += ',' + Id(frame);
  text += "),#16);\n";
  for (const char* line : kOriginLines) text += line;
  text += "#15=PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(#7));\n";
  for (const char* line : kUnitLines) text += line;
  text += body;
  text += "ENDSEC;\nEND-ISO-10303-21;\n";
  return text;
}

}  // namespace rovindel::cad
