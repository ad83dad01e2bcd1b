// The assembly document reader with the part files its components name
// beside it: any text is refused with the layer's own errors, or loads into
// an assembly that is whole, its mates holding on live planes and axes of
// parts read from their files, that places its parts, saves, and reads back
// into the same file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/cad/assembly.h"
#include "platform/cad/document_json.h"
#include "platform/cad/errors.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/runtime_error.h"

using namespace rovindel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path parts = ROVINDEL_FUZZ_ASSEMBLY_PARTS;
  std::unique_ptr<cad::Document> doc;
  try {
    doc = cad::DocumentFromJson(text, parts);
  } catch (const RuntimeError& error) {
    fuzz::Require(error.number() == cad::err::BadFileFormat || error.number() == cad::err::FileNotFound,
                  "a refusal without error 321 or 53");
    return 0;
  }
  fuzz::Require(cad::CheckDocumentStructure(*doc).empty(), "a loaded assembly is not whole");
  for (const cad::PlacedPart& placed : cad::PlacedParts(*doc))
    fuzz::Require(placed.part != nullptr, "a component was placed without its part");
  for (const auto& mate : doc->Mates()) {
    cad::MateHolds(*doc, *mate);
    for (const cad::MateEntity* side : {&mate->first, &mate->second})
      fuzz::Require(cad::PlaceEntity(*doc, *side).has_value(), "a mate of a loaded assembly names no plane or axis");
  }
  const std::string saved = cad::DocumentToJson(*doc, parts);
  std::unique_ptr<cad::Document> again;
  try {
    again = cad::DocumentFromJson(saved, parts);
  } catch (const RuntimeError&) {
    fuzz::Finding("a saved assembly does not load again");
  }
  fuzz::Require(cad::DocumentToJson(*again, parts) == saved, "an assembly changes on a second save");
  return 0;
}
