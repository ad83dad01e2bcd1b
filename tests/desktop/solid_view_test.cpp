// The 3-D view of a part: the camera's arithmetic, the picture painted from
// a mesh, the view of a document's body as it changes, the document
// window's tools, and the host's Save As STEP and STL.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "builders/spur/spline_point_export.h"
#include "desktop/desktop_host.h"
#include "desktop/document_view.h"
#include "desktop/host_window.h"
#include "desktop/modal_dialogs.h"
#include "desktop/solid_camera.h"
#include "desktop/solid_picture.h"
#include "desktop/solid_view_model.h"
#include "platform/cad/application.h"
#include "platform/cad/dimension.h"
#include "platform/cad/document.h"
#include "platform/settings/settings_store.h"
#include "support/designer_input.h"
#include "support/scripted_common_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

using cad::Vec3;

constexpr double kBlockX = 0.040, kBlockY = 0.020, kBlockZ = 0.010;

// A 40 x 20 mm rectangle on the front plane extruded 10 mm.
cad::Feature& Block(cad::Document& doc) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(0, 0, 0, kBlockX, 0, 0);
  doc.CreateLine(kBlockX, 0, 0, kBlockX, kBlockY, 0);
  doc.CreateLine(kBlockX, kBlockY, 0, 0, kBlockY, 0);
  doc.CreateLine(0, kBlockY, 0, 0, 0, 0);
  return *doc.FeatureExtrusion(true, false, false, 0, 0, kBlockZ, 0, false, false, false, false, 0, 0, false, false);
}

struct Extent {
  Vec3 low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  Vec3 high = -low;
};

Extent ExtentOf(const std::vector<Vec3>& points) {
  Extent e;
  for (const Vec3& p : points) {
    e.low = {std::min(e.low.x, p.x), std::min(e.low.y, p.y), std::min(e.low.z, p.z)};
    e.high = {std::max(e.high.x, p.x), std::max(e.high.y, p.y), std::max(e.high.z, p.z)};
  }
  return e;
}

