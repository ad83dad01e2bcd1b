// Drawing on a picture box: the calls land in the display list in picture
// units, and the SVG written from it carries one element per call.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/forms/picture_box.h"
#include "support/runtime_error.h"

namespace rovindel::forms {
namespace {

constexpr double kPi = 3.14159265358979;

struct SvgElement {
  std::string tag;
  std::map<std::string, std::string> attributes;
  std::string text;
  double Number(const std::string& name) const { return std::stod(attributes.at(name)); }
};

// The elements of a flat SVG document, in order.
std::vector<SvgElement> Elements(const std::string& svg) {
  std::vector<SvgElement> out;
  const std::regex element(R"(<(\w+)([^>]*?)(/>|>([^<]*)</\1>|>))");
  const std::regex attribute(R"re(([\w-]+)="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    SvgElement e{(*it)[1], {}, (*it)[4]};
    const std::string attrs = (*it)[2];
    for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attribute); a != std::sregex_iterator(); ++a)
      e.attributes[(*a)[1]] = (*a)[2];
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<SvgElement> Drawn(const PictureBox& pic) {
  auto all = Elements(pic.ToSvg());
  // Drop the document and its background.
  EXPECT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].tag, "svg");
  return {all.begin() + 2, all.end()};
}

TEST(PictureBoxTest, ASceneOfLinesCirclesAnArcAFilledShapeAndTextBecomesOneSvgElementEach) {
  PictureBox pic("picTooth");
  pic.Move(0, 0, 6000, 3000);
  pic.ForeColor = RGB(0, 0, 0);

  pic.DrawWidth = 2;
  pic.Line(100, 200, 1100, 200, RGB(128, 0, 128));
  pic.LineTo(1100, 1200);  // from where the last line ended
  pic.DrawWidth = 1;
  pic.DrawStyle = kDrawDashDot;
  pic.Circle(3000, 1500, 600, RGB(255, 0, 0));
  pic.DrawStyle = kDrawSolid;
  pic.Arc(3000, 1500, 900, RGB(0, 0, 255), kPi / 6, kPi / 2);
  pic.FillStyle = kFillSolid;
  pic.FillColor = RGB(255, 255, 0);
  pic.Circle(4500, 800, 60, RGB(0, 0, 255));
  pic.FillStyle = kFillTransparent;
  pic.Box(200, 2000, 800, 2600, RGB(0, 128, 0), true);
  pic.CurrentX = 4000;
  pic.CurrentY = 2500;
  pic.Print("Contact Ratio: 1.602");

  const auto svg = Elements(pic.ToSvg());
  ASSERT_EQ(svg[0].tag, "svg");
  EXPECT_EQ(svg[0].attributes.at("viewBox"), "0 0 6000 3000");
  EXPECT_EQ(svg[0].Number("width"), 400) << "15 twips to the pixel";

  const auto e = Drawn(pic);
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].tag, "line");
  EXPECT_EQ(e[0].attributes.at("stroke"), "#800080");
  EXPECT_EQ(e[0].Number("stroke-width"), 30) << "two pixels";
  EXPECT_EQ(e[1].tag, "line");
  EXPECT_EQ(e[1].Number("x1"), 1100);
  EXPECT_EQ(e[1].Number("y1"), 200);
  EXPECT_EQ(e[1].Number("y2"), 1200);

  EXPECT_EQ(e[2].tag, "ellipse");
  EXPECT_EQ(e[2].Number("rx"), 600);
  EXPECT_EQ(e[2].Number("ry"), 600);
  EXPECT_EQ(e[2].attributes.at("fill"), "none");
  EXPECT_TRUE(e[2].attributes.count("stroke-dasharray")) << "dash-dot at one pixel";

  // The arc runs counter-clockwise as seen from 30 to 90 degrees: both of
  // its ends lie on its circle at those angles, with the picture's y down.
  ASSERT_EQ(e[3].tag, "path");
  std::smatch m;
  const std::string d = e[3].attributes.at("d");
  ASSERT_TRUE(std::regex_match(d, m, std::regex(R"(M (\S+) (\S+) A 900 900 0 0 0 (\S+) (\S+))"))) << d;
  const double ends[2][3] = {{std::stod(m[1]), std::stod(m[2]), kPi / 6}, {std::stod(m[3]), std::stod(m[4]), kPi / 2}};
  for (const auto& end : ends) {
    EXPECT_NEAR(std::hypot(end[0] - 3000, end[1] - 1500), 900, 0.01);
    EXPECT_NEAR(std::atan2(1500 - end[1], end[0] - 3000), end[2], 1e-4);
  }

  EXPECT_EQ(e[4].tag, "ellipse");
  EXPECT_EQ(e[4].attributes.at("fill"), "#ffff00");
  EXPECT_EQ(e[5].tag, "rect");
  EXPECT_EQ(e[5].attributes.at("fill"), "#008000") << "a filled box takes its line colour";
  EXPECT_EQ(e[5].Number("width"), 600);
  EXPECT_EQ(e[6].tag, "text");
  EXPECT_EQ(e[6].text, "Contact Ratio: 1.602");
  EXPECT_EQ(e[6].Number("x"), 4000);
}

TEST(PictureBoxTest, UserScaleMapsItsCornersOntoThePicture) {
  PictureBox pic("picBevel");
  pic.Move(0, 0, 3000, 1500);
  pic.Scale(-10, 10, 10, -10);  // y upwards, origin in the middle
  EXPECT_EQ(pic.ScaleWidth(), 20);
  EXPECT_EQ(pic.ScaleHeight(), -20);
  pic.Line(-10, 10, 10, -10);
  pic.Circle(0, 0, 5);
  const auto& ops = pic.DisplayList();
  ASSERT_EQ(ops.size(), 2u);
  const auto& line = std::get<LineOp>(ops[0]);
  EXPECT_DOUBLE_EQ(line.x1, 0);
  EXPECT_DOUBLE_EQ(line.y1, 0);
  EXPECT_DOUBLE_EQ(line.x2, 3000);
  EXPECT_DOUBLE_EQ(line.y2, 1500);
  const auto& circle = std::get<CircleOp>(ops[1]);
  EXPECT_DOUBLE_EQ(circle.cx, 1500);
  EXPECT_DOUBLE_EQ(circle.cy, 750);
  EXPECT_DOUBLE_EQ(circle.rx, 750);
}

TEST(PictureBoxTest, ClsEmptiesTheListAndMovesThePenHome) {
  PictureBox pic("picTooth");
  pic.Move(0, 0, 600, 600);
  int drawings = 0;
  pic.Subscribe([&](Control&, Property p) { drawings += p == Property::Drawing; });
  pic.Line(10, 10, 300, 300);
  pic.Cls();
  EXPECT_TRUE(pic.DisplayList().empty());
  EXPECT_EQ(pic.CurrentX, 0);
  EXPECT_EQ(pic.CurrentY, 0);
  EXPECT_EQ(drawings, 2) << "a view hears every drawing change";
  EXPECT_TRUE(Drawn(pic).empty());
}

TEST(PictureBoxTest, PaletteAndBadArgumentsFailAsTheToolkitDid) {
  EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
  EXPECT_EQ(QBColor(5), RGB(128, 0, 128));
  EXPECT_EQ(CssColor(RGB(1, 2, 3)), "#010203");
  EXPECT_THROW(QBColor(16), RuntimeError);
  PictureBox pic("picTooth");
  EXPECT_THROW(pic.Circle(0, 0, -1), RuntimeError);
  EXPECT_THROW(pic.Scale(0, 0, 0, 10), RuntimeError);
}

}  // namespace
}  // namespace rovindel::forms
