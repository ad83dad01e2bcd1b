// What the layer gives of the evaluated body: checks, planar sections, the
// mesh for drawing, and the STEP and STL files.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepCheck_Shell.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <StepData_StepModel.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <StepBasic_Product.hxx>
#include <TCollection_HAsciiString.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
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

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// GCC says it builds for the address sanitizer with a macro, clang only
// through __has_feature; the suppressions are wanted under both.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROVINDEL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ROVINDEL_ADDRESS_SANITIZER)
// The kernel's STEP translators and its document application fill tables on
// first use that live as long as the process; its libraries carry no frame
// pointers, so the leak checker cannot tell those from anything else the
// kernel allocates.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libTKernel.so\nleak:libTKXSBase.so\nleak:libTKSTEP.so\nleak:libTKSTEPBase.so\n"
         "leak:libTKXDESTEP.so\nleak:libTKXCAF.so\nleak:libTKVCAF.so\nleak:libTKLCAF.so\nleak:libTKCAF.so\n"
         "leak:libTKCDF.so\n";
}
#endif

bool HasSolid(const Document& document) { return !EvaluatedSolid(document).IsNull(); }

SolidCheck CheckSolid(const Document& document) {
  const TopoDS_Shape shape = EvaluatedSolid(document);
  SolidCheck check;
  if (shape.IsNull()) return check;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++check.solids;
  check.valid = BRepCheck_Analyzer(shape).IsValid();
  check.closed = TopExp_Explorer(shape, TopAbs_SHELL).More();
  for (TopExp_Explorer e(shape, TopAbs_SHELL); e.More(); e.Next())
    check.closed = check.closed && BRepCheck_Shell(TopoDS::Shell(e.Current())).Closed() == BRepCheck_NoError;
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  check.volume = props.Mass() / (kMm * kMm * kMm);
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  check.boxMin = ToVec({x0, y0, z0});
  check.boxMax = ToVec({x1, y1, z1});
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
  if (!body.section) return std::nullopt;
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
  return BRepBuilderAPI_Transform(s.faces, place, Standard_True).Shape();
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
  BRepAlgoAPI_Section section(shape, pln, Standard_False);
  section.Approximation(Standard_False);
  section.Build();
  if (!section.IsDone()) Fail(err::InvalidCall, "The section of the part failed");
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) edges->Append(e.Current());
  // A plane that misses the part has no loops.
  if (edges->IsEmpty()) return {};
  Handle(TopTools_HSequenceOfShape) wires;
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, 1e-6, Standard_False, wires);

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

double DefaultDeflection(const SolidCheck& check) {
  const double size = Distance(check.boxMin, check.boxMax);
  return std::max(0.01 / kMm, size * 0.001);
}

SolidMesh MeshSolid(const Document& document, double deflection) {
  const TopoDS_Shape shape = RequireSolid(document);
  const ShapeTags& faceFeatures = EvaluatedBody(document)->faceFeatures;
  BRepMesh_IncrementalMesh mesher(shape, deflection * kMm, Standard_False, 0.5, Standard_False);
  SolidMesh mesh;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    TopLoc_Location where;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, where);
    if (tri.IsNull()) continue;
    const int base = static_cast<int>(mesh.vertices.size());
    for (int i = 1; i <= tri->NbNodes(); ++i) mesh.vertices.push_back(ToVec(tri->Node(i).Transformed(where)));
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    const int* feature = faceFeatures.Seek(face);
    for (int i = 1; i <= tri->NbTriangles(); ++i) {
      int a = 0, b = 0, c = 0;
      tri->Triangle(i).Get(a, b, c);
      if (reversed) std::swap(b, c);
      mesh.triangles.push_back({base + a - 1, base + b - 1, base + c - 1});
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
  return mesh;
}

