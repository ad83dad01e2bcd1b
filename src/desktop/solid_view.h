// The widget of a part's 3-D view: it paints what its model shows and hands
// the designer's mouse to it: a left drag orbits, a right or middle drag
// pans, the wheel zooms about the pointer and a double click fits.
#pragma once

#include <QPoint>
#include <QWidget>

#include "desktop/solid_view_model.h"

namespace rovindel::desktop {

class SolidView : public QWidget {
 public:
  // The model must outlive the widget.
  explicit SolidView(SolidViewModel& model, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {560, 420}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  SolidViewModel& model_;
  QPoint last_;
};

}  // namespace rovindel::desktop
