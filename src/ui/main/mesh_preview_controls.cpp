#include "ui/main/mesh_preview_controls.h"

#include "program/program.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

namespace {

constexpr int16_t kToStart = 0;
constexpr int16_t kInPlace = 2;

}  // namespace

void picTooth_DblClick(Program& program) { DrawSpurMesh(program, kToStart); }

void chkLineOfAction_Click(Program& program, int16_t Index) {
  if (Index == 0) DrawSpurMesh(program, kInPlace);
  else if (Index == 1) DrawBevelMesh(program, kInPlace);
}

void chkShowMesh_Click(Program& program) {
  UpdateGearPicture(program);
  DrawSpurMesh(program, kToStart);
}

void cmbScale_Click(Program& program, int16_t Index) {
  program.main.cmbScale(Index).Locked = true;
  if (program.main.SSTab1.Tab() != 0 || Index != 0) return;
  UpdateGearPicture(program);
  DrawSpurMesh(program, kInPlace);
}

void AttachMeshPreviewControls(Program& program) {
  MainWindowControls& w = program.main;
  w.picTooth.DblClick = [&program] { picTooth_DblClick(program); };
  w.chkShowMesh.Click = [&program] { chkShowMesh_Click(program); };
  w.chkLineOfAction.ForEach([&program](forms::Control& box) {
    const auto index = static_cast<int16_t>(box.Index());
    box.Click = [&program, index] { chkLineOfAction_Click(program, index); };
  });
  w.cmbScale.ForEach([&program](forms::Control& list) {
    const auto index = static_cast<int16_t>(list.Index());
    list.Click = [&program, index] { cmbScale_Click(program, index); };
  });
}

}  // namespace rovindel
