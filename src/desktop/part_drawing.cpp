/*
 * Paints schematic dimension drawings of gears, pulleys, worms, splines and hubs, and shows one of
 * them in a fixed-size widget. PartDrawingView keeps the drawing it was built with and the one now
 * shown; ShowPicture may swap the latter for a variant through NamedDrawing, and each repaint goes
 * through PaintPartDrawing to the routine for that kind of part. The routines use fixed
 * coordinates on the sheet that DrawingSize gives, so no real part dimensions enter. The small
 * helpers leave their own pen and brush on the painter, so a routine must set both again before it
 * fills the next shape.
 */
#include "desktop/part_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace rovindel::desktop {

namespace {

const QColor kOutline(30, 30, 30);
const QColor kSection(205, 214, 226);
const QColor kDimension(30, 90, 170);
const QColor kCentre(150, 150, 150);

// Round joins keep the many short segments of a tooth profile from ending in spiked corners.
QPen OutlinePen() { return QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen CentrePen() { return QPen(kCentre, 1, Qt::DashDotLine); }

// Draws a filled triangle 7 long and 5 wide with its point at tip, facing away from from. It
// leaves the painter with no pen, which is why Dimension and Leader draw their line first.
void Arrowhead(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  // Coincident points have no direction, and dividing by their distance would give unusable
  // coordinates.
  if (length < 1e-9) return;
  // u is the unit direction and n is u turned by a right angle, which spreads the two back
  // corners.
  const QPointF u = d / length, n(-u.y(), u.x());
  const QPointF back = tip - u * 7;
  p.setBrush(kDimension);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({tip, back + n * 2.5, back - n * 2.5}));
}

// A dimension between two points with arrowheads at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kDimension, 1));
  p.drawLine(a, b);
  Arrowhead(p, a, b);
  Arrowhead(p, b, a);
}

// A leader from where a box sits to the feature it names.
void Leader(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kDimension, 1));
  p.drawLine(from, to);
  Arrowhead(p, to, from);
}

void Extension(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kDimension, 0.8, Qt::DotLine));
  p.drawLine(a, b);
}

// Involute-like teeth along an arc: `count` teeth between the angles, seen
// from the centre, tips outward (or inward for an internal gear).
QPainterPath ToothedArc(QPointF c, double root, double tip, double from, double to, int count) {
  QPainterPath path;
  // The step carries the sign of the sweep, so the profile can run either way round. A full turn
  // with 18 teeth gives steps of 20 degrees.
  const double step = (to - from) / count;
  // Painter y grows downwards, so the sine is negated to make angles run counterclockwise from the
  // right.
  auto at = [&](double r, double a) { return c + QPointF(r * std::cos(a), -r * std::sin(a)); };
  path.moveTo(at(root, from));
  for (int i = 0; i < count; ++i) {
    const double a = from + i * step;
    // Within one step the tooth rises from 0.15 to 0.32, stays at the tip radius until 0.58 and is
    // back at the root by 0.75; the rest is gap. The control points at mean radius bend the
    // flanks.
    path.lineTo(at(root, a + step * 0.15));
    path.quadTo(at((root + tip) / 2, a + step * 0.22), at(tip, a + step * 0.32));
    path.lineTo(at(tip, a + step * 0.58));
    path.quadTo(at((root + tip) / 2, a + step * 0.68), at(root, a + step * 0.75));
    path.lineTo(at(root, a + step));
  }
  // The path is returned open, so that callers can add a rim or lines to the centre before closing
  // it.
  return path;
}

// Clears the brush, so just the line is drawn and what lies beneath shows through.
void Circle(QPainter& p, QPointF c, double r, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
}

