#include "addin/available_builders.h"

#include <string>

#include "addin/design_file_command.h"
#include "addin/status_panel.h"
#include "builders/spur/full_involute_tooth.h"
#include "builders/spur/gear_blank.h"
#include "builders/spur/generated_tooth.h"
#include "builders/spur/rack.h"
#include "builders/spur/tooth_cut.h"
#include "persistence/neighbour_stand_ins.h"
#include "persistence/write_custom_info.h"
#include "ui/main/main_window_handlers.h"

namespace rovindel {

CreateBuilders AvailableCreateBuilders() {
  CreateBuilders b;
  SpurPageBuilder& s = b.spur;
  s.PrepareGearInvolute = PrepareGearInvolute;
  s.DrawRackBase = DrawRackBase;
  s.DrawRackTooth = DrawRackTooth;
  s.PatternRackTeeth = PatternRackTeeth;
  s.DrawGearBaseSketch = DrawGearBaseSketch;
  s.DrawFullInvoluteTooth = DrawFullInvoluteTooth;
  s.DrawGeneratedToothSketch = DrawGeneratedToothSketch;
  // The status panel sits above the builders, so the cut's status is shown here.
  s.CutGearTooth = [](Program& program) {
    ShowGearAVI(program, "Cutting...");
    CutGearTooth(program);
  };
  b.WriteCustomInfo = [](Program& program, const std::string& prefix, const std::string& mode) {
    std::string written = prefix;
    WriteCustomInfo(program, AddinSessionServices(), written, mode);
  };
  return b;
}

void LoadMainWindowWithCommands(Program& program) {
  if (program.main.IsLoaded()) return;
  AttachMainWindowHandlers(program);
  AttachCreateCommand(program, AvailableCreateBuilders());
  AttachDesignFileCommand(program);
  program.main.Load();
}

}  // namespace rovindel
