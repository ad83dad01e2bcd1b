/*
 * Shows one CAD document as a tree of its parts, a solid view and a grid of sketch drawings.
 * Refresh compares a fingerprint of the document with the last one seen and, when they differ,
 * rebuilds the tree and the tiles. Choosing a tree item passes its id to Choose, which scrolls to
 * the matching sketch, lights the item in the solid and sets the sketch tools. Views hold feature
 * ids and look the sketch up at each use, so a removed feature leaves no stale pointer behind.
 */
#include "desktop/document_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <set>
#include <variant>

#include "desktop/sketch_commands.h"
#include "desktop/solid_view.h"
#include "platform/cad/dimension.h"
#include "platform/cad/feature.h"

namespace rovindel::desktop {

namespace {

constexpr double kMargin = 12;  // pixels between the drawing and the tile's edge
constexpr int kColumns = 2;     // sketch tiles side by side
// Holds the entity id on feature and component items. Notes, embedded objects and mates leave it
// unset, which reads back as 0, the value used here for nothing chosen.
constexpr int kIdRole = Qt::UserRole;

// The tool bar's views, each action named after its view for tests.
struct ViewTool {
  const char* name;
  const char* caption;
  StandardView view;
};
constexpr ViewTool kViewTools[] = {
    {"front", "Front", StandardView::Front},    {"back", "Back", StandardView::Back},
    {"left", "Left", StandardView::Left},       {"right", "Right", StandardView::Right},
    {"top", "Top", StandardView::Top},          {"bottom", "Bottom", StandardView::Bottom},
    {"isometric", "Isometric", StandardView::Isometric},
};

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The points of a sketch that belong to no segment: the builders place
// such points on purpose, for dimensions and selections.
std::vector<const cad::SketchPoint*> LonePoints(const cad::Sketch& sketch) {
  // Points are matched by address, not by position, so a free point lying exactly on a segment's
  // end still counts as lone.
  std::set<const cad::SketchPoint*> used;
  for (const auto& segment : sketch.Segments())
    for (const cad::SketchPoint* p : segment->DefiningPoints()) used.insert(p);
  std::vector<const cad::SketchPoint*> out;
  for (const auto& p : sketch.Points())
    if (used.count(p.get()) == 0) out.push_back(p.get());
  return out;
}

// FNV-1a over the values a view depends on.
class Hash {
 public:
  // Hashes the value's raw bytes, so T must be trivially copyable and free of padding, whose bytes
  // could differ between equal values. A pointer would be hashed by its address, not by what it
  // points to; strings take the overload below.
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) Byte(b);
  }
  void Add(const std::string& text) {
    for (char c : text) Byte(static_cast<unsigned char>(c));
    // The closing zero keeps neighbouring texts apart: without it "ab" then "c" would hash the
    // same as "a" then "bc".
    Byte(0);
  }
  uint64_t Value() const { return value_; }

 private:
  // FNV-1a takes the exclusive or before the multiplication; the product wraps at 64 bits, which
  // unsigned arithmetic defines.
  void Byte(unsigned char b) {
    value_ ^= b;
    value_ *= 1099511628211ULL;
  }
  uint64_t value_ = 14695981039346656037ULL;
};

