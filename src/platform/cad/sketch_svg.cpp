#include "platform/cad/sketch_svg.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <set>
#include <sstream>

namespace rovindel::cad {

namespace {

constexpr double kMm = 1000;

std::string Num(double metres) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(6) << metres * kMm;
  std::string s = out.str();
  return s == "-0.000000" ? "0.000000" : s;
}

std::string At(Point2 p) { return Num(p.x) + " " + Num(p.y); }

std::string Attributes(const SketchSegment& s, const char* kind) {
  return "id=\"" + s.Name() + "\" class=\"" + kind + (s.ConstructionGeometry() ? " construction" : "") + "\"";
}

// The cubic pieces of the Catmull-Rom curve through the fit points, the same
// curve the layer samples.
std::string SplinePath(const SketchSegment& s) {
  const auto& f = s.fitPoints;
  const size_t n = f.size();
  std::string d = "M " + At(f[0]->Position());
  for (size_t i = 0; i + 1 < n; ++i) {
    const Point2 p0 = f[i == 0 ? 0 : i - 1]->Position(), p1 = f[i]->Position(), p2 = f[i + 1]->Position();
    const Point2 p3 = f[i + 2 < n ? i + 2 : n - 1]->Position();
    const Point2 c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
    const Point2 c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    d += " C " + At(c1) + " " + At(c2) + " " + At(p2);
  }
  return d;
}

}  // namespace

std::string SketchToSvg(const Sketch& sketch) {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  auto grow = [&](Point2 p) {
    minX = any ? std::min(minX, p.x) : p.x;
    maxX = any ? std::max(maxX, p.x) : p.x;
    minY = any ? std::min(minY, p.y) : p.y;
    maxY = any ? std::max(maxY, p.y) : p.y;
    any = true;
  };
  std::set<const SketchPoint*> used;
  for (const auto& s : sketch.Segments()) {
    for (const Point2& p : s->Sample()) grow(p);
    for (const SketchPoint* p : s->DefiningPoints()) used.insert(p);
  }
  for (const auto& p : sketch.Points()) grow(p->Position());
  const double margin = std::max({maxX - minX, maxY - minY, 0.001}) * 0.05;
  minX -= margin, minY -= margin, maxX += margin, maxY += margin;

  std::ostringstream out;
  // The user unit is the millimetre; the physical size lets other programs
  // import the sketch at scale instead of at a screen size of their choosing.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(maxX - minX) << "mm\" height=\""
      << Num(maxY - minY) << "mm\" viewBox=\"" << Num(minX) << " " << Num(-maxY) << " " << Num(maxX - minX) << " "
      << Num(maxY - minY) << "\">\n";
  out << "<title>" << sketch.Name() << "</title>\n";
  out << "<style>path, line, circle { fill: none; stroke: black; stroke-width: " << Num(margin / 20)
      << "; } .construction { stroke-dasharray: " << Num(margin / 4) << "; stroke: gray; } .point { fill: black; }"
      << "</style>\n";
  out << "<g transform=\"scale(1,-1)\">\n";
  for (const auto& s : sketch.Segments()) {
    switch (s->Type()) {
      case SegmentType::Line:
        out << "<line " << Attributes(*s, "line") << " x1=\"" << Num(s->start->X()) << "\" y1=\"" << Num(s->start->Y())
            << "\" x2=\"" << Num(s->end->X()) << "\" y2=\"" << Num(s->end->Y()) << "\"/>\n";
        break;
      case SegmentType::Circle:
        out << "<circle " << Attributes(*s, "circle") << " cx=\"" << Num(s->centre->X()) << "\" cy=\""
            << Num(s->centre->Y()) << "\" r=\"" << Num(s->Radius()) << "\"/>\n";
        break;
      case SegmentType::Arc: {
        const bool large = std::abs(s->Sweep()) > std::numbers::pi;
        out << "<path " << Attributes(*s, "arc") << " d=\"M " << At(s->start->Position()) << " A " << Num(s->Radius())
            << " " << Num(s->Radius()) << " 0 " << (large ? 1 : 0) << " " << (s->clockwise ? 0 : 1) << " "
            << At(s->end->Position()) << "\"/>\n";
        break;
      }
      case SegmentType::Spline:
        out << "<path " << Attributes(*s, "spline") << " d=\"" << SplinePath(*s) << "\"/>\n";
        break;
    }
  }
  for (const auto& p : sketch.Points())
    if (used.count(p.get()) == 0)
      out << "<circle id=\"" << p->Name() << "\" class=\"point\" cx=\"" << Num(p->X()) << "\" cy=\"" << Num(p->Y())
          << "\" r=\"" << Num(margin / 10) << "\"/>\n";
  out << "</g>\n</svg>\n";
  return out.str();
}

}  // namespace rovindel::cad
