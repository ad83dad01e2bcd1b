// The STEP printer, read back by the kernel's own reader: the example parts'
// bodies and shapes of known volume come back as the solids written, and
// what the printer does not know is left to the translator.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_VinertGK.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_BSplineCurve.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/document_json.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
#include "platform/cad/step_check/step_measure.h"
#include "platform/cad/step_writer.h"
#include "support/temp_dir.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's solids as the kernel's reader gives them back.
struct ReadBack {
  TopoDS_Shape shape;
  int solids = 0;
  bool valid = false;
  double volume = 0;  // mm^3
};

ReadBack ReadStep(const std::filesystem::path& path) {
  ReadBack back;
  STEPControl_Reader reader;
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return back;
  reader.TransferRoots();
  back.shape = reader.OneShape();
  back.valid = !back.shape.IsNull();
  for (TopExp_Explorer e(back.shape, TopAbs_SOLID); e.More(); e.Next()) {
    ++back.solids;
    back.valid = back.valid && BRepCheck_Analyzer(e.Current()).IsValid();
  }
  // Each face's share integrated over its own domain to a relative error,
  // as the layer's check measures a body: a fixed rule, or one adaptive
  // rule over the whole, strays parts in ten thousand over a toothed body.
  for (TopExp_Explorer e(back.shape, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    BRepGProp_Face surface(face, Standard_True);
    BRepGProp_Domain domain(face);
    back.volume += BRepGProp_VinertGK(surface, domain, gp_Pnt(0, 0, 0), 1e-9).Mass();
  }
  return back;
}

// Printed by this program's own printer, not the translator: its header
// names the program as the system that wrote it.
bool PrintedDirectly(const std::string& text) { return text.find(",'Rovindel','Rovindel',") != std::string::npos; }

// The example parts' documents, each with what its translated file held.
std::filesystem::path ExampleDocuments() {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  return std::filesystem::path(data != nullptr ? data : "tests/data") / "example_documents";
}

// A bore of 30 mm and a 5 mm keyway 2.5 mm deep beyond it, cut through the
// spur gear example across its section plane: one cylinder and three planes
// more than the gear.
void CutBoreAndKeyway(Document& doc) {
  constexpr double bore = 0.015, halfKey = 0.0025, keyOuter = 0.0175;
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, bore, 0, 0);
  ASSERT_NE(doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false),
            nullptr);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(0.01, -halfKey, 0, keyOuter, -halfKey, 0);
  doc.CreateLine(keyOuter, -halfKey, 0, keyOuter, halfKey, 0);
  doc.CreateLine(keyOuter, halfKey, 0, 0.01, halfKey, 0);
  doc.CreateLine(0.01, halfKey, 0, 0.01, -halfKey, 0);
  ASSERT_NE(doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false),
            nullptr);
}

struct ExampleBody {
  const char* document;
  bool boreAndKeyway = false;
};

void PrintTo(const ExampleBody& body, std::ostream* out) {
  *out << body.document << (body.boreAndKeyway ? " with a bore and keyway" : "");
}

class StepOfExampleBodies : public ::testing::TestWithParam<ExampleBody> {};

// Each body's file reads back as one valid solid of the body's volume (a
// millionth) and tight box, with the faces by kind the translator's file
// of the same body held (measured once and saved beside the document).
TEST_P(StepOfExampleBodies, ReadBackAsTheBodyWritten) {
  const ExampleBody& example = GetParam();
  const std::unique_ptr<Document> doc = LoadDocument(ExampleDocuments() / (std::string(example.document) + ".json"));
  const std::string saved = ReadWhole(ExampleDocuments() / (std::string(example.document) + ".step.txt"));
  ASSERT_FALSE(saved.empty());
  std::string faces = saved.substr(saved.find('\n') + 1);
  if (example.boreAndKeyway) {
    CutBoreAndKeyway(*doc);
    // The gear's kinds with the bore's cylinder and the keyway's planes.
    auto more = [&](const std::string& kind, int added) {
      const auto at = faces.find(kind + " ");
      ASSERT_NE(at, std::string::npos) << faces;
      const auto end = faces.find('\n', at);
      const int count = std::stoi(faces.substr(at + kind.size() + 1, end - at - kind.size() - 1));
      faces.replace(at, end - at, kind + " " + std::to_string(count + added));
    };
    more("faces", 4);
    more("cylinder", 1);
    more("plane", 3);
  }
  const SolidCheck check = CheckSolid(*doc);
  ASSERT_EQ(check.solids, 1);
  const testing::TempDir folder;
  const auto path = folder / "part.step";
  SaveStep(*doc, path, example.document);
  const std::string text = ReadWhole(path);
  EXPECT_TRUE(PrintedDirectly(text)) << text.substr(0, 300);
  EXPECT_NE(text.find(std::string("PRODUCT('") + example.document + "','" + example.document + "'"), std::string::npos);

  const ReadBack back = ReadStep(path);
  EXPECT_EQ(back.solids, 1);
  EXPECT_TRUE(back.valid);
  const double volume = check.volume * 1e9;
  EXPECT_NEAR(back.volume, volume, 1e-6 * volume);
  EXPECT_EQ(testing::FacesByKind(back.shape), faces);
  Bnd_Box box;
  BRepBndLib::AddOptimal(back.shape, box, Standard_False, Standard_False);
  constexpr double kBoxTolerance = 1e-6;  // mm
  const std::array<double, 3> lo{check.boxMin.x, check.boxMin.y, check.boxMin.z};
  const std::array<double, 3> hi{check.boxMax.x, check.boxMax.y, check.boxMax.z};
  const std::array<double, 3> readLo{box.CornerMin().X(), box.CornerMin().Y(), box.CornerMin().Z()};
  const std::array<double, 3> readHi{box.CornerMax().X(), box.CornerMax().Y(), box.CornerMax().Z()};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(readLo[k], lo[k] * 1e3, kBoxTolerance) << k;
    EXPECT_NEAR(readHi[k], hi[k] * 1e3, kBoxTolerance) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, StepOfExampleBodies,
                         ::testing::Values(ExampleBody{"spur_gear"}, ExampleBody{"helical_gear"},
                                           ExampleBody{"internal_gear"}, ExampleBody{"timing_pulley"},
                                           ExampleBody{"ansi_sprocket"}, ExampleBody{"spiral_bevel_pinion"},
                                           ExampleBody{"worm_set-gear"}, ExampleBody{"spur_gear", true}));

