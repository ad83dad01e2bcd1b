#include "session/status_panel.h"

#include "platform/cad/document.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kObjectNotSet = 91;

void RefreshDocument(Program& program) {
  if (program.session.SWDoc == nullptr) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
  program.session.SWDoc->Refresh();
}

}  // namespace

std::filesystem::path GearClipFile() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::current_path() : exe.parent_path()) / "Bevel4.avi";
}

void SetScreenMousePointer(Program& program, int pointer) { program.main.MousePointer = pointer; }

void ShowGearAVI(Program& program, const std::string& Message) {
  MainWindowControls& w = program.main;
  w.lblWorking.Visible = true;
  w.fraWorking.Visible = true;
  w.MousePointer = forms::kPointerHourglass;
  w.lblWorking.SetCaption(Message);
  // The command does not return to the event loop while it works, so the
  // text goes on screen now.
  w.lblWorking.Refresh();
  IgnoreErrors([&] { w.Animation1.Visible = true; });
  IgnoreErrors([&] { w.Animation1.SetAutoPlay(true); });
  IgnoreErrors([&] { w.Animation1.Play(); });
}

void PauseGearAVI(Program& program) {
  MainWindowControls& w = program.main;
  w.lblWorking.SetCaption("Paused....");
  w.MousePointer = forms::kPointerDefault;
  w.Animation1.SetAutoPlay(false);
  RefreshDocument(program);
}

void FinishGearAVI(Program& program) {
  MainWindowControls& w = program.main;
  w.lblWorking.SetCaption("Finished....");
  w.MousePointer = forms::kPointerDefault;
  w.Animation1.SetAutoPlay(false);
  IgnoreErrors([&] { RefreshDocument(program); });
}

void HideGearAVI(Program& program) {
  MainWindowControls& w = program.main;
  w.lblWorking.Visible = false;
  w.fraWorking.Visible = false;
  SetScreenMousePointer(program, forms::kPointerDefault);
  w.Animation1.SetAutoPlay(false);
  w.Animation1.Visible = false;
  w.Animation1.Stop();
}

void LoadGearAVI(Program& program) {
  MainWindowControls& w = program.main;
  w.lblWorking.Visible = true;
  w.fraWorking.Visible = true;
  w.lblWorking.SetCaption("User input");
  SetScreenMousePointer(program, forms::kPointerDefault);
  w.Animation1.Visible = true;
  w.Animation1.SetAutoPlay(false);
  IgnoreErrors([&] { w.Animation1.Open(GearClipFile().string()); });
}

}  // namespace rovindel
