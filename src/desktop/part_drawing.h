// The explanatory drawings of the part pages: a clean line drawing of each
// part kind with the dimension lines whose values the page's boxes show.
// The boxes themselves are the form's controls, placed over the drawing by
// the form's layout table; the drawing only gives them something to point at.
#pragma once

#include <QWidget>
#include <string_view>

class QPainter;

namespace rovindel::desktop {

enum class PartDrawing {
  None,
  ExternalGear,   // a segment of an external gear with its circles
  InternalGear,   // the same for an internal gear
  BevelSection,   // a bevel pair in section
  Sprocket,
  TimingPulley,   // with its flanges
  VBeltPulley,    // with two of its grooves
  VBeltPulleyOneGroove,
  PolyVPulley,
  Worm,           // worm and worm gear
  Spline,         // external spline teeth in the internal spline
  HubSection,     // bore, keyway and hub, square or rectangular key
  HubSectionBritish,
};

// The size every drawing is made for, in pixels; the hub sections are square.
QSize DrawingSize(PartDrawing drawing);

// Paints `drawing` into the rectangle from (0, 0) of DrawingSize.
void PaintPartDrawing(QPainter& painter, PartDrawing drawing);

// The drawing a picture the program names shows in place of an image's
// own: the V-belt page names "imgListVBelt(1)" for a pulley of one groove.
PartDrawing NamedDrawing(PartDrawing drawing, std::string_view picture);

// The widget of an image control that shows a part drawing.
class PartDrawingView : public QWidget {
 public:
  explicit PartDrawingView(PartDrawing drawing, QWidget* parent = nullptr);
  PartDrawing Drawing() const { return drawing_; }
  // The drawing of the picture the program names now.
  void ShowPicture(std::string_view picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PartDrawing own_;
  PartDrawing drawing_;
};

}  // namespace rovindel::desktop