// A ring's body is printed from the faces the ring lists as its shell holds
// them: the file is the one a walk over the shell prints, for a ring as the
// pattern left it and for one a bore and keyway were cut from, whose list
// starts with the faces the cut kept.
TEST(StepPrinter, PrintsARingFromItsListAsFromItsShell) {
  for (const char* example : {"ansi_sprocket", "timing_pulley"}) {
    const std::unique_ptr<Document> doc = LoadDocument(ExampleDocuments() / (std::string(example) + ".json"));
    const testing::TempDir folder;
    SaveStep(*doc, folder / "part.step", example);
    const Body& body = doc->SolidState()->stages.back().body;
    ASSERT_TRUE(body.ring && body.ring->solid.IsSame(body.solid)) << example;
    std::string saved = ReadWhole(folder / "part.step");
    const std::optional<std::string> walked = DirectStepText(body.solid, example, "stamp");
    ASSERT_TRUE(walked) << example;
    // Only the time stamps differ.
    const std::string stamped = "'" + std::string(example) + "','";
    const auto at = saved.find(stamped) + stamped.size();
    saved.replace(at, saved.find('\'', at) - at, "stamp");
    EXPECT_TRUE(saved == *walked) << example;
  }
}

// The text of the file holding `shape` as printed in up to `runs` runs of
// faces side by side; empty where the printer does not write it.
std::string PrintedInRuns(const TopoDS_Shape& shape, std::size_t runs) {
  const std::shared_ptr<const PrintedBody> body = PrintBody(shape, runs);
  if (body == nullptr) return {};
  std::optional<StepText> text = PartStepText(body, "Part", "2026-01-01T00:00:00");
  return text ? text->Joined() : std::string();
}

// A generated body printed in runs side by side is the text one run prints:
// the gear's flanks are B-spline surfaces of many poles, and the spiral
// bevel's, which weigh the runs, share their corners' points with the faces
// of the runs beside them.
class StepOfExampleBodiesInRuns : public ::testing::TestWithParam<const char*> {};

TEST_P(StepOfExampleBodiesInRuns, PrintedInRunsItIsTheOneRunsText) {
  const std::unique_ptr<Document> doc = LoadDocument(ExampleDocuments() / (std::string(GetParam()) + ".json"));
  ASSERT_EQ(CheckSolid(*doc).solids, 1);
  const TopoDS_Shape solid = doc->SolidState()->stages.back().body.solid;
  const std::string one = PrintedInRuns(solid, 1);
  ASSERT_FALSE(one.empty());
  for (const std::size_t runs : {3, 16}) EXPECT_EQ(PrintedInRuns(solid, runs), one) << runs << " runs";
}

INSTANTIATE_TEST_SUITE_P(Parts, StepOfExampleBodiesInRuns, ::testing::Values("spur_gear", "spiral_bevel_pinion"));

// The timing pulley's body, of a thousand faces: its text is put together
// from many pieces, each numbered on a thread of its own.
class StepOfALargeBody : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    doc = LoadDocument(ExampleDocuments() / "timing_pulley.json").release();
    ASSERT_EQ(CheckSolid(*doc).solids, 1);
    solid = new TopoDS_Shape(doc->SolidState()->stages.back().body.solid);
  }
  static void TearDownTestSuite() {
    delete solid;
    delete doc;
  }
  static Document* doc;
  static TopoDS_Shape* solid;
};
Document* StepOfALargeBody::doc = nullptr;
TopoDS_Shape* StepOfALargeBody::solid = nullptr;

// The lines of the text's data, from its first entity to its end.
std::vector<std::string> DataLines(const std::string& text) {
  std::vector<std::string> lines;
  const std::size_t data = text.find("DATA;\n");
  const std::size_t end = text.find("ENDSEC;\nEND-ISO-10303-21;");
  if (data == std::string::npos || end == std::string::npos) return lines;
  for (std::size_t at = data + 6; at < end;) {
    const std::size_t next = text.find('\n', at);
    lines.push_back(text.substr(at, next - at));
    at = next + 1;
  }
  return lines;
}