void SpurGear(QPainter& p, bool internal) {
  // A segment of a large gear whose centre is below the drawing.
  const QPointF c(233, 560);
  const double pitch = 420, addendum = 22, dedendum = 27;
  // An internal gear swaps the two sides of the pitch circle: its tips lie at 398 and its roots at
  // 447, against 442 and 393 for the external one.
  const double tip = internal ? pitch - addendum : pitch + addendum;
  const double root = internal ? pitch + dedendum : pitch - dedendum;
  // Narrow enough to leave the boxes at either side clear of its teeth.
  const double from = std::numbers::pi / 2 + 0.24, to = std::numbers::pi / 2 - 0.24;
  p.setBrush(kSection);
  p.setPen(OutlinePen());
  // The teeth run from the right end to the left, so the rim arc below must sweep back from left
  // to right for the outline not to cross itself.
  QPainterPath teeth = ToothedArc(c, root, tip, to, from, 6);
  if (internal) {
    // The rim lies 40 outside the internal gear's roots, or 60 inside the external gear's. arcTo
    // takes degrees and adds the straight end face up to its starting point.
    teeth.arcTo(QRectF(c.x() - root - 40, c.y() - root - 40, 2 * (root + 40), 2 * (root + 40)),
                from * 180 / std::numbers::pi, (to - from) * 180 / std::numbers::pi);
  } else {
    teeth.arcTo(QRectF(c.x() - root + 60, c.y() - root + 60, 2 * (root - 60), 2 * (root - 60)),
                from * 180 / std::numbers::pi, (to - from) * 180 / std::numbers::pi);
  }
  teeth.closeSubpath();
  p.drawPath(teeth);
  for (double r : {pitch, internal ? pitch - 16 : pitch - 16}) {
    p.setPen(r == pitch ? CentrePen() : QPen(kCentre, 0.8, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: the 0.48 radian span is 27.5 degrees and is passed
    // as 440.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(to * 180 / std::numbers::pi * 16),
              static_cast<int>((from - to) * 180 / std::numbers::pi * 16));
  }
  // Depths at the right, pitch at the top, pressure angle at the left.
  const double a = std::numbers::pi / 2 - 0.20;
  auto at = [&](double r, double ang) { return c + QPointF(r * std::cos(ang), -r * std::sin(ang)); };
  Dimension(p, at(pitch, a), at(tip, a));
  Dimension(p, at(pitch, a - 0.02), at(root, a - 0.02));
  Dimension(p, at(tip, a + 0.04), at(root, a + 0.04));
  // The six teeth share 0.48 radians, so one pitch is 0.08; it is dimensioned 40 outside the pitch
  // circle, half to each side of the vertical.
  const double pitchAngle = (from - to) / 6;
  Dimension(p, at(pitch + 40, std::numbers::pi / 2 + pitchAngle * 0.5), at(pitch + 40, std::numbers::pi / 2 - pitchAngle * 0.5));
  Leader(p, QPointF(20, 150), at(pitch, std::numbers::pi / 2 + 0.17));
  // This leader points at the larger of the tip and root circles and the next at the smaller, for
  // both kinds of gear, which is why the two choices are reversed.
  Leader(p, QPointF(20, 185), at(internal ? root : tip, std::numbers::pi / 2 + 0.21));
  Leader(p, QPointF(20, 220), at(internal ? tip : root, std::numbers::pi / 2 + 0.13));
  Leader(p, QPointF(20, 255), at(pitch - 16, std::numbers::pi / 2 + 0.09));
  Leader(p, QPointF(150, 40), at(pitch, std::numbers::pi / 2 + 0.05));
}

void Bevel(QPainter& p) {
  // Pinion and gear in section about their apex, axes at right angles.
  const QPointF apex(360, 200);
  p.setPen(CentrePen());
  p.drawLine(QPointF(40, 200), QPointF(440, 200));
  p.drawLine(QPointF(360, 20), QPointF(360, 262));
  const QPointF gearOuter(190, 60), gearInner(250, 100), pinionOuter(200, 250), pinionInner(260, 236);
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  p.drawPolygon(QPolygonF({QPointF(120, 200), QPointF(150, 52), gearOuter + QPointF(0, -10), gearInner + QPointF(10, -8),
                           QPointF(250, 170), QPointF(250, 200)}));
  p.drawPolygon(QPolygonF({QPointF(330, 262), QPointF(196, 262), pinionOuter + QPointF(-4, -18),
                           pinionInner + QPointF(0, -22), QPointF(300, 220), QPointF(330, 220)}));
  p.setPen(CentrePen());
  // Both lines start at the apex where the axes cross, and are drawn after the fills so that the
  // sections do not cover them.
  p.drawLine(apex, QPointF(150, 52));
  p.drawLine(apex, QPointF(196, 244));
  Dimension(p, QPointF(110, 200), QPointF(110, 52));
  Dimension(p, QPointF(196, 272), QPointF(360, 272));
  Dimension(p, QPointF(150, 40), QPointF(250, 40));
  Leader(p, QPointF(420, 150), QPointF(250, 130));
}

// A whole toothed wheel seen on its face: teeth, bore, pitch circle with its
// diameter dimensioned at `dimensionAngle`, and the centre lines.
void ToothedWheel(QPainter& p, QPointF c, double root, double tip, int teeth, double bore, double dimensionAngle) {
  p.setBrush(kSection);
  p.setPen(OutlinePen());
  QPainterPath outline = ToothedArc(c, root, tip, 0, 2 * std::numbers::pi, teeth);
  outline.closeSubpath();
  p.drawPath(outline);
  p.setBrush(Qt::white);
  Circle(p, c, bore, OutlinePen());
  // The pitch circle is taken midway between root and tip: 98 and 118 give 108.
  const double pitch = (root + tip) / 2;
  Circle(p, c, pitch, CentrePen());
  p.setPen(CentrePen());
  p.drawLine(c + QPointF(-tip - 12, 0), c + QPointF(tip + 12, 0));
  p.drawLine(c + QPointF(0, -tip - 10), c + QPointF(0, tip + 10));
  // Half the dimension line, as an offset from the centre. With a radius of 108 at 0.6 radians it
  // is about (89, -61), and its mirror image gives the other end.
  const QPointF across(pitch * std::cos(dimensionAngle), -pitch * std::sin(dimensionAngle));
  Dimension(p, c - across, c + across);
}

void Sprocket(QPainter& p) {
  // Face view on the left, side view with the hub on the right.
  ToothedWheel(p, QPointF(150, 138), 98, 118, 18, 40, 0.6);
  // Side view: plate and hub.
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  // The plate is 236 high, twice the wheel's tip radius of 118, and both rectangles are centred on
  // y 138 like the face view, so the views line up.
  p.drawRect(QRectF(330, 20, 22, 236));
  p.drawRect(QRectF(352, 88, 50, 100));
  Dimension(p, QPointF(420, 88), QPointF(420, 188));
  Dimension(p, QPointF(352, 205), QPointF(402, 205));
}

void TimingPulley(QPainter& p) {
  // Compact enough that the boxes beside each view stand on blank paper.
  const QPointF c(118, 138);
  ToothedWheel(p, c, 80, 90, 26, 30, 0.5);
  // The flange, behind the teeth.
  Circle(p, c, 97, QPen(kOutline, 1, Qt::DashLine));
  // Side view: flanges either side of the toothed width, hub to the right.
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  // All four rectangles are centred on y 138, the height of the face view's centre; moving one
  // view means moving the other.
  p.drawRect(QRectF(250, 20, 6, 236));
  p.drawRect(QRectF(256, 36, 34, 204));
  p.drawRect(QRectF(290, 20, 6, 236));
  p.drawRect(QRectF(296, 96, 34, 84));
  Dimension(p, QPointF(256, 266), QPointF(290, 266));
  Dimension(p, QPointF(238, 20), QPointF(238, 256));
  Dimension(p, QPointF(342, 96), QPointF(342, 180));
  Dimension(p, QPointF(296, 192), QPointF(330, 192));
}

// vGrooves counts for V-belt pulleys alone; a poly-V rim has seven grooves whatever is passed.
void Pulley(QPainter& p, bool polyV, int vGrooves = 2) {
  // Half section above the axis: the grooved rim, the web and the hub.
  const double axis = 250;
  p.setPen(CentrePen());
  p.drawLine(QPointF(20, axis), QPointF(446, axis));
  QPainterPath rim;
  const double left = 150, right = 290, top = 30;
  rim.moveTo(left, 80);
  rim.lineTo(left, top);
  const int grooves = polyV ? 7 : vGrooves;
  const double width = (right - left) / grooves;
  for (int i = 0; i < grooves; ++i) {
    const double x = left + i * width;
    const double depth = polyV ? 12 : 34;
    // Each groove keeps a land of 18% of its width at either side and a flat bottom between 38%
    // and 62%. With two grooves the width is 70, so the first leaves the top at x 162.6 and
    // reaches the bottom at 176.6.
    rim.lineTo(x + width * 0.18, top);
    rim.lineTo(x + width * 0.38, top + depth);
    rim.lineTo(x + width * 0.62, top + depth);
    rim.lineTo(x + width * 0.82, top);
  }
  rim.lineTo(right, top);
  rim.lineTo(right, 80);
  // From here the outline goes down the web, round the hub and back up; the hub stops at y 210,
  // leaving the bore open above the axis at 250.
  rim.lineTo(240, 80);
  rim.lineTo(240, 170);
  rim.lineTo(300, 170);
  rim.lineTo(300, 210);
  rim.lineTo(200, 210);
  rim.lineTo(200, 170);
  rim.lineTo(200, 80);
  rim.closeSubpath();
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  p.drawPath(rim);
  p.setPen(CentrePen());
  // The offset of 6 or 18 below the rim's top is repeated in the dimension at x 130, and the two
  // must change together.
  p.drawLine(QPointF(left - 10, top + (polyV ? 6 : 18)), QPointF(right + 10, top + (polyV ? 6 : 18)));
  Dimension(p, QPointF(110, top), QPointF(110, axis));
  Dimension(p, QPointF(130, top + (polyV ? 6 : 18)), QPointF(130, axis));
  Dimension(p, QPointF(330, 170), QPointF(330, axis));
  Dimension(p, QPointF(240, 225), QPointF(300, 225));
}

void Worm(QPainter& p) {
  // The worm across the top of its gear, each with its pitch line.
  const QPointF gear(170, 185);
  p.setBrush(kSection);
  p.setPen(OutlinePen());
  QPainterPath teeth = ToothedArc(gear, 78, 92, 0, 2 * std::numbers::pi, 24);
  teeth.closeSubpath();
  p.drawPath(teeth);
  p.setBrush(Qt::white);
  Circle(p, gear, 30, OutlinePen());
  Circle(p, gear, 85, CentrePen());
  // The worm, its threads as slanted lines.
  const QRectF worm(60, 40, 220, 52);
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  p.drawRect(worm);
  p.setPen(QPen(kOutline, 1));
  // Thread lines start at x 70 and end with the one at 262, 13 in all. Each leans 8 to the right,
  // so the last ends at 270, inside the worm's edge at 280.
  for (double x = worm.left() + 10; x < worm.right() - 6; x += 16) p.drawLine(QPointF(x, worm.top()), QPointF(x + 8, worm.bottom()));
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  p.drawRect(QRectF(280, 52, 40, 28));
  p.setPen(CentrePen());
  p.drawLine(QPointF(40, 66), QPointF(340, 66));
  p.drawLine(QPointF(170, 20), QPointF(170, 276));
  Dimension(p, QPointF(60, 30), QPointF(280, 30));
  Dimension(p, QPointF(350, 66), QPointF(350, 185));
  Dimension(p, QPointF(40, 43), QPointF(40, 89));
  Dimension(p, gear + QPointF(-85 * std::cos(0.4), 85 * std::sin(0.4)), gear + QPointF(85 * std::cos(0.4), -85 * std::sin(0.4)));
  Dimension(p, QPointF(280, 100), QPointF(320, 100));
}

void Spline(QPainter& p) {
  // A few teeth of the external spline in the internal one, with the
  // diameters as arcs and the space and tooth across the pitch circle; the
  // sides are left blank for the boxes.
  const QPointF c(233, 620);
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  // The internal member is what lies outside its tooth profile; its teeth
  // sit half a pitch from the external ones, so the two mesh.
  const double step = 0.38 / 5;
  // Widening the span by half a step at each end and adding a sixth tooth keeps the step at 0.076,
  // the same as the external teeth.
  QPainterPath inside = ToothedArc(c, 592, 552, std::numbers::pi / 2 - 0.19 - step / 2, std::numbers::pi / 2 + 0.19 + step / 2, 6);
  // Running to the centre turns the profile into a wedge that can be subtracted from the
  // rectangle.
  inside.lineTo(c);
  inside.closeSubpath();
  QPainterPath internal;
  // At its lower edge the rectangle is 113 wide to each side of the centre and the wedge about
  // 116, so nothing is left standing beside the teeth. A wider or taller rectangle would leave
  // slivers.
  internal.addRect(QRectF(120, 0, 226, 120));
  p.drawPath(internal.subtracted(inside));
  QPainterPath externalTeeth = ToothedArc(c, 548, 576, std::numbers::pi / 2 - 0.19, std::numbers::pi / 2 + 0.19, 5);
  // The centre at y 620 is far below the sheet; the clip set by PaintPartDrawing cuts this wedge
  // off at the bottom edge.
  externalTeeth.lineTo(c);
  externalTeeth.closeSubpath();
  p.setBrush(QColor(226, 232, 220));
  p.drawPath(externalTeeth);
  p.setPen(CentrePen());
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 562, c.y() - 562, 2 * 562, 2 * 562), static_cast<int>((90 - 12) * 16), 24 * 16);
  Leader(p, QPointF(20, 130), QPointF(140, 66));
  Leader(p, QPointF(20, 170), QPointF(160, 74));
  Leader(p, QPointF(20, 210), QPointF(175, 85));
  Leader(p, QPointF(446, 130), QPointF(326, 66));
  Leader(p, QPointF(446, 170), QPointF(305, 76));
  Leader(p, QPointF(446, 210), QPointF(290, 86));
  Dimension(p, QPointF(205, 100), QPointF(260, 100));
  Dimension(p, QPointF(205, 250), QPointF(260, 250));
}

