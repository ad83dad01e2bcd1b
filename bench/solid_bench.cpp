// Create of a gear with its solid, as the batch build runs it: module 3,
// face width 20 mm, spur gears of 20, 100, 150 and 200 teeth, helical gears
// of 20, 100 and 200 and an internal gear of 40, the yardstick of the rest;
// roller-chain sprockets; V-belt and timing-belt pulleys, one with a keyed
// bore; 50-tooth external
// and internal splines, which should build about as fast as a spur gear;
// straight and spiral bevel gears; and worm sets. Each kind whose teeth are
// patterned is measured at a tooth count and at twice it, whose cost should
// no more than double. Each iteration builds the part, evaluates its solid
// and closes the part.
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "bench_session.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/spur_page_inputs.h"

namespace rovindel {
namespace {

enum class Gear { Spur, Helical, Internal };

void Design(Program& program, Gear gear, int teeth) {
  MainWindowControls& w = program.main;
  Choose(w.cmbDiametralPitch, "Module pitches");
  Choose(w.cmbGearDP, "3.0 Module");
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  if (gear == Gear::Internal) {
    w.chkInternal.SetValue(forms::kChecked);
    program.design.spur.Internal = 1;
  }
  program.design.spur.NumberOfTeeth[1] = 18;
  w.txtGearNumberofTeeth.SetText(std::to_string(teeth));
  txtGearNumberofTeeth_LostFocus(program);
  if (gear == Gear::Helical) {
    Choose(w.cmbGearType, "Helical R.H.");
    w.txtHelicalAngle.SetText("20");
    txtHelicalAngle_LostFocus(program);
  }
  // The page takes the face width into the design record; its field only
  // shows it.
  program.design.spur.FaceWidth[1] = program.design.spur.FaceWidth[2] = 20;
}

// Create with the page as it stands, once an iteration, each part closed
// after it is checked to hold a solid (and to pass `check`, if given).
void BuildEachIteration(benchmark::State& state, Session& session,
                        const std::function<void(const cad::Document&)>& check = {}) {
  const CreateBuilders builders = AvailableCreateBuilders();
  for (auto _ : state) {
    cmdDraw_Click(session.program(), builders);
    cad::Document* part = session.cad().ActiveDoc();
    if (part == nullptr) throw std::logic_error("Create built no part");
    if (check) check(*part);
    if (!cad::HasSolid(*part)) throw std::logic_error("Create built no solid");
    session.CloseBuiltPart();
  }
}

void BM_CreateGearSolid(benchmark::State& state, Gear gear) {
  Session session;
  Design(session.program(), gear, static_cast<int>(state.range(0)));
  BuildEachIteration(state, session);
}

// The bevel page with a 16-tooth pinion and a gear of `teeth` teeth.
void BevelSet(Program& program, int teeth) {
  MainWindowControls& w = program.main;
  w.SSTab1.SetTab(kBevelPage);
  w.txtBevelPinionNumberofTeeth.SetText("16");
  txtBevelPinionNumberofTeeth_LostFocus(program);
  w.txtBevelNumberofTeeth.SetText(std::to_string(teeth));
  txtBevelNumberofTeeth_LostFocus(program);
}

// A straight bevel set of a 16-tooth pinion and a gear of the first
// argument's teeth on shafts at a right angle, in the page's own pitch; the
// gear is built when the second argument is 1, else the pinion.
void BM_CreateStraightBevelGear(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  BevelSet(program, static_cast<int>(state.range(0)));
  if (program.design.active.blnBevelGearActive != (state.range(1) == 1)) cmdBevelGearActive_Click(program);
  SetBevelBaseStyle(program);
  w.chkCreateCircularPattern(1).SetValue(forms::kChecked);
  BuildEachIteration(state, session);
}

// A spiral bevel set, 35 degrees right hand, of a 16-tooth pinion and a gear
// of the argument's teeth on shafts at a right angle; the gear is built.
void BM_CreateSpiralBevelGear(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  BevelSet(program, static_cast<int>(state.range(0)));
  if (!program.design.active.blnBevelGearActive) cmdBevelGearActive_Click(program);
  w.chkSpiral.SetValue(forms::kChecked);
  chkSpiral_Click(program);
  w.txtSpiral.SetText("35");
  txtSpiral_LostFocus(program);
  SetBevelBaseStyle(program);
  w.chkCreateCircularPattern(1).SetValue(forms::kChecked);
  BuildEachIteration(state, session);
}

BENCHMARK(BM_CreateSpiralBevelGear)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CreateStraightBevelGear)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({30, 1})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateGearSolid, Spur, Gear::Spur)
    ->Arg(20)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateGearSolid, Helical, Gear::Helical)
    ->Arg(20)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateGearSolid, Internal, Gear::Internal)->Arg(40)->Unit(benchmark::kMillisecond);

// A chain 60 sprocket of one strand and 20, 75 and 150 teeth, and of three
// strands and 60 teeth, with all its teeth patterned.
void BM_CreateSprocketSolid(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kSprocketPage);
  Choose(w.cmbChainNumber, "60 (12A) ANSI (ISO) Chain Number");
  w.txtSprocketNumberofTeeth.SetText(std::to_string(state.range(0)));
  w.txtSprocketNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  if (state.range(1) > 1) {
    w.chkMultiStrand.UserClicks();
    w.txtMultiStrand.SetText(std::to_string(state.range(1)));
    w.txtMultiStrand.UserPressesKey(forms::kKeyReturn);
  }
  w.chkCreateCircularPattern(2).SetValue(forms::kChecked);
  BuildEachIteration(state, session);
}

