// What the layer gives of the evaluated body: checks, planar sections, the
// mesh for drawing, and the STEP and STL files.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_VinertGK.hxx>
#include <OSD_Parallel.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <Geom_Surface.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <fcntl.h>

#include <algorithm>
#include <initializer_list>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>
#include <numbers>
#include <optional>
#include <system_error>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/face_mesher.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
#include "platform/cad/solid_evaluation_internal.h"
#include "platform/cad/step_translation.h"
#include "platform/cad/step_writer.h"
#include "support/atomic_file.h"

namespace rovindel::cad {

namespace {

constexpr double kMm = kMillimetresPerMetre;

Vec3 ToVec(const gp_Pnt& p) { return {p.X() / kMm, p.Y() / kMm, p.Z() / kMm}; }
gp_Pnt ToPoint(const Vec3& v) { return {v.x * kMm, v.y * kMm, v.z * kMm}; }

TopoDS_Shape RequireSolid(const Document& document) {
  TopoDS_Shape shape = EvaluatedSolid(document);
  if (shape.IsNull()) Fail(err::ObjectNotSet, "The part has no body");
  return shape;
}

// A file is written of a solid only: a STEP file of its header alone reads
// as a part that holds nothing.
TopoDS_Shape RequireSolidToWrite(const Document& document) {
  TopoDS_Shape shape = RequireSolid(document);
  if (!TopExp_Explorer(shape, TopAbs_SOLID).More()) Fail(err::ObjectNotSet, "The part's body holds no solid");
  return shape;
}

double Area(const TopoDS_Shape& face) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props);
  return std::abs(props.Mass());
}

// The extreme of the distance from `centre` along the curve between two
// parameters that bracket it, by golden-section search.
double RefinedDistance(const BRepAdaptor_Curve& curve, const gp_Pnt& centre, double a, double b, bool farthest) {
  const double sign = farthest ? -1 : 1;
  auto f = [&](double t) { return sign * centre.Distance(curve.Value(t)); };
  constexpr double kGolden = 0.6180339887498949;
  double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
  double fc = f(c), fd = f(d);
  for (int i = 0; i < 80 && b - a > 1e-15 * (1 + std::abs(a)); ++i) {
    if (fc < fd) {
      b = d, d = c, fd = fc;
      c = b - kGolden * (b - a), fc = f(c);
    } else {
      a = c, c = d, fc = fd;
      d = a + kGolden * (b - a), fd = f(d);
    }
  }
  return sign * std::min(fc, fd);
}

// The nearest and farthest points of a loop from `centre`: the edges are
// sampled, and each sampled extreme refined on the edge's own curve.
void RadiiOf(const TopoDS_Wire& wire, const gp_Pnt& centre, SectionLoop& loop) {
  loop.minRadius = std::numeric_limits<double>::infinity();
  loop.maxRadius = 0;
  constexpr int kSamples = 32;
  constexpr int kKept = 8;
  for (BRepTools_WireExplorer e(wire); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(e.Current());
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    std::vector<double> d(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i) d[i] = centre.Distance(curve.Value(first + (last - first) * i / kSamples));
    const auto lo = std::min_element(d.begin(), d.end()) - d.begin();
    const auto hi = std::max_element(d.begin(), d.end()) - d.begin();
    auto at = [&](long i) { return first + (last - first) * std::clamp<long>(i, 0, kSamples) / kSamples; };
    const double nearest = std::min(d[lo], RefinedDistance(curve, centre, at(lo - 1), at(lo + 1), false));
    const double farthest = std::max(d[hi], RefinedDistance(curve, centre, at(hi - 1), at(hi + 1), true));
    loop.minRadius = std::min(loop.minRadius, nearest / kMm);
    loop.maxRadius = std::max(loop.maxRadius, farthest / kMm);
    const bool reversed = e.Current().Orientation() == TopAbs_REVERSED;
    for (int i = 0; i < kKept; ++i) {
      const double t = reversed ? 1.0 - double(i) / kKept : double(i) / kKept;
      loop.points.push_back(ToVec(curve.Value(first + t * (last - first))));
    }
  }
}

void PutFloat(std::string& out, float value) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}


}  // namespace

bool HasSolid(const Document& document) { return !EvaluatedSolid(document).IsNull(); }

namespace {

// The volume the faces enclose, each face's share (by the divergence
// theorem, measured from `from`) taken side by side: the shares of a
// toothed body's many curved faces are most of a check's time. Each share
// is integrated span by span to a relative error: a fixed rule over a
// lofted face trimmed one way or another gives volumes parts in a hundred
// thousand apart for one and the same solid.
double Volume(const TopoDS_Shape& shape, const gp_Pnt& from) {
  constexpr double kShareError = 1e-9;
  std::vector<TopoDS_Face> faces;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) faces.push_back(TopoDS::Face(e.Current()));
  std::vector<double> shares(faces.size(), 0.0);
  OSD_Parallel::For(0, static_cast<int>(faces.size()), [&](int i) {
    BRepGProp_Face face(faces[i], Standard_True);
    if (face.NaturalRestriction()) {
      shares[i] = BRepGProp_VinertGK(face, from, kShareError).Mass();
    } else {
      BRepGProp_Domain domain(faces[i]);
      shares[i] = BRepGProp_VinertGK(face, domain, from, kShareError).Mass();
    }
  });
  double volume = 0;
  for (const double v : shares) volume += v;
  return volume;
}

// The tight box of the faces, each face's own taken side by side and then
// joined: a curved face's tight box is a search over its surface, and a
// swept or lofted body has many.
Bnd_Box TightBox(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) faces.push_back(e.Current());
  std::vector<Bnd_Box> boxes(faces.size());
  OSD_Parallel::For(0, static_cast<int>(faces.size()), [&](int i) {
    BRepBndLib::AddOptimal(faces[i], boxes[i], Standard_False, Standard_False);
  });
  Bnd_Box box;
  for (const Bnd_Box& b : boxes) box.Add(b);
  return box;
}

// An edge of a planar face may carry no curve on the plane: the kernel then
// projects the edge onto the plane each time the curve is asked for, and the
// check asks for it many times an edge, which on a toothed end face is most
// of what the check costs. Each is projected once and kept on its edge.
void KeepCurvesOnPlanes(const TopoDS_Shape& shape) {
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    if (BRepAdaptor_Surface(face, Standard_False).GetType() != GeomAbs_Plane) continue;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
      BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(e.Current()), face);
  }
}

