// Update of a built 100-tooth spur gear (module 3) against a fresh Create of
// the same design, each timed to its evaluated solid. Update changes the
// face width back and forth, so every iteration rebuilds the body from the
// blank on. Update should take no longer than Create.
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/link_update_commands.h"
#include "bench_session.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "ui/main/spur_bevel_lists.h"

namespace rovindel {
namespace {

constexpr int kTeeth = 100;

void Design(Program& program) {
  MainWindowControls& w = program.main;
  Choose(w.cmbDiametralPitch, "Module pitches");
  Choose(w.cmbGearDP, "3.0 Module");
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  program.design.spur.NumberOfTeeth[1] = 18;
  w.txtGearNumberofTeeth.SetText(std::to_string(kTeeth));
  txtGearNumberofTeeth_LostFocus(program);
  program.design.spur.FaceWidth[1] = program.design.spur.FaceWidth[2] = 20;
}

double SolidVolume(const cad::Document& part) {
  const double volume = cad::CheckSolid(part).volume;
  if (!(volume > 0)) throw std::logic_error("no solid");
  return volume;
}

void BM_CreateSpur100(benchmark::State& state) {
  Session session;
  Design(session.program());
  const CreateBuilders builders = AvailableCreateBuilders();
  for (auto _ : state) {
    cmdDraw_Click(session.program(), builders);
    benchmark::DoNotOptimize(SolidVolume(*session.cad().ActiveDoc()));
    session.CloseBuiltPart();
  }
}

void BM_UpdateSpur100(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  Design(program);
  cmdDraw_Click(program, AvailableCreateBuilders());
  const cad::Document& part = *session.cad().ActiveDoc();
  SolidVolume(part);
  mnuLink_Click(program);
  const PartUpdates updates = AvailablePartUpdates();
  double faceWidth = 20;
  for (auto _ : state) {
    faceWidth = faceWidth == 20 ? 21 : 20;
    program.design.spur.FaceWidth[2] = faceWidth;
    mnuUpdate_Click(program, updates);
    benchmark::DoNotOptimize(SolidVolume(part));
  }
  // An update that failed quietly would time nothing.
  const cad::Dimension* width = part.Parameter("D1@" + program.featureNames.BaseFeatureName);
  if (width == nullptr || std::abs(width->SystemValue() - faceWidth / 1000) > 1e-12)
    throw std::logic_error("the part was not updated");
}

BENCHMARK(BM_CreateSpur100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateSpur100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
