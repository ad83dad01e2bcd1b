// How a part's solid is looked at: a parallel projection onto a viewport of
// pixels, with the designer's orbit, pan, zoom, fit and the host's standard
// views. It knows no widget, so the view's arithmetic is testable alone.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/geometry.h"

namespace rovindel::desktop {

// The host's views: the front plane is the model's x-y plane, y up.
enum class StandardView { Front, Back, Left, Right, Top, Bottom, Isometric };

// Where the viewer stands, seen from the target, and what is up on screen.
struct ViewDirection {
  cad::Vec3 towardViewer;
  cad::Vec3 up;
};

// From the corner (1, 1, 1), the model's y up.
inline constexpr ViewDirection kIsometric{{1, 1, 1}, {0, 1, 0}};

ViewDirection DirectionOf(StandardView view);
// The standard view a document names ("*Front", "*Isometric" ...), if any.
bool StandardViewNamed(const std::string& name, StandardView& view);

// A model point on the viewport: pixels from the top left, and its depth,
// larger toward the viewer.
struct ScreenPoint {
  double x = 0, y = 0, depth = 0;
};

class SolidCamera {
 public:
  SolidCamera();

  void SetViewport(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Looks along `direction`; the target and the scale stay.
  void Look(const ViewDirection& direction);
  void Look(StandardView view) { Look(DirectionOf(view)); }
  // Centres the points in the viewport, as large as fits within its margin.
  void Fit(const std::vector<cad::Vec3>& points);
  // Fits the eight corners of the box.
  void FitBox(const cad::Vec3& low, const cad::Vec3& high);
  // Turns the view about the target as a drag of so many pixels does:
  // across about the screen's up, down about the screen's right.
  void Orbit(double dx, double dy);
  // Moves the view so the model follows a drag of so many pixels.
  void Pan(double dx, double dy);
  // Enlarges by `factor`, keeping the model point under (x, y) where it is.
  void Zoom(double factor, double x, double y);

  ScreenPoint Project(const cad::Vec3& p) const;

  const cad::Vec3& Target() const { return target_; }
  const cad::Vec3& Toward() const { return toward_; }
  const cad::Vec3& Up() const { return up_; }
  const cad::Vec3& Right() const { return right_; }
  double Scale() const { return scale_; }  // pixels a metre

 private:
  int width_ = 640, height_ = 480;
  cad::Vec3 target_;
  cad::Vec3 toward_, up_, right_;
  double scale_ = 1000;
};

}  // namespace rovindel::desktop
