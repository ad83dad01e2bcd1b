// A design file opened and built from the command line as a designer would:
// the run ends with a result, never a crash, and a part it writes opens
// again.
#include <cstdint>
#include <sstream>
#include <string_view>

#include "batch/batch_build.h"
#include "fuzz_support.h"
#include "platform/cad/document_json.h"
#include "support/runtime_error.h"

using namespace rovindel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder();
  const auto design = folder / "design.rvd";
  const auto out = folder / "out";
  std::filesystem::remove_all(out);
  fuzz::WriteBytes(design, std::string_view(reinterpret_cast<const char*>(data), size));
  std::ostringstream printed, messages;
  // No settings file: the run starts from the defaults, whatever the user's.
  BatchServices services;
  services.settings = folder / "no-settings.ini";
  const int result = RunBuild({design.string(), "--out", out.string()}, printed, messages, services);
  fuzz::Require(result == 0 || result == 1, "a build ended with an unknown result");
  if (result != 0) return 0;
  try {
    cad::LoadDocument(out / "design.json");
  } catch (const RuntimeError&) {
    fuzz::Finding("a part the build wrote does not open again");
  }
  return 0;
}
