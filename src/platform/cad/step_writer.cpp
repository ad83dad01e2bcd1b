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
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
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
// entity kShell, and the body's own entities follow it; the body shares
// the representation's origin and axes where its geometry has them.
constexpr int kOrigin = 12, kAxis = 13, kReference = 14, kShell = 22;
// About what a toothed body's face takes, so the text is seldom moved.
constexpr std::size_t kBytesPerFace = 1536;
// And what a point of a B-spline takes beyond that, about.
constexpr std::size_t kBytesPerWeight = 80;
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

}  // namespace

namespace step_printing {

// A body's text is printed in two passes. The walk over its faces, which
// must give every entity its id in order, writes the text with each id and
// each real left in a slot: a marker byte, which no other text of a body
// holds, its kind and the number's bytes. Putting the numbers in is then
// a pass of its own, over pieces of the text side by side, since the reals'
// digits are most of the printing's time; and a body printed once is put
// into another file at another first id by moving its ids as they go in.
constexpr char kSlot = '\x01';
constexpr char kIdSlot = 'i', kRealSlot = 'r';
constexpr std::size_t kIdSlotSize = 2 + sizeof(std::int32_t), kRealSlotSize = 2 + sizeof(double);
// What a slot's number takes at most: a real's shortest digits with the
// point put in, and a room to_chars is always given.
constexpr std::size_t kRealRoom = 32;
// A slot becomes at most this many times its own size, and the text
// around it as long as it was.
constexpr std::size_t kMostGrowth = 4;
// About how far apart the text is cut for its numbers to be put in.
constexpr std::size_t kCutBytes = std::size_t{1} << 17;

// The digits of a real that read back as the very number, in STEP's form
// of a real: a point always, and an exponent as "E". Writes at most
// kRealRoom characters.
char* PutReal(char* digits, double value) {
  char* end = std::to_chars(digits, digits + kRealRoom - 1, value).ptr;
  char* exponent = std::find(digits, end, 'e');
  if (std::find(digits, exponent, '.') == exponent) {
    std::memmove(exponent + 1, exponent, static_cast<std::size_t>(end - exponent));
    *exponent++ = '.';
    ++end;
  }
  if (exponent != end) *exponent = 'E';
  return end;
}

// The text in `piece` with its slots' numbers put in, the ids from
// `firstId` on moved by `shift`, written at `out`, which has room for
// kMostGrowth times the piece; gives the end of what it wrote.
char* PutNumbers(std::string_view piece, char* out, int firstId, int shift) {
  const char* at = piece.data();
  const char* const end = at + piece.size();
  for (;;) {
    const auto* slot = static_cast<const char*>(std::memchr(at, kSlot, static_cast<std::size_t>(end - at)));
    const char* const upTo = slot == nullptr ? end : slot;
    std::memcpy(out, at, static_cast<std::size_t>(upTo - at));
    out += upTo - at;
    if (slot == nullptr) return out;
    if (slot[1] == kIdSlot) {
      std::int32_t id = 0;
      std::memcpy(&id, slot + 2, sizeof id);
      out = std::to_chars(out, out + kRealRoom, id >= firstId ? id + shift : id).ptr;
      at = slot + kIdSlotSize;
    } else {
      double value = 0;
      std::memcpy(&value, slot + 2, sizeof value);
      out = PutReal(out, value);
      at = slot + kRealSlotSize;
    }
  }
}

// The file's text, written straight into one buffer that grows as it
// fills: a whole build's file is megabytes of short pieces, and growing a
// string piece by piece cost more than printing the numbers. The buffer
// grows by realloc, which moves a large block's pages rather than copying
// them.
class Text {
 public:
  explicit Text(std::size_t capacity) : buffer_(Allocated(nullptr, capacity)), capacity_(capacity) {}

  void Put(char c) {
    Room(1);
    buffer_.get()[size_++] = c;
  }
  void Put(std::string_view piece) {
    Room(piece.size());
    std::memcpy(buffer_.get() + size_, piece.data(), piece.size());
    size_ += piece.size();
  }
  void Int(long long value) {
    Room(24);
    char* const at = buffer_.get() + size_;
    size_ = static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - buffer_.get());
  }
  // An entity's id, left in a slot.
  void Id(int id) {
    Room(kIdSlotSize);
    char* const at = buffer_.get() + size_;
    at[0] = kSlot;
    at[1] = kIdSlot;
    const std::int32_t value = id;
    std::memcpy(at + 2, &value, sizeof value);
    size_ += kIdSlotSize;
  }
  // A real, left in a slot.
  void Real(double value) {
    if (!std::isfinite(value)) throw Unwritable{};
    Room(kRealSlotSize);
    char* const at = buffer_.get() + size_;
    at[0] = kSlot;
    at[1] = kRealSlot;
    std::memcpy(at + 2, &value, sizeof value);
    size_ += kRealSlotSize;
  }

  std::size_t Size() const { return size_; }
  char* Data() { return buffer_.get(); }
  // The text, its slots as they are.
  std::string_view View() const { return {buffer_.get(), size_}; }
  // The text with its numbers put in, its ids as they are.
  std::string Numbered() const {
    const auto out = std::make_unique_for_overwrite<char[]>(kMostGrowth * size_ + kRealRoom);
    return {out.get(), PutNumbers(View(), out.get(), 0, 0)};
  }

 private:
  struct Free {
    void operator()(char* buffer) const { std::free(buffer); }
  };
  std::unique_ptr<char, Free> buffer_;
  std::size_t capacity_;
  std::size_t size_ = 0;

  static char* Allocated(char* buffer, std::size_t capacity) {
    char* const allocated = static_cast<char*>(std::realloc(buffer, capacity));
    if (allocated == nullptr) throw std::bad_alloc();
    return allocated;
  }
  void Room(std::size_t n) {
    if (capacity_ - size_ < n) [[unlikely]] Grow(n);
  }
  [[gnu::noinline]] void Grow(std::size_t n) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + n);
    // A failed realloc leaves the buffer as it was, still owned.
    char* const grown = Allocated(buffer_.get(), capacity);
    static_cast<void>(buffer_.release());
    buffer_.reset(grown);
    capacity_ = capacity;
  }
};

}  // namespace step_printing

