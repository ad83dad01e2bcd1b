// The layer's kernel calls, handed to the kernel module, which is loaded the
// first time one of them is made.
#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cad/kernel_leaks.h"
#include "platform/cad/kernel_module.h"
#include "support/runtime_error.h"

// The kernel's tables live as long as the process: the leak checker reads its
// suppressions from the program, not from a module it loads later.
ROVINDEL_KERNEL_LEAK_SUPPRESSIONS

namespace rovindel::cad {

namespace {

namespace fs = std::filesystem;

// Beside the program, where it is built and where it ships; a program of the
// build tree that is not built there (a test, a benchmark) finds the one the
// build made.
std::vector<fs::path> ModulePlaces() {
  std::vector<fs::path> places;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.push_back(self.parent_path() / kKernelModuleName);
  places.push_back(fs::path(ROVINDEL_KERNEL_MODULE_BUILT) / kKernelModuleName);
  return places;
}

const KernelCalls* LoadKernel(std::string& why) {
  for (const fs::path& place : ModulePlaces()) {
    std::error_code ec;
    if (!fs::exists(place, ec)) continue;
    void* module = dlopen(place.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    if (module == nullptr) {
      why = dlerror();
      return nullptr;
    }
    const auto entry = reinterpret_cast<KernelCallsEntry>(dlsym(module, kKernelCallsSymbol));
    const KernelCalls* calls = entry == nullptr ? nullptr : entry();
    if (calls == nullptr || calls->size != sizeof(KernelCalls)) {
      why = place.string() + " is not this program's geometry kernel module";
      return nullptr;
    }
    return calls;
  }
  why = std::string(kKernelModuleName) + " is neither beside the program nor in the build tree";
  return nullptr;
}

// Loaded once for the process and never unloaded: the bodies of documents
// still open at exit are the module's to free.
const KernelCalls& Kernel() {
  static std::once_flag tried;
  static const KernelCalls* calls = nullptr;
  static std::string why;
  std::call_once(tried, [] { calls = LoadKernel(why); });
  if (calls == nullptr) throw RuntimeError(err::NoAutomationServer, "The geometry kernel cannot be loaded: " + why);
  return *calls;
}

}  // namespace

void EvaluateFeature(const Document& document, const Feature& feature) {
  Kernel().evaluateFeature(document, feature);
}
void CutEveryCopy(const Document& document, bool on) { Kernel().cutEveryCopy(document, on); }
void BooleanAfterPattern(const Document& document, bool on) { Kernel().booleanAfterPattern(document, on); }
bool HasSolid(const Document& document) { return Kernel().hasSolid(document); }
SolidCheck ValidateSolid(const Document& document) { return Kernel().validateSolid(document); }
SolidCheck CheckSolid(const Document& document) { return Kernel().checkSolid(document); }
std::vector<bool> InsideBody(const Document& document, const std::vector<Vec3>& points) {
  return Kernel().insideBody(document, points);
}
PlanarSection SectionOfSolid(const Document& document, const Frame& plane, const Line3& axis) {
  return Kernel().sectionOfSolid(document, plane, axis);
}
double MeshDeflection(const Document& document) { return Kernel().meshDeflection(document); }
SolidMesh MeshSolid(const Document& document, double deflection) { return Kernel().meshSolid(document, deflection); }
double MeshDeviation(const Document& document, double deflection) {
  return Kernel().meshDeviation(document, deflection);
}
std::string BinaryStl(const SolidMesh& mesh, const std::string& title) { return Kernel().binaryStl(mesh, title); }
void SaveStep(const Document& document, const std::filesystem::path& path, const std::string& productName,
              const FileSystemCalls& calls) {
  Kernel().saveStep(document, path, productName, calls);
}
void SaveStl(const Document& document, const std::filesystem::path& path) { Kernel().saveStl(document, path); }
std::future<void> PrintStepAhead(const Document& document) { return Kernel().printStepAhead(document); }
void SaveAssemblyStep(const std::vector<PlacedPart>& components, const std::filesystem::path& path,
                      const std::string& assemblyName) {
  Kernel().saveAssemblyStep(components, path, assemblyName);
}
std::function<void()> StepFileWriter(const Document& document, const std::filesystem::path& path,
                                     const std::string& productName, const FileSystemCalls& calls) {
  return Kernel().stepFileWriter(document, path, productName, calls);
}
std::function<void()> AssemblyStepFileWriter(const std::vector<PlacedPart>& components,
                                             const std::filesystem::path& path, const std::string& assemblyName) {
  return Kernel().assemblyStepFileWriter(components, path, assemblyName);
}
std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points, int perSpan) {
  return Kernel().sampleCurve(points, perSpan);
}
std::optional<Vec3> CurveCrossing(const std::vector<Vec3>& points, const Frame& plane, const Vec3& near) {
  return Kernel().curveCrossing(points, plane, near);
}

}  // namespace rovindel::cad