// Each line an entity, numbered one after the other from #1.
void ExpectNumberedInOrder(const std::vector<std::string>& lines) {
  ASSERT_FALSE(lines.empty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string id = "#" + std::to_string(i + 1) + "=";
    ASSERT_EQ(lines[i].substr(0, id.size()), id) << lines[i];
    ASSERT_EQ(lines[i].back(), ';') << lines[i];
  }
}

// Every entity of the file is one line of its own, numbered one after the
// other from #1, with no byte of the printer's own left in it: a piece put
// in twice, left out or out of its order breaks the count. The same part
// saved again, from the body kept printed, is the same text.
TEST_F(StepOfALargeBody, ItsPiecesMakeOneTextNumberedInOrder) {
  const testing::TempDir folder;
  SaveStep(*doc, folder / "first.step", "Pulley");
  SaveStep(*doc, folder / "again.step", "Pulley");
  const std::string text = ReadWhole(folder / "first.step");
  ASSERT_TRUE(PrintedDirectly(text));
  ASSERT_GT(text.size(), std::size_t{1} << 19) << "the body is to be printed in several pieces";
  EXPECT_EQ(text.find_first_of(std::string("\0\x01", 2)), std::string::npos);
  ExpectNumberedInOrder(DataLines(text));
  const std::string again = ReadWhole(folder / "again.step");
  auto stampless = [](std::string t) { return t.erase(t.find("FILE_NAME("), t.find(";\n", t.find("FILE_NAME("))); };
  EXPECT_EQ(stampless(again), stampless(text));
  const std::optional<std::string> printed = DirectStepText(*solid, "Pulley", "2026-01-01T00:00:00");
  ASSERT_TRUE(printed);
  EXPECT_EQ(stampless(*printed), stampless(text));
}

// Printed in runs of faces side by side, down to a face a run, the body is
// the text one run prints: each edge between two runs' faces, and each
// point, direction and surface several runs meet, written once where the
// first run to meet it put it, and every id in order.
TEST_F(StepOfALargeBody, PrintedInRunsSideBySideItIsTheOneRunsText) {
  const std::string one = PrintedInRuns(*solid, 1);
  ASSERT_FALSE(one.empty());
  for (const std::size_t runs : {2, 7, 64, 100000}) EXPECT_EQ(PrintedInRuns(*solid, runs), one) << runs << " runs";
}

// A file's text without its time stamp.
std::string Stampless(std::string text) {
  const std::size_t name = text.find("FILE_NAME(");
  return name == std::string::npos ? text : text.erase(name, text.find(";\n", name) - name);
}

// A print started ahead runs on a thread of its own: a save that asks for
// the body at once, while it prints, takes that print, as does a save after
// it, and both files are the text one thread prints of the body; the body
// is printed once for them all.
TEST_F(StepOfALargeBody, APrintStartedAheadIsTheOneThreadsText) {
  // Whatever other cases printed of this body is forgotten.
  std::shared_ptr<BodyOutputs::Printed>& box = doc->SolidState()->outputs.printed;
  box = std::make_shared<BodyOutputs::Printed>();
  const testing::TempDir folder;
  std::future<void> ahead = PrintStepAhead(*doc);
  ASSERT_TRUE(ahead.valid());
  SaveStep(*doc, folder / "meanwhile.step", "Pulley");
  ahead.get();
  const std::shared_ptr<const PrintedBody> printedAhead = box->body;
  ASSERT_NE(printedAhead, nullptr);
  SaveStep(*doc, folder / "after.step", "Pulley");
  EXPECT_EQ(box->body, printedAhead);
  const std::optional<std::string> oneThread = DirectStepText(*solid, "Pulley", "2026-01-01T00:00:00");
  ASSERT_TRUE(oneThread);
  EXPECT_EQ(Stampless(ReadWhole(folder / "meanwhile.step")), Stampless(*oneThread));
  EXPECT_EQ(Stampless(ReadWhole(folder / "after.step")), Stampless(*oneThread));
}

// The writers a save is split into make, on threads of their own and side
// by side, the very files the saves write one after the other: a part's and
// an assembly's placing it twice.
TEST_F(StepOfALargeBody, WrittenSideBySideTheFilesAreTheSavesOwn) {
  const testing::TempDir folder;
  const std::vector<PlacedPart> drive{{doc, "Pulley", Frame{}}, {doc, "Pulley", Frame{{0.2, 0, 0}}}};
  SaveStep(*doc, folder / "part.step", "Pulley");
  SaveAssemblyStep(drive, folder / "assembly.step", "Drive");
  std::future<void> part =
      std::async(std::launch::async, StepFileWriter(*doc, folder / "part-side.step", "Pulley"));
  std::future<void> assembly =
      std::async(std::launch::async, AssemblyStepFileWriter(drive, folder / "assembly-side.step", "Drive"));
  part.get();
  assembly.get();
  EXPECT_EQ(Stampless(ReadWhole(folder / "part-side.step")), Stampless(ReadWhole(folder / "part.step")));
  EXPECT_EQ(Stampless(ReadWhole(folder / "assembly-side.step")), Stampless(ReadWhole(folder / "assembly.step")));
}

// An assembly's file holds the part's body as the part's own file does, its
// ids moved past the assembly's entities: each of its lines is the part
// file's with every id of the body moved by the same number, and the ids
// of the origin and axes both files share (#12 to #14) as they are.
TEST_F(StepOfALargeBody, AnAssemblyHoldsThePartsBodyWithItsIdsMoved) {
  const std::optional<std::string> part = DirectStepText(*solid, "Pulley", "2026-01-01T00:00:00");
  const std::optional<std::string> assembly =
      DirectAssemblyStepText({{*solid, "Pulley"}}, {{0, gp_Trsf()}}, "Drive", "2026-01-01T00:00:00");
  ASSERT_TRUE(part);
  ASSERT_TRUE(assembly);
  // The part's body begins after its shell, #22; the assembly's after the
  // part's product, its definition and its shell, #21 to #29.
  constexpr int kPartBody = 23, kAssemblyBody = 30;
  const std::vector<std::string> partLines = DataLines(*part), assemblyLines = DataLines(*assembly);
  ExpectNumberedInOrder(assemblyLines);
  const std::size_t partStart = kPartBody - 1, assemblyStart = kAssemblyBody - 1;
  const std::size_t bodyLines = partLines.size() - partStart;
  ASSERT_GT(assemblyLines.size(), assemblyStart + bodyLines);
  auto movedBack = [&](const std::string& line) {
    std::string out;
    for (std::size_t at = 0; at < line.size();) {
      if (line[at] != '#') {
        out += line[at++];
        continue;
      }
      std::size_t end = at + 1;
      while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
      const int id = std::stoi(line.substr(at + 1, end - at - 1));
      out += "#" + std::to_string(id >= kAssemblyBody ? id - (kAssemblyBody - kPartBody) : id);
      at = end;
    }
    return out;
  };
  for (std::size_t i = 0; i < bodyLines; ++i)
    ASSERT_EQ(movedBack(assemblyLines[assemblyStart + i]), partLines[partStart + i]) << i;
}

// The body kept printed goes with the body: the part cut after its file was
// saved is printed again, and its file reads back as the body cut.
TEST(StepPrinter, APartChangedAfterItsFileWasSavedIsPrintedAnew) {
  const std::unique_ptr<Document> doc = LoadDocument(ExampleDocuments() / "spur_gear.json");
  const testing::TempDir folder;
  SaveStep(*doc, folder / "gear.step", "Gear");
  const double uncut = CheckSolid(*doc).volume * 1e9;
  CutBoreAndKeyway(*doc);
  const double cut = CheckSolid(*doc).volume * 1e9;
  ASSERT_LT(cut, uncut - 1);
  SaveStep(*doc, folder / "gear.step", "Gear");
  const ReadBack back = ReadStep(folder / "gear.step");
  EXPECT_EQ(back.solids, 1);
  EXPECT_NEAR(back.volume, cut, 1e-6 * cut);
}

// A print made ahead is of the body as it stood: the part cut once it is
// printed is printed again for its file, which reads back as the body cut.
// The writer of that file holds all it writes, and writes it on another
// thread once the part is gone. A part without a body starts no print.
TEST(StepPrinter, APartChangedAfterItsBodyWasPrintedAheadIsPrintedAnew) {
  std::unique_ptr<Document> doc = LoadDocument(ExampleDocuments() / "spur_gear.json");
  const double uncut = CheckSolid(*doc).volume * 1e9;
  std::future<void> ahead = PrintStepAhead(*doc);
  ASSERT_TRUE(ahead.valid());
  ahead.get();
  CutBoreAndKeyway(*doc);
  const double cut = CheckSolid(*doc).volume * 1e9;
  ASSERT_LT(cut, uncut - 1);
  const testing::TempDir folder;
  const std::function<void()> write = StepFileWriter(*doc, folder / "gear.step", "Gear");
  doc.reset();
  std::async(std::launch::async, write).get();
  const ReadBack back = ReadStep(folder / "gear.step");
  EXPECT_EQ(back.solids, 1);
  EXPECT_NEAR(back.volume, cut, 1e-6 * cut);

  Application app;
  EXPECT_FALSE(PrintStepAhead(*app.NewPart()).valid());
}

// The printer's text written to a file and read back.
ReadBack PrintAndRead(const TopoDS_Shape& shape, const testing::TempDir& folder) {
  const std::optional<std::string> text = DirectStepText(shape, "Shape", "2026-01-01T00:00:00");
  if (!text) return {};
  const auto path = folder / "shape.step";
  std::ofstream(path, std::ios::binary) << *text;
  return ReadStep(path);
}

// Every vertex's point, exactly: the printed digits read back as the very
// numbers written.
std::vector<std::array<double, 3>> VertexPoints(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape vertices;
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  std::vector<std::array<double, 3>> points;
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
    points.push_back({p.X(), p.Y(), p.Z()});
  }
  std::sort(points.begin(), points.end());
  return points;
}

