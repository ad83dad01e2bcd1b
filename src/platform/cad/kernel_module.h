// Inside the CAD layer only: the calls of the layer that run the geometry
// kernel. The kernel's libraries take a tenth of a second to load and
// relocate, more than a small command does in all, so they are linked into a
// module of their own, loaded the first time a command asks for a solid or a
// curve; the layer's own functions of solid.h and curve_through_points.h hand
// their calls to the module's.
#pragma once

#include <cstddef>

#include "platform/cad/curve_through_points.h"
#include "platform/cad/solid.h"

namespace rovindel::cad {

struct KernelCalls {
  // The module of another build may be laid out otherwise: it is refused.
  std::size_t size = sizeof(KernelCalls);
  decltype(&EvaluateFeature) evaluateFeature = nullptr;
  decltype(&CutEveryCopy) cutEveryCopy = nullptr;
  decltype(&BooleanAfterPattern) booleanAfterPattern = nullptr;
  decltype(&HasSolid) hasSolid = nullptr;
  decltype(&ValidateSolid) validateSolid = nullptr;
  decltype(&CheckSolid) checkSolid = nullptr;
  decltype(&InsideBody) insideBody = nullptr;
  decltype(&SectionOfSolid) sectionOfSolid = nullptr;
  decltype(&MeshDeflection) meshDeflection = nullptr;
  decltype(&MeshSolid) meshSolid = nullptr;
  decltype(&MeshDeviation) meshDeviation = nullptr;
  decltype(&BinaryStl) binaryStl = nullptr;
  decltype(&SaveStep) saveStep = nullptr;
  decltype(&SaveStl) saveStl = nullptr;
  decltype(&PrintStepAhead) printStepAhead = nullptr;
  decltype(&SaveAssemblyStep) saveAssemblyStep = nullptr;
  decltype(&StepFileWriter) stepFileWriter = nullptr;
  decltype(&AssemblyStepFileWriter) assemblyStepFileWriter = nullptr;
  decltype(&SampleCurve) sampleCurve = nullptr;
  decltype(&CurveCrossing) curveCrossing = nullptr;
};

// The file name of the module, and the one symbol it exports: a function
// returning its calls.
inline constexpr const char* kKernelModuleName = "librovindel_cad_kernel.so";
inline constexpr const char* kKernelCallsSymbol = "rovindel_cad_kernel_calls";
using KernelCallsEntry = const KernelCalls* (*)();

}  // namespace rovindel::cad