// Tells apart every change of what the view shows: the tree, the values
// the body is made from, the sketches' entities and where they lie. The
// document keeps no revision of its own.
uint64_t Fingerprint(const cad::Document& document) {
  // Anything shown that can change without altering one of the values added here would leave the
  // view as it was, so a new item in the tree or the drawings needs its value added too. The order
  // of the calls counts as well: two features that swap places give another hash.
  Hash h;
  h.Add(document.RebuildCount());
  for (const cad::Note& note : document.Notes()) h.Add(document.ShownText(note));
  for (const cad::EmbeddedObject& object : document.EmbeddedObjects()) h.Add(object.name);
  for (const auto& component : document.Components()) {
    h.Add(component->Id());
    h.Add(component->Name());
    h.Add(component->fixed);
    for (const cad::Vec3& v : {component->placement.origin, component->placement.u, component->placement.v})
      for (double x : {v.x, v.y, v.z}) h.Add(x);
  }
  for (const auto& mate : document.Mates()) {
    h.Add(mate->name);
    h.Add(mate->ratioNumerator);
    h.Add(mate->ratioDenominator);
    h.Add(mate->reversed);
  }
  for (const auto& feature : document.Features()) {
    h.Add(feature->Id());
    h.Add(feature->Name());
    h.Add(feature->IsSuppressed());
    for (const auto& [key, value] : feature->NamedOptions()) {
      h.Add(key);
      // An option's value may be one of several types; the visit picks the matching Add overload
      // for the one it holds.
      std::visit([&h](const auto& v) { h.Add(v); }, value);
    }
    for (const auto& dimension : feature->Dimensions()) h.Add(dimension->SystemValue());
    // An empty reference adds 0, so losing a reference changes the hash just as pointing it
    // elsewhere does.
    for (const cad::FeatureReference& reference : feature->References())
      h.Add(reference.entity != nullptr ? reference.entity->Id() : 0);
    const cad::Sketch* sketch = feature->GetSpecificFeature();
    // Features without a sketch have nothing more to add.
    if (sketch == nullptr) continue;
    for (const auto& p : sketch->Points()) {
      h.Add(p->X());
      h.Add(p->Y());
    }
    for (const auto& segment : sketch->Segments()) {
      h.Add(segment->Id());
      h.Add(segment->ConstructionGeometry());
      h.Add(segment->circleRadius);
    }
  }
  return h.Value();
}

// What a mate joins, and a gear mate's ratio and sense.
QString MateDetails(const cad::Document& assembly, const cad::Mate& mate) {
  QString text = ToQString(cad::MateEntityName(assembly, mate.first) + ", " + cad::MateEntityName(assembly, mate.second));
  if (mate.kind == cad::MateKind::Gear)
    text += QStringLiteral("; ratio %1 : %2").arg(mate.ratioNumerator).arg(mate.ratioDenominator) +
            (mate.reversed ? QStringLiteral(", reversed") : QString());
  // The distance is held in metres, so 0.025 is shown as 25 mm; an angle is shown in radians as it
  // is held.
  if (mate.kind == cad::MateKind::Distance) text += QStringLiteral("; %1 mm").arg(mate.distance * 1000);
  if (mate.kind == cad::MateKind::Angle) text += QStringLiteral("; %1 rad").arg(mate.angle);
  return text;
}

}  // namespace

