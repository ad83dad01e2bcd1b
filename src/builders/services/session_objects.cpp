#include "builders/services/session_objects.h"

#include "platform/cad/application.h"
#include "platform/cad/errors.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

cad::Application& SessionApp(const Program& program) {
  if (program.session.SWApp == nullptr) cad::Fail(cad::err::ObjectNotSet, "No CAD host is attached");
  return *program.session.SWApp;
}

cad::Document& SessionDoc(const Program& program) {
  if (program.session.SWDoc == nullptr) cad::Fail(cad::err::ObjectNotSet, "No document is open");
  return *program.session.SWDoc;
}

PreferenceToggleOff::PreferenceToggleOff(cad::Application& host, int toggle)
    : host_(host), toggle_(toggle), saved_(host.GetUserPreferenceToggle(toggle)) {
  host_.SetUserPreferenceToggle(toggle_, false);
}

PreferenceToggleOff::~PreferenceToggleOff() {
  // Unwinding from a failed call: the host's own setting must still come
  // back, and a second failure here must not mask the first.
  if (!restored_) IgnoreErrors([&] { host_.SetUserPreferenceToggle(toggle_, saved_); });
}

void PreferenceToggleOff::Restore() {
  restored_ = true;
  host_.SetUserPreferenceToggle(toggle_, saved_);
}

}  // namespace rovindel