// How a shell's faces meet along their edges: closed when every edge but a
// degenerate one bounds two faces, or one face twice (a seam), and the faces
// all hang together; oriented, besides, when each such edge runs one way in
// one of them and the other way in the other. The kernel's own shell checks
// weigh each face against its neighbours one by one, which on a toothed
// body's hundreds of faces cost as much as all the rest of its check.
struct ShellJoins {
  bool closed = false;
  bool oriented = false;
};

// Calls `visit` with each shape of `kind` below `shape`, placed and turned
// as `shape` holds it: the explorer keeps a stack of its own for each face,
// and a ring of a few hundred teeth has thousands.
template <class Visit>
void ForEachBelow(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, const Visit& visit) {
  for (TopoDS_Iterator c(shape); c.More(); c.Next()) {
    if (c.Value().ShapeType() == kind) visit(c.Value());
    else if (c.Value().ShapeType() < kind) ForEachBelow(c.Value(), kind, visit);
  }
}

// The hash of a location's items, each one's datum and power, as
// TopLoc_Location::IsEqual compares them.
std::size_t ItemsHash(const TopLoc_Location& location) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h = 0;
  for (const TopLoc_Location* at = &location; !at->IsIdentity(); at = &at->NextLocation()) {
    h = (h ^ reinterpret_cast<std::uintptr_t>(at->FirstDatum().get())) * kMix;
    h = (h ^ static_cast<std::uint32_t>(at->FirstPower())) * kMix;
  }
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// The locations met, each equal one (by TopLoc_Location::IsEqual) once,
// by its number, the identity's 0.
class Places {
 public:
  Places() : kept_(1) {}

  int Of(const TopLoc_Location& location) {
    if (location.IsIdentity()) return 0;
    // A face's edges mostly lie in the place of the one before.
    if (kept_[last_].IsEqual(location)) return last_;
    const std::size_t hash = ItemsHash(location);
    const auto [from, to] = numbers_.equal_range(hash);
    for (auto at = from; at != to; ++at)
      if (kept_[at->second].IsEqual(location)) return last_ = at->second;
    last_ = static_cast<int>(kept_.size());
    kept_.push_back(location);
    numbers_.emplace(hash, last_);
    return last_;
  }
  // The number of the place `inner` within `outer`, each by its number:
  // the product is made once for all the shapes it places.
  int Within(int outer, int inner) {
    if (inner == 0) return outer;
    if (outer == 0) return inner;
    const std::uint64_t key =
        (std::uint64_t{static_cast<std::uint32_t>(outer)} << 32) | static_cast<std::uint32_t>(inner);
    const auto [at, fresh] = products_.try_emplace(key, 0);
    if (fresh) at->second = Of(kept_[outer] * kept_[inner]);
    return at->second;
  }
  const std::vector<TopLoc_Location>& Kept() const { return kept_; }

 private:
  std::vector<TopLoc_Location> kept_;
  std::unordered_multimap<std::size_t, int> numbers_;
  std::unordered_map<std::uint64_t, int> products_;
  int last_ = 0;
};

// Calls `visit` with each edge below `shape`, turned as `shape` holds it,
// and the number of its place in `shape`'s, `at`. The kernel's iterator
// would place each edge itself, making a location of each product, and
// every location of a ring's place holds the one turn all share, whose
// count every thread then touched.
template <class Visit>
void ForEachEdgePlaced(const TopoDS_Shape& shape, int at, Places& places, const Visit& visit) {
  for (TopoDS_Iterator c(shape, Standard_True, Standard_False); c.More(); c.Next()) {
    const TopoDS_Shape& child = c.Value();
    if (child.ShapeType() > TopAbs_EDGE) continue;
    const int place = places.Within(at, places.Of(child.Location()));
    if (child.ShapeType() == TopAbs_EDGE) visit(child, place);
    else ForEachEdgePlaced(child, place, places, visit);
  }
}

// A wire's edges as ForEachEdgePlaced meets them where the wire is held
// forward, each with its own location, but those run neither way or
// degenerate: none where the wire holds more than edges and corners.
struct WireEdge {
  const TopoDS_TShape* edge;
  TopLoc_Location location;
  bool forward;
};
std::optional<std::vector<WireEdge>> EdgesOfWire(const TopoDS_Shape& wire) {
  std::vector<WireEdge> edges;
  for (TopoDS_Iterator e(wire.Oriented(TopAbs_FORWARD), Standard_True, Standard_False); e.More(); e.Next()) {
    const TopoDS_Shape& edge = e.Value();
    if (edge.ShapeType() > TopAbs_EDGE) continue;
    if (edge.ShapeType() != TopAbs_EDGE) return std::nullopt;
    const TopAbs_Orientation way = edge.Orientation();
    if ((way != TopAbs_FORWARD && way != TopAbs_REVERSED) || BRep_Tool::Degenerated(TopoDS::Edge(edge))) continue;
    edges.push_back({edge.TShape().get(), edge.Location(), way == TopAbs_FORWARD});
  }
  return edges;
}

// The wires of `repeated`'s faces, numbered by their kernel shapes, with
// the edges of each listed where they can be.
struct ListedWires {
  std::unordered_map<const TopoDS_TShape*, int> numbers;
  std::vector<std::optional<std::vector<WireEdge>>> edges;
};

ListedWires WiresListed(const TopoDS_Shape& repeated) {
  ListedWires listed;
  std::vector<TopoDS_Shape> wires;
  if (!repeated.IsNull())
    for (TopExp_Explorer f(repeated, TopAbs_FACE); f.More(); f.Next())
      for (TopoDS_Iterator w(f.Current(), Standard_False, Standard_False); w.More(); w.Next())
        if (w.Value().ShapeType() == TopAbs_WIRE &&
            listed.numbers.try_emplace(w.Value().TShape().get(), static_cast<int>(wires.size())).second)
          wires.push_back(w.Value());
  listed.edges.resize(wires.size());
  OSD_Parallel::For(0, static_cast<int>(wires.size()), [&](int k) { listed.edges[k] = EdgesOfWire(wires[k]); });
  return listed;
}

// A heap's faces that meet at an edge, and whether each of its edges bounds
// two faces, one each way.
struct HeapJoins {
  std::vector<std::pair<int, int>> met;
  bool closed = true, oriented = true;
};

