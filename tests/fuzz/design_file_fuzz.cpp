// A design file opened and built from the command line as a designer would:
// the run ends with a result, never a crash, a refusal names what it
// refuses, and a part it writes opens again.
#include <cstdint>
#include <sstream>
#include <string>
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
  // A refusal names what it refuses, never only the arithmetic's error.
  fuzz::Require(messages.str().find(": Overflow\n") == std::string::npos, "a refusal names nothing but an overflow");
  if (result != 0) return 0;
  // Every part the build lists, one or several.
  std::istringstream listed(printed.str());
  int parts = 0;
  for (std::string line; std::getline(listed, line);) {
    if (!line.starts_with("  ") || !line.ends_with(".json")) continue;
    ++parts;
    try {
      cad::LoadDocument(line.substr(2));
    } catch (const RuntimeError&) {
      fuzz::Finding("a part the build wrote does not open again");
    }
  }
  fuzz::Require(parts > 0, "a build that ended well lists no part");
  return 0;
}