namespace {

using step_printing::kCutBytes;
using step_printing::Text;

// A point's or a direction's coordinates, bit for bit: a ring's places
// share their axis, their centres and many directions, each written once.
struct Coordinates {
  std::array<std::uint64_t, 3> bits;
  bool operator==(const Coordinates&) const = default;
};
struct CoordinatesHash {
  std::size_t operator()(const Coordinates& c) const {
    std::uint64_t h = 0;
    for (const std::uint64_t b : c.bits) h = (h ^ b) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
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
// A hash of what makes a placed thing the same: the thing and each item
// of its location, datum and power, as TopLoc_Location::IsEqual compares
// them. The kernel's own hash copies the location's list item by item.
std::size_t PlacedHash(const void* thing, const TopLoc_Location& location) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h = std::bit_cast<std::uint64_t>(thing) * kMix;
  for (const TopLoc_Location* at = &location; !at->IsIdentity(); at = &at->NextLocation()) {
    h = (h ^ std::bit_cast<std::uint64_t>(at->FirstDatum().get())) * kMix;
    h = (h ^ static_cast<std::uint32_t>(at->FirstPower())) * kMix;
  }
  return static_cast<std::size_t>(h ^ (h >> 29));
}

struct PlacedGeometryHash {
  std::size_t operator()(const PlacedGeometry& p) const { return PlacedHash(p.geometry, p.location); }
};

// A sub-shape wherever it is placed, whatever its orientation: the key of
// what is written once. It is looked for by its shape and location alone
// too, with no shape made to look for it.
struct PlacedShape {
  const TopoDS_TShape* shape;
  const TopLoc_Location* location;
};
struct SameShapeHash {
  using is_transparent = void;
  std::size_t operator()(const TopoDS_Shape& shape) const { return PlacedHash(shape.TShape().get(), shape.Location()); }
  std::size_t operator()(const PlacedShape& placed) const { return PlacedHash(placed.shape, *placed.location); }
};
struct SameShape {
  using is_transparent = void;
  bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
  bool operator()(const PlacedShape& a, const TopoDS_Shape& b) const {
    return a.shape == b.TShape().get() && a.location->IsEqual(b.Location());
  }
  bool operator()(const TopoDS_Shape& a, const PlacedShape& b) const { return (*this)(b, a); }
};

// A location's items: each one's datum and power.
struct LocationItems {
  std::array<const void*, 2> datum{};
  std::array<int, 2> power{};
  bool operator==(const LocationItems&) const = default;
};
struct ProductHash {
  std::size_t operator()(const std::pair<LocationItems, LocationItems>& p) const {
    std::uint64_t h = 0;
    for (const LocationItems* items : {&p.first, &p.second})
      for (std::size_t i = 0; i < items->datum.size(); ++i) {
        h = (h ^ std::bit_cast<std::uint64_t>(items->datum[i])) * 0x9E3779B97F4A7C15ULL;
        h = (h ^ static_cast<std::uint32_t>(items->power[i])) * 0x9E3779B97F4A7C15ULL;
      }
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

struct WrittenSurface {
  int id = 0;
  // Written right-handed, as STEP places every surface, where the kernel's
  // placement was left-handed: the written surface's normal is the
  // opposite of the kernel's.
  bool flipped = false;
};

// What an entity written once for all that share it is keyed by.
enum class SharedKind : std::uint8_t { kPoint, kDirection, kVertex, kEdge, kSurface, kCurve };

// An entity written once for all that share it, with the first id of what
// was written for it alone: the entities it is made of that no entity
// before it had written, which are all written just before it.
struct SharedEntity {
  int id;
  int begin;
  SharedKind kind;
  const void* key;  // in the printer's own map of its kind
  // Where the printer took it from a run printed before it: that run, and
  // the entity's id there; the printer wrote nothing for it.
  int run = -1;
  int runId = 0;
};

class BodyPrinter {
 public:
  // Room is made at once for what `faces` faces weighing `weight` in all
  // (PrintWeight) write, about: grown as it fills, the room cost a large
  // body's walk a fifth of its time in copies and fresh pages.
  BodyPrinter(int firstId, std::size_t faces, std::size_t weight)
      : text(kBytesPerFace * faces + kBytesPerWeight * weight + 4096), next_(firstId) {
    starts.reserve(weight + 16 * faces);
    shared.reserve(weight / 2 + 8 * faces);
    points_.reserve(weight / 4 + 2 * faces);
    directions_.reserve(faces);
    vertices_.reserve(2 * faces);
    edges_.reserve(3 * faces);
    curves_.reserve(3 * faces);
    surfaces_.reserve(faces);
    points_.emplace(Key(gp_XYZ(0, 0, 0)), kOrigin);
    directions_.emplace(Key(gp_XYZ(0, 0, 1)), kAxis);
    directions_.emplace(Key(gp_XYZ(1, 0, 0)), kReference);
  }

  Text text;
  // Where the text may be cut for its numbers to be put in piece by piece:
  // the starts of entities about kCutBytes apart, the first at 0.
  std::vector<std::size_t> cuts{0};
  // Where each entity's text begins, from the first id on, and the
  // entities written once for all that share them, in the order written:
  // what puts runs of faces printed apart together as one print.
  std::vector<std::size_t> starts;
  std::vector<SharedEntity> shared;
  // Runs of the same body printed before this one, each with its number:
  // what one of them wrote, this one takes rather than writes again.
  std::vector<std::pair<int, const BodyPrinter*>> before;

  // The id the next entity takes.
  int NextId() const { return next_; }

  // The id this printer wrote the shared entity `key` of `kind` at; 0
  // where it wrote none.
  int WrittenId(SharedKind kind, const void* key) const {
    auto idIn = [](const auto& written, const auto& k) {
      const auto found = written.find(k);
      return found == written.end() ? 0 : IdOf(found->second);
    };
    switch (kind) {
      case SharedKind::kPoint: return idIn(points_, *static_cast<const Coordinates*>(key));
      case SharedKind::kDirection: return idIn(directions_, *static_cast<const Coordinates*>(key));
      case SharedKind::kVertex: return idIn(vertices_, *static_cast<const TopoDS_Shape*>(key));
      case SharedKind::kEdge: return idIn(edges_, *static_cast<const TopoDS_Shape*>(key));
      case SharedKind::kSurface: return idIn(surfaces_, *static_cast<const PlacedGeometry*>(key));
      case SharedKind::kCurve: return idIn(curves_, *static_cast<const PlacedGeometry*>(key));
    }
    return 0;
  }

  // A hash of the shared entity `key` of `kind`, the same for every key
  // equal to it: what its map hashes, with its kind.
  static std::uint64_t KeyHash(SharedKind kind, const void* key) {
    std::size_t h = 0;
    switch (kind) {
      case SharedKind::kPoint:
      case SharedKind::kDirection: h = CoordinatesHash{}(*static_cast<const Coordinates*>(key)); break;
      case SharedKind::kVertex:
      case SharedKind::kEdge: h = SameShapeHash{}(*static_cast<const TopoDS_Shape*>(key)); break;
      case SharedKind::kSurface:
      case SharedKind::kCurve: h = PlacedGeometryHash{}(*static_cast<const PlacedGeometry*>(key)); break;
    }
    return (static_cast<std::uint64_t>(h) ^ (static_cast<std::uint64_t>(kind) << 56)) * 0x9E3779B97F4A7C15ULL;
  }
  // Calls `mark` with the KeyHash of every key this printer holds.
  template <typename Mark>
  void ForEachKeyHash(const Mark& mark) const {
    for (const auto& [key, id] : points_) mark(KeyHash(SharedKind::kPoint, &key));
    for (const auto& [key, id] : directions_) mark(KeyHash(SharedKind::kDirection, &key));
    for (const auto& [key, id] : vertices_) mark(KeyHash(SharedKind::kVertex, &key));
    for (const auto& [key, ends] : edges_) mark(KeyHash(SharedKind::kEdge, &key));
    for (const auto& [key, written] : surfaces_) mark(KeyHash(SharedKind::kSurface, &key));
    for (const auto& [key, id] : curves_) mark(KeyHash(SharedKind::kCurve, &key));
  }
  std::size_t KeyCount() const {
    return points_.size() + directions_.size() + vertices_.size() + edges_.size() + surfaces_.size() + curves_.size();
  }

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
    const bool reversed = orientation == TopAbs_REVERSED;
    bounds_.clear();
    for (TopoDS_Iterator w(face, Standard_False); w.More(); w.Next()) {
      if (w.Value().ShapeType() != TopAbs_WIRE) throw Unwritable{};
      const int loop = Loop(TopoDS::Wire(w.Value()), face);
      const int bound = Open();
      text.Put("FACE_BOUND('',");
      Ref(loop);
      text.Put(reversed ? ",.F.)" : ",.T.)");
      Close();
      bounds_.push_back(bound);
    }
    if (bounds_.empty()) throw Unwritable{};
    const int id = Open();
    text.Put("ADVANCED_FACE('',");
    RefList(bounds_);
    text.Put(',');
    Ref(written.id);
    text.Put(reversed == written.flipped ? ",.T.)" : ",.F.)");
    Close();
    return id;
  }

 private:
  // An edge's corners as its forward self runs, found once, and its entity
  // once written: each edge is met from both its faces.
  struct EdgeEnds {
    TopoDS_Vertex start, end;
    int id = 0;
    const TopoDS_Shape* edge = nullptr;  // the key it is kept under
  };
  static int IdOf(int id) { return id; }
  static int IdOf(const WrittenSurface& written) { return written.id; }
  static int IdOf(const EdgeEnds& ends) { return ends.id; }
  // An edge as a loop runs along it: the edge is the one it is kept under.
  struct LoopEdge {
    EdgeEnds* ends;
    bool forward;
    const TopoDS_Vertex& Start() const { return forward ? ends->start : ends->end; }
    const TopoDS_Vertex& End() const { return forward ? ends->end : ends->start; }
  };

  int next_;
  std::size_t nextCut_ = kCutBytes;
  // What is written is only added to and all dropped at the end: its
  // entries come from one arena rather than one allocation each.
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::unordered_map<TopoDS_Shape, int, SameShapeHash, SameShape> vertices_{&arena_};
  std::pmr::unordered_map<TopoDS_Shape, EdgeEnds, SameShapeHash, SameShape> edges_{&arena_};
  std::pmr::unordered_map<PlacedGeometry, WrittenSurface, PlacedGeometryHash> surfaces_{&arena_};
  std::pmr::unordered_map<PlacedGeometry, int, PlacedGeometryHash> curves_{&arena_};
  std::pmr::unordered_map<Coordinates, int, CoordinatesHash> points_{&arena_}, directions_{&arena_};
  std::pmr::unordered_map<std::pair<LocationItems, LocationItems>, TopLoc_Location, ProductHash> products_{&arena_};
  // Kept from one face to the next, so that a face costs no allocation.
  std::vector<int> bounds_, oriented_, poles_;
  std::vector<LoopEdge> loop_, ordered_;
  // The edges of each wire met again, as the wire's own shape holds them,
  // from `wireEdges_[first]` on, and how many; kMetOnce for a wire met once:
  // a ring's places hold the same wires, and copying each edge out of its
  // wire for every place touched a count the other runs touched at once for
  // the same edge.
  static constexpr std::size_t kMetOnce = ~std::size_t{0};
  std::pmr::unordered_map<const TopoDS_TShape*, std::pair<std::size_t, std::size_t>> wires_{&arena_};
  std::vector<TopoDS_Shape> wireEdges_;
  std::vector<bool> taken_;

  // The run before this one that wrote the shared entity `key` of `kind`,
  // its printer and its id there; none where no run before this one did.
  struct Taken {
    int run = -1;
    const BodyPrinter* printer = nullptr;
    int id = 0;
  };
  Taken Earlier(SharedKind kind, const void* key) const {
    for (const auto& [run, printer] : before)
      if (const int id = printer->WrittenId(kind, key)) return {run, printer, id};
    return {};
  }
  // An id of this printer's that stands for an entity a run before it
  // wrote: it has no text of its own.
  int Alias(const Taken& taken, SharedKind kind, const void* key) {
    const int id = next_++;
    starts.push_back(text.Size());
    shared.push_back({id, id, kind, key, taken.run, taken.id});
    return id;
  }

  int Open() {
    starts.push_back(text.Size());
    if (text.Size() >= nextCut_) {
      cuts.push_back(text.Size());
      nextCut_ = text.Size() + kCutBytes;
    }
    const int id = next_++;
    text.Put('#');
    text.Id(id);
    text.Put('=');
    return id;
  }
  void Close() { text.Put(";\n"); }

  void Ref(int id) {
    text.Put('#');
    text.Id(id);
  }
  void RefList(std::span<const int> ids) {
    text.Put('(');
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) text.Put(',');
      Ref(ids[i]);
    }
    text.Put(')');
  }
  static Coordinates Key(const gp_XYZ& xyz) {
    return {std::bit_cast<std::uint64_t>(xyz.X()), std::bit_cast<std::uint64_t>(xyz.Y()),
            std::bit_cast<std::uint64_t>(xyz.Z())};
  }
  // A point or a direction: its three coordinates, written once for all
  // that share them.
  int Triple(std::pmr::unordered_map<Coordinates, int, CoordinatesHash>& written, SharedKind kind,
             std::string_view entity, const gp_XYZ& xyz) {
    const auto [at, fresh] = written.try_emplace(Key(xyz), 0);
    if (!fresh) return at->second;
    if (const Taken taken = Earlier(kind, &at->first); taken.printer != nullptr)
      return at->second = Alias(taken, kind, &at->first);
    const int id = Open();
    at->second = id;
    shared.push_back({id, id, kind, &at->first});
    text.Put(entity);
    text.Put("('',(");
    text.Real(xyz.X());
    text.Put(',');
    text.Real(xyz.Y());
    text.Put(',');
    text.Real(xyz.Z());
    text.Put("))");
    Close();
    return id;
  }
  int Point(const gp_Pnt& p) { return Triple(points_, SharedKind::kPoint, "CARTESIAN_POINT", p.XYZ()); }
  int Direction(const gp_Dir& d) { return Triple(directions_, SharedKind::kDirection, "DIRECTION", d.XYZ()); }
  // An entity of the entities it refers to, and what `tail` adds.
  int OfEntities(std::string_view entity, std::initializer_list<int> ids, std::string_view tail = "") {
    const int id = Open();
    text.Put(entity);
    text.Put("(''");
    for (const int each : ids) {
      text.Put(',');
      Ref(each);
    }
    text.Put(tail);
    text.Put(')');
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
  Value Once(std::pmr::unordered_map<PlacedGeometry, Value, PlacedGeometryHash>& written, SharedKind kind,
             const PlacedGeometry& key, Write write) {
    if (const auto found = written.find(key); found != written.end()) return found->second;
    if (const Taken taken = Earlier(kind, &key); taken.printer != nullptr) {
      Value value{};
      if constexpr (std::is_same_v<Value, WrittenSurface>) value = taken.printer->surfaces_.find(key)->second;
      const auto at = written.emplace(key, value).first;
      if constexpr (std::is_same_v<Value, WrittenSurface>) at->second.id = Alias(taken, kind, &at->first);
      else at->second = Alias(taken, kind, &at->first);
      return at->second;
    }
    const int begin = next_;
    const Value value = write();
    const auto at = written.emplace(key, value).first;
    shared.push_back({IdOf(value), begin, kind, &at->first});
    return value;
  }

  WrittenSurface Surface(const Handle(Geom_Surface)& surface, const TopLoc_Location& location) {
    return Once(surfaces_, SharedKind::kSurface, {surface.get(), location},
                [&] { return SurfaceOf(*surface, Transformation(location)); });
  }

  // An elementary surface's placement, right-handed: the kernel's own may
  // be left-handed, which turns its normal over.
  int ElementaryPlacement(const gp_Ax3& position, bool axisReversed, WrittenSurface& written) {
    written.flipped = !position.Direct();
    const gp_Dir axis = axisReversed ? position.Direction().Reversed() : position.Direction();
    return Placement(position.Location(), axis, position.XDirection());
  }

  // An entity of a placement and lengths: an elementary surface or a conic.
  int Placed(std::string_view entity, int placement, std::initializer_list<double> lengths) {
    const int id = Open();
    text.Put(entity);
    text.Put("('',");
    Ref(placement);
    for (const double length : lengths) {
      text.Put(',');
      text.Real(length);
    }
    text.Put(')');
    Close();
    return id;
  }

  WrittenSurface SurfaceOf(const Geom_Surface& given, const gp_Trsf& t) {
    const Geom_Surface* surface = &given;
    while (surface->DynamicType() == STANDARD_TYPE(Geom_RectangularTrimmedSurface))
      surface = static_cast<const Geom_RectangularTrimmedSurface*>(surface)->BasisSurface().get();
    const double scale = std::abs(t.ScaleFactor());
    const Handle(Standard_Type)& type = surface->DynamicType();
    WrittenSurface written;
    auto elementary = [&](std::string_view entity, const gp_Ax3& position, std::initializer_list<double> lengths,
                          bool axisReversed = false) {
      written.id = Placed(entity, ElementaryPlacement(position.Transformed(t), axisReversed, written), lengths);
    };
    if (type == STANDARD_TYPE(Geom_Plane)) {
      elementary("PLANE", static_cast<const Geom_Plane*>(surface)->Position(), {});
    } else if (type == STANDARD_TYPE(Geom_CylindricalSurface)) {
      const auto& cylinder = static_cast<const Geom_CylindricalSurface&>(*surface);
      elementary("CYLINDRICAL_SURFACE", cylinder.Position(), {cylinder.Radius() * scale});
    } else if (type == STANDARD_TYPE(Geom_ConicalSurface)) {
      // STEP's half-angle is positive: a cone narrowing along its axis is
      // the same cone about the reversed axis, its normal still outward.
      const auto& cone = static_cast<const Geom_ConicalSurface&>(*surface);
      const double angle = cone.SemiAngle();
      elementary("CONICAL_SURFACE", cone.Position(), {cone.RefRadius() * scale, std::abs(angle)}, angle < 0);
    } else if (type == STANDARD_TYPE(Geom_SphericalSurface)) {
      const auto& sphere = static_cast<const Geom_SphericalSurface&>(*surface);
      elementary("SPHERICAL_SURFACE", sphere.Position(), {sphere.Radius() * scale});
    } else if (type == STANDARD_TYPE(Geom_ToroidalSurface)) {
      const auto& torus = static_cast<const Geom_ToroidalSurface&>(*surface);
      elementary("TOROIDAL_SURFACE", torus.Position(), {torus.MajorRadius() * scale, torus.MinorRadius() * scale});
    } else if (type == STANDARD_TYPE(Geom_BSplineSurface)) {
      written.id = BSplineSurface(static_cast<const Geom_BSplineSurface&>(*surface), t);
    } else if (type == STANDARD_TYPE(Geom_SurfaceOfRevolution)) {
      const auto& revolution = static_cast<const Geom_SurfaceOfRevolution&>(*surface);
      const int curve = CurveOf(*revolution.BasisCurve(), t);
      const gp_Ax1 axis = revolution.Axis().Transformed(t);
      const int origin = Point(axis.Location()), direction = Direction(axis.Direction());
      written.id = OfEntities("SURFACE_OF_REVOLUTION", {curve, OfEntities("AXIS1_PLACEMENT", {origin, direction})});
    } else if (type == STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion)) {
      const auto& extrusion = static_cast<const Geom_SurfaceOfLinearExtrusion&>(*surface);
      const int curve = CurveOf(*extrusion.BasisCurve(), t);
      const int vector = Vector(extrusion.Direction().Transformed(t));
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
    std::vector<int>& poles = poles_;
    poles.clear();
    for (int i = 1; i <= nu; ++i)
      for (int j = 1; j <= nv; ++j) poles.push_back(Point(s.Pole(i, j).Transformed(t)));
    const bool rational = s.IsURational() || s.IsVRational();
    const int id = Open();
    text.Put(rational ? "(BOUNDED_SURFACE() B_SPLINE_SURFACE(" : "B_SPLINE_SURFACE_WITH_KNOTS('',");
    text.Int(s.UDegree());
    text.Put(',');
    text.Int(s.VDegree());
    text.Put(",(");
    for (int i = 0; i < nu; ++i) {
      if (i > 0) text.Put(',');
      RefList(std::span<const int>(poles).subspan(static_cast<std::size_t>(i) * nv, static_cast<std::size_t>(nv)));
    }
    text.Put("),.UNSPECIFIED.,");
    text.Put(s.IsUClosed() ? ".T.," : ".F.,");
    text.Put(s.IsVClosed() ? ".T.,.F." : ".F.,.F.");
    text.Put(rational ? ") B_SPLINE_SURFACE_WITH_KNOTS(" : ",");
    KnotsAndMultiplicities(s.NbUKnots(), [&](int i) { return s.UMultiplicity(i); }, s.NbVKnots(),
                           [&](int i) { return s.VMultiplicity(i); });
    text.Put(',');
    KnotsAndMultiplicities(s.NbUKnots(), [&](int i) { return s.UKnot(i); }, s.NbVKnots(),
                           [&](int i) { return s.VKnot(i); });
    text.Put(",.UNSPECIFIED.");
    if (rational) {
      text.Put(") GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_SURFACE((");
      for (int i = 1; i <= nu; ++i) {
        if (i > 1) text.Put(',');
        text.Put('(');
        for (int j = 1; j <= nv; ++j) {
          if (j > 1) text.Put(',');
          text.Real(s.Weight(i, j));
        }
        text.Put(')');
      }
      text.Put(")) REPRESENTATION_ITEM('') SURFACE()");
    }
    text.Put(')');
    Close();
    return id;
  }

  // The u and the v lists of one attribute: "(u1,u2,...),(v1,v2,...)".
  template <typename U, typename V>
  void KnotsAndMultiplicities(int nu, U u, int nv, V v) {
    auto put = [&](int n, auto value) {
      text.Put('(');
      for (int i = 1; i <= n; ++i) {
        if (i > 1) text.Put(',');
        if constexpr (std::is_integral_v<decltype(value(i))>) text.Int(value(i));
        else text.Real(value(i));
      }
      text.Put(')');
    };
    put(nu, u);
    text.Put(',');
    put(nv, v);
  }

  // The edge as the loop runs it, its corners found the first time it is
  // met.
  LoopEdge Along(const TopoDS_Edge& edge) { return Along(edge, edge.Location(), edge.Orientation()); }
  // The edge `held` (as its wire holds it) placed at `location` and run
  // `orientation`: a shape of it is made only the first time it is met.
  LoopEdge Along(const TopoDS_Shape& held, const TopLoc_Location& location, TopAbs_Orientation orientation) {
    if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) throw Unwritable{};
    auto at = edges_.find(PlacedShape{held.TShape().get(), &location});
    if (at == edges_.end()) {
      TopoDS_Shape edge = held;
      edge.Location(location, Standard_False);
      edge.Orientation(orientation);
      at = edges_.try_emplace(std::move(edge)).first;
      EdgeEnds& ends = at->second;
      ends.edge = &at->first;
      Corners(TopoDS::Edge(at->first), ends.start, ends.end);
      if (ends.start.IsNull() || ends.end.IsNull()) throw Unwritable{};
    }
    return {&at->second, orientation == TopAbs_FORWARD};
  }