// The faces joined through their edges, each to the first of its group:
// closed where every edge bounds two faces and all are one group.
ShellJoins JoinedThrough(const std::vector<HeapJoins>& heaps, int faceCount) {
  std::vector<int> group(faceCount);
  for (int i = 0; i < faceCount; ++i) group[i] = i;
  auto root = [&](int i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  ShellJoins joins{faceCount > 0, faceCount > 0};
  for (const HeapJoins& heap : heaps) {
    joins.closed = joins.closed && heap.closed;
    joins.oriented = joins.oriented && heap.oriented;
    for (const auto& [a, b] : heap.met) group[root(b)] = root(a);
  }
  for (int i = 0; i < faceCount; ++i) joins.closed = joins.closed && root(i) == root(0);
  joins.oriented = joins.oriented && joins.closed;
  return joins;
}

// `repeated`, where it is not null, holds faces whose wires every other
// face of the shell holds again, as a ring's places hold its first's: those
// wires' edges are listed once and taken as they are for each face that
// holds them. Walked face by face, every edge of a ring's thousands of faces
// was copied and let go of, touching a count that every core touched at
// once for the same edge in another place, and that cost more than all the
// rest of the count.
ShellJoins JoinsOf(const TopoDS_Shell& shell, const TopoDS_Shape& repeated) {
  // Each use of an edge by a face, grouped by edge and place once all are
  // listed: a map of the shell's edges cost more than the rest of the
  // count. A use keeps its place by number, each run of faces numbering
  // the places it meets and the runs' numbers then made one: a use that
  // held its place was copied, moved and freed, each time touching the
  // counts of a location every face of its place shares, and that cost
  // more than all the rest of the count.
  struct Use {
    const TopoDS_TShape* edge;
    int place;
    // The face's index, twice, and 1 where the face runs along the edge.
    int faceWay;
  };
  const ListedWires repeatedWires = WiresListed(repeated);
  const std::unordered_map<const TopoDS_TShape*, int>& wireNumbers = repeatedWires.numbers;
  const std::vector<std::optional<std::vector<WireEdge>>>& wireEdges = repeatedWires.edges;
  std::vector<TopoDS_Shape> faces;
  // Room for a ring's thousands at once: growing the list copies every face
  // held so far, each copy touching a count other faces share.
  faces.reserve(static_cast<std::size_t>(shell.NbChildren()));
  ForEachBelow(shell, TopAbs_FACE, [&](const TopoDS_Shape& face) { faces.push_back(face); });
  const int faceCount = static_cast<int>(faces.size());
  // The uses are listed a run of faces at a time side by side: placing each
  // edge in its face's place costs most of the count, over thousands of
  // faces.
  constexpr int kRun = 64;
  const int runCount = (faceCount + kRun - 1) / kRun;
  std::vector<std::vector<Use>> runs(runCount);
  std::vector<Places> runPlaces(runCount);
  OSD_Parallel::For(0, runCount, [&](int r) {
    runs[r].reserve(8 * kRun);
    Places& met = runPlaces[r];
    for (int i = r * kRun; i < std::min(faceCount, (r + 1) * kRun); ++i) {
      auto use = [&](const TopoDS_Shape& edge, int place) {
        const TopAbs_Orientation way = edge.Orientation();
        if ((way != TopAbs_FORWARD && way != TopAbs_REVERSED) || BRep_Tool::Degenerated(TopoDS::Edge(edge))) return;
        runs[r].push_back({edge.TShape().get(), place, 2 * i + (way == TopAbs_FORWARD)});
      };
      // ForEachEdgePlaced's walk, but for the wires whose edges are listed.
      const int at = met.Of(faces[i].Location());
      for (TopoDS_Iterator c(faces[i], Standard_True, Standard_False); c.More(); c.Next()) {
        const TopoDS_Shape& child = c.Value();
        if (child.ShapeType() > TopAbs_EDGE) continue;
        const int place = met.Within(at, met.Of(child.Location()));
        if (child.ShapeType() == TopAbs_EDGE) {
          use(child, place);
          continue;
        }
        const auto listed = wireNumbers.find(child.TShape().get());
        if (listed == wireNumbers.end() || !wireEdges[listed->second]) {
          ForEachEdgePlaced(child, place, met, use);
          continue;
        }
        // A wire held neither way holds its edges neither way either.
        const TopAbs_Orientation way = child.Orientation();
        if (way != TopAbs_FORWARD && way != TopAbs_REVERSED) continue;
        const bool turned = way == TopAbs_REVERSED;
        for (const WireEdge& edge : *wireEdges[listed->second])
          runs[r].push_back({edge.edge, met.Within(place, met.Of(edge.location)), 2 * i + (edge.forward != turned)});
      }
    }
  });
  // Each run's numbers of places as the whole shell's.
  Places places;
  std::vector<std::vector<int>> shellPlace(runCount);
  for (int r = 0; r < runCount; ++r)
    for (const TopLoc_Location& place : runPlaces[r].Kept()) shellPlace[r].push_back(places.Of(place));
  // The uses are dealt into heaps by their edge, every use of an edge in
  // one heap, and each heap sorted and counted side by side: one sort of
  // all the uses cost as much as listing them. A heap a run, up to a few
  // to each core.
  constexpr int kHeaps = 64;
  const int heapCount = std::clamp(runCount, 1, kHeaps);
  auto heapOf = [&](const Use& use) {
    return static_cast<int>((reinterpret_cast<std::uintptr_t>(use.edge) * 0x9E3779B97F4A7C15ULL >> 32) % heapCount);
  };
  // How many uses of each run go to each heap, and from then on where the
  // next goes.
  std::vector<std::size_t> at(static_cast<std::size_t>(runCount) * heapCount, 0);
  OSD_Parallel::For(0, runCount, [&](int r) {
    for (const Use& use : runs[r]) ++at[static_cast<std::size_t>(heapOf(use)) * runCount + r];
  });
  std::vector<std::size_t> heapStart(heapCount + 1, 0);
  std::size_t total = 0;
  for (int h = 0; h < heapCount; ++h) {
    heapStart[h] = total;
    for (int r = 0; r < runCount; ++r) {
      const std::size_t n = at[static_cast<std::size_t>(h) * runCount + r];
      at[static_cast<std::size_t>(h) * runCount + r] = total;
      total += n;
    }
  }
  heapStart[heapCount] = total;
  const auto uses = std::make_unique_for_overwrite<Use[]>(total);
  OSD_Parallel::For(0, runCount, [&](int r) {
    for (Use use : runs[r]) {
      use.place = shellPlace[r][use.place];
      uses[at[static_cast<std::size_t>(heapOf(use)) * runCount + r]++] = use;
    }
  });
  std::vector<HeapJoins> heaps(heapCount);
  OSD_Parallel::For(0, heapCount, [&](int h) {
    Use* const from = uses.get() + heapStart[h];
    Use* const to = uses.get() + heapStart[h + 1];
    std::sort(from, to, [](const Use& a, const Use& b) {
      return a.edge != b.edge ? std::less<>()(a.edge, b.edge) : a.place < b.place;
    });
    HeapJoins& joins = heaps[h];
    for (Use* start = from; start != to;) {
      Use* end = start + 1;
      while (end != to && end->edge == start->edge && end->place == start->place) ++end;
      int forward = 0, reversed = 0;
      for (Use* k = start; k != end; ++k) {
        ++(k->faceWay % 2 == 1 ? forward : reversed);
        if (k != start) joins.met.emplace_back(start->faceWay / 2, k->faceWay / 2);
      }
      joins.closed = joins.closed && forward + reversed == 2;
      joins.oriented = joins.oriented && forward == 1 && reversed == 1;
      start = end;
    }
  });
  return JoinedThrough(heaps, faceCount);
}

// Whether each face of `faces`, a compound of faces, passes the kernel's
// check with its wires, edges and corners. The kernel checks a compound's
// shapes in runs of ten as its map lists them, after a pass that lists
// them and checks each on its own, one by one: on a ring's hundred faces
// checked that left most of the cores waiting. The check of a face's
// shapes looks at no face but that one, so each face is checked by itself,
// side by side, and finds what the compound's check finds.
bool FacesValid(const TopoDS_Shape& faces) {
  std::vector<TopoDS_Shape> each;
  for (TopoDS_Iterator c(faces); c.More(); c.Next()) {
    if (c.Value().ShapeType() != TopAbs_FACE) return BRepCheck_Analyzer(faces, Standard_True, Standard_True).IsValid();
    each.push_back(c.Value());
  }
  std::atomic<bool> valid = true;
  OSD_Parallel::For(0, static_cast<int>(each.size()), [&](int i) {
    if (valid.load(std::memory_order_relaxed) && !BRepCheck_Analyzer(each[i], Standard_True, Standard_False).IsValid())
      valid.store(false, std::memory_order_relaxed);
  });
  return valid;
}

}  // namespace

