#include "session/status_panel.h"

#include <memory>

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

class MainWindowStatusPanel : public StatusDisplay {
 public:
  explicit MainWindowStatusPanel(MainWindowControls& w) : w_(w) {}

  void Idle() override {
    w_.lblWorking.Visible = true;
    w_.fraWorking.Visible = true;
    w_.lblWorking.SetCaption("User input");
    w_.MousePointer = forms::kPointerDefault;
    w_.Animation1.Visible = true;
    w_.Animation1.SetAutoPlay(false);
    IgnoreErrors([&] { w_.Animation1.Open(GearClipFile().string()); });
  }

  void Working(const std::string& message) override {
    w_.lblWorking.Visible = true;
    w_.fraWorking.Visible = true;
    w_.MousePointer = forms::kPointerHourglass;
    w_.lblWorking.SetCaption(message);
    // The command does not return to the event loop while it works, so the
    // text goes on screen now.
    w_.lblWorking.Refresh();
    IgnoreErrors([&] { w_.Animation1.Visible = true; });
    IgnoreErrors([&] { w_.Animation1.SetAutoPlay(true); });
    IgnoreErrors([&] { w_.Animation1.Play(); });
  }

  void Paused() override { Stopped("Paused...."); }
  void Finished() override { Stopped("Finished...."); }

  void Hidden() override {
    w_.lblWorking.Visible = false;
    w_.fraWorking.Visible = false;
    w_.MousePointer = forms::kPointerDefault;
    w_.Animation1.SetAutoPlay(false);
    w_.Animation1.Visible = false;
    w_.Animation1.Stop();
  }

 private:
  void Stopped(const std::string& text) {
    w_.lblWorking.SetCaption(text);
    w_.MousePointer = forms::kPointerDefault;
    w_.Animation1.SetAutoPlay(false);
  }

  MainWindowControls& w_;
};

}  // namespace

void AttachStatusPanel(Program& program) { program.status = std::make_unique<MainWindowStatusPanel>(program.main); }

std::filesystem::path GearClipFile() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::current_path() : exe.parent_path()) / "Bevel4.avi";
}

void SetScreenMousePointer(Program& program, int pointer) { program.main.MousePointer = pointer; }

void ShowGearAVI(Program& program, const std::string& Message) {
  if (program.status) program.status->Working(Message);
}

void PauseGearAVI(Program& program) {
  if (program.status) program.status->Paused();
  RefreshDocument(program);
}

void FinishGearAVI(Program& program) {
  if (program.status) program.status->Finished();
  IgnoreErrors([&] { RefreshDocument(program); });
}

void HideGearAVI(Program& program) {
  if (program.status) program.status->Hidden();
}

void LoadGearAVI(Program& program) {
  if (program.status) program.status->Idle();
}

}  // namespace rovindel
