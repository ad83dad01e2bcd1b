#include "platform/forms/picture_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel::forms {

namespace {

// The 16-colour palette of the toolkit, as 0x00BBGGRR.
constexpr std::array<int32_t, 16> kPalette = {
    RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128), RGB(128, 0, 0),   RGB(128, 0, 128),
    RGB(128, 128, 0), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 255, 255),
    RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

std::string Number(double v) {
  std::string s = CharsOf(v, std::chars_format::fixed, 2);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string DashArray(const Pen& pen) {
  // Styles other than solid only show at a width of one pixel, as on screen.
  if (pen.width > 1) return "";
  const double u = kTwipsPerPixel;
  switch (pen.style) {
    case kDrawDash: return Number(6 * u) + " " + Number(3 * u);
    case kDrawDot: return Number(u) + " " + Number(2 * u);
    case kDrawDashDot: return Number(6 * u) + " " + Number(2 * u) + " " + Number(u) + " " + Number(2 * u);
    case kDrawDashDotDot:
      return Number(6 * u) + " " + Number(2 * u) + " " + Number(u) + " " + Number(2 * u) + " " + Number(u) + " " +
             Number(2 * u);
    default: return "";
  }
}

std::string Stroke(const Pen& pen) {
  if (pen.style == kDrawInvisible) return " stroke=\"none\"";
  std::string s = " stroke=\"" + CssColor(pen.color) + "\" stroke-width=\"" + Number(pen.width * kTwipsPerPixel) + "\"";
  const std::string dashes = DashArray(pen);
  if (!dashes.empty()) s += " stroke-dasharray=\"" + dashes + "\"";
  return s;
}

std::string FillAttribute(const Fill& fill) {
  return fill.style == kFillSolid ? " fill=\"" + CssColor(fill.color) + "\"" : " fill=\"none\"";
}

}  // namespace

int32_t QBColor(int index) {
  if (index < 0 || index > 15) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  return kPalette[static_cast<size_t>(index)];
}

std::string CssColor(int32_t color) {
  if (color < 0) {
    // System colours: the usual light theme.
    switch (static_cast<uint32_t>(color) & 0xFF) {
      case 0x05: color = RGB(255, 255, 255); break;  // window background
      case 0x0F: color = RGB(240, 240, 240); break;  // button face
      default: color = RGB(0, 0, 0); break;          // window text and the rest
    }
  }
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return buffer;
}

PictureBox::PictureBox(Form& form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::PictureBox, design) {
  BackColor = design.backColor.value_or(kColorWindowBackground);
  Control::CaptureDesignState();
}

PictureBox::PictureBox(std::string name) : Control(std::move(name), ControlKind::PictureBox) {
  BackColor = kColorWindowBackground;
  Control::CaptureDesignState();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  if (x1 == x2 || y1 == y2) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  userScale_ = true;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void PictureBox::ScaleReset() {
  userScale_ = false;
  scaleLeft_ = scaleTop_ = 0;
}

double PictureBox::ScaleWidth() const { return userScale_ ? scaleWidth_ : static_cast<double>(Width); }
double PictureBox::ScaleHeight() const { return userScale_ ? scaleHeight_ : static_cast<double>(Height); }

double PictureBox::ToTwipsX(double x) const {
  return userScale_ ? (x - scaleLeft_) * Width / scaleWidth_ : x;
}
double PictureBox::ToTwipsY(double y) const {
  return userScale_ ? (y - scaleTop_) * Height / scaleHeight_ : y;
}
double PictureBox::ToTwipsW(double w) const { return userScale_ ? w * Width / std::abs(scaleWidth_) : w; }
double PictureBox::ToTwipsH(double h) const { return userScale_ ? h * Height / std::abs(scaleHeight_) : h; }

Pen PictureBox::CurrentPen(int32_t color) const {
  return Pen{color == -1 ? static_cast<int32_t>(ForeColor) : color, std::max(DrawWidth, 1), DrawStyle, DrawMode};
}

Fill PictureBox::CurrentFill() const { return Fill{FillColor, FillStyle}; }

void PictureBox::Record(DrawOp op) {
  ops_.push_back(std::move(op));
  Notify(Property::Drawing);
}

void PictureBox::Cls() {
  ops_.clear();
  CurrentX = 0;
  CurrentY = 0;
  Notify(Property::Drawing);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, int32_t color) {
  Record(LineOp{ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), CurrentPen(color)});
  CurrentX = x2;
  CurrentY = y2;
}

void PictureBox::LineTo(double x2, double y2, int32_t color) { Line(CurrentX, CurrentY, x2, y2, color); }

void PictureBox::Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) {
  const Pen pen = CurrentPen(color);
  const Fill fill = filled ? Fill{pen.color, kFillSolid} : CurrentFill();
  Record(BoxOp{ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), pen, fill});
  CurrentX = x2;
  CurrentY = y2;
}

void PictureBox::Circle(double x, double y, double radius, int32_t color) { Ellipse(x, y, radius, color, 1.0); }

void PictureBox::Ellipse(double x, double y, double radius, int32_t color, double aspect) {
  if (radius < 0) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  // The radius is the longer axis: horizontal for an aspect below 1.
  const double rx = aspect <= 1 ? radius : radius / aspect;
  const double ry = aspect <= 1 ? radius * aspect : radius;
  Record(CircleOp{ToTwipsX(x), ToTwipsY(y), ToTwipsW(rx), ToTwipsH(ry), CurrentPen(color), CurrentFill()});
  CurrentX = x;
  CurrentY = y;
}