SolidCheck ValidateSolid(const Document& document) {
  const TopoDS_Shape shape = EvaluatedSolid(document);
  SolidCheck check;
  if (shape.IsNull()) return check;
  BodyOutputs& outputs = OutputsOfEvaluatedBody(document);
  if (outputs.validity) return *outputs.validity;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++check.solids;
  // The faces are checked side by side: a toothed body has hundreds. A ring
  // of places, or the prism of an outline notched in every place, is checked
  // in the places whose faces, edges and corners every other repeats (and in
  // the faces a later cut made), and as one shell; the faces of every place
  // checked cost most of a large pulley's build, and an end face's hundreds
  // of edges, each classified against every other, most of a spur gear's.
  const Body& body = *EvaluatedBody(document);
  const bool ring = body.ring && body.ring->solid.IsSame(shape);
  TopoDS_Shape places;
  if (ring) places = body.ring->checked;
  else if (body.distinct && body.distinct->solid.IsSame(shape)) places = body.distinct->shapes;
  // Only the faces the kernel's check looks at ask for their edges' curves
  // on planes over and over: the thousands of a ring's other places are
  // left as they are.
  KeepCurvesOnPlanes(ring ? places : shape);
  // The shells' joins are counted while the faces are checked: each leaves
  // cores waiting, the count while it lists a ring's thousands of faces and
  // the check on its last few faces.
  std::vector<TopoDS_Shell> shells;
  for (TopExp_Explorer e(shape, TopAbs_SHELL); e.More(); e.Next()) shells.push_back(TopoDS::Shell(e.Current()));
  std::vector<ShellJoins> joins(shells.size());
  bool valid = false;
  OSD_Parallel::For(0, 2, [&](int k) {
    if (k == 0) {
      valid = places.IsNull() ? BRepCheck_Analyzer(shape, Standard_True, Standard_True).IsValid() : FacesValid(places);
    } else {
      for (std::size_t i = 0; i < shells.size(); ++i) joins[i] = JoinsOf(shells[i], places);
    }
  });
  check.valid = valid;
  check.closed = !shells.empty();
  for (const ShellJoins& shell : joins) {
    check.closed = check.closed && shell.closed;
    if (!places.IsNull()) check.valid = check.valid && shell.oriented;
  }
  outputs.validity = check;
  return check;
}

SolidCheck CheckSolid(const Document& document) {
  const TopoDS_Shape shape = EvaluatedSolid(document);
  if (shape.IsNull()) return {};
  BodyOutputs& outputs = OutputsOfEvaluatedBody(document);
  if (outputs.check) return *outputs.check;
  SolidCheck check = ValidateSolid(document);
  const Bnd_Box box = TightBox(shape);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  check.volume = Volume(shape, gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)) / (kMm * kMm * kMm);
  check.boxMin = ToVec({x0, y0, z0});
  check.boxMax = ToVec({x1, y1, z1});
  outputs.check = check;
  return check;
}

