// The paths a designer waits on: a field commit with its recompute and page
// refresh, the point array of one flank, and the build of a spur gear in the
// CAD layer.
#include <benchmark/benchmark.h>

#include "bench_session.h"
#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "core/involute_array.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/spur_bevel_lists.h"

namespace rovindel {
namespace {

void BM_ToothCountCommit(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  bool flip = false;
  for (auto _ : state) {
    program.main.txtGearNumberofTeeth.SetText(flip ? "28" : "30");
    txtGearNumberofTeeth_LostFocus(program);
    flip = !flip;
  }
}
BENCHMARK(BM_ToothCountCommit);

void BM_InvoluteFlank(benchmark::State& state) {
  ToothGeometryArrays arrays;
  InvoluteFlankSetting setting;
  setting.steps = 15;
  const double D = 2.8, phi = 20.0, Db = D * 0.9396926207859084;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FillInvoluteFlank(arrays, setting, 10.0f, D, Db, phi, 0.005, 0.1, 0.125, 0.03, 0.0, 0.0f));
  }
}
BENCHMARK(BM_InvoluteFlank);

void BM_BuildSpurGear(benchmark::State& state) {
  Session session;
  const CreateBuilders builders = AvailableCreateBuilders();
  for (auto _ : state) {
    cmdDraw_Click(session.program(), builders);
    session.CloseBuiltPart();
  }
}
BENCHMARK(BM_BuildSpurGear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