void SketchBounds::Add(double x, double y) {
  // The first point sets all four sides, so the box never stretches to include an origin the
  // sketch does not touch.
  if (empty) {
    minX = maxX = x;
    minY = maxY = y;
    empty = false;
    return;
  }
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

// Sizes the drawing by its solid segments alone, so that long construction lines do not shrink the
// profile; parts of those lines may then fall outside the tile. Only a sketch without solid
// geometry is sized by its construction segments and lone points. The result stays empty when
// there is nothing to draw.
SketchBounds BoundsOf(const cad::Sketch& sketch) {
  SketchBounds bounds;
  for (const auto& segment : sketch.Segments())
    if (!segment->ConstructionGeometry())
      for (const cad::Point2& p : segment->Sample()) bounds.Add(p.x, p.y);
  if (!bounds.empty) return bounds;
  for (const auto& segment : sketch.Segments())
    for (const cad::Point2& p : segment->Sample()) bounds.Add(p.x, p.y);
  for (const cad::SketchPoint* p : LonePoints(sketch)) bounds.Add(p->X(), p->Y());
  return bounds;
}

// Maps sketch coordinates, with y upwards, to widget pixels, with y downwards, keeping the
// proportions and centring the box.
QTransform FitToView(const SketchBounds& bounds, const QRectF& viewport) {
  const double width = bounds.maxX - bounds.minX, height = bounds.maxY - bounds.minY;
  // A sketch with no extent in one direction (a single line along an axis)
  // is fitted by the other; a single point gets any scale.
  double scale = 1;
  if (width > 0 && height > 0) scale = std::min(viewport.width() / width, viewport.height() / height);
  else if (width > 0) scale = viewport.width() / width;
  else if (height > 0) scale = viewport.height() / height;
  const QPointF centre = viewport.center();
  const double cx = (bounds.minX + bounds.maxX) / 2, cy = (bounds.minY + bounds.maxY) / 2;
  // The negative scale turns y over, and the offsets bring the box's centre to the viewport's. A
  // box from (0, 0) to (10, 5) in a 200 by 200 viewport gets a scale of 20, so (0, 0) lands on (0,
  // 150) and (10, 5) on (200, 50).
  return QTransform(scale, 0, 0, -scale, centre.x() - cx * scale, centre.y() + cy * scale);
}

SketchView::SketchView(const cad::Document& document, int featureId, QWidget* parent)
    : QWidget(parent), document_(document), featureId_(featureId) {
  setMinimumSize(200, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Looked up afresh at each call, since the feature may be gone since the tile was made; the result
// is then null, as it is for a feature without a sketch.
const cad::Sketch* SketchView::Sketch() const {
  const auto* feature = dynamic_cast<const cad::Feature*>(document_.EntityById(featureId_));
  return feature != nullptr ? feature->GetSpecificFeature() : nullptr;
}

void SketchView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  const cad::Sketch* sketch = Sketch();
  const SketchBounds bounds = sketch != nullptr ? BoundsOf(*sketch) : SketchBounds{};
  // A missing sketch also has empty bounds, so this return protects the uses of the sketch pointer
  // below.
  if (bounds.empty) {
    painter.setPen(Qt::gray);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Empty sketch"));
    return;
  }
  const QTransform fit = FitToView(bounds, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin));

  // The sketch's origin and axes, faint, so a tooth reads against the gear's
  // centre.
  const QPointF origin = fit.map(QPointF(0, 0));
  if (rect().contains(origin.toPoint())) {
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.drawLine(origin - QPointF(10, 0), origin + QPointF(10, 0));
    painter.drawLine(origin - QPointF(0, 10), origin + QPointF(0, 10));
  }

  // Points are mapped before they are drawn and the painter itself is not scaled, so pen widths
  // and dot sizes are in pixels whatever the sketch's size.
  const QPen solid(Qt::black, 1.5);
  QPen construction(QColor(40, 90, 200), 1, Qt::DashDotLine);
  for (const auto& segment : sketch->Segments()) {
    QPainterPath path;
    // Curves come as sampled points too, so each kind of segment is drawn as one polyline.
    const std::vector<cad::Point2> points = segment->Sample();
    for (size_t i = 0; i < points.size(); ++i) {
      const QPointF p = fit.map(QPointF(points[i].x, points[i].y));
      if (i == 0) path.moveTo(p);
      else path.lineTo(p);
    }
    painter.setPen(segment->ConstructionGeometry() ? construction : solid);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const cad::SketchPoint* p : LonePoints(*sketch)) painter.drawEllipse(fit.map(QPointF(p->X(), p->Y())), 2, 2);
}

// The widgets are made without a parent; the layouts, splitters and scroll area they are put in
// take them over, and the outer layout ties the whole to this view. The tree is filled last, by
// Rebuild, once the actions that Choose reaches through SyncSketchTools have been made.
DocumentView::DocumentView(cad::Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      solid_(document),
      tree_(new QTreeWidget),
      viewTools_(new QToolBar),
      sketchTools_(new QToolBar),
      solidView_(new SolidView(solid_)),
      drawings_(new QScrollArea) {
  tree_->setObjectName(QStringLiteral("featureTree"));
  tree_->setColumnCount(3);
  tree_->setHeaderLabels({QStringLiteral("Feature"), QStringLiteral("Type"), QStringLiteral("State")});
  tree_->setRootIsDecorated(false);
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Clearing the tree reports a null item. Ignoring it keeps the highlight in place, from which
    // Rebuild later restores the choice.
    if (item != nullptr) Choose(item->data(0, kIdRole).toInt());
  });
  drawings_->setObjectName(QStringLiteral("sketches"));
  drawings_->setWidgetResizable(true);

  solidView_->setObjectName(QStringLiteral("solid"));
  viewTools_->setObjectName(QStringLiteral("viewTools"));
  QAction* fit = viewTools_->addAction(QStringLiteral("Fit"), this, [this] {
    solid_.Fit();
    solidView_->update();
  });
  fit->setObjectName(QStringLiteral("fit"));
  viewTools_->addSeparator();
  for (const ViewTool& tool : kViewTools) {
    QAction* action = viewTools_->addAction(QString::fromUtf8(tool.caption), this, [this, view = tool.view] {
      solid_.Look(view);
      solidView_->update();
    });
    action->setObjectName(QString::fromUtf8(tool.name));
  }
  sketchTools_->setObjectName(QStringLiteral("sketchTools"));
  // Each change of the document refreshes the view, which sets what the
  // tools may do.
  const std::vector<std::string> planes = MainPlanes(document_);
  // Each action keeps its own copy of the plane's name, since the list ends with this constructor.
  // The object names count from 1, so the first plane's action is sketchOnPlane1.
  for (size_t i = 0; i < planes.size(); ++i) {
    QAction* action = sketchTools_->addAction(QStringLiteral("Sketch on ") + QString::fromStdString(planes[i]), this,
                                              [this, plane = planes[i]] {
                                                OpenSketchOnPlane(document_, plane);
                                                SyncSketchTools();
                                              });
    action->setObjectName(QStringLiteral("sketchOnPlane%1").arg(i + 1));
  }
  editSketch_ = sketchTools_->addAction(QStringLiteral("Edit Sketch"), this, [this] {
    // The chosen id is read when the action is triggered, not when it is made, so the edit goes to
    // the current choice.
    EditSketchFeature(document_, chosen_);
    SyncSketchTools();
  });
  editSketch_->setObjectName(QStringLiteral("editSketch"));
  closeSketch_ = sketchTools_->addAction(QStringLiteral("Close Sketch"), this, [this] {
    CloseSketch(document_);
    SyncSketchTools();
  });
  closeSketch_->setObjectName(QStringLiteral("closeSketch"));
  auto* treeSide = new QWidget;
  auto* treeLayout = new QVBoxLayout(treeSide);
  treeLayout->setContentsMargins(0, 0, 0, 0);
  treeLayout->setSpacing(0);
  treeLayout->addWidget(sketchTools_);
  treeLayout->addWidget(tree_, 1);

  auto* model = new QWidget;
  auto* modelLayout = new QVBoxLayout(model);
  modelLayout->setContentsMargins(0, 0, 0, 0);
  modelLayout->setSpacing(0);
  modelLayout->addWidget(viewTools_);
  modelLayout->addWidget(solidView_, 1);

  auto* right = new QSplitter(Qt::Vertical);
  right->addWidget(model);
  right->addWidget(drawings_);
  right->setStretchFactor(0, 3);
  right->setStretchFactor(1, 2);
  auto* split = new QSplitter(Qt::Horizontal);
  split->addWidget(treeSide);
  split->addWidget(right);
  split->setStretchFactor(1, 1);
  split->setSizes({330, 670});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(split);
  // An assembly is made of its components, not sketched in.
  sketchTools_->setVisible(document_.GetType() != static_cast<int>(cad::DocumentType::Assembly));
  // Taken before the first build, so that a Refresh with nothing changed does not build everything
  // again.
  seen_ = Fingerprint(document_);
  Rebuild();
  SyncSketchTools();
}