void ExpectNear(const Vec3& a, const Vec3& b, double tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

bool White(QRgb pixel) { return pixel == qRgb(255, 255, 255); }
// The face colour is blue, the highlight orange, the edges one dark grey.
bool Highlighted(QRgb pixel) { return qRed(pixel) > qBlue(pixel) + 40; }
bool Face(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 40; }
bool Edge(QRgb pixel) { return pixel == qRgb(25, 30, 40); }

int Count(const QImage& image, bool (*counts)(QRgb)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += counts(image.pixel(x, y)) ? 1 : 0;
  return n;
}

TEST(SolidCamera, StandardViewsLookAlongTheirAxesWithTheHostsScreenAxes) {
  // The front plane is x-y seen from +z; the top is seen from +y with -z
  // up the screen; the right from +x with -z to the right.
  struct Case {
    const char* name;
    StandardView view;
    Vec3 toward, screenRight, screenUp;
  };
  const double s3 = 1 / std::sqrt(3.0), s2 = 1 / std::sqrt(2.0);
  const Case cases[] = {
      {"front", StandardView::Front, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {"back", StandardView::Back, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
      {"left", StandardView::Left, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {"right", StandardView::Right, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {"top", StandardView::Top, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {"bottom", StandardView::Bottom, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      // The isometric view keeps the model's y axis upright on the screen.
      {"isometric", StandardView::Isometric, {s3, s3, s3}, {s2, 0, -s2}, {-s3 * s2, 2 * s3 * s2, -s3 * s2}},
  };
  for (const Case& c : cases) {
    SolidCamera camera;
    camera.SetViewport(400, 300);
    camera.Look(c.view);
    ExpectNear(camera.Toward(), c.toward, 1e-12, c.name);
    // A point on the line of sight lands on the target's pixel, nearer.
    const ScreenPoint target = camera.Project(camera.Target());
    const ScreenPoint along = camera.Project(camera.Target() + c.toward * 0.01);
    EXPECT_NEAR(along.x, target.x, 1e-9) << c.name;
    EXPECT_NEAR(along.y, target.y, 1e-9) << c.name;
    EXPECT_GT(along.depth, target.depth) << c.name;
    const ScreenPoint right = camera.Project(camera.Target() + c.screenRight * 0.01);
    EXPECT_NEAR(right.x - target.x, 0.01 * camera.Scale(), 1e-9) << c.name;
    EXPECT_NEAR(right.y, target.y, 1e-9) << c.name;
    const ScreenPoint up = camera.Project(camera.Target() + c.screenUp * 0.01);
    EXPECT_NEAR(up.x, target.x, 1e-9) << c.name;
    EXPECT_NEAR(target.y - up.y, 0.01 * camera.Scale(), 1e-9) << c.name;
  }
  StandardView named = StandardView::Front;
  EXPECT_TRUE(StandardViewNamed("*Isometric", named));
  EXPECT_EQ(named, StandardView::Isometric);
  EXPECT_FALSE(StandardViewNamed("Isometric", named));
}

TEST(SolidCamera, FitShowsTheWholeBoxCentredAndAsLargeAsTheMarginAllows) {
  struct Case {
    const char* name;
    StandardView view;
    int width, height;
    Vec3 low, high;
  };
  const Case cases[] = {
      {"wide box, front", StandardView::Front, 400, 300, {-0.1, 0, 0}, {0.1, 0.02, 0.01}},
      {"tall box, right", StandardView::Right, 400, 300, {0, -0.5, 0}, {0.01, 0.5, 0.02}},
      {"gear blank, isometric", StandardView::Isometric, 640, 480, {-0.06, -0.06, 0}, {0.06, 0.06, 0.02}},
      {"far from the origin, top", StandardView::Top, 300, 500, {1, 2, 3}, {1.03, 2.01, 3.08}},
  };
  for (const Case& c : cases) {
    SolidCamera camera;
    camera.SetViewport(c.width, c.height);
    camera.Look(c.view);
    // Zoomed and panned far away first: the fit owes nothing to before.
    camera.Zoom(37, 5, 5);
    camera.Pan(-900, 400);
    camera.FitBox(c.low, c.high);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int i = 0; i < 8; ++i) {
      const ScreenPoint p = camera.Project({(i & 1) ? c.high.x : c.low.x, (i & 2) ? c.high.y : c.low.y,
                                            (i & 4) ? c.high.z : c.low.z});
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const double margin = 0.05 * std::min(c.width, c.height);
    EXPECT_GE(x0, margin - 1e-9) << c.name;
    EXPECT_GE(y0, margin - 1e-9) << c.name;
    EXPECT_LE(x1, c.width - margin + 1e-9) << c.name;
    EXPECT_LE(y1, c.height - margin + 1e-9) << c.name;
    EXPECT_NEAR((x0 + x1) / 2, c.width / 2.0, 1e-9) << c.name;
    EXPECT_NEAR((y0 + y1) / 2, c.height / 2.0, 1e-9) << c.name;
    // Touching the margin across or up and down: no larger would fit.
    EXPECT_NEAR(std::max((x1 - x0) / (c.width - 2 * margin), (y1 - y0) / (c.height - 2 * margin)), 1, 1e-9)
        << c.name;
  }
}

TEST(SolidCamera, OrbitTurnsAboutTheTargetAndPanAndZoomFollowThePointer) {
  SolidCamera camera;
  camera.SetViewport(400, 300);
  camera.Look(StandardView::Front);
  camera.FitBox({0, 0, 0}, {0.04, 0.02, 0.01});
  const Vec3 target = camera.Target();
  const ScreenPoint centre = camera.Project(target);

  // Across turns about the screen's up, down about its right; the frame
  // stays square and the target stays where it is on the screen.
  camera.Orbit(60, 0);
  ExpectNear(camera.Up(), {0, 1, 0}, 1e-12, "up after a drag across");
  EXPECT_LT(camera.Toward().x, 0) << "dragging right shows the model's left side";
  const Vec3 right = camera.Right();
  camera.Orbit(0, 40);
  ExpectNear(camera.Right(), right, 1e-12, "right after a drag down");
  EXPECT_GT(camera.Toward().y, 0) << "dragging down shows the model's top";
  EXPECT_NEAR(cad::Dot(camera.Toward(), camera.Up()), 0, 1e-12);
  EXPECT_NEAR(cad::Dot(camera.Toward(), camera.Right()), 0, 1e-12);
  EXPECT_NEAR(cad::Length(camera.Toward()), 1, 1e-12);
  ExpectNear(camera.Target(), target, 0, "target");
  EXPECT_NEAR(camera.Project(target).x, centre.x, 1e-9);
  EXPECT_NEAR(camera.Project(target).y, centre.y, 1e-9);
  // Back the same way, the view is the front view again.
  camera.Orbit(0, -40);
  camera.Orbit(-60, 0);
  ExpectNear(camera.Toward(), {0, 0, 1}, 1e-12, "back to the front");

  // A pan drags every point with the pointer.
  const Vec3 corner{0.04, 0.02, 0.01};
  const ScreenPoint before = camera.Project(corner);
  camera.Pan(25, -10);
  EXPECT_NEAR(camera.Project(corner).x - before.x, 25, 1e-9);
  EXPECT_NEAR(camera.Project(corner).y - before.y, -10, 1e-9);

  // The wheel enlarges about the pointer: the point under it stays.
  const double scale = camera.Scale();
  const ScreenPoint under = camera.Project(corner);
  camera.Zoom(2, under.x, under.y);
  EXPECT_NEAR(camera.Scale(), 2 * scale, 1e-9);
  EXPECT_NEAR(camera.Project(corner).x, under.x, 1e-9);
  EXPECT_NEAR(camera.Project(corner).y, under.y, 1e-9);
}

// Two triangles making a 20 mm square in the front plane, made by features
// 7 (lower right) and 9 (upper left), with the square's outline as an edge,
// and an edge behind the square that reaches out past it.
cad::SolidMesh Square() {
  cad::SolidMesh mesh;
  mesh.vertices = {{0, 0, 0}, {0.02, 0, 0}, {0.02, 0.02, 0}, {0, 0.02, 0}};
  mesh.triangles = {{0, 1, 2}, {0, 2, 3}};
  mesh.triangleFeature = {7, 9};
  mesh.edges = {{{0, 0, 0}, {0.02, 0, 0}, {0.02, 0.02, 0}, {0, 0.02, 0}, {0, 0, 0}},
                {{-0.01, 0.005, -0.005}, {0.03, 0.005, -0.005}}};
  return mesh;
}

TEST(SolidPicture, HighlightsTheChosenFeaturesFacesAndHidesEdgesBehindFaces) {
  const cad::SolidMesh mesh = Square();
  EXPECT_EQ(FacesOf(mesh, 9), (std::vector<bool>{false, true}));
  EXPECT_EQ(FacesOf(mesh, 3), (std::vector<bool>{false, false}));

  SolidCamera camera;
  camera.SetViewport(200, 200);
  camera.Look(StandardView::Front);
  camera.Fit({{-0.01, 0, 0}, {0.03, 0.02, 0}});
  const QImage image = PaintSolid(mesh, camera, FacesOf(mesh, 9));
  auto at = [&](const Vec3& p) {
    const ScreenPoint s = camera.Project(p);
    return image.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_TRUE(Highlighted(at({0.005, 0.015, 0}))) << "feature 9's half";
  EXPECT_TRUE(Face(at({0.015, 0.005, 0}))) << "feature 7's half";
  EXPECT_TRUE(White(at({-0.005, 0.015, 0}))) << "beside the square";
  // The outline shows; the edge behind the square only where it passes by.
  EXPECT_TRUE(Edge(at({0.01, 0.0199, 0})) || Edge(at({0.01, 0.0201, 0})));
  EXPECT_TRUE(Edge(at({-0.005, 0.005, 0})));
  EXPECT_TRUE(Edge(at({0.025, 0.005, 0})));
  EXPECT_FALSE(Edge(at({0.01, 0.005, 0})));

  // Seen from behind, the square faces away and is left out.
  camera.Look(StandardView::Back);
  const QImage behind = PaintSolid(mesh, camera, {});
  EXPECT_EQ(Count(behind, Face) + Count(behind, Highlighted), 0);
}

class PartView : public ::testing::Test {
 protected:
  PartView() : doc(*cad.NewPart()), block(Block(doc)) {}

  cad::Application cad;
  cad::Document& doc;
  cad::Feature& block;
};

TEST_F(PartView, MeshesTheBodyAgainWhenTheDocumentChanges) {
  // The body is first seen in the view the document names.
  doc.ShowNamedView2("*Top", 5);
  DocumentView view(doc);
  SolidViewModel& solid = view.Solid();
  Extent e = ExtentOf(solid.Mesh().vertices);
  ExpectNear(e.high - e.low, {kBlockX, kBlockY, kBlockZ}, 1e-9, "block");
  ExpectNear(solid.Camera().Toward(), {0, 1, 0}, 1e-12, "top view");
  EXPECT_FALSE(solid.Mesh().edges.empty());
  EXPECT_EQ(solid.Mesh().triangleFeature.size(), solid.Mesh().triangles.size());

  // The depth's value, read at the next look.
  cad::Dimension& depth = *block.DimensionByRole("Depth1");
  depth.SetSystemValue(2 * kBlockZ);
  view.Refresh();
  e = ExtentOf(solid.Mesh().vertices);
  EXPECT_NEAR(e.high.z - e.low.z, 2 * kBlockZ, 1e-9);

  // Suppressed, there is no body and nothing wrong.
  doc.SelectByID(block.Name(), "BODYFEATURE", 0, 0, 0);
  doc.EditSuppress();
  view.Refresh();
  EXPECT_TRUE(solid.Mesh().triangles.empty());
  EXPECT_TRUE(solid.Problem().empty());
  EXPECT_EQ(Count(view.SolidWidget().grab().toImage(), Face), 0);

  // A body that cannot be built is explained, not thrown.
  doc.SelectByID(block.Name(), "BODYFEATURE", 0, 0, 0);
  doc.EditUnsuppress();
  depth.SetSystemValue(0);
  view.Refresh();
  EXPECT_TRUE(solid.Mesh().triangles.empty());
  EXPECT_NE(solid.Problem().find(block.Name()), std::string::npos) << solid.Problem();
  view.SolidWidget().grab();
}

// A large disc with one narrow slot through it is drawn with chords a small
// share of the slot's width, not of the disc's size: the rim's chords stray
// from the circle by no more than a tenth of the slot's width.
TEST(PartViewMesh, FollowsThePartsSmallestFeatureNotItsSize) {
  constexpr double radius = 0.4, thickness = 0.01, slot = 0.001;
  cad::Application cad;
  cad::Document& doc = *cad.NewPart();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, radius, 0, 0);
  ASSERT_NE(doc.FeatureExtrusion(true, false, false, 6, 0, thickness, 0, false, false, false, false, 0, 0, false, false),
            nullptr);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(0.3, -slot / 2, 0, 0.306, -slot / 2, 0);
  doc.CreateLine(0.306, -slot / 2, 0, 0.306, slot / 2, 0);
  doc.CreateLine(0.306, slot / 2, 0, 0.3, slot / 2, 0);
  doc.CreateLine(0.3, slot / 2, 0, 0.3, -slot / 2, 0);
  ASSERT_NE(doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false),
            nullptr);

  DocumentView view(doc);
  const cad::SolidMesh& mesh = view.Solid().Mesh();
  int chords = 0;
  double worst = 0;
  for (const std::vector<Vec3>& line : mesh.edges)
    for (size_t k = 1; k < line.size(); ++k) {
      const Vec3& a = line[k - 1];
      const Vec3& b = line[k];
      if (std::abs(std::hypot(a.x, a.y) - radius) > 1e-9 || std::abs(std::hypot(b.x, b.y) - radius) > 1e-9) continue;
      ++chords;
      worst = std::max(worst, radius - std::hypot((a.x + b.x) / 2, (a.y + b.y) / 2));
    }
  EXPECT_GT(chords, 0);
  EXPECT_LE(worst, slot / 10);
}

// Each face the view highlights for a feature lies where that feature made
// faces: the hole's walls on the hole's outline, the block's on its outside.
TEST_F(PartView, HighlightedFacesLieWhereTheirFeatureMadeThem) {
  constexpr double x0 = 0.010, x1 = 0.020, y0 = 0.005, y1 = 0.015;
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(x0, y0, 0, x1, y0, 0);
  doc.CreateLine(x1, y0, 0, x1, y1, 0);
  doc.CreateLine(x1, y1, 0, x0, y1, 0);
  doc.CreateLine(x0, y1, 0, x0, y0, 0);
  const cad::Feature& hole =
      *doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  SolidViewModel solid(doc);
  const cad::SolidMesh& mesh = solid.Mesh();
  auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  auto onHoleWall = [&](const Vec3& p) {
    return (near(p.x, x0) || near(p.x, x1) || near(p.y, y0) || near(p.y, y1)) && p.x > x0 - 1e-9 &&
           p.x < x1 + 1e-9 && p.y > y0 - 1e-9 && p.y < y1 + 1e-9;
  };
  auto onOutside = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
    for (double Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z})
      for (double plane : {0.0, axis == &Vec3::x ? kBlockX : axis == &Vec3::y ? kBlockY : kBlockZ})
        if (near(a.*axis, plane) && near(b.*axis, plane) && near(c.*axis, plane)) return true;
    return false;
  };
  solid.Highlight(hole.Id());
  const std::vector<bool> holeFaces = solid.HighlightedTriangles();
  solid.Highlight(block.Id());
  const std::vector<bool> blockFaces = solid.HighlightedTriangles();
  ASSERT_EQ(holeFaces.size(), mesh.triangles.size());
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Vec3 &a = mesh.vertices[mesh.triangles[t][0]], &b = mesh.vertices[mesh.triangles[t][1]],
               &c = mesh.vertices[mesh.triangles[t][2]];
    if (holeFaces[t]) {
      EXPECT_TRUE(onHoleWall(a) && onHoleWall(b) && onHoleWall(c)) << "triangle " << t;
    }
    if (blockFaces[t]) {
      EXPECT_TRUE(onOutside(a, b, c)) << "triangle " << t;
    }
    EXPECT_FALSE(holeFaces[t] && blockFaces[t]);
  }
}

TEST_F(PartView, TreeChoiceHighlightsAndToolsAndMouseMoveTheView) {
  DocumentView view(doc);
  view.resize(900, 600);
  view.show();
  QWidget& widget = view.SolidWidget();
  SolidViewModel& solid = view.Solid();
  const QImage first = widget.grab().toImage();
  EXPECT_GT(Count(first, Face), first.width() * first.height() / 20) << "the block is shown";
  EXPECT_GT(Count(first, Edge), 0) << "with its edges";

  // Choosing the extrusion in the tree highlights its faces; the choice
  // outlives a change that rebuilds the tree.
  QTreeWidget& tree = view.FeatureTree();
  QTreeWidgetItem* row = tree.findItems(QString::fromStdString(block.Name()), Qt::MatchExactly).front();
  tree.setCurrentItem(row);
  EXPECT_EQ(solid.Highlighted(), block.Id());
  block.DimensionByRole("Depth1")->SetSystemValue(1.5 * kBlockZ);
  view.Refresh();
  EXPECT_EQ(solid.Highlighted(), block.Id());
  EXPECT_EQ(tree.currentItem()->text(0).toStdString(), block.Name());
  EXPECT_EQ(solid.HighlightedTriangles(), FacesOf(solid.Mesh(), block.Id()));

  QAction* front = view.ViewTools().findChild<QAction*>("front");
  ASSERT_NE(front, nullptr);
  front->trigger();
  ExpectNear(solid.Camera().Toward(), {0, 0, 1}, 1e-12, "front");

  // A left drag orbits about the target; the wheel zooms in.
  const Vec3 target = solid.Camera().Target();
  const QPointF from(200, 150), to(260, 150);
  QMouseEvent press(QEvent::MouseButtonPress, from, widget.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QApplication::sendEvent(&widget, &move);
  EXPECT_LT(solid.Camera().Toward().x, 0);
  ExpectNear(solid.Camera().Target(), target, 0, "target after the drag");
  const double scale = solid.Camera().Scale();
  QWheelEvent wheel(from, widget.mapToGlobal(from), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
  EXPECT_GT(solid.Camera().Scale(), scale);

  // Fit brings the whole block back after the zoom.
  view.ViewTools().findChild<QAction*>("fit")->trigger();
  const QImage fitted = widget.grab().toImage();
  for (int x : {0, fitted.width() - 1})
    for (int y = 0; y < fitted.height(); ++y) ASSERT_TRUE(White(fitted.pixel(x, y))) << x << "," << y;
}

QAction* FileAction(HostWindow& host, const char* name) {
  auto* file = host.Window().findChild<QMenu*>("File");
  return file != nullptr ? file->findChild<QAction*>(name) : nullptr;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HostWindow, SavesThePartsSolidAsStepAndStl) {
  testing::TempDir dir;
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  EXPECT_FALSE(FileAction(host, "saveAsStep")->isEnabled());
  EXPECT_FALSE(FileAction(host, "saveAsStl")->isEnabled());
  cad::Document& part = *cad.NewPart();
  Block(part);
  host.Sync();
  ASSERT_TRUE(FileAction(host, "saveAsStep")->isEnabled());

  const auto step = dir / "block.step";
  dialogs.ExpectSave(step.string());
  FileAction(host, "saveAsStep")->trigger();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].fileName, "Part1.step");
  EXPECT_EQ(dialogs.Requests()[0].defaultExtension, "step");
  const std::string text = ReadWhole(step);
  EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
  EXPECT_NE(text.find("AUTOMOTIVE_DESIGN"), std::string::npos) << "AP214";
  EXPECT_NE(text.find("PRODUCT('Part1','Part1'"), std::string::npos);
  EXPECT_NE(text.find("MANIFOLD_SOLID_BREP"), std::string::npos);
  // The part's own file is not touched.
  EXPECT_TRUE(part.GetPathName().empty());

  // The STL holds whole triangles, in millimetres, spanning the block.
  const auto stl = dir / "block.stl";
  dialogs.ExpectSave(stl.string());
  FileAction(host, "saveAsStl")->trigger();
  const std::string bytes = ReadWhole(stl);
  ASSERT_GE(bytes.size(), 84u);
  uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  EXPECT_GE(count, 12u);
  ASSERT_EQ(bytes.size(), 84u + 50u * count);
  std::vector<Vec3> corners;
  for (uint32_t t = 0; t < count; ++t)
    for (int k = 0; k < 3; ++k) {
      float xyz[3];
      std::memcpy(xyz, bytes.data() + 84 + 50 * t + 12 + 12 * k, 12);
      corners.push_back({xyz[0], xyz[1], xyz[2]});
    }
  const Extent e = ExtentOf(corners);
  ExpectNear(e.high - e.low, {40, 20, 10}, 1e-4, "STL extent");

  // Cancelled, nothing is written; a part with no body says so.
  dialogs.ExpectSaveCancelled();
  FileAction(host, "saveAsStep")->trigger();
  cad.NewPart();
  host.Sync();
  const auto empty = dir / "empty.step";
  dialogs.ExpectSave(empty.string());
  messages.Expect("Cannot save " + empty.string() + ":\rThe part has no body", forms::msgbox::Critical,
                  forms::msgbox::Ok);
  FileAction(host, "saveAsStep")->trigger();
  EXPECT_FALSE(std::filesystem::exists(empty));
}

// A helical gear built in the desktop as a designer builds it, seen in its
// document window; the picture is kept for a person to look at.
TEST(HelicalGear, BuiltInTheHostIsShownShadedInItsDocumentWindow) {
  MemorySettingsStore settings;
  DesktopHost host(settings);
  host.Show();
  QAction* addin = host.Window().Window().findChild<QAction*>("Rovindel@Tessivane");
  ASSERT_NE(addin, nullptr);
  addin->trigger();
  testing::ModalRecorder answers;
  // A message box breaks its lines where the program's text has a carriage return.
  answers.Answer(QString::fromUtf8(kSplinePointQuestion).replace('\r', '\n').toStdString(), QMessageBox::No);
  MainWindowControls& w = host.program().main;
  testing::Choose(w.cmbGearType, "Helical R.H.");
  testing::Enter(w.txtGearNumberofTeeth, "20");
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  w.cmdDraw.UserClicks();
  host.Window().Sync();
  DocumentView* part = host.Window().ActiveDocument();
  ASSERT_NE(part, nullptr);
  const SpurDesign& s = host.program().design.spur;
  ASSERT_EQ(s.NumberOfTeeth[2], 20);
  ASSERT_GT(s.HelixAngle, 0);

  // The whole gear, its face width deep and no wider than its outside
  // diameter, nor narrower than its root circle.
  const Extent e = ExtentOf(part->Solid().Mesh().vertices);
  EXPECT_NEAR(e.high.z - e.low.z, s.FaceWidth[2] / 1000, 1e-6);
  for (double span : {e.high.x - e.low.x, e.high.y - e.low.y}) {
    EXPECT_LE(span, s.MajorDiameter[2] / 1000 + 1e-6);
    EXPECT_GE(span, s.MinorDiameter[2] / 1000);
  }
  QWidget& view = part->SolidWidget();
  const QImage picture = view.grab().toImage();
  EXPECT_GT(Count(picture, Face), picture.width() * picture.height() / 10);
  EXPECT_GT(Count(picture, Edge), 0);
  const testing::ArtefactDir folder("desktop");
  auto keep = [&folder](const QImage& image, const std::string& name) {
    const auto png = folder / name;
    ASSERT_TRUE(image.save(QString::fromStdString(png.string()))) << png;
    std::cout << "grab: " << png.string() << "\n";
  };
  keep(picture, "host-helical-gear-3d.png");
  keep(part->parentWidget()->grab().toImage(), "host-helical-gear-window.png");

  // The tooth pattern chosen in the tree: its faces are the highlighted ones.
  const std::string pattern = host.program().featureNames.ToothPattern;
  const QList<QTreeWidgetItem*> rows =
      part->FeatureTree().findItems(QString::fromStdString(pattern), Qt::MatchExactly);
  ASSERT_EQ(rows.size(), 1);
  part->FeatureTree().setCurrentItem(rows.front());
  const int id = part->Document().FeatureByName(pattern)->Id();
  EXPECT_EQ(part->Solid().HighlightedTriangles(), FacesOf(part->Solid().Mesh(), id));
  keep(view.grab().toImage(), "host-helical-gear-3d-tooth-pattern.png");
}

}  // namespace
}  // namespace rovindel::desktop
