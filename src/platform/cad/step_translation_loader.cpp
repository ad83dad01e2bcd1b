// The translator's module, loaded from beside the kernel's module the first
// time a file is translated.
#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "platform/cad/step_translation.h"
#include "support/runtime_error.h"

namespace rovindel::cad {

namespace {

StepTranslateEntry LoadTranslator(std::string& why) {
  Dl_info self{};
  // The function's own address tells dladdr which loaded file holds it: from /x/lib/a.so, the path
  // below becomes /x/lib/librovindel_cad_step.so.
  if (dladdr(reinterpret_cast<const void*>(&LoadTranslator), &self) == 0 || self.dli_fname == nullptr) {
    why = "the kernel module's own file is not known";
    return nullptr;
  }
  const std::filesystem::path place = std::filesystem::path(self.dli_fname).parent_path() / kStepModuleName;
  // The handle is never closed, so the entry found in it stays valid for the rest of the process.
  void* module = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (module == nullptr) {
    why = dlerror();
    return nullptr;
  }
  const auto entry = reinterpret_cast<StepTranslateEntry>(dlsym(module, kStepTranslateSymbol));
  if (entry == nullptr) why = place.string() + " is not this program's STEP translator";
  return entry;
}

}  // namespace

std::string TranslatedStep(const TopoDS_Shape& shape, const std::vector<NamedShape>& names) {
  static std::once_flag tried;
  static StepTranslateEntry translate = nullptr;
  static std::string why;
  // One attempt serves the process: a failed load leaves `translate` null and `why` filled, so
  // later calls throw the same message without trying again.
  std::call_once(tried, [] { translate = LoadTranslator(why); });
  if (translate == nullptr) throw RuntimeError(err::NoAutomationServer, "The STEP translator cannot be loaded: " + why);
  std::string text;
  // A failed translation throws nothing here; it shows only as empty text.
  translate(shape, names, text);
  return text;
}

}  // namespace rovindel::cad
