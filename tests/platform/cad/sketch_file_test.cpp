// A sketch survives the file round trip unchanged, and its drawing shows
// every entity where it is.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>

#include "platform/cad/application.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "platform/cad/sketch_svg.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::cad {
namespace {

// A tooth-like profile: a construction centre line, a spline flank, a
// three-point arc, an arc by centre, a circle and a line, with relations and
// a dimension on it.
Sketch& DrawProfile(Document& doc) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCenterLine(0, 0, 0, 0, 0.03, 0);
  for (int k = 4; k >= 0; --k) doc.SketchSpline(k, -0.002 - 0.0005 * k * k, 0.02 + 0.002 * k, 0);
  doc.Create3PointArc(-0.002, 0.02, 0, 0, 0.018, 0, -0.0012, 0.0185, 0);
  doc.CreateArc(0, 0, 0, -0.01, 0.0285, 0, 0, std::hypot(0.01, 0.0285), 0, -1);
  doc.CreateCircle(0, 0, 0, 0.005, 0, 0);
  doc.AddDiameterDimension(0.01, 0.01, 0);
  doc.CreateLine(0.01, 0.005, 0, 0.02, 0.005, 0);
  doc.SketchAddConstraints("sgHORIZONTAL");
  doc.SelectByID("Point1@Origin", "EXTSKETCHPOINT", 0, 0, 0);
  doc.AndSelectByID("Arc3", "SKETCHSEGMENT", 0, 0, 0);
  EXPECT_TRUE(doc.SketchAddConstraints("sgCONCENTRIC"));
  Sketch& sketch = *doc.GetActiveSketch();
  doc.InsertSketch();
  return sketch;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DocumentFile, SketchSurvivesSaveAndLoadUnchanged) {
  testing::TempDir dir;
  Application app;
  Document& doc = *app.NewPart();
  const Sketch& drawn = DrawProfile(doc);
  doc.SetUnits(0, 1, 4, 2, false);
  doc.AddCustomInfo2("Number of Teeth", kPropertyNumber, "28");
  ASSERT_TRUE(CheckDocument(doc).empty());

  doc.SaveAs(dir / "part.json");
  Document& loaded = *app.OpenDoc(dir / "part.json");
  EXPECT_EQ(&loaded, app.ActiveDoc());
  EXPECT_TRUE(CheckDocument(loaded).empty());
  // Written again, the loaded document gives the same file.
  loaded.SaveAs(dir / "again.json");
  EXPECT_EQ(ReadFile(dir / "part.json"), ReadFile(dir / "again.json"));

  const Sketch& back = *loaded.FeatureByName("Sketch1")->GetSpecificFeature();
  ASSERT_EQ(back.Segments().size(), drawn.Segments().size());
  for (size_t i = 0; i < drawn.Segments().size(); ++i) {
    const SketchSegment& a = *drawn.Segments()[i];
    const SketchSegment& b = *back.Segments()[i];
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Type(), b.Type());
    EXPECT_EQ(a.ConstructionGeometry(), b.ConstructionGeometry());
    ASSERT_EQ(a.DefiningPoints().size(), b.DefiningPoints().size());
    for (size_t k = 0; k < a.DefiningPoints().size(); ++k) {
      EXPECT_EQ(a.DefiningPoints()[k]->X(), b.DefiningPoints()[k]->X()) << a.Name();
      EXPECT_EQ(a.DefiningPoints()[k]->Y(), b.DefiningPoints()[k]->Y()) << a.Name();
    }
  }
  EXPECT_EQ(back.Relations().size(), 2u);
  EXPECT_EQ(loaded.Parameter("D1@Sketch1")->SystemValue(), 0.01);
  EXPECT_EQ(loaded.CustomInfo("Number of Teeth"), "28");
  // Ids go on where the file left off, so new entities never clash.
  loaded.SelectByID("Sketch1", "SKETCH", 0, 0, 0);
  loaded.EditSketch();
  loaded.CreateLine(0, 0, 0, 0.001, 0.001, 0);
  EXPECT_TRUE(CheckDocument(loaded).empty());
}

TEST(DocumentFile, UnreadableFilesFailWithTheirNumbers) {
  testing::TempDir dir;
  Application app;
  auto number = [&](auto&& call) {
    try {
      call();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { app.OpenDoc(dir / "missing.json"); }), 53);
  std::ofstream(dir / "bad.json") << "{ \"format\": \"something else\" }";
  EXPECT_EQ(number([&] { app.OpenDoc(dir / "bad.json"); }), 321);
  std::ofstream(dir / "cut.json") << "{ \"format\": ";
  EXPECT_EQ(number([&] { app.OpenDoc(dir / "cut.json"); }), 321);
  EXPECT_EQ(app.ActiveDoc(), nullptr);
}

