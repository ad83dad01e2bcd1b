/*
 * Adds a dimension to the current selection and names it, through whichever generation of call the
 * host's version offers. The public Add routines differ only in the pair of document methods and
 * the error flag they hand to one shared helper, which switches the value prompt off, adds, names
 * and restores the prompt.
 */
#include "builders/services/named_dimensions.h"

#include "builders/services/session_objects.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "standards/host_version.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// Version 9 already takes the newer calls here, while the auxiliary sketch still uses the older
// one at 9, so the two limits cannot be merged.
constexpr int kNewerDimensionCallsFrom = 9;

using OlderCall = void (cad::Document::*)(double, double, double);
using NewerCall = cad::Dimension* (cad::Document::*)(double, double, double);

void AddNamed(Program& program, cad::Document& document, double x, double y, double z, const std::string& name,
              OlderCall older, NewerCall newer, bool ignoreNewerCallErrors) {
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  if (GetHostMajorVersion(program) < kNewerDimensionCallsFrom) {
    (document.*older)(x, y, z);
    // Has to follow the add directly: the dimension is found only through the selection, so
    // selecting anything in between would name the wrong object.
    NameSelectedDimension(program, document, name);
  } else {
    // Stays null when an ignored error cuts the newer call short, and the naming is then skipped.
    cad::Dimension* added = nullptr;
    if (ignoreNewerCallErrors)
      IgnoreErrors([&] { added = (document.*newer)(x, y, z); });
    else
      added = (document.*newer)(x, y, z);
    if (!name.empty() && added != nullptr) added->GetAnnotation()->SetName(name);
  }
  prompt.Restore();
}

}  // namespace

void AddDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                       const std::string& name) {
  AddNamed(program, document, x, y, z, name, &cad::Document::AddDimension, &cad::Document::AddDimension2, false);
}

void AddDiameterDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                               const std::string& name) {
  AddNamed(program, document, x, y, z, name, &cad::Document::AddDiameterDimension,
           &cad::Document::AddDiameterDimension2, false);
}

void AddHorizontalDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                                 const std::string& name) {
  // The flag covers only the newer call; an error from the older one still reaches the caller.
  AddNamed(program, document, x, y, z, name, &cad::Document::AddHorizontalDimension,
           &cad::Document::AddHorizontalDimension2, true);
}

void AddVerticalDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                               const std::string& name) {
  AddNamed(program, document, x, y, z, name, &cad::Document::AddVerticalDimension,
           &cad::Document::AddVerticalDimension2, false);
}

void NameSelectedDimension(Program& program, cad::Document&, const std::string& name) {
  // Looked up in the session's document, so the dimension must have been added there to be found.
  cad::Entity* selected = SessionDoc(program).GetSelectionManager().GetSelectedObject3(1);
  if (name.empty() || selected == nullptr) return;
  // A selection that is no dimension, or a name already taken, keeps the
  // host's default name; the builder goes on without it.
  IgnoreErrors([&] { selected->GetAnnotation()->SetName(name); });
}

}  // namespace rovindel
