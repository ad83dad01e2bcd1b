// Whole builds as Create makes them, each iteration building the part,
// evaluating its solid and closing it: a spur gear plain and with hub,
// bore, keyway and set screw at 100 and 300 teeth (module 3, face width
// 20 mm); the external and the internal helical gear of 60 teeth; and the
// 100-tooth spur with its STEP file written, and the 100- and 300-tooth
// spur with its STL file. The mounting should add at
// most half the plain gear's time, and the internal helical ring cost at
// most one and a half times the external gear. An XL timing pulley of 192
// teeth with draw flanges and its STEP file should cost no more than the
// 300-tooth spur gear with its own. The STEP file alone, printed and
// written from a body already evaluated, is timed apart for the same two.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "bench_session.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/spur_page_inputs.h"

namespace rovindel {
namespace {

enum class Gear { Spur, Mounted, Helical, InternalHelical };

void Commit(forms::Control& box, double value) {
  box.UserMovesFocusHere();
  box.UserTypes(FormatNumber(value, "0.0###"));
  box.UserPressesKey(forms::kKeyReturn);
}

// A hub on the first side, a 40 mm bore with its metric keyway and the
// hub's set screw, set on the mounting page as a designer sets them.
void Mount(Program& program) {
  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kSpurPage);
  w.SSTab1.UserSelectsTab(kMountingPage);
  w.chkHub(1).UserClicks();
  Choose(w.cmbSettings, "Hub/c'bore 1st side");
  Commit(w.txtHubDiameter, 80);
  Commit(w.txtHubProjection, 15);
  Commit(w.txtFillet, 2);
  Commit(w.txtBore(2), 40);
  Choose(w.cmbKeySeat, "British standard (metric) keyway");
  w.chkSetScrew.UserClicks();
}

void Design(Program& program, Gear gear, int teeth) {
  MainWindowControls& w = program.main;
  Choose(w.cmbDiametralPitch, "Module pitches");
  Choose(w.cmbGearDP, "3.0 Module");
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  if (gear == Gear::InternalHelical) {
    w.chkInternal.SetValue(forms::kChecked);
    program.design.spur.Internal = 1;
  }
  program.design.spur.NumberOfTeeth[1] = 18;
  w.txtGearNumberofTeeth.SetText(std::to_string(teeth));
  txtGearNumberofTeeth_LostFocus(program);
  if (gear == Gear::Helical || gear == Gear::InternalHelical) {
    Choose(w.cmbGearType, "Helical R.H.");
    w.txtHelicalAngle.SetText("20");
    txtHelicalAngle_LostFocus(program);
  }
  program.design.spur.FaceWidth[1] = program.design.spur.FaceWidth[2] = 20;
  // The ring's rim: 20 mm outside the root.
  if (gear == Gear::InternalHelical) program.design.spur.InternalOD = program.design.spur.MajorDiameter[2] + 40;
  if (gear == Gear::Mounted) Mount(program);
}

cad::Document& BuildPart(Session& session, const CreateBuilders& builders) {
  cmdDraw_Click(session.program(), builders);
  cad::Document* part = session.cad().ActiveDoc();
  if (part == nullptr) throw std::logic_error("Create built no part");
  if (!cad::HasSolid(*part)) throw std::logic_error("Create built no solid");
  return *part;
}

void BM_WholeBuild(benchmark::State& state, Gear gear) {
  Session session;
  Design(session.program(), gear, static_cast<int>(state.range(0)));
  const CreateBuilders builders = AvailableCreateBuilders();
  for (auto _ : state) {
    BuildPart(session, builders);
    session.CloseBuiltPart();
  }
}

void TimingPulley(Program& program, int teeth) {
  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kTimingBeltPage);
  Choose(w.cmbGearBeltLetter, "0.200in Pitch 'XL'");
  w.txtGearBeltNumberOfTeeth.UserMovesFocusHere();
  w.txtGearBeltNumberOfTeeth.UserTypes(std::to_string(teeth));
  w.txtGearBeltNumberOfTeeth.UserPressesKey(forms::kKeyReturn);
  Choose(w.cmbFlange, "Draw flange");
  w.chkCreateGearBeltCircularPattern.SetValue(forms::kChecked);
}

void BM_WholeBuildWithStep(benchmark::State& state, const std::function<void(Program&, int)>& design) {
  Session session;
  design(session.program(), static_cast<int>(state.range(0)));
  const CreateBuilders builders = AvailableCreateBuilders();
  const auto step = std::filesystem::temp_directory_path() / ("rovindel-bench-" + std::to_string(::getpid()) + ".step");
  for (auto _ : state) {
    cad::SaveStep(BuildPart(session, builders), step, "Gear");
    session.CloseBuiltPart();
  }
  std::filesystem::remove(step);
}

// Only the STEP file of a part built once, saved again and again: the body
// is printed the first time and kept, so this is the numbers put in and
// the file written (BM_WholeBuildWithStep prints it each time).
void BM_SaveStep(benchmark::State& state, const std::function<void(Program&, int)>& design) {
  Session session;
  design(session.program(), static_cast<int>(state.range(0)));
  cad::Document& part = BuildPart(session, AvailableCreateBuilders());
  const auto step = std::filesystem::temp_directory_path() / ("rovindel-bench-" + std::to_string(::getpid()) + ".step");
  for (auto _ : state) cad::SaveStep(part, step, "Gear");
  std::filesystem::remove(step);
}

// The same with its STL file, meshed as finely as its teeth ask.
void BM_WholeBuildWithStl(benchmark::State& state) {
  Session session;
  Design(session.program(), Gear::Spur, static_cast<int>(state.range(0)));
  const CreateBuilders builders = AvailableCreateBuilders();
  const auto stl = std::filesystem::temp_directory_path() / ("rovindel-bench-" + std::to_string(::getpid()) + ".stl");
  for (auto _ : state) {
    cad::SaveStl(BuildPart(session, builders), stl);
    session.CloseBuiltPart();
  }
  std::filesystem::remove(stl);
}

BENCHMARK_CAPTURE(BM_WholeBuild, Spur, Gear::Spur)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBuild, MountedSpur, Gear::Mounted)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBuild, Helical, Gear::Helical)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBuild, InternalHelical, Gear::InternalHelical)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBuildWithStep, Spur, [](Program& program, int teeth) {
  Design(program, Gear::Spur, teeth);
})->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBuildWithStep, TimingPulley, TimingPulley)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveStep, Spur, [](Program& program, int teeth) {
  Design(program, Gear::Spur, teeth);
})->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveStep, TimingPulley, TimingPulley)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeBuildWithStl)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