// The numbers of an SVG attribute list or path, in millimetres.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> out;
  static const std::regex number(R"(-?\d+\.\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

std::string ElementOf(const std::string& svg, const std::string& id) {
  const std::regex element("<[a-z]+ id=\"" + id + "\"[^>]*>");
  std::smatch m;
  return std::regex_search(svg, m, element) ? m.str() : "";
}

TEST(SketchDrawing, OneElementPerEntityAtItsCoordinates) {
  Application app;
  Document& doc = *app.NewPart();
  const Sketch& sketch = DrawProfile(doc);
  const std::string svg = SketchToSvg(sketch);

  const std::regex anyElement("<(line|circle|path) id=");
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), anyElement), std::sregex_iterator()),
            static_cast<long>(sketch.Segments().size()));

  // Coordinates are millimetres in the sketch's own axes.
  EXPECT_EQ(Numbers(ElementOf(svg, "Line2")), (std::vector<double>{10, 5, 20, 5}));
  EXPECT_EQ(Numbers(ElementOf(svg, "Arc3")), (std::vector<double>{0, 0, 5}));
  EXPECT_NE(ElementOf(svg, "Line1").find("construction"), std::string::npos);

  // The arc by centre runs clockwise from (-10, 28.5) to the y axis on the
  // radius of its start: the short way round, SVG's sweep flag 0 in the
  // sketch's y-up frame.
  std::smatch arc;
  const std::string arcElement = ElementOf(svg, "Arc2");
  ASSERT_TRUE(std::regex_search(arcElement, arc, std::regex(R"(M (\S+) (\S+) A (\S+) (\S+) 0 ([01]) ([01]) (\S+) ([^"]+))")));
  const double r = std::hypot(10, 28.5);
  EXPECT_NEAR(std::stod(arc[1]), -10, 1e-6);
  EXPECT_NEAR(std::stod(arc[2]), 28.5, 1e-6);
  EXPECT_NEAR(std::stod(arc[3]), r, 1e-6);
  EXPECT_EQ(arc[5], "0");
  EXPECT_EQ(arc[6], "0");
  EXPECT_NEAR(std::stod(arc[7]), 0, 1e-6);
  EXPECT_NEAR(std::stod(arc[8]), r, 1e-6);

  // The spline's path passes through every fit point: they are the ends of
  // its cubic pieces (every third pair after the start).
  const SketchSegment& spline = *sketch.SegmentByName("Spline1");
  const std::vector<double> path = Numbers(ElementOf(svg, "Spline1"));
  ASSERT_EQ(path.size(), 2 + 6 * (spline.fitPoints.size() - 1));
  for (size_t k = 0; k < spline.fitPoints.size(); ++k) {
    const size_t at = k == 0 ? 0 : 2 + 6 * (k - 1) + 4;
    EXPECT_NEAR(path[at], spline.fitPoints[k]->X() * 1000, 1e-6) << "fit point " << k;
    EXPECT_NEAR(path[at + 1], spline.fitPoints[k]->Y() * 1000, 1e-6) << "fit point " << k;
  }
}

// Other programs import the drawing at its real size: the physical width
// and height are the view box's, in millimetres, and the view box holds
// every entity.
TEST(SketchDrawing, CarriesItsPhysicalSizeInMillimetres) {
  Application app;
  Document& doc = *app.NewPart();
  const std::string svg = SketchToSvg(DrawProfile(doc));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      svg, m, std::regex(R"re(<svg [^>]*width="(\S+)mm" height="(\S+)mm" viewBox="(\S+) (\S+) (\S+) (\S+)")re")));
  const double width = std::stod(m[1]), height = std::stod(m[2]);
  const double left = std::stod(m[3]), top = std::stod(m[4]);
  EXPECT_DOUBLE_EQ(width, std::stod(m[5]));
  EXPECT_DOUBLE_EQ(height, std::stod(m[6]));
  // The sketch's y axis points up; the view box is in SVG's y-down frame.
  const std::vector<double> line = Numbers(ElementOf(svg, "Line2"));
  for (size_t i = 0; i < line.size(); i += 2) {
    EXPECT_GE(line[i], left);
    EXPECT_LE(line[i], left + width);
    EXPECT_GE(-line[i + 1], top);
    EXPECT_LE(-line[i + 1], top + height);
  }
}

}  // namespace
}  // namespace rovindel::cad
