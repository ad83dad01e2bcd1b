// The worm set's assembly step against the build of its two parts. Until the
// worm builder is there, two module-3 spur gears stand in for the worm gear
// (40 teeth) and the worm (20 teeth). Argument 0 builds the two parts with
// their solids; 1 also saves both and makes the assembly (inserting, mating,
// saving), as Create will after the worm set. Each iteration closes what it
// opened.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "bench_session.h"
#include "builders/bevel_worm/worm_assembly.h"
#include "platform/cad/solid.h"
#include "ui/main/spur_bevel_lists.h"

namespace rovindel {
namespace {

constexpr double kStandInCentreDistance = 0.09;  // metres: the pitch radii of 40 and 20 teeth, module 3

cad::Document& BuildSpur(Session& session, const CreateBuilders& builders, int teeth) {
  Program& program = session.program();
  program.main.txtGearNumberofTeeth.SetText(std::to_string(teeth));
  txtGearNumberofTeeth_LostFocus(program);
  cmdDraw_Click(program, builders);
  cad::Document* part = session.cad().ActiveDoc();
  if (part == nullptr || !cad::HasSolid(*part)) throw std::logic_error("Create built no solid");
  return *part;
}

void BM_WormSetAssemblyStep(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  Choose(w.cmbDiametralPitch, "Module pitches");
  Choose(w.cmbGearDP, "3.0 Module");
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  program.design.spur.NumberOfTeeth[1] = 18;
  program.design.spur.FaceWidth[1] = program.design.spur.FaceWidth[2] = 20;
  const CreateBuilders builders = AvailableCreateBuilders();
  const bool assemble = state.range(0) == 1;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rovindel-worm-assembly-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    cad::Document& gear = BuildSpur(session, builders, 40);
    cad::Document& worm = BuildSpur(session, builders, 20);
    if (assemble) {
      WormDesign& set = program.design.worm;
      set.WormGearNumberOfTeeth = 40;
      set.iGearThread = 2;
      set.iWormDirection = 1;
      set.WormCenterDistance = kStandInCentreDistance * program.design.units.UnitsPerMeter;
      set.WormGearLead = set.WormLead = program.design.units.UnitsPerMeter / 100;
      const WormSetNames names = NamesOfWormSet(set);
      const SavedWormSet saved{SaveWormSetMember(worm, folder, names.worm), SaveWormSetMember(gear, folder, names.gear)};
      cad::Document* assembly = CreateWormAssembly(program, saved, folder);
      if (assembly == nullptr) throw std::logic_error("no assembly");
      session.cad().CloseDoc(assembly);
    }
    session.cad().CloseDoc(&worm);
    session.cad().CloseDoc(&gear);
  }
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_WormSetAssemblyStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
