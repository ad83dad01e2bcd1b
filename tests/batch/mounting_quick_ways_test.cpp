// Each kind's mounting as `rovindel build` makes it from an example edited
// as a designer edits one: the part it wrote, read back and evaluated the
// quick ways (where the teeth are not) and with each feature after the
// tooth pattern made by the boolean of the whole solid, gives one solid. A
// test program that includes this needs the kernel's headers.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "edited_example.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
#include "support/every_copy_cut.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

using Values = std::vector<std::pair<std::string, std::string>>;

// A hub on the first side, with the set screw.
Values Hub(const std::string& diameter, const std::string& projection, const std::string& fillet) {
  return {{"SetScrew", "\"Yes\""},
          {"HubSide1", "\"Yes\""},
          {"HubDiameter1", "\"" + diameter + "\""},
          {"HubProjection1", "\"" + projection + "\""},
          {"Fillet1", "\"" + fillet + "\""}};
}

Values Keyed(const std::string& bore, int style, Values more = {}) {
  more.insert(more.begin(), {{"Bore", "\"" + bore + "\""}, {"MountingStyle", " " + std::to_string(style) + " "}});
  return more;
}

Values Joined(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Planes across the axis through the part and its hub, through the bore and
// the keyway, and along the axis a quarter turn apart; where the teeth are
// lofted or swept, whose every section costs as much as a build, one of each.
std::vector<cad::Frame> PlanesThroughTheMounting(const cad::Document& part, bool few) {
  std::vector<cad::Frame> planes = testing::PlanesThroughTheTeeth(part);
  planes.resize(3);
  if (few) planes = {planes[1]};
  for (const double angle : {0.0, std::numbers::pi / 2}) {
    if (few && angle > 0) break;
    const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
    planes.push_back(cad::Frame{{0, 0, 0}, radial, {0, 0, 1}, {radial.y, -radial.x, 0}});
  }
  return planes;
}

// Whether a feature that adds to the body or takes from it follows the
// part's last circular pattern.
bool MountedAfterItsTeeth(const cad::Document& part) {
  bool patterned = false, mounted = false;
  for (const auto& f : part.Features()) {
    if (f->Type() == cad::FeatureType::CircularPattern) {
      patterned = true;
      mounted = false;
    } else if (patterned && f->IsBodyFeature()) {
      mounted = true;
    }
  }
  return mounted;
}

// One design a case: a kind's mounting as the example edited gives it, and
// whether its teeth are lofted or swept, whose every section costs as much
// as a build, so that it is cut across on fewer planes.
struct MountedCase {
  const char* name;
  const char* example;
  Values values;
  bool fewPlanes;
};

std::vector<MountedCase> MountedCases() {
  const Values spurHub = Joined(Hub("40.0000mm", "15.0000mm", "2.0000mm"), {{"SpurGearHub1", "\" 1 \""}});
  return {
      {"spur gear, keyway", "spur_gear.rvd", Keyed("20.000000mm", 3), false},
      {"spur gear, hub, keyway and set screw", "spur_gear.rvd", Keyed("20.000000mm", 3, spurHub), false},
      // Two hubs, whose keyway is cut the boolean's way, the set screw's hole
      // after it.
      {"spur gear, hubs on both faces, keyway and set screw", "spur_gear.rvd",
       Keyed("20.000000mm", 3,
             Joined(spurHub, {{"HubSide2", "\"Yes\""},
                              {"HubDiameter2", "\"40.0000mm\""},
                              {"HubProjection2", "\"15.0000mm\""},
                              {"Fillet2", "\"2.0000mm\""},
                              {"SpurGearHub2", "\" 1 \""}})),
       false},
      // A hub past the teeth's roots: no core lies within them, and the hub
      // is joined the boolean's way.
      {"spur gear, hub reaching the teeth, keyway and set screw", "spur_gear.rvd",
       Keyed("20.000000mm", 3, Joined(Hub("86.0000mm", "15.0000mm", "2.0000mm"), {{"SpurGearHub1", "\" 1 \""}})),
       false},
      {"spur gear, taper bushing in its hub", "spur_gear.rvd",
       Keyed("20.000000mm", 4,
             Joined(Hub("50.0000mm", "15.0000mm", "2.0000mm"),
                    {{"SpurGearHub1", "\" 1 \""}, {"TaperBushing", "\"1008 Bushing 0.500 to 1.000 Bore\""}})), false},
      {"helical gear, hub, keyway and set screw", "helical_gear.rvd",
       Keyed("1.000000in", 1, Joined(Hub("2.5000in", "0.7500in", "0.0625in"), {{"SpurGearHub1", "\" 1 \""}})), false},
      {"straight bevel gear, keyway", "straight_bevel_gear.rvd", Keyed("0.750000in", 1), true},
      {"spiral bevel pinion, keyway", "spiral_bevel_pinion.rvd", Keyed("12.000000mm", 3), true},
      {"sprocket, hub, keyway and set screw", "ansi_sprocket.rvd",
       Keyed("0.750000in", 1, Hub("1.5000in", "0.5000in", "0.0600in")), false},
      {"timing pulley, hub, keyway and set screw", "timing_pulley.rvd",
       Keyed("0.500000in", 1, Hub("1.0000in", "0.5000in", "0.0300in")), false},
      {"worm gear, keyway", "worm_set.rvd", Keyed("0.750000in", 1), true},
  };
}

std::string CaseName(const ::testing::TestParamInfo<MountedCase>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

class MountingQuickWays : public ::testing::TestWithParam<MountedCase> {};

TEST_P(MountingQuickWays, EachKindsMountingIsTheSolidTheBooleanOfTheWholePartMakes) {
  const testing::TempDir dir;
  const MountedCase& c = GetParam();
  const fs::path design = dir / "mounted.rvd";
  const fs::path out = dir / c.example;
  std::ofstream(design, std::ios::binary) << testing::ExampleWith(c.example, c.values);
  BatchServices services;
  services.settings = dir / "settings.ini";
  std::ostringstream printed, messages;
  ASSERT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 0) << messages.str();
  int mounted = 0;
  for (const auto& file : fs::directory_iterator(out)) {
    if (file.path().extension() != ".json") continue;
    SCOPED_TRACE(file.path().filename().string());
    const std::unique_ptr<cad::Document> part = cad::LoadDocument(file.path());
    ASSERT_NE(part, nullptr);
    if (!MountedAfterItsTeeth(*part)) continue;
    ++mounted;
    // Across a gear whose body is still its section swept, the quick
    // way's section is that section, exact, where the boolean's solid is
    // cut across its approximated curves.
    testing::ExpectSameAsBooleanAfterPattern(*part, PlanesThroughTheMounting(*part, c.fewPlanes), 1e-3);
    // Made where the teeth are not: the body is still a section swept, or
    // a ring of places, not a solid the boolean made.
    ASSERT_TRUE(cad::HasSolid(*part));
    const cad::Body& body = part->SolidState()->stages.back().body;
    EXPECT_TRUE(body.section || (body.ring && body.ring->solid.IsSame(body.solid)));
    // A ring's hub waits beside it, cut on its own, until the solid is
    // asked for: no stage joins it to the ring's faces before then.
    const bool hub = std::any_of(c.values.begin(), c.values.end(), [](const auto& v) { return v.first == "HubSide1"; });
    if (body.ring && hub) {
      const auto& stages = part->SolidState()->stages;
      EXPECT_TRUE(std::any_of(stages.begin(), stages.end(), [](const cad::Stage& s) {
        return s.body.ring && !s.body.attached.IsNull() && s.body.solid.IsNull();
      }));
      // Then it is stitched on: of the ring's faces only its flat end
      // faces round the hub's foot are made anew, the bore's and the
      // teeth's kept as they were, not split by a boolean.
      const std::unique_ptr<cad::Document> again = cad::LoadDocument(file.path());
      cad::EvaluateFeature(*again, *again->Features().back());
      const cad::Body& waiting = again->SolidState()->stages.back().body;
      ASSERT_TRUE(waiting.ring && !waiting.attached.IsNull() && waiting.solid.IsNull());
      const std::shared_ptr<const cad::RingOfPlaces> ring = waiting.ring;
      ASSERT_TRUE(cad::HasSolid(*again));
      TopTools_MapOfShape joined;
      for (TopExp_Explorer e(again->SolidState()->stages.back().body.solid, TopAbs_FACE); e.More(); e.Next())
        joined.Add(e.Current());
      int remade = 0;
      for (const auto& [face, box] : ring->faces)
        if (!joined.Contains(face) && BRepAdaptor_Surface(TopoDS::Face(face)).GetType() != GeomAbs_Plane) ++remade;
      EXPECT_EQ(remade, 0);
    }
  }
  EXPECT_GT(mounted, 0);
}

INSTANTIATE_TEST_SUITE_P(Mounted, MountingQuickWays, ::testing::ValuesIn(MountedCases()), CaseName);

}  // namespace
}  // namespace rovindel
