#include "session/cad_session.h"

#include <array>
#include <utility>

#include "core/number_entry.h"
#include "platform/cad/application.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kPlainClass = "SldWorks.Application";

// Start-up choices and the versioned classes they ask for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kStartupClasses = {{
    {kStartupFromLastSession, "CAMWorks.Application"},
    {"Use CAD version 2000", "SldWorks.Application.8"},
    {"Use CAD version 2001", "SldWorks.Application.9"},
    {"Use CAD version 2001Plus", "SldWorks.Application.10"},
    {"Use CAD version 2003", "SldWorks.Application.11"},
    {"Use CAD version 2004", "SldWorks.Application.12"},
    {"Use CAD version 2005", "SldWorks.Application.13"},
    {"Use CAD version 2006", "SldWorks.Application.14"},
    {"Use CAD version 2007", "SldWorks.Application.15"},
    {"Use CAD version 2008", "SldWorks.Application.16"},
    {"Use CAD version 2009", "SldWorks.Application.17"},
    {"Use CAD version 2010", "SldWorks.Application.18"},
}};

constexpr int32_t kOldestDateCode = 1999207;
constexpr int kNewestMajorVersion = 18;

}  // namespace

std::string StartupClassName(std::string_view startupChoice) {
  for (const auto& [choice, className] : kStartupClasses)
    if (choice == startupChoice) return std::string(className);
  return kPlainClass;
}

cad::Application* CreateHostObject(const Program& program, const std::string& className) {
  if (program.cadApplication == nullptr || !program.cadApplication->AnswersToClass(className))
    throw RuntimeError(err::NoAutomationServer, "ActiveX component can't create object");
  return program.cadApplication;
}

void StartSolidWorks(Program& program) {
  if (!IgnoreErrors([&] {
        program.session.SWApp = CreateHostObject(program, StartupClassName(program.optionValues.StartupOption));
      }))
    program.session.SWApp = CreateHostObject(program, kPlainClass);
  program.session.SWApp->Visible = true;
  program.session.SWApp->UserControl = true;
}

void SetObjectsToNothing(Program& program) {
  program.session.SWDoc = nullptr;
  program.session.SWApp = nullptr;
}

bool HostAccepted(Program& program) {
  if (program.session.SWApp == nullptr) throw RuntimeError(91, "Object variable or With block variable not set");
  cad::Application& host = *program.session.SWApp;
  if (host.DateCode() < kOldestDateCode) {
    program.session.SWApp = nullptr;
    SetScreenMousePointer(program, forms::kPointerDefault);
    FinishGearAVI(program);
    program.messageBoxes.MsgBox("The version of the CAD session must be at least 1999.207", forms::msgbox::Critical);
    return false;
  }
  // The major version as the first two characters read it: "9." gives 9.
  if (LeadingNumber(host.RevisionNumber().substr(0, 2)) > kNewestMajorVersion) {
    SetScreenMousePointer(program, forms::kPointerDefault);
    FinishGearAVI(program);
    program.messageBoxes.MsgBox(
        "This version of Rovindel is not compatible with this version of the CAD session.\r"
        "Please visit the Tessivane web site for a newer version of Rovindel.",
        forms::msgbox::Critical);
    SetScreenMousePointer(program, forms::kPointerDefault);
    FinishGearAVI(program);
    program.session.SWApp = nullptr;
    return false;
  }
  return true;
}

}  // namespace rovindel