// A quadratic B-spline arch over a chord from (0,0) to (20,0), its middle
// pole at (10,20), closed by the chord: by Archimedes two thirds of the
// poles' triangle, 400/3 mm^2, its centroid on x = 10.
TopoDS_Face Arch() {
  TColgp_Array1OfPnt poles(1, 3);
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(10, 20, 0);
  poles(3) = gp_Pnt(20, 0, 0);
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0;
  knots(2) = 1;
  TColStd_Array1OfInteger multiplicities(1, 2);
  multiplicities(1) = multiplicities(2) = 3;
  const Handle(Geom_BSplineCurve) arch = new Geom_BSplineCurve(poles, knots, multiplicities, 2);
  const TopoDS_Edge curve = BRepBuilderAPI_MakeEdge(arch);
  const TopoDS_Edge chord = BRepBuilderAPI_MakeEdge(gp_Pnt(20, 0, 0), gp_Pnt(0, 0, 0));
  return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(curve, chord).Wire());
}
constexpr double kArchArea = 400.0 / 3;

TopoDS_Shape Moved(const TopoDS_Shape& shape) {
  gp_Trsf turn, shift;
  turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 1)), 0.7);
  shift.SetTranslation(gp_Vec(0.1, 0.2, 0.30000000000000004));
  return shape.Moved(TopLoc_Location(shift * turn));
}

TopoDS_Shape Mirrored(const TopoDS_Shape& shape) {
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)));
  return BRepBuilderAPI_Transform(shape, mirror, Standard_True).Shape();
}

struct KnownSolid {
  const char* name;
  std::function<TopoDS_Shape()> make;
  double volume;  // mm^3, from its formula
};

// Shapes of every geometry the printer writes, each of a volume known from
// its formula: they read back as one valid solid of that volume, with the
// faces by kind and the very vertices written.
TEST(StepPrinter, ShapesOfKnownVolumeReadBackWhole) {
  constexpr double r = 10, h = 20, big = 20, small = 10, major = 20, minor = 5;
  const double frustum = kPi * h * (big * big + big * small + small * small) / 3;
  const std::vector<KnownSolid> solids{
      {"box, placed by a turn and a shift", [] { return Moved(BRepPrimAPI_MakeBox(10, 20, 30).Shape()); }, 6000},
      {"cylinder", [&] { return BRepPrimAPI_MakeCylinder(r, h).Shape(); }, kPi * r * r * h},
      {"frustum narrowing along its axis", [&] { return BRepPrimAPI_MakeCone(big, small, h).Shape(); }, frustum},
      {"frustum mirrored, its surfaces left-handed",
       [&] { return Mirrored(BRepPrimAPI_MakeCone(big, small, h).Shape()); }, frustum},
      {"torus", [&] { return BRepPrimAPI_MakeTorus(major, minor).Shape(); }, 2 * kPi * kPi * major * minor * minor},
      {"half cylinder as rational B-splines",
       [&] { return BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeCylinder(r, h, kPi).Shape()).Shape(); },
       kPi * r * r * h / 2},
      {"arch extruded 10", [] { return BRepPrimAPI_MakePrism(Arch(), gp_Vec(0, 0, 10)).Shape(); }, kArchArea * 10},
      // By Pappus: the area times the path of its centroid, 20 from the axis.
      {"arch turned about a line 10 beside it",
       [] { return BRepPrimAPI_MakeRevol(Arch(), gp_Ax1(gp_Pnt(-10, 0, 0), gp_Dir(0, 1, 0))).Shape(); },
       kArchArea * 2 * kPi * 20},
  };
  const testing::TempDir folder;
  for (const KnownSolid& known : solids) {
    SCOPED_TRACE(known.name);
    const TopoDS_Shape shape = known.make();
    const ReadBack back = PrintAndRead(shape, folder);
    EXPECT_EQ(back.solids, 1);
    EXPECT_TRUE(back.valid);
    EXPECT_NEAR(back.volume, known.volume, 1e-6 * known.volume);
    EXPECT_EQ(testing::FacesByKind(back.shape), testing::FacesByKind(shape));
    EXPECT_EQ(VertexPoints(back.shape), VertexPoints(shape));
  }
}

// The box with each face holding its loop as a wire of its own turned the
// other way: the wire's edges each turned and in the reverse order, so that
// the face runs round the very loop it did.
TopoDS_Shape BoxOfTurnedWires() {
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (TopExp_Explorer f(Moved(BRepPrimAPI_MakeBox(10, 20, 30).Shape()), TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Shape& face = f.Current();
    // The wires go in while the copy stands unplaced and forward: the
    // builder would place them where they stood.
    TopoDS_Shape copy = face.EmptyCopied().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
    for (TopoDS_Iterator w(face, Standard_False, Standard_False); w.More(); w.Next()) {
      std::vector<TopoDS_Shape> edges;
      for (TopoDS_Iterator e(w.Value(), Standard_False, Standard_False); e.More(); e.Next()) edges.push_back(e.Value());
      TopoDS_Wire turned;
      builder.MakeWire(turned);
      for (auto e = edges.rbegin(); e != edges.rend(); ++e) builder.Add(turned, e->Reversed());
      builder.Add(copy, turned.Located(w.Value().Location()).Oriented(TopAbs::Reverse(w.Value().Orientation())));
    }
    builder.Add(shell, copy.Located(face.Location()).Oriented(face.Orientation()));
  }
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// One solid of one shell holding the faces of `solid` and the same faces
// placed aside, which hold the very wires again.
TopoDS_Shape WithItsFacesAgainAside(const TopoDS_Shape& solid) {
  gp_Trsf aside;
  aside.SetTranslation(gp_Vec(100, 0, 0));
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopLoc_Location& place : {TopLoc_Location(), TopLoc_Location(aside)})
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) builder.Add(shell, f.Current().Moved(place));
  TopoDS_Solid twice;
  builder.MakeSolid(twice);
  builder.Add(twice, shell);
  return twice;
}