std::string BinaryStl(const SolidMesh& mesh, const std::string& title) {
  std::string out(80, ' ');
  std::copy_n(title.begin(), std::min<size_t>(title.size(), 80), out.begin());
  const auto count = static_cast<std::uint32_t>(mesh.triangles.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
  out.reserve(out.size() + 50 * mesh.triangles.size());
  for (const auto& t : mesh.triangles) {
    const Vec3 a = mesh.vertices[t[0]], b = mesh.vertices[t[1]], c = mesh.vertices[t[2]];
    const Vec3 n = Normalized(Cross(b - a, c - a));
    for (double v : {n.x, n.y, n.z}) PutFloat(out, static_cast<float>(v));
    for (const Vec3& p : {a, b, c})
      for (double v : {p.x, p.y, p.z}) PutFloat(out, static_cast<float>(v * kMm));
    out.append(2, '\0');
  }
  return out;
}

namespace {

// Why nothing can be written at `file`, as the system says it; empty when a
// file can be made there after all.
std::string WhyNotWritable(const std::filesystem::path& file, const FileSystemCalls& calls) {
  const int fd = calls.Open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return std::generic_category().message(errno);
  calls.Close(fd);
  return {};
}

// The kernel's STEP writers only write to a file by name: `write` writes the
// atomic writer's temporary beside the target, where a run killed part-way
// leaves it for the next write to clear. `write` says whether it wrote. The
// kernel neither says why it failed nor notices a disk filling up, so a
// failure is asked of the system, and the file must end as STEP files do.
void WriteStep(const std::filesystem::path& path, const std::function<bool(const char*)>& write,
               const FileSystemCalls& calls) {
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const auto failed = [&](const std::string& why) {
    Fail(75, "Path/File access error: " + path.string() + " cannot be written in the folder " + folder.string() +
                 ": " + why);
  };
  ReplaceFile(path, [&](const std::filesystem::path& temporary) {
    bool written = false;
    try {
      // The kernel reports its translation on standard output; nobody reads it.
      Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
      STEPControl_Controller::Init();
      Interface_Static::SetCVal("write.step.schema", "AP214IS");
      Interface_Static::SetCVal("write.step.unit", "MM");
      written = write(temporary.c_str());
    } catch (const Standard_Failure& e) {
      failed(std::string("the geometry kernel failed: ") + e.GetMessageString());
    }
    if (!written) {
      const std::string why = WhyNotWritable(temporary, calls);
      failed(why.empty() ? "the geometry kernel could not write it" : why);
    }
    std::string text = ReadWhole(temporary);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.ends_with("END-ISO-10303-21;")) failed("it was cut short, as on a full disk");
  }, calls);
}

// Where a placement puts the part: its origin and axes onto the frame's.
gp_Trsf Placing(const Frame& placement) {
  const gp_Ax3 frame(ToPoint(placement.origin), gp_Dir(placement.n.x, placement.n.y, placement.n.z),
                     gp_Dir(placement.u.x, placement.u.y, placement.u.z));
  gp_Trsf t;
  t.SetTransformation(frame, gp_Ax3());
  return t;
}

}  // namespace

void SaveStep(const Document& document, const std::filesystem::path& path, const std::string& productName,
              const FileSystemCalls& calls) {
  const TopoDS_Shape shape = RequireSolid(document);
  WriteStep(path, [&](const char* file) {
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone) return false;
    // The writer numbers the names it is given; the product is the part's name alone.
    const Handle(TCollection_HAsciiString) name = new TCollection_HAsciiString(productName.c_str());
    const Handle(StepData_StepModel) model = writer.Model();
    for (int i = 1; i <= model->NbEntities(); ++i)
      if (const Handle(StepBasic_Product) product = Handle(StepBasic_Product)::DownCast(model->Value(i))) {
        product->SetId(name);
        product->SetName(name);
      }
    return writer.Write(file) == IFSelect_RetDone;
  }, calls);
}

void SaveAssemblyStep(const std::vector<PlacedPart>& components, const std::filesystem::path& path,
                      const std::string& assemblyName) {
  if (components.empty()) Fail(err::ObjectNotSet, "The assembly has no components");
  // Every part's solid first, so that a part without a body fails before
  // anything is written.
  std::map<const Document*, TopoDS_Shape> solids;
  for (const PlacedPart& c : components) {
    if (c.part == nullptr) Fail(err::ObjectNotSet, "A component of the assembly has no part");
    if (!solids.count(c.part)) solids[c.part] = RequireSolid(*c.part);
  }
  WriteStep(path, [&](const char* file) {
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    const TDF_Label assembly = shapes->NewShape();
    TDataStd_Name::Set(assembly, assemblyName.c_str());
    // Each part once, as its own product; each component an instance of it.
    std::map<const Document*, TDF_Label> parts;
    for (const PlacedPart& c : components) {
      auto [at, added] = parts.try_emplace(c.part);
      if (added) {
        at->second = shapes->AddShape(solids[c.part], Standard_False);
        TDataStd_Name::Set(at->second, c.name.c_str());
      }
      shapes->AddComponent(assembly, at->second, TopLoc_Location(Placing(c.placement)));
    }
    shapes->UpdateAssemblies();
    STEPCAFControl_Writer writer;
    writer.SetNameMode(Standard_True);
    const bool written = writer.Transfer(doc, STEPControl_AsIs) && writer.Write(file) == IFSelect_RetDone;
    XCAFApp_Application::GetApplication()->Close(doc);
    return written;
  }, RealFileSystem());
}

void SaveStl(const Document& document, const std::filesystem::path& path) {
  const SolidMesh mesh = MeshSolid(document, DefaultDeflection(CheckSolid(document)));
  WriteFileAtomically(path, BinaryStl(mesh, path.stem().string()));
}

}  // namespace rovindel::cad