namespace {

// Where the axis meets the plane: radii are measured from there.
gp_Pnt AxisCentre(const Frame& plane, const Line3& axis) {
  const double along = Dot(plane.origin - axis.origin, plane.n) / Dot(axis.direction, plane.n);
  return ToPoint(axis.origin + axis.direction * along);
}

// A body that is still a prism or a helical sweep of its section, cut across
// strictly between its ends: the cut is the section itself, moved there and,
// along a helix, turned as far as the helix has turned. Exact, and far
// quicker than intersecting the solid.
std::optional<TopoDS_Shape> SweptSection(const Body& body, const gp_Pln& pln) {
  // A core changed within the length is cut across as the solid is.
  if (!body.section || body.section->core) return std::nullopt;
  const SectionBody& s = *body.section;
  const gp_Dir n = s.plane.Direction();
  if (!pln.Axis().Direction().IsParallel(n, 1e-12)) return std::nullopt;
  constexpr double kInside = 1e-6;  // mm
  const double along = gp_Vec(s.plane.Location(), pln.Location()).Dot(gp_Vec(n));
  gp_Trsf place;
  place.SetTranslation(gp_Vec(n) * along);
  if (s.twist) {
    const HelixTwist& h = *s.twist;
    const double rise = gp_Vec(h.frame.Location(), pln.Location()).Dot(gp_Vec(h.frame.Direction()));
    if (!(rise > kInside && rise < h.height - kInside)) return std::nullopt;
    const double sweep = 2 * std::numbers::pi * h.turns * (h.clockwise ? -1 : 1);
    gp_Trsf turn;
    turn.SetRotation(h.frame.Axis(), sweep * rise / h.height);
    place = turn * place;
  } else if (!(along > s.lo + kInside && along < s.hi - kInside)) {
    return std::nullopt;
  }
  const TopoDS_Shape placed = BRepBuilderAPI_Transform(s.faces, place, Standard_True).Shape();
  if (!s.straightCore) return placed;
  // The core's holes run straight along the axis: they are only moved.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(n) * along);
  const TopoDS_Face core = TopoDS::Face(BRepBuilderAPI_Transform(s.straightCore->face, shift, Standard_True).Shape());
  TopExp_Explorer face(placed, TopAbs_FACE);
  if (!face.More()) return std::nullopt;
  const TopoDS_Face rim = TopoDS::Face(face.Current());
  BRep_Builder builder;
  TopoDS_Face whole = TopoDS::Face(rim.Oriented(TopAbs_FORWARD).EmptyCopied());
  for (TopoDS_Iterator w(rim.Oriented(TopAbs_FORWARD)); w.More(); w.Next()) builder.Add(whole, w.Value());
  const gp_Ax1 axis = s.straightCore->axis.Translated(gp_Vec(n) * along);
  const auto inner = evaluation::InnerWiresOfCore(core, rim, axis, s.straightCore->radius);
  if (!inner) return std::nullopt;
  for (const TopoDS_Shape& w : *inner) builder.Add(whole, w);
  whole.Orientation(rim.Orientation());
  return TopoDS_Shape(whole);
}

// A solid repeated by sectors about an axis, cut across the axis: the
// sector's faces are cut and what they give is turned into every place.
// The copies' cuts meet where the sectors were sewn, within the sewing's
// tolerance (mm).
constexpr double kSectorJoin = 1e-4;

Handle(TopTools_HSequenceOfShape) RepeatedSection(const Body& body, const gp_Pln& pln) {
  if (!body.repeated || !body.repeated->solid.IsSame(body.solid) ||
      !pln.Axis().Direction().IsParallel(body.repeated->axis.Direction(), 1e-12))
    return nullptr;
  BRepAlgoAPI_Section section(body.repeated->faces, pln, Standard_False);
  section.Approximation(Standard_False);
  section.Build();
  if (!section.IsDone()) return nullptr;
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
    edges->Append(e.Current());
    for (const gp_Trsf& turn : body.repeated->turns)
      edges->Append(BRepBuilderAPI_Transform(e.Current(), turn, Standard_True).Shape());
  }
  return edges;
}

}  // namespace

PlanarSection SectionOfSolid(const Document& document, const Frame& plane, const Line3& axis) {
  const TopoDS_Shape shape = RequireSolid(document);
  const gp_Pln pln(ToPoint(plane.origin), gp_Dir(plane.n.x, plane.n.y, plane.n.z));
  if (const auto faces = SweptSection(*EvaluatedBody(document), pln)) {
    const gp_Pnt centre = AxisCentre(plane, axis);
    PlanarSection out;
    for (TopExp_Explorer f(*faces, TopAbs_FACE); f.More(); f.Next()) {
      out.area += Area(f.Current()) / (kMm * kMm);
      for (TopExp_Explorer w(f.Current(), TopAbs_WIRE); w.More(); w.Next()) {
        SectionLoop loop;
        RadiiOf(TopoDS::Wire(w.Current()), centre, loop);
        out.loops.push_back(std::move(loop));
      }
    }
    return out;
  }
  // The repeated sector's loops when every one of them closes; else the
  // solid's own.
  Handle(TopTools_HSequenceOfShape) wires;
  if (Handle(TopTools_HSequenceOfShape) edges = RepeatedSection(*EvaluatedBody(document), pln);
      !edges.IsNull() && !edges->IsEmpty()) {
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, kSectorJoin, Standard_False, wires);
    for (int i = 1; i <= wires->Length(); ++i) {
      TopoDS_Vertex first, last;
      TopExp::Vertices(TopoDS::Wire(wires->Value(i)), first, last);
      if (first.IsNull() || last.IsNull() || BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last)) > kSectorJoin) {
        wires.Nullify();
        break;
      }
    }
  }
  if (wires.IsNull()) {
    BRepAlgoAPI_Section section(shape, pln, Standard_False);
    // Each face of a solid of many curved faces meets the plane on its own.
    section.SetRunParallel(Standard_True);
    section.Approximation(Standard_False);
    section.Build();
    if (!section.IsDone()) Fail(err::InvalidCall, "The section of the part failed");
    Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
    for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) edges->Append(e.Current());
    // A plane that misses the part has no loops.
    if (edges->IsEmpty()) return {};
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, 1e-6, Standard_False, wires);
  }

  const gp_Pnt centre = AxisCentre(plane, axis);

  PlanarSection out;
  std::vector<TopoDS_Face> faces;
  for (int i = 1; i <= wires->Length(); ++i) {
    const TopoDS_Wire wire = TopoDS::Wire(wires->Value(i));
    SectionLoop loop;
    RadiiOf(wire, centre, loop);
    out.loops.push_back(std::move(loop));
    faces.push_back(BRepBuilderAPI_MakeFace(pln, wire, Standard_True).Face());
  }
  // A loop inside an odd number of others is a hole.
  for (size_t i = 0; i < faces.size(); ++i) {
    int depth = 0;
    const Vec3 probe = out.loops[i].points.empty() ? Vec3{} : out.loops[i].points.front();
    for (size_t j = 0; j < faces.size(); ++j)
      if (i != j && Area(faces[j]) > Area(faces[i]) &&
          BRepClass_FaceClassifier(faces[j], ToPoint(probe), 1e-6).State() == TopAbs_IN)
        ++depth;
    out.area += (depth % 2 == 0 ? 1 : -1) * Area(faces[i]) / (kMm * kMm);
  }
  return out;
}

