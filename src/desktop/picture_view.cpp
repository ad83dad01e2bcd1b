#include "desktop/picture_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace rovindel::desktop {

namespace {

using forms::kTwipsPerPixel;

QColor ToQColor(int32_t color) { return QColor(QString::fromStdString(forms::CssColor(color))); }

QPointF Pixels(double x, double y) { return {x / kTwipsPerPixel, y / kTwipsPerPixel}; }

QRectF PixelRect(double x1, double y1, double x2, double y2) {
  return QRectF(Pixels(x1, y1), Pixels(x2, y2)).normalized();
}

QPen ToQPen(const forms::Pen& pen) {
  if (pen.style == forms::kDrawInvisible) return QPen(Qt::NoPen);
  QPen out(ToQColor(pen.color), pen.width);
  // Broken lines only show at one pixel, as on the toolkit's screen.
  if (pen.width <= 1) {
    switch (pen.style) {
      case forms::kDrawDash: out.setStyle(Qt::DashLine); break;
      case forms::kDrawDot: out.setStyle(Qt::DotLine); break;
      case forms::kDrawDashDot: out.setStyle(Qt::DashDotLine); break;
      case forms::kDrawDashDotDot: out.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
  }
  return out;
}

QBrush ToQBrush(const forms::Fill& fill) {
  return fill.style == forms::kFillSolid ? QBrush(ToQColor(fill.color)) : QBrush(Qt::NoBrush);
}

// Qt counts angles in sixteenths of a degree, counter-clockwise from three
// o'clock as seen, as the toolkit did in radians.
int Sixteenths(double radians) { return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16)); }

void Paint(QPainter& p, const forms::CircleOp& c) {
  p.setPen(ToQPen(c.pen));
  const QRectF box = PixelRect(c.cx - c.rx, c.cy - c.ry, c.cx + c.rx, c.cy + c.ry);
  if (!c.arc) {
    p.setBrush(ToQBrush(c.fill));
    p.drawEllipse(box);
    return;
  }
  double sweep = c.end - c.start;
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  if (c.pie) {
    p.setBrush(ToQBrush(c.fill));
    p.drawPie(box, Sixteenths(c.start), Sixteenths(sweep));
  } else {
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, Sixteenths(c.start), Sixteenths(sweep));
  }
}

void Paint(QPainter& p, const forms::TextOp& t) {
  QFont font = p.font();
  // A line is 1.2 times the font's height; a pixel is 15 twips.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.height / 1.2 / kTwipsPerPixel))));
  p.setFont(font);
  p.setPen(ToQColor(t.color));
  const QPointF topLeft = Pixels(t.x, t.y);
  p.drawText(topLeft + QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdString(t.text));
}

}  // namespace

void PaintDisplayList(QPainter& p, const forms::PictureBox& picture) {
  p.fillRect(QRectF(0, 0, picture.Width / kTwipsPerPixel, picture.Height / kTwipsPerPixel),
             ToQColor(picture.BackColor));
  p.setRenderHint(QPainter::Antialiasing);
  for (const forms::DrawOp& op : picture.DisplayList()) {
    if (const auto* line = std::get_if<forms::LineOp>(&op)) {
      p.setPen(ToQPen(line->pen));
      p.drawLine(Pixels(line->x1, line->y1), Pixels(line->x2, line->y2));
    } else if (const auto* box = std::get_if<forms::BoxOp>(&op)) {
      p.setPen(ToQPen(box->pen));
      p.setBrush(ToQBrush(box->fill));
      p.drawRect(PixelRect(box->x1, box->y1, box->x2, box->y2));
    } else if (const auto* circle = std::get_if<forms::CircleOp>(&op)) {
      Paint(p, *circle);
    } else if (const auto* point = std::get_if<forms::PointOp>(&op)) {
      QPen pen(ToQColor(point->color), point->width);
      pen.setCapStyle(Qt::RoundCap);
      p.setPen(pen);
      p.drawPoint(Pixels(point->x, point->y));
    } else if (const auto* text = std::get_if<forms::TextOp>(&op)) {
      Paint(p, *text);
    }
  }
}

PictureView::PictureView(const forms::PictureBox& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // The program's readouts follow the mouse over a picture without a button held.
  setMouseTracking(true);
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Room beyond the box's own size, when the window grows, is the picture's
  // background; the drawing keeps the box's scale.
  painter.fillRect(rect(), ToQColor(picture_.BackColor));
  PaintDisplayList(painter, picture_);
}

}  // namespace rovindel::desktop