// The chosen id is checked against the features present now, because it may name a component or a
// feature since removed; Edit Sketch is then disabled.
void DocumentView::SyncSketchTools() {
  bool sketchChosen = false;
  for (const auto& f : document_.Features())
    if (f->Id() == chosen_ && f->Type() == cad::FeatureType::Sketch) sketchChosen = true;
  editSketch_->setEnabled(sketchChosen);
  closeSketch_->setEnabled(document_.GetActiveSketch() != nullptr);
}

void DocumentView::Refresh() {
  // A command may open or close a sketch without changing the features.
  SyncSketchTools();
  const uint64_t now = Fingerprint(document_);
  // Leaving early spares the work and also keeps the tree's and the drawings' scroll positions,
  // which a rebuild may lose.
  if (now == seen_) return;
  seen_ = now;
  solid_.DocumentChanged();
  solidView_->update();
  Rebuild();
}

// Makes the tree and the sketch tiles anew from the document, then selects again what was
// highlighted. Items are replaced, not updated, so no pointer to a tree item or sketch tile may be
// kept across this call.
void DocumentView::Rebuild() {
  tree_->clear();
  for (const auto& feature : document_.Features()) {
    auto* item = new QTreeWidgetItem(
        {ToQString(feature->Name()), ToQString(feature->GetTypeName()),
         feature->IsSuppressed() ? QStringLiteral("Suppressed") : QString()});
    item->setData(0, kIdRole, feature->Id());
    // Suppressed features are greyed, as in the host's own tree.
    if (feature->IsSuppressed())
      for (int column = 0; column < 3; ++column) item->setForeground(column, QBrush(Qt::gray));
    tree_->addTopLevelItem(item);
  }
  // Notes show their text with each property link resolved; a kept file
  // shows the name it came from.
  for (const cad::Note& note : document_.Notes()) {
    QString shown = ToQString(document_.ShownText(note));
    // Windows line ends are reduced to a single newline for the tree's cell.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tree_->addTopLevelItem(new QTreeWidgetItem({ToQString(note.name), QStringLiteral("Note"), shown}));
  }
  for (const cad::EmbeddedObject& object : document_.EmbeddedObjects())
    tree_->addTopLevelItem(
        new QTreeWidgetItem({ToQString(object.name), QStringLiteral("Embedded Object"), ToQString(object.fileName)}));
  // An assembly's components, chosen as a feature is to light their faces,
  // and its mates with what they join.
  for (const auto& component : document_.Components()) {
    auto* item = new QTreeWidgetItem({ToQString(component->Name()), QStringLiteral("Component"),
                                      ToQString(component->File().filename().string() + " (" +
                                                component->Configuration() + (component->fixed ? "), fixed" : ")"))});
    // Components share the id role with features, so choosing one goes through the same Choose; it
    // has no sketch tile, so the drawings stay where they are.
    item->setData(0, kIdRole, component->Id());
    tree_->addTopLevelItem(item);
  }
  for (const auto& mate : document_.Mates())
    tree_->addTopLevelItem(new QTreeWidgetItem(
        {ToQString(mate->name),
         QString::fromUtf8(cad::MateKindName(mate->kind)) + QStringLiteral(" mate") +
             (mate->positioningOnly ? QStringLiteral(", positioning only") : QString()),
         MateDetails(document_, *mate)}));

  auto* sheet = new QWidget;
  auto* grid = new QGridLayout(sheet);
  // Emptied while the old tiles still exist; they are deleted only when the new sheet replaces
  // theirs, and by then the list holds just the new views.
  sketches_.clear();
  for (const auto& feature : document_.Features()) {
    if (feature->Type() != cad::FeatureType::Sketch || feature->GetSpecificFeature() == nullptr) continue;
    const cad::Feature* plane = feature->GetSpecificFeature()->Plane();
    auto* tile = new QGroupBox(plane != nullptr
                                   ? QStringLiteral("%1 on %2").arg(ToQString(feature->Name()), ToQString(plane->Name()))
                                   : ToQString(feature->Name()));
    auto* view = new SketchView(document_, feature->Id());
    view->setObjectName(ToQString(feature->Name()));
    auto* inside = new QVBoxLayout(tile);
    inside->addWidget(view);
    // The tile's place follows from the count so far: the third sketch has index 2 and goes to row
    // 1, column 0.
    const int at = static_cast<int>(sketches_.size());
    grid->addWidget(tile, at / kColumns, at % kColumns);
    sketches_.push_back(view);
  }
  // Rounds the number of rows up and gives the spare height to the empty row after them: 3
  // sketches fill rows 0 and 1, so row 2 stretches.
  grid->setRowStretch(static_cast<int>(sketches_.size() + kColumns - 1) / kColumns, 1);
  // The old sheet, with the old tiles, goes with this.
  drawings_->setWidget(sheet);

  // The feature chosen before stays chosen while it is there.
  const int chosen = solid_.Highlighted();
  // The highlight is dropped first and comes back only if an item with that id is found below:
  // making it current calls Choose, which lights it again. A removed feature therefore stays
  // unlit.
  solid_.Highlight(0);
  if (chosen == 0) return;
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    if (tree_->topLevelItem(i)->data(0, kIdRole).toInt() == chosen) tree_->setCurrentItem(tree_->topLevelItem(i));
}

// Reached through the tree's selection, both by the user and by Rebuild. An id of 0, from an item
// that carries none, clears the highlight and disables Edit Sketch.
void DocumentView::Choose(int featureId) {
  chosen_ = featureId;
  SyncSketchTools();
  ShowSketchOf(featureId);
  solid_.Highlight(featureId);
  solidView_->update();
}

// Does nothing for an id without a tile, such as a component's or a solid feature's.
void DocumentView::ShowSketchOf(int featureId) {
  for (SketchView* view : sketches_) {
    const cad::Sketch* sketch = view->Sketch();
    if (sketch != nullptr && sketch->GetFeature().Id() == featureId) {
      // The view's parent is its group box, so the title is scrolled into sight along with the
      // drawing.
      drawings_->ensureWidgetVisible(view->parentWidget());
      return;
    }
  }
}

}  // namespace rovindel::desktop