double MeshDeflection(const Document& document) {
  const TopoDS_Shape shape = RequireSolid(document);
  Bnd_Box box;
  BRepBndLib::Add(shape, box, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  const double diagonal = gp_Pnt(x0, y0, z0).Distance(gp_Pnt(x1, y1, z1)) / kMm;
  double deflection = std::max(kFinestDeflection, diagonal * kSizeDeflection);
  // A round smaller than the part's size allows is still drawn round: the
  // chord never strays more than a small part of its radius. A feature
  // smaller than that, a gear's tooth land or a chamfer, is drawn with
  // chords a small part of its width: the distance between an edge's ends,
  // taken over every edge that is more than a sliver the kernel left. A
  // feature repeats with its part's teeth or is one of few edges; a lone
  // short edge where two of a loft's faces meet is no feature, and taken
  // for one it made the mesh of a whole bevel gear a hundred times finer.
  const double sliver = diagonal * kSliverShare;
  std::vector<double> spans;
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  for (int i = 1; i <= edges.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
    if (BRep_Tool::Degenerated(edge)) continue;
    const BRepAdaptor_Curve curve(edge);
    if (curve.GetType() == GeomAbs_Circle)
      deflection = std::min(deflection, std::max(kFinestDeflection, curve.Circle().Radius() / kMm * kRoundDeflection));
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge, first, last);
    if (first.IsNull() || last.IsNull() || first.IsSame(last)) continue;
    const double span = BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last)) / kMm;
    if (span > sliver) spans.push_back(span);
  }
  if (!spans.empty()) {
    const auto feature = spans.begin() + static_cast<std::ptrdiff_t>(spans.size() * kFeatureShare);
    std::nth_element(spans.begin(), feature, spans.end());
    deflection = std::min(deflection, std::max(kFinestDeflection, *feature * kFeatureDeflection));
  }
  return deflection;
}

// The mesher holds its deflection where it samples a face, and a chord
// between its samples strays farther, up to about twice as far on a small
// round: it is asked for a share of the deflection so that every triangle
// stays within the whole.
namespace {

constexpr double kMesherShare = 0.4;

void Triangulate(const TopoDS_Shape& shape, double deflection) { MeshFaces(shape, deflection * kMesherShare * kMm); }

}  // namespace

namespace {

// One vertex for all positions within a nanometre of it (metres): each
// position is looked for in its cell, and in a neighbouring cell only where
// it lies within a nanometre of that cell's side.
class VertexWelder {
 public:
  explicit VertexWelder(std::vector<Vec3>& vertices) : vertices_(vertices) {}

  int Vertex(const Vec3& v) {
    const double at[3] = {v.x / kCell, v.y / kCell, v.z / kCell};
    Key cell;
    int lo[3], hi[3];
    for (int k = 0; k < 3; ++k) {
      cell[k] = std::llround(at[k]);
      const double offset = at[k] - static_cast<double>(cell[k]);
      lo[k] = offset < kWeld / kCell - 0.5 ? -1 : 0;
      hi[k] = offset > 0.5 - kWeld / kCell ? 1 : 0;
    }
    for (int dx = lo[0]; dx <= hi[0]; ++dx)
      for (int dy = lo[1]; dy <= hi[1]; ++dy)
        for (int dz = lo[2]; dz <= hi[2]; ++dz) {
          const auto found = cells_.find({cell[0] + dx, cell[1] + dy, cell[2] + dz});
          if (found == cells_.end()) continue;
          for (const int k : found->second)
            if (Distance(vertices_[k], v) <= kWeld) return k;
        }
    const int k = static_cast<int>(vertices_.size());
    vertices_.push_back(v);
    cells_[cell].push_back(k);
    return k;
  }

 private:
  using Key = std::array<long long, 3>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<long long>()(key[0]) ^ (std::hash<long long>()(key[1]) * 31) ^
             (std::hash<long long>()(key[2]) * 1000003);
    }
  };
  static constexpr double kWeld = 1e-9, kCell = 4 * kWeld;

  std::vector<Vec3>& vertices_;
  std::unordered_map<Key, std::vector<int>, KeyHash> cells_;
};

}  // namespace

SolidMesh MeshSolid(const Document& document, double deflection) {
  const TopoDS_Shape shape = RequireSolid(document);
  const ShapeTags& faceFeatures = EvaluatedBody(document)->faceFeatures;
  BodyOutputs& outputs = OutputsOfEvaluatedBody(document);
  for (const auto& [kept, mesh] : outputs.meshes)
    if (kept == deflection) return mesh;
  Triangulate(shape, deflection);
  SolidMesh mesh;
  // The faces' triangulations meet on the nodes of their shared edges: one
  // vertex a position makes the mesh one closed surface, and a triangle
  // left with two corners on one position (where a face narrows to a
  // point) is no triangle at all. Where copies of one face turned into
  // their places meet, the same node reaches each side through another
  // turn and lands a rounding apart: positions within a nanometre are one.
  VertexWelder vertexAt(mesh.vertices);
  std::vector<int> node;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    TopLoc_Location where;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, where);
    if (tri.IsNull()) continue;
    node.assign(tri->NbNodes() + 1, 0);
    for (int i = 1; i <= tri->NbNodes(); ++i) node[i] = vertexAt.Vertex(ToVec(tri->Node(i).Transformed(where)));
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    const int* feature = faceFeatures.Seek(face);
    for (int i = 1; i <= tri->NbTriangles(); ++i) {
      int a = 0, b = 0, c = 0;
      tri->Triangle(i).Get(a, b, c);
      if (reversed) std::swap(b, c);
      if (node[a] == node[b] || node[b] == node[c] || node[c] == node[a]) continue;
      mesh.triangles.push_back({node[a], node[b], node[c]});
      mesh.triangleFeature.push_back(feature != nullptr ? *feature : 0);
    }
  }
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  for (int i = 1; i <= edgeFaces.Extent(); ++i) {
    if (edgeFaces(i).IsEmpty()) continue;
    const TopoDS_Edge& edge = TopoDS::Edge(edgeFaces.FindKey(i));
    const TopoDS_Face& face = TopoDS::Face(edgeFaces(i).First());
    TopLoc_Location where;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, where);
    if (tri.IsNull()) continue;
    const Handle(Poly_PolygonOnTriangulation) polygon = BRep_Tool::PolygonOnTriangulation(edge, tri, where);
    if (polygon.IsNull()) continue;
    std::vector<Vec3> line;
    for (int k = 1; k <= polygon->NbNodes(); ++k) line.push_back(ToVec(tri->Node(polygon->Node(k)).Transformed(where)));
    mesh.edges.push_back(std::move(line));
  }
  outputs.meshes.emplace_back(deflection, mesh);
  return mesh;
}

