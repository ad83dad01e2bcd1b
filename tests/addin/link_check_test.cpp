// Link takes a part's property set only as Open takes a design file, and
// Create builds nothing from values in force that such a file could not
// give, however they came to be in force.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/link_update_commands.h"
#include "persistence/design_file.h"
#include "persistence/persistence_fixture.h"
#include "persistence/retrieve_gear_data.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

// A part whose property set is the example's, one value changed, as the
// designer's CAD host would let anyone change it; it is the active part.
cad::Document& PartWith(Designer& d, const std::string& example, const std::string& name, const std::string& value) {
  std::ifstream in(std::filesystem::path(ROVINDEL_EXAMPLES) / example, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  DesignTemplateFile pairs;
  ReadDesignPairs(text.str(), pairs);
  cad::Document& part = *d.services().cad().NewPart();
  for (size_t k = 1; k < pairs.TemplateNames.size(); ++k)
    part.AddCustomInfo2(pairs.TemplateNames[k], 30, pairs.TemplateNames[k] == name ? value : pairs.TemplateValues[k]);
  return part;
}

// A 20000-tooth timing pulley (the page takes 7 to 500) and a bevel pinion
// of more teeth than its gear: Link names the field and its value and
// reads nothing. Read in all the same, Create refuses them before it opens
// a part: the pulley in the same words, the pinion in its kind's own, for
// the blank it would make.
TEST(LinkCheck, APartsSetTheCheckRefusesIsNamedAndNothingIsBuilt) {
  const struct {
    const char* example;
    const char* name;
    const char* value;
    std::string atCreate;
  } cases[] = {
      {"timing_pulley.rvd", "Number of Teeth", "20000", "\"Number of Teeth\" = \"20000\": "},
      {"straight_bevel_pinion.rvd", "Pinion Number of Teeth", "99", "The pinion's mounting distance of "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    Designer d(kInches);
    PartWith(d, c.example, c.name, c.value);
    const std::string named = "\"" + std::string(c.name) + "\" = \"" + c.value + "\": ";
    const int tab = d.window().SSTab1.Tab();
    const DesignRecord before = d.program().design;
    d.services().messageBoxes().ExpectStartingWith(named);
    mnuLink_Click(d.program());
    d.services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(d.window().SSTab1.Tab(), tab);
    EXPECT_EQ(d.program().design.gearBelt.GearBeltNumberOfTeeth, before.gearBelt.GearBeltNumberOfTeeth);
    EXPECT_EQ(d.program().design.bevel.BevelNumberOfTeeth, before.bevel.BevelNumberOfTeeth);

    cad::Document* part = d.services().cad().ActiveDoc();
    if (std::string(c.example).starts_with("timing"))
      d.services().messageBoxes().Expect("Sorry, updating gear belt pulleys is not available with this release of "
                                         "Rovindel.");
    RetrieveGearData(d.program(), 0);
    d.services().messageBoxes().ExpectStartingWith(c.atCreate);
    cmdDraw_Click(d.program(), AvailableCreateBuilders());
    d.services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(d.services().cad().ActiveDoc(), part);
    EXPECT_TRUE(d.program().builtParts.empty());
  }
}

}  // namespace
}  // namespace rovindel
