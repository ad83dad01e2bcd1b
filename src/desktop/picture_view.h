// The widget of a picture box: paints the box's display list, which is kept
// in twips, at one pixel per 15 twips.
#pragma once

#include <QWidget>

#include "platform/forms/picture_box.h"

class QPainter;

namespace rovindel::desktop {

// Paints `picture`'s background and display list onto `painter`, whose
// origin is the picture's top left.
void PaintDisplayList(QPainter& painter, const forms::PictureBox& picture);

class PictureView : public QWidget {
 public:
  PictureView(const forms::PictureBox& picture, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const forms::PictureBox& picture_;
};

}  // namespace rovindel::desktop