double MeshDeviation(const Document& document, double deflection) {
  const TopoDS_Shape shape = RequireSolid(document);
  Triangulate(shape, deflection);
  double farthest = 0;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    TopLoc_Location where;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, where);
    if (tri.IsNull()) continue;
    // A plane's triangles lie in it.
    if (BRepAdaptor_Surface(face, Standard_False).GetType() == GeomAbs_Plane) continue;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    GeomAPI_ProjectPointOnSurf onSurface;
    onSurface.Init(surface, u0, u1, v0, v1);
    const BRepAdaptor_Surface adaptor(face, Standard_False);
    Extrema_GenLocateExtPS near(adaptor);
    // Where a chord strays most from the surface: the middle of each side
    // and of the triangle; its corners lie on the surface. The nearest point
    // of the face is sought from the middle of the corners' parameters,
    // where it lies: a distance found so is never less than the least, so
    // one no larger than the farthest yet found settles the point. Any other
    // point is sought over the whole face.
    const bool parameters = tri->HasUVNodes();
    auto measure = [&](std::initializer_list<int> corners) {
      gp_XYZ p(0, 0, 0);
      gp_XY uv(0, 0);
      for (const int k : corners) {
        p += tri->Node(k).Transformed(where).XYZ() / static_cast<double>(corners.size());
        if (parameters) uv += tri->UVNode(k).XY() / static_cast<double>(corners.size());
      }
      if (parameters) {
        near.Perform(gp_Pnt(p), uv.X(), uv.Y());
        if (near.IsDone()) {
          double u = 0, v = 0;
          near.Point().Parameter(u, v);
          const double du = (u1 - u0) * 1e-6, dv = (v1 - v0) * 1e-6;
          // A distance that would raise the measure is sought again over the
          // whole face: the search may settle on a point of the face farther
          // than its nearest, which would fail a sound mesh.
          if (u >= u0 - du && u <= u1 + du && v >= v0 - dv && v <= v1 + dv &&
              std::sqrt(near.SquareDistance()) <= farthest)
            return;
        }
      }
      onSurface.Perform(gp_Pnt(p));
      if (onSurface.NbPoints() > 0) farthest = std::max(farthest, onSurface.LowerDistance());
    };
    for (int i = 1; i <= tri->NbTriangles(); ++i) {
      int a = 0, b = 0, c = 0;
      tri->Triangle(i).Get(a, b, c);
      measure({a, b, c});
      measure({a, b});
      measure({b, c});
      measure({c, a});
    }
  }
  return farthest / kMm;
}

