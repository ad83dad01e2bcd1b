// Create of a bevel member as the batch build runs it, by the number of its
// teeth: the pinion of an equal pair at 5 diametral pitch, straight and
// spiral (35 degrees, right hand), of 16 and of 99 teeth, so a member six
// times the size and teeth is seen to cost a few times as much, not a
// hundred. Each iteration builds the part, evaluates its solid and closes
// it.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "bench_session.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {
namespace {

void Enter(forms::Control& box, const std::string& text) {
  box.UserMovesFocusHere();
  box.UserTypes(text);
  box.UserPressesKey(forms::kKeyReturn);
}

// The first argument the teeth of both members, the second 1 for a spiral
// set.
void BM_CreateBevelPinion(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kBevelPage);
  const std::string teeth = std::to_string(state.range(0));
  Enter(w.txtBevelNumberofTeeth, teeth);
  Enter(w.txtBevelPinionNumberofTeeth, teeth);
  if (program.design.active.blnBevelGearActive) w.cmdBevelGearActive.UserClicks();
  if (state.range(1) == 1) {
    w.chkSpiral.UserClicks();
    Enter(w.txtSpiral, "35");
  }
  w.chkCreateCircularPattern(1).SetValue(forms::kChecked);
  const CreateBuilders builders = AvailableCreateBuilders();
  for (auto _ : state) {
    cmdDraw_Click(program, builders);
    cad::Document* part = session.cad().ActiveDoc();
    if (part == nullptr || !cad::HasSolid(*part)) throw std::logic_error("Create built no bevel solid");
    session.CloseBuiltPart();
  }
}

BENCHMARK(BM_CreateBevelPinion)
    ->Args({16, 0})
    ->Args({99, 0})
    ->Args({16, 1})
    ->Args({99, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
