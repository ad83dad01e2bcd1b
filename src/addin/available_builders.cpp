/*
 * Assembles the table of functions that Create calls for each part kind and binds it to the main
 * window. Each kind's builder wraps drawing and checking functions into the steps Create expects,
 * and AvailableCreateBuilders gathers them with the mounting, property and design-check functions.
 * Filling the table draws nothing; the steps run when Create does. The desktop table differs in
 * its spur entry alone, and loading the window binds the handlers and commands before the window
 * itself is loaded.
 */
#include "addin/available_builders.h"

#include <functional>
#include <string>
#include <utility>

#include "addin/add_tooth_profile.h"
#include "addin/design_file_command.h"
#include "addin/kind_create_steps.h"
#include "addin/link_update_commands.h"
#include "addin/window_commands.h"
#include "persistence/design_check.h"
#include "builders/bevel_worm/bevel_blank.h"
#include "builders/bevel_worm/bevel_gear.h"
#include "builders/bevel_worm/worm_assembly.h"
#include "builders/bevel_worm/worm_set.h"
#include "builders/mounting/bushing_bore.h"
#include "builders/mounting/hubs.h"
#include "builders/mounting/keyway.h"
#include "builders/mounting/set_screw.h"
#include "builders/spur/full_involute_tooth.h"
#include "builders/spur/gear_blank.h"
#include "builders/spur/generated_tooth.h"
#include "builders/spur/rack.h"
#include "builders/spur/tooth_cut.h"
#include "builders/wheels/pulley_body.h"
#include "builders/spline/spline_parts.h"
#include "builders/wheels/sprocket.h"
#include "builders/wheels/timing_pulley.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "persistence/write_custom_info.h"
#include "program/program.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

// The set is worked out from its inputs as the page's refresh works it out,
// so that a design never shown builds as one the page has shown.
GearInvolute WorkOutGearInvolute(Program& program) {
  // Must come first: PrepareGearInvolute works from the design this brings up to date. The held
  // centre distance is passed on as the design has it.
  WorkOutSpurSet(program.design, program.design.spur.CenterDistanceHeld);
  return PrepareGearInvolute(program);
}

// The desktop's Create shows the set it builds: the page refreshed from the
// design before the teeth are drawn, then the base circle they are drawn
// from.
GearInvolute RefreshAroundGearInvolute(Program& program) {
  // The page is refreshed before the set is worked out, and the base circle is shown only when the
  // involute comes back with no focus set.
  Update_Form(program);
  const GearInvolute involute = WorkOutGearInvolute(program);
  if (!involute.focus) ShowBaseCircle(program);
  return involute;
}

// The headless and the desktop spur builders share these steps and differ only in how the involute
// is prepared, which is why that step alone is a parameter.
KindBuilder SpurSteps(std::function<GearInvolute(Program&)> prepare) {
  return SpurCreateSteps({.PrepareGearInvolute = std::move(prepare),
                          .DrawRackBase = DrawRackBase,
                          .DrawRackTooth = DrawRackTooth,
                          .PatternRackTeeth = PatternRackTeeth,
                          .DrawGearBaseSketch = DrawGearBaseSketch,
                          .DrawFullInvoluteTooth = DrawFullInvoluteTooth,
                          .DrawGeneratedToothSketch = DrawGeneratedToothSketch,
                          .CutGearTooth = CutGearTooth});
}

// The worm and spline steps take this form, with an empty prefix and the mode fixed to "new". The
// table's own WriteCustomInfo takes both from its caller. The string is a local and is dropped
// after the call.
void WriteNewCustomInfo(Program& program) {
  std::string written;
  WriteCustomInfo(program, written, "new");
}

}  // namespace

// Sets the mounting entries and leaves the rest of the table as it was, so it can be called before
// or after the kinds are filled in.
void FillMountingBuilders(CreateBuilders& b) {
  b.LoadMountingValues = LoadMountingValues;
  b.CreateHub1 = CreateHub1;
  b.CreateHub2 = CreateHub2;
  // The lambda fixes the call to these arguments; a bare function name stored in the table would
  // not carry default arguments with it.
  b.CutSetScrew = [](Program& program, double position, int16_t side, double angle) {
    CutSetScrew(program, position, side, angle);
  };
  b.CutBoreKeyway = [](Program& program, double angle) { CutBoreKeyway(program, angle); };
  b.DrawBushingBore = DrawBushingBore;
}

// Prepares the set without touching the page, which suits runs that show no window.
KindBuilder SpurBuilder() { return SpurSteps(WorkOutGearInvolute); }

