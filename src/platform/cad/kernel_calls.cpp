// The kernel module's one entry: the layer's calls as the module makes them.
#include "platform/cad/kernel_module.h"

namespace {

// Fills one constant table with the addresses of the layer's functions while the module is being
// loaded, and hands it out through a single exported function. A call added to the table's type
// must be assigned here too before it can be reached through the table.
const rovindel::cad::KernelCalls kCalls = [] {
  using namespace rovindel::cad;
  KernelCalls calls;
  calls.evaluateFeature = &EvaluateFeature;
  calls.cutEveryCopy = &CutEveryCopy;
  calls.booleanAfterPattern = &BooleanAfterPattern;
  calls.hasSolid = &HasSolid;
  calls.validateSolid = &ValidateSolid;
  calls.checkSolid = &CheckSolid;
  calls.insideBody = &InsideBody;
  calls.sectionOfSolid = &SectionOfSolid;
  calls.meshDeflection = &MeshDeflection;
  calls.meshSolid = &MeshSolid;
  calls.meshDeviation = &MeshDeviation;
  calls.binaryStl = &BinaryStl;
  calls.saveStep = &SaveStep;
  calls.saveStl = &SaveStl;
  calls.printStepAhead = &PrintStepAhead;
  calls.saveAssemblyStep = &SaveAssemblyStep;
  calls.stepFileWriter = &StepFileWriter;
  calls.assemblyStepFileWriter = &AssemblyStepFileWriter;
  calls.sampleCurve = &SampleCurve;
  calls.curveCrossing = &CurveCrossing;
  return calls;
}();

}  // namespace

// C linkage keeps the name unmangled, so it can be looked up by its plain text. The table is
// static: the caller must not free it, and may use it only while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const rovindel::cad::KernelCalls* rovindel_cad_kernel_calls() {
  return &kCalls;
}