void PictureBox::Arc(double x, double y, double radius, int32_t color, double start, double end, double aspect) {
  if (radius < 0 || std::abs(start) > 2 * std::numbers::pi || std::abs(end) > 2 * std::numbers::pi)
    throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  const double rx = aspect <= 1 ? radius : radius / aspect;
  const double ry = aspect <= 1 ? radius * aspect : radius;
  CircleOp op{ToTwipsX(x), ToTwipsY(y), ToTwipsW(rx), ToTwipsH(ry), CurrentPen(color), CurrentFill()};
  op.arc = true;
  op.pie = start < 0 || end < 0;
  op.start = std::abs(start);
  op.end = std::abs(end);
  Record(op);
  CurrentX = x;
  CurrentY = y;
}

void PictureBox::PSet(double x, double y, int32_t color) {
  Record(PointOp{ToTwipsX(x), ToTwipsY(y), color == -1 ? static_cast<int32_t>(ForeColor) : color, std::max(DrawWidth, 1)});
  CurrentX = x;
  CurrentY = y;
}

double PictureBox::TextHeight(const std::string&) const {
  // A line of text is about 1.2 times the font size; a point is 20 twips.
  return ToTwipsH(1) == 0 ? 0 : FontSize * 20 * 1.2 / ToTwipsH(1);
}

void PictureBox::Print(const std::string& text) {
  const double height = FontSize * 20 * 1.2;
  Record(TextOp{ToTwipsX(CurrentX), ToTwipsY(CurrentY), text, ForeColor, height});
  // The next Print starts on the next line at the left edge.
  CurrentX = userScale_ ? scaleLeft_ : 0;
  CurrentY += TextHeight(text);
}

void PictureBox::Reset() {
  Control::Reset();
  ops_.clear();
  userScale_ = false;
  scaleLeft_ = scaleTop_ = scaleWidth_ = scaleHeight_ = 0;
  FillColor = 0;
  FillStyle = kFillTransparent;
  DrawWidth = 1;
  DrawStyle = kDrawSolid;
  DrawMode = kDrawModeCopyPen;
  CurrentX = CurrentY = 0;
  FontSize = 8.25;
}

std::string PictureBox::ToSvg() const {
  std::ostringstream svg;
  const double w = Width, h = Height;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(w / kTwipsPerPixel) << "\" height=\""
      << Number(h / kTwipsPerPixel) << "\" viewBox=\"0 0 " << Number(w) << " " << Number(h) << "\">\n";
  svg << "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" << Number(w) << "\" height=\"" << Number(h)
      << "\" fill=\"" << CssColor(BackColor) << "\"/>\n";
  for (const DrawOp& op : ops_) {
    if (const auto* line = std::get_if<LineOp>(&op)) {
      svg << "<line x1=\"" << Number(line->x1) << "\" y1=\"" << Number(line->y1) << "\" x2=\"" << Number(line->x2)
          << "\" y2=\"" << Number(line->y2) << "\"" << Stroke(line->pen) << " stroke-linecap=\"round\"/>\n";
    } else if (const auto* box = std::get_if<BoxOp>(&op)) {
      svg << "<rect x=\"" << Number(std::min(box->x1, box->x2)) << "\" y=\"" << Number(std::min(box->y1, box->y2))
          << "\" width=\"" << Number(std::abs(box->x2 - box->x1)) << "\" height=\""
          << Number(std::abs(box->y2 - box->y1)) << "\"" << Stroke(box->pen) << FillAttribute(box->fill) << "/>\n";
    } else if (const auto* c = std::get_if<CircleOp>(&op)) {
      if (!c->arc) {
        svg << "<ellipse cx=\"" << Number(c->cx) << "\" cy=\"" << Number(c->cy) << "\" rx=\"" << Number(c->rx)
            << "\" ry=\"" << Number(c->ry) << "\"" << Stroke(c->pen) << FillAttribute(c->fill) << "/>\n";
        continue;
      }
      // Angles run counter-clockwise as seen, and the picture's y grows
      // downwards, so a point at angle a lies at (cx + rx cos a, cy - ry sin a).
      double sweep = c->end - c->start;
      if (sweep <= 0) sweep += 2 * std::numbers::pi;
      const double x1 = c->cx + c->rx * std::cos(c->start), y1 = c->cy - c->ry * std::sin(c->start);
      const double x2 = c->cx + c->rx * std::cos(c->end), y2 = c->cy - c->ry * std::sin(c->end);
      svg << "<path class=\"arc\" d=\"";
      if (c->pie) svg << "M " << Number(c->cx) << " " << Number(c->cy) << " L ";
      else svg << "M ";
      svg << Number(x1) << " " << Number(y1) << " A " << Number(c->rx) << " " << Number(c->ry) << " 0 "
          << (sweep > std::numbers::pi ? 1 : 0) << " 0 " << Number(x2) << " " << Number(y2);
      if (c->pie) svg << " Z";
      svg << "\"" << Stroke(c->pen) << (c->pie ? FillAttribute(c->fill) : std::string(" fill=\"none\"")) << "/>\n";
    } else if (const auto* p = std::get_if<PointOp>(&op)) {
      svg << "<circle class=\"point\" cx=\"" << Number(p->x) << "\" cy=\"" << Number(p->y) << "\" r=\""
          << Number(p->width * kTwipsPerPixel / 2) << "\" fill=\"" << CssColor(p->color) << "\"/>\n";
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
      svg << "<text x=\"" << Number(t->x) << "\" y=\"" << Number(t->y + t->height * 0.8) << "\" font-size=\""
          << Number(t->height / 1.2) << "\" fill=\"" << CssColor(t->color) << "\">" << Escape(t->text) << "</text>\n";
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace rovindel::forms