BENCHMARK(BM_CreateSprocketSolid)
    ->Args({20, 1})
    ->Args({75, 1})
    ->Args({150, 1})
    ->Args({60, 3})
    ->Unit(benchmark::kMillisecond);

// A-section V-belt pulleys of 150 mm pitch diameter with 1, 6 and 30 grooves:
// one revolve however many grooves.
void BM_CreateVBeltPulleySolid(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kVBeltPage);
  Choose(w.cmbVBeltPulleys, "A Pulley");
  w.txtPulleyPitch.SetText("150");
  w.txtPulleyPitch.UserPressesKey(forms::kKeyReturn);
  if (state.range(0) > 1) {
    w.chkMultiGroove.UserClicks();
    w.txtMultiGroove.SetText(std::to_string(state.range(0)));
    w.txtMultiGroove.UserPressesKey(forms::kKeyReturn);
  }
  BuildEachIteration(state, session);
}

BENCHMARK(BM_CreateVBeltPulleySolid)->Arg(1)->Arg(6)->Arg(30)->Unit(benchmark::kMillisecond);

// An XL timing pulley with draw flanges of `teeth` teeth, all patterned.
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

// Create with the teeth patterned and, when `keyed`, the bore's keyway cut
// last.
void BuildPulleyEachIteration(benchmark::State& state, Session& session, bool keyed = false) {
  const std::string pattern = "Tooth Pattern, " + std::to_string(state.range(0));
  BuildEachIteration(state, session, [&](const cad::Document& part) {
    if (part.FeatureByName(pattern) == nullptr) throw std::logic_error("Create patterned no teeth");
    if (keyed && part.Features().back()->Name().find(" Key") == std::string::npos)
      throw std::logic_error("Create cut no keyway");
  });
}

// XL timing pulleys of 20, 72, 75 and 150 teeth: the 150-tooth pulley
// should build within twice the time of the 150-tooth spur gear.
void BM_CreateTimingPulleySolid(benchmark::State& state) {
  Session session;
  TimingPulley(session.program(), static_cast<int>(state.range(0)));
  BuildPulleyEachIteration(state, session);
}

BENCHMARK(BM_CreateTimingPulleySolid)->Arg(20)->Arg(72)->Arg(75)->Arg(150)->Unit(benchmark::kMillisecond);

// The 150-tooth pulley with a 12.7 mm bore and its square keyway, cut near
// the axis once the teeth are in every place: against the pulley alone,
// what the cut of a few of its thousands of faces costs.
void BM_CreateKeyedTimingPulleySolid(benchmark::State& state) {
  Session session;
  TimingPulley(session.program(), static_cast<int>(state.range(0)));
  MainWindowControls& w = session.program().main;
  w.SSTab1.UserSelectsTab(kMountingPage);
  w.txtBore(2).UserMovesFocusHere();
  w.txtBore(2).UserTypes("12.7");
  w.txtBore(2).UserPressesKey(forms::kKeyReturn);
  Choose(w.cmbKeySeat, "ANSI standard square keyway");
  BuildPulleyEachIteration(state, session, true);
}

BENCHMARK(BM_CreateKeyedTimingPulleySolid)->Arg(150)->Unit(benchmark::kMillisecond);

// A 50-tooth inch spline of 16/32 pitch at 30 degrees, flat root side fit,
// 20 mm long: the external part alone or the internal part alone.
void BM_CreateSplineSolid(benchmark::State& state, int member) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kSplinePage);
  Choose(w.cmbSplineDP, "16/32 Diametral Pitch");
  Choose(w.cmbFit, "Flat root, side fit");
  w.txtSplineNumberofTeeth.SetText("50");
  w.txtSplineNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  for (forms::Control* field : {&w.txtSplineExtLength, &w.txtSplineIntLength, &w.txtSplineOD}) {
    field->SetText(field == &w.txtSplineOD ? "120" : "20");
    field->UserPressesKey(forms::kKeyReturn);
  }
  w.optSplineInternal(member).UserClicks();
  BuildEachIteration(state, session);
}

BENCHMARK_CAPTURE(BM_CreateSplineSolid, External, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateSplineSolid, Internal, 2)->Unit(benchmark::kMillisecond);

// A two-start worm of 8 diametral pitch on a 1.5 in pitch diameter and its
// gear of the argument's teeth, every tooth patterned: both parts in one
// Create, to set beside the 100-tooth spur gear.
void BM_CreateWormSet(benchmark::State& state) {
  Session session;
  Program& program = session.program();
  MainWindowControls& w = program.main;
  const std::string teeth = std::to_string(state.range(0));
  w.SSTab1.UserSelectsTab(kWormPage);
  Choose(w.cmbDiametralModule, "Diametral pitches");
  Choose(w.cmbWormDiametralPitch, "8.0 Diametral Pitch");
  for (const auto& [field, text] : {std::pair{&w.txtWormThreads, "2"}, std::pair{&w.txtWorm(0), teeth.c_str()},
                                    std::pair{&w.txtWorm(9), "1.5"}}) {
    field->SetText(text);
    field->UserPressesKey(forms::kKeyReturn);
  }
  w.optWormCreate(0).UserClicks();
  w.chkCreateCircularPattern(5).SetValue(forms::kChecked);
  w.txtTeethToDraw(5).SetText(teeth);
  const CreateBuilders builders = AvailableCreateBuilders();
  for (auto _ : state) {
    cmdDraw_Click(program, builders);
    if (program.builtParts.size() != 2) throw std::logic_error("Create built no worm set");
    for (const BuiltPart& part : program.builtParts) {
      if (!cad::HasSolid(*part.document)) throw std::logic_error("Create built no solid");
      session.cad().CloseDoc(part.document);
    }
  }
}

BENCHMARK(BM_CreateWormSet)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
