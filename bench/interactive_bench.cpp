// The paths a designer waits on: a field commit with its recompute and page
// refresh (with the mesh preview hidden and shown), one frame of the mesh
// preview and of the bevel section, the point array of one flank, and the
// build of a spur gear in the CAD layer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_session.h"
#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "core/involute_array.h"
#include "records/main_window_page.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/spur_bevel_lists.h"

namespace rovindel {
namespace {

void ShowMeshPreview(Program& program, bool shown) {
  const int value = shown ? forms::kChecked : forms::kUnchecked;
  program.main.chkShowPicture.SetValue(value);
  program.main.chkShowMesh.SetValue(value);
}

// Argument 0: the preview hidden, 1: shown.
void BM_ToothCountCommit(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  ShowMeshPreview(program, state.range(0) == 1);
  bool flip = false;
  for (auto _ : state) {
    program.main.txtGearNumberofTeeth.SetText(flip ? "28" : "30");
    txtGearNumberofTeeth_LostFocus(program);
    flip = !flip;
  }
}
BENCHMARK(BM_ToothCountCommit)->Arg(0)->Arg(1);

// One animation step of the preview: both members redrawn. Arguments: the
// pinion's and the gear's tooth counts.
void BM_MeshPreviewFrame(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  ShowMeshPreview(program, true);
  program.main.txtGearNumberofTeeth.SetText(std::to_string(state.range(1)));
  txtGearNumberofTeeth_LostFocus(program);
  program.main.txtPinionNumberofTeeth.SetText(std::to_string(state.range(0)));
  txtPinionNumberofTeeth_LostFocus(program);
  for (auto _ : state) DrawSpurMesh(program, -1);
  if (program.main.picTooth.DisplayList().empty()) state.SkipWithError("the preview drew nothing");
}
BENCHMARK(BM_MeshPreviewFrame)->Args({20, 60})->Args({100, 300});

// One redraw of the bevel page's section preview, the plain outline.
void BM_BevelSectionFrame(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  program.main.chkShowPicture.SetValue(forms::kChecked);
  program.main.SSTab1.SetTab(kBevelPage);
  for (auto _ : state) UpdateBevelPicture(program, 0);
  if (program.main.picBevel.DisplayList().empty()) state.SkipWithError("the preview drew nothing");
}
BENCHMARK(BM_BevelSectionFrame);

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
