// Dynamic mirroring in the open sketch: the tooth sketchers draw one half of
// a tooth space and let the host mirror it about the centre line, so each
// entity they draw comes with its twin on the other side.
#include <algorithm>
#include <cmath>

#include "platform/cad/document.h"

namespace rovindel::cad {

namespace {

SketchSegment* SelectedLine(const std::vector<SelectedItem>& selection, const Sketch* open) {
  for (const SelectedItem& item : selection) {
    auto* s = dynamic_cast<SketchSegment*>(item.entity);
    if (s != nullptr && s->Type() == SegmentType::Line && &s->GetSketch() == open) return s;
  }
  return nullptr;
}

// The point's image across the line through a and b.
Point2 Reflect(Point2 p, Point2 a, Point2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  return {2 * (a.x + t * dx) - p.x, 2 * (a.y + t * dy) - p.y};
}

bool Near(Point2 p, Point2 q, double size) { return std::hypot(p.x - q.x, p.y - q.y) <= 1e-9 * size; }

}  // namespace

bool Document::SketchMirror() { return SetDynamicMirror(mirrorLine_ == nullptr); }

bool Document::SetDynamicMirror(bool on) {
  if (!on || activeSketch_ == nullptr) {
    mirrorLine_ = nullptr;
    return false;
  }
  if (SketchSegment* line = SelectedLine(selection_, activeSketch_)) mirrorLine_ = line;
  return mirrorLine_ != nullptr;
}

void Document::MirrorNew(SketchSegment& segment) {
  if (mirrorLine_ == nullptr || &segment == mirrorLine_) return;
  const Point2 a = mirrorLine_->start->Position(), b = mirrorLine_->end->Position();
  auto image = [&](const SketchPoint* p) { return Reflect(p->Position(), a, b); };
  // An entity that is its own image across the line (an arc about a centre
  // on it, from one side to the other) is not drawn twice.
  if (segment.Type() == SegmentType::Line || segment.Type() == SegmentType::Arc) {
    const Point2 s = segment.start->Position(), e = segment.end->Position();
    const double size = std::max({std::hypot(s.x - e.x, s.y - e.y), std::hypot(a.x - b.x, a.y - b.y), 1e-12});
    const bool centreOnLine = segment.Type() == SegmentType::Line ||
                              Near(image(segment.centre), segment.centre->Position(), size);
    if (centreOnLine && Near(image(segment.start), e, size) && Near(image(segment.end), s, size)) return;
  }
  Sketch& sketch = segment.GetSketch();
  SketchSegment* twin = nullptr;
  switch (segment.Type()) {
    case SegmentType::Line:
      twin = &sketch.AddLine(image(segment.start), image(segment.end));
      break;
    case SegmentType::Arc:
      // A reflection turns the other way round.
      twin = &sketch.AddArc(image(segment.centre), image(segment.start), image(segment.end), !segment.clockwise);
      break;
    case SegmentType::Spline: {
      std::vector<Point2> points;
      for (const SketchPoint* p : segment.fitPoints) points.push_back(image(p));
      twin = &sketch.AddSpline(points);
      break;
    }
    case SegmentType::Circle:
      twin = &sketch.AddCircle(image(segment.centre), segment.circleRadius);
      break;
  }
  twin->SetConstructionGeometry(segment.ConstructionGeometry());
  SelectEntity(*twin, true, 0);
}

}  // namespace rovindel::cad
