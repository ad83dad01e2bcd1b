// A spur-page design with values of its own (a module pitch, a left-hand
// helix with the pinion built, an internal set, hubs) saved as a design file
// and opened in a fresh program builds the same part with the same
// property set.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "builders/spur/spline_point_export.h"
#include "persistence/spur_design_cases.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

// Create, as the designer clicks it: the part built and its main set, but
// its identifier, which every build draws afresh.
struct Built {
  cad::SolidCheck solid;
  std::map<std::string, std::string> properties;
};

// The designer answers No to the spline-point workbook where the tooth's
// flank is drawn as one spline and the question is asked; the pattern box is
// the designer's page setting, not part of the design, and is ticked.
Built Create(testing::Designer& d, bool asksForPoints) {
  AttachCreateCommand(d.program(), AvailableCreateBuilders());
  if (asksForPoints)
    d.services().messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  d.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
  d.window().cmdDraw.FireClick();
  d.services().messageBoxes().VerifyAllShown();
  Built built;
  EXPECT_FALSE(d.program().builtParts.empty());
  if (d.program().builtParts.empty()) return built;
  const cad::Document& part = *d.program().builtParts.back().document;
  built.solid = cad::CheckSolid(part);
  for (const cad::CustomProperty& property : part.CustomProperties().at(""))
    if (property.name != "InternalID") built.properties[property.name] = property.value;
  return built;
}

TEST(SpurRoundTrip, ASavedDesignOpenedInAFreshProgramBuildsTheSamePartWithTheSameProperties) {
  const testing::TempDir dir;
  const std::pair<const char*, bool> cases[] = {{"spur, gear active, hubs, millimetres, module", true},
                                                {"helical left hand, pinion active, millimetres", true},
                                                {"internal, gear active, inches", false}};
  for (const auto& [name, asksForPoints] : cases) {
    const testing::SpurCase* c = nullptr;
    for (const testing::SpurCase& each : testing::kCases)
      if (std::string(each.name) == name) c = &each;
    ASSERT_NE(c, nullptr) << name;
    SCOPED_TRACE(name);
    const std::filesystem::path file = dir / "design.rvd";
    std::filesystem::remove(file);

    testing::Designer a(c->unit);
    testing::ShapeDesign(a, *c);
    const Built first = Create(a, asksForPoints);
    a.services().dialogs().ExpectSave(file.string());
    mnuOpenSave_Click(a.program(), 1);

    testing::Designer b(c->unit);
    b.services().dialogs().ExpectOpen(file.string());
    mnuOpenSave_Click(b.program(), 0);
    const Built second = Create(b, asksForPoints);

    EXPECT_EQ(second.solid.solids, 1);
    EXPECT_NEAR(second.solid.volume, first.solid.volume, 1e-5 * first.solid.volume);
    for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
      EXPECT_NEAR(second.solid.boxMax.*axis - second.solid.boxMin.*axis,
                  first.solid.boxMax.*axis - first.solid.boxMin.*axis, 1e-7);
    EXPECT_FALSE(first.properties.empty());
    for (const auto& [property, value] : first.properties) {
      const auto read = second.properties.find(property);
      ASSERT_NE(read, second.properties.end()) << property;
      EXPECT_EQ(read->second, value) << property;
    }
    EXPECT_EQ(second.properties.size(), first.properties.size());
  }
}

}  // namespace
}  // namespace rovindel