void Hub(QPainter& p, bool british) {
  // Face view of the bore with its keyway; the boxes stand around the hub.
  const QPointF c(138, 138);
  const double outside = 80;
  p.setPen(OutlinePen());
  p.setBrush(kSection);
  p.drawEllipse(c, outside, outside);
  p.setBrush(Qt::white);
  const double bore = 36, keyWidth = british ? 20 : 16, keyDepth = british ? 12 : 9;
  QPainterPath hole;
  hole.addEllipse(c, bore, bore);
  QPainterPath key;
  // The keyway reaches 10 into the bore because its sides meet the circle below the circle's top;
  // uniting the two then leaves no line between them.
  key.addRect(QRectF(c.x() - keyWidth / 2, c.y() - bore - keyDepth, keyWidth, keyDepth + 10));
  p.drawPath(hole.united(key));
  p.setPen(CentrePen());
  p.drawLine(QPointF(40, c.y()), QPointF(236, c.y()));
  p.drawLine(QPointF(c.x(), 50), QPointF(c.x(), 226));
  // The factor 0.7 stands near the cosine of 45 degrees, which puts the point almost on the bore's
  // edge.
  const QPointF boreEdge = c + QPointF(-bore * 0.7, bore * 0.7);
  Dimension(p, boreEdge, c + QPointF(bore * 0.7, -bore * 0.7));
  Leader(p, QPointF(56, 226), boreEdge);
  Dimension(p, QPointF(c.x() - keyWidth / 2, 30), QPointF(c.x() + keyWidth / 2, 30));
  // The extension lines run to y 26, a little past the width dimension at y 30.
  Extension(p, QPointF(c.x() - keyWidth / 2, c.y() - bore - keyDepth), QPointF(c.x() - keyWidth / 2, 26));
  Extension(p, QPointF(c.x() + keyWidth / 2, c.y() - bore - keyDepth), QPointF(c.x() + keyWidth / 2, 26));
  Dimension(p, QPointF(c.x() + 24, c.y() - bore - keyDepth), QPointF(c.x() + 24, c.y() - bore));
  Leader(p, QPointF(180, 48), QPointF(c.x() + 26, c.y() - bore - keyDepth / 2));
  Dimension(p, QPointF(c.x() - outside, 258), QPointF(c.x() + outside, 258));
}

}  // namespace

