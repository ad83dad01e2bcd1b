// A picture box the program draws on. The drawing calls are recorded as a
// display list in the picture's own units (twips), which the desktop paints
// and a test inspects or writes out as SVG.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/control.h"

namespace rovindel::forms {

// Colour helpers of the toolkit: RGB(r, g, b) and the 16-colour palette.
constexpr int32_t RGB(int r, int g, int b) { return (b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF); }
int32_t QBColor(int index);  // 0 to 15; error 5 outside
// The colour as #rrggbb; system colours resolve to their usual values.
std::string CssColor(int32_t color);

// Pen styles (DrawStyle) and fill styles (FillStyle).
inline constexpr int kDrawSolid = 0;
inline constexpr int kDrawDash = 1;
inline constexpr int kDrawDot = 2;
inline constexpr int kDrawDashDot = 3;
inline constexpr int kDrawDashDotDot = 4;
inline constexpr int kDrawInvisible = 5;
inline constexpr int kDrawInsideSolid = 6;
inline constexpr int kFillSolid = 0;
inline constexpr int kFillTransparent = 1;
inline constexpr int kDrawModeCopyPen = 13;

// One screen twip is 1/15 of a pixel at the toolkit's usual resolution.
inline constexpr double kTwipsPerPixel = 15.0;

struct Pen {
  int32_t color = 0;
  int width = 1;  // pixels
  int style = kDrawSolid;
  int mode = kDrawModeCopyPen;
};

struct Fill {
  int32_t color = 0;
  int style = kFillTransparent;
};

// Display-list entries, all in picture units (twips from the top left).
struct LineOp {
  double x1, y1, x2, y2;
  Pen pen;
};
struct BoxOp {  // Line ... , B / BF
  double x1, y1, x2, y2;
  Pen pen;
  Fill fill;  // BF fills with the line colour
};
struct CircleOp {  // a full ellipse, or an arc when `arc` is set
  double cx, cy, rx, ry;
  Pen pen;
  Fill fill;
  bool arc = false;
  double start = 0, end = 0;  // radians, counter-clockwise from three o'clock as seen
  bool pie = false;           // negative angles in the call: radius lines to the centre
};
struct PointOp {
  double x, y;
  int32_t color;
  int width;
};
struct TextOp {
  double x, y;  // top left of the text
  std::string text;
  int32_t color;
  double height;  // of a line, in twips
};
using DrawOp = std::variant<LineOp, BoxOp, CircleOp, PointOp, TextOp>;

class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, const Design& design = {});
  explicit PictureBox(std::string name);

  // Drawing state, as the toolkit kept it per picture.
  int32_t FillColor = 0;
  int FillStyle = kFillTransparent;
  int DrawWidth = 1;
  int DrawStyle = kDrawSolid;
  int DrawMode = kDrawModeCopyPen;
  double CurrentX = 0;
  double CurrentY = 0;
  double FontSize = 8.25;  // points

  // User scale: Scale(x1, y1, x2, y2) maps the corners; ScaleReset() goes
  // back to twips. The Scale* values read as the toolkit gave them.
  void Scale(double x1, double y1, double x2, double y2);
  void ScaleReset();
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const;
  double ScaleHeight() const;

  // Drawing calls (coordinates in the user scale). Color -1 means ForeColor.
  void Cls();
  void Line(double x1, double y1, double x2, double y2, int32_t color = -1);
  void LineTo(double x2, double y2, int32_t color = -1);  // from (CurrentX, CurrentY)
  void Box(double x1, double y1, double x2, double y2, int32_t color = -1, bool filled = false);
  // Circle (x, y), radius, colour, start, end, aspect. Angles in radians;
  // a negative angle draws the radius to the centre as well. Pass no
  // angles for a full circle.
  void Circle(double x, double y, double radius, int32_t color = -1);
  void Arc(double x, double y, double radius, int32_t color, double start, double end, double aspect = 1.0);
  void Ellipse(double x, double y, double radius, int32_t color, double aspect);
  void PSet(double x, double y, int32_t color = -1);
  void Print(const std::string& text);
  double TextHeight(const std::string& text) const;

  const std::vector<DrawOp>& DisplayList() const { return ops_; }

  // The display list as a standalone SVG document of the picture's size.
  std::string ToSvg() const;

  void Reset() override;

 private:
  double ToTwipsX(double x) const;
  double ToTwipsY(double y) const;
  double ToTwipsW(double w) const;
  double ToTwipsH(double h) const;
  Pen CurrentPen(int32_t color) const;
  Fill CurrentFill() const;
  void Record(DrawOp op);

  std::vector<DrawOp> ops_;
  bool userScale_ = false;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
};

}  // namespace rovindel::forms
