#include "builders/spur/sketch_support.h"

#include <cmath>

#include "builders/services/session_objects.h"
#include "platform/cad/document.h"
#include "standards/host_version.h"
#include "support/int16.h"

namespace rovindel {

namespace {

constexpr int16_t kNewerMirrorCallFrom = 13;

}  // namespace

void Advance(int16_t& counter, int by) { counter = CheckedAdd16(counter, by); }

SketchXY FlankPoint(double L, double t, double rb) {
  return {L * std::cos(t) - rb * std::sin(t), L * std::sin(t) + rb * std::cos(t)};
}

void MirrorAboutCentreLine(Program& program) {
  cad::Document& document = SessionDoc(program);
  if (GetHostMajorVersion(program) >= kNewerMirrorCallFrom)
    document.SetDynamicMirror(true);
  else
    document.SketchMirror();
}

void SwitchMirrorOff(Program& program) {
  cad::Document& document = SessionDoc(program);
  if (GetHostMajorVersion(program) >= kNewerMirrorCallFrom)
    document.SetDynamicMirror(false);
  else
    document.SketchMirror();
}

void ToggleMirrorOnOlderHost(Program& program) {
  if (GetHostMajorVersion(program) < kNewerMirrorCallFrom) SessionDoc(program).SketchMirror();
}

}  // namespace rovindel
