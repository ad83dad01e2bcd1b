// The window of one CAD document: its feature tree (name, type, suppression
// of every feature, in creation order) beside the body in 3-D, shaded with
// its edges, and a drawing of each of its sketches, each drawn in its own
// plane and zoomed to fit, so that a small tooth sketch reads as well as the
// blank's. Choosing a feature in the tree highlights the faces it made. An
// assembly's window lists its components and mates as well, and shows its
// parts placed; choosing a component highlights it.
#pragma once

#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "desktop/solid_view_model.h"
#include "platform/cad/document.h"
#include "platform/cad/sketch.h"

class QAction;
class QScrollArea;
class QToolBar;
class QTreeWidget;

namespace rovindel::desktop {

// The extent of a sketch in its own coordinates, metres.
struct SketchBounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;
  void Add(double x, double y);
};

// What the sketch draws: its solid segments, sampled along their length.
// Construction geometry, such as a centre line from the gear's axis, and the
// points that belong to no segment count only in a sketch with nothing else.
SketchBounds BoundsOf(const cad::Sketch& sketch);

// Maps sketch coordinates into `viewport`: the bounds centred, as large as
// fits with the aspect kept, and the sketch's y axis pointing up.
QTransform FitToView(const SketchBounds& bounds, const QRectF& viewport);

// One sketch, painted zoomed to fit the widget. It finds its sketch by the
// feature's id at every paint, so it never holds on to an entity.
class SketchView : public QWidget {
 public:
  SketchView(const cad::Document& document, int featureId, QWidget* parent = nullptr);
  // Nothing once the document no longer has the sketch.
  const cad::Sketch* Sketch() const;
  QSize sizeHint() const override { return {320, 320}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const cad::Document& document_;
  int featureId_;
};

class DocumentView : public QWidget {
 public:
  // The document must outlive the view.
  explicit DocumentView(cad::Document& document, QWidget* parent = nullptr);

  const cad::Document& Document() const { return document_; }
  // Reads the document again when it has changed since the last look.
  void Refresh();

  QTreeWidget& FeatureTree() const { return *tree_; }
  const std::vector<SketchView*>& Sketches() const { return sketches_; }
  SolidViewModel& Solid() { return solid_; }
  QWidget& SolidWidget() const { return *solidView_; }
  // Fit and the standard views, above the 3-D view.
  QToolBar& ViewTools() const { return *viewTools_; }
  // A new sketch on each main plane, "Edit Sketch" for the sketch chosen in
  // the tree and "Close Sketch", above the tree.
  QToolBar& SketchTools() const { return *sketchTools_; }

 private:
  void Rebuild();
  void ShowSketchOf(int featureId);
  void Choose(int featureId);
  void SyncSketchTools();

  cad::Document& document_;
  SolidViewModel solid_;
  QTreeWidget* tree_;
  QToolBar* viewTools_;
  QToolBar* sketchTools_;
  QAction* editSketch_ = nullptr;
  QAction* closeSketch_ = nullptr;
  int chosen_ = 0;
  QWidget* solidView_;
  QScrollArea* drawings_;
  std::vector<SketchView*> sketches_;
  uint64_t seen_ = 0;
};

}  // namespace rovindel::desktop
