// An assembly opened in the host: its window lists the components and the
// mates, its 3-D view paints both parts where their frames put them, and
// File > Save As STEP writes the assembly.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMainWindow>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "desktop/document_view.h"
#include "desktop/host_window.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "support/scripted_common_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

// Builds a worm and wheel assembly on disk through the CAD application, then opens it in a host
// window and checks what a designer would see. The parts and the assembly are saved and closed
// first, so the window has to load them from their files. One test follows that document through
// the feature tree, the solid mesh, the grabbed pictures and the STEP text. The mesh is measured
// against the same constants, in metres, that sized the cylinders and set the distance mate.
constexpr double kWheelRadius = 0.04, kWheelWidth = 0.012;
constexpr double kWormRadius = 0.01, kWormLength = 0.06;
constexpr double kCentreDistance = kWheelRadius + kWormRadius;

// A cylinder about the part's z axis, its front plane the mid-plane, with
// "Axis1" on the z axis.
void SaveCylinder(cad::Application& cad, const std::filesystem::path& path, double radius, double length) {
  cad::Document& part = *cad.NewPart();
  part.SelectByID("Plane1", "PLANE", 0, 0, 0);
  // The first InsertSketch opens a sketch on the selected plane and the second closes it, so the
  // circle must be drawn between the two.
  part.InsertSketch();
  part.CreateCircleByRadius(0, 0, 0, radius);
  part.InsertSketch();
  part.FeatureExtrusion(true, false, false, 6, 0, length, 0, false, false, false, false, 0, 0, false, false);
  part.SelectByID("Plane2", "PLANE", 0, 0, 0);
  // Adds to the selection instead of replacing it: the axis is the line where the two planes meet,
  // so both must be selected when InsertAxis runs.
  part.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  part.InsertAxis();
  part.SaveAs(path);
  cad.CloseDoc(&part);
}

// Selects two entities and mates them. The first selection replaces what was selected and the
// second appends to it. The teeth and threads matter to the gear mate only, so the other mates
// leave them at 1 : 1.
void Mate(cad::Document& a, const std::string& first, const char* firstType, const std::string& second,
          const char* secondType, int kind, double distance, double teeth = 1, double threads = 1) {
  a.ClearSelection2(true);
  a.Extension().SelectByID2(first, firstType, 0, 0, 0, false, 0);
  a.Extension().SelectByID2(second, secondType, 0, 0, 0, true, 0);
  int status = 0;
  a.AddMate2(kind, 0, false, distance, 0, 0, teeth, threads, 0, 0, 0, status);
  a.ClearSelection2(true);
}

// The worm fixed along z at the origin, the wheel across it a centre
// distance up, coupled 40 : 2.
std::filesystem::path SaveAssembly(cad::Application& cad, const std::filesystem::path& folder) {
  SaveCylinder(cad, folder / "wheel.json", kWheelRadius, kWheelWidth);
  SaveCylinder(cad, folder / "worm.json", kWormRadius, kWormLength);
  cad::Document& a = *cad.NewAssembly();
  a.AddComponent4(folder / "worm.json", cad::kDefaultConfiguration, 0, 0, 0);
  // The wheel starts at y = 0.1, away from its final place, so the mates have to bring it down to
  // 0.05.
  a.AddComponent4(folder / "wheel.json", cad::kDefaultConfiguration, 0, 0.1, 0);
  // The first two mates put the wheel's axis in the plane z = 0 and its mid-plane on x = 0, which
  // turns the axis along x. The distance mate then fixes its height over the plane y = 0.
  Mate(a, "Axis1@wheel-1", "AXIS", "Plane1", "PLANE", 0, 0);
  Mate(a, "Plane1@wheel-1", "PLANE", "Plane3", "PLANE", 0, 0);
  Mate(a, "Axis1@wheel-1", "AXIS", "Plane2", "PLANE", 5, kCentreDistance);
  Mate(a, "Axis1@wheel-1", "AXIS", "Axis1@worm-1", "AXIS", 10, 0, 40, 2);
  const auto path = folder / "set.json";
  a.SaveAs(path);
  cad.CloseDoc(&a);
  return path;
}

QAction* FileAction(HostWindow& host, const char* name) {
  auto* file = host.Window().findChild<QMenu*>("File");
  return file != nullptr ? file->findChild<QAction*>(name) : nullptr;
}

// Searches the top-level rows by their first column. A missing or duplicate name gives the
// placeholder text, so the comparison fails with a readable message.
QString Row(const QTreeWidget& tree, const char* name, int column) {
  const auto rows = tree.findItems(QString::fromUtf8(name), Qt::MatchExactly);
  return rows.size() == 1 ? rows[0]->text(column) : QStringLiteral("(no single row)");
}

// Counts the pixels whose red exceeds their blue by more than 40: red 200 with blue 159 counts,
// with blue 160 it does not.
int Highlighted(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qRed(image.pixel(x, y)) > qBlue(image.pixel(x, y)) + 40 ? 1 : 0;
  return n;
}

