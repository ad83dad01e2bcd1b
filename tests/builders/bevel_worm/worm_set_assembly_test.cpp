// Create on the worm page with "Create assembly" ticked, in a program loaded
// as the add-in loads it: the worm and the gear it builds are saved beside
// their assembly in the document folder the designer chose in the options,
// and the placed solids mesh.
// A two-start worm of 8 diametral pitch, 1 in pitch diameter, on a 16-tooth
// gear: gear pitch diameter 16 / 8 = 2 in, so the centre distance is
// (1 + 2) / 2 = 1.5 in.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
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
constexpr double kMmPerInch = 1000 * kMetresPerInch;
constexpr double kDiametralPitch = 8;
constexpr int kTeeth = 16;
constexpr double kCentreDistanceInches = (1.0 + kTeeth / kDiametralPitch) / 2;
// The mesh may overlap only where the gear's involute tooth space and the
// worm's straight thread flank differ by design.
constexpr double kMostCommonFractionOfATooth = 0.04;  // about 0.021 measured

struct Made {
  testing::TempDir documents;  // the designer's
  std::filesystem::path folder;  // the document folder chosen in the options
  std::unique_ptr<testing::TestProgram> t;
  WormSetNames names;
  const cad::Document* assembly = nullptr;
  std::string axis;  // the host's first axis
  WormDesign worm;
};

// Built once for the suite: Create is the costly part.
const Made& Build() {
  static Made* made = [] {
    auto* m = new Made;
    m->folder = m->documents / "worm sets";
    std::filesystem::create_directories(m->folder);
    m->t = std::make_unique<testing::TestProgram>(
        [m](ProgramServices& s) { s.documentsFolder = m->documents.path(); });
    testing::TestProgram& t = *m->t;
    SaveSetting(*t, "RV Units", " 3");
    LoadMainWindowWithCommands(*t);
    t.modal().OnModal("frmOptions", [&t, m](forms::Form&) {
      testing::Enter(t->options.txtDocumentFolder, m->folder.string());
      t->options.cmdOK.UserClicks();
    });
    MainWindowControls& w = t->main;
    w.Options.UserClicks();
    w.SSTab1.UserSelectsTab(kWormPage);
    testing::Choose(w.cmbDiametralModule, "Diametral pitches");
    testing::Choose(w.cmbWormDiametralPitch, "8.0 Diametral Pitch");
    testing::Enter(w.txtWormThreads, "2");
    testing::Enter(w.txtWorm(0), std::to_string(kTeeth));
    testing::Enter(w.txtWorm(9), "1");
    w.optWormCreate(0).UserClicks();
    w.chkCreateCircularPattern(kWormPage).SetValue(forms::kChecked);
    w.txtTeethToDraw(kWormPage).SetText(std::to_string(kTeeth));
    w.chkCreateAssembly(kWormPage).UserClicks();
    w.cmdDraw.UserClicks();
    m->worm = t->design.worm;
    m->names = NamesOfWormSet(m->worm);
    m->axis = t->hostNames.strHostAxis1;
    const cad::Document* active = t.cad().ActiveDoc();
    if (active != nullptr && active->GetType() == static_cast<int>(cad::DocumentType::Assembly)) m->assembly = active;
    return m;
  }();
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

TEST(WormSetAssembly, AxesCrossSquareACentreDistanceApart) {
  const Made& m = Build();
  ASSERT_NE(m.assembly, nullptr);
  ASSERT_EQ(m.assembly->Components().size(), 2u);
  auto axisOf = [&](const cad::Component& comp) {
    const cad::Line3 axis = *comp.Part().FeatureByName(m.axis)->axis;
    return cad::Line3{cad::PlacePoint(comp.placement, axis.origin), cad::PlaceDirection(comp.placement, axis.direction)};
  };
  const cad::Line3 gear = axisOf(*m.assembly->Components()[0]), worm = axisOf(*m.assembly->Components()[1]);
  EXPECT_NEAR(cad::Dot(gear.direction, worm.direction), 0, 1e-9);
  const cad::Vec3 across = cad::Cross(gear.direction, worm.direction);
  EXPECT_NEAR(std::abs(cad::Dot(gear.origin - worm.origin, across)), kCentreDistanceInches * kMetresPerInch, 1e-9);
}

// The placed solids, written as the STEP assembly and read back by the
// kernel: two solids, whose common volume shows the thread in the spaces.
TEST(WormSetAssembly, PlacedWormAndGearHardlyOverlap) {
  const Made& m = Build();
  ASSERT_NE(m.assembly, nullptr);
  const std::filesystem::path step = m.folder / (m.names.assembly + ".step");
  cad::SaveAssemblyStep(cad::PlacedParts(*m.assembly), step, m.names.assembly);
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  std::vector<TopoDS_Shape> solids;
  for (TopExp_Explorer e(reader.OneShape(), TopAbs_SOLID); e.More(); e.Next()) solids.push_back(e.Current());
  ASSERT_EQ(solids.size(), 2u);
  BRepAlgoAPI_Common common(solids[0], solids[1]);
  ASSERT_TRUE(common.IsDone());
  GProp_GProps props;
  BRepGProp::VolumeProperties(common.Shape(), props);
  const double overlap = std::abs(props.Mass());  // cubic millimetres

  // One tooth: half a circular pitch thick, a whole depth high, a face wide.
  const WormDesign& w = m.worm;
  const double tooth = std::numbers::pi / kDiametralPitch / 2 * (w.WormAddendum + w.WormDedendum) *
                       w.WormGearFaceWidth * std::pow(kMmPerInch, 3);
  ASSERT_GT(tooth, 0);
  RecordProperty("CommonVolumeFractionOfATooth", std::to_string(overlap / tooth));
  std::cout << "common volume " << overlap << " mm^3, one tooth " << tooth << " mm^3, fraction " << overlap / tooth
            << "\n";
  EXPECT_LE(overlap, kMostCommonFractionOfATooth * tooth);
}

}  // namespace
}  // namespace rovindel