  // The edge's corners as TopExp::Vertices gives them, placed by Product.
  void Corners(const TopoDS_Edge& edge, TopoDS_Vertex& start, TopoDS_Vertex& end) {
    const TopLoc_Location& place = edge.Location();
    for (TopoDS_Iterator v(edge, Standard_False, Standard_False); v.More(); v.Next()) {
      const TopAbs_Orientation orientation = v.Value().Orientation();
      if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) continue;
      TopoDS_Vertex& corner = orientation == TopAbs_FORWARD ? start : end;
      corner = TopoDS::Vertex(v.Value());
      corner.Location(Product(place, corner.Location()), Standard_False);
    }
  }

  // What TopoDS_Shape::Move refuses to place a shape by: a scale or a
  // mirroring.
  static void Placeable(const TopLoc_Location& place) {
    if (place.IsIdentity()) return;
    const gp_Trsf& t = place.Transformation();
    if (std::abs(std::abs(t.ScaleFactor()) - 1.) > TopLoc_Location::ScalePrec() || t.IsNegative()) throw Unwritable{};
  }

  // A location's items, outermost first, where it has no more than two: a
  // patterned copy's face is placed by one rotation, its edges and corners
  // by one or two more.
  static std::optional<LocationItems> ItemsOf(const TopLoc_Location& location) {
    LocationItems items;
    const TopLoc_Location* at = &location;
    for (std::size_t i = 0; i < items.datum.size() && !at->IsIdentity(); ++i) {
      items.datum[i] = at->FirstDatum().get();
      items.power[i] = at->FirstPower();
      at = &at->NextLocation();
    }
    if (!at->IsIdentity()) return std::nullopt;
    return items;
  }