TEST(AssemblyWindow, ListsComponentsAndMatesShowsBothPartsAndSavesAsStep) {
  testing::TempDir dir;
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  const auto path = SaveAssembly(cad, dir.path());
  // Declared last, so it is destroyed before the application and the scripted dialogs it was
  // given.
  HostWindow host(cad, dialogs, messages);
  host.Show();
  ASSERT_TRUE(host.OpenDocument(path));
  DocumentView& view = *host.ActiveDocument();
  const QTreeWidget& tree = view.FeatureTree();
  EXPECT_EQ(Row(tree, "worm-1", 1), "Component");
  EXPECT_EQ(Row(tree, "worm-1", 2), "worm.json (Default), fixed");
  EXPECT_EQ(Row(tree, "wheel-1", 2), "wheel.json (Default)");
  EXPECT_EQ(Row(tree, "Coincident1", 1), "Coincident mate");
  EXPECT_EQ(Row(tree, "Coincident1", 2), "Axis1@wheel-1@set, Plane1");
  // The mate's 0.05 is listed in millimetres. An entity of a component carries the assembly's
  // name, "@set", while the assembly's own plane stands bare.
  EXPECT_EQ(Row(tree, "Distance1", 2), "Axis1@wheel-1@set, Plane2; 50 mm");
  EXPECT_EQ(Row(tree, "GearMate1", 1), "Gear mate");
  EXPECT_EQ(Row(tree, "GearMate1", 2), "Axis1@wheel-1@set, Axis1@worm-1@set; ratio 40 : 2");
  EXPECT_FALSE(view.SketchTools().isVisibleTo(&view));

  // Each part's triangles span its own cylinder where the mates put it:
  // the worm along z at the origin, the wheel along x a centre distance up.
  const cad::SolidMesh& mesh = view.Solid().Mesh();
  const cad::Document& assembly = view.Document();
  for (const auto& component : assembly.Components()) {
    // The bounds start inverted and well outside the parts, which reach no further than 0.09. A
    // component without triangles keeps them and fails the checks below.
    cad::Vec3 low{1, 1, 1}, high{-1, -1, -1};
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
      // In an assembly's mesh the feature recorded for a triangle is the id of its component,
      // which is how the two parts are told apart.
      if (mesh.triangleFeature[t] != component->Id()) continue;
      for (int k : mesh.triangles[t]) {
        const cad::Vec3& p = mesh.vertices[k];
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
      }
    }
    const bool worm = component->Name() == "worm-1";
    const cad::Vec3 half = worm ? cad::Vec3{kWormRadius, kWormRadius, kWormLength / 2}
                                : cad::Vec3{kWheelWidth / 2, kWheelRadius, kWheelRadius};
    // The wheel spans y from 0.05 - 0.04 = 0.01 to 0.09, so its lowest point just touches the
    // worm's surface at y = 0.01.
    const cad::Vec3 centre = worm ? cad::Vec3{} : cad::Vec3{0, kCentreDistance, 0};
    for (const auto& [got, want] : {std::pair{low, centre - half}, {high, centre + half}}) {
      EXPECT_NEAR(got.x, want.x, 1e-4) << component->Name();
      EXPECT_NEAR(got.y, want.y, 1e-4) << component->Name();
      EXPECT_NEAR(got.z, want.z, 1e-4) << component->Name();
    }
  }

  // Chosen in the list, each part lights up in the offscreen picture.
  QWidget& solid = view.SolidWidget();
  const testing::ArtefactDir folder("desktop");
  for (const char* name : {"worm-1", "wheel-1"}) {
    const auto rows = tree.findItems(QString::fromUtf8(name), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    // The row must be made current before the grab, as the picture is expected to show the
    // highlight that this choice causes.
    view.FeatureTree().setCurrentItem(rows[0]);
    const QImage picture = solid.grab().toImage();
    EXPECT_GT(Highlighted(picture), 200) << name;
    const auto png = folder / (std::string("assembly-") + name + ".png");
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string()))) << png;
    std::cout << "grab: " << png.string() << "\n";
  }

  // Save As STEP writes the assembly with a product per part.
  ASSERT_TRUE(FileAction(host, "saveAsStep")->isEnabled());
  EXPECT_FALSE(FileAction(host, "saveAsStl")->isEnabled());
  const auto step = dir / "set.step";
  // The answer has to be scripted before the trigger, because the action asks for the file name
  // while trigger() is still running.
  dialogs.ExpectSave(step.string());
  FileAction(host, "saveAsStep")->trigger();
  std::ifstream in(step, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The closing quote makes the whole name match, so a product called 'worm-1' would not pass for
  // 'worm'.
  for (const char* product : {"PRODUCT('set'", "PRODUCT('worm'", "PRODUCT('wheel'"})
    EXPECT_NE(text.find(product), std::string::npos) << product;
}

}  // namespace
}  // namespace rovindel::desktop