// A loop is printed as its face runs round it, whichever way its wire holds
// its edges, where the wire is met once and where it is met again: the box
// whose faces hold their wires turned, their edges turned and the other way
// round, is the very text of the box, and so with its faces again aside.
TEST(StepPrinter, AFaceHoldingItsWireTurnedAndItsEdgesTurnedPrintsAsItDid) {
  const TopoDS_Shape box = Moved(BRepPrimAPI_MakeBox(10, 20, 30).Shape()), turned = BoxOfTurnedWires();
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "its faces again aside" : "the box");
    const std::optional<std::string> text =
        DirectStepText(again ? WithItsFacesAgainAside(box) : box, "Shape", "2026-01-01T00:00:00");
    ASSERT_TRUE(text);
    EXPECT_EQ(DirectStepText(again ? WithItsFacesAgainAside(turned) : turned, "Shape", "2026-01-01T00:00:00"), text);
  }
}

// The coordinates of every entity of the kind the text holds, each as
// written.
std::vector<std::string> CoordinatesOf(const std::string& text, const std::string& entity) {
  std::vector<std::string> found;
  const std::string opening = "=" + entity + "('',(";
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1))
    found.push_back(text.substr(at + opening.size(), text.find(')', at) - at - opening.size()));
  return found;
}

// A point or direction shared by several pieces of geometry is one entity
// they all refer to: a cylinder's two circles and its surface share their
// axis, and a box's corners are its lines' and planes' origins. Each reads
// back whole (above).
TEST(StepPrinter, WritesEachPointAndDirectionOnce) {
  for (const TopoDS_Shape& shape : {BRepPrimAPI_MakeCylinder(10, 20).Shape(), Moved(BRepPrimAPI_MakeBox(10, 20, 30).Shape())}) {
    const std::optional<std::string> text = DirectStepText(shape, "Shape", "2026-01-01T00:00:00");
    ASSERT_TRUE(text);
    for (const char* entity : {"CARTESIAN_POINT", "DIRECTION"}) {
      std::vector<std::string> written = CoordinatesOf(*text, entity);
      ASSERT_FALSE(written.empty()) << entity;
      std::sort(written.begin(), written.end());
      EXPECT_EQ(std::adjacent_find(written.begin(), written.end()), written.end()) << entity << " written twice";
    }
  }
  // The cylinder's axis is the file's own: its product's placement and
  // the cylinder's circles and surface share one entity.
  const std::optional<std::string> cylinder = DirectStepText(BRepPrimAPI_MakeCylinder(10, 20).Shape(), "C", "x");
  ASSERT_TRUE(cylinder);
  const std::vector<std::string> directions = CoordinatesOf(*cylinder, "DIRECTION");
  EXPECT_EQ(std::count(directions.begin(), directions.end(), "0.,0.,1."), 1);
  EXPECT_NE(cylinder->find("CIRCLE"), std::string::npos);
}

// A prism on a polygon of 300 sides: each end is bounded by an edge of
// every side, so a run holding an end meets what every run of sides wrote.
// Printed after them and taking their entities, or beside them, the body
// is the text one run prints, and it reads back as the prism.
TEST(StepPrinter, AFaceOfManyEdgesPrintedInRunsIsTheOneRunsText) {
  constexpr int kSides = 300;
  constexpr double kRadius = 50, kHeight = 10;
  BRepBuilderAPI_MakePolygon polygon;
  for (int i = 0; i < kSides; ++i)
    polygon.Add(gp_Pnt(kRadius * std::cos(2 * kPi * i / kSides), kRadius * std::sin(2 * kPi * i / kSides), 0));
  polygon.Close();
  const TopoDS_Shape prism =
      BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(polygon.Wire()).Face(), gp_Vec(0, 0, kHeight)).Shape();
  const std::string one = PrintedInRuns(prism, 1);
  ASSERT_FALSE(one.empty());
  for (const std::size_t runs : {2, 3, 8, 40, 1000}) EXPECT_EQ(PrintedInRuns(prism, runs), one) << runs << " runs";
  const testing::TempDir folder;
  {
    std::ofstream out(folder / "prism.step", std::ios::binary);
    out << PrintedInRuns(prism, 8);
  }
  const ReadBack back = ReadStep(folder / "prism.step");
  EXPECT_EQ(back.solids, 1);
  EXPECT_TRUE(back.valid);
  const double area = 0.5 * kSides * kRadius * kRadius * std::sin(2 * kPi / kSides);
  EXPECT_NEAR(back.volume, area * kHeight, 1e-6 * area * kHeight);
}