  // `outer` * `inner`, each product made once for every sub-shape placed
  // by it, where the kernel's iterators make it anew for each (a list of
  // the rotations' powers, allocated), and equal products sharing their
  // list, which the kernel compares before it compares their items. Placed
  // shapes keep `outer`, which Placeable has passed.
  TopLoc_Location Product(const TopLoc_Location& outer, const TopLoc_Location& inner) {
    if (outer.IsIdentity()) return inner;
    Placeable(outer);
    if (inner.IsIdentity()) return outer;
    const std::optional<LocationItems> a = ItemsOf(outer), b = ItemsOf(inner);
    if (!a || !b) return outer * inner;
    const auto [at, fresh] = products_.try_emplace({*a, *b});
    if (fresh) at->second = outer * inner;
    return at->second;
  }

  int EdgeCurve(const LoopEdge& along) {
    EdgeEnds& ends = *along.ends;
    if (ends.id != 0) return ends.id;
    if (const Taken taken = Earlier(SharedKind::kEdge, ends.edge); taken.printer != nullptr)
      return ends.id = Alias(taken, SharedKind::kEdge, ends.edge);
    const TopoDS_Edge& edge = TopoDS::Edge(*ends.edge);
    if (BRep_Tool::Degenerated(edge)) throw Unwritable{};
    TopLoc_Location location;
    double first = 0, last = 0;
    const Handle(Geom_Curve)& curve = BRep_Tool::Curve(edge, location, first, last);
    if (curve.IsNull()) throw Unwritable{};
    const int begin = next_;
    const int from = Vertex(ends.start), to = Vertex(ends.end);
    const int geometry = Curve(curve, location);
    ends.id = OfEntities("EDGE_CURVE", {from, to, geometry}, ",.T.");
    shared.push_back({ends.id, begin, SharedKind::kEdge, ends.edge});
    return ends.id;
  }

  int Vertex(const TopoDS_Vertex& vertex) {
    const auto [at, fresh] = vertices_.try_emplace(vertex, 0);
    if (fresh) {
      if (const Taken taken = Earlier(SharedKind::kVertex, &at->first); taken.printer != nullptr)
        return at->second = Alias(taken, SharedKind::kVertex, &at->first);
      const int begin = next_;
      at->second = OfEntities("VERTEX_POINT", {Point(BRep_Tool::Pnt(vertex))});
      shared.push_back({at->second, begin, SharedKind::kVertex, &at->first});
    }
    return at->second;
  }

  int Curve(const Handle(Geom_Curve)& curve, const TopLoc_Location& location) {
    return Once(curves_, SharedKind::kCurve, {curve.get(), location},
                [&] { return CurveOf(*curve, Transformation(location)); });
  }

  // A trimmed curve is written as its basis: the edge's vertices bound it.
  int CurveOf(const Geom_Curve& given, const gp_Trsf& t) {
    const Geom_Curve* curve = &given;
    while (curve->DynamicType() == STANDARD_TYPE(Geom_TrimmedCurve))
      curve = static_cast<const Geom_TrimmedCurve*>(curve)->BasisCurve().get();
    const double scale = std::abs(t.ScaleFactor());
    const Handle(Standard_Type)& type = curve->DynamicType();
    auto conic = [&](std::string_view entity, const gp_Ax2& local, std::initializer_list<double> lengths) {
      const gp_Ax2 position = local.Transformed(t);
      return Placed(entity, Placement(position.Location(), position.Direction(), position.XDirection()), lengths);
    };
    if (type == STANDARD_TYPE(Geom_Line)) {
      const gp_Ax1 axis = static_cast<const Geom_Line*>(curve)->Position().Transformed(t);
      const int origin = Point(axis.Location()), vector = Vector(axis.Direction());
      return OfEntities("LINE", {origin, vector});
    }
    if (type == STANDARD_TYPE(Geom_Circle)) {
      const auto& circle = static_cast<const Geom_Circle&>(*curve);
      return conic("CIRCLE", circle.Position(), {circle.Radius() * scale});
    }
    if (type == STANDARD_TYPE(Geom_Ellipse)) {
      const auto& ellipse = static_cast<const Geom_Ellipse&>(*curve);
      return conic("ELLIPSE", ellipse.Position(), {ellipse.MajorRadius() * scale, ellipse.MinorRadius() * scale});
    }
    if (type == STANDARD_TYPE(Geom_Hyperbola)) {
      // A chamfer's cone cut by a plane along its axis.
      const auto& hyperbola = static_cast<const Geom_Hyperbola&>(*curve);
      return conic("HYPERBOLA", hyperbola.Position(), {hyperbola.MajorRadius() * scale, hyperbola.MinorRadius() * scale});
    }
    if (type == STANDARD_TYPE(Geom_Parabola)) {
      const auto& parabola = static_cast<const Geom_Parabola&>(*curve);
      return conic("PARABOLA", parabola.Position(), {parabola.Focal() * scale});
    }
    if (type == STANDARD_TYPE(Geom_BSplineCurve)) return BSplineCurve(static_cast<const Geom_BSplineCurve&>(*curve), t);
    throw Unwritable{};
  }

