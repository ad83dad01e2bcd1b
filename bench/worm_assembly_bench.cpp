// The worm set's assembly against the build of its two parts. Create of the
// example worm set (examples/worm_set.rvd, worm and gear, every tooth), as
// `rovindel build` drives it: argument 0 without "Create assembly", 1 with it
// ticked, so that Create also saves both members and makes the assembly
// (inserting, mating, saving). Each iteration ends with both parts' solids
// evaluated and closes every document it opened. The assembly should add no
// more than a fifth to the parts' time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "addin/available_builders.h"
#include "bench_session.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "platform/forms/common_dialog.h"
#include "records/built_parts.h"

namespace rovindel {
namespace {

constexpr int kWormPage = 5;

const std::filesystem::path kExample = std::filesystem::path(ROVINDEL_EXAMPLES) / "worm_set.rvd";

// Open answers with the example; nothing else is asked for.
class ExampleDialogs : public forms::CommonDialogs {
 public:
  std::optional<std::string> ShowOpen(const forms::FileDialogRequest&) override { return kExample.string(); }
  std::optional<std::string> ShowSave(const forms::FileDialogRequest&) override { return std::nullopt; }
  bool ShowPrinter() override { return false; }
  void ShowHelp(const forms::HelpRequest&) override {}
};

// Counts what would be shown, so that a refused open or build stops the run
// instead of timing nothing.
class CountedAnswers : public DefaultAnswers {
 public:
  int Show(const forms::Message& message) override {
    ++shown;
    last = message.prompt;
    return DefaultAnswers::Show(message);
  }
  int shown = 0;
  std::string last;
};

void BM_WormSetCreate(benchmark::State& state) {
  const bool assemble = state.range(0) == 1;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rovindel-worm-assembly-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);

  MemorySettingsStore settings;
  cad::Application cad;
  CountedAnswers answers;
  ExampleDialogs dialogs;
  NoModalWindows windows;
  auto owned = std::make_unique<Program>(ProgramServices{
      .settings = settings, .cad = &cad, .messageBoxes = &answers, .dialogs = &dialogs, .windows = &windows});
  Program& program = *owned;
  program.options.cmbAllowModification.SetListIndex(1);
  LoadMainWindowWithCommands(program, AvailableCreateBuilders());
  MainWindowControls& w = program.main;
  w.mnuOpenSave(0).FireClick();
  if (answers.shown != 0 || w.SSTab1.Tab() != kWormPage)
    throw std::logic_error("the worm set example did not open: " + answers.last);
  w.chkCreateCircularPattern(kWormPage).SetValue(forms::kChecked);
  w.chkCreateAssembly(kWormPage).SetValue(assemble ? forms::kChecked : forms::kUnchecked);
  cad.SetDataFolder(folder);

  const auto create = [&] {
    w.cmdDraw.FireClick();
    int solids = 0;
    for (const BuiltPart& part : program.builtParts)
      if (part.document != nullptr && cad::HasSolid(*part.document)) ++solids;
    if (solids != 2) throw std::logic_error("Create built " + std::to_string(solids) + " solids: " + answers.last);
    const cad::Document* active = cad.ActiveDoc();
    const bool assembled = active != nullptr && active->GetType() == static_cast<int>(cad::DocumentType::Assembly);
    if (assembled != assemble || answers.shown != 0)
      throw std::logic_error("the assembly was not made as asked: " + answers.last);
  };
  const auto closeAll = [&] {
    program.builtParts.clear();
    while (!cad.Documents().empty()) cad.CloseDoc(cad.Documents().back().get());
  };
  // The first Create of a process also pays for what the kernel and the
  // program set up once; whichever variant ran first would carry it.
  create();
  closeAll();
  for (auto _ : state) {
    create();
    state.PauseTiming();
    closeAll();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_WormSetCreate)->ArgName("assembly")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovindel
