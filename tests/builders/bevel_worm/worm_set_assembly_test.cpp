// Create on the worm page with "Create assembly" ticked, in a program loaded
// as the add-in loads it: the worm and the gear it builds are saved beside
// their assembly in the document folder the designer chose in the options,
// and the placed solids mesh without meeting.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gp_Ax1.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf.hxx>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "builders/bevel_worm/worm_assembly.h"
#include "platform/cad/application.h"
#include "platform/cad/assembly.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {
namespace {

constexpr int kWormPage = 5;
constexpr double kMetresPerInch = 0.0254;
constexpr double kDiametralPitch = 8;
constexpr int kTeeth = 16;
constexpr double kCentreDistanceInches = (1.0 + kTeeth / kDiametralPitch) / 2;

struct Made {
  testing::TempDir documents;  // the designer's
  std::filesystem::path folder;  // the document folder chosen in the options
  std::unique_ptr<testing::TestProgram> t;
  WormSetNames names;
  const cad::Document* assembly = nullptr;
  std::string axis;  // the host's first axis
  WormDesign worm;
};

// A set as the designer makes it: the document folder chosen in the
// options, the set designed on the worm page (or opened), "Create assembly"
// ticked and Create clicked, in inches. Create is the costly part: each set
// is made once for its suite.
Made* MakeSet(const std::function<void(testing::TestProgram&, const Made&)>& design) {
  auto* m = new Made;
  m->folder = m->documents / "worm sets";
  std::filesystem::create_directories(m->folder);
  m->t = std::make_unique<testing::TestProgram>([m](ProgramServices& s) { s.documentsFolder = m->documents.path(); });
  testing::TestProgram& t = *m->t;
  SaveSetting(*t, "RV Units", " 3");
  LoadMainWindowWithCommands(*t);
  t.modal().OnModal("frmOptions", [&t, m](forms::Form&) {
    testing::Enter(t->options.txtDocumentFolder, m->folder.string());
    t->options.cmdOK.UserClicks();
  });
  MainWindowControls& w = t->main;
  w.Options.UserClicks();
  design(t, *m);
  w.SSTab1.UserSelectsTab(kWormPage);
  w.optWormCreate(0).UserClicks();
  if (w.chkCreateAssembly(kWormPage).Value() != forms::kChecked) w.chkCreateAssembly(kWormPage).UserClicks();
  w.cmdDraw.UserClicks();
  m->worm = t->design.worm;
  m->names = NamesOfWormSet(m->worm);
  m->axis = t->hostNames.strHostAxis1;
  const cad::Document* active = t.cad().ActiveDoc();
  if (active != nullptr && active->GetType() == static_cast<int>(cad::DocumentType::Assembly)) m->assembly = active;
  return m;
}

// Typed on the worm page: the diametral pitch, the threads and the gear's
// teeth, every gear tooth patterned; the worm's pitch diameter when given,
// the page's own otherwise.
std::function<void(testing::TestProgram&, const Made&)> OnThePage(const char* pitch, int threads, int teeth,
                                                                  const char* wormPitchDiameter = nullptr) {
  return [=](testing::TestProgram& t, const Made&) {
    MainWindowControls& w = t->main;
    w.SSTab1.UserSelectsTab(kWormPage);
    testing::Choose(w.cmbDiametralModule, "Diametral pitches");
    testing::Choose(w.cmbWormDiametralPitch, pitch);
    testing::Enter(w.txtWormThreads, std::to_string(threads));
    testing::Enter(w.txtWorm(0), std::to_string(teeth));
    if (wormPitchDiameter != nullptr) testing::Enter(w.txtWorm(9), wormPitchDiameter);
    w.chkCreateCircularPattern(kWormPage).SetValue(forms::kChecked);
    w.txtTeethToDraw(kWormPage).SetText(std::to_string(teeth));
  };
}

// A two-start worm of 8 diametral pitch and 1 in pitch diameter on a
// 16-tooth gear: gear pitch diameter 16 / 8 = 2 in, so the centre distance is
// (1 + 2) / 2 = 1.5 in.
const Made& Build() {
  static Made* made = MakeSet(OnThePage("8.0 Diametral Pitch", 2, kTeeth, "1"));
  return *made;
}

TEST(WormSetAssembly, NamesTwoFinishedPartFilesSavedBesideIt) {
  const Made& m = Build();
  ASSERT_NE(m.assembly, nullptr) << "Create made no assembly";
  const std::filesystem::path path = m.folder / (m.names.assembly + ".json");
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream in(path);
  const auto file = nlohmann::json::parse(in);
  ASSERT_EQ(file["components"].size(), 2u);
  for (const auto& component : file["components"]) {
    const std::filesystem::path part = m.folder / component["file"].get<std::string>();
    ASSERT_TRUE(std::filesystem::exists(part)) << part;
    // Saved after Create finished it: the property set is in the file.
    EXPECT_FALSE(cad::LoadDocument(part)->CustomInfo("ProductType").empty()) << part;
  }
  EXPECT_EQ(m.assembly->Mates().size(), 10u);
}

// A component's first axis placed in the assembly, in metres.
cad::Line3 PlacedAxis(const Made& m, const cad::Component& component) {
  const cad::Line3 axis = *component.Part().FeatureByName(m.axis)->axis;
  return cad::Line3{cad::PlacePoint(component.placement, axis.origin),
                    cad::PlaceDirection(component.placement, axis.direction)};
}

TEST(WormSetAssembly, AxesCrossSquareACentreDistanceApart) {
  const Made& m = Build();
  ASSERT_NE(m.assembly, nullptr);
  ASSERT_EQ(m.assembly->Components().size(), 2u);
  const cad::Line3 gear = PlacedAxis(m, *m.assembly->Components()[0]);
  const cad::Line3 worm = PlacedAxis(m, *m.assembly->Components()[1]);
  EXPECT_NEAR(cad::Dot(gear.direction, worm.direction), 0, 1e-9);
  const cad::Vec3 across = cad::Cross(gear.direction, worm.direction);
  EXPECT_NEAR(std::abs(cad::Dot(gear.origin - worm.origin, across)), kCentreDistanceInches * kMetresPerInch, 1e-9);
}

// The placed solids, written as the STEP assembly and read back by the
// kernel (millimetres), with the axes each turns about.
struct PlacedSet {
  TopoDS_Shape gear, worm;
  gp_Ax1 gearAxis, wormAxis;
};

gp_Ax1 InMillimetres(const cad::Line3& axis) {
  return gp_Ax1(gp_Pnt(axis.origin.x * 1000, axis.origin.y * 1000, axis.origin.z * 1000),
                gp_Dir(axis.direction.x, axis.direction.y, axis.direction.z));
}

std::optional<PlacedSet> Placed(const Made& m) {
  if (m.assembly == nullptr || m.assembly->Components().size() != 2) return std::nullopt;
  const std::filesystem::path step = m.folder / (m.names.assembly + ".step");
  cad::SaveAssemblyStep(cad::PlacedParts(*m.assembly), step, m.names.assembly);
  STEPControl_Reader reader;
  if (reader.ReadFile(step.c_str()) != IFSelect_RetDone) return std::nullopt;
  reader.TransferRoots();
  std::vector<TopoDS_Shape> solids;
  for (TopExp_Explorer e(reader.OneShape(), TopAbs_SOLID); e.More(); e.Next()) solids.push_back(e.Current());
  if (solids.size() != 2) return std::nullopt;
  // The components in the order they were inserted: the gear, then the worm.
  PlacedSet set{solids[0], solids[1], InMillimetres(PlacedAxis(m, *m.assembly->Components()[0])),
                InMillimetres(PlacedAxis(m, *m.assembly->Components()[1]))};
  // The worm's solid is the one about its own axis.
  GProp_GProps worm;
  BRepGProp::VolumeProperties(set.worm, worm);
  if (gp_Lin(set.wormAxis).Distance(worm.CentreOfMass()) > 1e-3) std::swap(set.gear, set.worm);
  return set;
}

// Cubic millimetres.
double CommonVolume(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  BRepAlgoAPI_Common common(a, b);
  EXPECT_TRUE(common.IsDone());
  GProp_GProps props;
  BRepGProp::VolumeProperties(common.Shape(), props);
  return std::abs(props.Mass());
}

// The set turned on by half a tooth: the worm by half the angle between its
// threads, which carries the thread half an axial pitch along its axis, and
// the gear by half its pitch angle the way its pitch point goes with the
// thread. A right-hand thread turned the right-hand way about its axis moves
// against that axis (for a left hand, with it); the gear's pitch point, where
// the line of centres meets its pitch circle, moves along the axis about
// which it turns crossed with the way to the worm.
double CommonVolumeHalfAToothOn(const PlacedSet& set, const WormDesign& w) {
  const gp_Dir dg = set.gearAxis.Direction(), dw = set.wormAxis.Direction();
  gp_Vec toWorm = gp_Vec(dg).Crossed(gp_Vec(dw));
  if (toWorm.Dot(gp_Vec(set.gearAxis.Location(), set.wormAxis.Location())) < 0) toWorm.Reverse();
  const double pitchPointGoes = gp_Vec(dg).Crossed(toWorm.Normalized()).Dot(gp_Vec(dw));
  const double wormTurn = std::numbers::pi / w.iGearThread;
  const double gearTurn = -w.iWormDirection * pitchPointGoes * std::numbers::pi / w.WormGearNumberOfTeeth;
  gp_Trsf turnWorm, turnGear;
  turnWorm.SetRotation(set.wormAxis, wormTurn);
  turnGear.SetRotation(set.gearAxis, gearTurn);
  return CommonVolume(BRepBuilderAPI_Transform(set.worm, turnWorm, true).Shape(),
                      BRepBuilderAPI_Transform(set.gear, turnGear, true).Shape());
}

// Placed at the design's centre distance, the thread's middle on the line of
// centres where the gear's space is, the thread clears the gear's teeth by
// the backlash: the two solids have no volume in common.
TEST(WormSetAssembly, PlacedWormAndGearHaveNoVolumeInCommon) {
  const std::optional<PlacedSet> set = Placed(Build());
  ASSERT_TRUE(set);
  EXPECT_LT(CommonVolume(set->worm, set->gear), 1e-9);
}

// The example worm set, opened as a designer opens it: a left-hand two-start
// worm of 10 diametral pitch on a 30-tooth gear. Placed, and turned on by
// half a tooth, the two solids have no volume in common.
TEST(WormSetExampleAssembly, TheWormAndGearClearWherePlacedAndHalfAToothOn) {
  static Made* made = MakeSet([](testing::TestProgram& t, const Made& m) {
    // Opened from the designer's folder, where the set is then saved.
    const std::filesystem::path copy = m.folder / "worm_set.rvd";
    std::filesystem::copy_file(std::filesystem::path(ROVINDEL_EXAMPLES) / "worm_set.rvd", copy);
    t.dialogs().ExpectOpen(copy.string());
    mnuOpenSave_Click(*t, 0);
  });
  EXPECT_TRUE(std::filesystem::exists(made->folder / (made->names.assembly + ".json")));
  ASSERT_EQ(made->worm.iWormDirection, -1);
  const std::optional<PlacedSet> set = Placed(*made);
  ASSERT_TRUE(set);
  EXPECT_LT(CommonVolume(set->worm, set->gear), 1e-9);
  EXPECT_LT(CommonVolumeHalfAToothOn(*set, made->worm), 1e-9);
}

// A single-thread worm of 20 diametral pitch on a 28-tooth gear, made on
// the page with its own worm: placed, the solids have no volume in common.
TEST(WormSetSingleThreadAssembly, TheWormAndGearClearWherePlaced) {
  static Made* made = MakeSet(OnThePage("20.0 Diametral Pitch", 1, 28));
  ASSERT_EQ(made->worm.iGearThread, 1);
  const std::optional<PlacedSet> set = Placed(*made);
  ASSERT_TRUE(set);
  EXPECT_LT(CommonVolume(set->worm, set->gear), 1e-9);
}

}  // namespace
}  // namespace rovindel