  int BSplineCurve(const Geom_BSplineCurve& c, const gp_Trsf& t) {
    // An edge may run across a periodic curve's seam, which a bounded
    // curve read back cannot hold.
    if (c.IsPeriodic()) throw Unwritable{};
    std::vector<int>& poles = poles_;
    poles.clear();
    for (int i = 1; i <= c.NbPoles(); ++i) poles.push_back(Point(c.Pole(i).Transformed(t)));
    const bool rational = c.IsRational();
    const int id = Open();
    text.Put(rational ? "(BOUNDED_CURVE() B_SPLINE_CURVE(" : "B_SPLINE_CURVE_WITH_KNOTS('',");
    text.Int(c.Degree());
    text.Put(',');
    RefList(poles);
    text.Put(",.UNSPECIFIED.,");
    text.Put(c.IsClosed() ? ".T.,.F." : ".F.,.F.");
    text.Put(rational ? ") B_SPLINE_CURVE_WITH_KNOTS((" : ",(");
    for (int i = 1; i <= c.NbKnots(); ++i) {
      if (i > 1) text.Put(',');
      text.Int(c.Multiplicity(i));
    }
    text.Put("),(");
    for (int i = 1; i <= c.NbKnots(); ++i) {
      if (i > 1) text.Put(',');
      text.Real(c.Knot(i));
    }
    text.Put("),.UNSPECIFIED.");
    if (rational) {
      text.Put(") CURVE() GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_CURVE((");
      for (int i = 1; i <= c.NbPoles(); ++i) {
        if (i > 1) text.Put(',');
        text.Real(c.Weight(i));
      }
      text.Put(")) REPRESENTATION_ITEM('')");
    }
    text.Put(')');
    Close();
    return id;
  }

  // The loop's edges in the order they run, each end on the next one's
  // start: as the wire holds them where it does, else chained by their
  // corners, else, where a corner starts more than one of them, as the
  // explorer finds them round the face (which weighs each edge on the face,
  // and so costs more than all the rest of the loop).
  int Loop(const TopoDS_Wire& wire, const TopoDS_Face& face) {
    std::vector<LoopEdge>& edges = loop_;
    edges.clear();
    // The wire's edges as an iterator that composes their orientations with
    // the wire's gives them, each placed by Product: a wire met once is
    // walked as it stands, and one met again taken out of it once.
    const auto [held, fresh] = wires_.try_emplace(wire.TShape().get(), kMetOnce, 0);
    if (fresh) {
      for (TopoDS_Iterator e(wire, Standard_True, Standard_False); e.More(); e.Next()) {
        const TopoDS_Shape& edge = e.Value();
        if (edge.ShapeType() != TopAbs_EDGE) throw Unwritable{};
        edges.push_back(Along(edge, Product(wire.Location(), edge.Location()), edge.Orientation()));
      }
    } else {
      if (held->second.first == kMetOnce) {
        held->second.first = wireEdges_.size();
        for (TopoDS_Iterator e(wire, Standard_False, Standard_False); e.More(); e.Next())
          wireEdges_.push_back(e.Value());
        held->second.second = wireEdges_.size() - held->second.first;
      }
      for (std::size_t k = held->second.first; k < held->second.first + held->second.second; ++k) {
        const TopoDS_Shape& edge = wireEdges_[k];
        edges.push_back(Along(edge, Product(wire.Location(), edge.Location()),
                              TopAbs::Compose(edge.Orientation(), wire.Orientation())));
      }
    }
    if (wire.Orientation() == TopAbs_REVERSED) std::reverse(edges.begin(), edges.end());
    if (!Chain(edges)) {
      std::vector<LoopEdge> explored;
      for (BRepTools_WireExplorer e(wire, TopoDS::Face(face.Oriented(TopAbs_FORWARD))); e.More(); e.Next())
        explored.push_back(Along(e.Current()));
      if (explored.size() != edges.size() || !Chain(explored)) throw Unwritable{};
      edges = std::move(explored);
    }
    oriented_.clear();
    for (const LoopEdge& edge : edges) {
      const int curve = EdgeCurve(edge);
      const int id = Open();
      text.Put("ORIENTED_EDGE('',*,*,");
      Ref(curve);
      text.Put(edge.forward ? ",.T.)" : ",.F.)");
      Close();
      oriented_.push_back(id);
    }
    const int id = Open();
    text.Put("EDGE_LOOP('',");
    RefList(oriented_);
    text.Put(')');
    Close();
    return id;
  }