// What the printer does not write it leaves whole to the translator.
// Only one solid of one shell is printed, whatever holds it; a face or an
// edge beside it, or a second shell, leaves the shape to the translator.
TEST(StepPrinter, PrintsOneSolidOfOneShellAndNothingBeside) {
  BRep_Builder builder;
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  const TopoDS_Shape other = BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 1, 1, 1).Shape();
  TopoDS_Shape face, edge, shell;
  for (TopExp_Explorer e(other, TopAbs_FACE); e.More() && face.IsNull(); e.Next()) face = e.Current();
  for (TopExp_Explorer e(other, TopAbs_EDGE); e.More() && edge.IsNull(); e.Next()) edge = e.Current();
  for (TopExp_Explorer e(other, TopAbs_SHELL); e.More() && shell.IsNull(); e.Next()) shell = e.Current();
  auto holding = [&](std::initializer_list<TopoDS_Shape> shapes) {
    TopoDS_Compound c;
    builder.MakeCompound(c);
    for (const TopoDS_Shape& s : shapes) builder.Add(c, s);
    return TopoDS_Shape(c);
  };
  TopoDS_Solid twoShells;
  builder.MakeSolid(twoShells);
  for (TopExp_Explorer e(box, TopAbs_SHELL); e.More(); e.Next()) builder.Add(twoShells, e.Current());
  builder.Add(twoShells, shell);
  TopoDS_Vertex corner;
  builder.MakeVertex(corner, gp_Pnt(9, 9, 9), 1e-7);
  struct Case {
    const char* what;
    TopoDS_Shape shape;
    bool printed;
  };
  const Case cases[] = {
      {"a box", box, true},
      {"a box in a compound", holding({box}), true},
      {"a box in a compound in a compound", holding({holding({box})}), true},
      {"a box and a lone corner", holding({box, corner}), true},
      {"a box and a face beside it", holding({box, face}), false},
      {"a box and an edge beside it", holding({box, edge}), false},
      {"a box's shell alone", shell, false},
      {"a solid of two shells", twoShells, false},
      {"two boxes, one inside a compound", holding({box, holding({other})}), false},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> text = DirectStepText(c.shape, "Shape", "2026-01-01T00:00:00");
    EXPECT_EQ(text.has_value(), c.printed) << c.what;
    if (text && c.printed) {
      EXPECT_EQ(*text, *DirectStepText(box, "Shape", "2026-01-01T00:00:00")) << c.what;
    }
  }
}

TEST(StepPrinter, LeavesWhatItDoesNotKnow) {
  TopoDS_Compound two;
  BRep_Builder builder;
  builder.MakeCompound(two);
  builder.Add(two, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  builder.Add(two, BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 1, 1, 1).Shape());
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  // A sphere's poles are degenerate edges, which carry no curve.
  EXPECT_FALSE(DirectStepText(BRepPrimAPI_MakeSphere(10).Shape(), "Ball", "2026-01-01T00:00:00"));
  EXPECT_FALSE(DirectStepText(two, "Pair", "2026-01-01T00:00:00"));
  EXPECT_FALSE(DirectStepText(box, "Gr\xC3\xBCn", "2026-01-01T00:00:00"));
  EXPECT_TRUE(DirectStepText(box, "It's a \\ box", "2026-01-01T00:00:00"));
  const std::optional<std::string> text = DirectStepText(box, "It's a \\ box", "2026-01-01T00:00:00");
  EXPECT_NE(text->find("PRODUCT('It''s a \\\\ box','It''s a \\\\ box'"), std::string::npos);
}

