#include "builders/services/kind_builder.h"

#include <vector>

#include "builders/services/session_objects.h"
#include "platform/cad/document.h"
#include "platform/cad/invariants.h"
#include "program/program.h"

namespace rovindel {

namespace {

// The feature a fault of the finished body shows after: the last one that
// shapes it.
const cad::Feature* LastBodyFeature(const cad::Document& part) {
  const cad::Feature* last = nullptr;
  for (const auto& feature : part.Features())
    if (feature->IsBodyFeature() && !feature->IsSuppressed()) last = feature.get();
  return last;
}

}  // namespace

bool RecordBuiltPart(Program& program, const std::string& member) {
  cad::Document& part = SessionDoc(program);
  // A part that came apart, or that the kernel finds faulty, would be
  // written as if it were whole.
  const std::vector<std::string> faults = cad::CheckOneValidSolid(part);
  if (!faults.empty()) {
    const cad::Feature* last = LastBodyFeature(part);
    std::string message = "The part" + (member.empty() ? std::string() : " (" + member + ")") + " was not built: ";
    message += last == nullptr ? std::string("it has no body feature") : "after \"" + last->Name() + "\"";
    for (const std::string& fault : faults) message += (&fault == &faults.front() ? ", " : "; ") + fault;
    program.messageBoxes.MsgBox(message + ".", forms::msgbox::Critical);
    return false;
  }
  program.builtParts.push_back({&part, member});
  return true;
}

}  // namespace rovindel