std::string BinaryStl(const SolidMesh& mesh, const std::string& title) {
  // In single precision two corners of a thin triangle may fall on one
  // position: such a triangle is left out, which leaves its neighbours
  // meeting edge to edge.
  using Corner = std::array<float, 3>;
  auto corner = [&](int v) {
    const Vec3& p = mesh.vertices[v];
    return Corner{static_cast<float>(p.x * kMm), static_cast<float>(p.y * kMm), static_cast<float>(p.z * kMm)};
  };
  std::vector<std::array<Corner, 3>> kept;
  kept.reserve(mesh.triangles.size());
  for (const auto& t : mesh.triangles) {
    const std::array<Corner, 3> c{corner(t[0]), corner(t[1]), corner(t[2])};
    if (c[0] != c[1] && c[1] != c[2] && c[2] != c[0]) kept.push_back(c);
  }
  std::string out(80, ' ');
  std::copy_n(title.begin(), std::min<size_t>(title.size(), 80), out.begin());
  const auto count = static_cast<std::uint32_t>(kept.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
  out.reserve(out.size() + 50 * kept.size());
  for (const auto& c : kept) {
    auto at = [&](int i) { return Vec3{c[i][0], c[i][1], c[i][2]}; };
    const Vec3 n = Normalized(Cross(at(1) - at(0), at(2) - at(0)));
    for (double v : {n.x, n.y, n.z}) PutFloat(out, static_cast<float>(v));
    for (const Corner& p : c)
      for (float v : p) PutFloat(out, v);
    out.append(2, '\0');
  }
  return out;
}

namespace {

// The file a translation wrote, put in place; none where it wrote nothing.
void WriteTranslated(const std::filesystem::path& path, const std::string& text, const FileSystemCalls& calls) {
  if (text.empty()) Fail(75, "Path/File access error: " + path.string() + ": the geometry kernel could not translate the solid");
  WriteFileAtomically(path, text, calls);
}

// Where a placement puts the part: its origin and axes onto the frame's.
gp_Trsf Placing(const Frame& placement) {
  const gp_Ax3 frame(ToPoint(placement.origin), gp_Dir(placement.n.x, placement.n.y, placement.n.z),
                     gp_Dir(placement.u.x, placement.u.y, placement.u.z));
  gp_Trsf t;
  t.SetTransformation(frame, gp_Ax3());
  return t;
}

// The translator's file of the shapes. A file's writer may translate on a
// thread of its own while another's translates: they take turns, as the
// translator keeps its settings and its model's protocol in one place.
std::string Translated(const TopoDS_Shape& shape, const std::vector<NamedShape>& names) {
  static std::mutex turn;
  const std::lock_guard hold(turn);
  return TranslatedStep(shape, names);
}

// The ring the document's body is, or was cut from; null where it has none.
std::shared_ptr<const RingOfPlaces> RingOf(const Document& document) {
  const Body* body = EvaluatedBody(document);
  return body != nullptr ? body->ring : nullptr;
}

// The faces of a ring's solid, placed and turned as its one shell holds
// them, in its order, read in the ring's list (which the ring, kept by the
// caller, outlives): the ring lists them as the shell holds them, and a
// walk over the shell for its thousands of faces cost milliseconds. None
// where the solid is not the ring's as it stands, or is placed or turned,
// or its shell is, so that the list would not be what a walk finds.
std::optional<ShellFaces> RingShellFaces(const std::shared_ptr<const RingOfPlaces>& ring, const TopoDS_Shape& solid) {
  if (!ring || !ring->solid.IsEqual(solid) || !solid.Location().IsIdentity() ||
      solid.Orientation() != TopAbs_FORWARD || solid.NbChildren() != 1)
    return std::nullopt;
  const TopoDS_Iterator shell(solid, Standard_False, Standard_False);
  if (shell.Value().ShapeType() != TopAbs_SHELL || !shell.Value().Location().IsIdentity() ||
      shell.Value().Orientation() != TopAbs_FORWARD || shell.Value().NbChildren() != static_cast<int>(ring->faces.size()))
    return std::nullopt;
  return ShellFaces(ring->faces.size(), [faces = &ring->faces](std::size_t i) -> const TopoDS_Face& {
    return TopoDS::Face((*faces)[i].first);
  });
}

// The document's body as the STEP printer prints it, printed once for as
// long as the body stands; null where the printer does not write it.
std::shared_ptr<const PrintedBody> PrintedOnce(BodyOutputs::Printed& printed, const TopoDS_Shape& solid,
                                               const std::shared_ptr<const RingOfPlaces>& ring) {
  std::call_once(printed.once, [&] {
    const std::optional<ShellFaces> faces = RingShellFaces(ring, solid);
    printed.body = faces ? PrintBody(*faces) : PrintBody(solid);
  });
  return printed.body;
}

std::shared_ptr<const PrintedBody> PrintedBodyOf(const Document& document, const TopoDS_Shape& solid) {
  return PrintedOnce(*OutputsOfEvaluatedBody(document).printed, solid, RingOf(document));
}

// The time a file is written, as its header gives it: the local time in
// ISO 8601, to the second.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

}  // namespace

// A solid is printed straight from its faces and geometry; only one holding
// what that printer does not write takes the translator, on the caller's
// thread.
std::function<void()> StepFileWriter(const Document& document, const std::filesystem::path& path,
                                     const std::string& productName, const FileSystemCalls& calls) {
  const TopoDS_Shape shape = RequireSolidToWrite(document);
  const std::shared_ptr<const PrintedBody> body = PrintedBodyOf(document, shape);
  if (body != nullptr) {
    if (std::optional<StepText> text = PartStepText(body, productName, TimeStamp())) {
      auto numbered = std::make_shared<StepText>(std::move(*text));
      return [numbered, path, &calls] { WriteFileAtomically(path, [&] { return numbered->NextPiece(); }, calls); };
    }
  }
  auto translated = std::make_shared<const std::string>(Translated(shape, {{shape, productName}}));
  return [translated, path, &calls] { WriteTranslated(path, *translated, calls); };
}

void SaveStep(const Document& document, const std::filesystem::path& path, const std::string& productName,
              const FileSystemCalls& calls) {
  StepFileWriter(document, path, productName, calls)();
}

// The thread is handed the solid and the box its print goes in, and touches
// nothing else of the document, which the caller's thread may go on
// reading (see solid.h for what waits for the print). A print that throws leaves the box empty, and the save that
// asks for it prints it again and fails as it would have.
std::future<void> PrintStepAhead(const Document& document) {
  const TopoDS_Shape solid = EvaluatedSolid(document);
  if (solid.IsNull() || !TopExp_Explorer(solid, TopAbs_SOLID).More()) return {};
  return std::async(std::launch::async,
                    [solid, printed = OutputsOfEvaluatedBody(document).printed, ring = RingOf(document)] {
                      PrintedOnce(*printed, solid, ring);
                    });
}

// What asks the documents is done on the caller's thread: each part's solid
// and the box its print goes in. Waiting for the prints, and printing a
// body not yet printed, is left to the writer, which touches only those.
std::function<void()> AssemblyStepFileWriter(const std::vector<PlacedPart>& components,
                                             const std::filesystem::path& path, const std::string& assemblyName) {
  if (components.empty()) Fail(err::ObjectNotSet, "The assembly has no components");
  // Every part's solid first, so that a part without a body fails before
  // anything is written; each part once, in the order it is first placed,
  // named as its last component names it.
  std::vector<const Document*> documents;
  std::vector<StepPart> parts;
  std::vector<std::shared_ptr<BodyOutputs::Printed>> prints;
  std::vector<std::shared_ptr<const RingOfPlaces>> rings;
  std::vector<StepOccurrence> occurrences;
  for (const PlacedPart& c : components) {
    if (c.part == nullptr) Fail(err::ObjectNotSet, "A component of the assembly has no part");
    const auto known = std::find(documents.begin(), documents.end(), c.part);
    const std::size_t index = static_cast<std::size_t>(known - documents.begin());
    if (known == documents.end()) {
      documents.push_back(c.part);
      parts.push_back({RequireSolidToWrite(*c.part), c.name});
      prints.push_back(OutputsOfEvaluatedBody(*c.part).printed);
      rings.push_back(RingOf(*c.part));
    }
    parts[index].name = c.name;
    occurrences.push_back({index, Placing(c.placement)});
  }
  return [parts = std::move(parts), prints = std::move(prints), rings = std::move(rings),
          occurrences = std::move(occurrences), path, assemblyName]() mutable {
    for (std::size_t k = 0; k < parts.size(); ++k) parts[k].body = PrintedOnce(*prints[k], parts[k].solid, rings[k]);
    if (std::optional<StepText> text = AssemblyStepText(parts, occurrences, assemblyName, TimeStamp())) {
      WriteFileAtomically(path, [&] { return text->NextPiece(); }, RealFileSystem());
      return;
    }
    // Each component the part's own solid placed: the writer writes a solid
    // shared by several components once, as one product.
    TopoDS_Compound assembly;
    BRep_Builder builder;
    builder.MakeCompound(assembly);
    for (const StepOccurrence& o : occurrences)
      builder.Add(assembly, parts[o.part].solid.Moved(TopLoc_Location(o.placement)));
    std::vector<NamedShape> names{{assembly, assemblyName}};
    for (const StepPart& part : parts) names.push_back({part.solid, part.name});
    WriteTranslated(path, Translated(assembly, names), RealFileSystem());
  };
}

void SaveAssemblyStep(const std::vector<PlacedPart>& components, const std::filesystem::path& path,
                      const std::string& assemblyName) {
  AssemblyStepFileWriter(components, path, assemblyName)();
}

void SaveStl(const Document& document, const std::filesystem::path& path) {
  const SolidMesh mesh = MeshSolid(document, MeshDeflection(document));
  WriteFileAtomically(path, BinaryStl(mesh, path.stem().string()));
}

}  // namespace rovindel::cad