  // Puts the edges in the order they run from the first, each starting
  // where the one before ends and the last ending where the first starts;
  // false where that order is not the one way round.
  bool Chain(std::vector<LoopEdge>& edges) {
    const std::size_t n = edges.size();
    if (n == 0) return false;
    bool inOrder = true;
    for (std::size_t i = 1; i < n && inOrder; ++i) inOrder = edges[i - 1].End().IsSame(edges[i].Start());
    if (inOrder) return edges[n - 1].End().IsSame(edges[0].Start());
    std::vector<LoopEdge>& ordered = ordered_;
    ordered.assign(1, edges[0]);
    std::vector<bool>& taken = taken_;
    taken.assign(n, false);
    taken[0] = true;
    std::size_t at = 0;
    for (std::size_t k = 1; k < n; ++k) {
      std::size_t next = n;
      for (std::size_t i = 0; i < n; ++i) {
        if (taken[i] || !edges[i].Start().IsSame(edges[at].End())) continue;
        if (next != n) return false;
        next = i;
      }
      if (next == n) return false;
      taken[next] = true;
      ordered.push_back(edges[next]);
      at = next;
    }
    if (!edges[at].End().IsSame(edges[0].Start())) return false;
    edges.swap(ordered);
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

// The faces of the shape's one solid of one shell, in the shell's order;
// nothing where the shape holds anything else (a second solid or shell, a
// face outside the solid, an edge outside a face). The shape is walked
// once: a ring's thousands of faces cost a millisecond a walk, and that
// much again where the solid was found first and then its faces.
class FacesOfOneSolid {
 public:
  explicit FacesOfOneSolid(const TopoDS_Shape& shape) { sound_ = Walk(shape, false) && solids_ == 1; }
  std::optional<std::vector<TopoDS_Face>> Faces() && {
    if (!sound_) return std::nullopt;
    return std::move(faces_);
  }

 private:
  bool Walk(const TopoDS_Shape& shape, bool inSolid) {
    switch (shape.ShapeType()) {
      case TopAbs_FACE:
        if (!inSolid) return false;
        faces_.push_back(TopoDS::Face(shape));
        return true;
      case TopAbs_EDGE:
        return false;
      case TopAbs_VERTEX:
        return true;
      case TopAbs_SOLID: {
        if (++solids_ > 1) return false;
        int shells = 0;
        for (TopoDS_Iterator s(shape); s.More(); s.Next())
          if (s.Value().ShapeType() != TopAbs_SHELL || ++shells > 1 || !Walk(s.Value(), true)) return false;
        return shells == 1;
      }
      default:
        for (TopoDS_Iterator s(shape); s.More(); s.Next())
          if (!Walk(s.Value(), inSolid)) return false;
        return true;
    }
  }

  std::vector<TopoDS_Face> faces_;
  int solids_ = 0;
  bool sound_ = false;
};

}  // namespace

class PrintedBody {
 public:
  // The text, its numbers still in slots, in pieces in order: each a part
  // of one of `texts`, cut at an entity's start, so that its numbers can be
  // put in side by side.
  std::vector<Text> texts;
  std::vector<std::string_view> pieces;
  int firstId, nextId;
  std::vector<int> faces;  // the shell's, in order
};

struct StepText::Piece {
  std::unique_ptr<char[]> text;
  std::size_t size = 0;
  std::atomic<bool> made{true};
  std::exception_ptr failed;
};

StepText::StepText() = default;
StepText::StepText(StepText&&) noexcept = default;
StepText& StepText::operator=(StepText&&) noexcept = default;
StepText::~StepText() = default;

void StepText::Add(std::string_view piece) {
  auto added = std::make_unique<Piece>();
  added->text = std::make_unique_for_overwrite<char[]>(piece.size());
  std::memcpy(added->text.get(), piece.data(), piece.size());
  added->size = piece.size();
  pieces_.push_back(std::move(added));
}

void StepText::Add(StepText&& more) {
  for (auto& piece : more.pieces_) pieces_.push_back(std::move(piece));
  for (auto& maker : more.makers_) makers_.push_back(std::move(maker));
  more.pieces_.clear();
  more.makers_.clear();
}

void StepText::AddBody(std::shared_ptr<const PrintedBody> body, int firstId) {
  std::vector<Piece*> pieces;
  for (std::size_t k = 0; k < body->pieces.size(); ++k) {
    pieces_.push_back(std::make_unique<Piece>());
    pieces_.back()->made.store(false);
    pieces.push_back(pieces_.back().get());
  }
  makers_.emplace_back([body = std::move(body), firstId, pieces = std::move(pieces)] {
    const int shift = firstId - body->firstId;
    const std::size_t n = pieces.size();
    auto made = [](Piece& piece) {
      piece.made.store(true, std::memory_order_release);
      piece.made.notify_all();
    };
    try {
      OSD_Parallel::For(
          0, static_cast<int>(n),
          [&](int i) {
            const std::size_t k = static_cast<std::size_t>(i);
            const std::string_view text = body->pieces[k];
            Piece& piece = *pieces[k];
            piece.text = std::make_unique_for_overwrite<char[]>(step_printing::kMostGrowth * text.size() +
                                                                step_printing::kRealRoom);
            const char* const end = step_printing::PutNumbers(text, piece.text.get(), body->firstId, shift);
            piece.size = static_cast<std::size_t>(end - piece.text.get());
            made(piece);
          },
          n == 1);
    } catch (...) {
      // No piece is being made once the loop has thrown.
      for (Piece* piece : pieces)
        if (!piece->made.load(std::memory_order_acquire)) {
          piece->failed = std::current_exception();
          made(*piece);
        }
    }
  });
}

std::optional<std::string_view> StepText::NextPiece() {
  if (next_ > 0) pieces_[next_ - 1]->text.reset();
  if (next_ == pieces_.size()) return std::nullopt;
  Piece& piece = *pieces_[next_++];
  piece.made.wait(false, std::memory_order_acquire);
  if (piece.failed) std::rethrow_exception(piece.failed);
  return std::string_view(piece.text.get(), piece.size);
}

std::string StepText::Joined() {
  std::string joined;
  for (const auto& piece : pieces_) {
    piece->made.wait(false, std::memory_order_acquire);
    if (piece->failed) std::rethrow_exception(piece->failed);
    joined.append(piece->text.get(), piece->size);
  }
  return joined;
}

namespace {

// The id a body's first entity takes in its part's file.
constexpr int kFirstBodyId = kShell + 1;

// The faces printed one after the other by one printer.
std::shared_ptr<const PrintedBody> PrintedInOneRun(const ShellFaces& solidFaces) {
  BodyPrinter body(kFirstBodyId, solidFaces.size(), 0);
  std::vector<int> faces;
  faces.reserve(solidFaces.size());
  try {
    for (std::size_t i = 0; i < solidFaces.size(); ++i) faces.push_back(body.Face(solidFaces[i]));
  } catch (const Unwritable&) {
    return nullptr;
  } catch (const Standard_Failure&) {
    return nullptr;
  }
  if (faces.empty()) return nullptr;
  auto printed = std::make_shared<PrintedBody>();
  const std::string_view text = body.text.View();
  for (std::size_t k = 0; k < body.cuts.size(); ++k) {
    const std::size_t from = body.cuts[k], to = k + 1 < body.cuts.size() ? body.cuts[k + 1] : text.size();
    printed->pieces.push_back(text.substr(from, to - from));
  }
  printed->texts.push_back(std::move(body.text));
  printed->firstId = kFirstBodyId;
  printed->nextId = body.NextId();
  printed->faces = std::move(faces);
  return printed;
}

std::size_t EdgeCount(const TopoDS_Face& face) {
  std::size_t edges = 0;
  for (TopoDS_Iterator w(face, Standard_False, Standard_False); w.More(); w.Next())
    edges += static_cast<std::size_t>(w.Value().NbChildren());
  return edges;
}

// A face bounded by more edges than this is met by many runs of faces.
constexpr std::size_t kManyEdges = 256;

// Thrown where runs printed apart do not fit together as one print.
struct Unjoinable {};

// The `size` bytes of a run's text at `text` with each of the run's own
// ids in their slots made the body's: `ids` by the run's id from
// kFirstBodyId; the ids before that, the file's, as they are.
void Renumber(char* text, std::size_t size, const std::vector<int>& ids) {
  const char* const end = text + size;
  for (char* at = text;;) {
    auto* slot = static_cast<char*>(std::memchr(at, step_printing::kSlot, static_cast<std::size_t>(end - at)));
    if (slot == nullptr) return;
    if (slot[1] != step_printing::kIdSlot) {
      at = slot + step_printing::kRealSlotSize;
      continue;
    }
    std::int32_t id = 0;
    std::memcpy(&id, slot + 2, sizeof id);
    if (id >= kFirstBodyId) {
      const std::size_t local = static_cast<std::size_t>(id - kFirstBodyId);
      if (local >= ids.size() || ids[local] == 0) throw Unjoinable{};
      const std::int32_t moved = ids[local];
      std::memcpy(slot + 2, &moved, sizeof moved);
    }
    at = slot + step_printing::kIdSlotSize;
  }
}

// One run of a body's faces printed on its own.
struct PrintRun {
  std::unique_ptr<BodyPrinter> printer;
  std::vector<int> faces;
  bool unwritable = false;
  std::exception_ptr failed;
  // For each shared entity, the earlier run that wrote it first and its
  // id there (a run of -1 where none did).
  std::vector<std::pair<int, int>> earlier;
  // The body's id of each of the run's ids from kFirstBodyId, 0 where
  // the entity is left out; whether each is kept.
  std::vector<int> ids;
  std::vector<char> kept;
  // Where its text, once what it leaves out is taken out, is cut into
  // pieces, and its end.
  std::vector<std::size_t> cuts;
  std::optional<Text> text;
};

// Each run of faces printed side by side, as if it were the first. A run
// holding a face of many edges (a gear's side, bounding every tooth) is
// printed once the others are, taking what the runs before it wrote:
// printed beside them, it would write again almost all they write. False
// where a face is not printable; what a run threw otherwise is thrown.
bool PrintRunsApart(std::vector<PrintRun>& runs, const ShellFaces& faces, const std::vector<std::size_t>& weights,
                    const std::vector<std::size_t>& bounds) {
  auto walk = [&](int r, std::vector<std::pair<int, const BodyPrinter*>> before) {
    PrintRun& run = runs[static_cast<std::size_t>(r)];
    try {
      std::size_t weight = 0;
      for (std::size_t i = bounds[r]; i < bounds[r + 1]; ++i) weight += weights[i];
      run.printer = std::make_unique<BodyPrinter>(kFirstBodyId, bounds[r + 1] - bounds[r], weight);
      run.printer->before = std::move(before);
      for (std::size_t i = bounds[r]; i < bounds[r + 1]; ++i) run.faces.push_back(run.printer->Face(faces[i]));
    } catch (const Unwritable&) {
      run.unwritable = true;
    } catch (const Standard_Failure&) {
      run.unwritable = true;
    } catch (...) {
      run.failed = std::current_exception();
    }
  };
  const int runCount = static_cast<int>(runs.size());
  std::vector<int> first, late;
  for (int r = 0; r < runCount; ++r) {
    bool many = false;
    // A face's weight counts its edges four times over, so only a heavy
    // face need be counted again.
    for (std::size_t i = bounds[r]; i < bounds[r + 1] && !many; ++i)
      many = weights[i] > 4 * kManyEdges && EdgeCount(faces[i]) > kManyEdges;
    (many ? late : first).push_back(r);
  }
  OSD_Parallel::For(0, static_cast<int>(first.size()), [&](int k) { walk(first[static_cast<std::size_t>(k)], {}); });
  OSD_Parallel::For(0, static_cast<int>(late.size()), [&](int k) {
    const int r = late[static_cast<std::size_t>(k)];
    std::vector<std::pair<int, const BodyPrinter*>> before;
    for (const int j : first)
      if (j < r && runs[static_cast<std::size_t>(j)].printer != nullptr)
        before.emplace_back(j, runs[static_cast<std::size_t>(j)].printer.get());
    walk(r, std::move(before));
  });
  for (const PrintRun& run : runs)
    if (run.failed) std::rethrow_exception(run.failed);
  for (const PrintRun& run : runs)
    if (run.unwritable) return false;
  return true;
}

// A run's keys' hashes, a bit each, so that a run is asked only for what it
// may hold: a ring's runs hold places of their own, and a run asking every
// run before it for each of its entities, each a miss in maps no core had
// in its cache, cost more than all the rest of putting the runs together.
struct KeyBits {
  std::vector<std::uint64_t> words;
  int shift = 64;
  bool May(std::uint64_t hash) const {
    const std::uint64_t bit = hash >> shift;
    return (words[bit >> 6] >> (bit & 63)) & 1;
  }
};

// Which earlier run wrote each shared entity, looked up in blocks side by
// side: a run asks every run before it.
void FindEarlierWriters(std::vector<PrintRun>& runs) {
  const int runCount = static_cast<int>(runs.size());
  constexpr std::size_t kBlock = 1024;
  std::vector<std::pair<int, std::size_t>> blocks;
  for (int r = 0; r < runCount; ++r) {
    PrintRun& run = runs[static_cast<std::size_t>(r)];
    const std::vector<SharedEntity>& shared = run.printer->shared;
    run.earlier.resize(shared.size());
    for (std::size_t i = 0; i < shared.size(); ++i) run.earlier[i] = {shared[i].run, shared[i].runId};
    if (r > 0)
      for (std::size_t from = 0; from < run.earlier.size(); from += kBlock) blocks.emplace_back(r, from);
  }
  std::vector<KeyBits> keyBits(static_cast<std::size_t>(runCount));
  OSD_Parallel::For(0, runCount - 1, [&](int r) {
    const BodyPrinter& printer = *runs[static_cast<std::size_t>(r)].printer;
    KeyBits& bits = keyBits[static_cast<std::size_t>(r)];
    // About one bit in sixteen set.
    const std::size_t count = std::bit_ceil(std::max<std::size_t>(64, 16 * printer.KeyCount()));
    bits.words.assign(count / 64, 0);
    bits.shift = 64 - std::countr_zero(count);
    printer.ForEachKeyHash([&](std::uint64_t hash) {
      const std::uint64_t bit = hash >> bits.shift;
      bits.words[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    });
  });
  OSD_Parallel::For(0, static_cast<int>(blocks.size()), [&](int b) {
    const auto [r, from] = blocks[static_cast<std::size_t>(b)];
    PrintRun& run = runs[static_cast<std::size_t>(r)];
    const std::vector<SharedEntity>& shared = run.printer->shared;
    for (std::size_t i = from; i < std::min(shared.size(), from + kBlock); ++i) {
      if (run.earlier[i].first >= 0) continue;
      const std::uint64_t hash = BodyPrinter::KeyHash(shared[i].kind, shared[i].key);
      for (int j = 0; j < r; ++j)
        if (!keyBits[static_cast<std::size_t>(j)].May(hash)) {
          continue;
        } else if (const int id = runs[static_cast<std::size_t>(j)].printer->WrittenId(shared[i].kind, shared[i].key)) {
          run.earlier[i] = {j, id};
          break;
        }
    }
  });
}

// The body's ids, run after run in order, and where each run's text is cut
// into pieces once what it leaves out is taken out of it. What each run
// keeps, and so how many ids it takes, is its own, and is found side by
// side: a ring's hundred and seventy thousand entities, one after the
// other, kept the other cores waiting for milliseconds. The body's next id;
// throws Unjoinable where a run wrote for an entity an earlier run wrote.
int NumberKeptEntities(std::vector<PrintRun>& runs) {
  const int runCount = static_cast<int>(runs.size());
  std::vector<char> unjoinable(runs.size(), 0);
  std::vector<int> keptCount(runs.size(), 0);
  OSD_Parallel::For(0, runCount, [&](int r) {
    PrintRun& run = runs[static_cast<std::size_t>(r)];
    const BodyPrinter& printer = *run.printer;
    const std::size_t count = static_cast<std::size_t>(printer.NextId() - kFirstBodyId);
    run.ids.assign(count, 0);
    run.kept.assign(count, 1);
    for (std::size_t i = 0; i < run.earlier.size(); ++i) {
      if (run.earlier[i].first < 0) continue;
      const SharedEntity& entity = printer.shared[i];
      std::fill(run.kept.begin() + (entity.begin - kFirstBodyId), run.kept.begin() + (entity.id - kFirstBodyId) + 1,
                char{0});
    }
    // What a run wrote for an entity an earlier run wrote was written for
    // that earlier run too.
    for (std::size_t i = 0; i < run.earlier.size(); ++i)
      if (run.earlier[i].first < 0 && !run.kept[static_cast<std::size_t>(printer.shared[i].id - kFirstBodyId)])
        unjoinable[static_cast<std::size_t>(r)] = 1;
    const std::size_t textSize = printer.text.Size();
    std::size_t size = 0;
    int kept = 0;
    run.cuts.assign(1, 0);
    for (std::size_t i = 0; i < count; ++i) {
      if (!run.kept[i]) continue;
      ++kept;
      if (size >= run.cuts.back() + kCutBytes) run.cuts.push_back(size);
      size += (i + 1 < count ? printer.starts[i + 1] : textSize) - printer.starts[i];
    }
    run.cuts.push_back(size);
    keptCount[static_cast<std::size_t>(r)] = kept;
  });
  if (std::find(unjoinable.begin(), unjoinable.end(), 1) != unjoinable.end()) throw Unjoinable{};
  std::vector<int> firstIds(runs.size());
  int next = kFirstBodyId;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    firstIds[r] = next;
    next += keptCount[r];
  }
  OSD_Parallel::For(0, runCount, [&](int r) {
    PrintRun& run = runs[static_cast<std::size_t>(r)];
    int id = firstIds[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < run.kept.size(); ++i)
      if (run.kept[i]) run.ids[i] = id++;
  });
  // An entity an earlier run wrote takes that run's id, which the earlier
  // run may itself have taken from one before it: run after run.
  for (PrintRun& run : runs)
    for (std::size_t i = 0; i < run.earlier.size(); ++i) {
      const auto [j, id] = run.earlier[i];
      if (j < 0) continue;
      run.ids[static_cast<std::size_t>(run.printer->shared[i].id - kFirstBodyId)] =
          runs[static_cast<std::size_t>(j)].ids[static_cast<std::size_t>(id - kFirstBodyId)];
    }
  return next;
}

// Each run's text with what it leaves out taken out and its ids made the
// body's, where it stands: its pages are already the process's. Each run's
// maps are let go of side by side: a large body's cost tens of
// milliseconds. Throws Unjoinable where a run names an entity left out.
void TextsOfRuns(std::vector<PrintRun>& runs) {
  const int runCount = static_cast<int>(runs.size());
  std::vector<char> unjoinable(runs.size(), 0);
  OSD_Parallel::For(0, runCount, [&](int r) {
    PrintRun& run = runs[static_cast<std::size_t>(r)];
    BodyPrinter& printer = *run.printer;
    char* const text = printer.text.Data();
    const std::size_t count = run.kept.size(), textSize = printer.text.Size();
    std::size_t at = 0;
    try {
      for (std::size_t i = 0; i < count;) {
        if (!run.kept[i]) {
          ++i;
          continue;
        }
        std::size_t j = i;
        while (j < count && run.kept[j]) ++j;
        const std::size_t from = printer.starts[i], to = j < count ? printer.starts[j] : textSize;
        std::memmove(text + at, text + from, to - from);
        Renumber(text + at, to - from, run.ids);
        at += to - from;
        i = j;
      }
    } catch (const Unjoinable&) {
      unjoinable[static_cast<std::size_t>(r)] = 1;
    }
    run.text = std::move(printer.text);
  });
  OSD_Parallel::For(0, runCount, [&](int r) { runs[static_cast<std::size_t>(r)].printer.reset(); });
  if (std::find(unjoinable.begin(), unjoinable.end(), 1) != unjoinable.end()) throw Unjoinable{};
}

// The faces printed in runs side by side, `bounds` each run's first face
// and the last the end, and put together as the one print of them all in
// order: the walk gives every entity its id as it is first met, which one
// printer can only do one face after the other, and it cost most of a large
// body's file. Each run writes what it meets as if it were the first; an
// entity a run before it wrote is left out with all that was written for
// it alone, and the run's ids become the body's. Null where a face is not
// printable; throws Unjoinable where the runs do not fit together.
std::shared_ptr<const PrintedBody> PrintedInRuns(const ShellFaces& faces,
                                                 const std::vector<std::size_t>& weights,
                                                 const std::vector<std::size_t>& bounds) {
  std::vector<PrintRun> runs(bounds.size() - 1);
  if (!PrintRunsApart(runs, faces, weights, bounds)) return nullptr;
  FindEarlierWriters(runs);
  const int next = NumberKeptEntities(runs);
  TextsOfRuns(runs);
  auto printed = std::make_shared<PrintedBody>();
  for (PrintRun& run : runs) {
    for (std::size_t k = 0; k + 1 < run.cuts.size(); ++k)
      if (run.cuts[k + 1] > run.cuts[k])
        printed->pieces.emplace_back(run.text->View().data() + run.cuts[k], run.cuts[k + 1] - run.cuts[k]);
    printed->texts.push_back(std::move(*run.text));
    for (const int face : run.faces) printed->faces.push_back(run.ids[static_cast<std::size_t>(face - kFirstBodyId)]);
  }
  if (printed->faces.empty()) return nullptr;
  printed->firstId = kFirstBodyId;
  printed->nextId = next;
  return printed;
}

// About what a face costs to print: its surface's poles where it has them,
// which on a generated flank are most of its points.
std::size_t PrintWeight(const TopoDS_Face& face) {
  std::size_t weight = 4 * EdgeCount(face);
  TopLoc_Location location;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
  if (!surface.IsNull() && surface->DynamicType() == STANDARD_TYPE(Geom_BSplineSurface)) {
    const auto& spline = static_cast<const Geom_BSplineSurface&>(*surface);
    weight += static_cast<std::size_t>(spline.NbUPoles()) * static_cast<std::size_t>(spline.NbVPoles());
  }
  return weight;
}

// The faces cut into `runCount` runs of about the same weight: each run's
// first face, and the end.
std::vector<std::size_t> RunBounds(const std::vector<std::size_t>& weights, std::size_t runCount) {
  runCount = std::clamp<std::size_t>(runCount, 1, std::max<std::size_t>(weights.size(), 1));
  std::size_t total = 0;
  for (const std::size_t w : weights) total += w;
  std::vector<std::size_t> bounds{0};
  std::size_t sum = 0;
  for (std::size_t i = 0; i < weights.size() && bounds.size() < runCount; ++i) {
    sum += weights[i];
    const std::size_t left = weights.size() - i - 1, runsLeft = runCount - bounds.size();
    if (sum * runCount >= total * bounds.size() || left == runsLeft) bounds.push_back(i + 1);
  }
  bounds.push_back(weights.size());
  return bounds;
}

std::vector<std::size_t> PrintWeights(const ShellFaces& faces) {
  std::vector<std::size_t> weights(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) weights[i] = PrintWeight(faces[i]);
  return weights;
}

// The print of `faces`, weighing `weights`, in up to `runCount` runs;
// throws Unjoinable where the runs do not fit together.
std::shared_ptr<const PrintedBody> PrintedFaces(const ShellFaces& faces,
                                                const std::vector<std::size_t>& weights, std::size_t runCount) {
  if (runCount <= 1 || faces.size() <= 1) return PrintedInOneRun(faces);
  return PrintedInRuns(faces, weights, RunBounds(weights, runCount));
}

// A run is worth its own thread where it holds about this much weight.
constexpr std::size_t kRunWeight = 2048;

}  // namespace

std::shared_ptr<const PrintedBody> PrintBody(const TopoDS_Shape& shape) {
  const std::optional<std::vector<TopoDS_Face>> faces = FacesOfOneSolid(shape).Faces();
  return faces ? PrintBody(ShellFaces(*faces)) : nullptr;
}

std::shared_ptr<const PrintedBody> PrintBody(const ShellFaces& faces) {
  const std::vector<std::size_t> weights = PrintWeights(faces);
  std::size_t total = 0;
  for (const std::size_t weight : weights) total += weight;
  const std::size_t threads = static_cast<std::size_t>(std::max(1, OSD_ThreadPool::DefaultPool()->NbThreads()));
  try {
    return PrintedFaces(faces, weights, std::min(threads, total / kRunWeight));
  } catch (const Unjoinable&) {
    // Runs that do not fit together are this printer's fault, never the
    // body's: the one run still prints it.
    return PrintedInOneRun(faces);
  }
}

std::shared_ptr<const PrintedBody> PrintBody(const TopoDS_Shape& shape, std::size_t runs) {
  const std::optional<std::vector<TopoDS_Face>> solidFaces = FacesOfOneSolid(shape).Faces();
  if (!solidFaces) return nullptr;
  const ShellFaces faces(*solidFaces);
  try {
    return PrintedFaces(faces, PrintWeights(faces), runs);
  } catch (const Unjoinable&) {
    return nullptr;
  }
}

std::optional<StepText> PartStepText(std::shared_ptr<const PrintedBody> body, const std::string& productName,
                                     const std::string& timeStamp) {
  const std::optional<std::string> name = Quoted(productName);
  const std::optional<std::string> stamp = Quoted(timeStamp);
  if (!name || !stamp) return std::nullopt;
  const int firstId = kShell + 1, shift = firstId - body->firstId;
  Text head(12 * body->faces.size() + 4096);
  head.Put("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('Rovindel part'),'2;1');\nFILE_NAME(");
  head.Put(*name);
  head.Put(',');
  head.Put(*stamp);
  head.Put(",(''),(''),'Rovindel','Rovindel','');\n");
  head.Put("FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n");
  for (const char* line : kProductLines) head.Put(line);
  head.Put("#7=PRODUCT(");
  head.Put(*name);
  head.Put(',');
  head.Put(*name);
  head.Put(",'',(#8));\n");
  for (const char* line : kDefinitionContextLines) head.Put(line);
  head.Put("#10=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#11,#15),#16);\n");
  for (const char* line : kOriginLines) head.Put(line);
  head.Put("#15=MANIFOLD_SOLID_BREP('',#22);\n");
  for (const char* line : kUnitLines) head.Put(line);
  head.Put("#21=PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(#7));\n");
  head.Put('#');
  head.Int(kShell);
  head.Put("=CLOSED_SHELL('',(");
  for (std::size_t i = 0; i < body->faces.size(); ++i) {
    if (i > 0) head.Put(',');
    head.Put('#');
    head.Int(body->faces[i] + shift);
  }
  head.Put("));\n");
  StepText file;
  file.Add(head.View());
  file.AddBody(std::move(body), firstId);
  file.Add("ENDSEC;\nEND-ISO-10303-21;\n");
  return file;
}

std::optional<std::string> DirectStepText(const TopoDS_Shape& shape, const std::string& productName,
                                          const std::string& timeStamp) {
  if (!Quoted(productName) || !Quoted(timeStamp)) return std::nullopt;
  const std::shared_ptr<const PrintedBody> body = PrintBody(shape);
  if (body == nullptr) return std::nullopt;
  std::optional<StepText> text = PartStepText(body, productName, timeStamp);
  if (!text) return std::nullopt;
  return text->Joined();
}

namespace {

// The first id after an assembly's own entities, #1 to #20.
constexpr int kFirstPartId = 21;

std::string Id(int id) { return '#' + std::to_string(id); }

}  // namespace

std::optional<StepText> AssemblyStepText(const std::vector<StepPart>& parts,
                                         const std::vector<StepOccurrence>& occurrences,
                                         const std::string& assemblyName, const std::string& timeStamp) {
  const std::optional<std::string> name = Quoted(assemblyName);
  const std::optional<std::string> stamp = Quoted(timeStamp);
  if (!name || !stamp || parts.empty()) return std::nullopt;
  // Each part's product, its solid's representation and its body, the
  // entities of the product before the body's: its definition's id and its
  // representation's, for the placements to refer to.
  StepText bodies;
  std::string lines;
  std::vector<std::pair<int, int>> definitionAndRepresentation;
  std::vector<int> frames;
  int next = kFirstPartId;
  try {
    for (const StepPart& part : parts) {
      const std::optional<std::string> partName = Quoted(part.name);
      if (!partName) return std::nullopt;
      const std::shared_ptr<const PrintedBody> printed = part.body != nullptr ? part.body : PrintBody(part.solid);
      if (printed == nullptr) return std::nullopt;
      const PrintedBody& body = *printed;
      const int n = next, shift = n + 9 - body.firstId;
      lines += Id(n) + "=SHAPE_DEFINITION_REPRESENTATION(" + Id(n + 1) + ',' + Id(n + 7) + ");\n";
      lines += Id(n + 1) + "=PRODUCT_DEFINITION_SHAPE('',''," + Id(n + 2) + ");\n";
      lines += Id(n + 2) + "=PRODUCT_DEFINITION('design',''," + Id(n + 3) + ",#9);\n";
      lines += Id(n + 3) + "=PRODUCT_DEFINITION_FORMATION('',''," + Id(n + 4) + ");\n";
      lines += Id(n + 4) + "=PRODUCT(" + *partName + ',' + *partName + ",'',(#8));\n";
      lines += Id(n + 5) + "=PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(" + Id(n + 4) + "));\n";
      lines += Id(n + 6) + "=MANIFOLD_SOLID_BREP(''," + Id(n + 8) + ");\n";
      lines += Id(n + 7) + "=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#11," + Id(n + 6) + "),#16);\n";
      lines += Id(n + 8) + "=CLOSED_SHELL('',(";
      for (std::size_t i = 0; i < body.faces.size(); ++i) lines += (i > 0 ? "," : "") + Id(body.faces[i] + shift);
      lines += "));\n";
      bodies.Add(lines);
      lines.clear();
      bodies.AddBody(printed, n + 9);
      definitionAndRepresentation.emplace_back(n + 2, n + 7);
      next = body.nextId + shift;
    }
    // Each occurrence: its frame, and the relation that puts the part's
    // representation on it in the assembly's.
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
      const StepOccurrence& occurrence = occurrences[k];
      if (occurrence.part >= parts.size()) return std::nullopt;
      BodyPrinter printer(next, 1, 0);
      const int frame = printer.Frame(occurrence.placement);
      const int n = printer.NextId();
      const auto [definition, representation] = definitionAndRepresentation[occurrence.part];
      lines += printer.text.Numbered();
      lines += Id(n) + "=CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + Id(n + 1) + ',' + Id(n + 3) + ");\n";
      lines += Id(n + 1) + "=(REPRESENTATION_RELATIONSHIP('',''," + Id(representation) +
               ",#10) REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + Id(n + 2) +
               ") SHAPE_REPRESENTATION_RELATIONSHIP());\n";
      lines += Id(n + 2) + "=ITEM_DEFINED_TRANSFORMATION('','',#11," + Id(frame) + ");\n";
      lines += Id(n + 3) + "=PRODUCT_DEFINITION_SHAPE('Placement','Placement of an item'," + Id(n + 4) + ");\n";
      lines += Id(n + 4) + "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string(k + 1) + "','','',#5," +
               Id(definition) + ",$);\n";
      frames.push_back(frame);
      next = n + 5;
    }
  } catch (const Unwritable&) {
    return std::nullopt;
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
  std::string text = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('Rovindel assembly'),'2;1');\n";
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
  StepText file;
  file.Add(text);
  file.Add(std::move(bodies));
  lines += "ENDSEC;\nEND-ISO-10303-21;\n";
  file.Add(lines);
  return file;
}

std::optional<std::string> DirectAssemblyStepText(const std::vector<StepPart>& parts,
                                                  const std::vector<StepOccurrence>& occurrences,
                                                  const std::string& assemblyName, const std::string& timeStamp) {
  std::optional<StepText> text = AssemblyStepText(parts, occurrences, assemblyName, timeStamp);
  if (!text) return std::nullopt;
  return text->Joined();
}

}  // namespace rovindel::cad
