// The CAD document loader: any text is refused with the layer's own errors
// or loads into a document that is whole, draws, saves, and reads back into
// the same file.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/cad/document_json.h"
#include "platform/cad/errors.h"
#include "platform/cad/invariants.h"
#include "platform/cad/sketch_svg.h"
#include "support/runtime_error.h"

using namespace rovindel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<cad::Document> doc;
  try {
    doc = cad::DocumentFromJson(text);
  } catch (const RuntimeError& error) {
    // An assembly names a part file that is not there with error 53.
    fuzz::Require(error.number() == cad::err::BadFileFormat || error.number() == cad::err::FileNotFound,
                  "a refusal without error 321 or 53");
    return 0;
  }
  fuzz::Require(cad::CheckDocumentStructure(*doc).empty(), "a loaded document is not whole");
  for (const auto& feature : doc->Features())
    if (const cad::Sketch* sketch = feature->GetSpecificFeature()) cad::SketchToSvg(*sketch);
  const std::string saved = cad::DocumentToJson(*doc);
  std::unique_ptr<cad::Document> again;
  try {
    again = cad::DocumentFromJson(saved);
  } catch (const RuntimeError&) {
    fuzz::Finding("a saved document does not load again");
  }
  fuzz::Require(cad::DocumentToJson(*again) == saved, "a document changes on a second save");
  return 0;
}
