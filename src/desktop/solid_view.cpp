#include "desktop/solid_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace rovindel::desktop {

namespace {

// A notch of the wheel (120 units) enlarges by a fifth.
constexpr double kZoomPerNotch = 1.2;

}  // namespace

SolidView::SolidView(SolidViewModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setMinimumSize(240, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SolidView::paintEvent(QPaintEvent*) {
  model_.Resize(width(), height());
  QPainter painter(this);
  painter.drawImage(0, 0, model_.Picture());
  if (!model_.Mesh().triangles.empty()) return;
  painter.setPen(Qt::gray);
  const std::string& problem = model_.Problem();
  painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                   problem.empty() ? QStringLiteral("No body") : QString::fromStdString(problem));
}

void SolidView::mousePressEvent(QMouseEvent* event) { last_ = event->position().toPoint(); }

void SolidView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QPoint moved = at - last_;
  last_ = at;
  if ((event->buttons() & Qt::LeftButton) != 0) model_.Camera().Orbit(moved.x(), moved.y());
  else if ((event->buttons() & (Qt::RightButton | Qt::MiddleButton)) != 0) model_.Camera().Pan(moved.x(), moved.y());
  else return;
  update();
}

void SolidView::mouseDoubleClickEvent(QMouseEvent*) {
  model_.Fit();
  update();
}

void SolidView::wheelEvent(QWheelEvent* event) {
  const QPointF at = event->position();
  model_.Camera().Zoom(std::pow(kZoomPerNotch, event->angleDelta().y() / 120.0), at.x(), at.y());
  update();
}

}  // namespace rovindel::desktop
