#include "program/program.h"

#include <initializer_list>
#include <utility>

#include "platform/forms/no_desktop.h"

namespace rovindel {

namespace {
// Stands in for whichever toolkit service the caller did not give; it holds
// no state.
forms::NoDesktop& NoDesktop() {
  static forms::NoDesktop none;
  return none;
}
}  // namespace

Program::Program(ProgramServices services)
    : settings(services.settings),
      cadApplication(services.cad),
      spreadsheet(services.spreadsheet),
      programFolder(std::move(services.programFolder)),
      documentsFolder(std::move(services.documentsFolder)),
      shellOpen(std::move(services.shellOpen)),
      partKinds(services.partKinds),
      kindEntries(std::move(services.kindEntries)),
      capture(services.capture),
      printing(services.printing),
      download(services.download),
      messageBoxes(services.messageBoxes ? *services.messageBoxes : NoDesktop()),
      dialogs(services.dialogs ? *services.dialogs : NoDesktop()),
      clipboard(services.clipboard ? *services.clipboard : NoDesktop()),
      windows(services.windows ? *services.windows : NoDesktop()) {
  for (forms::Form* window :
       std::initializer_list<forms::Form*>{&main, &options, &annotations, &about, &tip, &splash, &updateAvailable,
                                           &backlash, &addModCoef, &moreSpurInfo, &moreBevelInfo, &moreInfo})
    window->AttachWindowSystem(windows);
}

Program::~Program() = default;

}  // namespace rovindel