// Two parts of known size, the box used twice: one turned a quarter about
// z and moved 100 along x, once more moved 50 along y. Read back, the file
// holds each part once and three solids where the placements put them;
// a part the printer does not know, or a mirroring placement, leaves the
// assembly to the translator.
TEST(StepPrinter, AnAssemblyHoldsEachPartOncePlacedAsOftenAsItIsUsed) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5, 40).Shape();
  gp_Trsf quarter, shift, up;
  quarter.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), kPi / 2);
  shift.SetTranslation(gp_Vec(100, 0, 0));
  up.SetTranslation(gp_Vec(0, 50, 0));
  const std::vector<StepPart> parts{{box, "Block"}, {cylinder, "Pin"}};
  const std::vector<StepOccurrence> uses{{0, shift * quarter}, {1, gp_Trsf()}, {0, up}};
  const std::optional<std::string> text = DirectAssemblyStepText(parts, uses, "Kit", "2026-01-01T00:00:00");
  ASSERT_TRUE(text);
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = text->find(what); at != std::string::npos; at = text->find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("=PRODUCT('"), 3u);
  EXPECT_EQ(count("MANIFOLD_SOLID_BREP"), 2u);
  EXPECT_EQ(count("NEXT_ASSEMBLY_USAGE_OCCURRENCE"), 3u);
  for (const char* name : {"'Kit'", "'Block'", "'Pin'"}) EXPECT_NE(text->find(name), std::string::npos) << name;

  const testing::TempDir folder;
  const auto path = folder / "kit.step";
  std::ofstream(path, std::ios::binary) << *text;
  const ReadBack back = ReadStep(path);
  EXPECT_EQ(back.solids, 3);
  EXPECT_TRUE(back.valid);
  const double boxVolume = 6000, pinVolume = kPi * 25 * 40;
  EXPECT_NEAR(back.volume, 2 * boxVolume + pinVolume, 1e-6 * boxVolume);
  // The box's corner (10, 20) turned a quarter goes to (-20, 10).
  const std::vector<std::array<double, 6>> expected{
      {80, 0, 0, 100, 10, 30}, {-5, -5, 0, 5, 5, 40}, {0, 50, 0, 10, 70, 30}};
  std::vector<std::array<double, 6>> boxes;
  for (TopExp_Explorer e(back.shape, TopAbs_SOLID); e.More(); e.Next()) {
    Bnd_Box b;
    BRepBndLib::AddOptimal(e.Current(), b, Standard_False, Standard_False);
    const gp_Pnt lo = b.CornerMin(), hi = b.CornerMax();
    boxes.push_back({lo.X(), lo.Y(), lo.Z(), hi.X(), hi.Y(), hi.Z()});
  }
  ASSERT_EQ(boxes.size(), expected.size());
  for (const auto& want : expected) {
    const bool found = std::any_of(boxes.begin(), boxes.end(), [&](const auto& got) {
      for (int k = 0; k < 6; ++k)
        if (std::abs(got[k] - want[k]) > 1e-6) return false;
      return true;
    });
    EXPECT_TRUE(found) << want[0] << " " << want[1] << " " << want[2] << " " << want[3] << " " << want[4] << " "
                       << want[5];
  }

  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)));
  EXPECT_FALSE(DirectAssemblyStepText(parts, {{0, mirror}}, "Kit", "2026-01-01T00:00:00"));
  EXPECT_FALSE(DirectAssemblyStepText({{BRepPrimAPI_MakeSphere(10).Shape(), "Ball"}, parts[0]}, {{0, gp_Trsf()}},
                                      "Kit", "2026-01-01T00:00:00"));
  EXPECT_FALSE(DirectAssemblyStepText(parts, uses, "Gr\xC3\xBCn", "2026-01-01T00:00:00"));
}

// A part whose body the printer does not write (a cone turned from a
// triangle on the axis: its apex is a degenerate edge) is written by the
// translator, and reads back as the cone, a third of its cylinder.
constexpr double kConeRadius = 0.02, kConeHeight = 0.03;

void Cone(Document& doc) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCenterLine(0, 0, 0, 0, kConeHeight, 0);
  doc.CreateLine(0, 0, 0, kConeRadius, 0, 0);
  doc.CreateLine(kConeRadius, 0, 0, 0, kConeHeight, 0);
  doc.CreateLine(0, kConeHeight, 0, 0, 0, 0);
  ASSERT_NE(doc.FeatureRevolve(2 * kPi, false, 0, 0), nullptr);
}

// A part holding the cone, and a folder to save it in.
struct ConePart {
  Application app;
  Document& doc = *app.NewPart();
  const testing::TempDir folder;
  ConePart() { Cone(doc); }
};

// The file written by the translator, named `name`, read back as the cone.
ReadBack ExpectTranslatedCone(const std::filesystem::path& path, const std::string& name) {
  const std::string text = ReadWhole(path);
  EXPECT_FALSE(PrintedDirectly(text));
  EXPECT_NE(text.find("'" + name + "'"), std::string::npos);
  const ReadBack back = ReadStep(path);
  EXPECT_EQ(back.solids, 1);
  EXPECT_TRUE(back.valid);
  const double volume = kPi * kConeRadius * kConeRadius * kConeHeight / 3 * 1e9;
  EXPECT_NEAR(back.volume, volume, 1e-6 * volume);
  return back;
}

TEST(StepPrinter, APartItDoesNotKnowIsTranslated) {
  const ConePart cone;
  const auto path = cone.folder / "cone.step";
  SaveStep(cone.doc, path, "Cone");
  ExpectTranslatedCone(path, "Cone");
}

// An assembly holding such a part is written by the translator whole: the
// cone read back at its place, moved 0.1 m along x.
TEST(StepPrinter, AnAssemblyOfAPartItDoesNotKnowIsTranslated) {
  const ConePart cone;
  const auto path = cone.folder / "cones.step";
  SaveAssemblyStep({{&cone.doc, "Cone", Frame{{0.1, 0, 0}}}}, path, "Cones");
  const ReadBack back = ExpectTranslatedCone(path, "Cones");
  Bnd_Box box;
  BRepBndLib::AddOptimal(back.shape, box, Standard_False, Standard_False);
  EXPECT_NEAR(box.CornerMin().X(), 100 - kConeRadius * 1e3, 1e-6);
  EXPECT_NEAR(box.CornerMax().X(), 100 + kConeRadius * 1e3, 1e-6);
}

}  // namespace
}  // namespace rovindel::cad