// Serves both as the widget's size and as the painted area; the routines' coordinates are laid out
// for these two sizes.
QSize DrawingSize(PartDrawing drawing) {
  return drawing == PartDrawing::HubSection || drawing == PartDrawing::HubSectionBritish ? QSize(276, 276)
                                                                                         : QSize(466, 276);
}

void PaintPartDrawing(QPainter& p, PartDrawing drawing) {
  // Saving and restoring gives the caller back its pen, brush, hints and clip. The sheet starts at
  // the painter's origin, so a caller can place it by translating.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QSize size = DrawingSize(drawing);
  p.setClipRect(QRect(QPoint(0, 0), size));
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  switch (drawing) {
    // No drawing still gives a blank white sheet, since the fill comes before the switch.
    case PartDrawing::None: break;
    case PartDrawing::ExternalGear: SpurGear(p, false); break;
    case PartDrawing::InternalGear: SpurGear(p, true); break;
    case PartDrawing::BevelSection: Bevel(p); break;
    case PartDrawing::Sprocket: Sprocket(p); break;
    case PartDrawing::TimingPulley: TimingPulley(p); break;
    case PartDrawing::VBeltPulley: Pulley(p, false); break;
    case PartDrawing::VBeltPulleyOneGroove: Pulley(p, false, 1); break;
    case PartDrawing::PolyVPulley: Pulley(p, true); break;
    case PartDrawing::Worm: Worm(p); break;
    case PartDrawing::Spline: Spline(p); break;
    case PartDrawing::HubSection: Hub(p, false); break;
    case PartDrawing::HubSectionBritish: Hub(p, true); break;
  }
  p.restore();
}

PartDrawing NamedDrawing(PartDrawing drawing, std::string_view picture) {
  if (drawing == PartDrawing::VBeltPulley && picture == "imgListVBelt(1)") return PartDrawing::VBeltPulleyOneGroove;
  return drawing;
}

PartDrawingView::PartDrawingView(PartDrawing drawing, QWidget* parent)
    : QWidget(parent), own_(drawing), drawing_(drawing) {
  // The size is fixed once; ShowPicture can change the drawing without resizing because both
  // V-belt drawings share one size.
  setFixedSize(DrawingSize(drawing));
}

void PartDrawingView::ShowPicture(std::string_view picture) {
  // The lookup starts from own_, not from what is shown: starting from the one-groove variant,
  // NamedDrawing would return it for every name and the view could not go back to two grooves.
  const PartDrawing named = NamedDrawing(own_, picture);
  if (named == drawing_) return;
  drawing_ = named;
  update();
}

void PartDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPartDrawing(painter, drawing_);
}

}  // namespace rovindel::desktop