KindBuilder BevelBuilder() {
  return BevelCreateSteps({.CreateBevelBaseFeature =
                               [](Program& program, bool& Continue, bool Check) {
                                 // CreateBevelBaseFeature also gives back a mounting distance,
                                 // which Create's step has no place for. Continue is passed by
                                 // reference, so a refusal still reaches Create; with Check true
                                 // the call tests the design, as the bevel update does before it
                                 // touches the part.
                                 double unused = 0;
                                 CreateBevelBaseFeature(program, Continue, Check, unused);
                               },
                           .BevelDesignBuildable = BevelDesignBuildable,
                           .CreateBevelGear = CreateBevelGear});
}

KindBuilder SprocketBuilder() { return SprocketCreateSteps(CreateSprocket, CheckSprocketBuild); }
KindBuilder TimingPulleyBuilder() { return PulleyCreateSteps(BuildTimingBeltPulley, CheckTimingPulleyBuild); }
// The V-belt and poly-V drawers take just the first face offset out of the part build, so each is
// wrapped. BuildTimingBeltPulley fits the step as it stands.
KindBuilder VBeltPulleyBuilder() {
  return PulleyCreateSteps([](Program& program, PartBuild& part) { DrawVBeltPulley(program, part.firstFaceOffset); },
                           CheckBeltPulleyBuild);
}
KindBuilder PolyVPulleyBuilder() {
  return PulleyCreateSteps([](Program& program, PartBuild& part) { DrawPolyVPulley(program, part.firstFaceOffset); },
                           CheckBeltPulleyBuild);
}

// The worm set carries its own mounting functions, because its two members are built in one run.
// They cover hubs and set screws, with no keyway or bushing bore, and nextPart is left empty here.
KindBuilder WormBuilder() {
  return WormCreateSteps({.CheckWormBuild = CheckWormBuild,
                          .DrawWormGearSet = DrawWormGearSet,
                          .CreateWormAssembly = AssembleWormSetOfRun,
                          .WriteCustomInfo = WriteNewCustomInfo,
                          .mounting = {.nextPart = {},
                                       .CreateHub1 = CreateHub1,
                                       .CreateHub2 = CreateHub2,
                                       .CutSetScrew =
                                           [](Program& program, double position, int16_t side, double angle) {
                                             CutSetScrew(program, position, side, angle);
                                           }}});
}

// A spline has no mounting steps; its check, its parts and its properties are the whole build.
KindBuilder SplineBuilder() {
  return SplineCreateSteps({.CheckSplineBuild = CheckSplineBuild,
                            .CreateSplineParts = CreateSplineParts,
                            .WriteCustomInfo = WriteNewCustomInfo});
}

// A new part kind needs an entry in this map, since Create refuses a kind it does not find there.
CreateBuilders AvailableCreateBuilders() {
  CreateBuilders b;
  b.kinds = {{PartKind::kSpurHelical, SpurBuilder()},    {PartKind::kBevel, BevelBuilder()},
             {PartKind::kSprocket, SprocketBuilder()},   {PartKind::kTimingPulley, TimingPulleyBuilder()},
             {PartKind::kVBeltPulley, VBeltPulleyBuilder()}, {PartKind::kPolyVPulley, PolyVPulleyBuilder()},
             {PartKind::kWorm, WormBuilder()},           {PartKind::kSpline, SplineBuilder()}};
  FillMountingBuilders(b);
  // The prefix arrives const, so WriteCustomInfo is given a copy to work on and the caller's
  // string stays as it was.
  b.WriteCustomInfo = [](Program& program, const std::string& prefix, const std::string& mode) {
    std::string written = prefix;
    WriteCustomInfo(program, written, mode);
  };
  b.CheckDesign = CheckDesignInForce;
  return b;
}

// Starts from the full table and overwrites the spur entry, so a change to another kind's builder
// reaches both tables.
CreateBuilders DesktopCreateBuilders() {
  CreateBuilders b = AvailableCreateBuilders();
  b.kinds[PartKind::kSpurHelical] = SpurSteps(RefreshAroundGearInvolute);
  return b;
}

void LoadMainWindowWithCommands(Program& program) { LoadMainWindowWithCommands(program, DesktopCreateBuilders()); }

// The builders take effect only if the window is not loaded yet. On a loaded window the call
// returns at once and the given table is dropped, so other builders need the window unloaded
// first.
void LoadMainWindowWithCommands(Program& program, CreateBuilders builders) {
  if (program.main.IsLoaded()) return;
  AttachMainWindowHandlers(program);
  AttachCreateCommand(program, std::move(builders));
  AttachDesignFileCommand(program);
  AttachWindowCommands(program);
  AttachLinkCommands(program, AvailablePartUpdates());
  AttachAddToothCommand(program);
  // Loading comes after the bindings so that whatever it sets off finds the handlers and commands
  // in place.
  program.main.Load();
}

}  // namespace rovindel
